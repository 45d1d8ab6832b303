#include "drills/algebra/brok.h"

namespace nbx {

Brok::Brok()
    : ExerciseWindow(QStringLiteral("Brok"), FormSpec{.caption = QStringLiteral("Numbrix - Brøker"),
                                                      .clientWidth = 9540,
                                                      .clientHeight = 6165}) {}

void Brok::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 6960, .top = 1560}, ColumnRole::NewExercise,
                               "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Brok::Command1_Click() {}

void Brok::Timer1_Timer() {
    Command1_Click();
}

} // namespace nbx
