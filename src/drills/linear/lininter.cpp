#include "drills/linear/lininter.h"

namespace nbx {

Lininter::Lininter()
    : ExerciseWindow(
          QStringLiteral("Lininter"),
          FormSpec{.caption = QStringLiteral("Numbrix - Lineær interpolation/ekstrapolation")}) {}

void Lininter::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command3 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 6720, .top = 3240}, ColumnRole::NewExercise,
                               "Command3", [this] { Command3_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Lininter::Command3_Click() {}

void Lininter::Timer1_Timer() {
    Command3_Click();
}

} // namespace nbx
