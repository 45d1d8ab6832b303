#include "drills/differentiation/gtm.h"

namespace nbx {

Gtm::Gtm()
    : Form(QStringLiteral("Gtm"),
           FormSpec{.caption = QStringLiteral("Numbrix - Gennemsnit-total-marginal")}) {}

void Gtm::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 = l.add(CommandButtonSpec{.name = "Command1",
                                           .left = 7920,
                                           .top = 1080,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = RGB(192, 192, 192),
                                           .onClick = [this] { Command1_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Gtm::ReleaseControls() {
    ui.reset();
}

void Gtm::Command1_Click() {}

void Gtm::Timer1_Timer() {
    // The first exercise is made by steps of its own, not by "&Ny opgave".
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
