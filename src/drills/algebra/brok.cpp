#include "drills/algebra/brok.h"

#include "exercise/frame.h"

namespace nbx {

Brok::Brok()
    : Form(QStringLiteral("Brok"), FormSpec{.caption = QStringLiteral("Numbrix - Brøker"),
                                            .clientWidth = 9540,
                                            .clientHeight = 6165}) {}

void Brok::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 6960, .top = 1560}, ColumnRole::NewExercise,
                           "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Brok::ReleaseControls() {
    ui.reset();
}

void Brok::Command1_Click() {}

void Brok::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
