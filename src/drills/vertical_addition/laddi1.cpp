#include "drills/vertical_addition/laddi1.h"

namespace nbx {

Laddi1::Laddi1()
    : ExerciseWindow(QStringLiteral("Laddi1"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Lodret addition - Niveau 1")}) {}

void Laddi1::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 4200, .top = 3240}, ColumnRole::NewExercise,
                               "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Laddi1::Command1_Click() {}

void Laddi1::Timer1_Timer() {
    Command1_Click();
}

} // namespace nbx
