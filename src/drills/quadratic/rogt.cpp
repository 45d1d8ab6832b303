#include "drills/quadratic/rogt.h"

namespace nbx {

Rogt::Rogt()
    : Form(QStringLiteral("Rogt"),
           FormSpec{.caption =
                        QStringLiteral("Numbrix - Andengradspolynomiet - Rødder og toppunkt")}) {}

void Rogt::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command5 = l.add(CommandButtonSpec{.name = "Command5",
                                           .left = 6360,
                                           .top = 3240,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .visible = false,
                                           .onClick = [this] { Command5_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Rogt::ReleaseControls() {
    ui.reset();
}

void Rogt::Form_Load() {
    ui->Command5->setVisible(true);
}

void Rogt::Command5_Click() {}

void Rogt::Timer1_Timer() {
    Command5_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
