// The stored layout of the kinked-integral window, in stored order: the first
// control lies in front, so the help panel covers the plot and the axis
// numbers beside it, and inside the panel the cover box lies over the current
// solution and the help plot.

#include "drills/integration/integ2.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"
#include "platform/screen.h"

namespace nbx {

namespace {

constexpr ColumnPlace kColumn{.left = 6840, .top = 3120};

const FontSpec kArial{.name = QStringLiteral("Arial")};
const FontSpec kSymbol2025{.name = QStringLiteral("Symbol"), .size = 20.25f, .symbol = true};
const FontSpec kSymbol36{.name = QStringLiteral("Symbol"), .size = 36, .symbol = true};
const QColor kRedText = StoredColor(0x0000FF);
const QColor kGreenText = StoredColor(0x008000);

// A label of the panel sized to its caption, in the default font or another.
LabelSpec panelAuto(QString name, float left, float top, QString caption = {},
                    FontSpec font = kPlainFont) {
    LabelSpec spec = PanelNumbersSpec(std::move(name), left, top);
    spec.caption = std::move(caption);
    spec.font = std::move(font);
    return spec;
}

// A label of the red or the green part of the current solution.
LabelSpec coloured(LabelSpec spec, const QColor& colour) {
    spec.foreColor = colour;
    return spec;
}

// An integral sign of the panel.
LabelSpec panelIntegral(QString name, float left, float top) {
    return PanelTextSpec(std::move(name), left, top, 105, 510, glyph::IntegralSymbol, kSymbol2025);
}

// A label of the statement: bold 9.75 pt, stored hidden.
LabelSpec statementText(QString name, float left, float top, float width, QString caption = {},
                        Alignment alignment = Alignment::Left, float height = 255) {
    LabelSpec spec =
        TextLabelSpec(std::move(name), left, top, width, height, std::move(caption), kBold975Font);
    spec.alignment = alignment;
    spec.visible = false;
    // The stored widths overlap their neighbours (a bound stands inside the
    // blank end of "for 0<Q<"): no label's blank part may hide another.
    spec.transparent = true;
    return spec;
}

LabelSpec statementIntegral(QString name, float left) {
    LabelSpec spec =
        TextLabelSpec(std::move(name), left, 1920, 255, 855, glyph::IntegralSymbol, kSymbol36);
    spec.visible = false;
    // The sign drawn from a text font is wider than the stored one; its blank
    // sides must not hide the bounds beside it.
    spec.transparent = true;
    return spec;
}

LabelSpec statementAuto(QString name, float left, float width, QString caption) {
    LabelSpec spec = statementText(std::move(name), left, 2190, width, std::move(caption));
    spec.height = 240;
    spec.autoSize = true;
    return spec;
}

// A short line under the n-th "<" of a statement label, so that it reads as
// "less than or equal". The stored lines sit where the stored face set the
// sign; placed by the face in use they stay under it.
LineShapeSpec underLessThan(QString name, const LabelSpec& label, int nth, float y) {
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i)
        at = label.caption.indexOf(u'<', at + 1);
    const TextMeasure measure(label.font);
    const double twips = TwipsPerPixel();
    const float x1 =
        label.left + static_cast<float>(measure.width(QStringView(label.caption).left(at)) * twips);
    const float x2 = x1 + static_cast<float>(measure.width(u"<") * twips);
    return RuleSpec(std::move(name), x1, x2, y);
}

// Where a letter of the general part goes: into a run of blanks of a host
// text, next to the n-th occurrence of a piece of it. The stored places are
// where the stored face set the blanks; measured in the face in use, the
// letters stay in their gaps.
enum class Side { Before, After };
struct Gap {
    float left, top, width; // twips in the panel
};
Gap GapBeside(const LabelSpec& host, QStringView piece, int nth, Side side) {
    const QString& text = host.caption;
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i)
        at = text.indexOf(piece, at + 1);
    qsizetype start = side == Side::After ? at + piece.size() : at;
    qsizetype end = start;
    if (side == Side::After) {
        while (end < text.size() && text[end] == u' ')
            ++end;
    } else {
        while (start > 0 && text[start - 1] == u' ')
            --start;
    }
    const TextMeasure measure(host.font);
    const double twips = TwipsPerPixel();
    // The line the gap lies on, when the host wraps.
    QStringList lines{text};
    if (host.wordWrap)
        lines = Label::BreakLines(text, host.width / twips,
                                  [&](const QString& t) { return measure.width(t); });
    qsizetype lineStart = 0;
    int line = 0;
    for (; line < lines.size(); ++line) {
        lineStart = text.indexOf(lines[line], lineStart);
        if (start < lineStart + lines[line].size() || line + 1 == lines.size())
            break;
        lineStart += lines[line].size();
    }
    const double x = measure.width(QStringView(text).mid(lineStart, start - lineStart));
    const double width = measure.width(QStringView(text).mid(start, end - start));
    return {host.left + static_cast<float>(x * twips),
            host.top + static_cast<float>(line * measure.lineHeight() * twips),
            static_cast<float>(width * twips)};
}

// A letter of the general part centred in its gap.
LabelSpec letterInGap(QString name, QString letter, const LabelSpec& host, QStringView piece,
                      int nth, Side side) {
    const Gap gap = GapBeside(host, piece, nth, side);
    const FontSpec& font = kArial;
    const float width = static_cast<float>(TextMeasure(font).width(letter) * TwipsPerPixel());
    return panelAuto(std::move(name), gap.left + (gap.width - width) / 2, gap.top,
                     std::move(letter), font);
}

// A square at the start of the gap after a term.
LabelSpec squareInGap(QString name, const LabelSpec& host, QStringView piece, int nth) {
    const Gap gap = GapBeside(host, piece, nth, Side::After);
    return panelAuto(std::move(name), gap.left, gap.top, glyph::Squared);
}

// An axis number beside the plot, on the window.
LabelSpec axisNumber(QString name, float left, float top, float width, QString caption) {
    return TextLabelSpec(std::move(name), left, top, width, 255, std::move(caption), kBoldFont);
}

} // namespace

void Integ2::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel: the general part at the left.
    PictureBox* p = c.Picture2 = l.add(HelpPanelSpec("Picture2", 0, 0, 5895, 6135));
    l.add(RuleSpec("Line4", 240, 1320, 360), p);
    l.add(PanelTextSpec("Label35", 240, 120, 1095, 195, kGeneralHeading), p);
    l.add(RuleSpec("Line5", 3360, 4360, 360), p);
    l.add(PanelTextSpec("Label36", 3360, 120, 990, 195, kCurrentHeading), p);
    LabelSpec method = PanelTextSpec(
        "Label37", 120, 1320, 2415, 1935,
        "Denne opgave er du nødt til at dele op i to dele. Først skal du beregne det bestemte "
        "integrale fra Q=v til Q=k med P1=aQ+b som funktion. Dernæst skal du beregne det "
        "bestemte integrale fra Q=k til Q=w , med  P2=    Q+    som funktion. Til sidst lægger "
        "du disse to integraler sammen. ");
    method.wordWrap = true;
    l.add(method, p);
    // Label45 is an array of two Arial a's: element 1 fills the gap after
    // "P2=" of the text, element 0 opens the second integrand of row 1.
    LabelSpec secondA = letterInGap("Label45", "a", method, u"P2=", 0, Side::After);
    secondA.index = 1;
    l.add(secondA, p);
    l.add(letterInGap("Label97", "b", method, u"som", 1, Side::Before), p);
    l.add(panelIntegral("Label38", 120, 600), p);
    l.add(panelAuto("Label39", 240, 600, "k"), p);
    l.add(panelAuto("Label40", 240, 915, "v"), p);
    l.add(panelAuto("Label41", 360, 720, "(aQ+b) dQ +"), p);
    l.add(panelIntegral("Label42", 1320, 600), p);
    l.add(panelAuto("Label43", 1440, 600, "w"), p);
    l.add(panelAuto("Label44", 1440, 920, "k"), p);
    LabelSpec firstA = panelAuto("Label45", 1560, 720, "(a", kArial);
    firstA.index = 0;
    l.add(firstA, p);
    l.add(panelAuto("Label46", 1710, 720, " Q+     dQ"), p);
    l.add(panelAuto("Label94", 2040, 720, "b)", kArial), p);
    l.add(panelIntegral("Label47", 120, 3360), p);
    l.add(panelAuto("Label49", 240, 3360, "k"), p);
    l.add(panelAuto("Label50", 240, 3720, "v"), p);
    l.add(panelAuto("Label48", 240, 3525, "(aQ + b) dQ"), p);
    l.add(panelAuto("Label51", 1080, 3525, "+"), p);
    l.add(panelIntegral("Label52", 1200, 3360), p);
    l.add(panelAuto("Label54", 1320, 3360, "w"), p);
    l.add(panelAuto("Label55", 1320, 3720, "k"), p);
    l.add(panelAuto("Label53", 1400, 3525, "(a", kArial), p);
    l.add(panelAuto("Label105", 1560, 3525, "Q+    dQ"), p);
    l.add(panelAuto("Label99", 1800, 3525, "b)", kArial), p);
    l.add(panelAuto("Label56", 2160, 3525, "="), p);
    const LabelSpec piece1 =
        panelAuto("Label57", 0, 3960, " ( (a/2)·k  + b·k ) - ( (a/2)·v  + b·v ) )+  ");
    l.add(piece1, p);
    l.add(squareInGap("Label63", piece1, u"·k", 0), p);
    l.add(squareInGap("Label65", piece1, u"·v", 0), p);
    const LabelSpec piece2 =
        panelAuto("Label58", 0, 4440, "( ( (   /2)·w  +   ·w ) - ( (   /2) ·k  +    ·k)");
    l.add(piece2, p);
    l.add(letterInGap("Label59", "a", piece2, u"/2)", 0, Side::Before), p);
    l.add(letterInGap("Label60", "b", piece2, u"·w", 1, Side::Before), p);
    l.add(letterInGap("Label61", "a", piece2, u"/2)", 1, Side::Before), p);
    l.add(letterInGap("Label62", "b", piece2, u"·k", 1, Side::Before), p);
    l.add(squareInGap("Label64", piece2, u"·w", 0), p);
    l.add(squareInGap("Label66", piece2, u"·k", 0), p);
    c.Command6 = l.add(PanelButtonSpec("Command6", kShowCaption, 600, 4920, PanelButtonWidth::Wide,
                                       [this] { Command6_Click(); }),
                       p);
    c.Command5 = l.add(PanelButtonSpec("Command5", kCloseCaption, 600, 5640, PanelButtonWidth::Wide,
                                       [this] { Command5_Click(); }),
                       p);

    // The current solution at the right, under its cover box.
    c.Picture4 = l.add(CoverBoxSpec("Picture4", 2760, 480, 3135, 5775), p);
    LabelSpec first = PanelTextSpec("Label67", 2760, 480, 2655, 390,
                                    "Først beregner du det med rødt markerede integrale.");
    first.foreColor = kRedText;
    l.add(first, p);
    LabelSpec then = PanelTextSpec("Label68", 2760, 960, 2655, 390,
                                   "Dernæst beregner du det med grønt markerede integrale.");
    then.foreColor = kGreenText;
    l.add(then, p);
    c.Picture3 = l.add(PictureBoxSpec{.name = "Picture3",
                                      .left = 2760,
                                      .top = 1440,
                                      .width = 2655,
                                      .height = 2175,
                                      .backColor = BoxWhite()},
                       p);
    // The red integral.
    l.add(coloured(panelAuto("Label69", 2880, 3840, "Rødt integrale:"), kRedText), p);
    l.add(coloured(panelIntegral("Label70", 3960, 3720), kRedText), p);
    c.Label72 = l.add(coloured(panelAuto("Label72", 4080, 3720), kRedText), p);
    c.Label73 = l.add(coloured(panelAuto("Label73", 4080, 4040), kRedText), p);
    c.Label71 = l.add(coloured(panelAuto("Label71", 4200, 3885), kRedText), p);
    c.Label74 = l.add(coloured(panelAuto("Label74", 4920, 3885, "dQ ="), kRedText), p);
    for (std::size_t i = 0; i < c.redRow.size(); ++i)
        c.redRow[i] = l.add(
            coloured(panelAuto(QStringLiteral("Label%1").arg(75 + i), 2880, 4320), kRedText), p);
    c.Label96 = l.add(coloured(panelAuto("Label96", 5280, 4320), kRedText), p);
    // The green integral.
    l.add(coloured(panelAuto("Label81", 2880, 4680, "Grønt integrale:"), kGreenText), p);
    l.add(coloured(panelIntegral("Label82", 3960, 4560), kGreenText), p);
    c.Label84 = l.add(coloured(panelAuto("Label84", 4080, 4560), kGreenText), p);
    c.Label85 = l.add(coloured(panelAuto("Label85", 4080, 4880), kGreenText), p);
    c.Label83 = l.add(coloured(panelAuto("Label83", 4200, 4725), kGreenText), p);
    c.Label104 = l.add(coloured(panelAuto("Label104", 4920, 4725, "dQ ="), kGreenText), p);
    for (std::size_t i = 0; i < c.greenRow.size(); ++i)
        c.greenRow[i] = l.add(
            coloured(panelAuto(QStringLiteral("Label%1").arg(86 + i), 2880, 5160), kGreenText), p);
    c.Label101 = l.add(coloured(panelAuto("Label101", 5400, 5160), kGreenText), p);
    // The total.
    l.add(panelAuto("Label92", 2760, 5400, "Til sidst lægger du de to integraler sammen."), p);
    c.Label93 = l.add(coloured(panelAuto("Label93", 2880, 5760), kRedText), p);
    c.Label95 = l.add(panelAuto("Label95", 3480, 5760, "+"), p);
    c.Label98 = l.add(coloured(panelAuto("Label98", 3720, 5760), kGreenText), p);
    // Wide enough for every total, -26,75 to 68,75.
    c.Label103 = l.add(PanelTextSpec("Label103", 3960, 5760, 1095, 255, {}), p);

    // The button column with the start timer, and the answer box.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command3", [this] { Command3_Click(); }, &c.Command3},
                        .help = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                        .ok = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                        .give = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                        .verdict = VerdictDesign::Two("Label15", "Label16", StoredColor(0x0000FF)),
                        .okStoredHidden = true});
    c.Text1 = l.add(Hidden(InFont(AnswerBoxSpec("Text1", 8280, 2160, 1095, 360), kBold975Font)));

    // The statement: the two pieces, then the two integrals before the box.
    std::vector<Control*>& shown = c.statement;
    shown.push_back(l.add(statementText("Label34", 6000, 240, 3375, "Beregn det bestemte integrale",
                                        Alignment::Left, 375)));
    shown.push_back(l.add(statementText("Label1", 6360, 720, 375, "P1=")));
    shown.push_back(c.Label2 =
                        l.add(statementText("Label2", 6720, 720, 495, {}, Alignment::Right)));
    shown.push_back(l.add(statementText("Label3", 7200, 720, 255, "Q")));
    shown.push_back(l.add(statementText("Label4", 7440, 720, 135, "+")));
    shown.push_back(c.Label5 = l.add(statementText("Label5", 7560, 720, 255)));
    const LabelSpec upToKink = statementText("Label17", 7800, 720, 1095, "for 0<Q<");
    shown.push_back(l.add(upToKink));
    shown.push_back(c.Label18 = l.add(statementText("Label18", 8640, 720, 255)));
    shown.push_back(l.add(statementText("Label6", 6360, 1320, 375, "P2=")));
    shown.push_back(c.Label7 =
                        l.add(statementText("Label7", 6720, 1320, 495, {}, Alignment::Right)));
    shown.push_back(l.add(statementText("Label8", 7200, 1320, 255, "Q")));
    shown.push_back(l.add(statementText("Label9", 7440, 1320, 135, "+")));
    shown.push_back(c.Label10 = l.add(statementText("Label10", 7560, 1320, 255)));
    shown.push_back(l.add(statementText("Label19", 7800, 1320, 375, "for")));
    shown.push_back(c.Label20 = l.add(statementText("Label20", 8160, 1320, 255)));
    const LabelSpec fromKink = statementText("Label21", 8400, 1320, 855, "<Q<10");
    shown.push_back(l.add(fromKink));
    shown.push_back(l.add(statementIntegral("Label11", 6000)));
    shown.push_back(c.Label12 = l.add(statementText("Label12", 6240, 1920, 255)));
    shown.push_back(c.Label13 = l.add(statementText("Label13", 6240, 2520, 255)));
    shown.push_back(l.add(statementAuto("Label14", 6240, 825, "P1  dQ+")));
    shown.push_back(l.add(statementIntegral("Label27", 7080)));
    shown.push_back(c.Label28 = l.add(statementText("Label28", 7320, 1920, 255)));
    shown.push_back(c.Label29 = l.add(statementText("Label29", 7320, 2520, 255)));
    shown.push_back(l.add(statementAuto("Label30", 7320, 885, "P2  dQ =")));
    // Short lines under "<" make them read as "less than or equal".
    l.add(underLessThan("Line1", upToKink, 0, 940));
    l.add(underLessThan("Line2", fromKink, 0, 1540));
    l.add(underLessThan("Line3", fromKink, 1, 1540));

    // The plot with its axis letters and numbers.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 240,
                                      .top = 0,
                                      .width = 5175,
                                      .height = 6000,
                                      .backColor = BoxWhite()});
    LabelSpec y = TextLabelSpec("Label32", 240, 0, 135, 255, "Y", kBoldFont);
    y.backColor = BoxWhite();
    l.add(y, c.Picture1);
    LabelSpec x = TextLabelSpec("Label33", 4920, 3600, 135, 255, "X", kBoldFont);
    x.backColor = BoxWhite();
    l.add(x, c.Picture1);
    LabelSpec five = TextLabelSpec("Label22", 2520, 3960, 135, 255, "5", kBold975Font);
    five.backColor = BoxWhite();
    l.add(five, c.Picture1);
    l.add(axisNumber("Label25", 0, 960, 255, "15"));
    l.add(axisNumber("Label24", 0, 1920, 255, "10"));
    l.add(axisNumber("Label23", 120, 2880, 135, "5"));
    l.add(axisNumber("Label31", 120, 3840, 135, "0"));
    l.add(axisNumber("Label26", 0, 4845, 255, "-5"));

    UseAnswerBoxes(AnswerChain{.boxes = {c.Text1}, .ok = c.Command1});
    // One panel: "&Hjælp" moves the focus to "Vis", "&Luk" puts the cover box
    // back.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true, .closeUndoesReveals = true});
    panels.addForAll({.panel = c.Picture2, .covers = {c.Picture4}, .firstShow = c.Command6});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
