/*
 * Checks the two-equation window tomto through its controls. Three option buttons choose how the
 * lines lie, and the P and Q boxes are shown for crossing lines. The tests press OK, Give, Help
 * and Vis, and read the plot's display list and scale frame. The fixture opens on a crossing
 * exercise, and pose swaps in others from scripted draws. A parameterised suite pairs each judged
 * case with its verdict, box colours, focus, axis scale and drawn items. A registration at the end
 * runs the shared exercise-window properties and chooses an option before each attempt. Text1 is
 * the Q box and Text2 the P box.
 */
#include "drills/algebra/tomto.h"

#include "drills/algebra/tomto_draws.h"
#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <vector>

namespace nbx {
namespace {

using test::Attempt;
using test::Click;
using test::FireTimer;
using test::ScriptedRandom;
using test::Type;
using F = EquationForm;
using R = LineRelation;

const TwoLinesDraw kCrossingA{2, 1, -3, -1, 1, 3, F::A};   // (2; 1)
const TwoLinesDraw kCrossingB{3, 2, -4, -1, 1, -1, F::B};  // (0,4; 1,4)
const TwoLinesDraw kParallelA{3, 1, 2, 3, 1, -5, F::A};    // P = 3Q + 2, P = 3Q + 5
const TwoLinesDraw kCoincidingB{2, 1, 3, 4, 2, 6, F::B};   // 1P + 2Q + 3 = 0 twice over
// P = 11 lies above ten, so right answers for this exercise move the plot to the 100 scale,
// although Q is exactly 10.
const TwoLinesDraw kFarCrossingA{1, 1, 1, 2, 1, -9, F::A}; // (10; 11)

class TomtoTest : public test::WindowTest<tomto> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open(Attempt(kCrossingA));
    }

    void pose(const TwoLinesDraw& draw) { WindowTest::pose(Attempt(draw)); }

    // Looks up the option button that stands for a relation. at throws if that relation has no
    // button.
    OptionButton& option(R relation) const { return *w.Options().at(relation); }

    // The lines and dots drawn since the exercise was posed.
    [[nodiscard]] const std::vector<DrawItem>& drawn() const {
        return w.ui->Picture1->displayList();
    }
};

TEST_F(TomtoTest, OpensWithNothingChosenAndTheFocusOnNewExercise) {
    tomto fresh;
    fresh.Show();
    EXPECT_TRUE(fresh.ui->Command1->HasFocus());
    {
        // The scripted draws live only within this block, so they feed only the timer's first
        // exercise.
        ScriptedRandom first(Attempt({0, 0, 0, 0, 0, 0, F::A}));
        FireTimer(*fresh.StartTimer());
    }
    // The start timer is disabled once it has fired, so it makes only one exercise.
    EXPECT_FALSE(fresh.StartTimer()->Enabled());
    EXPECT_TRUE(fresh.ui->Command1->HasFocus());
    EXPECT_EQ(fresh.ui->Label2->Caption(), "l: P = 3Q + 2") << "the timer's own zeros";
    // The middle scale labels read half of the default axis maximum of 10.
    EXPECT_EQ(fresh.ui->Label6->Caption(), "5");
    EXPECT_EQ(fresh.ui->Label7->Caption(), "5");
    EXPECT_FALSE(fresh.Options().Chosen());
    EXPECT_FALSE(fresh.ui->Picture2->Visible());
    EXPECT_TRUE(fresh.ui->Command2->Visible());
    EXPECT_TRUE(fresh.ui->Picture1->displayList().empty());
}

TEST_F(TomtoTest, OptionsShowTheRowAndEnterWalksPThenQThenOk) {
    // Choosing "crossing" shows the coordinate row and puts the focus on the P box first.
    Click(*w.ui->Option1);
    EXPECT_TRUE(w.ui->Label4->Visible());
    EXPECT_TRUE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Text2->HasFocus());
    Type(*w.ui->Text2, "2,5\r");
    // The comma is stored as ".", and Enter moves from P to Q and then to OK without judging.
    EXPECT_EQ(w.ui->Text2->Text(), "2.5");
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    Type(*w.ui->Text1, "3\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    EXPECT_FALSE(w.SeenVerdict()) << "Enter never clicks";

    Click(*w.ui->Option2);
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_FALSE(w.ui->Label4->Visible());
    EXPECT_FALSE(w.ui->Option1->Value());
    Click(*w.ui->Option1);
    // Switching the option away and back keeps what was typed in the hidden boxes.
    EXPECT_EQ(w.ui->Text2->Text(), "2.5") << "the typed values stay";

    // Tab follows the stored order: the column first.
    w.ui->Command1->SetFocus();
    test::PressKey(w.ui->Command1->widget(), Qt::Key_Tab);
    // Unlike Brok, Tab passes through the button column (New, OK, Help) before it reaches the Q
    // box.
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    test::PressKey(w.ui->Command2->widget(), Qt::Key_Tab);
    EXPECT_TRUE(w.ui->Command7->HasFocus());
    test::PressKey(w.ui->Command7->widget(), Qt::Key_Tab);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
}

struct JudgeRow {
    const char* name;
    TwoLinesDraw draw;
    std::optional<R> choice;
    QString q, p;
    bool right;
    bool qRed, pRed;
    int axisMax;
};
// Lets gtest print a row by its name in failure messages.
void PrintTo(const JudgeRow& row, std::ostream* os) {
    *os << row.name;
}

class Judging : public TomtoTest, public testing::WithParamInterface<JudgeRow> {};

TEST_P(Judging, VerdictBoxesFocusAndPlot) {
    const JudgeRow& row = GetParam();
    pose(row.draw);
    if (row.choice)
        Click(option(*row.choice));
    test::Retype(*w.ui->Text1, row.q);
    test::Retype(*w.ui->Text2, row.p);
    w.ui->Command2->SetFocus();
    Click(*w.ui->Command2);
    EXPECT_EQ(w.SeenVerdict(), row.right ? Verdict::Right : Verdict::Wrong);
    EXPECT_EQ(w.ui->Text1->BackColor(), row.qRed ? MarkRed() : BoxWhite());
    EXPECT_EQ(w.ui->Text2->BackColor(), row.pRed ? MarkRed() : BoxWhite());
    EXPECT_EQ(w.AxisMax(), row.axisMax);
    // The scale labels show half the axis maximum, 5 or 50.
    const QString middle = row.axisMax == 100 ? "50" : "5";
    EXPECT_EQ(w.ui->Label6->Caption(), middle);
    EXPECT_EQ(w.ui->Label7->Caption(), middle);
    const ScaleFrame& frame = w.ui->Picture1->scale();
    // The scale frame is set again on every OK press, so the plot's inner width maps to exactly
    // axisMax units.
    EXPECT_EQ(frame.toUnitsX(w.ui->Picture1->innerWidthTwips()), row.axisMax)
        << "the frame is set on every press";
    if (row.right) {
        EXPECT_TRUE(w.ui->Command1->HasFocus());
        EXPECT_FALSE(w.ui->Command2->Visible());
        const bool crossing =
            row.draw.form == F::A ? row.draw.a1 != row.draw.a2 : *row.choice == R::Intersecting;
        // Two lines, plus one dot when they cross.
        ASSERT_EQ(drawn().size(), crossing ? 3u : 2u);
        // A right answer plots in dark green for form A and in black for form B.
        const QColor ink = row.draw.form == F::A ? DarkGreen() : QColor(Qt::black);
        for (int i : {0, 1}) {
            EXPECT_EQ(drawn()[i].kind, DrawItem::Kind::Line);
            EXPECT_EQ(drawn()[i].x1, 0);
            EXPECT_EQ(drawn()[i].x2, row.axisMax);
            EXPECT_EQ(drawn()[i].color, ink);
        }
        if (crossing) {
            const DrawItem& dot = drawn()[2];
            EXPECT_EQ(dot.kind, DrawItem::Kind::Dot);
            EXPECT_EQ(dot.color, PlotBlue());
            EXPECT_EQ(dot.width, 3);
            EXPECT_EQ(dot.x1, static_cast<float>(w.Exercise().intersectionQ));
            // The dot is drawn 3 wide, and the picture's pen width is set back to 1 afterwards.
            EXPECT_EQ(w.ui->Picture1->DrawWidth(), 1) << "the width is handed back";
        }
    } else {
        EXPECT_TRUE(drawn().empty()) << "nothing is drawn on a wrong answer";
        EXPECT_TRUE(w.ui->Command3->Visible());
        EXPECT_TRUE(w.ui->Command2->Visible());
        // After a wrong answer the focus returns to the P box when the row is showing, and to OK
        // otherwise.
        const bool rowShown = row.choice == R::Intersecting;
        EXPECT_EQ(w.ui->Text2->HasFocus(), rowShown);
        EXPECT_EQ(w.ui->Command2->HasFocus(), !rowShown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tomto, Judging,
    testing::Values(JudgeRow{"CrossingRight", kCrossingA, R::Intersecting, "2", "1", true, false,
                             false, 10},
                    JudgeRow{"CrossingTwoDecimalsFormB", kCrossingB, R::Intersecting, "0.40", "1,4",
                             true, false, false, 10},
                    JudgeRow{"CrossingOffInQ", kCrossingA, R::Intersecting, "2.001", "1", false,
                             true, false, 10},
                    JudgeRow{"CrossingNoChoiceHiddenBoxesRed", kCrossingA, std::nullopt, "", "",
                             false, true, true, 10},
                    JudgeRow{"CrossingCalledParallel", kCrossingA, R::Parallel, "2", "1", false,
                             false, false, 10},
                    JudgeRow{"ParallelRightWhateverTheBoxes", kParallelA, R::Parallel, "7", "",
                             true, false, false, 10},
                    JudgeRow{"ParallelCalledCrossingEmptyStaysWhite", kParallelA, R::Intersecting,
                             "", "4", false, false, true, 10},
                    JudgeRow{"CoincidingRightFormB", kCoincidingB, R::Coinciding, "", "", true,
                             false, false, 10},
                    JudgeRow{"OverflowingNumberIsWrongAgainstZero", kCoincidingB, R::Intersecting,
                             "1e999", "", false, true, false, 10},
                    JudgeRow{"TenStaysOnTheSmallScale", kFarCrossingA, R::Intersecting, "10", "11",
                             true, false, false, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TomtoTest, GivenAnswerChoosesAndColoursTheRightOption) {
    struct Case {
        const char* name;
        TwoLinesDraw draw;
        R right;
        QString q, p;
    };
    for (const Case& c : {Case{"Crossing", kCrossingB, R::Intersecting, "0,4", "1,4"},
                          Case{"Parallel", kParallelA, R::Parallel, "", ""},
                          Case{"Coinciding", kCoincidingB, R::Coinciding, "", ""}}) {
        SCOPED_TRACE(c.name);
        pose(c.draw);
        // A wrong attempt first: "crossing" with Q = 9, so that Give is shown.
        Click(*w.ui->Option1);
        test::Retype(*w.ui->Text1, "9");
        Click(*w.ui->Command2);
        ASSERT_EQ(w.SeenVerdict(), Verdict::Wrong);
        Click(*w.ui->Command3);
        // Give selects and colours the true option and resets the other two to the button face
        // colour.
        EXPECT_TRUE(option(c.right).Value());
        EXPECT_EQ(option(c.right).BackColor(), DarkGreen());
        for (R other : {R::Intersecting, R::Parallel, R::Coinciding}) {
            if (other != c.right) {
                EXPECT_EQ(option(other).BackColor(), ButtonFace());
            }
        }
        const bool crossing = c.right == R::Intersecting;
        // Selecting the option runs its click, so the coordinate row shows only for crossing
        // lines, filled with comma decimals.
        EXPECT_EQ(w.ui->Picture2->Visible(), crossing) << "the option's click ran";
        EXPECT_EQ(w.ui->Label4->Visible(), crossing);
        if (crossing) {
            EXPECT_EQ(w.ui->Text1->Text(), c.q);
            EXPECT_EQ(w.ui->Text2->Text(), c.p);
        }
        EXPECT_EQ(w.ui->Text1->BackColor(), BoxWhite());
        EXPECT_FALSE(w.SeenVerdict());
        EXPECT_FALSE(w.ui->Command2->Visible());
        EXPECT_FALSE(w.ui->Command3->Visible());
        EXPECT_TRUE(w.ui->Command1->HasFocus());
        ASSERT_GE(drawn().size(), 2u);
        // Given answers plot in dark green even in form B, where a judged right answer plots in
        // black.
        EXPECT_EQ(drawn()[0].color, DarkGreen()) << "green in both forms";
        EXPECT_EQ(drawn()[1].color, DarkGreen());
        EXPECT_EQ(drawn().size(), crossing ? 3u : 2u);
    }
}

TEST_F(TomtoTest, NewExerciseResetsButKeepsTheLastScaleNumbers) {
    pose(kFarCrossingA);
    Click(*w.ui->Option1);
    // OK with empty boxes is wrong here, and Give then moves the scale to 100.
    Click(*w.ui->Command2);
    Click(*w.ui->Command3);
    ASSERT_EQ(w.ui->Label6->Caption(), "50");
    Click(*w.ui->Command7);
    ASSERT_TRUE(w.ui->Picture3->Visible());
    pose(kCrossingB);
    // The scale labels keep "50" while the frame itself drops back to 10 units.
    EXPECT_EQ(w.ui->Label6->Caption(), "50");
    EXPECT_EQ(w.ui->Label7->Caption(), "50");
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(w.ui->Picture1->scale().toUnitsX(w.ui->Picture1->innerWidthTwips()), 10);
    EXPECT_FALSE(w.Options().Chosen());
    EXPECT_EQ(w.Options().at(R::Intersecting)->BackColor(), ButtonFace());
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_FALSE(w.ui->Picture3->Visible());
    EXPECT_TRUE(w.ui->Command2->Visible());
    EXPECT_EQ(w.ui->Text1->Text(), "");
    EXPECT_TRUE(w.ui->Command1->HasFocus());
}

TEST_F(TomtoTest, HelpPanelsByFormAndRelation) {
    struct Case {
        const char* name;
        TwoLinesDraw draw;
        const char* panel;
        const char* solution;
        bool solutionShown;
    };
    for (const Case& c : {Case{"FormACrossing", kCrossingA, "Picture3", "Picture4", true},
                          Case{"FormAParallel", kParallelA, "Picture3", "Picture4", false},
                          Case{"FormBCrossing", kCrossingB, "Picture5", "Picture6", true},
                          Case{"FormBCoinciding", kCoincidingB, "Picture5", "Picture6", false}}) {
        SCOPED_TRACE(c.name);
        pose(c.draw);
        Click(*w.ui->Command7);
        // Only the panel for the exercise's form is visible: Picture3 for form A and Picture5 for
        // form B.
        for (const char* panel : {"Picture3", "Picture5"})
            EXPECT_EQ(w.Find<PictureBox>(QString::fromLatin1(panel))->Visible(),
                      QString::fromLatin1(panel) == c.panel);
        // Inside that panel the solution part is shown only for crossing lines.
        EXPECT_EQ(w.Find<PictureBox>(QString::fromLatin1(c.solution))->IsShowing(),
                  c.solutionShown);
        EXPECT_TRUE(w.ui->Command1->HasFocus()) << "help moves no focus";
    }
}

TEST_F(TomtoTest, FormAVisFillsTheStepsAndLukHidesThemAgain) {
    pose({2, 1, -3, -1, 1, 4, F::A});
    Click(*w.ui->Command7);
    // The form A steps stay hidden until Vis (Command5) fills them.
    EXPECT_FALSE(w.ui->Label34->IsShowing());
    Click(*w.ui->Command5);
    EXPECT_EQ(w.ui->Label34->Caption(), "2Q - 3 = -1Q + 4 =>");
    EXPECT_EQ(w.ui->Label35->Caption(), "(2 - (-1)) * Q = 4 - (-3) =>");
    EXPECT_EQ(w.ui->Label36->Caption(), "Q = 7/3 = 2,33");
    EXPECT_EQ(w.ui->Label37->Caption(), "P = 2*(7/3) - 3 = 1,67");
    EXPECT_TRUE(w.ui->Label37->IsShowing());
    Click(*w.ui->Command6);
    Click(*w.ui->Command7);
    // Closing with Command6 and reopening shows the solution area again, but hides its steps until
    // the next Vis.
    EXPECT_TRUE(w.ui->Picture4->IsShowing());
    EXPECT_FALSE(w.ui->Label34->IsShowing()) << "hidden until Vis again";
}

// The widest second step stays on one line with its "=>".
TEST_F(TomtoTest, FormASecondStepShowsWhole) {
    pose({2, 1, -10, -1, 1, 5, F::A});
    Click(*w.ui->Command7);
    Click(*w.ui->Command5);
    const Label& label = *w.ui->Label35;
    // 5 - (-10) is the widest right-hand side, and the caption must still fit on one line from its
    // stored left.
    ASSERT_EQ(label.Caption(), "(2 - (-1)) * Q = 5 - (-10) =>");
    EXPECT_EQ(label.wrappedLines().size(), 1);
    EXPECT_EQ(label.Left(), 2520);
    EXPECT_GE(label.Width(), 1815);
}

TEST_F(TomtoTest, FormBVisAndTheBarUnderTheWiderPart) {
    pose(kCrossingB);
    Click(*w.ui->Command7);
    Click(*w.ui->Command10);
    const auto& u = *w.ui;
    EXPECT_EQ(u.Label56->Caption(), "-4*1 - (-1)*2");
    EXPECT_EQ(u.Label57->Caption(), "-1*2 - 3*1");
    EXPECT_EQ(u.Label58->Caption(), "= 2/5 = 0,4");
    EXPECT_EQ(u.Label59->Caption(), "I   2*P + 3*(-2/-5)-4 = 0 ");
    EXPECT_EQ(u.Label60->Caption(), "=> P = 1,4");
    EXPECT_TRUE(u.Line10->Visible());
    const auto rightOf = [](const Label* l) { return l->Left() + l->Width(); };
    // The bar under the form B quotient reaches the right edge of the wider of the two labels.
    EXPECT_EQ(u.Line10->X2(), std::max(rightOf(u.Label56), rightOf(u.Label57)));
    EXPECT_EQ(u.Label56->Left(), 3240) << "neither label moves";
    EXPECT_EQ(u.Label57->Left(), 3240);

    // A denominator wider than the numerator takes the bar.
    pose({-10, -10, -7, -10, -7, -7, F::B});
    Click(*w.ui->Command7);
    Click(*w.ui->Command10);
    ASSERT_GT(rightOf(u.Label57), rightOf(u.Label56));
    EXPECT_EQ(u.Line10->X2(), rightOf(u.Label57));
    // Command4 closes the form B panel and hides the bar with it.
    Click(*w.ui->Command4);
    EXPECT_FALSE(u.Picture5->Visible());
    EXPECT_FALSE(u.Line10->Visible());
}

TEST_F(TomtoTest, CaptionsAsStored) {
    EXPECT_EQ(w.Caption(), "Numbrix - 2 ligninger med 2 ubekendte");
    EXPECT_EQ(w.ui->Command6->Caption(), "Luk");
    EXPECT_EQ(w.ui->Command4->Caption(), "&Luk");
    // The column's stored tops step by 600 twips: OK, Help, verdict, Give.
    EXPECT_EQ(w.ui->Command2->Top(), 960);
    EXPECT_EQ(w.ui->Command7->Top(), 1560);
    EXPECT_EQ(w.Column().verdict.one()->Top(), 2160);
    EXPECT_EQ(w.ui->Command3->Top(), 2760);
    EXPECT_EQ(w.ui->Option1->Caption(), "skærer hinanden");
}

// The wrong attempt says the lines intersect (the row must show for the
// student to type); the given answer is chosen again before it is typed back.
NBX_PROPERTY_WINDOW(tomto,
                    {.name = "tomto",
                     .make = [] { return std::make_unique<tomto>(); },
                     .chooseOption =
                         [](ExerciseWindowBase& form, test::PropertyWindow::Attempt attempt) {
                             auto& window = static_cast<tomto&>(form);
                             const bool given = attempt == test::PropertyWindow::Attempt::Given;
                             // Wrong attempts choose "crossing" so that the boxes show and can be
                             // typed in. A given attempt chooses the exercise's true relation
                             // before its answer is typed back.
                             test::Click(*window.Options().at(given ? window.Exercise().relation
                                                                    : R::Intersecting));
                         }});

} // namespace
} // namespace nbx
