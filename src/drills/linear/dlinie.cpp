#include "drills/linear/dlinie.h"

namespace nbx {

dlinie::dlinie()
    : Form(QStringLiteral("dlinie"),
           FormSpec{.caption = QStringLiteral("Numbrix - Den rette linie")}) {}

void dlinie::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 = l.add(CommandButtonSpec{.name = "Command1",
                                           .left = 6480,
                                           .top = 2760,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .onClick = [this] { Command1_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void dlinie::ReleaseControls() {
    ui.reset();
}

void dlinie::Command1_Click() {}

void dlinie::Timer1_Timer() {
    // The first exercise is made by steps of its own, not by "&Ny opgave".
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
