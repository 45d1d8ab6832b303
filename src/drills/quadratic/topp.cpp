#include "drills/quadratic/topp.h"

#include "exercise/frame.h"

namespace nbx {

Topp::Topp()
    : Form(QStringLiteral("Topp"),
           FormSpec{.caption = QStringLiteral("Numbrix - Andengradspolynomiet - Toppunkt")}) {}

void Topp::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command7 = l.add(ColumnButton(
        ColumnPlace{.left = 6360, .top = 3000}, ColumnRole::NewExercise, "Command7",
        [this] { Command7_Click(); }, false));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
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
