#include "drills/differentiation/gtm.h"

namespace nbx {

Gtm::Gtm()
    : ExerciseWindow(QStringLiteral("Gtm"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Gennemsnit-total-marginal")}) {}

void Gtm::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command1 =
        l.add(ColumnButtonSpec(ColumnPlace{.left = 7920, .top = 1080}, ColumnRole::NewExercise,
                               "Command1", [this] { Command1_Click(); }));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Gtm::Command1_Click() {}

void Gtm::Timer1_Timer() {
    // The first exercise is made by steps of its own, not by "&Ny opgave".
}

} // namespace nbx
