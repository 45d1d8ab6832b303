// The stored layout of the roots-and-vertex window, which has no help panel.

#include "drills/quadratic/quadratic_layout.h"
#include "drills/quadratic/rogt.h"
#include "exercise/colors.h"

namespace nbx {

namespace {

// The corner of the button column, in the same twips as the other coordinates.
constexpr ColumnPlace kColumn{.left = 6360, .top = 3240};
const FontSpec kBold12Font{.size = 12, .bold = true};

// A label of the exercise, stored hidden.
LabelSpec hiddenText(QString name, float left, float top, float width, float height,
                     QString caption, const FontSpec& font = kBold975Font) {
    // Wraps a plain label spec so the label starts hidden; the exercise code shows it.
    return Hidden(
        TextLabelSpec(std::move(name), left, top, width, height, std::move(caption), font));
}

// An answer box in the window's bold font, stored hidden; tabIndex sets its place in the Tab
// order.
TextBoxSpec hiddenBox(QString name, float left, float top, float width, float height,
                      int tabIndex) {
    return Hidden(
        InFont(AnswerBoxSpec(std::move(name), left, top, width, height, tabIndex), kBold975Font));
}

} // namespace

void Rogt::BuildWindow(Layout& l) {
    // The control pointers filled below are the ones the window's click handlers use, so each must
    // be set before any handler runs.
    Controls& c = NewControls();

    // The plot with its axis letters and numbers.
    c.Picture1 = l.add(ParabolaPlotBox(360, 240));
    PictureBox* plot = c.Picture1;
    l.add(PlotAxisNumber("Label26", 490, 2040, "-10"), plot);
    l.add(PlotAxisNumber("Label25", 1210, 2040, "-5"), plot);
    l.add(PlotAxisNumber("Label12", 2550, 2040, "5"), plot);
    l.add(PlotAxisNumber("Label13", 3220, 2040, "10"), plot);
    l.add(PlotAxisNumber("Label1", 1680, 600, "10"), plot);
    l.add(PlotAxisNumber("Label11", 1800, 1210, "5"), plot);
    l.add(PlotAxisNumber("Label23", 1800, 2520, "-5"), plot);
    l.add(PlotAxisNumber("Label24", 1680, 3230, "-10"), plot);
    l.add(TextLabelSpec("Label27", 2160, 0, 135, 255, "P", kBoldFont));
    l.add(TextLabelSpec("Label28", 4440, 2160, 135, 255, "Q", kBoldFont));

    // The answer boxes come before the labels of their rows, which overlap
    // them by a few twips: a box lies in front of the labels around it.
    c.Text10 = l.add(hiddenBox("Text10", 6600, 1680, 1215, 375, 5));
    c.Text11 = l.add(hiddenBox("Text11", 6600, 2160, 1215, 360, 6));
    c.Text14 = l.add(hiddenBox("Text14", 6600, 2760, 975, 375, 7));
    c.Text15 = l.add(hiddenBox("Text15", 7800, 2760, 975, 360, 8));

    // The statement, the polynomial, the root rows and the vertex row.
    LabelSpec label22 = hiddenText("Label22", 4680, 240, 4695, 615,
                                   "Bestem rødder og toppunktet i følgende andengradspolynomium");
    // The statement is far longer than the label is wide, so it breaks over the label's lines.
    label22.wordWrap = true;
    c.Label22 = l.add(label22);
    LabelSpec label5 = hiddenText("Label5", 5160, 1080, 345, 240, "P =");
    // "P =" and the polynomial size themselves, since the polynomial's text is written only when
    // an exercise is posed.
    label5.autoSize = true;
    c.Label5 = l.add(label5);
    // Unlike its neighbours, the polynomial label is not stored hidden; it starts empty.
    LabelSpec label29 = TextLabelSpec("Label29", 5640, 1080, 75, 240, {}, kBold975Font);
    label29.autoSize = true;
    c.Label29 = l.add(label29);
    c.Label3 = l.add(hiddenText("Label3", 5640, 1680, 855, 375, "Rod 1", kBold12Font));
    c.Label4 = l.add(hiddenText("Label4", 5640, 2160, 855, 375, "Rod 2", kBold12Font));
    // "Rod" shares the row of "Rod 2"; RootRows::Show never shows both at once.
    c.Label7 = l.add(hiddenText("Label7", 5880, 2160, 495, 375, "Rod", kBold12Font));
    c.Label2 = l.add(hiddenText("Label2", 4680, 2760, 2175, 375, "Toppunkt: (Q;P)=("));
    c.Label14 = l.add(hiddenText("Label14", 7560, 2760, 255, 375, " ;"));
    c.Label15 = l.add(hiddenText("Label15", 8880, 2760, 135, 375, ")"));

    // The button column.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command5", [this] { Command5_Click(); }, &c.Command5, 1},
                        .help = {"Command2", [this] { Command2_Click(); }, &c.Command2, 2},
                        .ok = {"Command1", [this] { Command1_Click(); }, &c.Command1, 3},
                        .give = {"Command9", [this] { Command9_Click(); }, &c.Command9, 4},
                        .verdict = VerdictDesign::Two("Label10", "Label9", StoredColor(0x000000FF)),
                        .newExerciseShownOnLoad = true,
                        .okStoredHidden = true});

    // The number-of-roots choice below the plot.
    c.Frame1 = l.add(FrameSpec{.name = "Frame1",
                               .left = 960,
                               .top = 4320,
                               .width = 1695,
                               .height = 1335,
                               .caption = "Rødderne",
                               .visible = false});
    // Every option sits in Frame1, starts hidden and passes its own RootCount to Option_Click, so
    // the handler never has to ask which button was clicked.
    const auto option = [&](QString name, float top, float width, QString caption, int tabIndex,
                            RootCount stands) {
        return l.add(OptionButtonSpec{.name = std::move(name),
                                      .left = 240,
                                      .top = top,
                                      .width = width,
                                      .height = 195,
                                      .tabIndex = tabIndex,
                                      .caption = std::move(caption),
                                      .visible = false,
                                      .onClick = [this, stands] { Option_Click(stands); }},
                     c.Frame1);
    };
    c.Option1 = option("Option1", 240, 1095, "&To rødder", 9, RootCount::Two);
    c.Option2 = option("Option2", 600, 1215, "&Dobbelt rod", 10, RootCount::Double);
    c.Option3 = option("Option3", 960, 1215, "Ingen &rødder", 11, RootCount::None);
    // The options must stay in RootCount's order (two, double, none), the order Option_Click's
    // focus table and the marking of the right option assume.
    c.rootCount = OptionAnswer<RootCount>({c.Option1, c.Option2, c.Option3});
    // The root labels and boxes go to RootRows, which shows and fills them by the chosen number of
    // roots.
    c.rootRows = RootRows{
        .rod1 = c.Label3, .rod2 = c.Label4, .rod = c.Label7, .first = c.Text10, .second = c.Text11};

    // Enter leads through the roots, then P before Q.
    UseAnswerBoxes(
        AnswerChain{.boxes = {c.Text10, c.Text11, c.Text15, c.Text14}, .ok = c.Command1});
}

} // namespace nbx
