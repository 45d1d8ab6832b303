/*
 * Tests the Integ window, which poses the definite integral of a polynomial in Q, judges the typed
 * value, plots the curve and shades the area, and has a help panel. The fixture opens the window
 * on a scripted first attempt. pose() replaces the drawn exercise with a chosen shape and
 * magnitudes. drawn() filters Picture1's display list by colour, so tests can count the curve's
 * black ink and the blue shading separately and compare their positions in drawing order. Focus
 * and visibility checks follow each click or key.
 */
#include "drills/exercise_properties.h"
#include "drills/integration/integ.h"

#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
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

// The Rnd values of one attempt: a, b, c, w, v and the shape.
std::vector<float> Attempt(int a, int b, int c, int w, int v, int shape) {
    // whole(m, n) lies in the middle of the m-th of n equal slices of [0, 1). Being far from
    // either edge, float rounding cannot push it into a neighbouring slice. For example, whole(3,
    // 7) = 2.5/7 ≈ 0.357.
    const auto whole = [](int m, int n) { return (static_cast<float>(m) - 0.5f) / n; };
    // The slice counts are 4, 4, 5, 7, 6 and 26, in draw order. Attempt(1, 1, 1, 3, 1, 2) gives
    // {0.125, 0.125, 0.1, 0.357, 0.083, 0.058}.
    return {whole(a, 4), whole(b, 4), whole(c, 5), whole(w, 7), whole(v, 6), whole(shape, 26)};
}

// Curve, axes and ticks are drawn black, so only those items are counted as ink.
bool IsInk(const DrawItem& item) {
    return item.color == QColor(Qt::black);
}
// Only the shading under the curve is drawn in PlotBlue.
bool IsShading(const DrawItem& item) {
    return item.color == PlotBlue();
}

// Every test starts from the exercise the window poses on opening, which shows as 1Q² from 1 to 3
// in the first test.
class IntegTest : public test::WindowTest<Integ> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open(Attempt(1, 1, 1, 3, 1, 2));
    }

    // "&Ny opgave" posing this exercise instead of a drawn one.
    void pose(PolynomialShape shape, DrawnMagnitudes drawn) { w.Pose(ShapeExercise(shape, drawn)); }
    // Keeps the display list's drawing order, so tests can split it into earlier and later items
    // by index.
    [[nodiscard]] std::vector<DrawItem> drawn(bool (*which)(const DrawItem&)) const {
        std::vector<DrawItem> items;
        for (const DrawItem& item : w.ui->Picture1->displayList())
            if (which(item))
                items.push_back(item);
        return items;
    }
};

TEST_F(IntegTest, FirstExercisePosesTheStatementWithTheBoxFocused) {
    // A visit starts from the stored layout, with "&Ny opgave" shown by the
    // load handler and help there before the first exercise.
    w.Unload();
    test::Settle();
    w.Show();
    EXPECT_TRUE(w.ui->Command8->Visible());
    EXPECT_FALSE(w.ui->Command4->Visible());
    EXPECT_FALSE(w.ui->Command12->Visible());
    EXPECT_TRUE(w.ui->Command1->IsShowing());
    EXPECT_FALSE(w.ui->Label13->Visible());
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Picture3->Visible());
    {
        // The script is scoped to the timer firing, so any further Rnd call outside it is not
        // served from these values.
        ScriptedRandom first(Attempt(1, 1, 1, 3, 1, 2));
        FireTimer(*w.StartTimer());
    }

    // With these values the statement is 1Q² with limits 3 and 1.
    EXPECT_EQ(caption("Label6"), "1Q²");
    EXPECT_EQ(caption("Label11"), "3");
    EXPECT_EQ(caption("Label12"), "1");
    EXPECT_TRUE(w.ui->Label13->IsShowing());
    EXPECT_TRUE(w.ui->Command4->IsShowing());
    EXPECT_TRUE(w.ui->Command8->IsShowing());
    EXPECT_FALSE(w.ui->Command12->IsShowing());
    EXPECT_TRUE(w.ui->Text22->HasFocus());
    // The start timer disables itself once it has posed, so it cannot pose a second exercise.
    EXPECT_FALSE(w.StartTimer()->Enabled());
}

TEST_F(IntegTest, TabRunsHelpNewExerciseGiveOkThenTheBox) {
    // A wrong answer makes Command12 show, which the tab cycle below needs.
    answer(QStringLiteral("0"));
    ASSERT_TRUE(w.ui->Command12->IsShowing());
    // The last entry repeats the first, so the loop also checks that Tab wraps from the box back
    // to help.
    const std::vector<WidgetControl*> order{w.ui->Command1, w.ui->Command8, w.ui->Command12,
                                            w.ui->Command4, w.ui->Text22,   w.ui->Command1};
    order.front()->SetFocus();
    for (std::size_t i = 1; i < order.size(); ++i) {
        test::PressKey(order[i - 1]->widget(), Qt::Key_Tab);
        EXPECT_TRUE(order[i]->HasFocus()) << order[i]->Name().toStdString();
    }
}

TEST_F(IntegTest, OneReseedPerAttemptAndAGivenUpShapeLeavesNoCaptionBehind) {
    // Shape 13 with the help panel's rows filled in, then a new exercise whose
    // first attempt (shape 13, p(6) = 61) is given up before a shape 2.
    pose(PolynomialShape::PPM, {3, 2, 1, 5, 2});
    Click(*w.ui->Command1);
    std::vector<float> values = Attempt(1, 4, 1, 7, 6, 1);
    const std::vector<float> accepted = Attempt(1, 1, 1, 2, 1, 2);
    // Both attempts go into one script. Two reseeds with nothing left over show that each attempt
    // took exactly its six values.
    values.insert(values.end(), accepted.begin(), accepted.end());
    {
        ScriptedRandom script(values);
        Click(*w.ui->Command8);
        EXPECT_EQ(script.reseeds(), 2u);
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_EQ(w.Exercise().exerciseKind, PolynomialShape::PZZ);
    // Each help row label that was filled for the earlier shape must be empty now.
    for (const char* label : {"Label30", "Label32", "Label60", "Label61", "Label65", "Label66",
                              "Label78", "Label79", "Label80", "Label81", "Label83", "Label84",
                              "Label85", "Label86", "Label96", "Label97", "Label98"})
        EXPECT_EQ(caption(label), "") << label;
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Picture3->Visible());
}

TEST_F(IntegTest, AnEmptyQSquaredTermHidesItsExponentAndTheRestOfTheLetterIntegrand) {
    pose(PolynomialShape::ZPM, {1, 2, 1, 5, 2});
    // With shape ZPM the Q² term is absent, and its exponent and following label are hidden.
    EXPECT_FALSE(w.ui->label31->Visible());
    EXPECT_FALSE(w.ui->Label32->Visible());
    pose(PolynomialShape::PZZ, {1, 2, 1, 5, 2});
    EXPECT_TRUE(w.ui->label31->Visible());
    EXPECT_TRUE(w.ui->Label32->Visible());
    EXPECT_EQ(caption("label31"), "²");
}

// --- Judging, the given answer and the plot ---------------------------------------------

TEST_F(IntegTest, WrongThenRightAnswerShadesTheAreaFromVUpToW) {
    // The integral of Q² from 1 to 7 is (343 - 1)/3 = 114, so 113 is wrong and 114,00 is right.
    pose(PolynomialShape::PZZ, {1, 1, 1, 7, 1}); // Q² from 1 to 7
    // The size after posing is the baseline, so later growth counts only what the answer adds.
    const std::size_t graph = w.ui->Picture1->displayList().size();
    answer(QStringLiteral("113"));
    EXPECT_EQ(w.SeenVerdict(), Verdict::Wrong);
    EXPECT_EQ(w.ui->Text22->BackColor(), MarkRed());
    EXPECT_TRUE(w.ui->Command12->IsShowing());
    EXPECT_TRUE(w.ui->Command4->IsShowing());
    EXPECT_TRUE(w.ui->Text22->HasFocus());
    EXPECT_EQ(w.ui->Picture1->displayList().size(), graph) << "a wrong answer draws nothing";

    answer(QStringLiteral("114,00")); // the key rule makes the comma a point
    EXPECT_EQ(w.SeenVerdict(), Verdict::Right);
    EXPECT_FALSE(w.Column().verdict.wrong()->Visible());
    EXPECT_EQ(w.ui->Text22->BackColor(), BoxWhite());
    EXPECT_FALSE(w.ui->Command4->IsShowing());
    EXPECT_FALSE(w.ui->Command12->IsShowing());
    EXPECT_TRUE(w.ui->Command8->HasFocus());
    const std::vector<DrawItem> columns = drawn(IsShading);
    // The columns are 0.01 wide from 1 up to 7, giving (7 - 1)/0.01 = 600.
    ASSERT_EQ(columns.size(), 600u);
    EXPECT_EQ(w.ui->Picture1->displayList().size(), graph + 600) << "the graph is not redrawn";
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // Column k stands at x = 1 + 0.01k and runs from 0 up to the curve's height there.
        EXPECT_NEAR(columns[k].x1, 1 + 0.01 * k, 1e-5);
        EXPECT_EQ(columns[k].y1, 0);
        EXPECT_FLOAT_EQ(columns[k].y2, static_cast<float>(std::pow(double(columns[k].x1), 2)));
    }
    EXPECT_FLOAT_EQ(columns.back().x1, 6.99f);
}

TEST_F(IntegTest, GivenAnswerRedrawsTheGraphToTheLowerLimitThenShades) {
    // The integral of Q² from 1 to 3 is 26/3 ≈ 8.67, so giving the answer writes "8,67" and shades
    // 200 columns.
    pose(PolynomialShape::PZZ, {1, 1, 1, 3, 1});
    const std::size_t posedInk = drawn(IsInk).size();
    answer(QStringLiteral("8"));
    Click(*w.ui->Command12);
    EXPECT_EQ(w.ui->Text22->Text(), "8,67");
    EXPECT_EQ(w.ui->Text22->BackColor(), BoxWhite());
    EXPECT_EQ(w.SeenVerdict(), std::nullopt);
    EXPECT_FALSE(w.ui->Command4->IsShowing());
    EXPECT_FALSE(w.ui->Command12->IsShowing());
    EXPECT_TRUE(w.ui->Command8->HasFocus());

    // Q² from -10: the curve of "&Ny opgave" ends after the first left end
    // above 2000, the one drawn again after the first above 1000.
    const std::vector<DrawItem> ink = drawn(IsInk);
    // Ink drawn after the posed graph is the curve that giving draws again.
    const std::vector<DrawItem> again(ink.begin() + static_cast<std::ptrdiff_t>(posedInk),
                                      ink.end());
    ASSERT_FALSE(again.empty());
    EXPECT_FLOAT_EQ(again.front().x1, -10);
    EXPECT_GT(again.back().x1 * again.back().x1, 1000);
    EXPECT_LE(again[again.size() - 2].x1 * again[again.size() - 2].x1, 1000);
    // Consecutive curve segments are 0.05 apart in Q.
    EXPECT_NEAR(again.back().x2 - again.back().x1, 0.05, 1e-4);
    // The last segment of the posed curve went beyond Q² = 2000, while the curve drawn again stops
    // after its first step past 1000.
    const float posedLast = ink[posedInk - 1].x1;
    EXPECT_GT(posedLast * posedLast, 2000);
    EXPECT_EQ(drawn(IsShading).size(), 200u);
    EXPECT_TRUE(IsShading(w.ui->Picture1->displayList().back())) << "shading comes last";
}

TEST_F(IntegTest, WithoutAQSquaredTermTheGraphIsOneLineAcrossTheBox) {
    // For 2Q - 3 across -15..15, the ends are at 2·(-15) - 3 = -33 and 2·15 - 3 = 27.
    pose(PolynomialShape::ZPM, {1, 2, 3, 5, 2}); // 2Q - 3
    const std::vector<DrawItem> ink = drawn(IsInk);
    const DrawItem& line = ink.back();
    EXPECT_EQ(line.x1, -15);
    EXPECT_EQ(line.y1, -33);
    EXPECT_EQ(line.x2, 15);
    EXPECT_EQ(line.y2, 27);
    answer(QStringLiteral("0"));
    Click(*w.ui->Command12);
    EXPECT_EQ(drawn(IsInk).size(), ink.size() + 1) << "the line again, once";
}

TEST_F(IntegTest, NewExerciseClearsGraphAndShading) {
    pose(PolynomialShape::PZZ, {1, 1, 1, 3, 1});
    answer(QStringLiteral("8,67"));
    ASSERT_FALSE(drawn(IsShading).empty());
    // Posing again clears the whole picture, so only the new graph's ink remains and no shading.
    pose(PolynomialShape::ZZP, {1, 1, 2, 3, 1});
    EXPECT_TRUE(drawn(IsShading).empty());
    // Axes, seven tick runs and the one line of p = 2.
    EXPECT_EQ(drawn(IsInk).size(), 2 + 30 + 6 + 14 + 6 + 14 + 6 + 14 + 1u);
}

TEST_F(IntegTest, KeysTurnACommaIntoAPointAndEnterGoesToOkOnlyWhileItShows) {
    Type(*w.ui->Text22, QStringLiteral("2,5"));
    EXPECT_EQ(w.ui->Text22->Text(), "2.5");
    // While Ok (Command4) shows, Enter in the box moves focus to it.
    Type(*w.ui->Text22, QStringLiteral("\r"));
    EXPECT_TRUE(w.ui->Command4->HasFocus());
    // 2.5 is wrong for the opening exercise, so giving the answer writes its value 8,67 and hides
    // Ok. After that, Enter leaves focus in the box.
    Click(*w.ui->Command4);
    Click(*w.ui->Command12);
    w.ui->Text22->SetFocus();
    Type(*w.ui->Text22, QStringLiteral("\r"));
    EXPECT_TRUE(w.ui->Text22->HasFocus());
    EXPECT_EQ(w.ui->Text22->Text(), "8,67");
}

// --- The help panel -----------------------------------------------------------------------

TEST_F(IntegTest, HelpLaysTheRowsOutWithoutGapsAndTwiceChangesNothing) {
    pose(PolynomialShape::ZMM, {1, 2, 1, 5, 2});
    Click(*w.ui->Command1);
    EXPECT_TRUE(w.ui->Picture2->IsShowing());
    EXPECT_TRUE(w.ui->Picture3->IsShowing()) << "help leaves the cover";
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    EXPECT_EQ(caption("Label1"), "p=aQ² + bQ + c   =>   P= (a/3)Q³ + (b/2)Q² + (c/1)Q + k");

    // Collects the Left of each label in enumeration order, so two layouts can be compared entry
    // by entry.
    const auto lefts = [&] {
        std::vector<float> at;
        for (const Control* c : w.EnumerateControls())
            if (dynamic_cast<const Label*>(c))
                at.push_back(c->Left());
        return at;
    };
    const auto follows = [](const Label& label, const Label& previous) {
        return label.Left() == previous.Left() + previous.Width();
    };
    const IntegControls& c = *w.ui;
    EXPECT_EQ(c.Label30->Left(), 360);
    EXPECT_TRUE(follows(*c.label31, *c.Label30));
    EXPECT_TRUE(follows(*c.Label32, *c.label31));
    // Label32 may be hidden for this shape, but the row still advances by its width, so positions
    // do not depend on visibility.
    EXPECT_TRUE(follows(*c.Label33, *c.Label32)) << "hidden labels keep their widths";
    EXPECT_GT(c.label31->Width(), 0);
    EXPECT_TRUE(follows(*c.letterTerms[0], *c.Label33));
    for (std::size_t i = 1; i < c.letterTerms.size(); ++i)
        EXPECT_TRUE(follows(*c.letterTerms[i], *c.letterTerms[i - 1])) << i;
    // The number row starts at 360 plus Label72's width, and the antiderivative row starts at 480
    // plus Label48's width.
    EXPECT_EQ(c.Label52->Left(), 360 + c.Label72->Width());
    EXPECT_EQ(c.Label93->Left(), 480 + c.Label48->Width());
    EXPECT_TRUE(follows(*c.numberTerms[0], *c.Label52));
    EXPECT_TRUE(follows(*c.Label87, *c.numberTerms.back()));
    EXPECT_TRUE(follows(*c.antiderivativeTerms[0], *c.Label93));

    // A second help click must leave every label where the first one put it.
    const std::vector<float> once = lefts();
    Click(*w.ui->Command1);
    EXPECT_EQ(lefts(), once);
}

TEST_F(IntegTest, VisUncoversAndLukCoversAgain) {
    Click(*w.ui->Command1);
    // Command2 (Vis) hides the cover Picture3, and Command3 (Luk) hides the panel and brings the
    // cover back.
    Click(*w.ui->Command2);
    EXPECT_FALSE(w.ui->Picture3->Visible());
    EXPECT_TRUE(w.ui->Command3->HasFocus());
    Click(*w.ui->Command1);
    EXPECT_FALSE(w.ui->Picture3->Visible()) << "help again keeps the rows uncovered";
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    Click(*w.ui->Command2);
    Click(*w.ui->Command3);
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Picture3->Visible());
    Click(*w.ui->Command1);
    EXPECT_TRUE(w.ui->Picture3->IsShowing());

    Click(*w.ui->Command2);
    // A new exercise closes the panel and restores the cover, even when the rows were uncovered.
    Click(*w.ui->Command8);
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Picture3->Visible());
}

// Registers the window for the shared property tests. The exact key is the exercise's integral
// value.
NBX_PROPERTY_WINDOW(Integ, {.name = "Integ",
                            .make = [] { return std::make_unique<Integ>(); },
                            .exactKeys =
                                [](const ExerciseWindowBase& window) {
                                    // The cast relies on make creating an Integ.
                                    return std::vector<double>{
                                        static_cast<const Integ&>(window).Exercise().integralValue};
                                }});

} // namespace
} // namespace nbx
