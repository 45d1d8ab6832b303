/*
 * Builds the about box: two centred dark-blue labels in a small dialog frame that cannot be
 * resized. On load, it centres the frame on the screen. BuildControls changes the frame's flags
 * and fixes its size before adding the labels. Form_Load forces the native window into being
 * before reading the outer size, so that size includes the frame.
 */
#include "app/frmabout.h"

#include "platform/screen.h"

#include <QMainWindow>

namespace nbx {

frmAbout::frmAbout()
    : Form(QStringLiteral("frmAbout"), FormSpec{.caption = QStringLiteral("Om Numbrix"),
                                                .clientWidth = 5160,
                                                .clientHeight = 3360,
                                                .placement = WindowPlacement::Normal}) {}

void frmAbout::BuildControls(Layout& l) {
    // A fixed dialog frame with only a close box: the box has nothing to
    // show at another size.
    QMainWindow* frame = window();
    frame->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    // Fixes whatever size the frame has at this point, after its flags are set.
    frame->setFixedSize(frame->size());

    ui = std::make_unique<Controls>();
    const QColor darkBlue = StoredColor(0x00C00000);
    ui->Label2 =
        l.add(LabelSpec{.name = "Label2",
                        .left = 0,
                        .top = 600,
                        .width = 5175,
                        .height = 495,
                        .caption = "Numbrix 2.2",
                        .font = FontSpec{.name = "Times New Roman", .size = 21.75f, .bold = true},
                        .foreColor = darkBlue,
                        .alignment = Alignment::Center});
    ui->Label3 =
        l.add(LabelSpec{.name = "Label3",
                        .left = 0,
                        .top = 1200,
                        .width = 5175,
                        .height = 375,
                        .caption = "MATEMATIKTRÆNINGSPROGRAM FOR ØKONOMER",
                        .font = FontSpec{.name = "Times New Roman", .size = 8.25f, .bold = true},
                        .foreColor = darkBlue,
                        .alignment = Alignment::Center});
}

void frmAbout::ReleaseControls() {
    ui.reset();
}

void frmAbout::Form_Load() {
    // The outer size counts the frame, which the toolkit knows only once the
    // window exists natively.
    (void)window()->winId();
    const QSizeF screen = ScreenSizeTwips();
    // For example, a screen 16200 twips high and a window 3800 high give a top of (16200 − 3800) /
    // 2 = 6200. The left is found the same way from the widths.
    setTop((static_cast<float>(screen.height()) - Height()) / 2);
    setLeft((static_cast<float>(screen.width()) - Width()) / 2);
}

} // namespace nbx
