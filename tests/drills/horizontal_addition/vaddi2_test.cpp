/*
 * Drives the Vaddi2 window through its widgets. The fixture opens it on a scripted draw equal to
 * kThree. poseDraw swaps in other solved draws, and answerByBox types into answer boxes and
 * presses OK. The tests then read captions, visibility, focus, box colours and the strokes drawn
 * on the plots. Together they cover the first pose, which boxes each interval count shows, Enter's
 * focus order, judging, giving the answer, the three help steps and starting a new exercise.
 */
#include "drills/horizontal_addition/vaddi2.h"

#include "drills/exercise_properties.h"
#include "drills/horizontal_addition/horizontal_addition_test_support.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/ui_test.h"
#include "support/window_test.h"

namespace nbx {
namespace {

using test::Click;
using test::Drawn;
using test::Retype;
using test::Type;

// Middle of the v-th fifth of [0, 1), so each scripted value selects the whole number v.
float Whole5(int v) {
    return (static_cast<float>(v) + 0.5f) / 5;
}

ThreeFunctionDraw Draw(Direction dir, std::array<float, 3> slope, std::array<float, 3> intercept) {
    return {dir, slope, intercept};
}

// Falling P = −1Q + 9, P = −2Q + 7, P = −1Q + 5: three intervals with an upper end.
const ThreeFunctionDraw kThree = Draw(Direction::Falling, {-1, -2, -1}, {9, 7, 5});

class Vaddi2Test : public test::WindowTest<Vaddi2> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Falling, then slope and intercept of each function in turn: the draw kThree.
        open({0.9f, Whole5(1), Whole5(4), Whole5(2), Whole5(2), Whole5(1), Whole5(0)});
        // The fixture expects the script to be reseeded once for each pose.
        reseedsPerPose = 1;
    }

    void poseDraw(const ThreeFunctionDraw& draw) {
        // Passes the current exercise so that values kept across exercises, such as the upper end,
        // carry on.
        w.Pose(SolveThreeFunctions(draw, w.Exercise()));
    }

    // Types into boxes TextN by number, then "&OK".
    void answerByBox(const std::map<int, QString>& texts) {
        // Retype replaces each box's text before OK is pressed.
        for (const auto& [n, text] : texts)
            Retype(*w.Box(n), text);
        Click(*w.Column().ok);
    }

    // The right answer for kThree with decimal commas, box for box as in the exercise tests.
    const std::map<int, QString> kThreeRight{{21, "-1"},   {22, "9"}, {23, "2"},   {24, "-0,67"},
                                             {25, "8,33"}, {26, "2"}, {27, "5"},   {28, "-0,4"},
                                             {29, "7"},    {30, "5"}, {31, "17,5"}};
};

// Labels show each function's slope and intercept, so Label5 and Label6 read −2 and 7 for P = −2Q
// + 7. All 31 boxes start as " ", focus is in box 1, and only function 3's line is drawn.
TEST_F(Vaddi2Test, StartTimerPosesUncoversAndColoursTheVerdict) {
    EXPECT_EQ(w.Exercise().draw, kThree);
    for (const auto& [name, text] : {std::pair{"Label2", "-1"},
                                     {"Label3", "9"},
                                     {"Label5", "-2"},
                                     {"Label6", "7"},
                                     {"Label32", "-1"},
                                     {"Label33", "5"}})
        EXPECT_EQ(w.Find<Label>(QString::fromLatin1(name))->Caption(), text) << name;
    EXPECT_FALSE(w.ui->Label49->Visible());
    EXPECT_EQ(w.ui->Label74->BackColor(), RGB(255, 0, 0));
    EXPECT_TRUE(w.Box(1)->HasFocus());
    for (int n = 1; n <= 31; ++n)
        EXPECT_EQ(w.Box(n)->Text(), " ") << n;
    EXPECT_EQ(w.ui->Picture7->displayList().size(), 1u) << "function 3 on its plot";
    EXPECT_TRUE(w.ui->Picture9->displayList().empty());
}

TEST_F(Vaddi2Test, RowsShownByIntervalsAndUpperEnd) {
    struct Case {
        const char* name;
        ThreeFunctionDraw draw;
        std::vector<int> shown, hidden;
        bool label23;
    };
    // One interval uses the middle row, 24–27, and shows Label23 instead of Label63, while three
    // intervals use all three rows. An open last interval hides that row's end box, which is 31 or
    // 27.
    for (const Case& c :
         {Case{"three_upper", kThree, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}, {}, false},
          Case{"three_open",
               Draw(Direction::Falling, {-1, 0, -2}, {8, 6, 9}),
               {21, 23, 26, 27, 28, 30},
               {31},
               false},
          Case{"two_open",
               Draw(Direction::Rising, {1, 2, 3}, {2, 2, 4}),
               {21, 23, 26},
               {27, 28, 31},
               false},
          Case{"one_upper",
               Draw(Direction::Falling, {-1, -2, -1}, {7, 7, 7}),
               {24, 25, 26, 27},
               {21, 22, 23, 28, 31},
               true},
          Case{"one_open",
               Draw(Direction::Falling, {0, -1, -3}, {9, 7, 6}),
               {24, 26},
               {21, 23, 27, 28, 31},
               true}}) {
        SCOPED_TRACE(c.name);
        poseDraw(c.draw);
        for (int n : c.shown)
            EXPECT_TRUE(w.Box(n)->Visible()) << n;
        for (int n : c.hidden)
            EXPECT_FALSE(w.Box(n)->Visible()) << n;
        EXPECT_EQ(w.ui->Label23->Visible(), c.label23);
        EXPECT_EQ(w.ui->Label63->Visible(), !c.label23);
    }
}

// Boxes are numbered down the columns, so Enter steps by 4 along a row (13 → 17) and wraps from a
// row's last box to the next row's first (17 → 2). After box 20 it moves through the shown answer
// boxes and skips hidden ones. From the last of them it goes to Command2, or to Command1 once the
// last help step has hidden Command2.
TEST_F(Vaddi2Test, EnterRunsThroughTheTableRowByRowThenTheShownRows) {
    const auto enterFrom = [&](int n) {
        w.Box(n)->SetFocus();
        Type(*w.Box(n), QStringLiteral("\r"));
    };
    const auto focused = [&](int n) { return w.Box(n)->HasFocus(); };
    enterFrom(13);
    EXPECT_TRUE(focused(17));
    enterFrom(17);
    EXPECT_TRUE(focused(2));
    enterFrom(20);
    EXPECT_TRUE(focused(21));
    enterFrom(26);
    EXPECT_TRUE(focused(27));
    enterFrom(30);
    EXPECT_TRUE(focused(31));
    enterFrom(31);
    EXPECT_TRUE(w.ui->Command2->HasFocus());

    poseDraw(Draw(Direction::Falling, {0, -1, -3}, {9, 7, 6})); // one interval, no upper end
    enterFrom(20);
    EXPECT_TRUE(focused(24));
    enterFrom(26);
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    poseDraw(Draw(Direction::Falling, {-1, -2, -1}, {7, 7, 7})); // one interval, upper end
    enterFrom(26);
    EXPECT_TRUE(focused(27));
    poseDraw(Draw(Direction::Rising, {1, 2, 3}, {2, 2, 4})); // two intervals, open
    enterFrom(26);
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    Click(*w.ui->Command3);
    Click(*w.ui->Vis3);
    enterFrom(26);
    EXPECT_TRUE(w.ui->Command1->HasFocus()) << "\"&OK\" hidden by the last step";
}

// Only boxes outside their band turn red. Focus returns to box 21 and Command4 appears, but no key
// is drawn for a wrong answer. After the corrections, Command2 judges again: the answer is right
// and the key is drawn in three pieces, the first ending at Q 2 and the last at 20.
TEST_F(Vaddi2Test, WrongMarksExactlyTheFailingBoxesThenACorrectedPressIsRight) {
    std::map<int, QString> typed = kThreeRight;
    typed[22] = "8.995";  // exactly key − 0.005: fails its half-open test, so it is red
    typed[27] = "5,006";  // beyond the band
    typed[31] = "17,505"; // the closed upper end keeps its edge
    answerByBox(typed);
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    for (int n = 21; n <= 31; ++n)
        EXPECT_EQ(w.Box(n)->BackColor(), n == 22 || n == 27 ? MarkRed() : QColor(Qt::white)) << n;
    EXPECT_TRUE(w.Box(21)->HasFocus());
    EXPECT_TRUE(w.ui->Command4->Visible());
    EXPECT_TRUE(Drawn(*w.ui->Picture9, KeyGreen()).empty());

    Retype(*w.Box(22), "9");
    Retype(*w.Box(27), "5");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_TRUE(w.ui->Label74->Visible()) << "FORKERT stays behind RIGTIGT";
    EXPECT_EQ(w.Box(22)->BackColor(), QColor(Qt::white));
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    const auto key = Drawn(*w.ui->Picture9, KeyGreen());
    ASSERT_EQ(key.size(), 3u);
    EXPECT_EQ(key[0][2], 2);
    EXPECT_EQ(key[2][2], 20);
}

TEST_F(Vaddi2Test, OneIntervalFocusesRowTwoAndTextPastTheDoubleRangeIsRedAndNotDrawn) {
    poseDraw(Draw(Direction::Falling, {-1, -2, -1}, {7, 7, 7}));
    // "1e999" overflows double to infinity, which is judged wrong and not drawn, and 0.001 misses
    // the lower bound of 0. Focus goes to box 24, the first box of the only shown row.
    answerByBox({{24, "-0,4"}, {25, "1e999"}, {26, "0.001"}, {27, "17.5"}});
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_TRUE(w.Box(24)->HasFocus());
    EXPECT_EQ(w.Box(25)->BackColor(), MarkRed());
    EXPECT_EQ(w.Box(26)->BackColor(), MarkRed());
    Click(*w.ui->Command4);
    EXPECT_TRUE(Drawn(*w.ui->Picture9, MarkRed()).empty()) << "an infinite intercept is not drawn";
    EXPECT_EQ(Drawn(*w.ui->Picture9, KeyGreen()).size(), 1u);
}

TEST_F(Vaddi2Test, SingleLowerBoundIsExactlyZeroHoweverItIsLeft) {
    poseDraw(Draw(Direction::Falling, {-1, -2, -1}, {7, 7, 7}));
    // Every one of these lower-bound texts, even an unreadable one, is judged as 0. A new exercise
    // is posed before each further try.
    for (const char* lower : {" ", "", "0.00", "abc", "-0"}) {
        answerByBox({{24, "-0,4"}, {25, "7"}, {26, lower}, {27, "17,5"}});
        EXPECT_EQ(w.Column().Seen(), FrameState::Right) << '"' << lower << '"';
        poseDraw(Draw(Direction::Falling, {-1, -2, -1}, {7, 7, 7}));
    }
}

// The last step leaves "&Giv svaret" shown; it then reads the texts the step wrote with
// their decimal commas as written: "-0,67" and "8,33" draw P = -0.67Q + 8.33 (10 - P on the
// plot), not P = -0Q + 8 as a reading that stops at the comma would.
TEST_F(Vaddi2Test, GivingTheAnswerAfterTheLastStepReadsItsCommaTextsAsWritten) {
    answerByBox({{21, "5"}});
    Click(*w.ui->Command3);
    Click(*w.ui->Vis3);
    ASSERT_TRUE(w.ui->Command4->Visible());
    const std::size_t before = Drawn(*w.ui->Picture9, MarkRed()).size();
    Click(*w.ui->Command4);
    const auto red = Drawn(*w.ui->Picture9, MarkRed());
    ASSERT_EQ(red.size(), before + 3);
    // The second of the three new red pieces is interval 2, from Q 2 to Q 5 at height 10 − P.
    const std::array<float, 4> drawn = red[before + 1];
    EXPECT_EQ(drawn[0], 2);
    EXPECT_EQ(drawn[2], 5);
    EXPECT_NEAR(drawn[1], 10 - (-0.67 * 2 + 8.33), 1e-5);
    EXPECT_NEAR(drawn[3], 10 - (-0.67 * 5 + 8.33), 1e-5);
}

TEST_F(Vaddi2Test, GivingTheAnswerDrawsTypedToFiftyAndWritesEveryUsedBox) {
    // One open interval: the typed piece P = 2Q + 3 runs to 50 at heights 7 and −93, and the
    // single key piece also ends at 50. The help table and the used interval boxes take key texts,
    // and box 24 is left white.
    poseDraw(Draw(Direction::Falling, {0, -1, -3}, {9, 7, 6}));
    answerByBox({{24, "2"}, {25, "3"}});
    Click(*w.ui->Command3);
    Click(*w.ui->Command4);
    EXPECT_FALSE(w.ui->Picture10->Visible());
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    const auto& list = w.ui->Picture9->displayList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].color, MarkRed());
    EXPECT_EQ((std::array<float, 4>{list[0].x1, list[0].y1, list[0].x2, list[0].y2}),
              (std::array<float, 4>{0, 7, 50, -93}));
    EXPECT_EQ(list[1].color, KeyGreen());
    EXPECT_EQ(list[1].x2, 50);
    EXPECT_EQ(w.Box(1)->Text(), "9");
    EXPECT_EQ(w.Box(6)->Text(), "oo");
    EXPECT_EQ(w.Box(9)->Text(), " ");
    EXPECT_EQ(w.Box(3)->Text(), " ");
    EXPECT_EQ(w.Box(24)->Text(), "0");
    EXPECT_EQ(w.Box(25)->Text(), "9");
    EXPECT_EQ(w.Box(26)->Text(), "0");
    EXPECT_EQ(w.Box(27)->Text(), " ") << "no upper end: its box keeps its text";
    EXPECT_EQ(w.Box(24)->BackColor(), QColor(Qt::white));
}

TEST_F(Vaddi2Test, HelpStepsFillTheTableDrawAndAnswer) {
    // Step 1 fills part of the table and marks function 1's two ends on Picture4. Step 2 fills
    // Qtotal and writes the hint across two captions. Step 3 writes the interval boxes, draws the
    // key to 50 with 15 blue band strokes and hides Command2. Command7 then closes the panel.
    Click(*w.ui->Command3);
    EXPECT_TRUE(w.ui->Vis1->HasFocus());
    Click(*w.ui->Vis1);
    EXPECT_EQ(w.Box(4)->Text(), "0");
    EXPECT_EQ(w.Box(8)->Text(), " ");
    EXPECT_EQ(Drawn(*w.ui->Picture4, MarkRed()).size(), 14u) << "two blocks of seven";
    EXPECT_TRUE(w.ui->Vis2->HasFocus());

    Click(*w.ui->Vis2);
    EXPECT_EQ(w.Box(20)->Text(), "17,5");
    EXPECT_EQ(w.ui->Label25->Caption(),
              "Her fra ( 0 ; 9 ) til ( 2 ; 7 ), fra ( 2 ; 7 ) til ( 5 ; 5 ) og fra ");
    EXPECT_EQ(w.ui->Label27->Caption(), "( 5 ; 5 ) til ( 17,5 ; 0 ).");
    EXPECT_EQ(Drawn(*w.ui->Picture7, QColor(Qt::black)).size(), 1u + 10u) << "ink bands";

    Click(*w.ui->Vis3);
    EXPECT_FALSE(w.ui->Command2->Visible());
    EXPECT_TRUE(w.ui->Command7->HasFocus());
    EXPECT_EQ(w.Box(28)->Text(), "-0,4");
    EXPECT_EQ(w.Box(31)->Text(), "17,5");
    const auto key = Drawn(*w.ui->Picture9, KeyGreen());
    ASSERT_EQ(key.size(), 3u);
    EXPECT_EQ(key[2][2], 50);
    EXPECT_EQ(Drawn(*w.ui->Picture9, PlotBlue()).size(), 15u);

    Click(*w.ui->Command7);
    EXPECT_FALSE(w.ui->Picture10->Visible());
    EXPECT_TRUE(w.Box(1)->HasFocus());
}

TEST_F(Vaddi2Test, NewExerciseClosesThePanelAndBlanksTheHint) {
    Click(*w.ui->Command3);
    Click(*w.ui->Vis2);
    // The script draws rising P = Q + 2, P = 2Q + 2 and P = 3Q + 4, and Picture4 is left with only
    // its function line.
    pose({0.1f, Whole5(1), Whole5(2), Whole5(2), Whole5(2), Whole5(3), Whole5(4)});
    EXPECT_FALSE(w.ui->Picture10->Visible());
    EXPECT_EQ(w.ui->Label25->Caption(), " ");
    EXPECT_EQ(w.ui->Label27->Caption(), " ");
    EXPECT_EQ(w.Exercise().draw, Draw(Direction::Rising, {1, 2, 3}, {2, 2, 4}));
    EXPECT_TRUE(w.ui->Picture4->displayList().size() == 1u);
}

// Registers Vaddi2 for the window property checks, with a factory that builds a new window.
NBX_PROPERTY_WINDOW(Vaddi2, {.name = "Vaddi2", .make = [] { return std::make_unique<Vaddi2>(); }});

} // namespace
} // namespace nbx
