#include "drills/linear/afsaet.h"

#include "exercise/frame.h"

namespace nbx {

afsæt::afsæt()
    : Form(QStringLiteral("afsæt"),
           FormSpec{.caption = QStringLiteral("Numbrix - Afsætningsfunktioner")}) {}

void afsæt::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    ui->Command1 =
        l.add(ColumnButton(ColumnPlace{.left = 7440, .top = 3000, .faces = ColumnFaces::AllGrey},
                           ColumnRole::NewExercise, "Command1", [this] { Command1_Click(); }));
    ui->StartTimer = l.add(StartTimer("StartTimer", [this] { StartTimer_Timer(); }));
}

void afsæt::ReleaseControls() {
    ui.reset();
}

void afsæt::Command1_Click() {}

void afsæt::StartTimer_Timer() {
    Command1_Click();
    ui->StartTimer->setEnabled(false);
}

} // namespace nbx
