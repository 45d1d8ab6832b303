// The function-conversion window driven as a student drives it: the wiring of its handlers to
// the rules (which konvert_exercise_test covers case by case), and the help panel's row.

#include "drills/linear/konvert.h"

#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <vector>

namespace nbx {
namespace {

using test::Click;
using test::Type;

// Coin draws below and above 0.5.
constexpr float kHeads = 0.25f;
constexpr float kTails = 0.75f;

// The draw that makes Int(Rnd·n) + k come out as value; the 0.5 keeps it in the middle of its
// slot.
float Whole(int n, int k, int value) {
    return (static_cast<float>(value - k) + 0.5f) / static_cast<float>(n);
}
// a = -3, b = 10, f = 2: a' = -0.75, b' = 5.
const std::vector<float> kWholeFactor = {kHeads, 3.5f / 6, Whole(8, 7, 10), kHeads, Whole(8, 1, 2)};
// a = 2, b = 3, f = 2/3: a' = 4.5, b' = 4.5.
const std::vector<float> kFractionalFactor = {kTails, Whole(5, 0, 2), Whole(8, 0, 3), kTails,
                                              kHeads, Whole(8, 1, 2), Whole(8, 1, 3)};
// a = -1, b = 8, f = 4: a' = -0.0625, b' = 2.
const std::vector<float> kSixteenth = {kHeads, 1.5f / 6, Whole(8, 7, 8), kHeads, Whole(8, 1, 4)};

class KonvertTest : public test::WindowTest<Konvert> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open(kWholeFactor);
    }

    // Picture2 holds the plotted lines: the given line first, then the lines added by judging and
    // giving.
    [[nodiscard]] const std::vector<DrawItem>& plot() const {
        return w.ui->Picture2->displayList();
    }
};

TEST_F(KonvertTest, PosesTheFunctionOverAFrameDrawnAgainEachTime) {
    EXPECT_EQ(w.Column().verdict.wrong()->BackColor(), MarkRed())
        << "the start timer makes FORKERT red";
    EXPECT_EQ(w.ui->Label1->Caption(),
              " For den viste funktion gælder, at 1 Q svarer til 2 K. Udtryk funktionen i K");
    EXPECT_EQ(w.ui->Label4->Caption(), "P= -3Q + 10");
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    // The given line from (0, 15 - b) to (20, 15 - (20a + b)), in ink.
    ASSERT_EQ(plot().size(), 1u);
    // For a = -3, b = 10: y1 = 15 - 10 = 5 and y2 = 15 - (20·-3 + 10) = 65.
    EXPECT_EQ((std::vector<float>{plot()[0].x1, plot()[0].y1, plot()[0].x2, plot()[0].y2}),
              (std::vector<float>{0, 5, 20, 65}));
    // 21 ticks across and 16 up, never cleared: a new exercise draws them again on top.
    EXPECT_EQ(w.ui->Picture1->displayList().size(), 37u);
    pose(kFractionalFactor);
    EXPECT_EQ(w.ui->Picture1->displayList().size(), 74u);
    EXPECT_EQ(plot().size(), 1u) << "the plot is cleared";
}

TEST_F(KonvertTest, WrongBoxAloneTurnsRedFocusGoesToTheFirstBox) {
    // The slope is right, but the intercept 4 against key 5 is wrong, so only Text2 is marked.
    answer("-0.75", "4");
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_EQ(w.ui->Text1->BackColor(), QColor(Qt::white));
    EXPECT_EQ(w.ui->Text2->BackColor(), MarkRed());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_EQ(plot().size(), 1u) << "nothing is drawn for a wrong answer";

    // -0.755 and 5.005 sit on the 0.005 ends of the intervals and count as right. The green
    // converted line then starts at 15 - 5 = 10.
    answer("-0.755", "5.005");
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_FALSE(w.Column().verdict.wrong()->Visible());
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    ASSERT_EQ(plot().size(), 2u);
    EXPECT_EQ(plot()[1].color, KeyGreen());
    EXPECT_FLOAT_EQ(plot()[1].y1, 10); // 15 - b'
}

TEST_F(KonvertTest, RightAnswerClosesThePanelAndLeavesTheStatementHidden) {
    Click(*w.ui->Hjælp);
    EXPECT_FALSE(w.ui->Label1->Visible());
    // A right answer hides the panel but not the statement that Hjælp hid; only the next pose
    // shows Label1 again.
    answer("-0.75", "5");
    EXPECT_FALSE(w.ui->Picture3->Visible());
    EXPECT_FALSE(w.ui->Label1->Visible());
    pose(kWholeFactor);
    EXPECT_TRUE(w.ui->Label1->Visible());
}

TEST_F(KonvertTest, GiveDrawsTheTypedLineThenTheKeyThenRounds) {
    // kSixteenth gives keys -1/16 and 2. The typed 1, 2 is wrong, so Command4 first draws it red
    // from 15 - 2 = 13 to 15 - 22 = -7. It then draws the green key line from the unrounded
    // -0.0625, and only after that writes -0,063 into Text1.
    pose(kSixteenth);
    Click(*w.ui->Hjælp);
    answer("1", "2");
    Click(*w.ui->Command4);
    EXPECT_FALSE(w.ui->Picture3->Visible());
    EXPECT_EQ(w.ui->Text1->Text(), "-0,063");
    EXPECT_EQ(w.ui->Text2->Text(), "2");
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    ASSERT_EQ(plot().size(), 3u);
    EXPECT_EQ(plot()[1].color, MarkRed());
    EXPECT_EQ((std::vector<float>{plot()[1].y1, plot()[1].y2}), (std::vector<float>{13, -7}));
    EXPECT_EQ(plot()[2].color, KeyGreen());
    EXPECT_FLOAT_EQ(plot()[2].y2, 15 - (20 * -0.0625f + 2)) << "drawn before rounding";
}

// A typed number beyond the single range is drawn nowhere instead of being narrowed wildly.
TEST_F(KonvertTest, GivenAfterAHugeTypedSlopeDrawsNoTypedLine) {
    // 1e300 has no float value. Two items show that the typed line is skipped while the given line
    // and the key are drawn.
    answer("1e300", "0");
    Click(*w.ui->Command4);
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    ASSERT_EQ(plot().size(), 2u) << "the given line and the key only";
    EXPECT_EQ(plot().back().color, KeyGreen());
}

TEST_F(KonvertTest, VisRoundsTheKeysTheJudgingUses) {
    pose(kSixteenth);
    Click(*w.ui->Hjælp);
    // Before Vis the key is -0.0625, whose interval reaches -0.0575. Vis rounds it to -0.063,
    // whose upper end -0.058 leaves -0.0575 outside.
    answer("-0.0575", "2");
    EXPECT_EQ(w.Column().Seen(), FrameState::Right) << "within 0.005 of -0.0625";
    pose(kSixteenth);
    Click(*w.ui->Hjælp);
    Click(*w.ui->Vis);
    EXPECT_EQ(w.ui->Label42->Caption(), "= -0,063 K + 2");
    answer("-0.0575", "2");
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong) << "beyond 0.005 of -0.063";
}

TEST_F(KonvertTest, HelpFillsTheGivenDataDrawsTheExampleAndClosesAgain) {
    // Picture4's four-item example is drawn at each opening and never cleared, so the second
    // opening holds eight.
    Click(*w.ui->Hjælp);
    EXPECT_TRUE(w.ui->Picture3->Visible());
    EXPECT_TRUE(w.ui->Vis->HasFocus());
    EXPECT_EQ(w.ui->Label39->Caption(), "P= -3 Q + 10");
    EXPECT_EQ(w.ui->Label40->Caption(), "1 Q svarer til 2 K");
    EXPECT_FALSE(w.ui->Label41->Visible());
    EXPECT_EQ(w.ui->Picture4->displayList().size(), 4u);
    EXPECT_EQ(w.ui->Picture3->displayList().size(), 2u) << "the two general bars";
    Click(*w.ui->luk);
    EXPECT_TRUE(w.ui->Label1->Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    Click(*w.ui->Hjælp);
    EXPECT_EQ(w.ui->Picture4->displayList().size(), 8u) << "the example is never cleared";

    // After Vis, a new pose hides the panel, erases Picture3's bars and resets the result caption.
    Click(*w.ui->Vis);
    pose(kWholeFactor);
    EXPECT_FALSE(w.ui->Picture3->Visible());
    EXPECT_TRUE(w.ui->Picture3->displayList().empty()) << "a new exercise erases the bars";
    EXPECT_FALSE(w.ui->Label41->Visible());
    EXPECT_EQ(w.ui->Label42->Caption(), " ");
}

// The converted row in its two looks: with the stored sizing b spans its own width and f
// stands in a box one unit wide from b's Left; after a fractional layout b stands in the box
// one unit wide and f spans its own width.
TEST_F(KonvertTest, VisLaysOutTheRowInTwoLooks) {
    // The label arrays are read at index 1, the converted row. ff is f·f, placed 0.4 right of the
    // lead; b is placed 0.3 right of "K + ".
    const auto& row = *w.ui;
    Click(*w.ui->Hjælp);
    Click(*w.ui->Vis);
    Label& a = *row.Label20[1];
    Label& ff = *row.Label16[1];
    Label& kPlus = *row.Label18[1];
    Label& b = *row.Label28[1];
    Label& f = *row.Label24[1];
    EXPECT_EQ(row.Label12[1]->Caption(), "P= ");
    EXPECT_EQ(a.Caption(), "-3");
    EXPECT_EQ(ff.Caption(), "2 · 2");
    EXPECT_EQ(kPlus.Caption(), "K + ");
    EXPECT_EQ(b.Caption(), "10");
    EXPECT_EQ(f.Caption(), "2");
    EXPECT_EQ(row.Label42->Caption(), "= -0,75 K + 5");
    EXPECT_TRUE(row.Label41->Visible());
    EXPECT_TRUE(row.luk->HasFocus());

    EXPECT_FLOAT_EQ(ff.Left(), row.Label12[1]->Left() + row.Label12[1]->Width() + 0.4f);
    EXPECT_FLOAT_EQ(a.Left(), ff.Left());
    EXPECT_FLOAT_EQ(a.Width(), ff.Width());
    EXPECT_FLOAT_EQ(b.Left(), kPlus.Left() + kPlus.Width() + 0.3f);
    EXPECT_FLOAT_EQ(f.Left(), b.Left());
    EXPECT_FLOAT_EQ(f.Width(), 1);
    EXPECT_LT(b.Width(), 1) << "b as wide as its text";
    EXPECT_FLOAT_EQ(row.Label42->Left(), f.Left() + f.Width() + 0.4f);
    // The bars: the general two, then under f·f and under b, each pass.
    const auto& bars = row.Picture3->displayList();
    ASSERT_EQ(bars.size(), 6u);
    for (const DrawItem* bar : {&bars[4], &bars[5]})
        EXPECT_FLOAT_EQ(bar->y1, 5.35f);
    EXPECT_FLOAT_EQ(bars[4].x1, ff.Left());
    EXPECT_FLOAT_EQ(bars[4].x2, ff.Left() + ff.Width());
    EXPECT_FLOAT_EQ(bars[5].x1, b.Left());
    EXPECT_FLOAT_EQ(bars[5].x2, b.Left() + b.Width());

    pose(kFractionalFactor);
    Click(*w.ui->Hjælp);
    Click(*w.ui->Vis);
    EXPECT_EQ(row.Label12[1]->Caption(), "P=");
    EXPECT_EQ(ff.Caption(), "(2/3) · (2/3)");
    EXPECT_EQ(f.Caption(), "2/3");
    EXPECT_EQ(row.Label42->Caption(), "= 4,5 K + 4,5");
    // The fractional layout swaps the roles: f starts after "K + " and b takes f's width.
    EXPECT_FLOAT_EQ(f.Left(), kPlus.Left() + kPlus.Width() + 0.3f);
    EXPECT_FLOAT_EQ(b.Left(), f.Left());
    EXPECT_FLOAT_EQ(b.Width(), f.Width());
    EXPECT_FLOAT_EQ(row.Picture3->displayList().back().x1, f.Left());

    // The whole factor after a fractional layout keeps b in the unit box and f at its text width,
    // so the last bar spans exactly one unit.
    pose(kWholeFactor);
    Click(*w.ui->Hjælp);
    Click(*w.ui->Vis);
    EXPECT_FLOAT_EQ(b.Width(), 1) << "b now stands in the box one unit wide";
    EXPECT_GT(f.Width(), 0);
    EXPECT_LT(f.Width(), 1) << "f as wide as its text";
    EXPECT_FLOAT_EQ(f.Left(), b.Left());
    EXPECT_FLOAT_EQ(row.Picture3->displayList().back().x2 - row.Picture3->displayList().back().x1,
                    1);
}

TEST_F(KonvertTest, EnterEndsOnOkOrOnNewExerciseWhileOkIsHidden) {
    // Enter in a box only moves the focus, from Text1 to Text2 to Command2, and never judges.
    Type(*w.ui->Text1, "\r");
    EXPECT_TRUE(w.ui->Text2->HasFocus());
    Type(*w.ui->Text2, "\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed) << "Enter never clicks";
    answer("-0.75", "5");
    w.ui->Text2->SetFocus();
    // After a right answer, Enter in Text2 lands on Command1 instead.
    Type(*w.ui->Text2, "\r");
    EXPECT_TRUE(w.ui->Command1->HasFocus());
}

// Registers the window with the shared property tests; exactKeys reports the current exercise's
// keys widened to double, unrounded.
NBX_PROPERTY_WINDOW(
    Konvert,
    {.name = "Konvert",
     .make = [] { return std::make_unique<Konvert>(); },
     .exactKeys =
         [](const ExerciseWindowBase& w) {
             // The cast holds because make builds a Konvert.
             const ConversionExercise& e = static_cast<const Konvert&>(w).Exercise();
             return std::vector<double>{WidenedKey(e.answerSlope), WidenedKey(e.answerIntercept)};
         }});

} // namespace
} // namespace nbx
