#include "drills/algebra/tomto.h"

namespace nbx {

tomto::tomto()
    : Form(QStringLiteral("tomto"),
           FormSpec{.caption = QStringLiteral("Numbrix - 2 ligninger med 2 ubekendte"),
                    .clientWidth = 9660,
                    .clientHeight = 6585}) {}

void tomto::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 = l.add(CommandButtonSpec{.name = "Command1",
                                           .left = 7800,
                                           .top = 360,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .onClick = [this] { Command1_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void tomto::ReleaseControls() {
    ui.reset();
}

void tomto::Command1_Click() {}

void tomto::Timer1_Timer() {
    // The first exercise is made by steps of its own, not by "&Ny opgave".
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
