#include "drills/differentiation/diff.h"

namespace nbx {

Diff::Diff()
    : ExerciseWindow(QStringLiteral("Diff"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Differentialregning")}) {}

void Diff::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command15 = l.add(ColumnButtonSpec(
        ColumnPlace{.left = 6240, .top = 2880}, ColumnRole::NewExercise, "Command15",
        [this] { Command15_Click(); }, false));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Diff::Form_Load() {
    ui->Command15->setVisible(true);
}

void Diff::Command15_Click() {}

void Diff::Timer1_Timer() {
    Command15_Click();
}

} // namespace nbx
