#include "drills/linear/lininter.h"

namespace nbx {

Lininter::Lininter()
    : Form(QStringLiteral("Lininter"),
           FormSpec{.caption = QStringLiteral("Numbrix - Lineær interpolation/ekstrapolation")}) {}

void Lininter::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command3 = l.add(CommandButtonSpec{.name = "Command3",
                                           .left = 6720,
                                           .top = 3240,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .onClick = [this] { Command3_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Lininter::ReleaseControls() {
    ui.reset();
}

void Lininter::Command3_Click() {}

void Lininter::Timer1_Timer() {
    Command3_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
