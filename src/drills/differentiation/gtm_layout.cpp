// The stored layout of the cost-function window, in stored order: the first
// control lies in front, so the help container comes before the plot it
// covers, and inside it the panels' rows are tables of their elements.

#include "drills/differentiation/gtm.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

#include <initializer_list>
#include <optional>

namespace nbx {

namespace {

// The button column's stored place, with "&OK" stored above "&Hjælp"; addColumnAndPanels passes it
// to AddButtonColumn.
constexpr ColumnPlace kColumn{.left = 7920, .top = 1080, .order = ColumnOrder::OkBeforeHelp};

// --- Formula rows of the help panels ---------------------------------------------------

// An element of a formula row: a fixed text, a number written by "Vis", or a
// raised exponent that takes no part in the flow.
enum class Part { Fixed, Number, Exponent };

// One element of a formula row in a help panel. Number parts leave width at 0 and take an empty
// caption, because RowPartSpec replaces their width and height with the panel's NumberStyle. Text
// and exponent parts pass their own width, and exponents pass a height of 195 or 200 instead of
// the default 255.
struct RowPart {
    int index; // -1 for a single label
    Part part;
    const char* caption;
    float left, top, width = 0, height = 255;
    const char* name = nullptr; // a single label's own name
    bool symbol = false;        // the integral sign, in the symbol font
};

// The 12 pt symbol font. It is used by the integral-sign labels Label82 and Label28 and by any
// RowPart marked symbol, such as element 1 of the rbc row.
const FontSpec kSymbol12Font{.size = 12, .symbol = true};

// How a panel writes its numbers: the stored width and the alignment.
struct NumberStyle {
    // The width a number part is stored with. It replaces the RowPart's own width whatever that
    // was.
    float width;
    Alignment alignment;
};
// The AVC-given panel uses kCentredNumbers; the TVC- and MC-given panels use kLeftNumbers.
constexpr NumberStyle kCentredNumbers{75, Alignment::Center};
constexpr NumberStyle kLeftNumbers{45, Alignment::Left};

// Starts from the part's own place and caption, then sets the array index (-1 for a single label)
// and the visibility. A Number part then becomes 195 high, auto-sized and aligned by the style.
// For example, {3, Part::Number, "", 3210, 720} with kCentredNumbers gives element 3 at 3210,720,
// 75 wide, 195 high, centred. A Fixed or Exponent part keeps the width and height it was given.
LabelSpec RowPartSpec(const QString& name, const RowPart& p, NumberStyle numbers, bool visible) {
    LabelSpec spec =
        PanelTextSpec(name, p.left, p.top, p.width, p.height, QString::fromUtf8(p.caption));
    spec.index = p.index;
    spec.visible = visible;
    if (p.symbol)
        spec.font = kSymbol12Font;
    // Number labels start empty, so their stored size cannot come from the caption. Every panel's
    // numbers therefore share one width and alignment.
    if (p.part == Part::Number) {
        spec.width = numbers.width;
        spec.height = 195;
        spec.alignment = numbers.alignment;
        spec.autoSize = true;
    }
    return spec;
}

// Adds a row array's elements.
void AddRow(Layout& l, ControlArray<Label>& array, const char* name, Container* in,
            std::initializer_list<RowPart> parts, NumberStyle numbers, bool visible = true) {
    // Every element gets the same array name, so only the index tells them apart. Elements are
    // added in list order, which matters because the first control added lies in front. The
    // indices need not rise with position: exponents such as dtvc's 7 and 8 are listed between the
    // parts they sit over.
    for (const RowPart& p : parts)
        l.add(array, RowPartSpec(QString::fromUtf8(name), p, numbers, visible), in);
}

// Adds one single label of a row.
Label* AddSingle(Layout& l, Container* in, const RowPart& p, NumberStyle numbers,
                 bool visible = true) {
    // A label with its own name rather than an array element. It returns the pointer so the caller
    // can keep it in Controls, as Labelavc, Tv1, tva and the others in Picture4 are kept.
    return l.add(RowPartSpec(QString::fromUtf8(p.name), p, numbers, visible), in);
}

// --- Texts of the panels ---------------------------------------------------------------

// A text of a panel's general part; exponents are 135 wide.
struct PanelText {
    const char* name;
    const char* caption;
    float left, top, width, height = 255;
};

// Names are ASCII and read as Latin-1. Captions are read as UTF-8 because some hold accented
// letters, such as "Differentiér". Each text lands in the given container in list order.
void AddTexts(Layout& l, Container* in, std::initializer_list<PanelText> texts) {
    for (const PanelText& t : texts)
        l.add(PanelTextSpec(QString::fromLatin1(t.name), t.left, t.top, t.width, t.height,
                            QString::fromUtf8(t.caption)),
              in);
}

// A panel's headings with their underlines.
void AddHeadings(Layout& l, Container* in, const char* general, const char* generalLine,
                 float generalLineEnd, const char* current, const char* currentLine) {
    // Every panel puts its general heading at 240 and its current heading at 2520, with the shared
    // heading texts. Each heading has a rule at 240. The end of the general rule varies by panel
    // (1320, 1340, 1320); the current rule always ends at 3520.
    l.add(PanelTextSpec(general, 240, 0, 1335, 255, kGeneralHeading), in);
    l.add(RuleSpec(generalLine, 240, generalLineEnd, 240), in);
    l.add(PanelTextSpec(current, 2520, 0, 1215, 255, kCurrentHeading), in);
    l.add(RuleSpec(currentLine, 2520, 3520, 240), in);
}

// All three given-function panels take this same place and size inside the help container, so they
// overlap. WindowPanels in addColumnAndPanels ties each one to its given function.
PictureBoxSpec panelSpec(QString name) {
    PictureBoxSpec spec = HelpPanelSpec(std::move(name), 3120, 120, 4455, 3135);
    spec.border = false;
    return spec;
}

// --- The window ------------------------------------------------------------------------

// An arrow of the cost diagram: the shaft (element 0) and the three strokes of
// its head.
struct ArrowStrokes {
    // One stroke in the help container's coordinates, from x1,y1 to x2,y2.
    float x1, y1, x2, y2;
};
// Numbers the strokes 0, 1, 2, … in list order, so the first stroke listed must be the shaft.
void AddArrow(Layout& l, ControlArray<LineShape>& arrow, const char* name, Container* in,
              std::initializer_list<ArrowStrokes> strokes) {
    int index = 0;
    for (const ArrowStrokes& s : strokes)
        l.add(arrow,
              LineShapeSpec{.name = QString::fromLatin1(name),
                            .index = index++,
                            .x1 = s.x1,
                            .y1 = s.y1,
                            .x2 = s.x2,
                            .y2 = s.y2},
              in);
}

// A label of the window's formula rows, bold 9.75 pt.
LabelSpec rowText(const char* name, float left, float top, float width, float height,
                  const char* caption, int index = -1) {
    // The default index -1 makes a single label. Label24 passes 1, 4 and 2 so that three "+"
    // labels share one array name.
    LabelSpec spec = TextLabelSpec(QString::fromLatin1(name), left, top, width, height,
                                   QString::fromUtf8(caption), kBold975Font);
    spec.index = index;
    return spec;
}
// A raised exponent of the window's formula rows: bold 8.25 pt, 120 twips up.
LabelSpec rowExponent(const char* name, float left, float top, const char* caption) {
    // Every exponent is stored 120 wide and 195 high and then auto-sized. Callers pass a top 120
    // above their row, for example 120 for the AVC row at 240.
    return AutoSized(TextLabelSpec(QString::fromLatin1(name), left, top, 120, 195,
                                   QString::fromLatin1(caption), kBoldFont));
}

// An answer box, 735 by 360, in 9.75 pt. The tab index passed here sets where the box falls in the
// tab order.
TextBoxSpec box(const char* name, float left, float top, int tabIndex) {
    TextBoxSpec spec = AnswerBoxSpec(QString::fromLatin1(name), left, top, 735, 360, tabIndex);
    spec.font = FontSpec{.size = 9.75f};
    return spec;
}

// Short names for the arguments repeated in the panels' button specs.
constexpr auto kNarrow = PanelButtonWidth::Narrow;
constexpr auto kLarge = PanelButtonFont::Large;
// The literal close caption of the AVC- and TVC-given panels. The MC-given panel's close button
// uses kCloseCaption instead.
const QString kLuk = QStringLiteral("Luk");

} // namespace

// The order of the adds is the stored order, and the first control added lies in front. The help
// container therefore comes before addPlot, so it covers the plot it overlaps.
void Gtm::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help container over the plot holds the three panels and the cost
    // diagram.
    c.Picturehlp = l.add(WithTab(HelpPanelSpec("Picturehlp", 120, 2280, 7695, 3735), 13));
    addAverageGivenPanel(l, c.Picturehlp);
    addTotalGivenPanel(l, c.Picturehlp);
    addMarginalGivenPanel(l, c.Picturehlp);
    addCostDiagram(l, c.Picturehlp);
    // The column and panels come last, because addColumnAndPanels reads the answer boxes, the
    // panels and the AVC panel's rows that the earlier builders stored in Controls.
    addFormulaRows(l);
    addPlot(l);
    addColumnAndPanels(l);
}

// The AVC-given panel.
void Gtm::addAverageGivenPanel(Layout& l, PictureBox* help) {
    Controls& c = *ui;
    c.PictureHlpGen = l.add(panelSpec("PictureHlpGen"), help);
    PictureBox* p = c.PictureHlpGen;
    AddHeadings(l, p, "label31", "Line5", 1320, "Label32", "Line7");
    // The general part, shown the same for every exercise. Each exponent is its own small label,
    // placed about 120 above the text it raises and near the Q it belongs to.
    AddTexts(l, p,
             {{"Label33", "Gang AVC-funktionen med Q", 1080, 360, 2175},
              {"Label34", "TVC = Q*(aQ + bQ +c)", 120, 720, 1695},
              {"Label38", "2", 1080, 600, 135, 195},
              {"Label35", "=   aQ + bQ +cQ ", 240, 1080, 1575},
              {"Label36", "3", 680, 960, 135, 195},
              {"Label37", "2", 1080, 960, 135, 195},
              {"Label47", "Differentiér TVC-funktionen", 1200, 1440, 2055},
              {"Label50", "TVC = aQ + bQ +cQ", 120, 1800, 1695},
              {"Label40", "3", 840, 1680, 135, 200},
              {"Label41", "2", 1200, 1680, 135, 200},
              {"Label51", "MC = d(TVC)/dQ =", 120, 2160, 1335},
              {"Label54", "3*aQ + 2*bQ + c", 120, 2520, 1695},
              {"Label42", "2", 480, 2400, 135, 200}});
    // "Vis" of the multiply step, level with the TVC = Q*(…) line at 720. Command5 is level with
    // the differentiation at 1800, and the close button sits at 2640.
    c.Command4 = l.add(
        PanelButtonSpec(
            "Command4", kShowCaption, 1800, 720, kNarrow, [this] { Command4_Click(); }, kLarge),
        p);
    c.Command5 = l.add(
        PanelButtonSpec(
            "Command5", kShowCaption, 1800, 1800, kNarrow, [this] { Command5_Click(); }, kLarge),
        p);
    c.Command6 =
        l.add(PanelButtonSpec(
                  "Command6", kLuk, 1800, 2640, kNarrow, [this] { Command6_Click(); }, kLarge),
              p);
    // The current multiply step, TVC = Q*( n Q² n Q n ), with its numbers at elements 3, 5 and 7.
    // It is added hidden (visible false) because it sits straight in the panel rather than in a
    // solution box. addColumnAndPanels lists each of its labels as revealed.
    AddRow(l, c.pv, "pv", p,
           {{0, Part::Fixed, "TVC", 2400, 720, 375},
            {1, Part::Fixed, "= ", 2760, 720, 135},
            {2, Part::Fixed, "Q*(", 2880, 720, 255},
            {3, Part::Number, "", 3210, 720},
            {4, Part::Fixed, "Q ", 3360, 720, 200},
            {5, Part::Number, "", 3690, 720},
            {6, Part::Fixed, "Q  ", 3840, 720, 160},
            {7, Part::Number, "", 4170, 720},
            {8, Part::Fixed, ")", 4320, 720, 135}},
           kCentredNumbers, false);
    // The "2" over pv's first Q. As a single label it is stored separately from the pv array, so
    // addColumnAndPanels inserts it into the revealed list by hand.
    c.apv = AddSingle(l, p, {-1, Part::Exponent, "2", 3480, 600, 135, 195, "apv"}, kCentredNumbers,
                      false);
    // The expanded result = n Q³ n Q² n Q, with numbers at 1, 3 and 5. Its exponents are the
    // separate apq array; both are hidden like pv.
    AddRow(l, c.aq, "aq", p,
           {{0, Part::Fixed, "=", 2880, 1080, 135},
            {1, Part::Number, "", 3090, 1080},
            {2, Part::Fixed, "Q ", 3240, 1080, 200},
            {3, Part::Number, "", 3570, 1080},
            {4, Part::Fixed, "Q ", 3720, 1080, 200},
            {5, Part::Number, "", 4050, 1080},
            {6, Part::Fixed, "Q", 4200, 1080, 135}},
           kCentredNumbers, false);
    AddRow(l, c.apq, "apq", p,
           {{0, Part::Exponent, "3", 3360, 960, 135, 195},
            {1, Part::Exponent, "2", 3840, 960, 135, 195}},
           kCentredNumbers, false);
    // The differentiation's solution box. The rows inside it keep the default visible true,
    // because the box itself is what is revealed.
    c.Picture2 = l.add(SolutionBoxSpec("Picture2", 2520, 1680, 1935, 1455), p);
    // TVC = n Q³ n Q² n Q, with numbers at 1, 3 and 5 and exponents at 7 and 8.
    AddRow(l, c.dtvc, "dtvc", c.Picture2,
           {{0, Part::Fixed, "TVC =", 0, 120, 495},
            {1, Part::Number, "", 570, 120},
            {2, Part::Fixed, "Q ", 720, 120, 200},
            {7, Part::Exponent, "3", 840, 0, 135, 200},
            {3, Part::Number, "", 1050, 120},
            {4, Part::Fixed, "Q ", 1200, 120, 200},
            {8, Part::Exponent, "2", 1320, 0, 135, 200},
            {5, Part::Number, "", 1530, 120},
            {6, Part::Fixed, "Q", 1680, 120, 135}},
           kCentredNumbers);
    AddTexts(l, c.Picture2, {{"Label62", "MC = d(TVC)/dQ =", 0, 480, 1455}});
    // The derivative row "3 *" n "Q² +" "2 *" n "Q" n, with numbers at 1, 4 and 6. Per
    // DerivativeCaptions these receive a, b without a prefix, and +c.
    AddRow(l, c.thc, "thc", c.Picture2,
           {{0, Part::Fixed, "3 *", 0, 840, 255},
            {1, Part::Number, "", 330, 840},
            {2, Part::Fixed, "Q +", 480, 840, 375},
            {7, Part::Exponent, "2", 600, 720, 135, 200},
            {3, Part::Fixed, "2 *", 840, 840, 255},
            {4, Part::Number, "", 1170, 840},
            {5, Part::Fixed, "Q ", 1320, 840, 160},
            {6, Part::Number, "", 1650, 840}},
           kCentredNumbers);
    // The resulting MC = n Q² n Q n, with numbers at 1, 3 and 5.
    AddRow(l, c.abk, "abk", c.Picture2,
           {{0, Part::Fixed, "=", 120, 1200, 135},
            {1, Part::Number, "", 330, 1200},
            {2, Part::Fixed, "Q ", 480, 1200, 200},
            {6, Part::Exponent, "2", 600, 1080, 135, 195},
            {3, Part::Number, "", 810, 1200},
            {4, Part::Fixed, "Q ", 960, 1200, 160},
            {5, Part::Number, "", 1290, 1200}},
           kCentredNumbers);
}

// The TVC-given panel.
void Gtm::addTotalGivenPanel(Layout& l, PictureBox* help) {
    Controls& c = *ui;
    c.Picture3 = l.add(panelSpec("Picture3"), help);
    PictureBox* p = c.Picture3;
    AddHeadings(l, p, "Label56", "Line11", 1340, "Label58", "Line12");
    // The general part of the TVC-given panel: dividing TVC by Q gives the AVC, and
    // differentiating TVC gives the MC.
    AddTexts(l, p,
             {{"Label60", "Divider TVC-fuktionen med Q", 1200, 360, 2175},
              {"Label64", "AVC = (aQ + bQ + cQ)/Q ", 0, 720, 1815},
              {"Label71", "3", 760, 600, 135, 195},
              {"Label73", "2", 1160, 600, 135, 195},
              {"Label67", "= aQ + bQ + c", 360, 1080, 1335},
              {"Label75", "2", 720, 960, 135, 195},
              {"Label39", "Differentiér TVC-funktionen", 1200, 1440, 2055},
              {"Label43", "TVC = aQ + bQ + cQ", 0, 1800, 1695},
              {"Label46", "3", 720, 1680, 135, 200},
              {"Label48", "2", 1080, 1680, 135, 200},
              {"Label44", "MC = d(TVC)/dQ = ", 0, 2160, 1455},
              {"Label45", "3*aQ + 2*bQ + c", 0, 2520, 1455},
              {"Label49", "2", 360, 2400, 135, 200}});
    c.Command7 = l.add(
        PanelButtonSpec(
            "Command7", kShowCaption, 1800, 720, kNarrow, [this] { Command7_Click(); }, kLarge),
        p);
    c.Command8 = l.add(
        PanelButtonSpec(
            "Command8", kShowCaption, 1800, 1800, kNarrow, [this] { Command8_Click(); }, kLarge),
        p);
    c.Command9 =
        l.add(PanelButtonSpec(
                  "Command9", kLuk, 1800, 2640, kNarrow, [this] { Command9_Click(); }, kLarge),
              p);
    // Picture4 writes the division step. Unlike the other rows, it is built from single labels:
    // Tv1, tv3 and tv5 are the numbers, and tva and tvb are the exponents.
    c.Picture4 = l.add(SolutionBoxSpec("Picture4", 2400, 600, 2055, 855), p);
    PictureBox* b = c.Picture4;
    c.Labelavc =
        AddSingle(l, b, {-1, Part::Fixed, "AVC = (", 0, 120, 615, 255, "Labelavc"}, kLeftNumbers);
    c.Tv1 = AddSingle(l, b, {-1, Part::Number, "", 600, 120, 0, 255, "Tv1"}, kLeftNumbers);
    c.tv2 = AddSingle(l, b, {-1, Part::Fixed, "Q ", 720, 120, 200, 255, "tv2"}, kLeftNumbers);
    c.tva = AddSingle(l, b, {-1, Part::Exponent, "3", 840, 0, 135, 200, "tva"}, kLeftNumbers);
    c.tv3 = AddSingle(l, b, {-1, Part::Number, "", 960, 120, 0, 255, "tv3"}, kLeftNumbers);
    c.tv4 = AddSingle(l, b, {-1, Part::Fixed, "Q ", 1080, 120, 200, 255, "tv4"}, kLeftNumbers);
    c.tvb = AddSingle(l, b, {-1, Part::Exponent, "2", 1200, 0, 135, 200, "tvb"}, kLeftNumbers);
    c.tv5 = AddSingle(l, b, {-1, Part::Number, "", 1320, 120, 0, 255, "tv5"}, kLeftNumbers);
    c.tv55 = AddSingle(l, b, {-1, Part::Fixed, "Q", 1440, 120, 135, 255, "tv55"}, kLeftNumbers);
    c.tv6 = AddSingle(l, b, {-1, Part::Fixed, ")/Q", 1560, 120, 255, 255, "tv6"}, kLeftNumbers);
    // The quotient = n Q² n Q n, with numbers at 1, 3 and 5. Its "2" is the single label atv
    // below.
    AddRow(l, c.tv, "tv", b,
           {{0, Part::Fixed, "=", 360, 480, 255},
            {1, Part::Number, "", 600, 480},
            {2, Part::Fixed, "Q", 840, 480, 200},
            {3, Part::Number, "", 1080, 480},
            {4, Part::Fixed, "Q", 1320, 480, 160},
            {5, Part::Number, "", 1560, 480}},
           kLeftNumbers);
    c.atv = AddSingle(l, b, {-1, Part::Exponent, "2", 960, 360, 135, 200, "atv"}, kLeftNumbers);
    c.Picture5 = l.add(SolutionBoxSpec("Picture5", 2520, 1680, 1935, 1455), p);
    b = c.Picture5;
    // Picture5 repeats the AVC panel's differentiation layout, left-aligned: numbers at 1, 3 and
    // 5, exponents at 7 and 8.
    AddRow(l, c.pkp, "pkp", b,
           {{0, Part::Fixed, "TVC = ", 0, 120, 495},
            {1, Part::Number, "", 600, 120},
            {2, Part::Fixed, "Q ", 720, 120, 200},
            {7, Part::Exponent, "3", 840, 0, 135, 200},
            {3, Part::Number, "", 960, 120},
            {4, Part::Fixed, "Q", 1200, 120, 200},
            {8, Part::Exponent, "2", 1320, 0, 135, 200},
            {5, Part::Number, "", 1440, 120},
            {6, Part::Fixed, "Q", 1560, 120, 135}},
           kLeftNumbers);
    AddTexts(l, b, {{"Label52", "MC = d(TVC)/dQ =", 0, 480, 1455}});
    // The derivative row, with numbers at 1, 4 and 6 as in thc.
    AddRow(l, c.plo, "plo", b,
           {{0, Part::Fixed, "3 *", 0, 840, 255},
            {1, Part::Number, "", 240, 840},
            // Stored 255 wide; our face measures "Q +" a hair wider, which
            // would push the "+" onto a second, hidden line.
            {2, Part::Fixed, "Q + ", 480, 840, 270},
            {7, Part::Exponent, "2", 600, 720, 135, 200},
            {3, Part::Fixed, "2 *", 840, 840, 255},
            {4, Part::Number, "", 1080, 840},
            {5, Part::Fixed, "Q ", 1320, 840, 160},
            {6, Part::Number, "", 1560, 840}},
           kLeftNumbers);
    // The resulting MC, with numbers at 1, 3 and 5.
    AddRow(l, c.ino, "ino", b,
           {{0, Part::Fixed, "=", 120, 1200, 135},
            {1, Part::Number, "", 360, 1200},
            {2, Part::Fixed, "Q", 600, 1200, 200},
            {6, Part::Exponent, "2", 720, 1080, 135, 200},
            {3, Part::Number, "", 960, 1200},
            {4, Part::Fixed, "Q ", 1200, 1200, 160},
            {5, Part::Number, "", 1440, 1200}},
           kLeftNumbers);
}

// The MC-given panel.
void Gtm::addMarginalGivenPanel(Layout& l, PictureBox* help) {
    Controls& c = *ui;
    c.Picture6 = l.add(panelSpec("Picture6"), help);
    PictureBox* p = c.Picture6;
    AddHeadings(l, p, "Label53", "Line13", 1320, "Label55", "Line14");
    // The MC-given panel's general part shows integrating the MC to get TVC, then dividing by Q to
    // get the AVC.
    AddTexts(l, p, {{"Label57", "Integrér MC-funktionen", 1320, 360, 1815}});
    // The integral sign hides the "S" under it with its white background.
    LabelSpec integral =
        PanelTextSpec("Label82", 480, 680, 135, 255, glyph::IntegralSymbol, kSymbol12Font);
    integral.transparent = false;
    integral.alignment = Alignment::Right;
    // Added before Label59 so that it lies in front of the "S" of that caption.
    l.add(integral, p);
    // Label63 and Label68 are 495 high and hold a "1" above a "3" or a "2". Together with Line15
    // and Line16 they form the fractions 1/3 and 1/2.
    AddTexts(l, p,
             {{"Label59", "TVC = S(aQ + bQ + c)", 0, 720, 1695},
              {"Label74", "2", 840, 600, 135, 200},
              {"Label61", "=", 360, 1080, 135},
              {"Label63", "1 3", 480, 960, 135, 495},
              {"Label66", "aQ + ", 600, 1080, 375},
              {"Label76", "3", 800, 960, 135, 200},
              {"Label68", "1 2", 960, 960, 135, 495},
              {"Label70", "bQ + cQ", 1080, 1080, 615},
              {"Label77", "2", 1280, 960, 135, 200},
              {"Label65", "Dividér TVC-funktionen med Q", 960, 1800, 2295},
              {"Label69", "AVC = (aQ + bQ +cQ)/Q", 0, 2160, 1815},
              {"Label78", "3", 750, 2040, 135, 200},
              {"Label79", "2", 1120, 2040, 135, 200},
              {"Label72", "= aQ + bQ + c", 360, 2520, 1335},
              {"Label80", "2", 700, 2400, 135, 200}});
    // Rules at y 1140 spanning 480–600 and 960–1080, the widths of Label63 and Label68. They act
    // as the fraction bars between the 1 and the 3 or 2.
    l.add(RuleSpec("Line15", 600, 480, 1140), p);
    l.add(RuleSpec("Line16", 1080, 960, 1140), p);
    // These buttons pass no font argument, unlike the other panels' buttons, which pass kLarge.
    c.Command10 = l.add(PanelButtonSpec("Command10", kShowCaption, 1800, 720, kNarrow,
                                        [this] { Command10_Click(); }),
                        p);
    c.Command11 = l.add(PanelButtonSpec("Command11", kShowCaption, 1800, 2160, kNarrow,
                                        [this] { Command11_Click(); }),
                        p);
    c.Command12 = l.add(PanelButtonSpec("Command12", kCloseCaption, 1800, 2760, kNarrow,
                                        [this] { Command12_Click(); }),
                        p);
    // Picture7 writes the integration, and Picture8 writes the division.
    c.Picture7 = l.add(SolutionBoxSpec("Picture7", 2400, 600, 2055, 1215), p);
    PictureBox* b = c.Picture7;
    // The integrand row. Element 1 is the integral sign in the symbol font, and "(" has index 9
    // although it is listed third. The numbers sit at 2, 4 and 6.
    AddRow(l, c.rbc, "rbc", b,
           {{0, Part::Fixed, "TVC =", 0, 120, 495},
            {1, Part::Fixed, "ò", 480, 90, 100, 255, nullptr, true},
            {9, Part::Fixed, "(", 600, 120, 100},
            {2, Part::Number, "", 840, 120},
            {3, Part::Fixed, "Q", 960, 120, 200},
            {8, Part::Exponent, "2", 1080, 0, 135, 200},
            {4, Part::Number, "", 1200, 120},
            {5, Part::Fixed, "Q", 1320, 120, 160},
            {6, Part::Number, "", 1560, 120},
            {7, Part::Fixed, ")", 1680, 120, 135}},
           kLeftNumbers);
    // The integrated row with the fractions 1/3 and 1/2 at elements 1 and 5, and numbers at 2, 6
    // and 8. Per IntegralCaptions these receive "* a", "* b" and +c.
    AddRow(l, c.amv, "amv", b,
           {{0, Part::Fixed, "=", 120, 480, 135},
            {1, Part::Fixed, "1  3", 240, 360, 135, 375},
            {2, Part::Number, "", 360, 480},
            {3, Part::Fixed, "Q", 600, 480, 200},
            {10, Part::Exponent, "3", 720, 360, 135, 200},
            {4, Part::Fixed, "+", 840, 480, 135},
            {5, Part::Fixed, "1 2", 960, 360, 135, 375},
            {6, Part::Number, "", 1080, 480},
            {7, Part::Fixed, "Q", 1320, 480, 200},
            {11, Part::Exponent, "2", 1440, 360, 135, 200},
            {8, Part::Number, "", 1560, 480},
            {9, Part::Fixed, "Q", 1680, 480, 135}},
           kLeftNumbers);
    // The fraction bars of amv's elements 1 and 5, at y 540 across 240–360 and 960–1080. They are
    // kept in Controls.
    c.Line17 = l.add(RuleSpec("Line17", 360, 240, 540), b);
    c.Line18 = l.add(RuleSpec("Line18", 1080, 960, 540), b);
    // The simplified TVC = n Q³ n Q² n Q, with numbers at 1, 3 and 5.
    AddRow(l, c.per, "per", b,
           {{0, Part::Fixed, "=", 120, 840, 135},
            {1, Part::Number, "", 240, 840},
            {2, Part::Fixed, "Q", 600, 840, 200},
            {7, Part::Exponent, "3", 720, 720, 135, 200},
            {3, Part::Number, "", 840, 840},
            {4, Part::Fixed, "Q", 1200, 840, 200},
            {8, Part::Exponent, "2", 1320, 720, 135, 200},
            {5, Part::Number, "", 1320, 840},
            {6, Part::Fixed, "Q", 1680, 840, 135}},
           kLeftNumbers);
    c.Picture8 = l.add(SolutionBoxSpec("Picture8", 2400, 2040, 2055, 855), p);
    b = c.Picture8;
    // The division step AVC= ( n Q³ n Q² n Q)/Q, with numbers at 2, 4 and 6.
    AddRow(l, c.pik, "pik", b,
           {{0, Part::Fixed, "AVC= ", 0, 120, 420},
            {1, Part::Fixed, "(", 420, 120, 60},
            {2, Part::Number, "", 600, 120},
            {3, Part::Fixed, "Q", 720, 120, 135},
            {8, Part::Exponent, "3", 840, 0, 95, 170},
            {4, Part::Number, "", 960, 120},
            {5, Part::Fixed, "Q", 1200, 120, 135},
            {9, Part::Exponent, "2", 1320, 0, 95, 170},
            {6, Part::Number, "", 1320, 120},
            {7, Part::Fixed, "Q)/Q", 1560, 120, 375}},
           kLeftNumbers);
    // The resulting AVC = n Q² n Q n, with numbers at 1, 3 and 5.
    AddRow(l, c.røv, "røv", b,
           {{0, Part::Fixed, "=", 360, 480, 255},
            {1, Part::Number, "", 600, 480},
            {2, Part::Fixed, "Q", 840, 480, 200},
            {6, Part::Exponent, "2", 960, 360, 135, 200},
            {3, Part::Number, "", 1080, 480},
            {4, Part::Fixed, "Q", 1320, 480, 160},
            {5, Part::Number, "", 1560, 480}},
           kLeftNumbers);
}

// The cost diagram: box labels, arrow labels, arrows and rules, and the two
// texts of the route.
void Gtm::addCostDiagram(Layout& l, PictureBox* help) {
    Controls& c = *ui;
    // Diagram labels are opaque, so a label drawn over a stroke or sign blanks what lies behind
    // it. Only the arrow captions are auto-sized.
    const auto diagramText = [&](const char* name, float left, float top, float width, float height,
                                 const char* caption, bool autoSize = false) {
        LabelSpec spec = PanelTextSpec(QString::fromLatin1(name), left, top, width, height,
                                       QString::fromUtf8(caption));
        spec.transparent = false;
        spec.autoSize = autoSize;
        return l.add(spec, help);
    };
    // The three boxes of the diagram, left to right: MC, TVC and AVC.
    c.Label25 = diagramText("Label25", 0, 360, 615, 495, "Marginal    (MC)");
    c.Label26 = diagramText("Label26", 1230, 360, 450, 495, "Total (TVC)");
    c.Label27 = diagramText("Label27", 2320, 360, 735, 495, "Gennem- snit (AVC)");
    diagramText("Labelmargtot", 720, 40, 495, 195, "d(TVC)", true);
    diagramText("Label85", 840, 252, 210, 195, "dQ", true);
    diagramText("Label29", 1800, 40, 315, 195, "TVC", true);
    diagramText("Label86", 1920, 250, 120, 195, "Q", true);
    // "(MC)" lies in front of the integral sign it follows.
    diagramText("Label81", 700, 780, 375, 255, "(MC)");
    LabelSpec diagramIntegral =
        PanelTextSpec("Label28", 600, 730, 135, 255, glyph::IntegralSymbol, kSymbol12Font);
    diagramIntegral.transparent = false;
    l.add(diagramIntegral, help);
    diagramText("Label30", 1810, 735, 495, 195, "AVC*Q", true);
    // The shaft runs at y 720 from 600 to 1080, with the head at 1080–1200 pointing right: MC
    // towards TVC. It sits under the integral caption.
    AddArrow(l, c.Line1, "Line1", help,
             {{600, 720, 1080, 720},
              {1080, 600, 1080, 840},
              {1080, 600, 1200, 720},
              {1200, 720, 1080, 840}});
    // The shaft runs at y 480, with the head at 600–720 pointing left: TVC towards MC. It sits
    // under d(TVC)/dQ.
    AddArrow(
        l, c.Line2, "Line2", help,
        {{720, 480, 1200, 480}, {720, 360, 720, 600}, {720, 360, 600, 480}, {600, 480, 720, 600}});
    // The shaft runs at y 480 from 1680 to 2160, with the head pointing right: TVC towards AVC. It
    // sits under TVC/Q.
    AddArrow(l, c.Line3, "Line3", help,
             {{1680, 480, 2160, 480},
              {2160, 360, 2280, 480},
              {2280, 480, 2160, 600},
              {2160, 600, 2160, 360}});
    // The shaft runs at y 720, with the head at 1680–1800 pointing left: AVC towards TVC. It sits
    // under AVC*Q.
    AddArrow(l, c.Line4, "Line4", help,
             {{1800, 720, 2280, 720},
              {1800, 600, 1800, 840},
              {1680, 720, 1800, 840},
              {1800, 600, 1680, 720}});
    // Rules at y 240 under "d(TVC)" and "TVC" serve as the fraction bars over "dQ" and "Q". Line6
    // at y 1080 lies under the diagram, and Line8 is a vertical at x 3075, just left of where the
    // panels start at 3120.
    l.add(RuleSpec("Line9", 720, 1200, 240), help);
    l.add(RuleSpec("Line10", 1800, 2100, 240), help);
    l.add(RuleSpec("Line6", 120, 3000, 1080), help);
    l.add(LineShapeSpec{.name = "Line8", .x1 = 3075, .y1 = 3480, .x2 = 3075, .y2 = 120}, help);
    // The two route texts are elements 0 and 1 of the Labelhlp array, at 1200 and 2640. Their
    // stored captions are route texts from RouteOf without the first character.
    LabelSpec text0 = PanelTextSpec("Labelhlp", 120, 1200, 2775, 1455,
                                    RouteOf(CostFunction::Marginal).text0.mid(1));
    text0.index = 0;
    l.add(c.Labelhlp, text0, help);
    LabelSpec text1 = PanelTextSpec("Labelhlp", 120, 2640, 3015, 975,
                                    RouteOf(CostFunction::Average).text1.mid(1));
    text1.index = 1;
    l.add(c.Labelhlp, text1, help);
}

// The three formula rows and the statement.
void Gtm::addFormulaRows(Layout& l) {
    Controls& c = *ui;
    // Row tops are 240, 840 and 1440. The AVC and MC rows hold the coefficients of Q², Q and 1;
    // the TVC row holds those of Q³, Q² and Q.
    LabelSpec avc = rowText("Label1", 480, 240, 1335, 255, "Gennemsnit:");
    avc.foreColor = RGB(0, 128, 0);
    l.add(avc);
    l.add(rowText("Label17", 1920, 240, 615, 255, "AVC="));
    // Tab indices 1–9 follow box order AVC, TVC, MC, the same order as CostExercise::Keys and
    // JudgeCosts.
    c.Text1 = l.add(box("Text1", 2520, 240, 1));
    l.add(AutoSized(rowText("Label4", 3360, 240, 180, 240, "Q")));
    l.add(rowExponent("Label2", 3525, 120, "2"));
    l.add(AutoSized(rowText("Label84", 3720, 240, 135, 240, "+")));
    c.Text2 = l.add(box("Text2", 3840, 240, 2));
    l.add(rowText("Label3", 4680, 240, 375, 255, "Q +"));
    c.Text3 = l.add(box("Text3", 5040, 240, 3));

    LabelSpec tvc = rowText("Label5", 480, 840, 615, 255, "Total:");
    tvc.foreColor = RGB(0, 0, 192);
    l.add(tvc);
    l.add(rowText("Label18", 1920, 840, 615, 255, "TVC="));
    c.Text4 = l.add(box("Text4", 2520, 840, 4));
    l.add(AutoSized(rowText("Label7", 3360, 840, 180, 240, "Q")));
    l.add(rowExponent("Label6", 3525, 720, "3"));
    // Label24 elements 1, 4 and 2 are the "+" signs of the TVC row's first and second gaps and of
    // the MC row's first gap.
    l.add(AutoSized(rowText("Label24", 3720, 840, 135, 240, "+", 1)));
    c.Text5 = l.add(box("Text5", 3840, 840, 5));
    l.add(AutoSized(rowText("Label10", 4680, 840, 180, 240, "Q")));
    l.add(rowExponent("Label8", 4845, 720, "2"));
    l.add(AutoSized(rowText("Label24", 4920, 840, 135, 375, "+", 4)));
    c.Text6 = l.add(box("Text6", 5040, 840, 6));
    l.add(rowText("Label11", 5880, 840, 255, 255, "Q"));

    LabelSpec mc = rowText("Label9", 480, 1440, 1095, 255, "Marginal:");
    mc.foreColor = RGB(128, 128, 0);
    l.add(mc);
    l.add(rowText("Label19", 1920, 1440, 495, 255, "MC="));
    c.Text7 = l.add(box("Text7", 2520, 1440, 7));
    l.add(AutoSized(rowText("Label12", 3360, 1440, 180, 240, "Q")));
    l.add(rowExponent("Label13", 3525, 1320, "2"));
    l.add(AutoSized(rowText("Label24", 3720, 1440, 135, 375, "+", 2)));
    c.Text8 = l.add(box("Text8", 3840, 1440, 8));
    l.add(rowText("Label14", 4680, 1440, 375, 255, "Q +"));
    c.Text9 = l.add(box("Text9", 5040, 1440, 9));

    l.add(rowText("Label83", 600, 1920, 7335, 255,
                  "Bestem koeficienterne til forskrifterne for de to manglende funktioner."));
}

// The plot, its tick marks and axis numbers beside it.
void Gtm::addPlot(Layout& l) {
    Controls& c = *ui;
    // Tab index 0 and a white background. It spans 480–7695 across and 2280–5655 down.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 480,
                                      .top = 2280,
                                      .width = 7215,
                                      .height = 3375,
                                      .tabIndex = 0,
                                      .backColor = BoxWhite()});
    struct Tick {
        const char* name;
        float x1, y1, x2, y2;
    };
    // The x axis runs at y 5640, with ticks every 720 from 1200 to 7680; those at 4080 and 7680
    // are longer. The y axis is at x 480, with ticks every 840 from 5640 up to 2280; the longer
    // ones are at 5640, 3960 and 2280.
    for (const Tick& t : std::initializer_list<Tick>{{"Line19", 1200, 5640, 1200, 5730},
                                                     {"Line20", 1920, 5640, 1920, 5730},
                                                     {"Line21", 2640, 5640, 2640, 5720},
                                                     {"Line22", 3360, 5640, 3360, 5730},
                                                     {"Line23", 4080, 5640, 4080, 5760},
                                                     {"Line24", 4800, 5640, 4800, 5730},
                                                     {"Line25", 5520, 5640, 5520, 5730},
                                                     {"Line26", 6240, 5640, 6240, 5720},
                                                     {"Line27", 6960, 5640, 6960, 5720},
                                                     {"Line28", 7680, 5640, 7680, 5760},
                                                     {"Line29", 480, 5640, 480, 5760},
                                                     {"Line30", 360, 5640, 480, 5640},
                                                     {"Line31", 405, 4800, 485, 4800},
                                                     {"Line32", 360, 3960, 480, 3960},
                                                     {"Line33", 405, 3120, 485, 3120},
                                                     {"Line34", 360, 2280, 480, 2280}})
        l.add(LineShapeSpec{.name = t.name, .x1 = t.x1, .y1 = t.y1, .x2 = t.x2, .y2 = t.y2});
    // The axis numbers fix the scale. The "5" under 4080 is 3600 right of the origin at 480, so
    // one unit of x is 720. The "10" beside 3960 is 1680 above 5640, so one unit of y is 168, and
    // the top tick at 2280 stands for 20.
    l.add(AutoSized(TextLabelSpec("Label21", 240, 5550, 135, 195, "0")));
    l.add(TextLabelSpec("Label20", 120, 3840, 255, 255, "10"));
    l.add(TextLabelSpec("Label22", 420, 5760, 135, 255, "0"));
    l.add(TextLabelSpec("Label15", 4020, 5760, 135, 255, "5"));
}

// The button column ("&OK" before "&Hjælp") with the start timer, the answer
// boxes and the help panels.
void Gtm::addColumnAndPanels(Layout& l) {
    Controls& c = *ui;
    // Tab indices run 10 for the new-exercise button, 11 for OK, 12 for give-answer and 14 for
    // help. onStart runs Timer1_Timer when the window starts.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1, 10},
                        .help = {"Hjælp", [this] { Hjælp_Click(); }, &c.Hjælp, 14},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2, 11},
                        .give = {"Command3", [this] { Command3_Click(); }, &c.Command3, 12},
                        .verdict = VerdictDesign::One("Labelt", "Label"),
                        .okStoredHidden = true,
                        .onStart = [this] { Timer1_Timer(); }});
    // Every box takes part in the Enter chain, the given function's too.
    UseAnswerBoxes(AnswerChain{
        .boxes = {c.Text1, c.Text2, c.Text3, c.Text4, c.Text5, c.Text6, c.Text7, c.Text8, c.Text9},
        .ok = c.Command2});
    // One panel per given function; closing one hides what its "Vis" showed.
    // No help button moves the focus.
    WindowPanels panels(HelpPanelRules{.closeUndoesReveals = true});
    // The AVC panel's rows lie straight in the panel, hidden, so each label must be listed to be
    // revealed. The TVC and MC panels list only their solution boxes, whose rows were added
    // visible.
    std::vector<Control*> genRows;
    for (ControlArray<Label>* row : {&c.pv, &c.aq, &c.apq})
        for (const auto& [index, label] : row->items())
            genRows.push_back(label);
    // Position 9 is right after pv's nine labels, indices 0 to 8. This relies on items() giving pv
    // first and in index order, as the inline comment states.
    genRows.insert(genRows.begin() + 9, c.apv); // pv(0)..pv(8), apv, aq, apq
    genRows.push_back(c.Picture2);
    panels.add({CostFunction::Average}, {.panel = c.PictureHlpGen, .revealed = genRows});
    panels.add({CostFunction::Total}, {.panel = c.Picture3, .revealed = {c.Picture4, c.Picture5}});
    panels.add({CostFunction::Marginal},
               {.panel = c.Picture6, .revealed = {c.Picture7, c.Picture8}});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
