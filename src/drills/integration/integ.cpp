#include "drills/integration/integ.h"

namespace nbx {

Integ::Integ()
    : Form(QStringLiteral("Integ"),
           FormSpec{.caption =
                        QStringLiteral("Numbrix - Integralregning - Bestemt integrale - Niveau 1"),
                    .clientWidth = 9570,
                    .clientHeight = 6555}) {}

void Integ::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command8 = l.add(CommandButtonSpec{.name = "Command8",
                                           .left = 6360,
                                           .top = 3240,
                                           .width = 1575,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .visible = false,
                                           .onClick = [this] { Command8_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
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
