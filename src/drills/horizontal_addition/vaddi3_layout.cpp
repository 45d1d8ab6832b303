// The stored layout of the kinked-function window, in stored order: the first control lies
// in front, so the help panel covers the button column and the result plot (their access
// keys still work), the blank label covers the statement rows until the start timer hides
// it, and each underlined "<" or ">" lies over the caption it turns into ≤ or ≥.

#include "drills/horizontal_addition/vaddi3.h"

#include "exercise/colors.h"
#include "exercise/layout_specs.h"
#include "platform/font.h"
#include "platform/screen.h"

#include <algorithm>

namespace nbx {

namespace {

constexpr ColumnPlace kColumn{.left = 3360, .top = 3240};

const QString kPiece1 = QStringLiteral("P=        Q +        for  0<Q");
const QString kPiece2 = QStringLiteral("P=        Q +        for      Q, P>0");
const QString kLinear = QStringLiteral("P=     Q +     for Q>0, P>0");
constexpr float kPiece1Left = 480, kLinearLeft = 3480;
constexpr float kRow1Top = 2640, kRow2Top = 2880;

QString JumpStepText() {
    return QStringLiteral("Bestem for hver P-værdi de tilsvarende Q-værdier for hver funktion, "
                          "indsæt dem i hjælpeskemaet under \"Q1a\", \"Q1b\" samt \"Q2\" og "
                          "addér dem i \"Qtotala\" og \"Qtotalb\".") +
           QString(69, u' ') +
           QStringLiteral("Hvis der er en vandret linie, indsættes 0 som første Q-værdi og "
                          "uendeligt (oo) som anden.");
}

StoredName Named(const char* name) {
    return {QString::fromLatin1(name)};
}

StoredName Indexed(const char* name, int index) {
    return {QString::fromLatin1(name), index};
}

std::array<StoredName, 6> LeftNumbers(int first) {
    std::array<StoredName, 6> names;
    for (int i = 0; i < 6; ++i)
        names[static_cast<std::size_t>(i)] = Indexed("Label8", first + i);
    return names;
}

// Where characters [at, at + span) of a caption standing at captionLeft lie, in twips, as
// this platform draws the caption in the default font.
struct Span {
    float left, width;
};
Span CaptionSpan(float captionLeft, const QString& caption, int at, int span) {
    const TextMeasure plain(FontSpec{});
    const double prefix = plain.width(QStringView(caption).left(at));
    const double covered = plain.width(QStringView(caption).mid(at, span));
    return {static_cast<float>(captionLeft + prefix * TwipsPerPixel()),
            static_cast<float>(covered * TwipsPerPixel())};
}

int IndexOf(const QString& caption, const char* text) {
    return static_cast<int>(caption.indexOf(QString::fromLatin1(text)));
}

// A number written into a gap of a statement caption, in front of it.
LabelSpec NumberInGap(const char* name, float captionLeft, float top, const QString& caption,
                      int at, int span, Alignment alignment) {
    const Span gap = CaptionSpan(captionLeft, caption, at, span);
    LabelSpec spec = TextLabelSpec(QString::fromLatin1(name), gap.left, top, gap.width, 195, {});
    spec.alignment = alignment;
    spec.transparent = true;
    return spec;
}

// The gap of blanks that starts at `at`.
int GapLength(const QString& caption, int at) {
    int end = at;
    while (end < caption.size() && caption[end] == u' ')
        ++end;
    return end - at;
}

// A caption standing before an upper-bound box: at its stored Left, or further left where
// this platform draws it wider, so that its last "<" is not covered by the box, but never
// over the box before it.
float BeforeUpperBox(float storedLeft, float previousBoxEnd, const QString& caption) {
    constexpr float kUpperBoxLeft = 2760;
    const double width = TextMeasure(FontSpec{}).width(caption) * TwipsPerPixel();
    const auto left = static_cast<float>(kUpperBoxLeft - width - TwipsPerPixel());
    return std::max(previousBoxEnd, std::min(storedLeft, left));
}

} // namespace

void Vaddi3::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel, over the button column and the result plot.
    c.Picture5 = l.add(HelpPanelSpec("Picture5", 3360, 3000, 6135, 3255));
    PictureBox& panel = *c.Picture5;
    const auto shows = AddAdditionHelpSteps(
        l, panel,
        {.numberNames = {"Label60", "Label61", "Label62"},
         .textNames = {"Label4", "Label5", "Label6"},
         .step2Text = QuantityStepText(99),
         .step3Text = QStringLiteral("Beregn den eller de resulterende funktioner ved at beregne "
                                     "forskrifterne for linierne mellem de samhørende Qtotal- og "
                                     "P-værdier."),
         .step2Width = 4935},
        {[this] { Vis1_Click(); }, [this] { Vis2_Click(); }, [this] { Vis3_Click(); }});
    c.Vis1 = shows[0];
    c.Vis2 = shows[1];
    c.Vis3 = shows[2];
    c.Label5 = Find<Label>(QStringLiteral("Label5"));
    LabelSpec jumpStep = PanelTextSpec("Label42", 240, 1200, 5055, 975, JumpStepText());
    jumpStep.wordWrap = true;
    c.Label42 = l.add(jumpStep, &panel);
    c.Label1 = l.add(PanelTextSpec("Label1", 240, 2700, 5085, 200, {}), &panel);
    c.Label2 = l.add(PanelTextSpec("Label2", 240, 2900, 5055, 255, {}), &panel);
    c.Luk = l.add(PanelButtonSpec("Luk", kCloseCaption, 5280, 2760, PanelButtonWidth::Wide,
                                  [this] { luk_Click(); }),
                  &panel);

    // The blank cover over the statement rows, then the glyphs over their captions.
    c.Label64 = l.add(TextLabelSpec("Label64", 120, 2640, 5535, 495, {}));
    const QString le = QStringLiteral("<"), ge = QStringLiteral(">");
    l.add(ComparisonGlyphOver(Named("Label51"), kPiece1Left, kRow1Top, kPiece1,
                              IndexOf(kPiece1, "<"), 1, le));
    // Q < k in kinds 0 and 1, Q ≤ k (on grey) in kinds 2 and 3, just after the caption.
    LabelSpec below =
        ComparisonGlyphAfter(Named("Label3"), 2200, kRow1Top, kPiece1Left, kPiece1, le);
    below.font = FontSpec{};
    c.Label3 = l.add(below);
    LabelSpec atMost =
        ComparisonGlyphAfter(Named("Label41"), 2200, kRow1Top, kPiece1Left, kPiece1, le);
    atMost.transparent = false;
    atMost.backColor = RGB(0xC0, 0xC0, 0xC0);
    c.Label41 = l.add(atMost);
    // k < Q: the glyph stands on the last blank before Q, k in the blanks before it.
    const int beforeQ = IndexOf(kPiece2, "Q,") - 1;
    LabelSpec above =
        ComparisonGlyphOver(Named("Label44"), kPiece1Left, kRow2Top, kPiece2, beforeQ, 1, le);
    above.font = FontSpec{};
    l.add(above);
    ControlArray<Label> glyphs;
    l.add(glyphs, ComparisonGlyphOver(Indexed("Label63", 1), kPiece1Left, kRow2Top, kPiece2,
                                      IndexOf(kPiece2, "P>") + 1, 1, ge));
    l.add(glyphs, ComparisonGlyphOver(Indexed("Label63", 2), kLinearLeft, kRow1Top, kLinear,
                                      IndexOf(kLinear, "Q>") + 1, 1, ge));
    l.add(glyphs, ComparisonGlyphOver(Indexed("Label63", 0), kLinearLeft, kRow1Top, kLinear,
                                      IndexOf(kLinear, "P>") + 1, 1, ge));

    // The numbers lie in the gaps of the captions, in front of them: slopes right-aligned
    // against "Q", intercepts and k after their operator.
    const auto gap = [&](const char* name, float left, float top, const QString& caption, int at,
                         Alignment alignment) {
        return l.add(NumberInGap(name, left, top, caption, at, GapLength(caption, at), alignment));
    };
    const int slopeGap = IndexOf(kPiece1, " ");
    const int interceptGap = IndexOf(kPiece1, "+") + 1;
    c.Label27 = gap("Label27", kPiece1Left, kRow1Top, kPiece1, slopeGap, Alignment::Right);
    c.Label28 = gap("Label28", kPiece1Left, kRow1Top, kPiece1, interceptGap, Alignment::Left);
    LabelSpec kink = TextLabelSpec("Label29", std::max(2290.0f, below.left + below.width), kRow1Top,
                                   255, 195, {});
    kink.transparent = true;
    c.Label29 = l.add(kink);
    c.label31 = gap("label31", kPiece1Left, kRow2Top, kPiece2, slopeGap, Alignment::Right);
    c.Label32 = gap("Label32", kPiece1Left, kRow2Top, kPiece2, interceptGap, Alignment::Left);
    const int forGap = IndexOf(kPiece2, "for") + 3;
    LabelSpec kinkAgain = NumberInGap("Label33", kPiece1Left, kRow2Top, kPiece2, forGap,
                                      beforeQ - forGap, Alignment::Right);
    c.Label33 = l.add(kinkAgain);
    const int linearSlopeGap = IndexOf(kLinear, " ");
    c.Label35 = gap("Label35", kLinearLeft, kRow1Top, kLinear, linearSlopeGap, Alignment::Right);
    c.Label36 =
        gap("Label36", kLinearLeft, kRow1Top, kLinear, IndexOf(kLinear, "+") + 1, Alignment::Left);
    for (const auto& [name, left, top, caption] :
         {std::tuple{"Label26", kPiece1Left, kRow1Top, kPiece1},
          std::tuple{"Label30", kPiece1Left, kRow2Top, kPiece2},
          std::tuple{"Label34", kLinearLeft, kRow1Top, kLinear}}) {
        LabelSpec statement = TextLabelSpec(name, left, top, 0, 195, caption);
        statement.autoSize = true;
        l.add(statement);
    }
    LabelSpec task = TextLabelSpec("Label59", 360, 3240, 3015, 855, kAdditionTask);
    task.wordWrap = true;
    l.add(task);

    // The help table: five rows of six boxes under their header, in front of the linear
    // plot's frame box, which reaches under its first column.
    c.Label9 = l.add(
        TextLabelSpec("Label9", 6000, 120, 3615, 255,
                      QStringLiteral(" P          Q1a       Q1b       Q2     Qtotala  Qtotalb")));
    constexpr std::array<float, 6> kTableLefts{5880, 6480, 7080, 7680, 8280, 8880};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column) {
            const int number = KinkSumTableBox(row, column);
            c.text[static_cast<std::size_t>(number)] = l.add(AnswerBoxSpec(
                QStringLiteral("Text%1").arg(number), kTableLefts[static_cast<std::size_t>(column)],
                360 + 360 * static_cast<float>(row), 495, 285));
        }
    }

    // The plots in their frame boxes.
    const FramedPlot kinked = AddSmallPlot(l, {.frameName = "Picture1",
                                               .frameLeft = 150,
                                               .plotName = "Picture4",
                                               .bottomNumbers = Indexed("Label7", 0),
                                               .leftNumbers = LeftNumbers(0),
                                               .letterP = Indexed("Label10", 0),
                                               .letterQ = Indexed("Label12", 0)});
    const FramedPlot linear = AddSmallPlot(l, {.frameName = "Picture2",
                                               .frameLeft = 3120,
                                               .frameWidth = 2800,
                                               .plotName = "Picture3",
                                               .bottomNumbers = Indexed("Label7", 6),
                                               .leftNumbers = LeftNumbers(6),
                                               .letterP = Indexed("Label10", 1),
                                               .letterQ = Indexed("Label12", 1)});
    const FramedPlot result = AddResultPlot(l, {.frameName = "Picture6",
                                                .plotName = "Picture7",
                                                .plotLeft = 236,
                                                .plotTop = 280,
                                                .bottomNumbers = Indexed("Label7", 12),
                                                .leftNumbers = LeftNumbers(12),
                                                .letterP = Indexed("Label10", 2),
                                                .letterQ = Indexed("Label12", 2),
                                                .result = Named("Label14")});
    c.Picture1 = kinked.frame;
    c.Picture4 = kinked.plot;
    c.Picture2 = linear.frame;
    c.Picture3 = linear.plot;
    c.Picture6 = result.frame;
    c.Picture7 = result.plot;

    // The interval rows: P= [slope] Q + [intercept] for [lower] < Q < [upper]. Labels are
    // sized to their captions: a stored width measured in another face would wrap them.
    const auto rowLabel = [&](const char* name, float left, float top, QString caption) {
        LabelSpec spec = TextLabelSpec(name, left, top, 255, 255, std::move(caption));
        spec.autoSize = true;
        return l.add(spec);
    };
    const auto answerBox = [&](int number, float left, float top) {
        c.text[static_cast<std::size_t>(number)] =
            l.add(AnswerBoxSpec(QStringLiteral("Text%1").arg(number), left, top, 495, 285));
    };
    constexpr float kRowA = 4080, kRowB = 4440, kRowC = 4800, kRowD = 5160;
    c.Label11 = rowLabel("Label11", 120, kRowA, QStringLiteral("P="));
    answerBox(1, 360, kRowA);
    c.Label13 = rowLabel("Label13", 920, kRowA, QStringLiteral("Q +"));
    answerBox(2, 1200, kRowA);
    const QString firstBound = QStringLiteral(" for          0<Q<");
    c.Label15 =
        rowLabel("Label15", BeforeUpperBox(1680, 1200 + 495, firstBound), kRowA, firstBound);
    answerBox(3, 2760, kRowA);
    struct Row {
        float top;
        std::array<const char*, 4> labels;
        std::array<int, 4> boxes;
        const char* bound;
    };
    Label** shown[] = {&c.Label22, &c.Label23, &c.Label24, &c.Label25,
                       &c.Label37, &c.Label38, &c.Label39, &c.Label40};
    std::size_t next = 0;
    for (const Row& row :
         {Row{kRowB, {"Label17", "Label19", "Label20", "Label21"}, {4, 5, 6, 7}, "<Q<"},
          Row{kRowC, {"Label22", "Label23", "Label24", "Label25"}, {8, 9, 10, 36}, "<Q<"},
          Row{kRowD, {"Label37", "Label38", "Label39", "Label40"}, {37, 38, 39, 47}, "<Q"}}) {
        std::array<Label*, 4> labels{rowLabel(row.labels[0], 120, row.top, QStringLiteral("P=")),
                                     nullptr, nullptr, nullptr};
        answerBox(row.boxes[0], 360, row.top);
        labels[1] = rowLabel(row.labels[1], 920, row.top, QStringLiteral("Q +"));
        answerBox(row.boxes[1], 1200, row.top);
        labels[2] = rowLabel(row.labels[2], 1680, row.top, QStringLiteral(" for"));
        answerBox(row.boxes[2], 1920, row.top);
        // The widest caption the bound takes, "<Q<", ends before the upper box.
        labels[3] = rowLabel(row.labels[3], BeforeUpperBox(2440, 1920 + 495, QStringLiteral("<Q<")),
                             row.top, QString::fromLatin1(row.bound));
        answerBox(row.boxes[3], 2760, row.top);
        if (row.top == kRowB) {
            c.Label21 = labels[3];
            continue;
        }
        for (Label* label : labels)
            *shown[next++] = label;
    }

    // The button column; "RIGTIGT" lies in front of "FORKERT".
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                        .help = {"Command3", [this] { Command3_Click(); }, &c.Command3},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                        .give = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                        .verdict = VerdictDesign::Two("Label49", "Label45", RGB(0xC0, 0, 0),
                                                      &c.Label49, &c.Label45),
                        .onStart = [this] { Timer1_Timer(); }});

    // Only the interval rows are answers; the help table is scratch work, never judged,
    // but Enter runs through its shown boxes row by row and on into the shown rows.
    std::vector<TextBox*> rows;
    for (const int n : kKinkSumAnswerBoxes)
        rows.push_back(Box(n));
    UseAnswerBoxes(AnswerChain{.boxes = rows, .ok = c.Command2, .whenOkHidden = c.Command1},
                   QStringLiteral(" "));
    fullChain_ = AnswerChain{.ok = c.Command2, .whenOkHidden = c.Command1};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            fullChain_.boxes.push_back(Box(KinkSumTableBox(row, column)));
    fullChain_.boxes.insert(fullChain_.boxes.end(), rows.begin(), rows.end());
    for (TextBox* b : fullChain_.boxes)
        b->setKeyHook([this, b](int& key) { AnswerBoxKeyPress(key, fullChain_, *b); });

    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true});
    panels.addForAll({.panel = c.Picture5, .firstShow = c.Vis1});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
