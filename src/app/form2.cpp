/*
 * Builds help page 2: a white page headed "De 12 emner" listing the twelve topics, with a button
 * under the page back to page 1. Each topic is a right-aligned number beside a line of text. kRows
 * holds the stored name, top and size of both labels of each topic. BuildControls walks kRows in
 * order and puts row i's labels at index i of ui->numbers and ui->texts, so index 0 holds topic 1.
 * `ui` is built anew on each load and dropped on unload, and Command2_Click shows Form1 and then
 * unloads this window.
 */
#include "app/form2.h"

#include "app/help_page.h"

#include <array>

namespace nbx {

namespace {

// One row of the topic list: a right-aligned number and a text beside it.
struct TopicRow {
    const char* numberName;
    const char* number;
    // Number and text tops are stored apart. In most rows they match, but for topics 2 to 4 the
    // text sits 6 to 10 twips lower (1155 and 1162, 1530 and 1536, 1910 and 1920).
    float numberTop;
    const char* textName;
    float textTop;
    // A height of 405 or 400 fits two lines, for the texts of topics 1 and 7 that wrap; 195 holds
    // one line.
    float textWidth, textHeight;
    const char* text;
};

// Each text has two blanks after its colon.
const std::array<TopicRow, 12> kRows{{
    {"Label24", "1.", 588, "Label21", 588, 7455, 405,
     "Afsætningsfunktioner:  Fastlæggelse af lineære afsætningsfunktioner ud fra forskellige "
     "kombinationer af oplysninger såsom priser, mængder, priselasticiteter og "
     "hældningskoefficient."},
    {"Label23", "2.", 1155, "Label20", 1162, 7335, 195,
     "Andengradspolynomiet:  Træning i bestemmelse af andengradspolynomiets rødder og toppunkt."},
    {"Label22", "3.", 1530, "Label19", 1536, 7215, 195,
     "Brøkregning:  Øvelser i addition, subtraktion, multiplikation og division med brøker."},
    {"Label1", "4.", 1910, "Label5", 1920, 7455, 195,
     "Den rette linie:  Bestemmelse af den rette linies ligning ud fra forskellige oplysninger."},
    {"Label2", "5.", 2284, "Label6", 2284, 7455, 195,
     "Differentialregning:  Øvelser i at differentiere forskellige polynomier."},
    {"Label3", "6.", 2658, "Label7", 2658, 7575, 195,
     "Funktionskonvertering:  Konvertering af lineære funktioner fra én enhed til en anden."},
    {"Label4", "7.", 3031, "Label8", 3031, 7455, 400,
     "Gennemsnit-total-marginal:  En række økonomiske sammenhænge kan udtrykkes som "
     "gennemsnit-, total- eller marginalfunktioner. Her trænes den studerende i at konvertere "
     "mellem de tre funktioner."},
    {"Label9", "8.", 3605, "Label10", 3605, 7455, 195,
     "Integralregning:  Integration af simple polynomier, herunder intervalintegration. 2 "
     "niveauer."},
    {"Label11", "9.", 3979, "Label12", 3979, 7455, 195,
     "Lineær interpolation/ekstrapolation:  Øvelser i simpel lineær interpolation og "
     "ekstrapolation."},
    {"Label13", "10.", 4353, "Label14", 4353, 7455, 195,
     "Lodret addition:  Lodret addition af lineære funktioner. 2 niveauer."},
    {"Label15", "11.", 4727, "Label16", 4727, 7575, 195,
     "Vandret addition:  Vandret addition af lineære funktioner. 3 niveauer."},
    {"Label17", "12.", 5101, "Label18", 5101, 7575, 195,
     "2 ligninger med 2 ubekendte:  Træning i løsning af 2 ligninger med 2 ubekendte."},
}};

} // namespace

Form2::Form2()
    : Form(QStringLiteral("Form2"), FormSpec{.caption = QStringLiteral("Numbrix - Om Numbrix"),
                                             .clientWidth = 9660,
                                             .clientHeight = 6690}) {}

void Form2::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    const QColor white = StoredColor(0x00FFFFFF);
    const FontSpec heading{.size = 9.75f, .bold = true};
    ui->Picture1 = AddHelpPage(l);
    PictureBox* page = ui->Picture1;
    ui->Label25 = l.add(LabelSpec{.name = "Label25",
                                  .left = 480,
                                  .top = 174,
                                  .width = 1320,
                                  .height = 240,
                                  .caption = "De 12 emner",
                                  .font = heading,
                                  .backColor = white,
                                  .autoSize = true},
                        page);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const TopicRow& row = kRows[i];
        // Every number is 300 wide from left 360 and right-aligned, so it ends at 660, just short
        // of its text at 720. Only the first number is 195 high; the rest are 255.
        ui->numbers[i] = l.add(LabelSpec{.name = row.numberName,
                                         .left = 360,
                                         .top = row.numberTop,
                                         .width = 300,
                                         .height = i == 0 ? 195.0f : 255.0f,
                                         .caption = row.number,
                                         .backColor = white,
                                         .alignment = Alignment::Right},
                               page);
        ui->texts[i] = l.add(LabelSpec{.name = row.textName,
                                       .left = 720,
                                       .top = row.textTop,
                                       .width = row.textWidth,
                                       .height = row.textHeight,
                                       .caption = QString::fromUtf8(row.text),
                                       .backColor = white},
                             page);
    }
    // Left 600 is the page's left edge, while Form1's page button ends at the page's right edge.
    ui->Command2 =
        AddPageButton(l, "Command2", 600, "< &Sidste side", [this] { Command2_Click(); });
}

void Form2::ReleaseControls() {
    ui.reset();
}

void Form2::Command2_Click() {
    // TurnPage shows Form1 before unloading this page.
    TurnPage(*this, WindowId::Form1);
}

} // namespace nbx
