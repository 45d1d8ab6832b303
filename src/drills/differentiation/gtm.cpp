#include "drills/differentiation/gtm.h"

#include "exercise/frame.h"

namespace nbx {

Gtm::Gtm()
    : Form(QStringLiteral("Gtm"),
           FormSpec{.caption = QStringLiteral("Numbrix - Gennemsnit-total-marginal")}) {}

void Gtm::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 7920, .top = 1080}, ColumnRole::NewExercise,
                           "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Gtm::ReleaseControls() {
    ui.reset();
}

void Gtm::Command1_Click() {}

void Gtm::Timer1_Timer() {
    // The first exercise is made by steps of its own, not by "&Ny opgave".
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
