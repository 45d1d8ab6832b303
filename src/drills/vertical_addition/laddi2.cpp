#include "drills/vertical_addition/laddi2.h"

namespace nbx {

Laddi2::Laddi2()
    : ExerciseWindow(QStringLiteral("Laddi2"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Lodret addition - Niveau 2")}) {}

void Laddi2::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 4200, .top = 3240}, ColumnRole::NewExercise,
                               "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Laddi2::Command1_Click() {}

void Laddi2::Timer1_Timer() {
    Command1_Click();
}

} // namespace nbx
