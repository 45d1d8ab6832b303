#include "drills/horizontal_addition/vaddi1.h"

#include "exercise/frame.h"

namespace nbx {

Vaddi1::Vaddi1()
    : Form(QStringLiteral("Vaddi1"),
           FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 1")}) {}

void Vaddi1::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 3360, .top = 3240}, ColumnRole::NewExercise,
                           "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Vaddi1::ReleaseControls() {
    ui.reset();
}

void Vaddi1::Command1_Click() {}

void Vaddi1::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
