#include "drills/linear/afsaet.h"

namespace nbx {

afsæt::afsæt()
    : Form(QStringLiteral("afsæt"),
           FormSpec{.caption = QStringLiteral("Numbrix - Afsætningsfunktioner")}) {}

void afsæt::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 = l.add(CommandButtonSpec{.name = "Command1",
                                           .left = 7440,
                                           .top = 3000,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .onClick = [this] { Command1_Click(); }});
    ui->StartTimer = l.add(
        TimerSpec{.name = "StartTimer", .interval = 1, .onTimer = [this] { StartTimer_Timer(); }});
}

void afsæt::ReleaseControls() {
    ui.reset();
}

void afsæt::Command1_Click() {}

void afsæt::StartTimer_Timer() {
    Command1_Click();
    ui->StartTimer->setEnabled(false);
}

} // namespace nbx
