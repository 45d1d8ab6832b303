/*
 * Runs the straight-line drill window through its UI. Tests pose exercises by feeding scripted
 * random values, which Draws builds from the wanted integers, then type slope and intercept and
 * click buttons. They check statements, keys, verdicts, colours, focus, help panels and the plot.
 * A parameterised suite covers the five exercise kinds end to end, from statement through help and
 * a wrong answer to the given answer typed back in. Further tests pin key rounding and exact
 * judging, how worked solutions format slopes and signs, the generator's redraw rules, and
 * keyboard and colour behaviour of the answer boxes.
 */
#include "drills/exercise_properties.h"
#include "drills/linear/dlinie.h"

#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <map>
#include <vector>

namespace nbx {
namespace {

using test::Click;
using test::FireTimer;
using test::ScriptedRandom;
using test::Type;

// The data of one exercise as the generator must yield them.
struct Draws {
    // The integers the generator must produce: kind 1 to 5, two points (x1, y1) and (x2, y2), a
    // slope, and the Y and X crossings.
    int kind, x1, x2, y1, y2, slope, yCross, xCross;

    // Rnd values that make Int(Rnd·5 − 0.001) + 1, Int(Rnd·20 − 10) and
    // Int(Rnd·10 − 5) come out as these numbers, in the window's draw order.
    [[nodiscard]] std::vector<float> values() const {
        // Each value aims at the middle of its step, keeping float error away from the step edges.
        // Rnd = (n + 10.5)/20 gives Rnd·20 − 10 = n + 0.5, which Int rounds down to n: n = −4
        // gives 0.325, then −3.5, then −4. The kind uses (k − 0.5)/5, so k = 3 gives 0.5, then 2.5
        // − 0.001 = 2.499, Int 2, plus 1 is 3.
        const auto whole = [](int n) { return (static_cast<float>(n) + 10.5f) / 20; };
        return {(static_cast<float>(kind) - 0.5f) / 5,
                whole(x1),
                whole(x2),
                whole(y1),
                whole(y2),
                (static_cast<float>(slope) + 5.5f) / 10,
                whole(yCross),
                whole(xCross)};
    }
};

// Fixture for dlinie. SetUp opens the window with a kind 3 exercise, and tests pose further
// exercises from Draws values with pose().
class DlinieTest : public test::WindowTest<dlinie> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Kind 3 with slope 1 and Y crossing 1. The point fields are unused by these tests.
        open(Draws{3, 1, 2, 0, 0, 1, 1, 1}.values());
        reseedsPerPose = 1; // one re-seed per exercise, also when draws repeat
    }
};

// --- The five kinds ------------------------------------------------------------------

struct KindRow {
    // One exercise kind end to end: its draws, the three statement labels, the keys, the texts Giv
    // svaret writes, the help panel, and the Vis buttons with the captions they should produce.
    const char* name;
    Draws draws;
    QString label1, label3, label4;
    // Compared with ==, so these must equal the window's rounded keys exactly.
    double keySlope, keyIntercept;
    // Texts Text1 and Text2 hold after Giv svaret. The intercept carries its sign, as in +0,14,
    // and typed back in that form it still reads as right.
    QString givenSlope, givenIntercept;
    const char* panel;
    std::vector<const char*> vis;          // the panel's "Vis" buttons, pressed in order
    std::map<const char*, QString> worked; // the current solution they write
};
// Lets gtest print a failing row by its name.
void PrintTo(const KindRow& row, std::ostream* os) {
    *os << row.name;
}

class Kinds : public DlinieTest, public testing::WithParamInterface<KindRow> {};

TEST_P(Kinds, StatementKeysHelpVerdictsAndGivenAnswer) {
    const KindRow& row = GetParam();
    pose(row.draws.values());
    EXPECT_EQ(static_cast<double>(w.Exercise().kind), row.draws.kind);
    EXPECT_EQ(caption("Label1"), row.label1);
    EXPECT_EQ(caption("Label3"), row.label3);
    EXPECT_EQ(caption("Label4"), row.label4);
    EXPECT_EQ(w.Exercise().answerSlope, row.keySlope);
    EXPECT_EQ(w.Exercise().answerIntercept, row.keyIntercept);
    EXPECT_TRUE(w.ui->Text1->HasFocus());

    // Help: the kind's panel alone, its numbers only after "Vis".
    Click(*w.ui->Command4);
    // Among the five panels only the row's own becomes visible.
    for (const char* panel : {"Picture2", "Picture4", "Picture5", "Picture6", "Picture8"})
        EXPECT_EQ(w.Find<PictureBox>(QString::fromLatin1(panel))->Visible(),
                  QString::fromLatin1(panel) == row.panel)
            << panel;
    EXPECT_TRUE(w.ui->Text1->HasFocus()) << "help moves no focus";
    for (const char* vis : row.vis)
        Click(*w.Find<CommandButton>(QString::fromLatin1(vis)));
    for (const auto& [label, text] : row.worked) {
        EXPECT_EQ(caption(label), text) << label;
        EXPECT_TRUE(w.Find<Label>(QString::fromLatin1(label))->IsShowing()) << label;
    }

    // Wrong slope, right intercept: only the slope box turns red.
    answer("98", row.givenIntercept);
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_EQ(w.Column().verdict.one()->Caption(), "FORKERT");
    EXPECT_EQ(w.Column().verdict.one()->BackColor(), MarkRed());
    EXPECT_EQ(w.ui->Text1->BackColor(), MarkRed());
    EXPECT_EQ(w.ui->Text2->BackColor(), QColor(Qt::white));
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_TRUE(w.Find<PictureBox>(QString::fromLatin1(row.panel))->Visible())
        << "the panel stays open through judging";

    // Giving the answer overwrites the wrong slope and clears its red.
    Click(*w.ui->Command3);
    EXPECT_EQ(w.ui->Text1->Text(), row.givenSlope);
    EXPECT_EQ(w.ui->Text2->Text(), row.givenIntercept);
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_EQ(w.ui->Text1->BackColor(), QColor(Qt::white));
    EXPECT_TRUE(w.ui->Command1->HasFocus());

    // The given answer, typed with its comma, is right.
    pose(row.draws.values());
    Type(*w.ui->Text1, row.givenSlope);
    Type(*w.ui->Text2, row.givenIntercept);
    Click(*w.ui->Command2);
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_EQ(w.Column().verdict.one()->Caption(), "RIGTIGT");
    EXPECT_EQ(w.Column().verdict.one()->BackColor(), DarkGreen());
    EXPECT_TRUE(w.ui->Command1->HasFocus());
}

const QString kStatement1 = "Bestem forskriften for den rette linie gennem følgende to punkter:";
const QString kStatement2 = "Du kender en ret linies hældningskoeficient og et punkt på linien. "
                            "Bestem liniens forskrift.";
const QString kStatement3 = "Du kender en ret linies hældningskoefficient og liniens skæring med "
                            "Y-aksen. Bestem liniens forskrift.";
const QString kStatement4 = "Du kender en ret linies hældningskoefficient og liniens skæring med "
                            "X-aksen. Bestem liniens forskrift.";
const QString kStatement5 =
    "Du kender en ret linies skæring med X-aksen og Y-aksen. Bestem liniens forskrift.";

INSTANTIATE_TEST_SUITE_P(
    Dlinie, Kinds,
    testing::Values(
        KindRow{"TwoPoints",
                {1, 3, -4, 1, -1, 2, 0, 3},
                kStatement1,
                "1. (X,Y) = (3,1)",
                "2. (X,Y) = (-4,-1)",
                0.29,
                0.14,
                "0,29",
                "+0,14",
                "Picture2",
                {"Command5", "Command6"},
                {{"Label20", "1 - (-1)"},
                 {"Label21", "3 - (-4)"},
                 {"Label28", "= 2/7 = 0,29"},
                 {"Label26", "1 = (2/7)*3 + b   => "},
                 {"Label27", "b = 1 - (2/7)*3 = 0,14"}}},
        KindRow{"SlopeAndPoint",
                {2, -3, 0, 4, 0, -2, 1, 5},
                kStatement2,
                "Hældningskoefficienten(a) = -2",
                "(X,Y) = (-3,4)",
                -2,
                -2,
                "-2",
                "-2",
                "Picture4",
                {"Command8"},
                {{"Label34", "4 = (-2)*(-3) + b =>"}, {"Label35", "b = 4 - (-2)*(-3) = -2"}}},
        KindRow{"SlopeAndYCrossing",
                {3, 1, 2, 0, 0, 3, -7, 4},
                kStatement3,
                "Hældningskoefficient(a) = 3",
                "Y = -7",
                3,
                -7,
                "3",
                "-7",
                "Picture5",
                {},
                {{"Label36", "Denne komplicerede opgave går ud på at finde ud af at a = "
                             "hældningskoefficienten og b = skæringen med y-aksen."}}},
        KindRow{"SlopeAndXCrossing",
                {4, 1, 2, 0, 0, -3, 5, 2},
                kStatement4,
                "Hældningskoefficient(a) = -3",
                "X = 2",
                -3,
                6,
                "-3",
                "+6",
                "Picture6",
                {"Command11"},
                {{"Label44", "Y = -3*2 + b   =>"},
                 {"Label45", "0 = -3*2 + b   =>"},
                 {"Label46", "b = -(-3)*2"},
                 {"Label47", "= 6"}}},
        KindRow{
            "BothCrossings",
            {5, 1, 2, 0, 0, 1, -1, -8},
            kStatement5,
            "X = -8",
            "Y = -1",
            -0.13,
            -1,
            "-0,13",
            "-1",
            "Picture8",
            {"Command13"},
            {{"Label63", "-1 - 0"}, {"Label64", "0 - (-8)"}, {"Label65", "= -(-1/-8) = -0,13"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Keys, rounding and the worked slope -------------------------------------------------

TEST_F(DlinieTest, KeysRoundHalvesAwayFromZeroAndJudgeExactly) {
    struct Case {
        const char* name;
        Draws draws;
        double keySlope, keyIntercept;
        QString typedSlope, typedIntercept;
        bool right;
    };
    // 2/7 keyed as 0.29 rejects the more precise 0,2857. ±1/8 = ±0.125 rounds away from zero to
    // ±0.13. Equal heights give slope 0 and intercept 5. With Y crossing 0 both keys are 0, so
    // empty boxes and non-numbers, read as 0, are right.
    for (const Case& c : {
             Case{"TwoSeventhsExact", {1, 3, -4, 1, -1, 1, 0, 1}, 0.29, 0.14, "0,29", "0,14", true},
             Case{"TwoSeventhsMoreDecimals",
                  {1, 3, -4, 1, -1, 1, 0, 1},
                  0.29,
                  0.14,
                  "0,2857",
                  "0,14",
                  false},
             Case{"EqualHeightsFlat", {1, 3, -4, 5, 5, 1, 0, 1}, 0, 5, "0", "5", true},
             Case{"EighthUp", {5, 1, 2, 0, 0, 1, -1, 8}, 0.13, -1, "0.13", "-1", true},
             Case{"EighthDown", {5, 1, 2, 0, 0, 1, -1, -8}, -0.13, -1, "-0.13", "-1", true},
             Case{"EmptyBoxesReadAsZero", {5, 1, 2, 0, 0, 1, 0, 3}, 0, 0, "", "", true},
             Case{"LettersReadAsZero", {5, 1, 2, 0, 0, 1, 0, 3}, 0, 0, "abc", " ", true},
         }) {
        SCOPED_TRACE(c.name);
        // Each case poses afresh on the same window, and SCOPED_TRACE tags any failure with the
        // case name.
        pose(c.draws.values());
        EXPECT_EQ(w.Exercise().answerSlope, c.keySlope);
        EXPECT_EQ(w.Exercise().answerIntercept, c.keyIntercept);
        answer(c.typedSlope, c.typedIntercept);
        EXPECT_EQ(w.Column().Seen(), c.right ? FrameState::Right : FrameState::Wrong);
    }
}

TEST_F(DlinieTest, SlopeWithTwoDecimalsInSinglePrecisionIsWrittenAsANumber) {
    struct Case {
        const char* name;
        int x1, y1; // the other point is (0, 0)
        QString label26;
    };
    // Kind 1 with the second point at the origin, so the slope is y1/x1. The cases pin which
    // quotients the worked step prints as a decimal (0,5, 0,1, 0,25, 0,7, 1,8) and which as a
    // bracketed fraction (3/5, 6/5, −3/−10).
    for (const Case& c : {
             Case{"OneHalf", 2, 1, "1 = 0,5*2 + b   => "},
             Case{"OneTenth", -10, -1, "-1 = 0,1*(-10) + b   => "},
             Case{"OneQuarter", 4, 1, "1 = 0,25*4 + b   => "},
             Case{"SevenTenths", -10, -7, "-7 = 0,7*(-10) + b   => "},
             Case{"NineFifths", 5, 9, "9 = 1,8*5 + b   => "},
             Case{"ThreeTenths", -10, -3, "-3 = (-3/-10)*(-10) + b   => "},
             Case{"ThreeFifths", 5, 3, "3 = (3/5)*5 + b   => "},
             Case{"SixFifths", 5, 6, "6 = (6/5)*5 + b   => "},
         }) {
        SCOPED_TRACE(c.name);
        pose(Draws{1, c.x1, 0, c.y1, 0, 1, 0, 1}.values());
        Click(*w.ui->Command4);
        // Command6 fills the intercept step that holds Label26 and Label27, without first pressing
        // Command5.
        Click(*w.ui->Command6);
        EXPECT_EQ(caption("Label26"), c.label26);
    }
    // With slope 0,5 the intercept line writes the decimal too: b = 1 − 0,5·2 = 0.
    pose(Draws{1, 2, 0, 1, 0, 1, 0, 1}.values());
    Click(*w.ui->Command4);
    Click(*w.ui->Command6);
    EXPECT_EQ(caption("Label27"), "b = 1 - 0,5*2 = 0");
}

TEST_F(DlinieTest, NegativeFirstPointIsBracketedOnlyAfterAnOperator) {
    // Points (−3, 5) and (2, −5): slope (5 − (−5))/(−3 − 2) = −2, and b = 5 − (−2)(−3) = −1. −3
    // leads its difference unbracketed, while −5 after a minus sign and −3 after a times sign get
    // brackets.
    pose(Draws{1, -3, 2, 5, -5, 1, 0, 1}.values());
    Click(*w.ui->Command4);
    Click(*w.ui->Command5);
    Click(*w.ui->Command6);
    EXPECT_EQ(caption("Label20"), "5 - (-5)");
    EXPECT_EQ(caption("Label21"), "-3 - 2");
    EXPECT_EQ(caption("Label26"), "5 = (-2)*(-3) + b   => ");
    EXPECT_EQ(caption("Label27"), "b = 5 - (-2)*(-3) = -1");
}

TEST_F(DlinieTest, GivenInterceptCarriesPlusOrItsOwnMinus) {
    struct Case {
        const char* name;
        Draws draws;
        QString text2;
    };
    // Kind 3 with Y crossing 0 gives +0. Points (1, −2) and (−1, −3) give slope 1/2 and b = −2 −
    // 0,5·1 = −2,5, which keeps its own minus instead of a plus.
    for (const Case& c : {Case{"Zero", {3, 1, 2, 0, 0, 2, 0, 1}, "+0"},
                          Case{"NegativeDecimal", {1, 1, -1, -2, -3, 1, 0, 1}, "-2,5"}}) {
        SCOPED_TRACE(c.name);
        pose(c.draws.values());
        // A wrong answer first, so Giv svaret must overwrite the 77 in both boxes.
        answer("77", "77");
        Click(*w.ui->Command3);
        EXPECT_EQ(w.ui->Text2->Text(), c.text2);
    }
}

// --- The fraction of kind 1 ----------------------------------------------------------

TEST_F(DlinieTest, SlopeFractionLinesUpOverOneWidth) {
    pose(Draws{1, 3, -4, 1, -1, 1, 0, 1}.values());
    Click(*w.ui->Command4);
    Click(*w.ui->Command5);
    // Numerator and denominator start at the same left edge with equal widths, and the fraction
    // bar Line2 spans exactly that width.
    const Label& num = *w.ui->Label20;
    const Label& den = *w.ui->Label21;
    EXPECT_EQ(num.Left(), 480);
    EXPECT_EQ(den.Left(), 480);
    EXPECT_EQ(num.Width(), den.Width());
    EXPECT_EQ(w.ui->Line2->X1(), 480);
    EXPECT_EQ(w.ui->Line2->X2(), 480 + num.Width());
    EXPECT_TRUE(w.ui->Picture3->IsShowing());
    // A second press changes nothing.
    const float width = num.Width();
    Click(*w.ui->Command5);
    EXPECT_EQ(num.Width(), width);
}

// --- The plot ------------------------------------------------------------------------

TEST_F(DlinieTest, PlotKeepsRedTypedLinesAndAddsTheGreenKey) {
    pose(Draws{1, 3, -4, 1, -1, 1, 0, 1}.values());
    const PictureBox& plot = *w.ui->Picture1;
    // Counted before any answer, so later sizes measure only what answers add.
    const std::size_t fixed = plot.displayList().size();
    EXPECT_EQ(fixed, 2u + 20u + 19u) << "axes and tick dots only";
    // Two wrong answers add red lines from x = −10 to 10: y = x + 2 gives −8 and 12, and y = 0,5x
    // − 1 gives −6 and 4. The right third answer adds only the green key line, three items in all.
    answer("1", "2");
    answer("0,5", "-1");
    answer("0,29", "0,14");
    const auto& items = plot.displayList();
    ASSERT_EQ(items.size(), fixed + 3);
    const auto expectLine = [&](const DrawItem& item, float y1, float y2, const QColor& colour) {
        EXPECT_EQ(item.kind, DrawItem::Kind::Line);
        EXPECT_EQ(item.x1, -10);
        EXPECT_EQ(item.x2, 10);
        EXPECT_FLOAT_EQ(item.y1, y1);
        EXPECT_FLOAT_EQ(item.y2, y2);
        EXPECT_EQ(item.color, colour);
    };
    expectLine(items[fixed], -8, 12, MarkRed());
    expectLine(items[fixed + 1], -6, 4, MarkRed());
    expectLine(items[fixed + 2], static_cast<float>(0.14 + 0.29 * -10),
               static_cast<float>(0.14 + 0.29 * 10), DarkGreen());
    EXPECT_EQ(w.Column().verdict.one()->Caption(), "RIGTIGT") << "the same label turned green";

    // A new exercise drops the answer lines but keeps the fixed items, and the origin stays at the
    // middle of the plot's inner width.
    pose(Draws{3, 1, 2, 0, 0, 1, 1, 1}.values());
    EXPECT_EQ(plot.displayList().size(), fixed) << "a new exercise clears the typed lines";
    EXPECT_FLOAT_EQ(plot.toPixels(0, 0).x(), static_cast<float>(plot.innerWidthTwips() / 15 / 2))
        << "the frame stays -10..10";
}

// --- Frame, timer and keys -----------------------------------------------------------

TEST_F(DlinieTest, FirstExerciseOfAVisitMayHaveSlopeZero) {
    // Unloading and showing again starts a new visit, so the start timer poses its first exercise.
    w.Unload();
    test::Settle();
    w.Show();
    EXPECT_FALSE(w.ui->Command2->Visible()) << "stored hidden until the first exercise";
    // The two sets differ only in x2, which equals x1 in the first. Using up the script shows the
    // first set was drawn again and the second, still with slope 0, was kept.
    std::vector<float> values = Draws{4, 1, 1, 0, 0, 0, 0, 2}.values();
    const std::vector<float> again = Draws{4, 1, 2, 0, 0, 0, 0, 2}.values();
    values.insert(values.end(), again.begin() + 1, again.end()); // the kind is drawn once
    {
        ScriptedRandom script(values);
        FireTimer(*w.StartTimer());
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_FALSE(w.StartTimer()->Enabled());
    EXPECT_EQ(caption("Label3"), "Hældningskoefficient(a) = 0");
    EXPECT_EQ(w.Exercise().answerSlope, 0);
    EXPECT_EQ(w.Exercise().answerIntercept, 0);
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
}

TEST_F(DlinieTest, NewExerciseDrawsAgainUntilSlopeAndCrossingAreNotZero) {
    std::vector<float> values = Draws{2, 1, 2, 0, 0, 0, 0, 2}.values(); // slope 0
    for (const Draws& d : {Draws{2, 1, 2, 0, 0, 3, 0, 0},               // X crossing 0
                           Draws{2, 4, 4, 0, 0, 3, 0, 2},               // equal x
                           Draws{2, -6, 2, 7, 0, 3, 0, 2}}) {
        const std::vector<float> more = d.values();
        values.insert(values.end(), more.begin() + 1, more.end());
    }
    // All four sets are consumed in turn, and only the last, with slope 3 and point (−6, 7),
    // passes. Unlike the first exercise of a visit, a later one redraws on slope 0.
    pose(values);
    EXPECT_EQ(static_cast<double>(w.Exercise().kind), 2);
    EXPECT_EQ(w.Exercise().draw.givenSlope, 3);
    EXPECT_EQ(w.Exercise().draw.pointX1, -6);
    EXPECT_EQ(caption("Label4"), "(X,Y) = (-6,7)");
}

TEST_F(DlinieTest, KindZeroDrawCountsAsKindOne) {
    std::vector<float> values = Draws{1, 3, -4, 1, -1, 1, 0, 1}.values();
    // 0·5 − 0.001 = −0.001, which Int rounds down to −1, so the kind formula gives 0, yet the
    // exercise is kind 1.
    values[0] = 0;
    pose(values);
    EXPECT_EQ(static_cast<double>(w.Exercise().kind), 1);
}

TEST_F(DlinieTest, NewExerciseClosesPanelsAndCoversTheirNumbers) {
    pose(Draws{1, 3, -4, 1, -1, 1, 0, 1}.values());
    Click(*w.ui->Command4);
    Click(*w.ui->Command5);
    Click(*w.ui->Command6);
    answer("1", "1");
    // Re-posing after an open panel, pressed Vis buttons and a wrong answer resets the frame,
    // boxes and panel.
    pose(Draws{1, 3, -4, 1, -1, 1, 0, 1}.values());
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    EXPECT_EQ(w.ui->Text1->Text(), "");
    EXPECT_EQ(w.ui->Text1->BackColor(), QColor(Qt::white));
    // Two Hjælp clicks leave the panel open rather than toggling it, with the parts revealed by
    // Vis hidden again until pressed.
    Click(*w.ui->Command4);
    Click(*w.ui->Command4);
    EXPECT_TRUE(w.ui->Picture2->IsShowing());
    EXPECT_FALSE(w.ui->Picture3->IsShowing());
    EXPECT_FALSE(w.ui->Label26->IsShowing());
    EXPECT_FALSE(w.ui->Label27->IsShowing());
    Click(*w.ui->Command7);
    EXPECT_FALSE(w.ui->Picture2->Visible());
}

TEST_F(DlinieTest, EnterMovesToTheNextBoxThenToOkWhileItIsVisible) {
    pose(Draws{3, 1, 2, 0, 0, 2, 1, 1}.values());
    // The comma is stored as a point, and Enter moves focus on to Text2.
    Type(*w.ui->Text1, "2,5\r");
    EXPECT_EQ(w.ui->Text1->Text(), "2.5");
    EXPECT_TRUE(w.ui->Text2->HasFocus());
    Type(*w.ui->Text2, "1\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed) << "Enter never clicks";
    answer("2", "1");
    ASSERT_EQ(w.Column().Seen(), FrameState::Right);
    w.ui->Text2->SetFocus();
    Type(*w.ui->Text2, "\r");
    EXPECT_TRUE(w.ui->Text2->HasFocus()) << "nothing happens while OK is hidden";
    // Enter while OK is hidden also adds nothing to the box's text.
    EXPECT_EQ(w.ui->Text2->Text(), "1");
}

TEST_F(DlinieTest, WrongBoxStaysRedWhileEditedUntilJudgedAgain) {
    pose(Draws{3, 1, 2, 0, 0, 2, 1, 1}.values());
    answer("2", "5");
    EXPECT_EQ(w.ui->Text2->BackColor(), MarkRed());
    // Editing a red box leaves it red; only judging again recolours it.
    Type(*w.ui->Text2, "\b");
    EXPECT_EQ(w.ui->Text2->BackColor(), MarkRed());
    Type(*w.ui->Text2, "1");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.ui->Text2->BackColor(), QColor(Qt::white));
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
}

// Pins the window caption, stored captions with their access-key ampersands, and the positions of
// the verdict label and the Giv svaret button.
TEST_F(DlinieTest, CaptionAndStoredTexts) {
    EXPECT_EQ(w.Caption(), "Numbrix - Den rette linie");
    EXPECT_EQ(caption("Label5"), "Liniens ligning er:");
    EXPECT_EQ(caption("Label10"), "Y =");
    EXPECT_EQ(caption("Label2"), "X +");
    EXPECT_EQ(w.ui->Command1->Caption(), "&Ny opgave");
    EXPECT_EQ(w.ui->Command4->Caption(), "&Hjælp");
    EXPECT_EQ(w.ui->Command2->Caption(), "&OK");
    EXPECT_EQ(w.ui->Command3->Caption(), "&Giv svaret");
    EXPECT_EQ(w.Column().verdict.one()->Top(), 4560);
    EXPECT_EQ(w.ui->Command3->Top(), 5160);
}

// Registers the window under the name dlinie with a factory making a new dlinie, for the property
// checks from drills/exercise_properties.h.
NBX_PROPERTY_WINDOW(dlinie, {.name = "dlinie", .make = [] { return std::make_unique<dlinie>(); }});

} // namespace
} // namespace nbx
