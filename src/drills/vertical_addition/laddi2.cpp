#include "drills/vertical_addition/laddi2.h"

#include "exercise/frame.h"

namespace nbx {

Laddi2::Laddi2()
    : Form(QStringLiteral("Laddi2"),
           FormSpec{.caption = QStringLiteral("Numbrix - Lodret addition - Niveau 2")}) {}

void Laddi2::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 4200, .top = 3240}, ColumnRole::NewExercise,
                           "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Laddi2::ReleaseControls() {
    ui.reset();
}

void Laddi2::Command1_Click() {}

void Laddi2::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
