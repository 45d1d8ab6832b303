// The stored layout of the fraction window, in stored order: the help panel
// comes first, so it lies in front of everything it is opened over.

#include "drills/algebra/brok.h"

#include "exercise/colors.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

// The top-left corner where AddButtonColumn places the column of main buttons. Its left edge lies
// beyond the right end of the lowest-terms display at 5040 + 975 = 6015.
constexpr ColumnPlace kColumn{.left = 6960, .top = 1560};
// Both of the help panel's buttons, "Vis" and the close button, use the narrow width.
constexpr auto kNarrow = PanelButtonWidth::Narrow;

// The exercise, the answer boxes and the lowest-terms display are set in
// 18 pt.
const FontSpec kLarge{.size = 18};

// Builds a text label for inside a panel and then applies the alignment. When the caption is left
// empty, code fills the label in later.
LabelSpec panelText(QString name, float left, float top, float width, float height,
                    QString caption = {}, Alignment alignment = Alignment::Left) {
    return Aligned(PanelTextSpec(std::move(name), left, top, width, height, std::move(caption)),
                   alignment);
}

// The 18 pt labels have no stored caption, so the exercise numbers and the lowest-terms display
// start blank until code writes them.
LabelSpec largeText(QString name, float left, float top, float width, float height,
                    Alignment alignment = Alignment::Left) {
    return Aligned(TextLabelSpec(std::move(name), left, top, width, height, {}, kLarge), alignment);
}

} // namespace

// Each control is added in stored order, and each control the code reaches later is kept in
// Controls. The answer chain and the panel rules are set up last because they point at controls
// that must already exist.
void Brok::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    constexpr auto kCenter = Alignment::Center;

    // The help panel.
    c.Picture1 = l.add(WithTab(HelpPanelSpec("Picture1", 600, 2880, 5655, 3015), 20));
    // Every control added with p as its parent lies inside the help panel.
    PictureBox* p = c.Picture1;
    l.add(panelText("Label13", 360, 120, 1335, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line13", 1440, 360, 360), p);
    l.add(panelText("Label14", 3120, 120, 1215, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line14", 4080, 3120, 360), p);
    c.Label15 = l.add(panelText("Label15", 600, 480, 4335, 255, "Label15", kCenter), p);
    c.Label24 = l.add(panelText("Label24", 600, 840, 4335, 615), p);
    // Both elements share the name Label16 and differ only by index 0 and 1. The array is local
    // because nothing later touches it.
    ControlArray<Label> label16;
    l.add(label16, Element(panelText("Label16", 240, 1560, 135, 255, "a"), 0), p);
    l.add(label16, Element(panelText("Label16", 240, 1800, 135, 255, "b"), 1), p);
    l.add(RuleSpec("Line5", 240, 360, 1770), p);
    c.Label17 = l.add(panelText("Label17", 480, 1680, 135, 255, "+"), p);
    l.add(panelText("Label18", 720, 1560, 135, 255, "c"), p);
    l.add(panelText("Label19", 720, 1800, 135, 255, "d"), p);
    l.add(RuleSpec("Line6", 720, 840, 1770), p);
    l.add(panelText("Label20", 960, 1680, 135, 255, "="), p);
    // AutoSized lets the general numerator formula grow past the stored width of 660.
    c.Label21 = l.add(AutoSized(panelText("Label21", 1200, 1560, 660, 195, "a*b + c*d")), p);
    c.Label22 = l.add(panelText("Label22", 1200, 1800, 735, 255, "Label22", kCenter), p);
    c.Line7 = l.add(RuleSpec("Line7", 1200, 1920, 1770), p);
    // The panel's own tab index is 20, and Command5 and Command6 take 21 and 22, so tabbing inside
    // the panel goes "Vis" first and then the close button.
    c.Command5 = l.add(WithTab(PanelButtonSpec("Command5", kShowCaption, 2160, 1560, kNarrow,
                                               [this] { Command5_Click(); }),
                               21),
                       p);
    c.Command6 = l.add(WithTab(PanelButtonSpec("Command6", kCloseCaption, 2160, 2520, kNarrow,
                                               [this] { Command6_Click(); }),
                               22),
                       p);

    // The current-solution box: row 1 a/b op c/d = expanded fraction, row 2
    // = values = third step.
    c.Picture2 = l.add(SolutionBoxSpec("Picture2", 3000, 1440, 2655, 1335), p);
    PictureBox* s = c.Picture2;
    // The brokk array lives in Controls, so code can fill each element by index. The lambda adds
    // one element at a time into the solution box s.
    ControlArray<Label>& k = c.brokk;
    const auto brokk = [&](int index, float left, float top, float width, float height,
                           QString caption = {}, Alignment alignment = Alignment::Left) {
        return l.add(
            k,
            Element(panelText("brokk", left, top, width, height, std::move(caption), alignment),
                    index),
            s);
    };
    // Elements 0 and 1 hold a over b, with "3" and "4" as stored captions. Element 2 is the
    // operator, 3 and 4 are c over d, and 5 is "=".
    brokk(0, 0, 120, 255, 255, "3", kCenter);
    brokk(1, 0, 360, 255, 255, "4", kCenter);
    l.add(RuleSpec("Line8", 0, 240, 330), s);
    brokk(2, 300, 240, 135, 255);
    brokk(3, 480, 120, 255, 255, {}, kCenter);
    brokk(4, 480, 360, 255, 255, {}, kCenter);
    l.add(RuleSpec("Line9", 480, 720, 330), s);
    brokk(5, 840, 240, 135, 255, "=");
    // Elements 6 and 7 hold the expanded fraction and are auto-sized because the products vary in
    // length. Row 2 follows: element 8 is "=", 9 and 10 hold the values, 11 is "=", and 12 and 13
    // hold the third step.
    l.add(k, Element(AutoSized(panelText("brokk", 1080, 120, 45, 195)), 6), s);
    l.add(k, Element(AutoSized(panelText("brokk", 1080, 360, 45, 195)), 7), s);
    c.Line10 = l.add(RuleSpec("Line10", 1080, 1800, 330), s);
    brokk(8, 840, 840, 135, 255, "=");
    brokk(9, 1080, 720, 255, 255, {}, kCenter);
    brokk(10, 1080, 960, 255, 255, {}, kCenter);
    l.add(RuleSpec("Line11", 1320, 1080, 930), s);
    brokk(11, 1440, 840, 135, 255, "=");
    brokk(12, 1680, 720, 255, 255, {}, kCenter);
    brokk(13, 1680, 960, 255, 255, {}, kCenter);
    c.Line12 = l.add(RuleSpec("Line12", 1680, 1920, 930), s);
    // Hidden at the start, Label23 sits between elements 12 and 13, centred on the third step's
    // row.
    c.Label23 = l.add(Hidden(panelText("Label23", 1680, 840, 255, 255, "Label23")), s);

    // The button column; "&OK" is stored visible. Nothing else reaches into
    // the column, so its verdict label, stored further down, is added with it.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1, 0},
                        .help = {"Command4", [this] { Command4_Click(); }, &c.Command4, 4},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2, 3},
                        .give = {"Command3", [this] { Command3_Click(); }, &c.Command3, 5},
                        .verdict = VerdictDesign::One("Label6")});

    // The answer: the numerator over the denominator.
    TextBoxSpec text2 = AnswerBoxSpec("Text2", 3720, 2160, 615, 435, 2);
    // AnswerBoxSpec takes no font, so the 18 pt font is set on the spec before it is added.
    text2.font = kLarge;
    // Text2 is the denominator below the bar. It is stored before Text1, but its tab index of 2
    // still puts the numerator first.
    c.Text2 = l.add(text2);
    TextBoxSpec text1 = AnswerBoxSpec("Text1", 3720, 1680, 615, 465, 1);
    text1.font = kLarge;
    c.Text1 = l.add(text1);

    // The lowest-terms display beside it.
    c.Label12 = l.add(largeText("Label12", 5040, 1920, 975, 375));
    // Line4 and the "=" Label10 start hidden, so an empty display shows no bar or sign.
    c.Line4 = l.add(Hidden(RuleSpec("Line4", 5040, 5520, 2160)));
    c.Label11 = l.add(largeText("Label11", 5160, 2160, 615, 495));
    c.Label10 = l.add(Hidden(TextLabelSpec("Label10", 4560, 2040, 375, 255, "=")));
    c.Label9 = l.add(largeText("Label9", 5160, 1680, 615, 495));

    // The exercise.
    l.add(TextLabelSpec("Label8", 600, 1080, 3855, 375, "Løs opgaven", kBold975Font));
    l.add(TextLabelSpec("Label7", 3120, 2040, 255, 255, "="));
    LineShapeSpec line3 = RuleSpec("Line3", 3720, 4320, 2160);
    // A border width of 2 makes the answer's bar thicker than the exercise's bars Line1 and Line2.
    line3.borderWidth = 2;
    l.add(line3);
    // Line2 with Label4 over Label5 is c/d, Label3 between the fractions is the operator, and
    // Line1 with Label1 over Label2 is a/b.
    c.Line2 = l.add(RuleSpec("Line2", 2160, 2520, 2160));
    c.Label5 = l.add(largeText("Label5", 2160, 2160, 735, 495, kCenter));
    c.Label4 = l.add(largeText("Label4", 2160, 1680, 735, 375, kCenter));
    c.Label3 = l.add(largeText("Label3", 1560, 1920, 495, 615));
    c.Line1 = l.add(RuleSpec("Line1", 600, 960, 2160));
    c.Label2 = l.add(largeText("Label2", 600, 2160, 735, 495, kCenter));
    c.Label1 = l.add(largeText("Label1", 600, 1680, 735, 375, kCenter));

    // Text1 and then Text2 is the same order as JudgeFraction's Judgement, numerator then
    // denominator. "&OK" ends the chain.
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text1, c.Text2}, .ok = c.Command2});
    // "&Hjælp" moves the focus to "Vis"; closing hides the worked solution.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true, .closeUndoesReveals = true});
    // Picture2 is listed as revealed, so closing the panel hides it again. Command5 gets the focus
    // when the panel opens.
    panels.addForAll({.panel = c.Picture1, .revealed = {c.Picture2}, .firstShow = c.Command5});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
