// The stored layout of the two-function window, in stored order: the first control lies in
// front, so the help panel covers the button column and the result plot, the blank label
// covers the statement until the start timer hides it, and each underlined "<" or ">" lies
// over the caption it turns into ≤ or ≥.

#include "drills/horizontal_addition/vaddi1.h"

#include "exercise/colors.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

// The button column's top-left corner. It lies inside the help panel's rectangle (left 3360, top
// 2880), so the panel, stored earlier, covers the buttons while it shows.
constexpr ColumnPlace kColumn{.left = 3360, .top = 3240};

// The third help step's text, handed to AddAdditionHelpSteps along with the step-2 text from
// QuantityStepText.
const QString kStep3Text =
    QStringLiteral("Beregn den eller de resulterende funktioner ved at beregne forskrifterne for "
                   "linierne mellem de samhørende Qtotal- og P-værdier.");

// The caption of both statements. Its runs of spaces are the gaps that the number labels and
// glyphs cover: "Q  0" first matches at index 18 and "P  0" at 24.
const QString kRowStatement = QStringLiteral("P=    Q +     for Q  0, P  0");
// The first interval row's bound caption. Label11 covers its "<", and Label9(0) follows the
// caption at 2640, just before Text6 at 2760.
const QString kFirstRowBound = QStringLiteral("for         0<Q");
// The last row's lower-bound caption, placed at 2400 after Text3. Label13 covers its "<", and
// Label9(1) follows at 2640, before Text20.
const QString kLowerBound = QStringLiteral("<Q");

// A stored name together with its control-array index, as in Label9 element 2.
StoredName Indexed(const char* name, int index) {
    return {QString::fromLatin1(name), index};
}

// Six consecutive Label8 elements starting at first, for one plot's left numbers. The three plots
// pass 0, 6 and 12, so they use Label8(0) through Label8(17).
std::array<StoredName, 6> LeftNumbers(int first) {
    std::array<StoredName, 6> names;
    for (int i = 0; i < 6; ++i)
        names[static_cast<std::size_t>(i)] = Indexed("Label8", first + i);
    return names;
}

} // namespace

void Vaddi1::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel, over the button column and the result plot.
    c.Picture3 = l.add(HelpPanelSpec("Picture3", 3360, 2880, 6135, 3255));
    PictureBox& panel = *c.Picture3;
    // Returns the three step buttons in order, and each click runs the matching Vis handler. The
    // name lists fix which stored labels hold each step's number and text.
    const auto shows = AddAdditionHelpSteps(
        l, panel,
        {.numberNames = {"Label27", "Label26", "Label29"},
         .textNames = {"Label24", "Label25", "Label28"},
         .step2Text = QuantityStepText(101),
         .step3Text = kStep3Text},
        {[this] { Vis1_Click(); }, [this] { Vis2_Click(); }, [this] { Vis3_Click(); }});
    c.Vis1 = shows[0];
    c.Vis2 = shows[1];
    c.Vis3 = shows[2];
    // Label23 and Command5 are added into the panel, not the window, so they show and hide with
    // it.
    c.Label23 = l.add(PanelTextSpec("Label23", 240, 2760, 4215, 375, {}), &panel);
    c.Command5 = l.add(PanelButtonSpec("Command5", kCloseCaption, 5280, 2760,
                                       PanelButtonWidth::Wide, [this] { Command5_Click(); }),
                       &panel);

    // The blank cover over the statement row, then the glyphs over their captions.
    c.Label30 = l.add(TextLabelSpec("Label30", 120, 2640, 5655, 255, {}));
    const QString ge = QStringLiteral(">"), le = QStringLiteral("<");
    // These are 19 and 25 (see kRowStatement): each glyph starts at the space after "Q" or "P" and
    // covers two characters.
    const int firstGap = kRowStatement.indexOf(QStringLiteral("Q  0")) + 1;
    const int secondGap = kRowStatement.indexOf(QStringLiteral("P  0")) + 1;
    // Label9(2) and (3) go over the first statement at 435, and Label9(5) and (4) over the second
    // at 3405, each at the matching gap.
    for (const auto& [index, left, gap] :
         {std::tuple{2, 435.0f, firstGap}, std::tuple{3, 435.0f, secondGap},
          std::tuple{5, 3405.0f, firstGap}, std::tuple{4, 3405.0f, secondGap}})
        l.add(c.Label9,
              ComparisonGlyphOver(Indexed("Label9", index), left, 2640, kRowStatement, gap, 2, ge));
    // Label11 covers the single "<" of kFirstRowBound, found by indexOf. Label9(0), added next,
    // puts a second glyph after the caption.
    c.Label11 = l.add(ComparisonGlyphOver({"Label11"}, 1720, 4080, kFirstRowBound,
                                          static_cast<int>(kFirstRowBound.indexOf(u'<')), 1, le));
    l.add(c.Label9,
          ComparisonGlyphAfter(Indexed("Label9", 0), 2640, 4080, 1720, kFirstRowBound, le));
    // The same pattern for the last row: Label13 over the "<" at index 0 of kLowerBound, and
    // Label9(1) after the caption.
    c.Label13 = l.add(ComparisonGlyphOver({"Label13"}, 2400, 4440, kLowerBound, 0, 1, le));
    l.add(c.Label9, ComparisonGlyphAfter(Indexed("Label9", 1), 2640, 4440, 2400, kLowerBound, le));

    // The statement, P= a Q + b for Q ≥ 0, P ≥ 0, twice: the numbers lie in the gaps of
    // the captions, in front of them.
    LabelSpec slope = TextLabelSpec("Label2", 670, 2640, 135, 255, {});
    // The number labels are added before their caption so they lie in front of it. Being
    // transparent, they let the caption around them show, and the slope sits right-aligned in its
    // 135-wide slot.
    slope.alignment = Alignment::Right;
    slope.transparent = true;
    LabelSpec intercept = TextLabelSpec("Label3", 1080, 2640, 220, 255, {});
    intercept.transparent = true;
    c.Label2 = l.add(slope);
    c.Label3 = l.add(intercept);
    // The same specs moved right by 2970, the offset from Label1 at 435 to Label4 at 3405: 670
    // becomes 3640 and 1080 becomes 4050.
    slope.name = "Label5";
    slope.left = 3640;
    intercept.name = "Label6";
    intercept.left = 4050;
    c.Label5 = l.add(slope);
    c.Label6 = l.add(intercept);
    LabelSpec statement = TextLabelSpec("Label1", 435, 2640, 1755, 195, kRowStatement);
    statement.autoSize = true;
    l.add(statement);
    statement.name = "Label4";
    statement.left = 3405;
    l.add(statement);

    // The help table.
    LabelSpec header =
        TextLabelSpec("Label40", 5880, 120, 2655, 255,
                      QStringLiteral("   P             Q1           Q2         Qtotal"));
    header.autoSize = true;
    l.add(header);
    // Slots for Text7..Text18, indexed by number − 7.
    TextBox** table[] = {&c.Text7,  &c.Text8,  &c.Text9,  &c.Text10, &c.Text11, &c.Text12,
                         &c.Text13, &c.Text14, &c.Text15, &c.Text16, &c.Text17, &c.Text18};
    constexpr float kColumnLefts[] = {5880, 6480, 7200, 7920};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            // The loop goes column by column, top row down: number = 7 + 3·column + row. For
            // example, column 2, row 1 gives Text14 at left 7200, top 720. The P column is 495
            // wide and the others 615.
            const int number = 7 + 3 * column + row;
            *table[number - 7] = l.add(
                AnswerBoxSpec(QStringLiteral("Text%1").arg(number), kColumnLefts[column],
                              360 + 360 * static_cast<float>(row), column == 0 ? 495 : 615, 285));
        }
    }

    // The interval rows: P= [slope] Q + [intercept] for ... .
    // Sized to their captions: a stored width measured in another face would wrap them.
    const auto rowLabel = [&](const char* name, float left, float top, QString caption) {
        LabelSpec spec = TextLabelSpec(name, left, top, 255, 255, std::move(caption));
        spec.autoSize = true;
        return l.add(spec);
    };
    const auto answerBox = [&](const char* name, float left, float top) {
        return l.add(AnswerBoxSpec(name, left, top, 495, 285));
    };
    // The first interval row, at top 4080, holds Text4..Text6 and keeps its labels in Controls.
    // The last row, at 4440, holds Text1..Text3 and Text20, and its labels are not kept.
    c.Label35 = rowLabel("Label35", 120, 4080, QStringLiteral("P="));
    c.Text4 = answerBox("Text4", 360, 4080);
    c.Label36 = rowLabel("Label36", 920, 4080, QStringLiteral("Q +"));
    c.Text5 = answerBox("Text5", 1200, 4080);
    c.Label37 = rowLabel("Label37", 1720, 4080, kFirstRowBound);
    c.Text6 = answerBox("Text6", 2760, 4080);
    rowLabel("Label31", 120, 4440, QStringLiteral("P="));
    c.Text1 = answerBox("Text1", 360, 4440);
    rowLabel("Label32", 920, 4440, QStringLiteral("Q +"));
    c.Text2 = answerBox("Text2", 1200, 4440);
    rowLabel("Label33", 1720, 4440, QStringLiteral("for"));
    c.Text3 = answerBox("Text3", 1920, 4440);
    rowLabel("Label34", 2400, 4440, kLowerBound);
    c.Text20 = answerBox("Text20", 2760, 4440);

    LabelSpec task = TextLabelSpec("Label38", 360, 3240, 2895, 855, kAdditionTask);
    task.wordWrap = true;
    l.add(task);

    // The button column; "RIGTIGT" lies in front of "FORKERT".
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                        .help = {"Command3", [this] { Command3_Click(); }, &c.Command3},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                        .give = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                        .verdict = VerdictDesign::Two("Label42", "Label41", RGB(0xC0, 0, 0),
                                                      &c.Label42, &c.Label41),
                        .onStart = [this] { Timer1_Timer(); }});

    // The plots in their frame boxes.
    const FramedPlot one = AddSmallPlot(l, {.frameName = "Picture1",
                                            .frameLeft = 150,
                                            .plotName = "Picture4",
                                            .bottomNumbers = Indexed("Label7", 0),
                                            .leftNumbers = LeftNumbers(0),
                                            .letterP = Indexed("Label17", 0),
                                            .letterQ = Indexed("Label21", 0)});
    // Each plot takes the next six Label7 and Label8 elements (from 0, 6 or 12) and one Label17
    // and one Label21 index. The two small frames sit at lefts 150 and 3120.
    const FramedPlot two = AddSmallPlot(l, {.frameName = "Picture2",
                                            .frameLeft = 3120,
                                            .plotName = "Picture5",
                                            .bottomNumbers = Indexed("Label7", 6),
                                            .leftNumbers = LeftNumbers(6),
                                            .letterP = Indexed("Label17", 1),
                                            .letterQ = Indexed("Label21", 1)});
    const FramedPlot result = AddResultPlot(l, {.frameName = "Picture6",
                                                .plotName = "Picture7",
                                                .bottomNumbers = Indexed("Label7", 12),
                                                .leftNumbers = LeftNumbers(12),
                                                .letterP = Indexed("Label17", 2),
                                                .letterQ = Indexed("Label21", 2),
                                                .result = {"Label56"}});
    c.Picture1 = one.frame;
    c.Picture4 = one.plot;
    c.Picture2 = two.frame;
    c.Picture5 = two.plot;
    c.Picture6 = result.frame;
    c.Picture7 = result.plot;

    // c.text is indexed by the number in the box's name. For example, "Text14".mid(4) is "14", so
    // that box sits at text[14]. No Text19 exists, so this loop never sets that slot.
    for (TextBox* b :
         {c.Text1, c.Text2, c.Text3, c.Text4, c.Text5, c.Text6, c.Text7, c.Text8, c.Text9, c.Text10,
          c.Text11, c.Text12, c.Text13, c.Text14, c.Text15, c.Text16, c.Text17, c.Text18, c.Text20})
        c.text[static_cast<std::size_t>(b->Name().mid(4).toInt())] = b;

    // Only the interval rows are answers; the help table is scratch work, never judged,
    // but Enter runs through it and on into the rows.
    AnswerChain answers{.ok = c.Command2, .whenOkHidden = c.Command1};
    // The judged chain is the seven boxes in kTwoFunctionAnswerBoxes order (4, 5, 6, 1, 2, 3, 20),
    // then OK, or Command1 when OK is hidden.
    for (const int n : kTwoFunctionAnswerBoxes)
        answers.boxes.push_back(box(n));
    UseAnswerBoxes(std::move(answers), QStringLiteral(" "));
    // The chain runs across the help table one row at a time: P, Q1, Q2, Qtotal, i.e. Text7, 10,
    // 13, 16, then Text8, 11, 14, 17. It then goes on through the first interval row and the last.
    fullChain_ =
        AnswerChain{.boxes = {c.Text7, c.Text10, c.Text13, c.Text16, c.Text8, c.Text11, c.Text14,
                              c.Text17, c.Text9, c.Text12, c.Text15, c.Text18, c.Text4, c.Text5,
                              c.Text6, c.Text1, c.Text2, c.Text3, c.Text20},
                    .ok = c.Command2,
                    .whenOkHidden = c.Command1};
    // Every box in fullChain_, answer boxes included, gets a hook that passes each key to
    // AnswerBoxKeyPress with the member fullChain_, so Enter moves along this longer order.
    for (TextBox* b : fullChain_.boxes)
        b->setKeyHook([this, b](int& key) { AnswerBoxKeyPress(key, fullChain_, *b); });

    // Opening the help panel focuses its first step button, Vis1. Closing it sends focus to Text7,
    // the help table's first box.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true, .focusOnClose = c.Text7});
    panels.addForAll({.panel = c.Picture3, .firstShow = c.Vis1});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
