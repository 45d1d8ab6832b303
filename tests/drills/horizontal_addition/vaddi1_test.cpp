/*
 * Drives the Vaddi1 window through scripted draws and simulated typing, Enter presses and clicks.
 * Each test starts with P = −2Q + 8 and P = −Q + 6 posed. The tests check labels, which interval
 * rows are shown, the Enter order, red marking across repeated OK presses, the given answer, and
 * the help steps with their drawings.
 */
#include "drills/horizontal_addition/vaddi1.h"

#include "drills/exercise_properties.h"
#include "drills/horizontal_addition/horizontal_addition_test_support.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <algorithm>

namespace nbx {
namespace {

using test::Click;
using test::Drawn;
using test::Retype;
using test::Type;

// Rnd values for the falling draw P = −2Q + 8 and P = −1Q + 6.
std::vector<float> FallingDraw() {
    // Same as Whole in the exercise test: the Rnd value in the middle of the step for Int(6·Rnd) +
    // k = v.
    const auto whole = [](int v, int k) { return (static_cast<float>(v - k) + 0.5f) / 6; };
    const auto fix = [](int v) { return (static_cast<float>(-v) + 0.5f) / 6; };
    // Coin 0.9 draws falling; slopes −2 and −1 come through Fix(−6·Rnd), and intercepts 8 and 6
    // through Int(6·Rnd) + 5.
    return {0.9f, fix(-2), whole(8, 5), fix(-1), whole(6, 5)};
}

class Vaddi1Test : public test::WindowTest<Vaddi1> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open(FallingDraw());
        reseedsPerPose = 1;
    }

    // Passes the shown exercise as the previous one, so one-interval draws keep its first
    // function.
    void poseDraw(const TwoFunctionDraw& draw) { w.Pose(SolveTwoFunctions(draw, w.Exercise())); }

    // Types into boxes TextN by number, then "&OK".
    void answerByBox(const std::map<int, QString>& texts) {
        for (const auto& [n, text] : texts)
            Retype(*w.ui->text[static_cast<std::size_t>(n)], text);
        Click(*w.Column().ok);
    }
};

TEST_F(Vaddi1Test, StartTimerPosesUncoversAndColoursTheVerdict) {
    EXPECT_EQ(w.ui->Label2->Caption(), "-2");
    EXPECT_EQ(w.ui->Label3->Caption(), "8");
    EXPECT_EQ(w.ui->Label5->Caption(), "-1");
    EXPECT_EQ(w.ui->Label6->Caption(), "6");
    EXPECT_FALSE(w.ui->Label30->Visible());
    EXPECT_EQ(w.ui->Label41->BackColor(), RGB(255, 0, 0));
    EXPECT_FALSE(w.StartTimer()->Enabled());
    // Text7 is the first P box of the table.
    EXPECT_TRUE(w.ui->Text7->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    for (TextBox* b : w.ui->text) {
        if (b) {
            EXPECT_EQ(b->Text(), " ") << b->Name().toStdString();
        }
    }
    // Two intervals with an upper end: both rows and Text20 shown, the single-row ≤ hidden.
    EXPECT_TRUE(w.ui->Text4->IsShowing());
    EXPECT_TRUE(w.ui->Text20->IsShowing());
    EXPECT_FALSE(w.ui->Label13->Visible());
    // The given functions on their plots, in ink, through y = 10 − P.
    ASSERT_EQ(w.ui->Picture4->displayList().size(), 1u);
    const DrawItem& f1 = w.ui->Picture4->displayList().front();
    // y = 10 − P: at Q = 0, P = 8 gives y = 2, and at Q = 10, P = −12 gives y = 22.
    EXPECT_EQ((std::array<float, 4>{f1.x1, f1.y1, f1.x2, f1.y2}),
              (std::array<float, 4>{0, 2, 10, 22}));
    EXPECT_FALSE(w.ui->Picture1->displayList().empty()) << "frame ticks";
}

TEST_F(Vaddi1Test, RowsShownFollowTheIntervalsAndTheUpperEnd) {
    struct Case {
        const char* name;
        TwoFunctionDraw draw;
        bool firstRow, upperEnd;
    };
    for (const Case& c : {Case{"falling_two", {Direction::Falling, -2, 8, -1, 6}, true, true},
                          Case{"falling_equal", {Direction::Falling, -1, 7, -1, 7}, false, true},
                          Case{"falling_line", {Direction::Falling, 0, 5, -2, 9}, true, false},
                          Case{"rising_line", {Direction::Rising, 3, 4, 0, 2}, false, false},
                          Case{"rising_two", {Direction::Rising, 2, 1, 1, 3}, true, false}}) {
        SCOPED_TRACE(c.name);
        poseDraw(c.draw);
        for (const char* name :
             {"Label35", "Text4", "Label36", "Text5", "Label37", "Label11", "Text6"})
            EXPECT_EQ(w.FindControl(QString::fromLatin1(name))->Visible(), c.firstRow) << name;
        EXPECT_EQ(w.ui->Label9[0]->Visible(), c.firstRow);
        // Label13 stands in for the first row when only one interval is shown.
        EXPECT_EQ(w.ui->Label13->Visible(), !c.firstRow);
        EXPECT_EQ(w.ui->Text20->Visible(), c.upperEnd);
        EXPECT_EQ(w.ui->Label9[1]->Visible(), c.upperEnd);
    }
}

TEST_F(Vaddi1Test, EnterRunsThroughTheTableThenTheShownRows) {
    const auto enterFrom = [&](TextBox& box) {
        box.SetFocus();
        Type(box, QStringLiteral("\r"));
    };
    enterFrom(*w.ui->Text16);
    // Enter runs along the table rows: Text16 ends the first row, and Text8 starts the second.
    EXPECT_TRUE(w.ui->Text8->HasFocus());
    enterFrom(*w.ui->Text18);
    EXPECT_TRUE(w.ui->Text4->HasFocus());
    enterFrom(*w.ui->Text6);
    // After the first interval row's last box, Enter goes on to the second row, then Text20, then
    // Command2.
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    enterFrom(*w.ui->Text3);
    EXPECT_TRUE(w.ui->Text20->HasFocus());
    enterFrom(*w.ui->Text20);
    EXPECT_TRUE(w.ui->Command2->HasFocus());

    poseDraw({Direction::Rising, 3, 4, 0, 2}); // one interval, no upper end
    enterFrom(*w.ui->Text18);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    enterFrom(*w.ui->Text3);
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    Click(*w.ui->Command3);
    Click(*w.ui->Vis3); // hides "&OK"
    enterFrom(*w.ui->Text3);
    // With the OK button hidden by help step 3, Enter from the last box moves to Command1 instead.
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    // "0" is the lower bound that help step 3 wrote; the Enter key adds no character.
    EXPECT_EQ(w.ui->Text3->Text(), "0") << "Enter types nothing";
}

TEST_F(Vaddi1Test, WrongThenCorrectedAnswer) {
    // Box 2 (9 against 6.67) and box 20 (9 against 10) are wrong; the other boxes match the key.
    answerByBox({{4, "-2"}, {5, "8"}, {6, "1"}, {1, "-0.67"}, {2, "9"}, {3, "1"}, {20, "9"}});
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_TRUE(w.ui->Command4->Visible());
    EXPECT_TRUE(w.ui->Command2->Visible());
    EXPECT_EQ(w.ui->Text2->BackColor(), MarkRed());
    EXPECT_EQ(w.ui->Text20->BackColor(), MarkRed());
    EXPECT_EQ(w.ui->Text1->BackColor(), QColor(Qt::white));
    // Focus returns to the first box of the first shown interval row.
    EXPECT_TRUE(w.ui->Text4->HasFocus());
    EXPECT_TRUE(Drawn(*w.ui->Picture7, KeyGreen()).empty());

    // A second wrong press: the box corrected in between is white, the other still red.
    Retype(*w.ui->Text2, "6,67");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_EQ(w.ui->Text2->BackColor(), QColor(Qt::white));
    EXPECT_EQ(w.ui->Text20->BackColor(), MarkRed());

    // Corrected with the comma as typed: every red box white again, "RIGTIGT" in front.
    Retype(*w.ui->Text2, "6,67");
    // 10.005 is 0.005 above the key 10, which the tolerance accepts; the comma is read as the
    // decimal separator.
    Retype(*w.ui->Text20, "10,005");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_TRUE(w.ui->Label42->Visible());
    EXPECT_TRUE(w.ui->Label41->Visible()) << "FORKERT stays behind RIGTIGT";
    EXPECT_FALSE(w.ui->Command2->Visible());
    EXPECT_FALSE(w.ui->Command4->Visible());
    EXPECT_EQ(w.ui->Text2->BackColor(), QColor(Qt::white));
    EXPECT_EQ(w.ui->Text20->BackColor(), QColor(Qt::white));
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    const auto key = Drawn(*w.ui->Picture7, KeyGreen());
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(key[0], (std::array<float, 4>{0, 2, 1, 4}));
    // The second key piece ends at Q = 20, not at the upper end.
    EXPECT_EQ(key[1][2], 20);
}

TEST_F(Vaddi1Test, LowerEdgeOfTheBandIsWrongButStaysWhite) {
    poseDraw({Direction::Falling, -1, 7, -1, 7}); // P = −0.5Q + 7, 0 ≤ Q ≤ 14
    // −0.505 lies exactly 0.005 below the key −0.5: the verdict is wrong but no box is marked.
    answerByBox({{1, "-0.505"}, {2, "7"}, {3, "0"}, {20, "14"}});
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    for (int n : {1, 2, 3, 20})
        EXPECT_EQ(w.ui->text[static_cast<std::size_t>(n)]->BackColor(), QColor(Qt::white)) << n;
    EXPECT_TRUE(w.ui->Text1->HasFocus());
}

TEST_F(Vaddi1Test, GivingTheAnswerWritesEveryBoxAndDrawsTypedThenKey) {
    answerByBox({{4, "-2"}, {5, "8"}, {6, "1"}, {1, "1"}, {2, "1"}, {3, "1"}, {20, "3"}});
    Click(*w.ui->Command3); // the panel is open when the answer is given
    Click(*w.ui->Command4);
    EXPECT_FALSE(w.ui->Picture3->Visible());
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    // Box 13 stays " " because Q2 is Blank at P = 8; the answer boxes use the comma separator.
    const std::map<int, QString> expected{
        {7, "8"},  {8, "6"},  {9, "0"},  {10, "0"}, {11, "1"},  {12, "4"},    {13, " "},
        {14, "0"}, {15, "6"}, {16, "0"}, {17, "1"}, {18, "10"}, {1, "-0,67"}, {2, "6,67"},
        {3, "1"},  {4, "-2"}, {5, "8"},  {6, "1"},  {20, "10"}};
    for (const auto& [n, text] : expected)
        EXPECT_EQ(w.ui->text[static_cast<std::size_t>(n)]->Text(), text) << n;
    EXPECT_EQ(w.ui->Text1->BackColor(), QColor(Qt::white));
    // The typed rows in red first, the key in green over them.
    const auto& list = w.ui->Picture7->displayList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].color, MarkRed());
    EXPECT_EQ(list[1].color, MarkRed());
    EXPECT_EQ((std::array<float, 4>{list[1].x1, list[1].y1, list[1].x2, list[1].y2}),
              (std::array<float, 4>{1, 8, 3, 6}));
    EXPECT_EQ(list[2].color, KeyGreen());
    EXPECT_EQ(list[3].color, KeyGreen());
}

TEST_F(Vaddi1Test, OneIntervalGivesNoStrayFirstRowDot) {
    poseDraw({Direction::Falling, 0, 9, -3, 6});
    answerByBox({{1, "5"}});
    Click(*w.ui->Command4);
    const auto& list = w.ui->Picture7->displayList();
    ASSERT_EQ(list.size(), 2u) << "one typed and one key piece, nothing for the hidden row";
    EXPECT_EQ(list[0].color, MarkRed());
    EXPECT_EQ(list[1].color, KeyGreen());
    // The key line at P = 9 is drawn at y = 1 across the whole plot.
    EXPECT_EQ((std::array<float, 4>{list[1].x1, list[1].y1, list[1].x2, list[1].y2}),
              (std::array<float, 4>{0, 1, 20, 1}));
    EXPECT_EQ(w.ui->Text7->Text(), "9");
    EXPECT_EQ(w.ui->Text11->Text(), "oo");
}

TEST_F(Vaddi1Test, HelpStepsEachRunThePreviousOne) {
    Click(*w.ui->Command3);
    EXPECT_TRUE(w.ui->Picture3->Visible());
    EXPECT_TRUE(w.ui->Vis1->HasFocus());
    Click(*w.ui->Vis1);
    EXPECT_EQ(w.ui->Text8->Text(), "6");
    EXPECT_EQ(w.ui->Text11->Text(), " ") << "step 1 fills the P column only";
    EXPECT_TRUE(w.ui->Vis2->HasFocus());
    // Two marker blocks per function, of 6 or 7 strokes each, give at least 12 red strokes.
    const std::size_t blocks = Drawn(*w.ui->Picture4, MarkRed()).size();
    EXPECT_GE(blocks, 12u);

    Click(*w.ui->Vis3);
    EXPECT_TRUE(w.ui->Command5->HasFocus());
    EXPECT_FALSE(w.ui->Command2->Visible());
    EXPECT_EQ(w.ui->Text18->Text(), "10");
    EXPECT_EQ(w.ui->Label23->Caption(),
              "Her fra ( 0 ; 8 ) til ( 1 ; 6 ) og fra ( 1 ; 6 ) til ( 10 ; 0 ).");
    EXPECT_EQ(w.ui->Text1->Text(), "-0,67");
    // Step 3 draws step 1's blocks again, so the red count doubles.
    EXPECT_EQ(Drawn(*w.ui->Picture4, MarkRed()).size(), 2 * blocks) << "step 3 redid step 1";
    EXPECT_FALSE(Drawn(*w.ui->Picture7, PlotBlue()).empty());
    EXPECT_EQ(Drawn(*w.ui->Picture7, KeyGreen()).size(), 2u);

    Click(*w.ui->Command5);
    EXPECT_FALSE(w.ui->Picture3->Visible());
    EXPECT_TRUE(w.ui->Text7->HasFocus());
    Click(*w.ui->Command3);
    // Reopening the panel shows the hint from before.
    EXPECT_EQ(w.ui->Label23->Caption().left(8), "Her fra ") << "steps stay until a new exercise";

    pose(FallingDraw());
    // Posing a new draw closes the panel, blanks the hint, shows OK again and clears the result
    // plot.
    EXPECT_FALSE(w.ui->Picture3->Visible());
    EXPECT_EQ(w.ui->Label23->Caption(), " ");
    EXPECT_TRUE(w.ui->Command2->Visible());
    EXPECT_TRUE(w.ui->Picture7->displayList().empty());
}

// Registers Vaddi1 with the shared window property checks, giving its name and a factory that
// builds a fresh window.
NBX_PROPERTY_WINDOW(Vaddi1, {.name = "Vaddi1", .make = [] { return std::make_unique<Vaddi1>(); }});

} // namespace
} // namespace nbx
