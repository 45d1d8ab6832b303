#include "drills/linear/afsaet.h"

namespace nbx {

afsæt::afsæt()
    : ExerciseWindow(QStringLiteral("afsæt"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Afsætningsfunktioner")}) {}

void afsæt::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 = l.add(
        ColumnButtonSpec(ColumnPlace{.left = 7440, .top = 3000, .faces = ColumnFaces::AllGrey},
                         ColumnRole::NewExercise, "Command1", [this] { Command1_Click(); }));
    c.StartTimer = AddStartTimer(l, "StartTimer", [this] { StartTimer_Timer(); });
}

void afsæt::Command1_Click() {}

void afsæt::StartTimer_Timer() {
    Command1_Click();
}

} // namespace nbx
