#include "drills/horizontal_addition/vaddi2.h"

namespace nbx {

Vaddi2::Vaddi2()
    : ExerciseWindow(QStringLiteral("Vaddi2"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 2")}) {
}

void Vaddi2::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 3360, .top = 3240}, ColumnRole::NewExercise,
                               "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Vaddi2::Command1_Click() {}

void Vaddi2::Timer1_Timer() {
    Command1_Click();
}

} // namespace nbx
