// The stored layout of the demand-function window, in stored order: the first control lies in
// front, so the nine help panels come before the plot and the answer row they cover.

#include "drills/linear/afsaet.h"

#include "exercise/colors.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

// The place and face style of the button column; BuildWindow passes it to AddButtonColumn, so
// moving the column means changing only this value.
constexpr ColumnPlace kColumn{.left = 7440, .top = 3000, .faces = ColumnFaces::AllGrey};
// Caption of the stored-hidden heading that each panel's last "Vis" shows above the label holding
// the finished equation.
const QString kEquationHeading = QStringLiteral("Afsætningsfunktionens ligning er:");

// A text of a panel, 255 twips high unless stored higher.
LabelSpec Text(QString name, float left, float top, float width, QString caption,
               float height = 255) {
    return PanelTextSpec(std::move(name), left, top, width, height, std::move(caption));
}

// A label a "Vis" fills; stored empty at its fixed place and width.
LabelSpec Filled(QString name, float left, float top, float width) {
    // The caption is left empty on purpose: the "Vis" step that lists this label in its fills
    // writes its text from WorkedStep, so the stored label only holds the place and the width.
    return Text(std::move(name), left, top, width, {});
}

// Uses TextLabelSpec, not PanelTextSpec, so the axis marks are built as window-level labels and
// not panel texts. The index makes each mark an element of the shared "Label19" array: the numbers
// are 0 to 10, and 11 to 13 are the P caption, the Q caption and the Q numbers.
LabelSpec AxisText(QString name, int index, float left, float top, float width, QString caption) {
    LabelSpec spec = TextLabelSpec(std::move(name), left, top, width, 255, std::move(caption));
    spec.index = index;
    return spec;
}

// With the default index of -1 a tick is added as a plain line. In this file only the Q ticks'
// "Line1" and its spares pass an index.
LineShapeSpec Tick(QString name, float x1, float y1, float x2, float y2, int index = -1) {
    return LineShapeSpec{
        .name = std::move(name), .index = index, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}

// The window's stored layout, region by region. Each help panel adds its box and records what
// each of its "Vis" buttons fills and shows.
struct DemandLayout {
    // References only, so a DemandLayout must not outlive the Layout, the window or the controls
    // it writes into.
    Layout& l;
    // Its address is captured by every "Vis" and "&Luk" lambda, so the window must outlive the
    // buttons built here.
    afsæt& window;
    // Receives the statement labels, the answer boxes, the plot and, per panel, the step controls
    // that BuildWindow reads back when it registers the panels.
    afsætControls& c;
    // The panels' boxes, indexed by DemandPanel.
    std::array<PictureBox*, kDemandPanelCount> panels{};

    // In stored order: the help panels, each in front of the next, then what they cover.
    void twoPointsPanel();
    void elasticityAtSamePricePanel();
    void elasticityAtOtherPricePanel();
    void elasticityAtSameQuantityPanel();
    void elasticityAtOtherQuantityPanel();
    void pointAndSlopePanel();
    void twoElasticitiesPanel();
    void elasticityAtPriceAndSlopePanel();
    void elasticityAtQuantityAndSlopePanel();
    void statement();
    void answerRow();
    void plot();

private:
    // Stores the box under the panel's enum value, so layout.panels[i] and DemandPanel(i) name the
    // same panel when BuildWindow pairs them. Calling it twice for one panel would overwrite the
    // earlier box.
    PictureBox* addPanel(DemandPanel panel, const PictureBoxSpec& spec);
    // The step number must match the index of the same step in steps(panel); ShowStep receives
    // exactly these two values, so a mismatch would fill the wrong labels.
    [[nodiscard]] CommandButtonSpec vis(QString name, float left, float top, DemandPanel panel,
                                        std::size_t step) const;
    [[nodiscard]] CommandButtonSpec luk(QString name, float left, float top,
                                        DemandPanel panel) const;
    // at() throws std::out_of_range for an index past the array, instead of writing out of bounds.
    std::vector<DemandStepControls>& steps(DemandPanel panel);
};

using P = DemandPanel;

PictureBox* DemandLayout::addPanel(P panel, const PictureBoxSpec& spec) {
    PictureBox* const box = l.add(spec);
    panels.at(static_cast<std::size_t>(panel)) = box;
    return box;
}

CommandButtonSpec DemandLayout::vis(QString name, float left, float top, P panel,
                                    std::size_t step) const {
    // The panel and step are captured by value, so each button keeps its own pair after this call
    // returns; only the window is shared, through the pointer.
    return PanelButtonSpec(std::move(name), kShowCaption, left, top, PanelButtonWidth::Narrow,
                           [w = &window, panel, step] { w->ShowStep(panel, step); });
}

CommandButtonSpec DemandLayout::luk(QString name, float left, float top, P panel) const {
    // Closing goes through the window's ClosePanel, so the focus and the hiding of revealed labels
    // follow the HelpPanelRules set up in BuildWindow, not this button.
    return PanelButtonSpec(std::move(name), kCloseCaption, left, top, PanelButtonWidth::Narrow,
                           [w = &window, panel] { w->ClosePanel(panel); });
}

std::vector<DemandStepControls>& DemandLayout::steps(P panel) {
    return c.steps.at(static_cast<std::size_t>(panel));
}

// Kind 0: two points.
void DemandLayout::twoPointsPanel() {
    // Every panel opens at the same left and top, and the nine overlap; they are stored first so
    // they lie in front of the statement, the answer row and the plot.
    PictureBox* const p = addPanel(P::TwoPoints, HelpPanelSpec("Picture2", 480, 120, 5895, 4575));
    l.add(Text("Label21", 720, 240, 1935, kGeneralHeading), p);
    l.add(Text("Label22", 3480, 240, 2175, kCurrentHeading), p);
    l.add(
        Text("Label23", 960, 840, 4095, "Du kender to punkter : (P1, Q1) og (P2, Q2). Bestem a. "),
        p);
    // The solution box's own labels are added with picture3 as parent, so their coordinates are
    // relative to picture3, not to the panel.
    PictureBox* const picture3 = l.add(SolutionBoxSpec("Picture3", 3240, 1200, 2535, 735), p);
    // Label28, Label29 and Label30 stay empty until step 0 fills them. Their order in the steps
    // list below, not their place on screen, decides which WorkedStep caption each one gets.
    Label* const label28 = l.add(Filled("Label28", 480, 120, 615), picture3);
    l.add(Text("Label27", 120, 240, 375, "a = "), picture3);
    Label* const label30 = l.add(Filled("Label30", 1080, 240, 735), picture3);
    Label* const label29 = l.add(Filled("Label29", 480, 360, 615), picture3);
    // Added after the labels inside picture3, so by the stored-order rule it lies behind them.
    l.add(RuleSpec("Line24", 480, 840, 330), picture3);
    l.add(Text("Label25", 960, 1320, 615, "P1 - P2"), p);
    l.add(vis("Command5", 2520, 1320, P::TwoPoints, 0), p);
    l.add(Text("Label24", 600, 1440, 375, "a ="), p);
    l.add(Text("Label26", 960, 1560, 615, "Q1 - Q2"), p);
    l.add(Text("Label31", 960, 2280, 3495, "Bestem b ved at indsætte P1, Q1 og a i ligningen"), p);
    l.add(Text("Label32", 600, 3000, 1455, "P1 = a*Q1 + b    =>"), p);
    l.add(vis("Command6", 2520, 3120, P::TwoPoints, 1), p);
    l.add(Text("Label33", 600, 3360, 1455, "b = P1 - a*Q1"), p);
    // Stored hidden and revealed only by step 1, together with the heading and the equation label
    // below it.
    Label* const label34 = l.add(Hidden(Filled("Label34", 3360, 3360, 2295)), p);
    l.add(luk("Command7", 2520, 3720, P::TwoPoints), p);
    // Hidden like its partner Label103, so the equation heading does not show before the panel's
    // last "Vis" is pressed.
    Label* const label102 = l.add(Hidden(Text("Label102", 3240, 3720, 2415, kEquationHeading)), p);
    Label* const label103 = l.add(Hidden(Filled("Label103", 3240, 3960, 2055)), p);
    l.add(RuleSpec("Line26", 3480, 4440, 480), p);
    l.add(RuleSpec("Line25", 720, 1800, 480), p);
    l.add(RuleSpec("Line23", 960, 1560, 1530), p);
    // Each step is a pair: the labels it fills, in the caption order of WorkedStep, and the
    // controls it shows. Step 0 shows the whole picture3 box rather than its labels one by one.
    // Step 1 fills two labels but shows three, because the heading keeps its stored caption.
    steps(P::TwoPoints) = {{{label28, label29, label30}, {picture3}},
                           {{label34, label103}, {label34, label102, label103}}};
}

// Kind 1 with P1 = P2.
void DemandLayout::elasticityAtSamePricePanel() {
    // Opened for kind 1 when the rounded P1 equals P2; it has the same two-step shape as the
    // two-points panel.
    PictureBox* const p =
        addPanel(P::ElasticityAtSamePrice, HelpPanelSpec("Picture4", 480, 120, 5895, 4575));
    l.add(Text("Label37", 480, 240, 1455, kGeneralHeading), p);
    l.add(Text("Label36", 3480, 240, 1695, kCurrentHeading), p);
    l.add(Text("Label35", 1080, 720, 3135, "I dette tilfælde er P1 = P2 og a findes nemt:"), p);
    PictureBox* const picture5 = l.add(SolutionBoxSpec("Picture5", 3480, 1080, 2415, 735), p);
    // Centred so a short filled number sits over the middle of the fraction bar inside picture5.
    Label* const label42 =
        l.add(Aligned(Filled("Label42", 360, 120, 375), Alignment::Center), picture5);
    l.add(Text("Label41", 0, 240, 375, "a ="), picture5);
    Label* const label48 = l.add(Filled("Label48", 840, 240, 1455), picture5);
    Label* const label43 =
        l.add(Aligned(Filled("Label43", 360, 360, 375), Alignment::Center), picture5);
    l.add(RuleSpec("Line28", 360, 720, 330), picture5);
    l.add(Aligned(Text("Label39", 1080, 1200, 495, "P1"), Alignment::Center), p);
    l.add(vis("Command8", 2400, 1200, P::ElasticityAtSamePrice, 0), p);
    l.add(Text("Label38", 720, 1320, 375, "a = "), p);
    l.add(Text("Label40", 1080, 1440, 495, "Ep*Q1"), p);
    l.add(Text("Label44", 480, 2160, 4335,
               "Herefter bestemes b ved at indsætte P1, Q1 og a i ligningen"),
          p);
    l.add(Text("Label45", 480, 2760, 1455, "P1 = a*Q1 + b   =>"), p);
    l.add(vis("Command9", 2400, 2880, P::ElasticityAtSamePrice, 1), p);
    l.add(Text("Label46", 480, 3120, 1455, "b = P1 - a*Q1"), p);
    Label* const label47 = l.add(Hidden(Filled("Label47", 3480, 3120, 2175)), p);
    Label* const label100 = l.add(Hidden(Text("Label100", 3120, 3600, 2415, kEquationHeading)), p);
    l.add(luk("Command10", 2400, 3720, P::ElasticityAtSamePrice), p);
    Label* const label101 = l.add(Hidden(Filled("Label101", 3360, 3840, 2055)), p);
    l.add(RuleSpec("Line30", 3480, 4440, 480), p);
    l.add(RuleSpec("Line29", 480, 1560, 480), p);
    l.add(RuleSpec("Line27", 1080, 1560, 1410), p);
    // Fills Label42, Label43, then Label48, so WorkedStep for this panel's step 0 must return its
    // captions in that order.
    steps(P::ElasticityAtSamePrice) = {{{label42, label43, label48}, {picture5}},
                                       {{label47, label101}, {label47, label100, label101}}};
}

// Kind 1 with P1 != P2: the second point's Q2 is worked out first.
void DemandLayout::elasticityAtOtherPricePanel() {
    // Wider than the panels that open for equal coordinates (6735 against 5895 twips), to fit the
    // derivation of Q2 to the right of the two formulas.
    PictureBox* const p =
        addPanel(P::ElasticityAtOtherPrice, HelpPanelSpec("Picture6", 480, 120, 6735, 4575));
    l.add(Text("Label49", 960, 120, 3735,
               "Her er P1 forskellig fra P2, og må vi udnytte, at a kan findes på forskellige "
               "måder:",
               495),
          p);
    // Label54 is an array of two elements: index 0 stands in the elasticity formula and index 1 in
    // the equated form below. Label55, Label59 and Label60 are split the same way.
    l.add(Element(Aligned(Text("Label54", 4080, 600, 495, "P2"), Alignment::Center), 0), p);
    l.add(Text("Label52", 120, 720, 3615, "1. Ud fra et punkt og priselasticiteten i punktet:"), p);
    l.add(Text("Label53", 3720, 720, 375, "a = "), p);
    l.add(Text("Label57", 4800, 720, 1695, "Her kender vi ikke Q2."), p);
    l.add(Element(Text("Label55", 4080, 840, 495, "Ep*Q2"), 0), p);
    l.add(Element(Text("Label59", 2040, 1080, 615, "P1 - P2"), 0), p);
    l.add(Text("Label56", 120, 1200, 1815, "2. Ud fra to punkter:"), p);
    l.add(Text("Label58", 1680, 1200, 375, "a = "), p);
    l.add(Text("Label61", 2760, 1200, 2295, "Her kender vi heller ikke Q2."), p);
    l.add(Element(Text("Label60", 2040, 1320, 615, "Q1 - Q2"), 0), p);
    l.add(Element(Aligned(Text("Label54", 3120, 1440, 375, "P2"), Alignment::Center), 1), p);
    l.add(Element(Text("Label59", 3960, 1440, 615, "P1 - P2"), 1), p);
    // Numerator of the derived formula for Q2; Label66 below is its denominator.
    l.add(Aligned(Text("Label65", 5400, 1440, 1335, "P2*Q1"), Alignment::Center), p);
    l.add(Text("Label62", 120, 1560, 3015, "Sættes de to udtryk lig hinanden fås:"), p);
    l.add(Text("Label63", 3720, 1560, 135, "="), p);
    l.add(Text("Label64", 4680, 1560, 735, "=>  Q2 = "), p);
    l.add(Element(Text("Label55", 3120, 1680, 495, "Ep*Q2"), 1), p);
    l.add(Element(Text("Label60", 3960, 1680, 615, "Q1 - Q2"), 1), p);
    l.add(Text("Label66", 5400, 1680, 1335, "Ep*(P1 - P2) + P2"), p);
    l.add(Text("Label51", 600, 2040, 1455, kGeneralHeading), p);
    l.add(Text("Label50", 3960, 2040, 1815, kCurrentHeading), p);
    l.add(Text("Label72", 120, 2400, 6375,
               "Find Q2 som vist ovenfor. Du kender nu to punkter (P1; Q1) og (P2; Q2)  og kan "
               "finde a:"),
          p);
    PictureBox* const picture7 = l.add(SolutionBoxSpec("Picture7", 3960, 2640, 2655, 615), p);
    Label* const label75 =
        l.add(Aligned(Filled("Label75", 360, 120, 615), Alignment::Center), picture7);
    l.add(Text("Label74", 0, 240, 375, "a = "), picture7);
    Label* const label77 = l.add(Filled("Label77", 1200, 240, 1455), picture7);
    Label* const label76 =
        l.add(Aligned(Filled("Label76", 360, 360, 615), Alignment::Center), picture7);
    l.add(RuleSpec("Line36", 360, 960, 330), picture7);
    l.add(Text("Label71", 1080, 2760, 615, "P1 - P2"), p);
    l.add(vis("Command11", 2520, 2760, P::ElasticityAtOtherPrice, 0), p);
    l.add(Text("Label70", 720, 2880, 375, "a ="), p);
    l.add(Text("Label73", 1080, 3000, 615, "Q1 - Q2"), p);
    l.add(Text("Label69", 1800, 3240, 2295, "Indsæt P1, Q1 og a i ligningen"), p);
    l.add(Text("Label68", 600, 3480, 1335, "P1 = a*Q1 + b  =>"), p);
    l.add(vis("Command12", 2520, 3600, P::ElasticityAtOtherPrice, 1), p);
    Label* const label78 = l.add(Hidden(Filled("Label78", 4080, 3600, 1695)), p);
    l.add(Text("Label67", 600, 3840, 1215, "b = P1 - a*Q1"), p);
    Label* const label98 = l.add(Hidden(Text("Label98", 3960, 3960, 2415, kEquationHeading)), p);
    l.add(luk("Command13", 2520, 4080, P::ElasticityAtOtherPrice), p);
    Label* const label99 = l.add(Hidden(Filled("Label99", 4200, 4200, 2295)), p);
    l.add(RuleSpec("Line38", 3960, 4920, 2280), p);
    l.add(RuleSpec("Line37", 600, 1680, 2280), p);
    l.add(RuleSpec("Line35", 1080, 1680, 2970), p);
    l.add(RuleSpec("Line34", 5400, 6720, 1650), p);
    l.add(RuleSpec("Line33", 3960, 4560, 1650), p);
    // One spec is reused for both elements of the Line31 array. Element 1 is stored before element
    // 0, and the stored order decides which line lies in front.
    LineShapeSpec line31 = RuleSpec("Line31", 3120, 3600, 1650);
    line31.index = 1;
    l.add(line31, p);
    l.add(RuleSpec("Line32", 2040, 2640, 1290), p);
    // The spec is reassigned as a whole, so element 0 takes nothing from element 1 except what is
    // set again here.
    line31 = RuleSpec("Line31", 4080, 4560, 810);
    line31.index = 0;
    l.add(line31, p);
    // Same two-step shape as the other panels: step 0 fills and shows the a-fraction in picture7,
    // and step 1 fills b and the equation and reveals the heading.
    steps(P::ElasticityAtOtherPrice) = {{{label75, label76, label77}, {picture7}},
                                        {{label78, label99}, {label78, label98, label99}}};
}

// Kind 2 with Q1 = Q2.
void DemandLayout::elasticityAtSameQuantityPanel() {
    // Opened for kind 2 when the rounded Q1 equals Q2.
    PictureBox* const p =
        addPanel(P::ElasticityAtSameQuantity, HelpPanelSpec("Picture8", 480, 120, 5895, 4575));
    l.add(Text("Label79", 480, 240, 1095, kGeneralHeading), p);
    l.add(Text("Label80", 3480, 240, 1095, kCurrentHeading), p);
    l.add(Text("Label81", 1080, 840, 3375, "I dette tilfælde er Q1 = Q2 og a findes således:"), p);
    l.add(Aligned(Text("Label83", 960, 1200, 375, "P1"), Alignment::Center), p);
    l.add(vis("Command14", 2400, 1200, P::ElasticityAtSameQuantity, 0), p);
    PictureBox* const picture9 = l.add(SolutionBoxSpec("Picture9", 3480, 1200, 2295, 615), p);
    // Placed at the top of picture9 (top 0), higher than the numerators of the other solution
    // boxes, because picture9 is only 615 twips high.
    Label* const label86 =
        l.add(Aligned(Filled("Label86", 360, 0, 255), Alignment::Center), picture9);
    l.add(Text("Label85", 0, 120, 375, "a ="), picture9);
    Label* const label88 = l.add(Filled("Label88", 840, 120, 1455), picture9);
    Label* const label87 = l.add(Filled("Label87", 360, 240, 375), picture9);
    l.add(RuleSpec("Line42", 360, 600, 210), picture9);
    l.add(Text("Label82", 600, 1320, 375, "a ="), p);
    l.add(Text("Label84", 960, 1440, 495, "Ep*Q1"), p);
    l.add(Text("Label89", 480, 2160, 4335,
               "Herefter finder du b ved at indsætte P1, Q1 og a i ligningen"),
          p);
    l.add(Text("Label90", 600, 2760, 1455, "P1 = a*Q1 + b  => "), p);
    l.add(vis("Command15", 2400, 2880, P::ElasticityAtSameQuantity, 1), p);
    l.add(Text("Label91", 600, 3120, 1335, "b = P1 - a*Q1"), p);
    // Stored hidden; step 1 reveals it with the heading Label96 and the equation Label97.
    Label* const label92 = l.add(Hidden(Filled("Label92", 3600, 3120, 1935)), p);
    Label* const label96 = l.add(Hidden(Text("Label96", 3360, 3600, 2415, kEquationHeading)), p);
    l.add(luk("Command16", 2400, 3720, P::ElasticityAtSameQuantity), p);
    Label* const label97 = l.add(Hidden(Filled("Label97", 3600, 3840, 2055)), p);
    l.add(RuleSpec("Line41", 960, 1440, 1410), p);
    l.add(RuleSpec("Line40", 3480, 4560, 480), p);
    l.add(RuleSpec("Line39", 480, 1560, 480), p);
    steps(P::ElasticityAtSameQuantity) = {{{label86, label87, label88}, {picture9}},
                                          {{label92, label97}, {label92, label96, label97}}};
}

// Kind 2 with Q1 != Q2: the second point's P2 is worked out first.
void DemandLayout::elasticityAtOtherQuantityPanel() {
    // The widest layout, used when Q1 differs from Q2, so P2 is derived before a.
    PictureBox* const p =
        addPanel(P::ElasticityAtOtherQuantity, HelpPanelSpec("Picture10", 480, 120, 6735, 4575));
    // Adds one element of the panel's "Label93" array; the lambda captures the panel box so each
    // call needs only the index, the place and the caption. The 27 indices 0 to 26 are each used
    // once, but they are added in stored order, not index order.
    const auto label93 = [this, p](int index, float left, float top, float width, QString caption,
                                   float height = 255) {
        return l.add(Element(Text("Label93", left, top, width, std::move(caption), height), index),
                     p);
    };
    // Same as label93 but centred; used for the numerators and the single "P2" entries.
    const auto centred93 = [this, p](int index, float left, float top, float width,
                                     QString caption) {
        return l.add(Element(Aligned(Text("Label93", left, top, width, std::move(caption)),
                                     Alignment::Center),
                             index),
                     p);
    };
    label93(0, 960, 120, 3975,
            "Her er Q1 forskellig fra Q2, og vi må udnytte, at a kan findes på forskellige måder:",
            495);
    centred93(5, 4080, 720, 495, "P2");
    label93(1, 120, 840, 3495, "1. Ud fra et punkt og priselasticiteten i punktet:");
    label93(7, 3720, 840, 375, "a = ");
    label93(2, 4680, 840, 1815, "Her kender vi ikke P2.");
    centred93(6, 4080, 960, 495, "Ep*Q2");
    label93(8, 2040, 1200, 615, "P1 - P2");
    label93(3, 120, 1320, 1815, "2. Ud fra to punkter:   a =");
    label93(4, 2880, 1320, 2175, "Her kender vi heller ikke P2.");
    label93(9, 2040, 1440, 615, "Q1 - Q2");
    centred93(11, 2880, 1560, 495, "P2");
    label93(13, 3720, 1560, 615, "P1 - P2");
    centred93(15, 5160, 1560, 1215, "Ep*P1*Q2");
    label93(10, 120, 1680, 2655, "Sættes de to udtryk lig hinanden fås:");
    // Not part of the Label93 array, so it has its own name.
    l.add(Text("Label106", 3480, 1680, 255, "="), p);
    label93(16, 4440, 1680, 615, "=>  P2 = ");
    label93(12, 2880, 1800, 495, "Ep*Q2");
    label93(14, 3720, 1800, 615, "Q1 - Q2");
    label93(17, 5160, 1800, 1215, "Q1 - Q2 + Ep*Q2");
    label93(18, 720, 2040, 1455, kGeneralHeading);
    label93(20, 3960, 2040, 1695, kCurrentHeading);
    label93(19, 120, 2400, 6735,
            "Find P2 som vist ovenfor. Du kender nu to punkter (P1; Q1) og (P2; Q2) og kan nu "
            "finde a:");
    PictureBox* const picture11 = l.add(SolutionBoxSpec("Picture11", 3840, 2640, 2775, 615), p);
    Label* const label122 =
        l.add(Aligned(Filled("Label122", 360, 120, 615), Alignment::Center), picture11);
    l.add(Text("Label121", 0, 240, 375, "a = "), picture11);
    Label* const label124 = l.add(Filled("Label124", 1200, 240, 1695), picture11);
    Label* const label123 =
        l.add(Aligned(Filled("Label123", 360, 360, 615), Alignment::Center), picture11);
    l.add(RuleSpec("Line51", 360, 960, 330), picture11);
    label93(21, 1080, 2760, 615, "P1 - P2");
    l.add(vis("Command17", 2760, 2760, P::ElasticityAtOtherQuantity, 0), p);
    label93(23, 720, 2880, 375, "a =");
    label93(22, 1080, 3000, 615, "Q1 - Q2");
    label93(24, 1800, 3240, 3255, "Find b ved at indsætte P1, Q1 og a i ligningen ");
    label93(25, 600, 3480, 1455, "P1 = a*Q1 + b   =>");
    l.add(vis("Command18", 2760, 3600, P::ElasticityAtOtherQuantity, 1), p);
    Label* const label125 = l.add(Hidden(Filled("Label125", 3960, 3600, 2055)), p);
    label93(26, 600, 3840, 1335, "b = P1 - a*Q1");
    // Named Label20 but it is this panel's equation heading, revealed by step 1 between Label125
    // and Label95.
    Label* const label20 = l.add(Hidden(Text("Label20", 3840, 3960, 2655, kEquationHeading)), p);
    l.add(luk("Command19", 2760, 4080, P::ElasticityAtOtherQuantity), p);
    Label* const label95 = l.add(Hidden(Filled("Label95", 4080, 4200, 2295)), p);
    l.add(RuleSpec("Line43", 4080, 4560, 930), p);
    l.add(RuleSpec("Line50", 1080, 1680, 2970), p);
    l.add(RuleSpec("Line49", 3960, 4920, 2280), p);
    l.add(RuleSpec("Line48", 720, 1800, 2280), p);
    l.add(RuleSpec("Line47", 5160, 6360, 1770), p);
    l.add(RuleSpec("Line46", 3720, 4320, 1770), p);
    l.add(RuleSpec("Line45", 2880, 3360, 1770), p);
    l.add(RuleSpec("Line44", 2040, 2640, 1410), p);
    // Step 0 fills Label122, Label123 and Label124 in that order and shows picture11. Step 1 fills
    // Label125 and Label95.
    steps(P::ElasticityAtOtherQuantity) = {{{label122, label123, label124}, {picture11}},
                                           {{label125, label95}, {label125, label20, label95}}};
}

// Kind 3: a point and the slope.
void DemandLayout::pointAndSlopePanel() {
    // A little lower (4455 twips) than most panels, because it holds only the b step.
    PictureBox* const p =
        addPanel(P::PointAndSlope, HelpPanelSpec("Picture12", 480, 120, 5895, 4455));
    // The texts of this panel form the "Label126" array, indices 0 to 4; the general and current
    // headings are elements 0 and 1.
    l.add(Element(Text("Label126", 480, 960, 1815, kGeneralHeading), 0), p);
    l.add(Element(Text("Label126", 3480, 960, 1815, kCurrentHeading), 1), p);
    l.add(Element(Text("Label126", 960, 1440, 3135, "Find b ved at indsætte P, Q og a i ligningen"),
                  4),
          p);
    l.add(Element(Text("Label126", 600, 2040, 1815, "P = a*Q + b   =>"), 2), p);
    l.add(vis("Command20", 2520, 2040, P::PointAndSlope, 0), p);
    l.add(Element(Text("Label126", 600, 2400, 1815, "b = P - a*Q"), 3), p);
    Label* const label131 = l.add(Hidden(Filled("Label131", 3600, 2400, 1335)), p);
    l.add(luk("Command21", 2520, 3120, P::PointAndSlope), p);
    Label* const label17 = l.add(Hidden(Text("Label17", 3240, 3240, 2535, kEquationHeading)), p);
    Label* const label18 = l.add(Hidden(Filled("Label18", 3480, 3480, 1935)), p);
    l.add(RuleSpec("Line53", 3480, 4440, 1200), p);
    l.add(RuleSpec("Line52", 480, 1560, 1200), p);
    // A single step, so this panel has only one "Vis" button. The list holds one pair, filling
    // Label131 and Label18 and showing them with the heading Label17.
    steps(P::PointAndSlope) = {{{label131, label18}, {label131, label17, label18}}};
}

// Kind 4: two elasticities; Pmax, then Qmax, then a. The panel is an array of one.
void DemandLayout::twoElasticitiesPanel() {
    // The index is set before addPanel, so this one panel box is stored as element 0 of a
    // "Picture13" array.
    PictureBoxSpec picture13Spec = HelpPanelSpec("Picture13", 480, 120, 5895, 4455);
    picture13Spec.index = 0;
    PictureBox* const p = addPanel(P::TwoElasticities, picture13Spec);
    // Collects the "Label132" elements as they are added, so the steps list at the end can look
    // them up by index. It is local, so the lookups must happen before this function returns.
    ControlArray<Label> label132;
    // Captures label132 by reference; the lambda is only used within this function, while the
    // array still exists.
    const auto add132 = [this, p, &label132](int index, LabelSpec spec) {
        return l.add(label132, Element(std::move(spec), index), p);
    };
    add132(0, Text("Label132", 480, 240, 1815, kGeneralHeading));
    add132(1, Text("Label132", 3480, 240, 2175, kCurrentHeading));
    add132(2, Text("Label132", 2280, 600, 2175, "Find først Pmax:"));
    add132(3, Text("Label132", 360, 960, 1815, "Ep = P/(P - Pmax)  => "));
    l.add(vis("Command22", 2640, 1080, P::TwoElasticities, 0), p);
    add132(4, Text("Label132", 360, 1320, 1455, "Pmax =  P - P/Ep"));
    // Element 14 is where step 0 writes Pmax; it stays hidden until that step.
    add132(14, Hidden(Filled("Label132", 3360, 1320, 2415)));
    add132(5, Text("Label132", 2160, 1680, 2175, "Find derefter Qmax:"));
    add132(6, Text("Label132", 360, 2040, 1815, "Ep = (Q - Qmax)/Q  =>"));
    l.add(vis("Command23", 2640, 2160, P::TwoElasticities, 1), p);
    add132(7, Text("Label132", 360, 2400, 1815, "Qmax  = Q - Q*Ep"));
    // Element 15 receives Qmax from step 1.
    add132(15, Hidden(Filled("Label132", 3360, 2400, 2295)));
    add132(8, Text("Label132", 120, 2760, 5535,
                   "Pmax svarer til b, da den også angiver skæringen med P-aksen. Nu mangler du "
                   "altså bare at finde a. Det er enkelt når du kender de to punkter (Pmax, 0) og "
                   "(0, Qmax)  ",
                   615));
    add132(10, Text("Label132", 600, 3360, 735, "Pmax - 0 "));
    add132(9, Text("Label132", 240, 3480, 2415, "a =                   =  - Pmax/Qmax"));
    l.add(vis("Command24", 2640, 3480, P::TwoElasticities, 2), p);
    // Element 12 receives a, on the line with the "- Pmax/Qmax" text. Step 2 fills it together
    // with the equation label Label16.
    add132(12, Hidden(Filled("Label132", 3480, 3480, 1815)));
    add132(11, Text("Label132", 600, 3600, 735, "0 - Qmax"));
    Label* const label15 = l.add(Hidden(Text("Label15", 3360, 3840, 2415, kEquationHeading)), p);
    l.add(luk("command25", 2640, 3960, P::TwoElasticities), p);
    Label* const label16 = l.add(Hidden(Filled("Label16", 3600, 4080, 1695)), p);
    l.add(RuleSpec("Line56", 3480, 4440, 480), p);
    l.add(RuleSpec("Line55", 480, 1560, 480), p);
    l.add(RuleSpec("Line54", 600, 1200, 3570), p);
    // Three steps, in the order of the panel's text: Pmax, then Qmax, then a with the finished
    // equation. Step 2 shows the heading Label15 between its two filled labels.
    steps(P::TwoElasticities) = {{{label132[14]}, {label132[14]}},
                                 {{label132[15]}, {label132[15]}},
                                 {{label132[12], label16}, {label132[12], label15, label16}}};
}

// Kind 5: the elasticity at a price and the slope.
void DemandLayout::elasticityAtPriceAndSlopePanel() {
    // Stored 120 twips lower (top 240) than the other panels.
    PictureBox* const p =
        addPanel(P::ElasticityAtPriceAndSlope, HelpPanelSpec("Picture14", 480, 240, 5895, 4455));
    // The texts of this panel form the "Label94" array, indices 0 to 7, added in index order.
    l.add(Element(Text("Label94", 720, 480, 1335, kGeneralHeading), 0), p);
    l.add(Element(Text("Label94", 3600, 480, 1335, kCurrentHeading), 1), p);
    l.add(Element(Text("Label94", 1080, 840, 2775,
                       "Find mængden til den opgivne pris ved at indsætte a, P og Ep i ligningen ",
                       495),
                  2),
          p);
    l.add(Element(Text("Label94", 600, 1440, 1335, "a = P/(Ep*Q)   =>"), 3), p);
    l.add(vis("Command26", 2400, 1560, P::ElasticityAtPriceAndSlope, 0), p);
    l.add(Element(Text("Label94", 600, 1800, 1335, "Q = P/(Ep*a)"), 4), p);
    Label* const label6 = l.add(Hidden(Filled("Label6", 3480, 1800, 2175)), p);
    l.add(Element(Text("Label94", 960, 2160, 4215,
                       "Du kender nu et punkt (P,Q) og hældningskoefficienten, a.  Bestem b ved "
                       "at indsætte P, Q og a i ligningen",
                       495),
                  5),
          p);
    l.add(Element(Text("Label94", 600, 2760, 1335, "P = a*Q + b   => "), 6), p);
    l.add(vis("Command27", 2400, 2880, P::ElasticityAtPriceAndSlope, 1), p);
    l.add(Element(Text("Label94", 600, 3120, 1335, "b = P - a*Q"), 7), p);
    Label* const label7 = l.add(Hidden(Filled("Label7", 3480, 3120, 2175)), p);
    Label* const label13 = l.add(Hidden(Text("Label13", 3240, 3600, 2415, kEquationHeading)), p);
    l.add(luk("Command28", 2400, 3720, P::ElasticityAtPriceAndSlope), p);
    Label* const label14 = l.add(Hidden(Filled("Label14", 3480, 3840, 1935)), p);
    l.add(RuleSpec("Line58", 3600, 4560, 720), p);
    l.add(RuleSpec("Line57", 720, 1800, 720), p);
    // Step 0 fills and shows only Label6, the worked Q. Step 1 fills Label7 and Label14 and also
    // reveals the heading Label13.
    steps(P::ElasticityAtPriceAndSlope) = {{{label6}, {label6}},
                                           {{label7, label14}, {label7, label13, label14}}};
}

// Kind 6: the elasticity at a quantity and the slope.
void DemandLayout::elasticityAtQuantityAndSlopePanel() {
    PictureBox* const p =
        addPanel(P::ElasticityAtQuantityAndSlope, HelpPanelSpec("Picture15", 480, 120, 5895, 4575));
    // Same shape as the kind-5 panel, with the "Label8" array holding its eight texts.
    l.add(Element(Text("Label8", 720, 480, 1455, kGeneralHeading), 0), p);
    l.add(Element(Text("Label8", 3600, 480, 1455, kCurrentHeading), 1), p);
    l.add(Element(Text("Label8", 1200, 960, 3255, "Find P ved at indsætte a, Q og Ep i ligningen"),
                  2),
          p);
    l.add(Element(Text("Label8", 600, 1440, 1455, "a = P/(Ep*Q)   =>"), 3), p);
    l.add(vis("Command29", 2400, 1560, P::ElasticityAtQuantityAndSlope, 0), p);
    l.add(Element(Text("Label8", 600, 1800, 1455, "P = a*Ep*Q"), 4), p);
    Label* const label9 = l.add(Hidden(Filled("Label9", 3480, 1800, 1815)), p);
    l.add(Element(Text("Label8", 960, 2160, 4215,
                       "Du kender nu et punkt (P,Q) og hældningskoefficienten, a. Bestem b ved at "
                       "indsætte P, Q og a i ligningen",
                       495),
                  5),
          p);
    l.add(Element(Text("Label8", 600, 2760, 1455, "P = a*Q + b   =>"), 6), p);
    l.add(vis("Command30", 2400, 2880, P::ElasticityAtQuantityAndSlope, 1), p);
    l.add(Element(Text("Label8", 600, 3120, 1455, "b = P - a*Q"), 7), p);
    Label* const label10 = l.add(Hidden(Filled("Label10", 3480, 3120, 1695)), p);
    Label* const label12 = l.add(Hidden(Text("Label12", 3240, 3600, 2415, kEquationHeading)), p);
    l.add(luk("Command31", 2400, 3720, P::ElasticityAtQuantityAndSlope), p);
    Label* const label11 = l.add(Hidden(Filled("Label11", 3480, 3840, 2175)), p);
    l.add(RuleSpec("Line60", 720, 1800, 720), p);
    l.add(RuleSpec("Line59", 3600, 4560, 720), p);
    // The fill list names Label10 then Label11, while the show list puts the heading Label12
    // between them; only the fill order has to match WorkedStep.
    steps(P::ElasticityAtQuantityAndSlope) = {{{label9}, {label9}},
                                              {{label10, label11}, {label10, label12, label11}}};
}

// The exercise: statement, given data and validity interval.
void DemandLayout::statement() {
    // Label1 is 1335 twips high, unlike the 255-twip labels below it, so it can hold several lines
    // of text.
    c.Label1 = l.add(TextLabelSpec("Label1", 7200, 360, 2295, 1335, {}));
    c.Label4 = l.add(TextLabelSpec("Label4", 7200, 1800, 2055, 255, {}));
    c.Label5 = l.add(TextLabelSpec("Label5", 7200, 2160, 2415, 255, {}));
    // Stored with its own name as caption, unlike the empty labels above it.
    c.Label104 = l.add(TextLabelSpec("Label104", 7200, 2520, 1935, 375, "Label104"));
}

// The answer row "P= [a] Q + [b] for [low] < Q < [high]".
void DemandLayout::answerRow() {
    // All parts share the top 5040 and are placed left to right. The boxes Text1 to Text4 follow
    // DemandTyped's order: a, b, the lower Q bound and the upper Q bound.
    l.add(TextLabelSpec("Label2", 960, 5040, 255, 375, "P="));
    c.Text1 = l.add(AnswerBoxSpec("Text1", 1320, 5040, 735, 285));
    l.add(Aligned(TextLabelSpec("Label3", 2040, 5040, 375, 375, "Q +"), Alignment::Center));
    c.Text2 = l.add(AnswerBoxSpec("Text2", 2400, 5040, 735, 285));
    l.add(Aligned(TextLabelSpec("Label107", 3120, 5040, 855, 375, "for"), Alignment::Center));
    c.Text3 = l.add(AnswerBoxSpec("Text3", 3960, 5040, 495, 285));
    l.add(Aligned(TextLabelSpec("Label105", 4440, 5040, 615, 375, "< Q <"), Alignment::Center));
    c.Text4 = l.add(AnswerBoxSpec("Text4", 5040, 5040, 495, 285));
}

// The plot: 10 × 10 units in a stored frame with y downwards; P = 10 - y.
void DemandLayout::plot() {
    // 358.5 twips per unit gives 3585 twips for 10 units inside the 3645-twip box. A PlotSegment
    // point (Q, 10 - P) = (3, 6), for P = 4 and Q = 3, lands 1075.5 twips from the left and 2151
    // twips from the top.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 1320,
                                      .top = 480,
                                      .width = 3645,
                                      .height = 3645,
                                      .backColor = BoxWhite(),
                                      .twipsPerUnitX = 358.5,
                                      .twipsPerUnitY = 358.5});
    // Its axis marks are stored outside it: the P numbers up the left, the Q numbers in one
    // caption below, and the tick lines.
    for (int k = 0; k <= 10; ++k)
        l.add(AxisText("Label19", k, k == 10 ? 900 : 960, 3960 - 360.0f * k, k == 10 ? 255 : 135,
                       QString::number(k)));
    // Index 11 is the P-axis caption, placed above the plot's left edge.
    l.add(AxisText("Label19", 11, 1320, 120, 255, "P"));
    // Index 12 is the Q-axis caption, placed past the right end of the Q numbers.
    l.add(AxisText("Label19", 12, 5160, 4080, 255, "Q"));
    // The Q numbers stand under their ticks by runs of blanks, 360 twips from number to
    // number. The narrowed face's wider blank would carry them off their ticks (and push the
    // 10 onto a second line); the unnarrowed face keeps the stored spacing.
    LabelSpec qNumbers =
        AxisText("Label19", 13, 1200, 4320, 3975,
                 "  0      1      2      3      4      5      6      7      8      9     10");
    qNumbers.font.name = QStringLiteral("Arial");
    l.add(qNumbers);
    // The stored tick names, listed from the top tick down. The names do not run in numeric order,
    // so they are listed here rather than built from a counter.
    const char* const pTicks[] = {"Line22", "Line21", "Line20", "Line19", "Line18", "Line17",
                                  "Line15", "Line12", "Line11", "Line9",  "Line6"};
    for (int i = 0; i <= 10; ++i) {
        const QString name = QString::fromLatin1(pTicks[i]);
        // These four ticks run to 1440 instead of 1320, so they reach 120 twips into the plot,
        // whose left edge is at 1320.
        const bool longer =
            name == "Line19" || name == "Line18" || name == "Line17" || name == "Line12";
        // The ticks are 360 twips apart, starting at the plot's top (480). The number for k in the
        // loop above has its top at 3960 - 360k, which is 120 twips above the tick at 4080 - 360k,
        // so the 255-twip-high label straddles its tick.
        const float y = 480 + 360.0f * i;
        l.add(Tick(name, 1200, y, longer ? 1440 : 1320, y));
    }
    const char* const qTicks[] = {"Line1", "Line2",  "Line5",  "Line4",  "Line7", "Line3",
                                  "Line8", "Line10", "Line13", "Line14", "Line16"};
    for (int i = 0; i <= 10; ++i) {
        // Ticks run from the plot's left edge (1320) in steps of 360 twips, each hanging 120 twips
        // below the line at 4080.
        const float x = 1320 + 360.0f * i;
        // Only the first Q tick gets index 0, which makes "Line1" an array; the spare elements
        // below join that same array.
        l.add(Tick(QString::fromLatin1(qTicks[i]), x, 4080, x, 4200, i == 0 ? 0 : -1));
    }
    // Spare elements of the Q ticks' array, off the client area.
    for (int index = 1; index <= 4; ++index)
        l.add(Tick("Line1", 0, -120, 0, 0, index));
}

} // namespace

// The calls run in stored order, which is also front-to-back order. The panels come first so they
// cover the statement, the buttons, the answer row and the plot; reordering these calls changes
// what lies in front.
void afsæt::BuildWindow(Layout& l) {
    // Must come before anything else, because the DemandLayout and the button column write the
    // control pointers into c.
    Controls& c = NewControls();
    DemandLayout layout{.l = l, .window = *this, .c = c};

    // The nine help panels, in the order "&Ny opgave" runs their "&Luk".
    layout.twoPointsPanel();
    layout.elasticityAtSamePricePanel();
    layout.elasticityAtOtherPricePanel();
    layout.elasticityAtSameQuantityPanel();
    layout.elasticityAtOtherQuantityPanel();
    layout.pointAndSlopePanel();
    layout.twoElasticitiesPanel();
    layout.elasticityAtPriceAndSlopePanel();
    layout.elasticityAtQuantityAndSlopePanel();
    layout.statement();
    // Called after statement() and before answerRow(), so the button column lies behind the panels
    // but in front of the answer row and the plot.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                        .help = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                        .give = {"Command3", [this] { Command3_Click(); }, &c.Command3},
                        .verdict = VerdictDesign::One("Labelr"),
                        .okStoredHidden = true,
                        .startTimer = "StartTimer"});
    layout.answerRow();
    layout.plot();

    // Takes the boxes in the same a, b, low, high order as DemandTyped, with OK (Command2) as the
    // chain's button.
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text1, c.Text2, c.Text3, c.Text4}, .ok = c.Command2});
    // Each "&Luk" hides its panel and what its "Vis" buttons showed, and puts the focus in
    // Text1; "&Hjælp" moves none.
    WindowPanels panels(HelpPanelRules{.closeUndoesReveals = true, .focusOnClose = c.Text1});
    // layout.panels[i] and c.steps[i] are both indexed by DemandPanel, so element i of each
    // describes the panel static_cast<DemandPanel>(i).
    for (std::size_t i = 0; i < kDemandPanelCount; ++i) {
        HelpPanelEntry entry{.panel = layout.panels[i]};
        // Every control that any step shows is added to revealed, so with closeUndoesReveals
        // "&Luk" hides them all, whichever steps were pressed.
        for (const DemandStepControls& step : c.steps[i])
            entry.revealed.insert(entry.revealed.end(), step.shows.begin(), step.shows.end());
        panels.add({static_cast<DemandPanel>(i)}, std::move(entry));
    }
    // The panel set is moved in, so the local panels must not be used after this call.
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
