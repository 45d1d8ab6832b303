#include "drills/integration/integ2.h"

#include "exercise/frame.h"

namespace nbx {

Integ2::Integ2()
    : Form(QStringLiteral("Integ2"),
           FormSpec{.caption =
                        QStringLiteral("Numbrix - Integralregning - Bestemt integrale - Niveau 2"),
                    .clientWidth = 9585,
                    .clientHeight = 6165}) {}

void Integ2::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command3 =
        l.add(ColumnButton(ColumnPlace{.left = 6840, .top = 3120}, ColumnRole::NewExercise,
                           "Command3", [this] { Command3_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Integ2::ReleaseControls() {
    ui.reset();
}

void Integ2::Command3_Click() {}

void Integ2::Timer1_Timer() {
    Command3_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
