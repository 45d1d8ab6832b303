// The stored layout of the two-equation window, in stored order: the help
// panels come first, so they lie over the plot, its labels and its ticks;
// inside them each not-equal sign comes before the text whose blanks it
// fills, so it is drawn over it.

#include "drills/algebra/tomto.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

constexpr ColumnPlace kColumn{.left = 7800, .top = 360, .order = ColumnOrder::OkBeforeHelp};
constexpr auto kNarrow = PanelButtonWidth::Narrow;
const FontSpec kPlain135{.size = 13.5f};
const FontSpec kPlain18{.size = 18};
const FontSpec kSymbol{.symbol = true};

LineShapeSpec segment(QString name, float x1, float y1, float x2, float y2, int index = -1) {
    return LineShapeSpec{
        .name = std::move(name), .index = index, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}

} // namespace

// Help panels are added first, and every spec passed with `p` or `s` becomes a child of that
// parent. Each control a handler uses is stored in `c`; Label1, Label52 and the axis names are
// added without being kept.
void tomto::BuildWindow(Layout& l) {
    Controls& c = NewControls();
    // Builds each panel caption with the plain font unless a font is given, so the calls below
    // only differ in place, size and text.
    const auto text = [](QString name, float left, float top, float width, float height,
                         QString caption, FontSpec font = kPlainFont) {
        return PanelTextSpec(std::move(name), left, top, width, height, std::move(caption),
                             std::move(font));
    };

    // Form a's help panel: the two line types, the task and the decision table.
    c.Picture3 = l.add(WithTab(HelpPanelSpec("Picture3", 2520, 0, 4455, 4695), 24));
    // `p` names the panel that receives children. It is pointed at Picture5 later, so every add in
    // between goes into form a's panel.
    PictureBox* p = c.Picture3;
    c.Command6 = l.add(WithTab(PanelButtonSpec("Command6", QStringLiteral("Luk"), 3720, 2040,
                                               kNarrow, [this] { Command6_Click(); }),
                               54),
                       p);
    l.add(text("Label15", 960, 120, 2655, 255, "De to linier er af typen P = a1*Q + b1"), p);
    l.add(text("Label16", 2520, 360, 1095, 255, "P = a2*Q + b2"), p);
    l.add(text("D", 120, 720, 4095, 615,
               "Du skal nu finde ud af om de to linier er sammenfaldende, parallele eller om de "
               "skærer hinanden. I sidste tilfælde skal du finde skæringspunktets koordinater"),
          p);
    // The sign at left 1200 overlaps the end of "a1" (960 to 1215) and stops just short of "a2" at
    // 1320. Because it is added before both, it lies over them.
    l.add(text("Label19", 1200, 1440, 135, 255, glyph::NotEqualSymbol, kSymbol), p);
    l.add(text("Label20", 960, 1440, 255, 255, "a1"), p);
    l.add(text("Label22", 1320, 1440, 255, 255, "a2"), p);
    l.add(text("Label23", 2160, 1440, 855, 255, "a1 = a2"), p);
    // Each of these arrays gets two elements with the same name. Element 0 is the b1 ≠ b2 row at
    // top 1680, and element 1 is the b1 = b2 row at top 2040.
    ControlArray<Label> label24, label25, label26, label21;
    l.add(label25, Element(text("Label25", 480, 1680, 135, 255, glyph::NotEqualSymbol, kSymbol), 0),
          p);
    l.add(label24, Element(text("Label24", 240, 1680, 255, 255, "b1   "), 0), p);
    l.add(label26, Element(text("Label26", 600, 1680, 375, 255, "b2  "), 0), p);
    l.add(label21, Element(text("Label21", 960, 1680, 1095, 375, "linierne skærer  hinanden"), 0),
          p);
    // The row's second verdict sits in the a1 = a2 column: unequal b gives parallel lines, and at
    // 2040 equal b gives coinciding ones.
    l.add(text("Label27", 2160, 1680, 1335, 255, "linierne er parallelle"), p);
    l.add(label24, Element(text("Label24", 240, 2040, 255, 255, "b1"), 1), p);
    l.add(label25, Element(text("Label25", 480, 2040, 135, 255, "=", kSymbol), 1), p);
    l.add(label26, Element(text("Label26", 600, 2040, 375, 255, "b2  "), 1), p);
    l.add(label21, Element(text("Label21", 960, 2040, 1095, 375, "linierne skærer  hinanden"), 1),
          p);
    l.add(text("Label28", 2160, 2040, 1335, 375, "linierne er sammenfaldende"), p);
    // The grid has horizontals at 1440, 1680, 2040 and 2400 and verticals at 120, 840, 2040 and
    // 3600. That yields a b-condition column, an a1 ≠ a2 column and an a1 = a2 column, each with
    // two result rows under a header row.
    l.add(segment("Line5", 120, 1440, 3600, 1440), p);
    l.add(segment("Line2", 120, 1680, 3600, 1680), p);
    l.add(segment("Line1", 120, 2040, 3600, 2040), p);
    l.add(segment("Line3", 120, 2400, 3600, 2400), p);
    l.add(segment("Line4", 120, 2400, 120, 1440), p);
    l.add(segment("Line8", 840, 2400, 840, 1440), p);
    l.add(segment("Line6", 2040, 2400, 2040, 1440), p);
    l.add(segment("Line7", 3600, 2400, 3600, 1440), p);

    // Form a's current-solution box: the steps in letters, then in numbers.
    c.Picture4 = l.add(WithTab(SolutionBoxSpec("Picture4", 0, 2520, 4455, 2055), 42), p);
    PictureBox* s = c.Picture4;
    c.Command5 = l.add(WithTab(PanelButtonSpec("Command5", kShowCaption, 1920, 720, kNarrow,
                                               [this] { Command5_Click(); }),
                               52),
                       s);
    l.add(text("Label18", 120, 0, 1815, 255, "Teoretisk løsning"), s);
    l.add(RuleSpec("Line14", 120, 1320, 240), s);
    l.add(text("Label33", 2400, 0, 1695, 255, kCurrentHeading), s);
    l.add(RuleSpec("Line15", 2400, 3360, 240), s);
    l.add(text("Label17", 720, 360, 2655, 255, "Find skæringspunktets koordinater"), s);
    l.add(text("Label29", 120, 720, 1695, 255, "a1Q + b1 = a2Q + b2 =>"), s);
    l.add(text("Label30", 120, 1080, 1815, 255, "(a1 - a2) * Q = b2 - b1 =>"), s);
    l.add(text("Label31", 120, 1440, 1815, 255, "Q = (b2 - b1)/(a1 - a2)"), s);
    l.add(text("Label32", 120, 1800, 1335, 255, "P = a1Q + b1"), s);
    // These four captions start empty and hidden. The same labels are listed as revealed for form
    // a at the end, so closing the panel hides them again.
    c.Label34 = l.add(Hidden(text("Label34", 2520, 720, 1815, 255, {})), s);
    c.Label35 = l.add(Hidden(text("Label35", 2520, 1080, 1815, 255, {})), s);
    c.Label36 = l.add(Hidden(text("Label36", 2160, 1440, 2175, 255, {})), s);
    c.Label37 = l.add(Hidden(text("Label37", 2160, 1800, 2175, 255, {})), s);

    // Form b's help panel: the two line types and the three rules.
    c.Picture5 = l.add(WithTab(HelpPanelSpec("Picture5", 2520, 0, 5175, 5775), 56));
    p = c.Picture5;
    c.Command4 = l.add(WithTab(PanelButtonSpec("Command4", kCloseCaption, 4080, 720, kNarrow,
                                               [this] { Command4_Click(); }),
                               7),
                       p);
    l.add(text("Label38", 600, 120, 3255, 255, "De to linier er af typen   c1*P + a1*Q + b1 = 0"),
          p);
    l.add(text("Label39", 2280, 360, 1575, 255, "c2*P + a2*Q + b2 = 0"), p);
    // The "≠" signs stand in the blank gaps of the two rules, placed over the
    // gap as the rule's caption is drawn here.
    const QString intersect = QStringLiteral("a1/a2    c1/c2  => linierne  skærer hinanden");
    const QString parallel = QStringLiteral("a1/a2 = c1/c2    b1/b2  => linierne er parallelle");
    // This is the sign's displayed text, used together with the caption to centre the sign over
    // the caption's blank gap.
    const QString notEqual = DisplayText(glyph::NotEqualSymbol, true);
    // The 5 and 4 match the gap in `intersect`: "a1/a2" fills indices 0 to 4, then four blanks
    // follow at 5 to 8. In `parallel`, "a1/a2 = c1/c2" is 13 characters, so its gap starts at 13.
    l.add(text("Label44", CentredOverCaption(120, intersect, 5, 4, notEqual, {}, {}), 720, 135, 255,
               glyph::NotEqualSymbol, kSymbol),
          p);
    l.add(text("Label41", 120, 720, 3255, 255, intersect), p);
    l.add(text("Label45", CentredOverCaption(120, parallel, 13, 4, notEqual, {}, {}), 960, 135, 255,
               glyph::NotEqualSymbol, kSymbol),
          p);
    l.add(text("Label42", 120, 960, 3495, 255, parallel), p);
    l.add(text("Label43", 120, 1200, 3975, 255,
               "a1/a2 = c1/c2 = b1/b2  => linierne er sammenfaldende   "),
          p);

    // Form b's current-solution box: elimination, then Q as a fraction.
    c.Picture6 = l.add(WithTab(SolutionBoxSpec("Picture6", 0, 1440, 5175, 4335), 64), p);
    s = c.Picture6;
    c.Command10 = l.add(WithTab(PanelButtonSpec("Command10", kShowCaption, 4080, 2520, kNarrow,
                                                [this] { Command10_Click(); }),
                                6),
                        s);
    l.add(RuleSpec("Line13", 120, 4920, 0), s);
    l.add(text("Label46", 120, 120, 1575, 255, "Teoretisk løsning"), s);
    l.add(text("Label47", 3000, 120, 1815, 255, kCurrentHeading), s);
    l.add(RuleSpec("Line11", 120, 1320, 360), s);
    l.add(RuleSpec("Line12", 3000, 3960, 360), s);
    l.add(text("Label48", 120, 480, 3855, 255,
               "Skæringspunktets koordinater findes først generelt.                 "),
          s);
    l.add(text("Label66", 120, 720, 3855, 255,
               "Ligning I ganges igennem med c2 og ligning II med c1"),
          s);
    l.add(text("Label49", 480, 1080, 2175, 255, "I   c2*c1*P+c2*a1*Q+c2*b1=0"), s);
    l.add(text("Label40", 480, 1320, 2175, 255, "II  c1*c2*P+c1*a2*Q+c1*b2=0 "), s);
    l.add(text("Label67", 840, 1680, 2175, 255, "Ligning II trækkes fra ligning I"), s);
    l.add(text("Label68", 480, 2040, 2415, 255, "(a1*c2-a2*c1)*Q+b1*c2-b2*c1=0"), s);
    l.add(text("Label69", 120, 2400, 3735, 615,
               "Q Isoleres. Indsæt værdier i udtrykket for Q. Sæt derefter den fundne Q-værdi "
               "ind i ligning I eller II og løs ligningen mht. P"),
          s);
    // This is the general fraction for Q, with the numerator at top 3120 and the denominator at
    // 3360. The rule Line9 runs from 600 to 1560 at 3330, between them and about as wide as the
    // 975-wide numerator at 600.
    l.add(text("Label50", 240, 3240, 375, 255, "Q ="), s);
    l.add(text("Label51", 600, 3120, 975, 255, "b1*c2 - b2*c1         "), s);
    l.add(RuleSpec("Line9", 600, 1560, 3330), s);
    l.add(text("Label55", 600, 3360, 975, 255, "a2*c1 - a1*c2"), s);
    // The current fraction mirrors the general one at left 3240, with Line10 between Label56 and
    // Label57. All of these are hidden and listed as revealed for form b below. The AutoSized ones
    // take their size from the captions set later.
    c.Label54 = l.add(Hidden(text("Label54", 2880, 3240, 375, 255, "Q = ")), s);
    c.Label56 = l.add(Hidden(AutoSized(text("Label56", 3240, 3120, 570, 195, {}))), s);
    c.Line10 = l.add(Hidden(RuleSpec("Line10", 3240, 3840, 3330)), s);
    c.Label57 = l.add(Hidden(AutoSized(text("Label57", 3240, 3360, 570, 195, {}))), s);
    c.Label58 = l.add(Hidden(AutoSized(text("Label58", 3000, 3600, 1290, 195, {}))), s);
    c.Label59 = l.add(Hidden(AutoSized(text("Label59", 1440, 3960, 570, 195, {}))), s);
    c.Label60 = l.add(Hidden(text("Label60", 3600, 3960, 975, 255, {})), s);

    // The statement, the two equations, the options and the answer row.
    LabelSpec label52 = TextLabelSpec(
        "Label52", 240, 0, 2295, 1215,
        "Bestem det eventuelle skæringspunkt mellem de to rette linier:", kBold975Font);
    l.add(label52);
    // The two equations start with empty captions and are filled for each exercise.
    c.Label2 = l.add(TextLabelSpec("Label2", 240, 1320, 2055, 375, {}, kBold975Font));
    c.Label3 = l.add(TextLabelSpec("Label3", 240, 1800, 2055, 375, {}, kBold975Font));
    l.add(Hidden(TextLabelSpec("Label1", 240, 2280, 1815, 735, {}, kPlain135)));
    // The frame is the parent of the three options. Their tops are measured from the frame's top.
    Frame* frame = l.add(FrameSpec{.name = "Frame1",
                                   .left = 240,
                                   .top = 3120,
                                   .width = 2175,
                                   .height = 1455,
                                   .caption = QStringLiteral("Linierne")});
    // Every option gets left 240 and height 255 inside the frame. Only the top, width, caption,
    // tab index and handler differ.
    const auto option = [&](QString name, float top, float width, QString caption, int tab,
                            std::function<void()> onClick) {
        return l.add(OptionButtonSpec{.name = std::move(name),
                                      .left = 240,
                                      .top = top,
                                      .width = width,
                                      .height = 255,
                                      .tabIndex = tab,
                                      .caption = std::move(caption),
                                      .onClick = std::move(onClick)},
                     frame);
    };
    // The options are created in LineRelation's order. The same order is handed to OptionAnswer at
    // the end, so an option's position corresponds to a relation.
    c.Option1 = option("Option1", 240, 1815, "skærer hinanden", 15, [this] { Option1_Click(); });
    c.Option2 = option("Option2", 600, 1695, "er parallelle", 16, [this] { Option2_Click(); });
    c.Option3 = option("Option3", 960, 1815, "er sammenfaldende", 17, [this] { Option3_Click(); });
    c.Label4 = l.add(Hidden(TextLabelSpec("Label4", 240, 4680, 2175, 495,
                                          "Skæringspunktets koordinater: (Q;P) =", kBold975Font)));
    // This borderless hidden box holds the answer row "(Q;P)". Text1 at left 120 is the Q box and
    // Text2 at 1320 is the P box.
    c.Picture2 = l.add(PictureBoxSpec{.name = "Picture2",
                                      .left = 120,
                                      .top = 5280,
                                      .width = 2535,
                                      .height = 495,
                                      .tabIndex = 18,
                                      .border = false,
                                      .visible = false});
    // The boxes before the brackets they touch, so they lie in front.
    TextBoxSpec text1 = AnswerBoxSpec("Text1", 120, 0, 975, 480, 4);
    text1.font = kPlain135;
    c.Text1 = l.add(text1, c.Picture2);
    TextBoxSpec text2 = AnswerBoxSpec("Text2", 1320, 0, 975, 480, 5);
    text2.font = kPlain135;
    c.Text2 = l.add(text2, c.Picture2);
    // Each bracket overlaps the box beside it. "(" spans 0 to 255 over Text1 at 120, ";" spans
    // 1200 to 1335 and reaches into Text2 at 1320, and ")" at 2280 overlaps Text2, which ends at
    // 2295. Since the boxes were added first, they lie in front.
    l.add(TextLabelSpec("Label10", 0, 0, 255, 375, "(", kPlain135), c.Picture2);
    l.add(TextLabelSpec("Label11", 1200, 0, 135, 495, ";", kPlain18), c.Picture2);
    l.add(TextLabelSpec("Label12", 2280, 0, 135, 495, ")", kPlain135), c.Picture2);

    // The plot, its axis names and numbers.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 3240,
                                      .top = 480,
                                      .width = 3645,
                                      .height = 3645,
                                      .tabIndex = 8,
                                      .backColor = BoxWhite()});
    l.add(TextLabelSpec("Label13", 3240, 120, 135, 255, "P"));
    l.add(TextLabelSpec("Label14", 7080, 4080, 135, 255, "Q"));
    // The two "0"s sit at the origin. Label9 is right-aligned with its 255-high box centred near
    // the bottom tick at 4080, and Label8 is centred on x 3240 below the axis.
    l.add(Aligned(TextLabelSpec("Label9", 2880, 3960, 255, 255, "0"), Alignment::Right));
    l.add(Aligned(TextLabelSpec("Label8", 3120, 4200, 255, 255, "0"), Alignment::Center));
    // These captions are empty here and are set for each exercise.
    c.Label6 = l.add(Aligned(TextLabelSpec("Label6", 2880, 2160, 255, 255, {}), Alignment::Right));
    c.Label7 = l.add(TextLabelSpec("Label7", 5000, 4200, 255, 255, {}));

    // The button column; "&OK" is stored hidden.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1, 0},
                        .help = {"Command7", [this] { Command7_Click(); }, &c.Command7, 2},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2, 1},
                        .give = {"Command3", [this] { Command3_Click(); }, &c.Command3, 3},
                        .verdict = VerdictDesign::One("Label5", QStringLiteral("Label5")),
                        .okStoredHidden = true,
                        .onStart = [this] { Timer1_Timer(); }});

    // The scale beside the plot: ticks every 360 twips, the longer ones at
    // the ends and the middle.
    ControlArray<LineShape> line27;
    // Entry k is the Line27 array index of the tick at y = 480 + 360·k. The bottom tick (k = 10)
    // is index 0, and index 5 is the one just above the middle.
    constexpr int kLeftTickIndex[11] = {4, 3, 2, 1, 10, 9, 8, 7, 6, 5, 0};
    for (int k = 0; k <= 10; ++k) {
        const float y = 480 + 360 * static_cast<float>(k);
        // The ticks at k = 0, 5 and 10 start at 3150 instead of 3180, which makes them 90 long
        // rather than 60. All of them end at the plot's left edge, 3240.
        const float from = k % 5 == 0 ? 3150 : 3180;
        l.add(line27, segment("Line27", from, y, 3240, y, kLeftTickIndex[k]));
    }
    // Only the first two bottom ticks form an array, Line16, and they are stored as elements 1 and
    // 0. The others are single lines with index -1.
    const struct {
        const char* name;
        int index;
    } kBottomTicks[11] = {{"Line16", 1},  {"Line16", 0},  {"Line17", -1}, {"Line18", -1},
                          {"Line19", -1}, {"Line20", -1}, {"Line21", -1}, {"Line22", -1},
                          {"Line24", -1}, {"Line25", -1}, {"Line26", -1}};
    for (int k = 0; k <= 10; ++k) {
        const float x = 3240 + 360 * static_cast<float>(k);
        // The bottom ticks hang from 4080 to 4200 at k = 0, 5 and 10, and to 4170 otherwise.
        const float to = k % 5 == 0 ? 4200 : 4170;
        l.add(segment(kBottomTicks[k].name, x, 4080, x, to, kBottomTicks[k].index));
    }

    // Enter goes from the P box to the Q box, then to "&OK".
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text2, c.Text1}, .ok = c.Command2});
    // Closing a panel hides its current solution again; no handler of the
    // panels moves the focus.
    WindowPanels panels(HelpPanelRules{.closeUndoesReveals = true});
    // A panel is chosen by the exercise's EquationForm. Each panel carries the controls that its
    // "Vis" reveals, and the closeUndoesReveals rule hides those again.
    panels.add({EquationForm::A},
               {.panel = c.Picture3,
                .revealed = {c.Picture4, c.Label34, c.Label35, c.Label36, c.Label37}});
    panels.add({EquationForm::B}, {.panel = c.Picture5,
                                   .revealed = {c.Picture6, c.Label54, c.Label56, c.Label57,
                                                c.Label58, c.Label59, c.Label60, c.Line10}});
    UseHelpPanels(std::move(panels));
    // The list's order must follow LineRelation, so that an option's position turns into the
    // relation that JudgeTwoLines compares.
    options_ = OptionAnswer<LineRelation>({c.Option1, c.Option2, c.Option3});
}

} // namespace nbx
