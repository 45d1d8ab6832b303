// The stored layout of the three-function window, in stored order: the first control lies
// in front, so the help panel covers the button column and the result plot (their access
// keys still work), the blank label covers the statement row until the start timer hides
// it, and each underlined "<" or ">" lies over the caption it turns into ≤ or ≥.

#include "drills/horizontal_addition/vaddi2.h"

#include "exercise/colors.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

constexpr ColumnPlace kColumn{.left = 3360, .top = 3240};

// The caption is laid under each statement: the slope and intercept labels fill its gaps, and the
// glyph labels cover the '>' that follows "Q" and "P".
const QString kStatement = QStringLiteral("P=    Q +    for Q>0, P>0");
// The first interval row's bound text, placed at left 1680. Label9 covers its '<', and Label13
// follows it at 2655, in front of upper box 23; this row has no lower box.
const QString kFirstRowBound = QStringLiteral(" for          0<Q");
// The bound text of the second and third interval rows, placed at 2445, right after their lower
// boxes.
const QString kLowerBound = QStringLiteral("<Q");

// The two halves of the step-3 text are joined by nine spaces.
QString Step3Text() {
    return QStringLiteral("Beregn den eller de resulterende funktioner ved at beregne") +
           QString(9, u' ') +
           QStringLiteral("forskrifterne for linierne mellem de samhørende Qtotal- og P-værdier.");
}

// A stored name with no index, for a control that stands alone.
StoredName Named(const char* name) {
    return {QString::fromLatin1(name)};
}

// A stored name with an index, for one element of a control array such as Label47 or Label17.
StoredName Indexed(const char* name, int index) {
    return {QString::fromLatin1(name), index};
}

// Turns the six left-axis number names of a plot into stored names, in the order given.
std::array<StoredName, 6> Names(std::array<const char*, 6> names) {
    std::array<StoredName, 6> stored;
    for (std::size_t i = 0; i < names.size(); ++i)
        stored[i] = Named(names[i]);
    return stored;
}

} // namespace

// Controls are added in stored order, and each one lies behind those added before it. So the help
// panel comes first, the blank cover and the glyphs come before the captions they hide, and moving
// an add changes what is visible. Each control is kept in Controls; the Enter chains and the help
// panel are wired last.
void Vaddi2::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel, over the button column and the result plot.
    c.Picture10 = l.add(HelpPanelSpec("Picture10", 3360, 3000, 6135, 3255));
    // The show buttons come back in Vis1, Vis2, Vis3 order, each bound to its click handler.
    PictureBox& panel = *c.Picture10;
    const auto shows = AddAdditionHelpSteps(
        l, panel,
        {.numberNames = {"Label38", "Label40", "Label42"},
         .textNames = {"Label15", "Label29", "Label36"},
         .step2Text = QuantityStepText(99),
         .step3Text = Step3Text(),
         .step2Width = 4935,
         .vis2Top = 1320},
        {[this] { Vis1_Click(); }, [this] { Vis2_Click(); }, [this] { Vis3_Click(); }});
    c.Vis1 = shows[0];
    c.Vis2 = shows[1];
    c.Vis3 = shows[2];
    // A width of 0 with autoSize lets the hint label take the width of whatever caption it is
    // given.
    LabelSpec hint = PanelTextSpec("Label25", 240, 2700, 0, 240, {});
    hint.autoSize = true;
    c.Label25 = l.add(hint, &panel);
    c.Label27 = l.add(PanelTextSpec("Label27", 240, 2900, 4485, 240, {}), &panel);
    // The close button sits inside the panel, so it stays usable while the panel covers the button
    // column.
    c.Command7 = l.add(PanelButtonSpec("Command7", kCloseCaption, 5280, 2760,
                                       PanelButtonWidth::Wide, [this] { Command7_Click(); }),
                       &panel);

    // The blank cover over the statement row, then the glyphs over their captions.
    c.Label49 = l.add(TextLabelSpec("Label49", 120, 2640, 8535, 255, {}));
    // Each glyph label shows one of these characters over the matching character of a caption
    // beneath it.
    const QString ge = QStringLiteral(">"), le = QStringLiteral("<");
    // indexOf finds where "Q>" starts and + 1 points at its '>'. The same goes for "P>"; both
    // positions are shared by all three statements, which use one caption.
    const int quantityGt = static_cast<int>(kStatement.indexOf(QStringLiteral("Q>")) + 1);
    const int priceGt = static_cast<int>(kStatement.indexOf(QStringLiteral("P>")) + 1);
    // Label47 elements 1 and 0 cover the first statement's Q and P signs, 2 and 3 the second's,
    // and 4 and 5 the third's. The lefts match kStatementLefts.
    ControlArray<Label> glyphs;
    for (const auto& [index, left, at] :
         {std::tuple{1, 435.0f, quantityGt}, std::tuple{0, 435.0f, priceGt},
          std::tuple{2, 3405.0f, quantityGt}, std::tuple{3, 3405.0f, priceGt},
          std::tuple{4, 6375.0f, quantityGt}, std::tuple{5, 6375.0f, priceGt}})
        l.add(glyphs,
              ComparisonGlyphOver(Indexed("Label47", index), left, 2640, kStatement, at, 1, ge));

    // The statements P= a Q + b for Q ≥ 0, P ≥ 0: the numbers lie in the gaps of the
    // captions, in front of them.
    Label** numbers[] = {&c.Label2, &c.Label3, &c.Label5, &c.Label6, &c.Label32, &c.Label33};
    // Entry 2f is the slope label and 2f + 1 the intercept label of statement f, in the same order
    // as numbers.
    constexpr std::array<const char*, 6> kNumberNames{"Label2", "Label3",  "Label5",
                                                      "Label6", "Label32", "Label33"};
    // The three statements are 2970 apart; the glyph lefts above use the same three values.
    constexpr std::array<float, 3> kStatementLefts{435, 3405, 6375};
    for (std::size_t f = 0; f < 3; ++f) {
        // The slope sits 235 right of the statement's left, 135 wide and right-aligned so its
        // digits end at the gap before "Q". It is transparent so the caption beneath still shows.
        LabelSpec slope =
            TextLabelSpec(kNumberNames[2 * f], kStatementLefts[f] + 235, 2640, 135, 195, {});
        slope.alignment = Alignment::Right;
        slope.transparent = true;
        *numbers[2 * f] = l.add(slope);
        // The intercept goes in the gap after "Q +", 645 right of the statement's left, and is
        // left at the default alignment.
        LabelSpec intercept =
            TextLabelSpec(kNumberNames[2 * f + 1], kStatementLefts[f] + 645, 2640, 180, 195, {});
        intercept.transparent = true;
        *numbers[2 * f + 1] = l.add(intercept);
    }
    // The statements are added after their numbers and glyphs, so they lie behind them. autoSize
    // with width 0 sizes each one to kStatement.
    constexpr std::array<const char*, 3> kStatementNames{"Label1", "Label4", "Label31"};
    for (std::size_t f = 0; f < 3; ++f) {
        LabelSpec statement =
            TextLabelSpec(kStatementNames[f], kStatementLefts[f], 2640, 0, 195, kStatement);
        statement.autoSize = true;
        l.add(statement);
    }

    // The plots in their frame boxes.
    const auto small = [&](const char* frame, float left, const char* plot, float plotLeft,
                           StoredName bottom, std::array<const char*, 6> leftNames, int letter,
                           float fourthNumber) {
        // The three small plots share frame height and vertical units. Only the frame, plot, label
        // names and the fifth of the six bottom-number lefts differ.
        return AddSmallPlot(l, {.frameName = frame,
                                .frameLeft = left,
                                .frameHeight = 2595,
                                .frameUnitsY = 280.51,
                                .plotName = plot,
                                .plotLeft = plotLeft,
                                .bottomNumberLefts = {240, 687, 1136, 1571, fourthNumber, 2412},
                                .bottomNumbers = std::move(bottom),
                                .leftNumbers = Names(leftNames),
                                .letterP = Indexed("Label17", letter),
                                .letterQ = Indexed("Label21", letter)});
    };
    // Elements 0..2 of Label17 and Label21 letter the small plots; element 3 is used by the result
    // plot below.
    const FramedPlot one =
        small("Picture1", 150, "Picture4", 280, Indexed("Label7", 0),
              {"Label8", "Label10", "Label12", "Label14", "Label16", "Label18"}, 0, 2025);
    const FramedPlot two =
        small("Picture2", 3120, "Picture5", 285, Indexed("Label19", 0),
              {"Label30", "Label28", "Label26", "Label24", "Label22", "Label20"}, 1, 2020);
    const FramedPlot three =
        small("Picture6", 6090, "Picture7", 280, Indexed("Label34", 0),
              {"Label35", "Label37", "Label39", "Label41", "Label43", "Label45"}, 2, 2020);
    const FramedPlot result = AddResultPlot(
        l,
        {.frameName = "Picture8",
         .plotName = "Picture9",
         .plotLeft = 236,
         .plotTop = 280,
         .bottomNumbers = Indexed("Label60", 0),
         .leftNumbers = Names({"Label54", "Label52", "Label50", "Label48", "Label46", "Label58"}),
         .letterP = Indexed("Label17", 3),
         .letterQ = Indexed("Label21", 3),
         .result = Named("Label56")});
    // The frames and plots go into Controls for the exercise code to draw on.
    c.Picture1 = one.frame;
    c.Picture4 = one.plot;
    c.Picture2 = two.frame;
    c.Picture5 = two.plot;
    c.Picture6 = three.frame;
    c.Picture7 = three.plot;
    c.Picture8 = result.frame;
    c.Picture9 = result.plot;

    // The help table: P, Q1, Q2, Q3, Qtotal, each column from the top row down.
    LabelSpec header =
        TextLabelSpec("Label62", 120, 3000, 3135, 255,
                      QStringLiteral("    P             Q1         Q2         Q3        Qtotal"));
    header.autoSize = true;
    l.add(header);
    // The lefts of P, Q1, Q2, Q3 and Qtotal. The Qtotal column is 615 wide, the others 495.
    constexpr std::array<float, 5> kTableLefts{120, 840, 1440, 2040, 2640};
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) {
            // The boxes are numbered column by column: row 2 of column 3 is 1 + 2 + 12 = Text15.
            // Text1..Text4 form the P column and Text17..Text20 the Qtotal column.
            const int number = 1 + row + 4 * column;
            // Each box is stored at its number in c.text, so Box(n) and the key chains below can
            // reach it.
            c.text[static_cast<std::size_t>(number)] = l.add(AnswerBoxSpec(
                QStringLiteral("Text%1").arg(number), kTableLefts[static_cast<std::size_t>(column)],
                3240 + 360 * static_cast<float>(row), column == 4 ? 615 : 495, 285));
        }
    }

    // The interval rows: P= [slope] Q + [intercept] for [lower] < Q ≤ [upper]. Labels are
    // sized to their captions: a stored width measured in another face would wrap them.
    const auto rowLabel = [&](const char* name, float left, float top, QString caption) {
        LabelSpec spec = TextLabelSpec(name, left, top, 255, 255, std::move(caption));
        spec.autoSize = true;
        return l.add(spec);
    };
    // An interval-row answer box, 495 wide, stored at its number like the table boxes.
    const auto answerBox = [&](int number, float left, float top) {
        c.text[static_cast<std::size_t>(number)] =
            l.add(AnswerBoxSpec(QStringLiteral("Text%1").arg(number), left, top, 495, 285));
    };
    // The first row's '<' lies at lowerLt in kFirstRowBound. Label9 covers it where Label65 shows
    // that text at 1680.
    const int lowerLt = static_cast<int>(kFirstRowBound.indexOf(u'<'));
    c.Label9 =
        l.add(ComparisonGlyphOver(Named("Label9"), 1680, 4680, kFirstRowBound, lowerLt, 1, le));
    // Label13 stands after a caption placed at 1680, at 2655 just before upper box 23. Label11 and
    // Label44 do the same at 2445 for rows two and three, with an explicit 135 × 255 size.
    c.Label13 = l.add(ComparisonGlyphAfter(Named("Label13"), 2655, 4680, 1680, kFirstRowBound, le));
    // Label23 covers character 0 of kLowerBound on the second row only.
    c.Label23 = l.add(ComparisonGlyphOver(Named("Label23"), 2445, 5040, kLowerBound, 0, 1, le));
    c.Label11 =
        l.add(ComparisonGlyphAfter(Named("Label11"), 2655, 5040, 2445, kLowerBound, le, 135, 255));
    c.Label44 =
        l.add(ComparisonGlyphAfter(Named("Label44"), 2655, 5400, 2445, kLowerBound, le, 135, 255));
    // First row: P= [21] Q + [22] for 0 < Q ≤ [23]. Its labels are kept in Controls; the second
    // row's labels, below, are not.
    c.Label63 = rowLabel("Label63", 120, 4680, QStringLiteral("P="));
    answerBox(21, 360, 4680);
    c.Label64 = rowLabel("Label64", 915, 4680, QStringLiteral("Q +"));
    answerBox(22, 1200, 4680);
    c.Label65 = rowLabel("Label65", 1680, 4680, kFirstRowBound);
    answerBox(23, 2760, 4680);
    // Second row: P= [24] Q + [25] for [26] < Q ≤ [27].
    rowLabel("Label66", 120, 5040, QStringLiteral("P="));
    answerBox(24, 360, 5040);
    rowLabel("Label67", 915, 5040, QStringLiteral("Q +"));
    answerBox(25, 1200, 5040);
    rowLabel("Label68", 1680, 5040, QStringLiteral(" for"));
    answerBox(26, 1920, 5040);
    rowLabel("Label69", 2445, 5040, kLowerBound);
    answerBox(27, 2760, 5040);
    // Third row: P= [28] Q + [29] for [30] < Q ≤ [31]. These are the eleven boxes of
    // kThreeFunctionAnswerBoxes, in the same order.
    c.Label70 = rowLabel("Label70", 120, 5400, QStringLiteral("P="));
    answerBox(28, 360, 5400);
    c.Label71 = rowLabel("Label71", 915, 5400, QStringLiteral("Q +"));
    answerBox(29, 1200, 5400);
    c.Label72 = rowLabel("Label72", 1680, 5400, QStringLiteral(" for"));
    answerBox(30, 1920, 5400);
    c.Label73 = rowLabel("Label73", 2445, 5400, kLowerBound);
    answerBox(31, 2760, 5400);

    // The button column; "RIGTIGT" lies in front of "FORKERT".
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                        .help = {"Command3", [this] { Command3_Click(); }, &c.Command3},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                        .give = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                        .verdict = VerdictDesign::Two("Label75", "Label74", RGB(0xC0, 0, 0),
                                                      &c.Label75, &c.Label74),
                        .onStart = [this] { Timer1_Timer(); }});

    // Only the interval rows are answers; the help table is scratch work, never judged,
    // but Enter runs through it row by row and on into the rows.
    std::vector<TextBox*> rows;
    // The judged boxes, in the order the judgement returns its marks.
    for (const int n : kThreeFunctionAnswerBoxes)
        rows.push_back(Box(n));
    UseAnswerBoxes(AnswerChain{.boxes = rows, .ok = c.Command2, .whenOkHidden = c.Command1},
                   QStringLiteral(" "));
    // Enter goes across each help-table row and then down, so row 0 gives Text1, 5, 9, 13, 17.
    // After Text20 it goes on into the interval rows, through box 31.
    fullChain_ = AnswerChain{.ok = c.Command2, .whenOkHidden = c.Command1};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            fullChain_.boxes.push_back(c.text[static_cast<std::size_t>(1 + row + 4 * column)]);
    fullChain_.boxes.insert(fullChain_.boxes.end(), rows.begin(), rows.end());
    // Each hook reads fullChain_ through this when a key arrives, so the chain must be complete
    // first, as it is here.
    for (TextBox* b : fullChain_.boxes)
        b->setKeyHook([this, b](int& key) { AnswerBoxKeyPress(key, fullChain_, *b); });

    // Opening the panel focuses its first show button; closing it returns focus to Text1, the top
    // P box.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true, .focusOnClose = Box(1)});
    panels.addForAll({.panel = c.Picture10, .firstShow = c.Vis1});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
