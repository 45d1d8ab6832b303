#include "drills/horizontal_addition/vaddi3.h"

namespace nbx {

Vaddi3::Vaddi3()
    : ExerciseWindow(QStringLiteral("Vaddi3"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 3")}) {
}

void Vaddi3::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 3360, .top = 3240}, ColumnRole::NewExercise,
                               "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Vaddi3::Command1_Click() {}

void Vaddi3::Timer1_Timer() {
    Command1_Click();
}

} // namespace nbx
