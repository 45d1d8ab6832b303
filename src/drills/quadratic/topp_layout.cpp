// The stored layout of the vertex window. The help panel comes first, so it
// lies in front of the plot; inside it the cover comes first.

#include "drills/quadratic/quadratic_layout.h"
#include "drills/quadratic/topp.h"
#include "exercise/colors.h"
#include "exercise/help_panel.h"

namespace nbx {

namespace {

constexpr ColumnPlace kColumn{.left = 6360, .top = 3000};
constexpr auto kWide = PanelButtonWidth::Wide;
const FontSpec kBold12Font{.size = 12, .bold = true};

// A bracket or semicolon of the vertex formula, in 12 pt.
LabelSpec bracket(QString name, float left, float top, float width, QString caption) {
    return PanelFixedText(std::move(name), left, top, width, std::move(caption), Alignment::Left,
                          375);
}

LabelSpec large(LabelSpec spec) {
    spec.font = kPlain12Font;
    return spec;
}

// A numerator or denominator of the vertex formula: centred, 195 high.
LabelSpec fractionPart(QString name, float left, float top, float width, QString caption = {}) {
    return PanelFixedText(std::move(name), left, top, width, std::move(caption), Alignment::Center,
                          195);
}

LabelSpec windowText(QString name, float left, float top, float width, float height,
                     QString caption = {}) {
    return TextLabelSpec(std::move(name), left, top, width, height, std::move(caption),
                         kBold975Font);
}

} // namespace

void Topp::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel.
    c.Picture2 = l.add(HelpPanelSpec("Picture2", 240, 120, 4455, 4455));
    PictureBox* p = c.Picture2;
    c.Label49 = l.add(CoverLabelSpec("Label49", 2040, 1440, 2295, 1695), p);
    c.Command2 = l.add(
        PanelButtonSpec("Command2", kShowCaption, 2760, 840, kWide, [this] { Command2_Click(); }),
        p);
    c.Command4 = l.add(
        PanelButtonSpec("Command4", kCloseCaption, 2760, 3840, kWide, [this] { Command4_Click(); }),
        p);
    l.add(PanelTextSpec("Label25", 120, 120, 1695, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line5", 120, 1200, 360), p);
    c.Label28 = l.add(PanelAutoText("Label28", 240, 480), p);
    LabelSpec label29 = PanelTextSpec("Label29", 120, 840, 1935, 495,
                                      "Toppunktet (T) findes ved hjælp af følgende formel:");
    label29.wordWrap = true;
    l.add(label29, p);
    c.Label47 = l.add(PanelAutoText("Label47", 240, 1440), p);
    l.add(PanelTextSpec("Label38", 120, 1800, 735, 255, "T: (P; Q) ="), p);
    l.add(large(bracket("Label31", 840, 1740, 135, "(")), p);
    l.add(fractionPart("Label35", 960, 1665, 375, "-d"), p);
    c.Label36 = l.add(fractionPart("Label36", 960, 1875, 375), p);
    l.add(RuleSpec("Line1", 960, 1305, 1860), p);
    l.add(large(bracket("Label34", 1320, 1740, 75, ";")), p);
    l.add(fractionPart("Label32", 1440, 1665, 375, "-b"), p);
    c.Label33 = l.add(fractionPart("Label33", 1440, 1875, 375), p);
    l.add(RuleSpec("Line2", 1440, 1800, 1860), p);
    l.add(large(bracket("Label37", 1800, 1740, 75, ")")), p);

    l.add(PanelTextSpec("Label26", 2520, 120, 1575, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line6", 2520, 3520, 360), p);
    l.add(PanelAutoText("Label6", 2280, 480, "P="), p);
    c.Label1 = l.add(PanelAutoText("Label1", 2520, 480), p);
    c.Label51 = l.add(PanelAutoText("Label51", 2160, 1440), p);
    l.add(PanelTextSpec("Label39", 2160, 1800, 735, 255, "T: (P;Q) ="), p);
    l.add(large(bracket("Label40", 2880, 1740, 75, "(")), p);
    c.Label45 = l.add(fractionPart("Label45", 3000, 1740, 515), p);
    c.Label46 = l.add(fractionPart("Label46", 3000, 1920, 515), p);
    l.add(RuleSpec("Line3", 3000, 3515, 1920), p);
    l.add(large(PanelAutoText("Label42", 3480, 1740, ";")), p);
    c.Label43 = l.add(fractionPart("Label43", 3600, 1740, 405), p);
    c.Label44 = l.add(fractionPart("Label44", 3600, 1920, 405), p);
    l.add(RuleSpec("Line4", 3600, 3960, 1920), p);
    l.add(large(bracket("Label41", 4080, 1740, 75, ")")), p);
    c.Label48 = l.add(PanelTextSpec("Label48", 2160, 2280, 2175, 255, {}), p);

    // The plot with its axis letters and numbers.
    c.Picture1 = l.add(ParabolaPlotBox(360, 360));
    PictureBox* plot = c.Picture1;
    l.add(PlotAxisNumber("Label7", 1560, 2040, "5"), plot);
    l.add(PlotAxisNumber("Label8", 2640, 2040, "10"), plot);
    l.add(PlotAxisNumber("Label3", 120, 585, "10"), plot);
    l.add(PlotAxisNumber("Label4", 240, 1200, "5"), plot);
    l.add(PlotAxisNumber("Label9", 240, 2520, "-5"), plot);
    l.add(PlotAxisNumber("Label11", 120, 3210, "-10"), plot);
    l.add(TextLabelSpec("Label23", 840, 120, 135, 255, "P", kBoldFont));
    l.add(TextLabelSpec("Label24", 4440, 2280, 135, 255, "Q", kBoldFont));

    // The answer boxes come before the labels of their row, which overlap
    // them by a few twips: a box lies in front of the labels around it.
    c.Text7 = l.add(InFont(AnswerBoxSpec("Text7", 7080, 2160, 855, 420, 4), kBold12Font));
    c.Text16 = l.add(InFont(AnswerBoxSpec("Text16", 8160, 2160, 855, 420, 5), kBold12Font));

    // The statement, the polynomial and the answer row "(Q;P) = (Q ; P)".
    LabelSpec label22 = windowText("Label22", 4920, 360, 4695, 735);
    label22.wordWrap = true;
    c.Label22 = l.add(label22);
    c.Label5 = l.add(windowText("Label5", 5040, 1440, 495, 255, "P ="));
    LabelSpec label61 = windowText("Label61", 5520, 1440, 0, 255);
    label61.autoSize = true;
    c.Label61 = l.add(label61);
    c.Label2 = l.add(windowText("Label2", 4920, 2160, 2175, 375, "Toppunkt: (Q;P) = ("));
    LabelSpec label14 = TextLabelSpec("Label14", 7800, 2160, 375, 375, " ;", kBold12Font);
    label14.alignment = Alignment::Center;
    c.Label14 = l.add(label14);
    c.Label15 = l.add(windowText("Label15", 9120, 2160, 135, 375, ")"));

    // The button column.
    AddButtonColumn(l,
                    {.place = kColumn,
                     .newExercise = {"Command7", [this] { Command7_Click(); }, &c.Command7, 0},
                     .help = {"Command1", [this] { Command1_Click(); }, &c.Command1, 1},
                     .ok = {"Command3", [this] { Command3_Click(); }, &c.Command3, 2},
                     .give = {"Command11", [this] { Command11_Click(); }, &c.Command11, 3},
                     .verdict = VerdictDesign::Two("Label10", "Label27", StoredColor(0x000000FF)),
                     .newExerciseShownOnLoad = true,
                     .okStoredHidden = true});
    // Enter leads through P before Q.
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text16, c.Text7}, .ok = c.Command3});
    // "&Hjælp" focuses "Vis"; "&Luk" leaves the numbers revealed and goes back
    // to the P box.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true, .focusOnClose = c.Text16});
    panels.addForAll({.panel = c.Picture2, .covers = {c.Label49}, .firstShow = c.Command2});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
