#include "drills/algebra/tomto.h"

namespace nbx {

tomto::tomto()
    : ExerciseWindow(QStringLiteral("tomto"),
                     FormSpec{.caption = QStringLiteral("Numbrix - 2 ligninger med 2 ubekendte"),
                              .clientWidth = 9660,
                              .clientHeight = 6585}) {}

void tomto::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 7800, .top = 360}, ColumnRole::NewExercise,
                               "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void tomto::Command1_Click() {}

void tomto::Timer1_Timer() {
    // The first exercise is made by steps of its own, not by "&Ny opgave".
}

} // namespace nbx
