/*
 * Drives the level-1 vertical addition window through its controls, with answers for the sum of
 * two lines entered in rows of boxes. Each test starts from the fixture's window, which has
 * already drawn its first exercise from scripted random draws, and most tests then replace that
 * exercise with a fixed pair through pose. Answers go in through answer. The tests then read back
 * verdicts, red boxes, focus, visibility, captions and the display lists of the plots. The help
 * panel's steps and the give button write to the same plots and boxes, so the order of clicks
 * within a test matters.
 */
#include "drills/vertical_addition/laddi1.h"

#include "drills/exercise_properties.h"
#include "drills/vertical_addition/interval_keys.h"
#include "drills/vertical_addition/rows_window_test.h"
#include "drills/vertical_addition/sign_over.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/scripted_random.h"

#include <algorithm>

namespace nbx {
namespace {

using test::Click;
using test::FireTimer;
using test::ScriptedRandom;
using test::Type;

// -2Q + 6 and 3Q + 1: 1Q + 7 up to 3, then 3Q + 1.
const LinePair kOneFalls{-2, 6, 3, 1};
// -2Q + 6 and -3Q + 9 both end at 3: one interval with an upper end.
const LinePair kEndTogether{-2, 6, -3, 9};
// 1Q + 2 and -3Q + 7: the break at 7/3.
const LinePair kBreakAtSevenThirds{1, 2, -3, 7};

// -2Q + 6 (coin, Fix(-5·Rnd), Int(5·Rnd) + 5), then 3Q + 1.
const std::vector<float> kFirstDraws{0.2f, 0.5f, 0.3f, 0.7f, 0.7f, 0.3f};

// Every test gets a window already opened on kFirstDraws, so w shows -2Q + 6 and 3Q + 1 before the
// test body runs.
class Laddi1Test : public test::RowsWindowTest<Laddi1> {
protected:
    void SetUp() override {
        RowsWindowTest::SetUp();
        open(kFirstDraws);
    }

    void pose(const LinePair& pair) { w.Pose(pair); }
};

TEST_F(Laddi1Test, StartTimerColoursUncoversAndPosesTheFirstExercise) {
    {
        // A second window started from scratch checks what the timer itself consumes: all six
        // draws of the first exercise and exactly one reseed. The assertions after the block look
        // at the fixture's window.
        Laddi1 fresh;
        fresh.Show();
        ScriptedRandom first(kFirstDraws);
        FireTimer(*fresh.StartTimer());
        EXPECT_EQ(first.remaining(), 0u);
        EXPECT_EQ(first.reseeds(), 1u);
    }
    EXPECT_EQ(w.Column().verdict.wrong()->BackColor(), RGB(255, 0, 0));
    EXPECT_FALSE(w.ui->Label53->Visible());
    EXPECT_FALSE(w.StartTimer()->Enabled());
    EXPECT_EQ(w.ui->Label5->Caption(), "P= -2Q + 6");
    EXPECT_EQ(w.ui->Label3->Caption(), "P= 3Q + 1");
    EXPECT_TRUE(w.ui->Text1->Visible());
    // -2Q + 6 reaches P = 0 at Q = 3, but 3Q + 1 keeps rising, so the sum never ends and the
    // upper-end box stays hidden.
    EXPECT_FALSE(w.ui->Text7->Visible()) << "no upper end";
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    for (TextBox* box : w.AnswerBoxes())
        EXPECT_EQ(box->Text(), " ");
    // Both given lines on their plots, nothing on the result plot.
    EXPECT_EQ(w.ui->plots.Picture3->displayList().size(), 1u);
    EXPECT_EQ(w.ui->plots.Picture4->displayList().size(), 1u);
    EXPECT_TRUE(w.ui->plots.Picture6->displayList().empty());
    // 11 passes of two ticks on each small frame and one on the result frame,
    // then 21 on the result frame.
    EXPECT_EQ(w.ui->plots.Picture1->displayList().size(), 22u);
    EXPECT_EQ(w.ui->plots.Picture5->displayList().size(), 32u);
}

TEST_F(Laddi1Test, StoredCaptionsAndTheFirstStepBreakingAfterItsHeading) {
    EXPECT_EQ(w.Caption(), "Numbrix - Lodret addition - Niveau 1");
    EXPECT_EQ(caption("Label13"), "for          0<Q");
    EXPECT_EQ(caption("Label20"), "<Q");
    EXPECT_EQ(w.Find<Label>(u"Label52", 1)->Caption(), "for Q  0, P  0");
    // The heading must be followed by a wrapped line that starts the next sentence; both ASSERTs
    // keep std::next from being dereferenced past the end.
    const QStringList lines = w.Find<Label>(u"Label1")->wrappedLines();
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.trimmed().endsWith(QStringLiteral("funktioner:"));
    });
    ASSERT_NE(heading, lines.end());
    ASSERT_NE(std::next(heading), lines.end());
    EXPECT_TRUE(std::next(heading)->trimmed().startsWith(QStringLiteral("Find vha.")))
        << "the run of blanks ends the heading's line";
}

// Each "≤" stands on the "<" it turns into one, as the caption is drawn here,
// not a few pixels beside it where the stored face's widths would put it.
TEST_F(Laddi1Test, UnderlinedSignsStandOnTheirCharacters) {
    struct Case {
        const char *sign, *caption;
        int at;
    };
    // Each case pairs a sign label with the caption it sits on and the index of that caption's
    // '<'. The assert checks the index still points at '<', so a changed caption fails there
    // instead of measuring another character.
    for (const Case& c : {Case{"Label39", "Label13", 14}, Case{"Label38", "Label20", 0}}) {
        SCOPED_TRACE(c.sign);
        const auto& sign = *w.Find<Label>(QString::fromLatin1(c.sign));
        const auto& caption = *w.Find<Label>(QString::fromLatin1(c.caption));
        ASSERT_EQ(caption.Caption().at(c.at), u'<');
        EXPECT_NEAR(test::SignOffCharacter(sign, caption, c.at), 0, 0.5);
    }
}

TEST_F(Laddi1Test, RowsShownByIntervalsAndUpperEnd) {
    // -2Q + 6 and -3Q + 9 both reach zero at Q = 3, so their sum -5Q + 15 has the single interval
    // 0<Q<3. The first row is hidden, the second row is the lone row with its own 0 ≤ Q sign and
    // an upper-end box, and focus goes to its slope box Text4.
    pose(kEndTogether);
    for (WidgetControl* firstRow : std::initializer_list<WidgetControl*>{
             w.ui->Text1, w.ui->Text2, w.ui->Text3, w.ui->Label9, w.ui->Label11, w.ui->Label13,
             w.ui->Label37, w.ui->Label39})
        EXPECT_FALSE(firstRow->Visible()) << "one interval";
    EXPECT_TRUE(w.ui->Label38->Visible()) << "the lone row reads 0 ≤ Q";
    EXPECT_TRUE(w.ui->Text7->Visible());
    EXPECT_TRUE(w.ui->Label4->Visible());
    EXPECT_TRUE(w.ui->Text4->HasFocus());

    // A pair with two intervals and no upper end brings the first row back and hides the lone-row
    // parts again.
    pose(kOneFalls);
    EXPECT_TRUE(w.ui->Text1->Visible());
    EXPECT_TRUE(w.ui->Label39->Visible());
    EXPECT_FALSE(w.ui->Label38->Visible());
    EXPECT_FALSE(w.ui->Text7->Visible());
    EXPECT_FALSE(w.ui->Label4->Visible());
}

TEST_F(Laddi1Test, WrongThenRightWithCommasThenTheKeyLines) {
    // Key: (1 - 3)Q + (2 + 7) = -2Q + 9 for 0<Q<7/3, where -3Q + 7 reaches zero, then 1Q + 2
    // beyond. 2,33 is close enough to 7/3 ≈ 2.333 but 2,34 in box 6 is not, so only that box turns
    // red; the retry shows that dot and comma both read as decimal separators.
    pose(kBreakAtSevenThirds);
    answer({"-2", "9", "2,33", "1", "2", "2,34", ""});
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_EQ(redBoxes(), (std::vector<int>{6}));
    EXPECT_TRUE(w.ui->Command4->Visible());
    EXPECT_TRUE(w.ui->Command2->Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_TRUE(w.ui->plots.Picture6->displayList().empty()) << "nothing drawn on a wrong answer";

    answer({"-2.0", "9", "2,33", "1", "2", "2.33", ""});
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_TRUE(redBoxes().empty());
    EXPECT_FALSE(w.ui->Command2->Visible());
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    const auto& lines = w.ui->plots.Picture6->displayList();
    ASSERT_EQ(lines.size(), 2u);
    for (const DrawItem& line : lines)
        EXPECT_EQ(line.color, KeyGreen());
    EXPECT_FLOAT_EQ(lines[0].x2, 7.0f / 3) << "the two key lines meet at the break";
    EXPECT_FLOAT_EQ(lines[1].x1, 7.0f / 3);
    EXPECT_EQ(lines[1].x2, 10);
}

TEST_F(Laddi1Test, GiveDrawsTheTypedRowsRedThenTheKeyAndWritesIt) {
    pose(kBreakAtSevenThirds);
    Click(*w.ui->Command6);
    answer({"1", "1", "5", "1", "1", "5", ""});
    Click(*w.ui->Command4);
    EXPECT_FALSE(w.ui->Picture7->Visible()) << "giving the answer closes the panel";
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    // Giving writes the key with comma decimals; the rounded break 2,33 fills both the first row's
    // bound and the second row's lower bound.
    const std::vector<QString> texts{"-2", "9", "2,33", "1", "2", "2,33"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(w.AnswerBoxes()[i]->Text(), texts[i]) << "Text" << i + 1;
    EXPECT_TRUE(redBoxes().empty());
    const auto& items = w.ui->plots.Picture6->displayList();
    // The two red lines of the typed rows come first in the display list, followed by the two
    // green key lines.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].color, MarkRed());
    EXPECT_EQ(items[0].x2, 5) << "the typed first row ends at the typed bound";
    EXPECT_EQ(items[1].color, MarkRed());
    EXPECT_EQ(items[2].color, KeyGreen());
    EXPECT_EQ(items[3].color, KeyGreen());
}

TEST_F(Laddi1Test, HelpStepsMarkGuideRoundAndWrite) {
    pose(kBreakAtSevenThirds);
    Click(*w.ui->Command6);
    EXPECT_TRUE(w.ui->Picture7->Visible());
    EXPECT_TRUE(w.ui->Vis1->HasFocus());
    Click(*w.ui->Vis1);
    EXPECT_TRUE(w.ui->Vis2->HasFocus());
    EXPECT_EQ(w.ui->Label46->Caption(), "Definitionsintervallerne bliver: 0<Q<2,33 og 2,33<Q.");
    EXPECT_EQ(w.Exercise().breakQ, 2.33) << "the break stays rounded";
    // Function 1 rises: one block on its plot; function 2 falls: two.
    const auto& first = w.ui->plots.Picture3->displayList();
    const auto red = [](const DrawItem& i) { return i.color == MarkRed(); };
    EXPECT_EQ(std::count_if(first.begin(), first.end(), red), 6);
    const auto& second = w.ui->plots.Picture4->displayList();
    EXPECT_EQ(std::count_if(second.begin(), second.end(), red), 12);
    ASSERT_EQ(second.back().style, DrawStyle::Dotted);
    EXPECT_FLOAT_EQ(second.back().x1, 7.0f / 3) << "guide line at the unrounded break";
    EXPECT_EQ(w.ui->plots.Picture4->drawStyle(), DrawStyle::Solid);

    Click(*w.ui->Vis2);
    EXPECT_TRUE(w.ui->Luk->HasFocus());
    EXPECT_TRUE(w.ui->Picture9->Visible());
    EXPECT_FALSE(w.ui->Picture8->Visible());
    // Picture9 holds the two-interval working and Picture8 the one-interval one. The second
    // interval names only 1Q + 2 because -3Q + 7 has ended at the break.
    EXPECT_EQ(w.ui->Label51->Caption(), "P= (1 - 3)Q + (2 + 7) = -2Q + 9 for 0<Q<2,33");
    EXPECT_EQ(w.ui->Label54->Caption(), "P= 1Q + 2 for 2,33<Q");

    // Closing and opening keeps the steps; a new exercise blanks them.
    Click(*w.ui->Luk);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    Click(*w.ui->Command6);
    EXPECT_TRUE(w.ui->Picture9->Visible());
    pose(kEndTogether);
    EXPECT_FALSE(w.ui->Picture7->Visible());
    EXPECT_FALSE(w.ui->Picture9->Visible());
    EXPECT_EQ(w.ui->Label46->Caption(), " ");
    Click(*w.ui->Command6);
    Click(*w.ui->Vis2);
    EXPECT_TRUE(w.ui->Picture8->Visible());
    // -2Q + 6 and -3Q + 9 sum to -5Q + 15 and both end at 3, so the one-interval panel shows
    // 0<Q<3.
    EXPECT_EQ(w.ui->Label48->Caption(), "P= (-2 - 3)Q + (6 + 9) = -5Q + 15 for 0<Q<3");
    Click(*w.ui->Luk);
    EXPECT_TRUE(w.ui->Text4->HasFocus()) << "one interval: its row is the second";
}

TEST_F(Laddi1Test, EnterFollowsTheRowsInUse) {
    // Enter moves focus along the boxes of the rows in use. From Text6 it goes to Text7 only when
    // the exercise has an upper end, otherwise to Command2.
    pose(kEndTogether);
    Type(*w.ui->Text4, "\r");
    EXPECT_TRUE(w.ui->Text5->HasFocus());
    Type(*w.ui->Text6, "\r");
    EXPECT_TRUE(w.ui->Text7->HasFocus()) << "with an upper end";
    Type(*w.ui->Text7, "\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus());

    pose(kOneFalls);
    Type(*w.ui->Text6, "\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus()) << "no upper end";
    // A right answer for -2Q + 6 and 3Q + 1: 1Q + 7 for 0<Q<3, then 3Q + 1 from 3 on. A right
    // answer hides Command2, so Enter falls through to Command1.
    answer({"1", "7", "3", "3", "1", "3", ""});
    ASSERT_EQ(w.Column().Seen(), FrameState::Right);
    Type(*w.ui->Text6, "\r");
    EXPECT_TRUE(w.ui->Command1->HasFocus()) << "with \"&OK\" hidden";
}

TEST_F(Laddi1Test, LoneRowsLowerBoxLeftBlankReadsZero) {
    // With one interval, the lone row's blank lower box counts as 0, and 3,005 is close enough to
    // the upper end 3. A lower box of 0,001 is marked wrong, so that bound must be exactly zero.
    pose(kEndTogether);
    answer({"", "", "", "-5", "15", "", "3,005"});
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    pose(kEndTogether);
    answer({"", "", "", "-5", "15", "0,001", "3"});
    EXPECT_EQ(redBoxes(), (std::vector<int>{6}));
    EXPECT_TRUE(w.ui->Text4->HasFocus()) << "the lone row is the second";
}

TEST_F(Laddi1Test, BeyondTheNumberRangeIsWrongAndNotDrawn) {
    pose(kOneFalls);
    // 1e999 does not fit in a double and reads as infinity. Box 1 is judged wrong, and after
    // giving the answer no plotted item carries an infinite coordinate.
    answer({"1e999", "7", "3", "3", "1", "3", ""});
    EXPECT_EQ(redBoxes(), (std::vector<int>{1}));
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    Click(*w.ui->Command4);
    for (const DrawItem& item : w.ui->plots.Picture6->displayList())
        EXPECT_TRUE(std::isfinite(item.y1) && std::isfinite(item.y2));
}

// Registers the window with the shared property tests; exactKeys reads the key of the exercise the
// window currently shows.
NBX_PROPERTY_WINDOW(Laddi1, {.name = "Laddi1",
                             .make = [] { return std::make_unique<Laddi1>(); },
                             .exactKeys =
                                 [](const ExerciseWindowBase& w) {
                                     return test::KeyValues(
                                         Laddi1Key(static_cast<const Laddi1&>(w).Exercise()));
                                 }});

} // namespace
} // namespace nbx
