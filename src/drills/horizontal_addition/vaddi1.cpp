#include "drills/horizontal_addition/vaddi1.h"

namespace nbx {

Vaddi1::Vaddi1()
    : Form(QStringLiteral("Vaddi1"),
           FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 1")}) {}

void Vaddi1::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 = l.add(CommandButtonSpec{.name = "Command1",
                                           .left = 3360,
                                           .top = 3240,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .onClick = [this] { Command1_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Vaddi1::ReleaseControls() {
    ui.reset();
}

void Vaddi1::Command1_Click() {}

void Vaddi1::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
