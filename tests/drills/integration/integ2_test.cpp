/*
 * Drives the Integ2 window through its controls: a scripted random sequence (fireTimer) or a
 * directly posed KinkedDraw sets up a two-piece linear exercise. The tests then click commands,
 * type into Text1, and read captions, focus, visibility and each PictureBox's display list. Either
 * fireTimer or pose must run before anything that needs an exercise. Shaded areas are checked as
 * 0.01-wide columns whose colour tells which piece they belong to. A property registration at the
 * end hands the window's exact integral to shared exercise-window checks.
 */
#include "drills/exercise_properties.h"
#include "drills/integration/integ2.h"

#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <cmath>
#include <vector>

namespace nbx {
namespace {

using test::Click;
using test::FireTimer;
using test::ScriptedRandom;
using test::Type;

// -1Q + 5 up to 4, 2Q + 1 from there; from 2 to 6: red 4, green 22.
const KinkedDraw kExample{-1, 5, 2, 1, 2, 6, 4};

// Keeps display-list order, so callers can index the returned columns from the lower bound upward.
// Colour is the only filter.
std::vector<DrawItem> Items(const PictureBox& box, const QColor& colour) {
    std::vector<DrawItem> items;
    for (const DrawItem& item : box.displayList())
        if (item.color == colour)
            items.push_back(item);
    return items;
}
// Only black dots are kept. Axis ticks come before the plotted pieces, which is why callers skip a
// fixed count of tick dots first.
std::vector<DrawItem> Dots(const PictureBox& box) {
    std::vector<DrawItem> dots;
    for (const DrawItem& item : box.displayList())
        if (item.kind == DrawItem::Kind::Dot && item.color == QColor(Qt::black))
            dots.push_back(item);
    return dots;
}

// The window shown; each test fires the start timer itself where it needs
// the first exercise.
class Integ2Test : public test::WindowTest<Integ2> {
protected:
    // Shows the window before every test, so the visibility and focus checks run against a shown
    // window.
    void SetUp() override {
        WindowTest::SetUp();
        w.Show();
    }
    // The script must be used up exactly and reseeded twice. The test fails if the generator draws
    // more or fewer values than one kind plus one kept attempt.
    void fireTimer() {
        // Kind 1 in one attempt: the example's pieces and bounds.
        ScriptedRandom script{0.5f / 3, 0.5f / 2, 4.5f / 6, 1.5f / 3,
                              0.5f / 4, 2.5f / 5, 1.5f / 3, 1.5f / 3};
        FireTimer(*w.StartTimer());
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(script.reseeds(), 2u) << "the kind's, then one per attempt";
    }
    // "&Ny opgave" posing this exercise instead of a drawn one.
    void pose(const KinkedDraw& draw) { w.Pose(WithIntegrals(draw)); }
    // Uses exact float equality: a label follows its neighbour only when it starts exactly at the
    // neighbour's right edge plus gap.
    static bool follows(const Label& label, const Label& previous, float gap = 0) {
        return label.Left() == previous.Left() + previous.Width() + gap;
    }
    // The shaded columns: piece 1 from v up to k, piece 2 from k up to w.
    void expectParts(const std::vector<DrawItem>& red, const std::vector<DrawItem>& green,
                     const KinkedDraw& d) {
        // Columns are 0.01 wide, so there are 100·(w − v) of them. For kExample that is 100·(6 −
        // 2) = 400, split at firstGreen = 100·(4 − 2) = 200.
        ASSERT_EQ(red.size() + green.size(),
                  static_cast<std::size_t>(100 * (d.upperBound - d.lowerBound)));
        const std::size_t firstGreen = static_cast<std::size_t>(100 * (d.kinkQ - d.lowerBound));
        // Red then green gives one sequence running from v to w. The same index checks therefore
        // work when all columns share one colour and green is passed empty.
        std::vector<DrawItem> all = red;
        all.insert(all.end(), green.begin(), green.end());
        EXPECT_FLOAT_EQ(all.front().x1, d.lowerBound);
        // The last piece-1 column starts 0.01 below k and has piece 1's height there. For kExample
        // that is −3.99 + 5 = 1.01, against 2·4 + 1 = 9 for the first piece-2 column.
        EXPECT_NEAR(all[firstGreen - 1].x1, d.kinkQ - 0.01, 1e-5);
        EXPECT_FLOAT_EQ(all[firstGreen].x1, d.kinkQ) << "the column at k is piece 2's";
        EXPECT_FLOAT_EQ(all[firstGreen].y2, d.slope2 * d.kinkQ + d.intercept2);
        EXPECT_FLOAT_EQ(all[firstGreen - 1].y2,
                        static_cast<float>(d.slope1 * (d.kinkQ - 0.01) + d.intercept1));
        EXPECT_NEAR(all.back().x1, d.upperBound - 0.01, 1e-5);
    }
};

// Help and vis can be pressed before the timer fires; the help plot then holds only columns at Q =
// 0. Firing the timer shows the statement, focuses Text1 and writes the kink 4 into every label
// that quotes it.
TEST_F(Integ2Test, HelpAndVisBeforeTheFirstExerciseReturn) {
    EXPECT_FALSE(w.ui->Text1->Visible());
    EXPECT_FALSE(w.ui->Command1->Visible());
    EXPECT_FALSE(w.Find<Label>(QStringLiteral("Label34"))->Visible());
    EXPECT_TRUE(w.ui->Picture4->Visible());
    Click(*w.ui->Command4);
    Click(*w.ui->Command6);
    EXPECT_FALSE(w.ui->Picture4->Visible());
    for (const DrawItem& item : w.ui->Picture3->displayList())
        EXPECT_EQ(item.x1, 0) << "at most a column at 0, from 0 to 0";

    fireTimer();
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Picture4->Visible());
    for (const Control* c : w.ui->statement)
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_TRUE(w.ui->Command1->IsShowing());
    EXPECT_FALSE(w.ui->Command2->IsShowing());
    EXPECT_EQ(caption("Label2"), "-1");
    EXPECT_EQ(caption("Label10"), "1");
    EXPECT_EQ(caption("Label13"), "2");
    EXPECT_EQ(caption("Label28"), "6");
    for (const char* kink : {"Label12", "Label18", "Label20", "Label29", "Label72", "Label85"})
        EXPECT_EQ(caption(kink), "4") << kink;
}

// After skipping 117 tick dots, each piece is dotted in 0.01 steps from Q = 0: piece 1 starts at
// its intercept 5, and piece 2 jumps to 2·4 + 1 = 9 at k. Only the final dot lies beyond |P| = 20.
TEST_F(Integ2Test, BothPlotsShowTheDottedPiecesAndANewExerciseClearsThem) {
    fireTimer();
    for (PictureBox* box : {w.ui->Picture1, w.ui->Picture3}) {
        const std::vector<DrawItem> dots = Dots(*box);
        // Ticks: 27 dots along Q, three runs of 30 along P.
        const std::vector<DrawItem> pieces(dots.begin() + 27 + 90, dots.end());
        ASSERT_GT(pieces.size(), 400u);
        EXPECT_EQ(pieces[0].x1, 0);
        EXPECT_EQ(pieces[0].y1, 5);
        EXPECT_NEAR(pieces[399].x1, 3.99, 1e-5) << "100·k dots of piece 1";
        EXPECT_EQ(pieces[400].x1, 4);
        EXPECT_EQ(pieces[400].y1, 9) << "piece 2 starts on k: the jump";
        EXPECT_GT(std::abs(pieces.back().y1), 20);
        EXPECT_LE(std::abs(pieces[pieces.size() - 2].y1), 20);
    }
    EXPECT_EQ(w.ui->Picture1->displayList().size(), w.ui->Picture3->displayList().size());

    // Answering, helping and shading before the new pose checks that posing clears the blue, red
    // and green columns and redraws the pieces with the new intercept.
    answer(QStringLiteral("26"));
    Click(*w.ui->Command4);
    Click(*w.ui->Command6);
    pose({-0.5f, 3, -0.5f, 1, 2, 4, 3});
    for (PictureBox* box : {w.ui->Picture1, w.ui->Picture3}) {
        EXPECT_TRUE(Items(*box, PlotBlue()).empty());
        EXPECT_TRUE(Items(*box, MarkRed()).empty());
        EXPECT_TRUE(Items(*box, DarkGreen()).empty());
        EXPECT_EQ(Dots(*box)[27 + 90].y1, 3) << "the new piece 1";
    }
}

// A wrong answer marks Text1 red, shows Command2 and leaves the display list unchanged. The right
// one adds exactly 400 blue columns, one per 0.01 from 2 to 6, so nothing else is redrawn.
TEST_F(Integ2Test, WrongThenRightShadesBothPartsInBlueWithoutRedrawingThePieces) {
    fireTimer();
    const std::size_t posed = w.ui->Picture1->displayList().size();
    answer(QStringLiteral("25,99"));
    EXPECT_EQ(w.SeenVerdict(), Verdict::Wrong);
    EXPECT_EQ(w.ui->Text1->BackColor(), MarkRed());
    EXPECT_TRUE(w.ui->Command2->IsShowing());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_EQ(w.ui->Picture1->displayList().size(), posed);

    answer(QStringLiteral("26,004"));
    EXPECT_EQ(w.SeenVerdict(), Verdict::Right);
    EXPECT_EQ(w.ui->Text1->BackColor(), BoxWhite());
    EXPECT_FALSE(w.ui->Command1->IsShowing());
    EXPECT_FALSE(w.ui->Command2->IsShowing());
    EXPECT_TRUE(w.ui->Command3->HasFocus());
    const std::vector<DrawItem> blue = Items(*w.ui->Picture1, PlotBlue());
    expectParts(blue, {}, kExample);
    EXPECT_EQ(w.ui->Picture1->displayList().size(), posed + 400);
}

// Piece 1, −Q + 7 from 2 to 3, gives 16.5 − 12 = 4.5; piece 2, −0.5Q + 1 from 3 to 4, gives 0 −
// 0.75 = −0.75. Command2 therefore writes 3,75 with a comma, and a given answer records no
// verdict.
TEST_F(Integ2Test, GivenAnswerWritesTheQuartersAndShades) {
    pose({-1, 7, -0.5f, 1, 2, 4, 3});
    answer(QStringLiteral("0"));
    Click(*w.ui->Command2);
    EXPECT_EQ(w.ui->Text1->Text(), "3,75");
    EXPECT_EQ(w.ui->Text1->BackColor(), BoxWhite());
    EXPECT_EQ(w.SeenVerdict(), std::nullopt);
    EXPECT_FALSE(w.ui->Command1->IsShowing());
    EXPECT_TRUE(w.ui->Command3->HasFocus());
    expectParts(Items(*w.ui->Picture1, PlotBlue()), {}, {-1, 7, -0.5f, 1, 2, 4, 3});
}

// Shading goes only to the help plot Picture3, never to Picture1. A second vis press adds another
// 200 columns of each colour instead of replacing them, which is why the counts reach 400.
TEST_F(Integ2Test, VisShadesRedAndGreenOnTheHelpPlotAgainOnEachPress) {
    fireTimer();
    Click(*w.ui->Command4);
    EXPECT_TRUE(w.ui->Command6->HasFocus());
    EXPECT_TRUE(w.ui->Picture4->IsShowing()) << "help leaves the cover";
    Click(*w.ui->Command6);
    EXPECT_FALSE(w.ui->Picture4->Visible());
    EXPECT_TRUE(w.ui->Command5->HasFocus());
    expectParts(Items(*w.ui->Picture3, MarkRed()), Items(*w.ui->Picture3, DarkGreen()), kExample);
    Click(*w.ui->Command6);
    EXPECT_EQ(Items(*w.ui->Picture3, MarkRed()).size(), 400u);
    EXPECT_EQ(Items(*w.ui->Picture3, DarkGreen()).size(), 400u);
    EXPECT_TRUE(Items(*w.ui->Picture1, MarkRed()).empty());

    // "&Luk": the cover back, the focus to the box while "&OK" shows, else
    // to "&Ny opgave".
    Click(*w.ui->Command5);
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Picture4->Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    answer(QStringLiteral("26"));
    Click(*w.ui->Command4);
    EXPECT_TRUE(w.ui->Picture4->IsShowing());
    Click(*w.ui->Command5);
    EXPECT_TRUE(w.ui->Command3->HasFocus());
}

// Piece 1, 0.5Q + 3 over 2..4, gives 16 − 7 = 9; piece 2, −1.5Q + 7 over 4..6, gives 15 − 16 = −1.
// Help brackets the negative part as (−1) and sums the parts to 8. The layout checks pin each
// label to its left neighbour and show that a second help press moves nothing.
TEST_F(Integ2Test, RowsFollowTheirNeighboursAndHelpTwiceChangesNothing) {
    pose({0.5f, 3, -1.5f, 7, 2, 6, 4});
    const Integ2Controls& c = *w.ui;
    EXPECT_EQ(caption("Label71"), "(0,5Q+3)");
    EXPECT_EQ(c.Label74->Left(), 4200 + c.Label71->Width() + 20);
    EXPECT_EQ(c.Label104->Left(), 4200 + c.Label83->Width() + 20);
    EXPECT_EQ(c.redRow[0]->Left(), 2880);
    EXPECT_EQ(c.greenRow[0]->Left(), 2880);
    for (std::size_t i = 1; i < c.redRow.size(); ++i) {
        EXPECT_TRUE(follows(*c.redRow[i], *c.redRow[i - 1])) << i;
        EXPECT_TRUE(follows(*c.greenRow[i], *c.greenRow[i - 1])) << i;
    }

    Click(*w.ui->Command4);
    EXPECT_EQ(caption("Label96"), " = 9");
    EXPECT_EQ(caption("Label101"), " = -1");
    EXPECT_EQ(caption("Label93"), "9");
    EXPECT_EQ(caption("Label98"), "(-1)");
    EXPECT_EQ(caption("Label103"), " = 8");
    EXPECT_TRUE(follows(*c.Label96, *c.redRow.back()));
    EXPECT_TRUE(follows(*c.Label101, *c.greenRow.back()));
    EXPECT_EQ(c.Label93->Left(), 2880);
    EXPECT_TRUE(follows(*c.Label95, *c.Label93, 30));
    EXPECT_TRUE(follows(*c.Label98, *c.Label95, 30));
    EXPECT_TRUE(follows(*c.Label103, *c.Label98));
    const std::vector<float> once{c.Label96->Left(), c.Label101->Left(), c.Label95->Left(),
                                  c.Label98->Left(), c.Label103->Left()};
    Click(*w.ui->Command4);
    EXPECT_EQ((std::vector<float>{c.Label96->Left(), c.Label101->Left(), c.Label95->Left(),
                                  c.Label98->Left(), c.Label103->Left()}),
              once);
}

// Typed commas become points. Enter moves focus to Command1 while it shows; once a right answer
// hides Command1, Enter leaves focus and text in Text1.
TEST_F(Integ2Test, KeysTurnACommaIntoAPointAndEnterGoesToOkOnlyWhileItShows) {
    fireTimer();
    Type(*w.ui->Text1, QStringLiteral("2,5"));
    EXPECT_EQ(w.ui->Text1->Text(), "2.5");
    Type(*w.ui->Text1, QStringLiteral("\r"));
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    answer(QStringLiteral("26"));
    w.ui->Text1->SetFocus();
    Type(*w.ui->Text1, QStringLiteral("\r"));
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_EQ(w.ui->Text1->Text(), "26");
}

// Registers the window with the shared property checks, giving the exercise's exact integralValue
// as its only exact key.
NBX_PROPERTY_WINDOW(Integ2,
                    {.name = "Integ2",
                     .make = [] { return std::make_unique<Integ2>(); },
                     .exactKeys =
                         [](const ExerciseWindowBase& window) {
                             return std::vector<double>{
                                 static_cast<const Integ2&>(window).Exercise().integralValue};
                         }});

} // namespace
} // namespace nbx
