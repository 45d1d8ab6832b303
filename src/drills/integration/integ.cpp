#include "drills/integration/integ.h"

#include "exercise/frame.h"

namespace nbx {

Integ::Integ()
    : Form(QStringLiteral("Integ"),
           FormSpec{.caption =
                        QStringLiteral("Numbrix - Integralregning - Bestemt integrale - Niveau 1"),
                    .clientWidth = 9570,
                    .clientHeight = 6555}) {}

void Integ::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command8 = l.add(ColumnButton(
        ColumnPlace{.left = 6360, .top = 3240, .width = 1575}, ColumnRole::NewExercise, "Command8",
        [this] { Command8_Click(); }, false));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Integ::ReleaseControls() {
    ui.reset();
}

void Integ::Form_Load() {
    ui->Command8->setVisible(true);
}

void Integ::Command8_Click() {}

void Integ::Timer1_Timer() {
    Command8_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
