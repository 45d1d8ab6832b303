#include "drills/horizontal_addition/vaddi1.h"

namespace nbx {

Vaddi1::Vaddi1()
    : ExerciseWindow(QStringLiteral("Vaddi1"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 1")}) {
}

void Vaddi1::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 3360, .top = 3240}, ColumnRole::NewExercise,
                               "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Vaddi1::Command1_Click() {}

void Vaddi1::Timer1_Timer() {
    Command1_Click();
}

} // namespace nbx
