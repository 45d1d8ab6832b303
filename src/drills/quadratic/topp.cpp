#include "drills/quadratic/topp.h"

namespace nbx {

Topp::Topp()
    : ExerciseWindow(
          QStringLiteral("Topp"),
          FormSpec{.caption = QStringLiteral("Numbrix - Andengradspolynomiet - Toppunkt")}) {}

void Topp::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command7 = l.add(ColumnButtonSpec(
        ColumnPlace{.left = 6360, .top = 3000}, ColumnRole::NewExercise, "Command7",
        [this] { Command7_Click(); }, false));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Topp::Form_Load() {
    ui->Command7->setVisible(true);
}

void Topp::Command7_Click() {}

void Topp::Timer1_Timer() {
    Command7_Click();
}

} // namespace nbx
