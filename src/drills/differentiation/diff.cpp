#include "drills/differentiation/diff.h"

namespace nbx {

Diff::Diff()
    : Form(QStringLiteral("Diff"),
           FormSpec{.caption = QStringLiteral("Numbrix - Differentialregning")}) {}

void Diff::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command15 = l.add(CommandButtonSpec{.name = "Command15",
                                            .left = 6240,
                                            .top = 2880,
                                            .width = 1455,
                                            .height = 495,
                                            .caption = "&Ny opgave",
                                            .font = FontSpec{.size = 9.75f, .bold = true},
                                            .backColor = StoredColor(0x00C0C0C0),
                                            .visible = false,
                                            .onClick = [this] { Command15_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Diff::ReleaseControls() {
    ui.reset();
}

void Diff::Form_Load() {
    ui->Command15->setVisible(true);
}

void Diff::Command15_Click() {}

void Diff::Timer1_Timer() {
    Command15_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
