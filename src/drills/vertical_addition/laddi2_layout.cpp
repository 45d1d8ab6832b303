// The stored layout of the level-2 vertical-addition window, in stored order:
// the first control lies in front, so the help panel comes before the result
// plot it covers, the cover label before the given functions, and each
// underlined sign and number before the template line it overlays.

#include "drills/vertical_addition/laddi2.h"

#include "exercise/colors.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

constexpr ColumnPlace kColumn{.left = 4200, .top = 3240};
constexpr auto kWide = PanelButtonWidth::Wide;

const VerticalPlotsDesign kPlots{.smallFrameHeight = 2600,
                                 .smallFrameUnitY = 280.51,
                                 .resultFrameTop = 0,
                                 .resultFrameUnitX = 285.351,
                                 .resultPlotWidth = 2283,
                                 .qLabels = {"Label66", "Label67", "Label69"},
                                 .resultP = "Label68"};

// A number of a given function, written into a gap of its template line.
// Only its digits cover the template. Without a width it sizes itself from
// its Left; with one it is aligned to the right.
LabelSpec GapNumber(QString name, float left, float top, float width = 0) {
    LabelSpec spec = TextLabelSpec(std::move(name), left, top, width, 225, {});
    spec.alignment = width > 0 ? Alignment::Right : Alignment::Left;
    spec.autoSize = width == 0;
    spec.transparent = true;
    return spec;
}
constexpr float kSlopeWidth = 150, kKinkWidth = 165;
constexpr float kFirstTop = 2780, kSecondTop = 3020;

// Where one given function's lines stand: the template labels, the number
// labels laid over their gaps and the underlined signs that make "<" and ">"
// read "≤" and "≥". The numbers and signs stand where the templates' gaps and
// characters are drawn (the "+" form of the second line), not at the stored
// Lefts, which the stored face's narrower blanks would leave beside them.
struct GivenDesign {
    // Template, slope, intercept and kink of the first piece, then of the
    // second.
    std::array<const char*, 8> names;
    float left, secondWidth;
    const char *zeroSign, *kinkSign;
    int atLeastIndex;
};
const std::array<GivenDesign, 2> kGiven{{
    {{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label41", "Label42"},
     735,
     2400,
     "Label62",
     "Label55",
     1},
    {{"Label43", "Label44", "Label45", "Label46", "Label47", "Label48", "Label49", "Label50"},
     3615,
     2280,
     "Label63",
     "Label56",
     0},
}};

int At(const QString& caption, QStringView part, int from = 0) {
    return static_cast<int>(caption.indexOf(part, from));
}

// The slope, right-aligned, centred in the blanks between "P=" and "Q".
float SlopeLeft(float left, const QString& line) {
    const int gap = At(line, u"  ");
    return CaptionSpanCentre(left, line, gap, At(line, u"Q") - gap) - kSlopeWidth / 2;
}

// The intercept starts one blank after the "+".
float InterceptLeft(float left, const QString& line) {
    return CaptionCharLeft(left, line, At(line, u"+") + 2);
}

LabelSpec Template(QString name, float left, float top, float width) {
    return TextLabelSpec(std::move(name), left, top, width, 225, {});
}

// The stored names of one interval row's controls.
struct RowDesign {
    int firstBox;
    const char *p, *q, *forLabel, *forCaption;
    const char* lessQ;     // the "<Q" after the lower box
    const char* lowerSign; // underlined over the "<" of the lower bound
    const char* upperSign; // underlined before the upper box
};
const std::array<RowDesign, 4> kRows{{
    {1, "Label9", "Label11", "Label13", " for         0<Q", nullptr, "Label60", "Label57"},
    {4, "Label15", "Label17", "Label19", " for", "Label20", "Label61", "Label58"},
    {8, "Label21", "Label22", "Label23", " for", "Label37", nullptr, "Label59"},
    {12, "Label51", "Label52", "Label53", " for", "Label54", nullptr, "Label80"},
}};

constexpr float kForLeft = 2280, kLessQLeft = 3000;

} // namespace

void Laddi2::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    c.Picture7 = l.add(HelpPanelSpec("Picture7", 5880, 0, 3615, 6135));
    PictureBox* p = c.Picture7;
    // "&Luk" lies in front of the last result line, which reaches its top.
    c.Luk =
        l.add(PanelButtonSpec("Luk", kCloseCaption, 2880, 5640, kWide, [this] { luk_Click(); }), p);
    l.add(Element(PanelTextSpec("Label78", 80, 120, 135, 255, "1)"), 0), p);
    l.add(PanelTextSpec("Label81", 240, 120, 3255, 1335, kFindIntervalsText), p);
    c.Vis1 =
        l.add(PanelButtonSpec("Vis1", kShowCaption, 240, 1560, kWide, [this] { Vis1_Click(); }), p);
    c.Label70 = l.add(PanelTextSpec("Label70", 240, 2040, 3255, 255, {}), p);
    // A long interval list takes a second line, over the blank Label72.
    c.Label71 = l.add(PanelTextSpec("Label71", 240, 2280, 3255, 495, {}), p);
    c.Label72 = l.add(PanelTextSpec("Label72", 240, 2520, 3255, 255, {}), p);
    l.add(Element(PanelTextSpec("Label78", 80, 2880, 135, 255, "2)"), 1), p);
    // Stored 3375 wide, which reaches past the panel's border: kept inside
    // it, the text breaks before the edge instead of being cut off.
    l.add(PanelTextSpec("Label79", 240, 2880, 3255, 975,
                        "Bestem forskrifterne for de resulterende funktioner ved først at bestemme "
                        "hvilke grafer der er defineret i de fundne intervaller og dernæst lægge "
                        "deres alfa- og betaværdier sammen."),
          p);
    c.Vis2 =
        l.add(PanelButtonSpec("Vis2", kShowCaption, 240, 3960, kWide, [this] { Vis2_Click(); }), p);
    LabelSpec heading =
        PanelTextSpec("Label77", 240, 4440, 3255, 255, "De resulterende funktioner bliver:");
    heading.visible = false;
    c.Label77 = l.add(heading, p);
    for (int i = 0; i < 4; ++i)
        c.lines[static_cast<std::size_t>(i)] =
            l.add(PanelTextSpec(QStringLiteral("Label%1").arg(73 + i), 240, 4680 + 240.0f * i, 3495,
                                255, {}),
                  p);

    // The given functions: "P= α Q + β for 0 ≤ Q ≤ K" and "P= α Q ± |β| for
    // K < Q, P ≥ 0", covered until the first exercise has written them.
    c.Label83 = l.add(WindowCoverSpec("Label83", 240, 2760, 5535, 495));
    for (std::size_t f = 0; f < kGiven.size(); ++f) {
        const GivenDesign& d = kGiven[f];
        PieceLabels& labels = c.given[f];
        const QString& first = kFirstPieceTemplate;
        const QString& second = kSecondPieceTemplate;
        // "for 0 ≤ Q ≤ K": the kink's sign and number follow the template.
        const auto firstEnd = static_cast<int>(first.size());
        l.add(UnderlinedSignOver(d.zeroSign, d.left, kFirstTop, first, At(first, u"<")));
        l.add(UnderlinedSignSpec(d.kinkSign, CaptionCharLeft(d.left, first, firstEnd), kFirstTop));
        labels.firstSlope =
            l.add(GapNumber(d.names[1], SlopeLeft(d.left, first), kFirstTop, kSlopeWidth));
        labels.firstIntercept =
            l.add(GapNumber(d.names[2], InterceptLeft(d.left, first), kFirstTop));
        labels.firstKink = l.add(
            GapNumber(d.names[3], CaptionCharLeft(d.left, first + u'<', firstEnd + 1), kFirstTop));
        labels.firstTemplate = l.add(Template(d.names[0], d.left, kFirstTop, 1965));
        // "for K < Q, P ≥ 0": the kink right-aligned in the blanks before "<Q".
        l.add(Element(UnderlinedSignOver("Label82", d.left, kSecondTop, second, At(second, u">"), 1,
                                         QStringLiteral(">")),
                      d.atLeastIndex));
        labels.secondSlope =
            l.add(GapNumber(d.names[5], SlopeLeft(d.left, second), kSecondTop, kSlopeWidth));
        labels.secondIntercept =
            l.add(GapNumber(d.names[6], InterceptLeft(d.left, second), kSecondTop));
        const int kinkGap = At(second, u"    ", At(second, u"for"));
        labels.secondKink = l.add(
            GapNumber(d.names[7], CaptionSpanCentre(d.left, second, kinkGap, 4) - kKinkWidth / 2,
                      kSecondTop, kKinkWidth));
        labels.secondTemplate = l.add(Template(d.names[4], d.left, kSecondTop, d.secondWidth));
    }
    l.add(TextLabelSpec("Label38", 840, 3360, 3015, 495, kAddInstructionText));

    l.add(TextLabelSpec("Label64", 555, 0, 135, 195, "P"));
    l.add(TextLabelSpec("Label65", 3360, 0, 135, 195, "P"));
    c.plots = AddVerticalPlots(l, kPlots);

    // Four interval rows, "P= [slope] Q + [intercept] for [lower] < Q < [upper]",
    // the first from the fixed 0. The boxes stand in front of the captions
    // they reach over, the underlined signs in front of the "<" they overlay.
    std::vector<TextBox*> boxes;
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const RowDesign& d = kRows[r];
        const float top = 4080 + 360.0f * static_cast<float>(r);
        const auto box = [&](int number, float left) {
            TextBox* b = l.add(RowBoxSpec(QStringLiteral("Text%1").arg(number), left, top));
            boxes.push_back(b);
            return b;
        };
        std::vector<WidgetControl*>& row = c.rows[r];
        row.push_back(box(d.firstBox, 960));
        row.push_back(box(d.firstBox + 1, 1800));
        if (r > 0)
            row.push_back(box(d.firstBox + 2, 2520));
        TextBox* upperBox = box(d.firstBox + (r > 0 ? 3 : 2), 3360);
        // Row 1's signs stand on the "<" of its caption and after its "Q";
        // the others' on the "<" of "<Q" and on the "<" that "<Q<" ends with,
        // or after "<Q" where the caption stops there.
        const QString forCaption = QString::fromUtf8(d.forCaption);
        const QString lessQ = QStringLiteral("<Q<");
        if (d.lowerSign) {
            Label* sign =
                l.add(r == 0 ? UnderlinedSignOver(d.lowerSign, kForLeft, top, forCaption,
                                                  At(forCaption, u"<"))
                             : UnderlinedSignOver(d.lowerSign, kLessQLeft, top, lessQ, 0));
            // The lone row's "≤" shows only with one interval; row 1's always.
            if (r == 0)
                row.push_back(sign);
            else
                c.Label61 = sign;
        }
        c.uppers[r] = {
            l.add(r == 0 ? UnderlinedSignSpec(d.upperSign,
                                              CaptionCharLeft(kForLeft, forCaption,
                                                              static_cast<int>(forCaption.size())),
                                              top)
                         : UnderlinedSignOver(d.upperSign, kLessQLeft, top, lessQ, 2)),
            upperBox};
        row.push_back(l.add(RowTextSpec(d.p, 720, top, "P=")));
        row.push_back(l.add(RowTextSpec(d.q, 1520, top, "Q +")));
        row.push_back(l.add(RowTextSpec(d.forLabel, kForLeft, top, forCaption)));
        if (d.lessQ)
            row.push_back(l.add(RowTextSpec(d.lessQ, kLessQLeft, top, "<Q")));
    }
    c.Text1 = boxes[0];
    c.Text4 = boxes[3];
    c.Label37 = static_cast<Label*>(c.rows[2].back());

    AddButtonColumn(l,
                    {.place = kColumn,
                     .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                     .help = {"Command3", [this] { Command3_Click(); }, &c.Command3},
                     .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                     .give = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                     .verdict = VerdictDesign::Two("Label40", "Label39", StoredColor(0x000000C0)),
                     .onStart = [this] { Timer1_Timer(); }});
    UseAnswerBoxes(AnswerChain{.boxes = boxes, .ok = c.Command2, .whenOkHidden = c.Command1},
                   QStringLiteral(" "));
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true});
    panels.addForAll({.panel = c.Picture7, .firstShow = c.Vis1});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
