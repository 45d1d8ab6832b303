#include "drills/quadratic/roedder.h"

namespace nbx {

Rødder::Rødder()
    : Form(QStringLiteral("Rødder"),
           FormSpec{.caption = QStringLiteral("Numbrix - Andengradspolynomiet - Rødder")}) {}

void Rødder::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command6 = l.add(CommandButtonSpec{.name = "Command6",
                                           .left = 6600,
                                           .top = 3240,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .visible = false,
                                           .onClick = [this] { Command6_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Rødder::ReleaseControls() {
    ui.reset();
}

void Rødder::Form_Load() {
    ui->Command6->setVisible(true);
}

void Rødder::Command6_Click() {}

void Rødder::Timer1_Timer() {
    Command6_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
