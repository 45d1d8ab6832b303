#include "drills/linear/lininter.h"

#include "exercise/frame.h"

namespace nbx {

Lininter::Lininter()
    : Form(QStringLiteral("Lininter"),
           FormSpec{.caption = QStringLiteral("Numbrix - Lineær interpolation/ekstrapolation")}) {}

void Lininter::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command3 =
        l.add(ColumnButton(ColumnPlace{.left = 6720, .top = 3240}, ColumnRole::NewExercise,
                           "Command3", [this] { Command3_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Lininter::ReleaseControls() {
    ui.reset();
}

void Lininter::Command3_Click() {}

void Lininter::Timer1_Timer() {
    Command3_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
