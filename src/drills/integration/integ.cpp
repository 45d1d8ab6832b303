#include "drills/integration/integ.h"

namespace nbx {

Integ::Integ()
    : ExerciseWindow(QStringLiteral("Integ"),
                     FormSpec{.caption = QStringLiteral(
                                  "Numbrix - Integralregning - Bestemt integrale - Niveau 1"),
                              .clientWidth = 9570,
                              .clientHeight = 6555}) {}

void Integ::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    c.Command8 = l.add(ColumnButtonSpec(
        ColumnPlace{.left = 6360, .top = 3240, .width = 1575}, ColumnRole::NewExercise, "Command8",
        [this] { Command8_Click(); }, false));
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });
}

void Integ::Form_Load() {
    ui->Command8->setVisible(true);
}

void Integ::Command8_Click() {}

void Integ::Timer1_Timer() {
    Command8_Click();
}

} // namespace nbx
