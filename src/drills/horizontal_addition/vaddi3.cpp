#include "drills/horizontal_addition/vaddi3.h"

#include "exercise/frame.h"

namespace nbx {

Vaddi3::Vaddi3()
    : Form(QStringLiteral("Vaddi3"),
           FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 3")}) {}

void Vaddi3::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 3360, .top = 3240}, ColumnRole::NewExercise,
                           "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Vaddi3::ReleaseControls() {
    ui.reset();
}

void Vaddi3::Command1_Click() {}

void Vaddi3::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
