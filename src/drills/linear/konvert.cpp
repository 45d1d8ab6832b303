#include "drills/linear/konvert.h"

#include "exercise/frame.h"

namespace nbx {

Konvert::Konvert()
    : Form(QStringLiteral("Konvert"),
           FormSpec{.caption = QStringLiteral("Numbrix - Funktionskonvertering")}) {}

void Konvert::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 7680, .top = 2040, .faces = ColumnFaces::AllDefault},
                           ColumnRole::NewExercise, "Command1", [this] { Command1_Click(); }));
    ui->Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));
}

void Konvert::ReleaseControls() {
    ui.reset();
}

void Konvert::Command1_Click() {}

void Konvert::Timer1_Timer() {
    Command1_Click();
    ui->Timer1->setEnabled(false);
}

} // namespace nbx
