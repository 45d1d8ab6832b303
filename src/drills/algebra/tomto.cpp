#include "drills/algebra/tomto.h"

#include "exercise/frame.h"

namespace nbx {

tomto::tomto()
    : Form(QStringLiteral("tomto"),
           FormSpec{.caption = QStringLiteral("Numbrix - 2 ligninger med 2 ubekendte"),
                    .clientWidth = 9660,
                    .clientHeight = 6585}) {}

void tomto::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 7800, .top = 360}, ColumnRole::NewExercise,
                           "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void tomto::ReleaseControls() {
    ui.reset();
}

void tomto::Command1_Click() {}

void tomto::Timer1_Timer() {
    // The first exercise is made by steps of its own, not by "&Ny opgave".
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
