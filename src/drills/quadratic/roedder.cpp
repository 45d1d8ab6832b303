#include "drills/quadratic/roedder.h"

namespace nbx {

Rødder::Rødder()
    : ExerciseWindow(
          QStringLiteral("Rødder"),
          FormSpec{.caption = QStringLiteral("Numbrix - Andengradspolynomiet - Rødder")}) {}

void Rødder::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command6 = l.add(ColumnButtonSpec(
        ColumnPlace{.left = 6600, .top = 3240}, ColumnRole::NewExercise, "Command6",
        [this] { Command6_Click(); }, false));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Rødder::Form_Load() {
    ui->Command6->setVisible(true);
}

void Rødder::Command6_Click() {}

void Rødder::Timer1_Timer() {
    Command6_Click();
}

} // namespace nbx
