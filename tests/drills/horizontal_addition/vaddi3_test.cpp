/*
 * Drives the Vaddi3 window through the WindowTest fixture: SetUp opens it with a scripted draw
 * list that yields kJump, and each test may then pose a fixed KinkSumDraw. Tests type into
 * numbered boxes, click the buttons, and check visibility, focus, colours, captions and the line
 * lists drawn in the pictures. Successor mirrors the Enter chain that the window is expected to
 * follow for each kind, interval count and upper end. The last test installs a seeded RandomSource
 * for its lifetime and runs the help's last step over many random exercises.
 */
#include "drills/horizontal_addition/vaddi3.h"

#include "drills/exercise_properties.h"
#include "drills/horizontal_addition/horizontal_addition_test_support.h"
#include "exercise/colors.h"
#include "platform/random.h"
#include "support/qstring_print.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <QRegularExpression>

#include <cmath>
#include <random>

namespace nbx {
namespace {

using test::Click;
using test::Drawn;
using test::Retype;
using test::Type;

// Builds a KinkSumDraw in field order; b2 alone is a double, so the other seven arguments convert
// to float.
KinkSumDraw Draw(KinkKind kind, float a1, float b1, float k, float a2, double b2, float A,
                 float B) {
    return {kind, a1, b1, k, a2, b2, A, B};
}

// Midpoint of the v-th of n equal slots of [0, 1), so a draw times n truncates to v. For example,
// Pick(4, 5) = 4.5 / 5 = 0.9, and 0.9 · 5 = 4.5 truncates to 4.
float Pick(int v, int n) {
    return (static_cast<float>(v) + 0.5f) / static_cast<float>(n);
}

// The trailing comments give the interval count each draw should solve to, and whether it has an
// upper end or is open. RowsShownByCountAndUpperEnd and the Enter-chain test pick their cases by
// these.
const KinkSumDraw kDrop = Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, -2, 5);     // 3, upper end
const KinkSumDraw kDropFour = Draw(KinkKind::Drop, -0.5f, 9, 4, -1, 6, -1, 8); // 4, upper end
const KinkSumDraw kDropLine = Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, 0, 5);  // 2, open
const KinkSumDraw kDropOne = Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, 0, 9);   // 1, open
const KinkSumDraw kFlatterTwo = Draw(KinkKind::FlatterAfter, -3, 9, 2, -0.5f, 4, -1, 9); // 2
const KinkSumDraw kFlatterLine = Draw(KinkKind::FlatterAfter, -3, 9, 2, -0.5f, 4, 0, 5); // 2
const KinkSumDraw kJump = Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 5, -1, 8);     // 3, upper end
const KinkSumDraw kJumpFour = Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 7, -1, 5); // 4, upper end
const KinkSumDraw kJumpLine3 = Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 7, 0, 5); // 3, open
const KinkSumDraw kJumpLine2 = Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 5, 0, 6); // 2, open
const KinkSumDraw kJumpOne = Draw(KinkKind::JumpUp, -3, 8, 2, -0.5f, 4, 0, 9);   // 1, open

// Kind 1, then b1, a1, k, a2, b2, A, B: the draw kJump.
const std::vector<float> kJumpDraws{0.3f, Pick(4, 5), 0.1f, 0.6f, 0.6f, 0.1f, 0.3f, Pick(3, 5)};

class Vaddi3Test : public test::WindowTest<Vaddi3> {
protected:
    // Every test starts from the kJump exercise that kJumpDraws produces; the first test checks
    // this.
    void SetUp() override {
        WindowTest::SetUp();
        open(kJumpDraws);
        reseedsPerPose = 1;
    }

    // Solves the draw against the window's current exercise and poses the result, so a test
    // chooses the exercise without going through the random source.
    void poseDraw(const KinkSumDraw& draw) { w.Pose(SolveKinkSum(draw, w.Exercise())); }

    // Types into boxes TextN by number, then "&OK".
    void answerByBox(const std::map<int, QString>& texts) {
        // std::map iterates in ascending key order, so boxes are filled from the lowest number up
        // before OK is clicked.
        for (const auto& [n, text] : texts)
            Retype(*w.Box(n), text);
        Click(*w.Column().ok);
    }

    Label* label(const char* name) { return w.Find<Label>(QString::fromLatin1(name)); }

    // The right answer to kDrop.
    const std::map<int, QString> kDropRight{{1, "-0,5"}, {2, "8"},    {3, "4"},   {4, "-2"},
                                            {5, "13"},   {6, "4"},    {7, "5,5"}, {8, "-0,67"},
                                            {9, "5,67"}, {10, "5,5"}, {36, "8,5"}};
};

// The statement labels show kJump's numbers with a decimal comma. Kind JumpUp uses the six-column
// table with the Qtotala/Qtotalb header, so boxes 11, 16, 35 and 44 must all be visible.
TEST_F(Vaddi3Test, StartTimerPosesUncoversAndColoursTheVerdict) {
    EXPECT_EQ(w.Exercise().draw, kJump);
    for (const auto& [name, text] : {std::pair{"Label27", "-3"},
                                     {"Label28", "9"},
                                     {"Label29", "2"},
                                     {"label31", "-0,5"},
                                     {"Label32", "5"},
                                     {"Label33", "2"},
                                     {"Label35", "-1"},
                                     {"Label36", "8"}})
        EXPECT_EQ(label(name)->Caption(), text) << name;
    EXPECT_FALSE(w.ui->Label64->Visible());
    EXPECT_EQ(w.ui->Label45->BackColor(), RGB(255, 0, 0));
    EXPECT_TRUE(w.Box(11)->HasFocus());
    EXPECT_TRUE(w.ui->Label3->Visible());
    EXPECT_FALSE(w.ui->Label41->Visible());
    EXPECT_EQ(w.ui->Label9->Caption(), "P          Q1a       Q1b        Q2    Qtotala  Qtotalb");
    for (const int n : {11, 16, 35, 44})
        EXPECT_TRUE(w.Box(n)->Visible()) << n;
    EXPECT_EQ(w.ui->Picture4->displayList().size(), 3u) << "two pieces and the jump";
    EXPECT_EQ(w.ui->Picture3->displayList().size(), 1u);
    EXPECT_TRUE(w.ui->Picture7->displayList().empty());
    // The start button stays disabled once an exercise has been posed.
    EXPECT_FALSE(w.StartTimer()->Enabled());
}

// Box 11 gets stale text before a FlatterAfter pose. The pose must hide the first and sixth table
// columns, blank box 11 and move focus to box 12. Re-posing kJump brings box 44 back.
TEST_F(Vaddi3Test, FourColumnsAndTheClosedKinkOutsideKindOne) {
    Retype(*w.Box(11), "7");
    poseDraw(kFlatterLine);
    EXPECT_EQ(w.ui->Label9->Caption(), "              P           Q1          Q2     Qtotal");
    for (const int n : {11, 17, 23, 29, 35, 16, 22, 28, 34, 44})
        EXPECT_FALSE(w.Box(n)->Visible()) << n;
    EXPECT_EQ(w.Box(11)->Text(), " ");
    EXPECT_TRUE(w.Box(12)->HasFocus());
    EXPECT_FALSE(w.ui->Label3->Visible());
    EXPECT_TRUE(w.ui->Label41->Visible());
    EXPECT_EQ(w.ui->Picture4->displayList().size(), 2u) << "no vertical join";
    poseDraw(kJump);
    EXPECT_TRUE(w.Box(44)->Visible());
}

// Each case lists boxes that must be shown or hidden for a count and end type. The three captions
// end in "<" when that bound is closed and not when it is open.
TEST_F(Vaddi3Test, RowsShownByCountAndUpperEnd) {
    struct Case {
        const char* name;
        KinkSumDraw draw;
        std::vector<int> shown, hidden;
        QString label21, label25, label40;
    };
    for (const Case& c :
         {Case{"three_upper", kDrop, {1, 3, 6, 7, 8, 10, 36}, {37, 39, 47}, "<Q<", "<Q<", "<Q"},
          Case{"four_upper", kDropFour, {1, 7, 36, 37, 39, 47}, {}, "<Q<", "<Q<", "<Q<"},
          Case{"three_open", kJumpLine3, {1, 7, 8, 10}, {36, 37, 47}, "<Q<", "<Q", "<Q<"},
          Case{"two_upper", kFlatterTwo, {1, 3, 6, 7}, {8, 10, 36, 37}, "<Q<", "<Q", "<Q<"},
          Case{"two_open", kFlatterLine, {1, 3, 6}, {7, 8, 36}, "<Q", "<Q", "<Q<"},
          Case{"one_open", kDropOne, {4, 5, 6}, {1, 2, 3, 7, 8, 36, 47}, "<Q", "<Q", "<Q<"}}) {
        SCOPED_TRACE(c.name);
        poseDraw(c.draw);
        for (int n : c.shown)
            EXPECT_TRUE(w.Box(n)->Visible()) << n;
        for (int n : c.hidden)
            EXPECT_FALSE(w.Box(n)->Visible()) << n;
        EXPECT_EQ(w.ui->Label21->Caption(), c.label21);
        // Label25 and Label40 are only compared while visible, since their captions are not
        // checked when hidden.
        if (w.ui->Label25->Visible()) {
            EXPECT_EQ(w.ui->Label25->Caption(), c.label25);
        }
        if (w.ui->Label40->Visible()) {
            EXPECT_EQ(w.ui->Label40->Caption(), c.label40);
        }
        // Each of these labels must follow the visibility of the box it heads.
        EXPECT_EQ(w.ui->Label11->Visible(), w.Box(1)->Visible());
        EXPECT_EQ(w.ui->Label22->Visible(), w.Box(8)->Visible());
        EXPECT_EQ(w.ui->Label37->Visible(), w.Box(37)->Visible());
    }
}

// Where Enter sends the focus, as the window's chain tables list it box by box; 0 is the
// button step.
int Successor(const Vaddi3& w, int box) {
    // Returns 0 when focus should move to a button rather than a box. intoRows is the first answer
    // box: 4 for one interval, otherwise 1.
    const KinkSumExercise& e = w.Exercise();
    const bool six = e.draw.kind == KinkKind::JumpUp;
    const int n = e.intervalCount;
    const bool upper = e.hasUpperEnd;
    const int intoRows = n == 1 ? 4 : 1;
    switch (box) {
    // Outside kind JumpUp the sixth column is hidden, so the boxes at 15, 21, 27 and 33 skip the
    // box after them.
    case 15:
        return six ? 16 : 18;
    case 21:
        return six ? 22 : 24;
    case 27:
        return six ? 28 : 30;
    case 33:
        return six ? 34 : 40;
    case 35:
        return 40;
    case 43:
        // Box 43 goes to 44 only in the six-column kind; otherwise it goes straight into the
        // answer rows.
        return six ? 44 : intoRows;
    case 44:
        return intoRows;
    case 6:
        // From box 6, the chain goes on to 7 only when there are more than two intervals or an
        // upper end. For kFlatterLine (two intervals, open) it goes to the button.
        return n > 2 || upper ? 7 : 0;
    case 7:
        return w.Box(8)->Visible() ? 8 : 0;
    case 10:
        return n == 4 || upper ? 36 : 0;
    case 36:
        return w.Box(37)->Visible() ? 37 : 0;
    case 39:
        return upper ? 47 : 0;
    case 47:
        return 0;
    default:
        return box + 1;
    }
}

// The order is the 5 × 6 help table, walked row by row through KinkSumTableBox, then the answer
// boxes. Every draw is tried with the OK button both shown and hidden. With OK shown, the button
// step must land on Command2; with it hidden, on Command1.
TEST_F(Vaddi3Test, EnterFollowsTheChainTablesForEveryKindCountAndButtonState) {
    std::vector<int> order;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            order.push_back(KinkSumTableBox(r, c));
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 36, 37, 38, 39, 47})
        order.push_back(n);
    for (const KinkSumDraw& draw :
         {kDrop, kDropFour, kDropLine, kDropOne, kFlatterTwo, kFlatterLine, kJump, kJumpFour,
          kJumpLine3, kJumpLine2, kJumpOne}) {
        for (const bool okShown : {true, false}) {
            poseDraw(draw);
            // Set after poseDraw, so the chosen button state is the one Enter meets.
            w.ui->Command2->setVisible(okShown);
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(draw.kind) << " count "
                                            << w.Exercise().intervalCount << " upper "
                                            << w.Exercise().hasUpperEnd << " ok " << okShown);
            // Hidden boxes are skipped because they are not part of the chain for this pose.
            for (const int box : order) {
                if (!w.Box(box)->Visible())
                    continue;
                w.Box(box)->SetFocus();
                Type(*w.Box(box), QStringLiteral("\r"));
                const int next = Successor(w, box);
                if (next == 0) {
                    EXPECT_TRUE((okShown ? w.ui->Command2 : w.ui->Command1)->HasFocus())
                        << "from " << box;
                } else {
                    EXPECT_TRUE(w.Box(next)->HasFocus()) << "from " << box << " to " << next;
                }
            }
        }
    }
}

TEST_F(Vaddi3Test, EveryBoxTurnsACommaIntoAPointAndSwallowsEnter) {
    // Boxes 45 and 46 are skipped. Each other box is forced visible so that hidden ones are tested
    // too. The typed "\r" must not end up in the text.
    for (int n = 1; n <= 47; ++n) {
        if (n == 45 || n == 46)
            continue;
        w.Box(n)->setVisible(true);
        Retype(*w.Box(n), QStringLiteral("1,5\r"));
        EXPECT_EQ(w.Box(n)->Text(), "1.5") << n;
    }
}

// Box 2 lies exactly 0.005 below its key and stays white; box 36 sits at the same distance below
// the closed upper end. Only box 7, beyond the band, turns red, and that is enough to judge the
// whole column wrong. Correcting boxes 2 and 7 and clicking OK then judges it right, hides OK and
// draws the green key.
TEST_F(Vaddi3Test, WrongMarksOutsideTheBandThenRightDrawsTheKey) {
    poseDraw(kDrop);
    std::map<int, QString> typed = kDropRight;
    typed[2] = "7.995";  // exactly key − 0.005: wrong, yet white
    typed[7] = "5,506";  // beyond the band
    typed[36] = "8,495"; // the closed upper end keeps its edge
    answerByBox(typed);
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 36})
        EXPECT_EQ(w.Box(n)->BackColor(), n == 7 ? MarkRed() : QColor(Qt::white)) << n;
    EXPECT_TRUE(w.Box(1)->HasFocus());
    EXPECT_TRUE(w.ui->Command4->Visible());

    Retype(*w.Box(2), "8");
    Retype(*w.Box(7), "5.5");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    EXPECT_FALSE(w.ui->Command2->Visible());
    const auto key = Drawn(*w.ui->Picture7, KeyGreen());
    ASSERT_EQ(key.size(), 3u) << "no joins after a right answer";
    // Index 0 of a drawn line is Q, so index 2 is where the line ends in Q: the last key piece
    // runs out to Q = 20.
    EXPECT_EQ(key[2][2], 20);
}

// With kDropOne (one interval, open), a blank, "0" or "0.000" in the lower-bound box all count as
// the exact bound 0. Box 7's 123 is ignored because there is no upper end. Even 0.001 makes the
// lower bound wrong, and focus returns to box 4, the first answer box for one interval.
TEST_F(Vaddi3Test, OneIntervalLowerBoundExactAndUpperBoxIgnoredWithoutAnUpperEnd) {
    for (const char* lower : {" ", "0", "0.000"}) {
        poseDraw(kDropOne);
        answerByBox({{4, "0"}, {5, "9"}, {6, lower}, {7, "123"}});
        EXPECT_EQ(w.Column().Seen(), FrameState::Right) << lower;
    }
    poseDraw(kDropOne);
    answerByBox({{4, "0"}, {5, "9"}, {6, "0.001"}, {7, "123"}});
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_EQ(w.Box(6)->BackColor(), MarkRed());
    EXPECT_EQ(w.Box(7)->BackColor(), QColor(Qt::white));
    EXPECT_TRUE(w.Box(4)->HasFocus());
}

// Giving the answer after opening help must close the help picture and draw the typed rows in red,
// with their joins. The green key follows with its kind-0 joins. Every answer box, hidden
// help-table box and hidden column is then rewritten from the key, and box colours go back to
// white.
TEST_F(Vaddi3Test, GivingDrawsTypedThenKeyWithJoinsAndWritesEveryBox) {
    poseDraw(kDrop);
    Click(*w.ui->Command3);
    answerByBox({{1, "-1"}, {2, "8"}, {3, "2"}, {6, "2"}, {36, "99"}});
    Retype(*w.Box(20), "typed");
    Click(*w.ui->Command4);
    EXPECT_FALSE(w.ui->Picture5->Visible());
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    const auto red = Drawn(*w.ui->Picture7, MarkRed());
    ASSERT_EQ(red.size(), 3u + 2u) << "three typed rows, the joins A → B and (empty bounds) B → C";
    EXPECT_EQ(red[0], (std::array<float, 4>{0, 2, 2, 4}));
    const auto green = Drawn(*w.ui->Picture7, KeyGreen());
    ASSERT_EQ(green.size(), 3u + 2u) << "key pieces, then the joins of kind 0";
    EXPECT_EQ(green[3], (std::array<float, 4>{4, 4, 4, 5})) << "the vertical step";
    for (const auto& [n, text] : kDropRight)
        EXPECT_EQ(w.Box(n)->Text(), text) << n;
    EXPECT_EQ(w.Box(20)->Text(), " ") << "the help table is overwritten";
    EXPECT_EQ(w.Box(11)->Text(), "8") << "hidden columns too";
    EXPECT_EQ(w.Box(6)->BackColor(), QColor(Qt::white));
}

// A typed number whose piece leaves the single range is not drawn, and neither are the
// joins that would start from it; the rest of the answer is.
TEST_F(Vaddi3Test, GivingSkipsWhatATypedNumberPutsOutOfRange) {
    // With 1e300 in box 1, row A cannot be drawn, so only rows B and C and the join between them
    // remain. Every coordinate must still be finite.
    poseDraw(kDrop);
    std::map<int, QString> typed = kDropRight;
    typed[1] = "1e300";
    answerByBox(typed);
    Click(*w.ui->Command4);
    const auto red = Drawn(*w.ui->Picture7, MarkRed());
    ASSERT_EQ(red.size(), 2u + 1u) << "rows B and C and the join B → C";
    for (const auto& line : red)
        for (const float v : line)
            EXPECT_TRUE(std::isfinite(v));
    // The join at Q = 5.5 from row B (P = 2) to row C (P = 1.985).
    EXPECT_EQ(red[2][0], 5.5f);
    EXPECT_FLOAT_EQ(red[2][3], 8.015f);
}

// The fixture's kJump (kind JumpUp) shows help text Label42 rather than Label5. Vis1 fills only
// the first table column and draws 4 × 6 red lines. Vis2 fills the second column and writes the
// point list into Label1 and Label2. Vis3 writes the full answer, hides the answer buttons and
// leaves focus on Luk.
TEST_F(Vaddi3Test, HelpStepsByKind) {
    Retype(*w.Box(12), "typed");
    Click(*w.ui->Command3);
    EXPECT_TRUE(w.ui->Label42->Visible());
    EXPECT_FALSE(w.ui->Label5->Visible());
    EXPECT_TRUE(w.ui->Vis1->HasFocus());
    Click(*w.ui->Vis1);
    EXPECT_EQ(w.Box(11)->Text(), "9");
    EXPECT_EQ(w.Box(35)->Text(), "0");
    EXPECT_EQ(w.Box(12)->Text(), "typed") << "the other column is left alone";
    EXPECT_EQ(Drawn(*w.ui->Picture4, MarkRed()).size(), 4u * 6u);
    EXPECT_TRUE(w.ui->Vis2->HasFocus());

    Click(*w.ui->Vis2);
    EXPECT_EQ(w.Box(12)->Text(), "0");
    EXPECT_EQ(w.Box(44)->Text(), "18");
    EXPECT_EQ(w.ui->Label1->Caption(),
              "Her fra ( 0 ; 9 ) til ( 0,33 ; 8 ), fra ( 0,33 ; 8 ) til ( 7 ; 3 ) og fra");
    EXPECT_EQ(w.ui->Label2->Caption(), "( 6 ; 4 ) til ( 18 ; 0 ).");
    EXPECT_TRUE(w.ui->Vis3->HasFocus());

    answerByBox({{1, "5"}});
    Click(*w.ui->Vis3);
    for (Control* hidden : std::initializer_list<Control*>{w.ui->Command2, w.ui->Command4,
                                                           w.ui->Label45, w.ui->Label49})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
    EXPECT_TRUE(w.ui->Luk->HasFocus());
    EXPECT_EQ(w.Box(1)->Text(), "-3");
    EXPECT_EQ(w.Box(36)->Text(), "18");
    EXPECT_EQ(w.Box(1)->BackColor(), QColor(Qt::white));
    EXPECT_EQ(Drawn(*w.ui->Picture7, KeyGreen()).size(), 3u) << "no joins in kind 1";
    EXPECT_FALSE(Drawn(*w.ui->Picture7, Teal()).empty());

    // Closing help returns focus to the first table box of the posed kind: box 11 in six columns,
    // box 12 after kDrop.
    Click(*w.ui->Luk);
    EXPECT_FALSE(w.ui->Picture5->Visible());
    EXPECT_TRUE(w.Box(11)->HasFocus());
    poseDraw(kDrop);
    Click(*w.ui->Command3);
    EXPECT_TRUE(w.ui->Label5->Visible());
    EXPECT_FALSE(w.ui->Label42->Visible());
    Click(*w.ui->Vis3);
    // Kind Drop adds two joins to its three key pieces, where kind JumpUp drew none.
    EXPECT_EQ(Drawn(*w.ui->Picture7, KeyGreen()).size(), 3u + 2u) << "kind 0 joins its pieces";
    Click(*w.ui->Luk);
    EXPECT_TRUE(w.Box(12)->HasFocus());
}

// The closed upper end 8.5 from kDrop stays in the exercise. The last step for the open
// kFlatterLine writes it into the hidden box 7. The second key piece is the horizontal line P = 5
// from Q = 1.33 to 20. Posing a new exercise must blank the hint captions and show OK again.
TEST_F(Vaddi3Test, LastStepWritesTheHiddenUpperBoxAndNewExerciseResetsTheHint) {
    poseDraw(kDrop); // upperEnd 8.5
    poseDraw(kFlatterLine);
    Click(*w.ui->Command3);
    Click(*w.ui->Vis3);
    EXPECT_FALSE(w.Box(7)->Visible());
    EXPECT_EQ(w.Box(7)->Text(), "8,5") << "the kept upperEnd";
    const auto key = Drawn(*w.ui->Picture7, KeyGreen());
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(key[1], (std::array<float, 4>{1.33f, 5, 20, 5}));
    pose(kJumpDraws);
    EXPECT_EQ(w.ui->Label1->Caption(), " ");
    EXPECT_EQ(w.ui->Label2->Caption(), " ");
    EXPECT_TRUE(w.ui->Command2->Visible());
}

// Over random exercises the last step ends and leaves no number that is none, no lone "-0"
// and no hint point left unset.
TEST_F(Vaddi3Test, LastStepOverRandomExercisesShowsCleanTexts) {
    // Matches "nan" or "inf" in any case, a "-0" with no digit, comma or point on either side, and
    // a point whose coordinate is blank, as in "( ;" or "; )".
    const QRegularExpression bad(
        QStringLiteral(R"((nan|inf)|(?<![\d,.])-0(?![\d,.])|\(\s+;|;\s+\))"),
        QRegularExpression::CaseInsensitiveOption);
    // Installs itself as the random source for the test's lifetime and removes itself on
    // destruction. The fixed seed 7 makes every run see the same exercises, and reseed does
    // nothing, so the sequence just continues.
    class Seeded final : public RandomSource {
    public:
        Seeded() { InstallRandomSource(this); }
        ~Seeded() override { InstallRandomSource(nullptr); }
        float next() override { return UnitFloatFromBits(engine()); }
        void reseed() override {}
        std::mt19937_64 engine{7};
    } random;
    // Stops at the first failing exercise so its trace is not buried. Each round draws a new
    // exercise, opens help, runs its last step, then scans every label caption and text-box text.
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        Click(*w.ui->Command1);
        Click(*w.ui->Command3);
        Click(*w.ui->Vis3);
        SCOPED_TRACE(testing::Message()
                     << "exercise " << i << " kind " << static_cast<int>(w.Exercise().draw.kind));
        for (const Control* c : w.EnumerateControls()) {
            QString text;
            if (const auto* l = dynamic_cast<const Label*>(c))
                text = l->Caption();
            else if (const auto* b = dynamic_cast<const TextBox*>(c))
                text = b->Text();
            EXPECT_FALSE(bad.match(text).hasMatch())
                << c->Name().toStdString() << ": " << text.toStdString();
        }
    }
}

// Registers Vaddi3 under the name "Vaddi3" with a factory that makes a fresh window.
NBX_PROPERTY_WINDOW(Vaddi3, {.name = "Vaddi3", .make = [] { return std::make_unique<Vaddi3>(); }});

} // namespace
} // namespace nbx
