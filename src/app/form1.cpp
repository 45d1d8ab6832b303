/*
 * Builds help page 1, which is a white page holding the program's title and subtitle, two headed
 * sections and a usage paragraph, with a button under the page leading to page 2. The usage
 * paragraph has runs of blanks that four bold button names cover. BuildControls fills `ui` anew on
 * each load, and ReleaseControls drops it on unload. The name labels are added before the
 * paragraph so they lie in front of it. Once the paragraph exists with its caption and font,
 * layNamesIntoGaps moves each name onto the gap it finds in the paragraph's wrapped lines.
 */
#include "app/form1.h"

#include "app/help_page.h"
#include "platform/screen.h"

namespace nbx {

Form1::Form1()
    : Form(QStringLiteral("Form1"), FormSpec{.caption = QStringLiteral("Numbrix - Om Numbrix"),
                                             .clientWidth = 9660,
                                             .clientHeight = 6690}) {}

// Each gap is the run of blanks after a lead that layIntoGap searches for: 26 after "klikke på"
// for Label8, 11 after "klikkes på" for Label6, 25 after "svar ved at klikke på" for Label7 and 16
// after "klik på" for Label11. The runs of 92, 79 and 57 blanks follow a full stop and take no
// name.
QString Form1::UsageText() {
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    return QStringLiteral("Programmet bliver ved med at stille nye opgaver inden for emnet, så "
                          "længe det ønskes. En ny opgave får man stillet ved at klikke på") +
           blanks(26) + QStringLiteral(".") + blanks(92) +
           QStringLiteral("Når svaret på opgaven er indtastet, altid med 2 decimalers "
                          "nøjagtighed, klikkes på") +
           blanks(11) +
           QStringLiteral(", hvorefter programmet fortæller, om svaret er rigtigt eller forkert.") +
           blanks(79) + QStringLiteral("Det er muligt at få det rigtige svar ved at klikke på") +
           blanks(25) + QStringLiteral(".") + blanks(57) +
           QStringLiteral("Det er også muligt at få hjælp til løsning af opgaven ved klik på") +
           blanks(16) +
           QStringLiteral(". Hjælpefunktionen indeholder i de fleste tilfælde både en teoretisk "
                          "fremgangsmåde og løsning af det aktuelle eksempel.");
}

// Controls added earlier lie in front of those added later, which the notes in this method rely
// on: Label5 goes in before Label4, and the four button names go in before Label9.
void Form1::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    const QColor white = StoredColor(0x00FFFFFF);
    const FontSpec heading{.size = 9.75f, .bold = true};
    const FontSpec bold{.bold = true};
    ui->Picture1 = AddHelpPage(l);
    PictureBox* page = ui->Picture1;
    ui->Label1 =
        l.add(LabelSpec{.name = "Label1",
                        .left = 0,
                        .top = 120,
                        .width = 8415,
                        .height = 540,
                        .caption = "Numbrix 2.1",
                        .font = FontSpec{.name = "Times New Roman", .size = 27.75f, .bold = true},
                        .backColor = white,
                        .alignment = Alignment::Center},
              page);
    ui->Label2 =
        l.add(LabelSpec{.name = "Label2",
                        .left = 0,
                        .top = 720,
                        .width = 8415,
                        .height = 375,
                        .caption = "Matematiktræningsprogram for økonomer",
                        .font = FontSpec{.name = "Times New Roman", .size = 15.75f, .bold = true},
                        .backColor = white,
                        .alignment = Alignment::Center},
              page);
    ui->Label3 = l.add(LabelSpec{.name = "Label3",
                                 .left = 480,
                                 .top = 1200,
                                 .width = 1695,
                                 .height = 255,
                                 .caption = "Om programmet",
                                 .font = heading,
                                 .backColor = white},
                       page);
    // Label4's third line reaches into Label5's box: Label5 lies in front and
    // hides only its blank top.
    ui->Label5 = l.add(
        LabelSpec{.name = "Label5",
                  .left = 480,
                  .top = 2160,
                  .width = 7335,
                  .height = 405,
                  .caption = "Systemet består af 12 moduler, der hver især fokuserer på et bestemt "
                             "teknisk/matematisk område, som brugeren måtte ønske at træne sine "
                             "færdigheder indenfor.",
                  .backColor = white},
        page);
    ui->Label4 = l.add(
        LabelSpec{.name = "Label4",
                  .left = 480,
                  .top = 1560,
                  .width = 7455,
                  .height = 735,
                  .caption =
                      "Matematiktræningsprogrammet Numbrix er udviklet specielt til at indøve "
                      "og træne en række grundlæggende regnefærdigheder og matematiske "
                      "teknikker, som især anvendes inden for Managerial Economics.",
                  .backColor = white},
        page);
    ui->Label12 = l.add(LabelSpec{.name = "Label12",
                                  .left = 480,
                                  .top = 2760,
                                  .width = 2295,
                                  .height = 255,
                                  .caption = "Brug af programmet",
                                  .font = heading,
                                  .backColor = white},
                        page);
    ui->Label10 = l.add(
        LabelSpec{.name = "Label10",
                  .left = 480,
                  .top = 3120,
                  .width = 7455,
                  .height = 405,
                  .caption =
                      "Hver af de 12 emner aktiveres ved at \"klikke\" på det pågældende emne "
                      "i menuen \"Indhold\". For nogle emner vælges der sværhedsgrad.",
                  .backColor = white},
        page);
    // The button names lie in front of the gaps of Label9, so they are
    // stored before it.
    const auto buttonName = [&](const char* name, float left, float top, float width,
                                const char* caption) {
        // autoSize lets each name take the size of its bold caption. The left and top passed here
        // are the stored places, and they stay only if layIntoGap finds no gap for the name.
        return l.add(LabelSpec{.name = name,
                               .left = left,
                               .top = top,
                               .width = width,
                               .height = 195,
                               .caption = caption,
                               .font = bold,
                               .backColor = white,
                               .autoSize = true},
                     page);
    };
    ui->Label8 = buttonName("Label8", 2400, 3800, 1110, "\"Ny opgave\"");
    ui->Label6 = buttonName("Label6", 6320, 3990, 450, "\"OK\"");
    ui->Label7 = buttonName("Label7", 4035, 4380, 1065, "\"Giv svaret\"");
    ui->Label11 = buttonName("Label11", 4965, 4560, 690, "\"Hjælp\"");
    ui->Label9 = l.add(LabelSpec{.name = "Label9",
                                 .left = 480,
                                 .top = 3600,
                                 .width = 7455,
                                 .height = 1455,
                                 .caption = UsageText(),
                                 .backColor = white},
                       page);
    // Left 6600 plus width 2415 ends at 9015, the right edge of the page (600 + 8415), so this
    // button lines up with the page's right side.
    ui->Command1 =
        AddPageButton(l, "Command1", 6600, "&Næste side >", [this] { Command1_Click(); });
    // Must run after Label9 and the four names exist, since it reads Label9's caption, font and
    // place and moves the names.
    layNamesIntoGaps();
}

namespace {

// Puts a bold button name into the gap that follows `lead` in the wrapped
// text, one blank after it, on the line where the text falls.
void layIntoGap(Label& name, const Label& text, const QString& lead) {
    const TextMeasure measure(text.Font());
    const QStringList lines = text.wrappedLines();
    // The measure gives pixels while control places are in twips, so pixel widths are multiplied
    // by this.
    const double tpp = TwipsPerPixel();
    for (int i = 0; i < lines.size(); ++i) {
        // The lead must be followed by at least two blanks, so a single blank or other words after
        // it do not match. Lines are searched from the top and the first hit wins, which takes the
        // lead's earliest occurrence in the text.
        const qsizetype at = lines[i].indexOf(lead + QStringLiteral("  "));
        if (at < 0)
            continue;
        // The prefix runs through the lead and one blank, so the name starts one blank after the
        // lead. For example, a prefix 200 px wide at 15 twips per pixel puts the name 3000 twips
        // right of the text's left edge.
        const double px = measure.width(lines[i].left(at + lead.size() + 1));
        name.setLeft(static_cast<float>(text.Left() + px * tpp));
        name.setTop(static_cast<float>(text.Top() + i * measure.lineHeight() * tpp));
        // If no line holds the lead, the loop ends without moving the name, so it keeps its stored
        // place.
        return;
    }
}

} // namespace

void Form1::layNamesIntoGaps() {
    // The stored places of the four names were measured with the metrics of
    // the font the layout was stored with; ours comes close but not to the pixel, so the
    // names go where the gaps really fall.
    layIntoGap(*ui->Label8, *ui->Label9, QStringLiteral("klikke på"));
    layIntoGap(*ui->Label6, *ui->Label9, QStringLiteral("klikkes på"));
    layIntoGap(*ui->Label7, *ui->Label9, QStringLiteral("svar ved at klikke på"));
    layIntoGap(*ui->Label11, *ui->Label9, QStringLiteral("klik på"));
}

void Form1::ReleaseControls() {
    // Leaves ui null until the next BuildControls, so nothing may reach the controls through ui in
    // between.
    ui.reset();
}

void Form1::Command1_Click() {
    TurnPage(*this, WindowId::Form2);
}

} // namespace nbx
