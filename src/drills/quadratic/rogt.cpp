#include "drills/quadratic/rogt.h"

#include "exercise/frame.h"

namespace nbx {

Rogt::Rogt()
    : Form(QStringLiteral("Rogt"),
           FormSpec{.caption =
                        QStringLiteral("Numbrix - Andengradspolynomiet - Rødder og toppunkt")}) {}

void Rogt::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command5 = l.add(ColumnButton(
        ColumnPlace{.left = 6360, .top = 3240}, ColumnRole::NewExercise, "Command5",
        [this] { Command5_Click(); }, false));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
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
