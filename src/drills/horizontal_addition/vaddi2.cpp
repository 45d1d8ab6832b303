#include "drills/horizontal_addition/vaddi2.h"

#include "exercise/frame.h"

namespace nbx {

Vaddi2::Vaddi2()
    : Form(QStringLiteral("Vaddi2"),
           FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 2")}) {}

void Vaddi2::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 3360, .top = 3240}, ColumnRole::NewExercise,
                           "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Vaddi2::ReleaseControls() {
    ui.reset();
}

void Vaddi2::Command1_Click() {}

void Vaddi2::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
