#include "drills/quadratic/roedder.h"

#include "exercise/frame.h"

namespace nbx {

Rødder::Rødder()
    : Form(QStringLiteral("Rødder"),
           FormSpec{.caption = QStringLiteral("Numbrix - Andengradspolynomiet - Rødder")}) {}

void Rødder::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command6 = l.add(ColumnButton(
        ColumnPlace{.left = 6600, .top = 3240}, ColumnRole::NewExercise, "Command6",
        [this] { Command6_Click(); }, false));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Rødder::ReleaseControls() {
    ui.reset();
}

void Rødder::Form_Load() {
    ui->Command6->setVisible(true);
}

void Rødder::Command6_Click() {}

void Rødder::Timer1_Timer() {
    Command6_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
