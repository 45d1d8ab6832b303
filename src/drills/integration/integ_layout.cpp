// The stored layout of the definite-integral window, in stored order: the
// first control lies in front, so the help panel covers the plot and the axis
// titles, and its cover box lies over the three rows of the current solution.

#include "drills/integration/integ.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

// The place handed to AddButtonColumn below, in the same units as every other position here.
constexpr ColumnPlace kColumn{.left = 6360, .top = 3240, .width = 1575};

// Symbol-font sizes for the integral signs: 20.25 for the panel's general, letter and number rows,
// 21.75 for the general integral further down, and 36 for the statement's sign.
const FontSpec kSymbol2025{.name = QStringLiteral("Symbol"), .size = 20.25f, .symbol = true};
const FontSpec kSymbol2175{.name = QStringLiteral("Symbol"), .size = 21.75f, .symbol = true};
const FontSpec kSymbol36{.name = QStringLiteral("Symbol"), .size = 36, .symbol = true};

// An auto-sized label of the panel: the rows' terms and the stored pieces
// between them.
LabelSpec panelAuto(QString name, float left, float top, QString caption = {}) {
    // Starts from the shared auto-sized panel label and only sets the caption, so an omitted
    // caption leaves it empty.
    LabelSpec spec = PanelNumbersSpec(std::move(name), left, top);
    spec.caption = std::move(caption);
    return spec;
}

// An auto-sized label of the statement, bold 9.75 pt.
LabelSpec statementAuto(QString name, float left, float top, QString caption = {}) {
    // The height is fixed at 240 and the width is left to autoSize, so a long caption grows
    // rightward from its left edge.
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .height = 240,
                     .caption = std::move(caption),
                     .font = kBold975Font,
                     .autoSize = true};
}

// An axis number inside the plot: white, the default font, never moved.
LabelSpec axisNumber(QString name, float left, float top, float width, QString caption) {
    // Fixed width and a height of 255 with no autoSize, so the number keeps its place; the white
    // back color matches Picture1's.
    LabelSpec spec = TextLabelSpec(std::move(name), left, top, width, 255, std::move(caption));
    spec.backColor = BoxWhite();
    return spec;
}

} // namespace

// Adds controls in stored order, and the first one added lies in front. That is why the help panel
// goes in before the plot it covers, and the cover box before the rows it hides; moving an add
// changes which control shows. The fields stored into c are the controls that other methods write
// captions into or wire up as panels.
void Integ::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel.
    PictureBox* p = c.Picture2 = l.add(HelpPanelSpec("Picture2", 120, 0, 5895, 6495));
    // Every later add with p as its second argument becomes a child of this panel and is placed
    // relative to it.
    l.add(PanelTextSpec("Label23", 1680, 120, 1455, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line1", 1680, 2760, 360), p);
    l.add(PanelTextSpec("Label25", 120, 315, 135, 495, glyph::IntegralSymbol, kSymbol2025), p);
    l.add(panelAuto("Label26", 240, 315, "w"), p);
    l.add(panelAuto("Label28", 240, 600, "v"), p);
    l.add(PanelTextSpec("Label29", 360, 480, 615, 255, "p  dQ ="), p);
    l.add(PanelTextSpec("Label34", 960, 480, 735, 255, " P(w)-P(v)"), p);
    l.add(PanelTextSpec(
              "Label67", 120, 840, 5655, 1380,
              "Funktionen integreres ledvis ved at dividere ledets koefficient med den "
              "oprindelige eksponent +1 og lægge 1 til i eksponenten. Herved fås det ubestemte "
              "integrale. Det bestemte integrale fås nu ved at indsætte øvre værdi på Q'ets "
              "plads i det ubestemte integrale, og derpå nedre værdi på Q'ets plads i det "
              "ubestemte integrale. De to fremkomne værdier trækkes fra hinanden. Neden under "
              "ses øverst det ubestemte integrale af p, nederst det bestemte integrale."),
          p);
    // Kept in c and added with no caption, unlike the fixed labels around it, which are added and
    // not kept.
    c.Label1 = l.add(panelAuto("Label1", 240, 2280), p);
    l.add(PanelTextSpec("Label35", 120, 2640, 135, 495, glyph::IntegralSymbol, kSymbol2175), p);
    l.add(PanelTextSpec("Label36", 240, 2640, 135, 180, "w"), p);
    l.add(PanelTextSpec("Label37", 240, 3000, 135, 180, "v"), p);
    l.add(PanelTextSpec("Label43", 360, 2760, 615, 255, "p   dQ="), p);
    c.Label44 = l.add(panelAuto("Label44", 960, 2760), p);
    // The panel's show button; the panel rules below give it the focus when the help opens.
    c.Command2 = l.add(PanelButtonSpec("Command2", kShowCaption, 4560, 3000, PanelButtonWidth::Wide,
                                       [this] { Command2_Click(); }),
                       p);
    l.add(PanelTextSpec("Label24", 1680, 3480, 1575, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line2", 1680, 2680, 3660), p);
    // Added after the general part but before the three rows, so it lies in front of those rows
    // only. Its top at 3720 sits just above the antiderivative row at 3840.
    c.Picture3 = l.add(CoverBoxSpec("Picture3", 0, 3720, 5655, 2295), p);
    // The antiderivative row.
    l.add(panelAuto("Label89", 240, 3840, "p="), p);
    c.Label48 = l.add(panelAuto("Label48", 480, 3840), p);
    c.Label93 = l.add(panelAuto("Label93", 840, 3840, "   =>   P="), p);
    // One left position per antiderivative slot, Label94 to Label98 from left to right. The loop
    // runs to the size of c.antiderivativeTerms, so this array needs at least that many entries.
    const float antiderivativeLefts[] = {1800, 2160, 2280, 2400, 2520};
    for (std::size_t i = 0; i < c.antiderivativeTerms.size(); ++i)
        c.antiderivativeTerms[i] = l.add(
            panelAuto(QStringLiteral("Label%1").arg(94 + i), antiderivativeLefts[i], 3840), p);
    l.add(PanelTextSpec("Label74", 840, 4200, 3975, 255,
                        "Det bestemte integrale findes, her udtrykt ved v og w."),
          p);
    // The letter row.
    l.add(PanelTextSpec("Label68", 120, 4560, 105, 510, glyph::IntegralSymbol, kSymbol2025), p);
    l.add(panelAuto("Label70", 240, 4560, "w"), p);
    l.add(panelAuto("Label71", 240, 4920, "v"), p);
    // Label30 to Label32 are added empty, 120 apart, ahead of Label33's " dQ =".
    c.Label30 = l.add(panelAuto("Label30", 360, 4680), p);
    c.label31 = l.add(panelAuto("label31", 480, 4680), p);
    c.Label32 = l.add(panelAuto("Label32", 600, 4680), p);
    c.Label33 = l.add(panelAuto("Label33", 720, 4680, " dQ ="), p);
    // Label numbers and left positions of the ten letter-row slots, in TermSlots order. The
    // numbers jump from 53 to 58, so slot 1 is Label58 at 1440, not Label54.
    const std::pair<int, float> letterTerms[] = {{53, 1080}, {58, 1440}, {59, 1560}, {60, 2160},
                                                 {61, 2280}, {62, 3000}, {63, 3600}, {64, 3720},
                                                 {65, 4320}, {66, 4440}};
    for (std::size_t i = 0; i < c.letterTerms.size(); ++i)
        c.letterTerms[i] = l.add(panelAuto(QStringLiteral("Label%1").arg(letterTerms[i].first),
                                           letterTerms[i].second, 4680),
                                 p);
    l.add(PanelTextSpec("Label73", 240, 5160, 5055, 255,
                        "Nu findes det bestemte integrale, hvor øvre og nedre værdi indsættes."),
          p);
    // The number row.
    l.add(PanelTextSpec("Label45", 120, 5505, 135, 495, glyph::IntegralSymbol, kSymbol2025), p);
    // The number row's bound labels, fixed size and added without caption, placed like the w and v
    // of the rows above.
    c.Label46 = l.add(PanelTextSpec("Label46", 240, 5505, 135, 180, {}), p);
    c.Label47 = l.add(PanelTextSpec("Label47", 240, 5835, 135, 180, {}), p);
    c.Label72 = l.add(panelAuto("Label72", 360, 5640), p);
    c.Label52 = l.add(panelAuto("Label52", 600, 5640, " dQ ="), p);
    // Ten left positions for Label77 to Label86, with slot i at numberLefts[i]; for example, slot
    // 3 is Label80 at 1800.
    const float numberLefts[] = {1080, 1200, 1320, 1800, 1920, 2520, 3240, 3480, 4200, 4440};
    for (std::size_t i = 0; i < c.numberTerms.size(); ++i)
        c.numberTerms[i] =
            l.add(panelAuto(QStringLiteral("Label%1").arg(77 + i), numberLefts[i], 5640), p);
    // On the same line as the number terms, at 4560, right of the last slot at 4440.
    c.Label87 = l.add(panelAuto("Label87", 4560, 5640), p);
    // Closes the panel; by the panel rules below, closing also puts the cover box back.
    c.Command3 = l.add(PanelButtonSpec(
                           "Command3", kCloseCaption, 4560, 6000, PanelButtonWidth::Wide,
                           [this] { Command3_Click(); }, PanelButtonFont::Large),
                       p);

    // The window. The button column was stored in pieces between the plot
    // and the statement, none of which it overlaps; the tab indices keep the
    // stored Tab order: "&Hjælp", "&Ny opgave", "&Giv svaret", "&OK", the box.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command8", [this] { Command8_Click(); }, &c.Command8, 1},
                        .help = {"Command1", [this] { Command1_Click(); }, &c.Command1, 0},
                        .ok = {"Command4", [this] { Command4_Click(); }, &c.Command4, 3},
                        .give = {"Command12", [this] { Command12_Click(); }, &c.Command12, 2},
                        .verdict = VerdictDesign::Two("Label10", "Label27", StoredColor(0x0000FF)),
                        .newExerciseShownOnLoad = true,
                        .okStoredHidden = true});
    // The plot, added after the panel so the panel lies over it when shown.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 360,
                                      .top = 240,
                                      .width = 4500,
                                      .height = 4500,
                                      .backColor = BoxWhite()});
    // Axis numbers from 60 down to -60, the same 60 that bounds |p(v)| when exercises are drawn.
    l.add(axisNumber("Label14", 240, 105, 255, "60"), c.Picture1);
    l.add(axisNumber("Label2", 240, 740, 255, "40"), c.Picture1);
    l.add(axisNumber("Label3", 240, 1400, 255, "20"), c.Picture1);
    l.add(axisNumber("Label8", 240, 2805, 255, "-20"), c.Picture1);
    l.add(axisNumber("Label9", 240, 3480, 255, "-40"), c.Picture1);
    l.add(axisNumber("Label49", 240, 4140, 255, "-60"), c.Picture1);
    l.add(axisNumber("Label4", 2880, 2280, 135, "5"), c.Picture1);
    // The only answer box, in the statement's bold 9.75 font.
    c.Text22 = l.add(InFont(AnswerBoxSpec("Text22", 7680, 2160, 1215, 375, 4), kBold975Font));
    c.Label51 = l.add(LabelSpec{.name = "Label51",
                                .left = 6480,
                                .top = 1920,
                                .width = 255,
                                .height = 885,
                                .caption = glyph::IntegralSymbol,
                                .font = kSymbol36,
                                .autoSize = true,
                                // The sign drawn from a text font is wider than
                                // the stored one; its blank sides must not hide
                                // the bounds and the integrand beside it.
                                .transparent = true});
    l.add(TextLabelSpec("Label15", 840, 0, 135, 255, "p", kBoldFont));
    l.add(TextLabelSpec("Label7", 4920, 2400, 135, 255, "Q", kBoldFont));
    // Added hidden, at its place right of the statement's integral sign.
    c.Label13 =
        l.add(Hidden(TextLabelSpec("Label13", 6720, 2160, 855, 255, "p  dQ =", kBold975Font)));
    c.Label12 = l.add(statementAuto("Label12", 6720, 2565));
    c.Label11 = l.add(statementAuto("Label11", 6720, 1920));
    l.add(statementAuto("Label5", 6240, 1440, "p="));
    // Right of Label5's "p=" on the same line, and added empty.
    c.Label6 = l.add(statementAuto("Label6", 6600, 1440));
    l.add(statementAuto("Label22", 6120, 600, "Beregn det bestemte integrale"));

    // A chain of one box that ends at OK.
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text22}, .ok = c.Command4});
    // One panel for every shape: "&Hjælp" moves the focus to "Vis", "&Luk"
    // puts the cover box back.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true, .closeUndoesReveals = true});
    // The same panel, cover box and first show button serve every shape.
    panels.addForAll({.panel = c.Picture2, .covers = {c.Picture3}, .firstShow = c.Command2});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
