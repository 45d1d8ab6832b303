#include "drills/quadratic/rogt.h"

namespace nbx {

Rogt::Rogt()
    : ExerciseWindow(QStringLiteral("Rogt"),
                     FormSpec{.caption = QStringLiteral(
                                  "Numbrix - Andengradspolynomiet - Rødder og toppunkt")}) {}

void Rogt::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command5 = l.add(ColumnButtonSpec(
        ColumnPlace{.left = 6360, .top = 3240}, ColumnRole::NewExercise, "Command5",
        [this] { Command5_Click(); }, false));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Rogt::Form_Load() {
    ui->Command5->setVisible(true);
}

void Rogt::Command5_Click() {}

void Rogt::Timer1_Timer() {
    Command5_Click();
}

} // namespace nbx
