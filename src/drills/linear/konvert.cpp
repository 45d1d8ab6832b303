#include "drills/linear/konvert.h"

namespace nbx {

Konvert::Konvert()
    : ExerciseWindow(QStringLiteral("Konvert"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Funktionskonvertering")}) {}

void Konvert::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 = l.add(
        ColumnButtonSpec(ColumnPlace{.left = 7680, .top = 2040, .faces = ColumnFaces::AllDefault},
                         ColumnRole::NewExercise, "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Konvert::Command1_Click() {}

void Konvert::Timer1_Timer() {
    Command1_Click();
}

} // namespace nbx
