#include "drills/integration/integ2.h"

namespace nbx {

Integ2::Integ2()
    : ExerciseWindow(QStringLiteral("Integ2"),
                     FormSpec{.caption = QStringLiteral(
                                  "Numbrix - Integralregning - Bestemt integrale - Niveau 2"),
                              .clientWidth = 9585,
                              .clientHeight = 6165}) {}

void Integ2::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command3 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 6840, .top = 3120}, ColumnRole::NewExercise,
                               "Command3", [this] { Command3_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Integ2::Command3_Click() {}

void Integ2::Timer1_Timer() {
    Command3_Click();
}

} // namespace nbx
