#include "drills/vertical_addition/laddi1.h"

#include "exercise/frame.h"

namespace nbx {

Laddi1::Laddi1()
    : Form(QStringLiteral("Laddi1"),
           FormSpec{.caption = QStringLiteral("Numbrix - Lodret addition - Niveau 1")}) {}

void Laddi1::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 4200, .top = 3240}, ColumnRole::NewExercise,
                           "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Laddi1::ReleaseControls() {
    ui.reset();
}

void Laddi1::Command1_Click() {}

void Laddi1::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
