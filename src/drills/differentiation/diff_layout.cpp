// The stored layout of the derivative window, in stored order: the first
// control lies in front, so the help panel comes before the plot it covers.

#include "drills/differentiation/diff.h"

#include "exercise/colors.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

constexpr ColumnPlace kColumn{.left = 6240, .top = 2880};
constexpr auto kWide = PanelButtonWidth::Wide;

// A label of the panel's current part that "Vis" shows.
LabelSpec hiddenRow(QString name, float left, float top, float width) {
    return Hidden(PanelTextSpec(std::move(name), left, top, width, 255, {}));
}

} // namespace

void Diff::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel over the plot.
    PictureBoxSpec panel = HelpPanelSpec("Picture2", 360, 240, 4935, 4335);
    panel.foreColor = RGB(0x40, 0x40, 0x40);
    c.Picture2 = l.add(WithTab(panel, 9));
    PictureBox* p = c.Picture2;
    l.add(PanelTextSpec("Label24", 120, 120, 1335, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line1", 120, 1200, 360), p);
    c.Label26 = l.add(AutoSized(PanelTextSpec("Label26", 120, 600, 45, 195, {})), p);
    LabelSpec method = PanelTextSpec(
        "Label6", 120, 960, 4575, 615,
        "Differentiér funktionen ledvis: Det enkelte led i polynomiet differentieres ved at "
        "gange ledet med den oprindelige eksponent og reducere eksponenten med 1.");
    method.wordWrap = true;
    l.add(method, p);
    c.Label30 = l.add(AutoSized(PanelTextSpec("Label30", 120, 1680, 45, 195, {})), p);
    l.add(PanelTextSpec("Label33", 2640, 120, 1095, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line2", 2640, 3640, 360), p);
    c.Label49 = l.add(PanelTextSpec("Label49", 2655, 600, 2175, 255, {}), p);
    c.Command4 = l.add(WithTab(PanelButtonSpec("Command4", kShowCaption, 1920, 1680, kWide,
                                               [this] { Command4_Click(); }),
                               5),
                       p);
    c.Label37 = l.add(hiddenRow("Label37", 2640, 1680, 2295), p);
    c.Label7 = l.add(PanelTextSpec("Label7", 1680, 2280, 1095, 255, {}), p);
    c.Command5 = l.add(WithTab(PanelButtonSpec("Command5", kShowCaption, 1920, 2760, kWide,
                                               [this] { Command5_Click(); }),
                               6),
                       p);
    c.Label47 = l.add(hiddenRow("Label47", 2655, 2760, 2175), p);
    c.Label18 = l.add(hiddenRow("Label18", 2640, 3120, 735), p);
    c.Command2 = l.add(WithTab(PanelButtonSpec("Command2", kCloseCaption, 4080, 3720, kWide,
                                               [this] { Command2_Click(); }),
                               7),
                       p);

    // The polynomial, the statement with q after its "Q =", the answer row.
    c.Label5 = l.add(Hidden(TextLabelSpec("Label5", 5520, 600, 3255, 375, {}, kBold975Font)));
    // q stands just after the statement's "for Q =", which the statement puts
    // on its second line. Stored 3135 wide, it breaks before "for" in the face
    // it was designed with; our narrower face would fit it on one line and
    // leave q under it, so it keeps a width that breaks at the same word.
    // q lies inside the statement's area, in front of it.
    constexpr float kStatementWidth = 2655;
    c.Label25 = l.add(AutoSized(TextLabelSpec("Label25", 6240, 1680, 75, 240, {}, kBold975Font)));
    LabelSpec statement = TextLabelSpec("Label1", 5520, 1440, kStatementWidth, 735,
                                        "Bestem differentialkvotienten for Q =", kBold975Font);
    statement.wordWrap = true;
    c.Label1 = l.add(Hidden(statement));
    l.add(TextLabelSpec("Label8", 5520, 2280, 2535, 375, "Differentialkvotienten =", kBold975Font));
    c.Text1 = l.add(Hidden(InFont(AnswerBoxSpec("Text1", 8160, 2280, 975, 360, 1), kBold975Font)));

    // The plot with its axis numbers (in its own twips) and the axis letters.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 360,
                                      .top = 480,
                                      .width = 4000,
                                      .height = 4000,
                                      .tabIndex = 8,
                                      .backColor = BoxWhite()});
    for (const auto& [name, left, top, width, caption] :
         {std::tuple{"Label9", 120, 20, 255, "60"}, std::tuple{"Label4", 120, 960, 255, "30"},
          std::tuple{"Label22", 120, 2760, 255, "-30"},
          std::tuple{"Label15", 120, 3720, 255, "-60"},
          std::tuple{"Label11", 2580, 2040, 135, "5"}}) {
        LabelSpec number = TextLabelSpec(name, left, top, width, 255, caption);
        number.backColor = BoxWhite();
        l.add(number, c.Picture1);
    }
    l.add(TextLabelSpec("Label14", 840, 240, 135, 255, "P", kBoldFont));
    l.add(TextLabelSpec("Label12", 4440, 2400, 135, 255, "Q", kBoldFont));

    AddButtonColumn(l,
                    {.place = kColumn,
                     .newExercise = {"Command15", [this] { Command15_Click(); }, &c.Command15, 0},
                     .help = {"Command1", [this] { Command1_Click(); }, &c.Command1, 3},
                     .ok = {"Command13", [this] { Command13_Click(); }, &c.Command13, 2},
                     .give = {"Command14", [this] { Command14_Click(); }, &c.Command14, 4},
                     .verdict = VerdictDesign::Two("Label10", "Label27", MarkRed()),
                     .newExerciseShownOnLoad = true,
                     .okStoredHidden = true});
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text1}, .ok = c.Command13});
    // One panel for every shape. "&Hjælp" puts the focus on the first "Vis";
    // "&Luk" hands it to the box and leaves revealed rows revealed.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true, .focusOnClose = c.Text1});
    panels.addForAll({.panel = c.Picture2,
                      .revealed = {c.Label37, c.Label47, c.Label18},
                      .firstShow = c.Command4});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
