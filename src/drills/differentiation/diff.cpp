#include "drills/differentiation/diff.h"

#include "exercise/frame.h"

namespace nbx {

Diff::Diff()
    : Form(QStringLiteral("Diff"),
           FormSpec{.caption = QStringLiteral("Numbrix - Differentialregning")}) {}

void Diff::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command15 = l.add(ColumnButton(
        ColumnPlace{.left = 6240, .top = 2880}, ColumnRole::NewExercise, "Command15",
        [this] { Command15_Click(); }, false));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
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
