#include "drills/linear/konvert.h"

namespace nbx {

Konvert::Konvert()
    : Form(QStringLiteral("Konvert"),
           FormSpec{.caption = QStringLiteral("Numbrix - Funktionskonvertering")}) {}

void Konvert::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 = l.add(CommandButtonSpec{.name = "Command1",
                                           .left = 7680,
                                           .top = 2040,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .onClick = [this] { Command1_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Konvert::ReleaseControls() {
    ui.reset();
}

void Konvert::Command1_Click() {}

void Konvert::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
