/*
 * Drives the Topp window through its controls. The fixture opens the window on scripted draws and
 * poses exercises that each take one accepted pass. Answers are typed into the P box (Text16) and
 * the Q box (Text7), then OK (Command3) is clicked. Tests read captions, box colours, focus, the
 * frame state and the picture's display list. They check posing, judging, giving the answer
 * (Command11), moving with the Enter key, and the help panel that Command1 opens and Command2
 * reveals. The registration at the end hands the exact vertex to the shared window property tests.
 */
#include "drills/quadratic/topp.h"

#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "quadratic_draws.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

namespace nbx {
namespace {

using test::Click;
using test::ScriptedRandom;
using test::Type;
using test::VertexDraws;

// Wraps the window harness so that rows can be written as shape numbers and in vertex order (Q;P)
// rather than as raw draws and box order.
class ToppTest : public test::WindowTest<Topp> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Opens on shape 1 with a = b = c = 1, a pass that is accepted, so each test starts from a
        // posed exercise.
        open(VertexDraws(1, 1, 1, 1));
        // Set to 1 because each pose scripts a single accepted pass.
        reseedsPerPose = 1; // one accepted pass
    }

    // "&Ny opgave" with the draws of one accepted pass.
    void pose(int a, int b, int c, int k) { WindowTest::pose(VertexDraws(a, b, c, k)); }

    // The vertex (Q;P) typed into the P box and the Q box, then "&OK".
    void answer(const QString& q, const QString& p) { WindowTest::answer(p, q); }

    // The picture's display list in draw order; tests note its size before an action and inspect
    // only the items added after it.
    [[nodiscard]] const std::vector<DrawItem>& drawn() const {
        return w.ui->Picture1->displayList();
    }
};

TEST_F(ToppTest, NewExerciseRedrawsUntilTheVertexFitsAndWritesTheHelpTexts) {
    // Opening and revealing the help first lets the test see a new exercise close the panel and
    // cover the solution again.
    Click(*w.ui->Command1);
    Click(*w.ui->Command2);
    std::vector<float> draws = VertexDraws(1, 10, 10, 6); // P at -35: rejected
    const std::vector<float> second = VertexDraws(2, 5, 2, 3);
    draws.insert(draws.end(), second.begin(), second.end());
    // A stale answer in the Q box, which posing must clear.
    w.ui->Text7->setText("9");
    {
        ScriptedRandom script(draws);
        Click(*w.ui->Command7);
        EXPECT_EQ(script.reseeds(), 2u) << "each pass re-seeds";
    }
    EXPECT_EQ(w.ui->Label22->Caption(), "Bestem toppunktet i følgende andengradspolynomium");
    EXPECT_EQ(w.ui->Label61->Caption(), "2Q²-5Q+2");
    EXPECT_EQ(w.ui->Label1->Caption(), "2Q²-5Q+2");
    EXPECT_EQ(caption("Label28"), "P = aQ² + bQ + c");
    EXPECT_EQ(caption("Label47"), "d = b² - 4 · a · c");
    EXPECT_EQ(caption("Label36"), "4 · a");
    EXPECT_EQ(caption("Label33"), "2 · a");
    // The help texts follow the kept 2Q²-5Q+2: d = 25 - 16 = 9, and the vertex is (P;Q) = (-1,13 ;
    // 1,25).
    EXPECT_EQ(caption("Label51"), "d = (-5)² - 4 · 2 · 2 = 9");
    EXPECT_EQ(caption("Label43"), "-(-5)");
    EXPECT_EQ(caption("Label44"), "2·2");
    EXPECT_EQ(caption("Label45"), "-9");
    EXPECT_EQ(caption("Label46"), "4·2");
    EXPECT_EQ(caption("Label48"), "T: (P;Q) = (-1,13 ; 1,25)");
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Label49->Visible()) << "covered again";
    EXPECT_EQ(w.ui->Text7->Text(), "");
    // Focus lands on the P box, the first box in the window's order.
    EXPECT_TRUE(w.ui->Text16->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
}

struct JudgeRow {
    std::string name;
    int a, b, c, k;
    // Typed as text, so parsing is part of what is judged; one row types P with a point instead of
    // a comma.
    QString q, p;
    Verdict verdict;
    // Whether each box should turn red; q goes into Text7 and p into Text16.
    bool qRed, pRed;
    const char* focus; // after a wrong answer
};

class ToppJudging : public ToppTest, public testing::WithParamInterface<JudgeRow> {};

TEST_P(ToppJudging, VerdictRedBoxesFocusAndParabola) {
    const JudgeRow& row = GetParam();
    pose(row.a, row.b, row.c, row.k);
    // Counted after posing, so that only the items drawn in response to the answer are checked.
    const std::size_t before = drawn().size();
    answer(row.q, row.p);
    EXPECT_EQ(w.SeenVerdict(), row.verdict);
    EXPECT_EQ(w.ui->Text7->BackColor(), row.qRed ? MarkRed() : BoxWhite());
    EXPECT_EQ(w.ui->Text16->BackColor(), row.pRed ? MarkRed() : BoxWhite());
    if (row.verdict == Verdict::Right) {
        EXPECT_FALSE(w.ui->Command3->IsShowing());
        EXPECT_FALSE(w.ui->Command11->IsShowing());
        // A right answer draws the parabola, whose first item starts at x = -7.
        ASSERT_GT(drawn().size(), before);
        EXPECT_EQ(drawn()[before].x1, -7) << "the parabola from -7";
    } else {
        EXPECT_TRUE(w.ui->Command3->IsShowing());
        EXPECT_TRUE(w.ui->Command11->IsShowing());
        // A wrong answer draws nothing and leaves OK and the give-answer button showing.
        EXPECT_EQ(drawn().size(), before);
        // Find looks the box up by name, so the row's focus string must name a TextBox.
        EXPECT_TRUE(w.Find<TextBox>(QString::fromLatin1(row.focus))->HasFocus());
    }
}

// 2Q² has its vertex at (0; 0); 2Q²-5Q+2 at (1.25; -1.125).
INSTANTIATE_TEST_SUITE_P(Topp, ToppJudging,
                         testing::Values(JudgeRow{"BothEndsOfTheTolerance", 2, 1, 1, 1, "-0,004",
                                                  "0.005", Verdict::Right, false, false, ""},
                                         JudgeRow{"PJustBeyond", 2, 1, 1, 1, "0", "0,006",
                                                  Verdict::Wrong, false, true, "Text16"},
                                         JudgeRow{"OnlyQWrong", 2, 1, 1, 1, "1", "0",
                                                  Verdict::Wrong, true, false, "Text7"},
                                         JudgeRow{"BothWrongFocusP", 2, 1, 1, 1, "1", "1",
                                                  Verdict::Wrong, true, true, "Text16"},
                                         JudgeRow{"NegativeHalfAsGiven", 2, 5, 2, 3, "1,25",
                                                  "-1,13", Verdict::Right, false, false, ""},
                                         JudgeRow{"NegativeHalfOtherEnd", 2, 5, 2, 3, "1,25",
                                                  "-1,12", Verdict::Right, false, false, ""},
                                         JudgeRow{"NegativeHalfFurtherOut", 2, 5, 2, 3, "1,25",
                                                  "-1,135", Verdict::Wrong, false, true, "Text16"}),
                         test::RowName<JudgeRow>);

TEST_F(ToppTest, GivenAnswerMarksTheTypedPointThenDrawsTheParabola) {
    pose(2, 5, 2, 3);
    // A wrong vertex, typed as Q = 2 and P = 3, so the cross can be checked at that point.
    answer("2", "3");
    const std::size_t before = drawn().size();
    // Giving the answer writes the rounded vertex into both boxes and clears the P box's red.
    Click(*w.ui->Command11);
    EXPECT_EQ(w.ui->Text7->Text(), "1,25");
    EXPECT_EQ(w.ui->Text16->Text(), "-1,13");
    EXPECT_EQ(w.ui->Text16->BackColor(), BoxWhite());
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_TRUE(w.ui->Command7->HasFocus());
    // Two red strokes forming a cross at the typed point come first, then the parabola.
    ASSERT_GT(drawn().size(), before + 2);
    const DrawItem& h = drawn()[before];
    const DrawItem& v = drawn()[before + 1];
    // The horizontal stroke spans Q ± 0.5 at P = 3, from (1.5, 3) to (2.5, 3).
    EXPECT_EQ(std::vector<float>({h.x1, h.y1, h.x2, h.y2}), std::vector<float>({1.5f, 3, 2.5f, 3}));
    // The vertical stroke spans P ± 0.5 at Q = 2, from (2, 2.5) to (2, 3.5).
    EXPECT_EQ(std::vector<float>({v.x1, v.y1, v.x2, v.y2}), std::vector<float>({2, 2.5f, 2, 3.5f}));
    EXPECT_EQ(h.color, MarkRed());
    EXPECT_EQ(drawn()[before + 2].x1, -7) << "then the parabola";
}

TEST_F(ToppTest, HugeTypedPointDrawsNoCross) {
    pose(2, 5, 2, 3);
    // 1e39 is beyond the largest float (about 3.4e38), and no cross is drawn for it.
    answer("1e39", "2");
    const std::size_t before = drawn().size();
    Click(*w.ui->Command11);
    ASSERT_GT(drawn().size(), before);
    EXPECT_EQ(drawn()[before].x1, -7) << "only the parabola";
}

TEST_F(ToppTest, EnterGoesFromPToQThenToOkWhileShown) {
    pose(2, 1, 1, 1);
    // The carriage return in the P box moves focus to the Q box.
    Type(*w.ui->Text16, "0\r");
    EXPECT_TRUE(w.ui->Text7->HasFocus());
    Type(*w.ui->Text7, "0\r");
    // From the Q box, focus moves to OK, which is still showing.
    EXPECT_TRUE(w.ui->Command3->HasFocus());
    EXPECT_EQ(w.SeenVerdict(), std::nullopt) << "Enter never clicks";
    Click(*w.ui->Command3);
    ASSERT_EQ(w.SeenVerdict(), Verdict::Right);
    // OK is hidden after a right answer, so Enter in the Q box has nowhere to go and focus stays
    // where it is.
    w.ui->Text7->SetFocus();
    Type(*w.ui->Text7, "\r");
    EXPECT_TRUE(w.ui->Text7->HasFocus());
}

TEST_F(ToppTest, HelpRevealsOnceUntilTheNextExercise) {
    pose(1, 1, 3, 2); // 1Q²+3
    Click(*w.ui->Command1);
    // Command1 opens the panel with the solution still covered by Label49 and with focus on the
    // reveal button.
    EXPECT_TRUE(w.ui->Picture2->IsShowing());
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    EXPECT_TRUE(w.ui->Label49->Visible());
    EXPECT_EQ(caption("Label51"), "d = 0 ² - 4 · 1 · 3 = -12");
    Click(*w.ui->Command2);
    // Revealing hides the cover and moves focus to Command4, which closes the panel and returns
    // focus to the P box.
    EXPECT_FALSE(w.ui->Label49->Visible());
    EXPECT_TRUE(w.ui->Command4->HasFocus());
    Click(*w.ui->Command4);
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Text16->HasFocus());
    // Reopening within the same exercise keeps the solution revealed; only a new pose covers it
    // again.
    Click(*w.ui->Command1);
    EXPECT_FALSE(w.ui->Label49->Visible()) << "still revealed";
    pose(1, 1, 3, 2);
    EXPECT_TRUE(w.ui->Label49->Visible());
}

// "-0" is written as stated for -b with b = 0 and -d with d = 0.
NBX_PROPERTY_WINDOW(Topp, {.name = "Topp",
                           .make = [] { return std::make_unique<Topp>(); },
                           .exactKeys =
                               [](const ExerciseWindowBase& form) {
                                   // The keys are given in the window's box order, P before Q, and
                                   // unrounded.
                                   const VertexExercise& e =
                                       static_cast<const Topp&>(form).Exercise();
                                   return std::vector<double>{e.vertexP, e.vertexQ};
                               },
                           .minusZeroLabels = {"Label43", "Label45"}});

} // namespace
} // namespace nbx
