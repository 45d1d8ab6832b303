#include "drills/quadratic/topp.h"

namespace nbx {

Topp::Topp()
    : Form(QStringLiteral("Topp"),
           FormSpec{.caption = QStringLiteral("Numbrix - Andengradspolynomiet - Toppunkt")}) {}

void Topp::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command7 = l.add(CommandButtonSpec{.name = "Command7",
                                           .left = 6360,
                                           .top = 3000,
                                           .width = 1455,
                                           .height = 495,
                                           .caption = "&Ny opgave",
                                           .font = FontSpec{.size = 9.75f, .bold = true},
                                           .backColor = StoredColor(0x00C0C0C0),
                                           .visible = false,
                                           .onClick = [this] { Command7_Click(); }});
    ui->Timer1 =
        l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] { Timer1_Timer(); }});
}

void Topp::ReleaseControls() {
    ui.reset();
}

void Topp::Form_Load() {
    ui->Command7->setVisible(true);
}

void Topp::Command7_Click() {}

void Topp::Timer1_Timer() {
    Command7_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
