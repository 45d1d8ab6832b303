// The stored layout of the level-1 vertical-addition window, in stored order:
// the first control lies in front, so the help panel comes before the result
// plot it covers, the cover label before the given functions, and each
// underlined sign before the caption it overlays.

#include "drills/vertical_addition/laddi1.h"

#include "exercise/colors.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

// With the underlined ">" laid into its two gaps: "for Q ≥ 0, P ≥ 0".
const QString kDomainText = QStringLiteral("for Q  0, P  0");
const QString kFirstRowText = QStringLiteral("for          0<Q");
constexpr float kFirstRowLeft = 1830;

constexpr ColumnPlace kColumn{.left = 4200, .top = 3240};
constexpr auto kWide = PanelButtonWidth::Wide;

const VerticalPlotsDesign kPlots{.smallFrameHeight = 2580,
                                 .smallFrameUnitY = 280.496,
                                 .resultFrameTop = 13,
                                 .resultFrameUnitX = 285.642,
                                 .resultPlotWidth = 2285,
                                 .qLabels = {"Label42", "Label43", "Label45"},
                                 .resultP = "Label44"};

LabelSpec Domain(int index, float left) {
    LabelSpec spec = TextLabelSpec("Label52", left, 2880, 0, 195, kDomainText);
    spec.index = index;
    spec.autoSize = true;
    return spec;
}

// The ">" in gap `gap` (0 after "Q", 1 after "P") of the domain caption.
LabelSpec DomainSign(float domainLeft, int gap) {
    const int at = static_cast<int>(kDomainText.indexOf(QStringLiteral("  "), gap == 0 ? 0 : 6));
    return UnderlinedSignOver("Label49", domainLeft, 2880, kDomainText, at, 2, QStringLiteral(">"));
}

} // namespace

void Laddi1::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    c.Picture7 = l.add(HelpPanelSpec("Picture7", 5880, 0, 3615, 6135));
    PictureBox* p = c.Picture7;
    // "&Luk" lies in front of the result boxes of step 2, which reach down
    // over its top.
    c.Luk =
        l.add(PanelButtonSpec("Luk", kCloseCaption, 2880, 5640, kWide, [this] { luk_Click(); }), p);
    l.add(Element(PanelTextSpec("Label6", 80, 120, 135, 255, "1)"), 0), p);
    l.add(PanelTextSpec("Label1", 240, 120, 3255, 1335, kFindIntervalsText), p);
    c.Vis1 =
        l.add(PanelButtonSpec("Vis1", kShowCaption, 240, 1560, kWide, [this] { Vis1_Click(); }), p);
    c.Label46 = l.add(PanelTextSpec("Label46", 240, 2040, 2895, 495, {}), p);
    l.add(Element(PanelTextSpec("Label6", 80, 2640, 135, 255, "2)"), 1), p);
    l.add(PanelTextSpec("Label2", 240, 2640, 3255, 1095,
                        "Bestem forskrifterne for de resulterende funktioner ved først at bestemme "
                        "hvilke af de opgivne funktioner der er defineret i de fundne intervaller "
                        "og dernæst lægge deres alfa- og betaværdier sammen."),
          p);
    c.Vis2 =
        l.add(PanelButtonSpec("Vis2", kShowCaption, 240, 3720, kWide, [this] { Vis2_Click(); }), p);
    c.Picture8 = l.add(SolutionBoxSpec("Picture8", 240, 4200, 3495, 1215), p);
    l.add(PanelTextSpec("Label47", 0, 120, 3495, 255, "Den resulterende funktion bliver:"),
          c.Picture8);
    c.Label48 = l.add(PanelTextSpec("Label48", 0, 480, 3495, 255, {}), c.Picture8);
    c.Picture9 = l.add(SolutionBoxSpec("Picture9", 240, 4200, 3495, 1695), p);
    l.add(PanelTextSpec("Label50", 0, 0, 3495, 255, "De resulterende funktioner bliver:"),
          c.Picture9);
    c.Label51 = l.add(PanelTextSpec("Label51", 0, 360, 3495, 255, {}), c.Picture9);
    c.Label54 = l.add(PanelTextSpec("Label54", 0, 720, 3495, 255, {}), c.Picture9);

    // The given functions "P= aQ + b for Q ≥ 0, P ≥ 0", covered until the
    // first exercise has written them.
    c.Label53 = l.add(WindowCoverSpec("Label53", 240, 2880, 5535, 375));
    l.add(Element(DomainSign(1400, 0), 0));
    l.add(Element(DomainSign(1400, 1), 2));
    l.add(Domain(0, 1400));
    c.Label5 = l.add(TextLabelSpec("Label5", 585, 2880, 870, 195, "L5"));
    l.add(Element(DomainSign(4220, 0), 3));
    l.add(Element(DomainSign(4220, 1), 1));
    l.add(Domain(1, 4220));
    c.Label3 = l.add(TextLabelSpec("Label3", 3405, 2880, 930, 195, "L3"));
    l.add(TextLabelSpec("Label21", 360, 3360, 3015, 495, kAddInstructionText));

    l.add(TextLabelSpec("Label40", 555, 0, 135, 195, "P"));
    l.add(TextLabelSpec("Label41", 3360, 0, 135, 195, "P"));
    c.plots = AddVerticalPlots(l, kPlots);

    // The interval rows: "P= [slope] Q + [intercept] for 0 ≤ Q ≤ [upper]" and
    // "P= [slope] Q + [intercept] for [lower] < Q ≤ [upper]". The boxes stand
    // in front of the captions they reach over.
    c.Text1 = l.add(RowBoxSpec("Text1", 480, 4080));
    c.Text2 = l.add(RowBoxSpec("Text2", 1320, 4080));
    c.Text3 = l.add(RowBoxSpec("Text3", 2880, 4080));
    c.Text4 = l.add(RowBoxSpec("Text4", 480, 4440));
    c.Text5 = l.add(RowBoxSpec("Text5", 1320, 4440));
    c.Text6 = l.add(RowBoxSpec("Text6", 2040, 4440));
    c.Text7 = l.add(RowBoxSpec("Text7", 2880, 4440));
    c.Label9 = l.add(RowTextSpec("Label9", 240, 4080, "P="));
    c.Label11 = l.add(RowTextSpec("Label11", 1040, 4080, "Q +"));
    c.Label39 = l.add(UnderlinedSignOver("Label39", kFirstRowLeft, 4080, kFirstRowText,
                                         static_cast<int>(kFirstRowText.indexOf(u'<'))));
    // The upper bound's "≤" follows the "Q" as drawn.
    c.Label37 = l.add(UnderlinedSignSpec(
        "Label37",
        CaptionCharLeft(kFirstRowLeft, kFirstRowText, static_cast<int>(kFirstRowText.size())),
        4080));
    c.Label13 = l.add(RowTextSpec("Label13", kFirstRowLeft, 4080, kFirstRowText, 1215));
    l.add(RowTextSpec("Label15", 240, 4440, "P="));
    l.add(RowTextSpec("Label17", 1040, 4440, "Q +"));
    l.add(RowTextSpec("Label19", 1830, 4440, "for"));
    c.Label38 = l.add(UnderlinedSignOver("Label38", 2550, 4440, QStringLiteral("<Q"), 0));
    c.Label4 = l.add(UnderlinedSignSpec("Label4", 2760, 4440));
    l.add(RowTextSpec("Label20", 2550, 4440, "<Q"));

    AddButtonColumn(l,
                    {.place = kColumn,
                     .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                     .help = {"Command6", [this] { Command6_Click(); }, &c.Command6},
                     .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                     .give = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                     .verdict = VerdictDesign::Two("Label23", "Label22", StoredColor(0x000000FF)),
                     .onStart = [this] { Timer1_Timer(); }});
    UseAnswerBoxes(
        AnswerChain{.boxes = {c.Text1, c.Text2, c.Text3, c.Text4, c.Text5, c.Text6, c.Text7},
                    .ok = c.Command2,
                    .whenOkHidden = c.Command1},
        QStringLiteral(" "));
    // One panel; "&Hjælp" moves the focus to its first "Vis". What the steps
    // showed stays until "&Ny opgave".
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true});
    panels.addForAll(
        {.panel = c.Picture7, .revealed = {c.Picture8, c.Picture9}, .firstShow = c.Vis1});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
