// The stored layout of the roots window. The help panel comes first, so it
// lies in front of the plot and the option frame; inside it the three covers
// come first, so they hide everything they lie over, fraction bars and root
// signs included.

#include "drills/quadratic/roedder.h"

#include "drills/quadratic/quadratic_layout.h"
#include "exercise/colors.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

// The corner of the button column, in the same twip units as every other stored position here.
constexpr ColumnPlace kColumn{.left = 6600, .top = 3240};
constexpr auto kNarrow = PanelButtonWidth::Narrow;

} // namespace

// Each l.add returns the created control, and the handlers read these Controls fields, so this
// build must have run before any click reaches them; a control added with p as the last argument
// is placed inside the help panel.
void Rødder::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel.
    c.Picture2 = l.add(HelpPanelSpec("Picture2", 120, 0, 5175, 4815));
    PictureBox* p = c.Picture2;
    // The covers of steps 1, 2 and 3: Label90 and Label89 each lie over one line of the current
    // part, while Label88 reaches from 2400 to 4695 and so covers the rows of all three cases.
    c.Label90 = l.add(CoverLabelSpec("Label90", 2760, 960, 2055, 495), p);
    c.Label89 = l.add(CoverLabelSpec("Label89", 2760, 1680, 2175, 495), p);
    c.Label88 = l.add(CoverLabelSpec("Label88", 2640, 2400, 2535, 2295), p);
    // Revealing is cumulative: Command5_Click hides Label90, Command4_Click hides Label90 and
    // Label89, and Command7_Click hides all three, each then moving the focus to the next button,
    // ending at "&Luk".
    c.Command5 = l.add(
        PanelButtonSpec("Command5", kShowCaption, 2040, 960, kNarrow, [this] { Command5_Click(); }),
        p);
    c.Command4 = l.add(PanelButtonSpec("Command4", kShowCaption, 2040, 1800, kNarrow,
                                       [this] { Command4_Click(); }),
                       p);
    c.Command7 = l.add(PanelButtonSpec("Command7", kShowCaption, 2040, 2400, kNarrow,
                                       [this] { Command7_Click(); }),
                       p);
    c.Command3 = l.add(PanelButtonSpec("Command3", kCloseCaption, 2040, 4320, kNarrow,
                                       [this] { Command3_Click(); }),
                       p);

    // General part.
    l.add(PanelTextSpec("Label86", 120, 80, 1695, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line19", 120, 1200, 280), p);
    // Label26 and Label6 are stored empty; Command6_Click writes the general polynomial and the
    // general discriminant into them at each new exercise.
    c.Label26 = l.add(PanelAutoText("Label26", 120, 480), p);
    // The runs of 94 and 29 blanks are part of the caption, so with word wrap on, where the lines
    // break depends on them together with the 2055-twip width.
    LabelSpec label28 = PanelTextSpec(
        "Label28", 120, 720, 2055, 1575,
        QStringLiteral("Find først antallet af rødder") + QString(94, u' ') +
            QStringLiteral("A) Hvis d > 0 er der to rødder B) Hvis d = 0 er der én dobbelt rod") +
            QString(29, u' ') + QStringLiteral("C) Hvis d < 0 er der ingen rødder"));
    label28.wordWrap = true;
    l.add(label28, p);
    c.Label6 = l.add(PanelAutoText("Label6", 120, 1080), p);
    l.add(PanelAutoText("Label30", 120, 2400, "A)  "), p);
    l.add(PanelAutoText("Label31", 480, 2520, "Rod 1="), p);
    l.add(PanelAutoText("Label32", 1040, 2400, "- b+"), p);
    l.add(PanelAutoText("Label33", 1440, 2400, "d"), p);
    // Line1 to Line3 form the root sign over "d": a short downward stroke, the tall stroke up to y
    // 2400, then the bar from 1440 to 1680 over Label33.
    l.add(Stroke("Line1", 1320, 2520, 1400, 2640), p);
    l.add(Stroke("Line2", 1395, 2660, 1435, 2400), p);
    l.add(Stroke("Line3", 1440, 2400, 1680, 2400), p);
    // The fraction bar of root 1 at y 2640; Label34 just below it is the denominator that
    // Command6_Click fills with "2 · a".
    l.add(RuleSpec("Line4", 1080, 1680, 2640), p);
    c.Label34 = l.add(PanelFixedText("Label34", 1080, 2655, 615, {}, Alignment::Center), p);
    l.add(PanelAutoText("Label35", 480, 3120, "Rod 2="), p);
    l.add(PanelAutoText("Label36", 1040, 3000, "- b -"), p);
    l.add(PanelAutoText("Label37", 1440, 3000, "d"), p);
    l.add(Stroke("Line5", 1320, 3120, 1400, 3240), p);
    l.add(Stroke("Line6", 1395, 3240, 1435, 3000), p);
    l.add(Stroke("Line7", 1440, 3000, 1680, 3000), p);
    l.add(RuleSpec("Line8", 1080, 1680, 3240), p);
    c.Label38 = l.add(PanelFixedText("Label38", 1080, 3255, 615, {}, Alignment::Center), p);
    l.add(PanelAutoText("Label39", 120, 3600, "B)"), p);
    l.add(PanelAutoText("Label40", 480, 3720, "Rod ="), p);
    l.add(PanelAutoText("Label41", 1095, 3600, "- b"), p);
    l.add(RuleSpec("Line9", 960, 1440, 3840), p);
    c.Label42 = l.add(PanelFixedText("Label42", 960, 3840, 495, {}, Alignment::Center), p);
    l.add(PanelAutoText("Label43", 120, 4200, "C)"), p);
    l.add(PanelAutoText("Label44", 480, 4320, "Ingen rødder"), p);

    // Current part: the polynomial and the discriminant line, then the rows
    // of the three cases, stored hidden or empty.
    l.add(PanelTextSpec("Label87", 3000, 75, 1575, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line20", 3000, 4000, 280), p);
    // Element 1 of the Label5 array, stored hidden in the current part; Command6_Click shows
    // elements 0 and 1 at each new exercise.
    l.add(c.Label5, Element(PanelAutoText("Label5", 2760, 480, "P =", false), 1), p);
    c.Label92 = l.add(PanelAutoText("Label92", 3000, 480), p);
    c.Label45 = l.add(PanelAutoText("Label45", 2760, 1080, "d="), p);
    // rowsOf is indexed by the value of RootCount, so the enum's order Two, Double, None fixes
    // which vector holds which case; Command1_Click shows one vector and Command6_Click hides the
    // controls of all three.
    auto& two = c.rowsOf[static_cast<std::size_t>(RootCount::Two)];
    auto& one = c.rowsOf[static_cast<std::size_t>(RootCount::Double)];
    auto& none = c.rowsOf[static_cast<std::size_t>(RootCount::None)];
    // The three statements share position 2880,1800, and only the one in the shown vector becomes
    // visible.
    two.push_back(l.add(PanelAutoText("Label54", 2880, 1800, "d > 0, der er to rødder", false), p));
    one.push_back(
        l.add(PanelAutoText("Label55", 2880, 1800, "d = 0, der er en dobbelt rod", false), p));
    none.push_back(
        l.add(PanelAutoText("Label56", 2880, 1800, "d < 0, der er ingen rødder", false), p));
    two.push_back(l.add(PanelAutoText("Label57", 2640, 2400, "A)", false), p));
    two.push_back(l.add(PanelAutoText("Label58", 3000, 2520, "Rod 1=", false), p));
    two.push_back(l.add(PanelAutoText("Label59", 3600, 2400, "-", false), p));
    // The number texts such as Label60 and Label62 are in no vector; Command6_Click empties their
    // captions and Command1_Click writes them, so the rows they sit in decide whether they are
    // seen.
    c.Label60 = l.add(PanelFixedText("Label60", 3720, 2400, 255), p);
    two.push_back(l.add(PanelAutoText("Label61", 3960, 2400, "+", false), p));
    c.Label62 = l.add(PanelFixedText("Label62", 4200, 2400, 255), p);
    // Line10 to Line12 are the root sign over Label62 and Line13 is the fraction bar over Label64;
    // all four are stored hidden and join the two-root rows.
    two.push_back(l.add(Hidden(Stroke("Line10", 4060, 2520, 4140, 2640)), p));
    two.push_back(l.add(Hidden(Stroke("Line11", 4180, 2400, 4140, 2640)), p));
    two.push_back(l.add(Hidden(Stroke("Line12", 4200, 2400, 4440, 2400)), p));
    two.push_back(l.add(Hidden(Stroke("Line13", 3600, 2640, 4440, 2640)), p));
    c.Label64 = l.add(PanelFixedText("Label64", 3600, 2640, 855, {}, Alignment::Center), p);
    two.push_back(l.add(PanelAutoText("Label72", 4440, 2520, "=", false), p));
    c.Label74 = l.add(PanelFixedText("Label74", 4560, 2520, 495), p);
    two.push_back(l.add(PanelAutoText("Label65", 3000, 3120, "Rod 2=", false), p));
    two.push_back(l.add(PanelAutoText("Label66", 3600, 3000, "-", false), p));
    c.Label67 = l.add(PanelFixedText("Label67", 3720, 3000, 255), p);
    two.push_back(l.add(PanelAutoText("Label68", 3960, 3000, "-", false), p));
    c.Label69 = l.add(PanelFixedText("Label69", 4200, 3000, 255), p);
    // The same root sign and fraction bar for root 2, over Label69 and Label71.
    two.push_back(l.add(Hidden(Stroke("Line14", 4080, 3120, 4160, 3240)), p));
    two.push_back(l.add(Hidden(Stroke("Line15", 4180, 3000, 4140, 3240)), p));
    two.push_back(l.add(Hidden(Stroke("Line16", 4200, 3000, 4440, 3000)), p));
    two.push_back(l.add(Hidden(Stroke("Line17", 3600, 3240, 4440, 3240)), p));
    c.Label71 = l.add(PanelFixedText("Label71", 3600, 3240, 855, {}, Alignment::Center), p);
    two.push_back(l.add(PanelAutoText("Label73", 4440, 3120, "=", false), p));
    c.Label75 = l.add(PanelFixedText("Label75", 4560, 3120, 495), p);
    one.push_back(l.add(PanelAutoText("Label76", 2640, 3600, "B)", false), p));
    one.push_back(l.add(PanelAutoText("Label77", 3000, 3720, "Rod=", false), p));
    c.Label78 = l.add(PanelFixedText("Label78", 3600, 3600, 495, {}, Alignment::Center), p);
    // The double root's fraction bar, between the numerator Label78 and the denominator Label80.
    one.push_back(l.add(Hidden(Stroke("Line18", 3600, 3840, 4080, 3840)), p));
    c.Label80 = l.add(PanelFixedText("Label80", 3600, 3840, 495, {}, Alignment::Center), p);
    one.push_back(l.add(PanelAutoText("Label83", 4200, 3720, "=", false), p));
    c.Label84 = l.add(PanelFixedText("Label84", 4320, 3720, 375), p);
    none.push_back(l.add(PanelAutoText("Label81", 2640, 4200, "C)", false), p));
    none.push_back(l.add(PanelAutoText("Label82", 3120, 4320, "Ingen rødder", false), p));

    // The plot with its axis letters and numbers.
    c.Picture1 = l.add(ParabolaPlotBox(360, 240));
    PictureBox* plot = c.Picture1;
    // Axis numbers are children of the plot box, so their positions are inside it; the captions
    // "5" and "-5" get the narrow width.
    l.add(PlotAxisNumber("Label23", 490, 2040, "-10"), plot);
    l.add(PlotAxisNumber("Label15", 1210, 2040, "-5"), plot);
    l.add(PlotAxisNumber("Label8", 2530, 2040, "5"), plot);
    l.add(PlotAxisNumber("Label10", 3240, 2040, "10"), plot);
    l.add(PlotAxisNumber("Label12", 1680, 600, "10"), plot);
    l.add(PlotAxisNumber("Label11", 1800, 1210, "5"), plot);
    l.add(PlotAxisNumber("Label13", 1800, 2530, "-5"), plot);
    l.add(PlotAxisNumber("Label14", 1680, 3230, "-10"), plot);
    // No parent is given here, unlike the axis numbers; Q's left of 4440 lies beyond the plot
    // box's right edge at 360 + 4000.
    l.add(TextLabelSpec("Label24", 2160, 0, 135, 255, "P", kBoldFont));
    l.add(TextLabelSpec("Label25", 4440, 2160, 135, 255, "Q", kBoldFont));

    // The statement, the polynomial and the root rows.
    c.Label22 = l.add(Hidden(TextLabelSpec("Label22", 5520, 720, 4335, 255,
                                           "Bestem rødderne i følgende andengradspolynomium:")));
    // Element 0 of Label5 is the "P =" beside the statement; Label91 after it sizes itself to the
    // polynomial text that showPolynomial writes.
    l.add(c.Label5, Element(Hidden(TextLabelSpec("Label5", 5520, 1080, 495, 255, "P =")), 0));
    LabelSpec label91 = TextLabelSpec("Label91", 6000, 1080, 0, 255, {});
    label91.autoSize = true;
    c.Label91 = l.add(label91);
    // Label4 ("Rod 2") and Label1 ("Rod") share position 5760,2640 next to Text9, which is the one
    // box read for a double root; RootRows chooses which label shows.
    l.add(c.Label3, Element(Hidden(TextLabelSpec("Label3", 5760, 1920, 735, 255, "Rod 1")), 0));
    c.Text8 = l.add(Hidden(InFont(AnswerBoxSpec("Text8", 6600, 1800, 1455, 375, 4), kBold975Font)));
    l.add(c.Label4, Element(Hidden(TextLabelSpec("Label4", 5760, 2640, 735, 255, "Rod 2")), 0));
    l.add(c.Label1, Element(Hidden(TextLabelSpec("Label1", 5760, 2640, 735, 255, "Rod")), 0));
    c.Text9 = l.add(Hidden(InFont(AnswerBoxSpec("Text9", 6600, 2520, 1455, 375, 5), kBold975Font)));

    // The button column. "RIGTIGT" is element 0 of a label array, as are
    // "Rod", "Rod 1" and "Rod 2".
    VerdictDesign verdict = VerdictDesign::Two("Label2", "Label9", StoredColor(0x000000FF));
    verdict.rightIndex = 0;
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command6", [this] { Command6_Click(); }, &c.Command6, 0},
                        .help = {"Command1", [this] { Command1_Click(); }, &c.Command1, 1},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2, 2},
                        .give = {"Command10", [this] { Command10_Click(); }, &c.Command10, 3},
                        .verdict = std::move(verdict),
                        .newExerciseShownOnLoad = true,
                        .okStoredHidden = true});

    // The number-of-roots choice below the plot.
    c.Frame1 = l.add(FrameSpec{.name = "Frame1",
                               .left = 1320,
                               .top = 4800,
                               .width = 1815,
                               .height = 1335,
                               .caption = "Rødderne",
                               .visible = false});
    // stands is captured by value, so each option button calls Option_Click with its own
    // RootCount.
    const auto option = [&](QString name, float top, float width, float height, QString caption,
                            RootCount stands) {
        return l.add(OptionButtonSpec{.name = std::move(name),
                                      .left = 360,
                                      .top = top,
                                      .width = width,
                                      .height = height,
                                      .caption = std::move(caption),
                                      .visible = false,
                                      .onClick = [this, stands] { Option_Click(stands); }},
                     c.Frame1);
    };
    // Option1 to Option3 are created in RootCount's order, and rootCount receives them in that
    // same order.
    c.Option1 = option("Option1", 240, 1095, 195, "&To rødder", RootCount::Two);
    c.Option2 = option("Option2", 600, 1215, 255, "&Dobbelt rod", RootCount::Double);
    c.Option3 = option("Option3", 960, 1215, 255, "&Ingen rødder", RootCount::None);
    c.rootCount = OptionAnswer<RootCount>({c.Option1, c.Option2, c.Option3});
    // RootRows takes element 0 of each label array, the elements added above with index 0.
    c.rootRows = RootRows{.rod1 = c.Label3[0],
                          .rod2 = c.Label4[0],
                          .rod = c.Label1[0],
                          .first = c.Text8,
                          .second = c.Text9};

    // Text8 comes before Text9, matching the first and second roots that Command2_Click reads as
    // typed[0] and typed[1].
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text8, c.Text9}, .ok = c.Command2});
    // The covers stay as "Vis" left them until the next exercise.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true});
    // Command5 is the first "Vis", and with focusFirstShowOnOpen it takes the focus when "&Hjælp"
    // opens the panel.
    panels.addForAll({.panel = c.Picture2,
                      .covers = {c.Label88, c.Label89, c.Label90},
                      .firstShow = c.Command5});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
