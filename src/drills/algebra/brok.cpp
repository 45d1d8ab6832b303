#include "drills/algebra/brok.h"

namespace nbx {

Brok::Brok()
    : Form(QStringLiteral("Brok"), FormSpec{.caption = QStringLiteral("Numbrix - Brøker"),
                                            .clientWidth = 9540,
                                            .clientHeight = 6165}) {}

void Brok::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 = l.add(CommandButtonSpec{.name = "Command1",
                                           .left = 6960,
                                           .top = 1560,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .onClick = [this] { Command1_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Brok::ReleaseControls() {
    ui.reset();
}

void Brok::Command1_Click() {}

void Brok::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
