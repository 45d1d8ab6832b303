/*
 * Drives the Rødder window with scripted draws, clicks and typing. Each pose feeds the draws for
 * a, b, c and the shape. The window shows the polynomial and the discriminant line and waits for a
 * root-count option. That choice shows the matching boxes and the OK button Command2, which judges
 * the answer. Command10 fills in the given answer, and Command1 opens the help panel, whose covers
 * Command4 and Command7 lift. Tests read captions, visibility, focus and back colours, plus
 * Picture1's display list, where every red item counts as a typed-root tick. The property test at
 * the end plugs the window into the shared exercise-window checks.
 */
#include "drills/quadratic/roedder.h"

#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "quadratic_draws.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <cmath>

namespace nbx {
namespace {

using test::Click;
using test::FireTimer;
using test::QuadraticDraws;
using test::Retype;
using test::ScriptedRandom;
using test::Type;

class RoedderTest : public test::WindowTest<Rødder> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The opening exercise is 1Q²+1Q+1 (shape 1), with no real roots.
        open(QuadraticDraws(1, 1, 1, 1));
        // Matches the two re-seeds the Roots window makes per exercise in the Shapes test.
        reseedsPerPose = 2; // a second re-seed before the shape
    }

    // "&Ny opgave" drawing the magnitudes a, b, c and shape k.
    void pose(int a, int b, int c, int k) { WindowTest::pose(QuadraticDraws(a, b, c, k)); }

    void answer(OptionButton* option, const QString& first, const QString& second) {
        // The option is clicked first because it decides which boxes are shown. Hidden boxes are
        // left untouched, so their old text stays.
        Click(*option);
        if (w.ui->Text8->IsShowing())
            Retype(*w.ui->Text8, first);
        if (w.ui->Text9->IsShowing())
            Retype(*w.ui->Text9, second);
        Click(*w.ui->Command2);
    }

    // Labels here are looked up as element 0 of their control array, and other controls with the
    // default -1.
    [[nodiscard]] bool showing(const char* name, int index = -1) const {
        return w.Find<WidgetControl>(QString::fromLatin1(name), index)->IsShowing();
    }
    [[nodiscard]] const std::vector<DrawItem>& drawn() const {
        return w.ui->Picture1->displayList();
    }
    // Collects the left x of every red item in drawing order. These are the typed-root ticks.
    [[nodiscard]] std::vector<float> ticks() const {
        std::vector<float> at;
        for (const DrawItem& item : drawn())
            if (item.color == MarkRed())
                at.push_back(item.x1);
        return at;
    }
};

TEST_F(RoedderTest, NewExerciseAsksForTheNumberOfRootsFirst) {
    // 3Q²-2Q+1, shape 6.
    w.ui->Text8->setText("7");
    w.ui->Text8->setBackColor(MarkRed());
    w.ui->Command1->SetFocus();
    pose(3, 2, 1, 6);
    EXPECT_EQ(caption("Label91"), "3Q²-2Q+1");
    EXPECT_EQ(caption("Label92"), "3Q²-2Q+1");
    // (-2)² - 4·3·1 = -8, with a single negative value, so "4·" is written without a space before
    // the dot.
    EXPECT_EQ(caption("Label45"), "d = (-2) ² - 4· 3 · 1 = -8");
    EXPECT_EQ(caption("Label6"), "d = b ² - 4 · a · c ");
    EXPECT_EQ(caption("Label26"), "P = aQ² + bQ + c");
    EXPECT_EQ(caption("Label34"), "2 · a");
    EXPECT_TRUE(showing("Label22"));
    EXPECT_TRUE(showing("Label5", 0));
    EXPECT_TRUE(w.Find<Label>(u"Label5", 1)->Visible());
    EXPECT_TRUE(showing("Frame1"));
    for (OptionButton* option : w.ui->rootCount.options()) {
        EXPECT_TRUE(option->IsShowing());
        EXPECT_FALSE(option->Value());
        EXPECT_EQ(option->BackColor(), ButtonFace());
    }
    EXPECT_FALSE(showing("Text8"));
    EXPECT_FALSE(showing("Text9"));
    EXPECT_FALSE(showing("Command2")) << "OK waits for a choice";
    EXPECT_FALSE(showing("Command10"));
    EXPECT_EQ(w.SeenVerdict(), std::nullopt);
    EXPECT_TRUE(w.ui->Command1->HasFocus()) << "no focus move";
    EXPECT_EQ(w.ui->Text8->Text(), "7") << "boxes are only hidden";
    EXPECT_EQ(w.ui->Text8->BackColor(), MarkRed());
    // Every dot of the freshly set-up plot lies below 15 on both axes, as in the Roots set-up row.
    for (const DrawItem& item : drawn())
        if (item.kind == DrawItem::Kind::Dot) {
            EXPECT_LT(item.x1, 15);
            EXPECT_LT(item.y1, 15);
        }
}

struct OptionRow {
    std::string name;
    const char* option;
    std::vector<const char*> shown;
    const char* focus;
};

class RoedderOptions : public RoedderTest, public testing::WithParamInterface<OptionRow> {};

TEST_P(RoedderOptions, ChoiceShowsItsRowsAndEmptiesItsBoxes) {
    const OptionRow& row = GetParam();
    // d = 25 - 16 = 9, with roots 4 and 1.
    pose(1, 5, 4, 6); // 1Q²-5Q+4
    w.ui->Text8->setText("7");
    w.ui->Text9->setText("8");
    w.ui->Text9->setBackColor(MarkRed());
    Click(*w.Find<OptionButton>(QString::fromLatin1(row.option)));
    for (const char* name : {"Text8", "Text9", "Label3", "Label4", "Label1"}) {
        const bool expected =
            std::find(row.shown.begin(), row.shown.end(), std::string(name)) != row.shown.end();
        // Only the row's listed controls may be showing. Labels are checked as element 0.
        EXPECT_EQ(showing(name, name[0] == 'L' ? 0 : -1), expected) << name;
    }
    EXPECT_TRUE(showing("Command2"));
    EXPECT_TRUE(showing("Command6"));
    EXPECT_TRUE(w.Find<WidgetControl>(QString::fromLatin1(row.focus))->HasFocus());
    // A shown second box starts empty and white again, even after the red colour set above.
    if (w.ui->Text9->IsShowing()) {
        EXPECT_EQ(w.ui->Text9->Text(), "");
        EXPECT_EQ(w.ui->Text9->BackColor(), BoxWhite());
    }
    if (!w.ui->Text8->IsShowing()) {
        EXPECT_EQ(w.ui->Text8->Text(), "7") << "a hidden box keeps its text";
    }
}

// Two roots shows both boxes and focuses Text8. A double root shows only Text9 and focuses it. No
// roots shows no box, and the focus goes to Command2.
INSTANTIATE_TEST_SUITE_P(
    Roedder, RoedderOptions,
    testing::Values(
        OptionRow{"TwoRoots", "Option1", {"Text8", "Text9", "Label3", "Label4"}, "Text8"},
        OptionRow{"DoubleRoot", "Option2", {"Text9", "Label1"}, "Text9"},
        OptionRow{"NoRoots", "Option3", {}, "Command2"}),
    test::RowName<OptionRow>);

TEST_F(RoedderTest, RightAnswerShowsRightGreensTheOptionAndDrawsTheParabola) {
    pose(1, 5, 4, 6); // roots 4 and 1
    const std::size_t before = drawn().size();
    // "4,0" is read with ',' as the decimal separator, and the order of the roots doesn't matter.
    answer(w.ui->Option1, "1", "4,0");
    EXPECT_EQ(w.SeenVerdict(), Verdict::Right);
    // "RIGTIGT" is element 0 of its label array, like the root rows' labels.
    const Label* right = w.Find<Label>(u"Label2", 0);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->IsShowing());
    EXPECT_EQ(right->Caption(), "RIGTIGT");
    EXPECT_FALSE(showing("Command2"));
    EXPECT_FALSE(showing("Command10"));
    EXPECT_EQ(w.ui->Option1->BackColor(), DarkGreen());
    ASSERT_GT(drawn().size(), before + 100);
    // The curve begins at x = -10, as in the RootsWindowRunsFarRight plot row.
    EXPECT_FLOAT_EQ(drawn()[before].x1, -10) << "the parabola starts at -10";
    EXPECT_EQ(ticks(), std::vector<float>{});
}

TEST_F(RoedderTest, WrongAnswersTickTheTypedRootsAndKeepThem) {
    pose(1, 5, 4, 6); // roots 4 and 1
    // 4 is a root but 2 is not, so only the second box turns red. Both typed values are ticked.
    answer(w.ui->Option1, "4", "2");
    EXPECT_EQ(w.SeenVerdict(), Verdict::Wrong);
    EXPECT_EQ(w.ui->Text8->BackColor(), BoxWhite());
    EXPECT_EQ(w.ui->Text9->BackColor(), MarkRed());
    EXPECT_TRUE(showing("Command2"));
    EXPECT_TRUE(showing("Command10"));
    EXPECT_TRUE(w.ui->Text8->HasFocus()) << "the focus stays where the choice put it";
    // Choosing a double root for two roots judges only the second box. That adds one tick, 40, to
    // the earlier 4 and 2, since ticks accumulate across attempts.
    answer(w.ui->Option2, "", "40");
    EXPECT_EQ(ticks(), (std::vector<float>{4, 2, 40}));
    EXPECT_EQ(w.ui->Text8->BackColor(), BoxWhite()) << "hidden, judged by the d > 0 rules";
    EXPECT_EQ(w.ui->Text9->BackColor(), MarkRed());
    // A wrong None answer adds no tick.
    answer(w.ui->Option3, "", "");
    EXPECT_EQ(ticks().size(), 3u) << "no tick without roots";

    answer(w.ui->Option1, "1", "4");
    EXPECT_EQ(w.SeenVerdict(), Verdict::Right) << "only RIGTIGT after a corrected answer";
}

// Numbers beyond the single range draw nothing; beyond the double range they
// read as infinity.
TEST_F(RoedderTest, HugeTypedRootsAreJudgedWrongAndNotDrawn) {
    pose(1, 5, 4, 6);
    const std::size_t before = drawn().size();
    // 1e39 is past the float range and is not drawn. -1e400 reads as infinity. Both are judged
    // wrong.
    answer(w.ui->Option1, "1e39", "-1e400");
    EXPECT_EQ(w.SeenVerdict(), Verdict::Wrong);
    EXPECT_EQ(drawn().size(), before);
}

struct GivenRow {
    std::string name;
    int a, b, c, k;
    // The option clicked for the wrong attempt. It stays selected after the answer is given.
    const char* chosen;
    // The only option expected to turn dark green once the answer is given.
    const char* green;
    std::vector<const char*> shown, hidden;
    QString text8, text9;
};

class RoedderGiven : public RoedderTest, public testing::WithParamInterface<GivenRow> {};

TEST_P(RoedderGiven, GivesTheRightRowsAndKeepsTheChoice) {
    const GivenRow& row = GetParam();
    pose(row.a, row.b, row.c, row.k);
    // "7" is neither root of any row, so every attempt here is wrong and Command10 is shown.
    answer(w.Find<OptionButton>(QString::fromLatin1(row.chosen)), "7", "7");
    ASSERT_EQ(w.SeenVerdict(), Verdict::Wrong);
    const std::size_t before = drawn().size();
    Click(*w.ui->Command10);
    for (OptionButton* option : w.ui->rootCount.options())
        EXPECT_EQ(option->BackColor(), option->Name() == row.green ? DarkGreen() : ButtonFace())
            << option->Name().toStdString();
    EXPECT_TRUE(w.Find<OptionButton>(QString::fromLatin1(row.chosen))->Value());
    for (const char* name : row.shown)
        EXPECT_TRUE(showing(name, name[0] == 'L' ? 0 : -1)) << name;
    for (const char* name : row.hidden)
        EXPECT_FALSE(showing(name, name[0] == 'L' ? 0 : -1)) << name;
    EXPECT_EQ(w.ui->Text8->Text(), row.text8);
    EXPECT_EQ(w.ui->Text9->Text(), row.text9);
    EXPECT_EQ(w.ui->Text9->BackColor(), BoxWhite());
    EXPECT_EQ(w.SeenVerdict(), std::nullopt);
    EXPECT_FALSE(showing("Command2"));
    EXPECT_FALSE(showing("Command10"));
    EXPECT_TRUE(w.ui->Command6->HasFocus());
    EXPECT_GT(drawn().size(), before + 100) << "the parabola";
}

// For 1, 1, 1 with shape 5 the polynomial is 1Q²+1Q-1, whose given roots are "0,62" and "-1,62".
// Shape 1 keeps 1Q²+2Q+1 (double root -1) and 1Q²+1Q+1 (no roots). The boxes the answer doesn't
// use keep the typed "7".
INSTANTIATE_TEST_SUITE_P(Roedder, RoedderGiven,
                         testing::Values(GivenRow{"TwoRoots",
                                                  1,
                                                  1,
                                                  1,
                                                  5,
                                                  "Option2",
                                                  "Option1",
                                                  {"Text8", "Text9", "Label3", "Label4"},
                                                  {"Label1"},
                                                  "0,62",
                                                  "-1,62"},
                                         GivenRow{"DoubleRootAfterTwoChosen",
                                                  1,
                                                  2,
                                                  1,
                                                  1,
                                                  "Option1",
                                                  "Option2",
                                                  {"Text9", "Label1"},
                                                  {"Text8", "Label3", "Label4"},
                                                  "7",
                                                  "-1"},
                                         GivenRow{"NoRoots",
                                                  1,
                                                  1,
                                                  1,
                                                  1,
                                                  "Option1",
                                                  "Option3",
                                                  {},
                                                  {"Text8", "Text9", "Label1", "Label3", "Label4"},
                                                  "7",
                                                  "7"}),
                         test::RowName<GivenRow>);

TEST_F(RoedderTest, EnterMovesToTheSecondBoxThenToOkWhileShown) {
    pose(1, 5, 4, 6);
    Click(*w.ui->Option1);
    Type(*w.ui->Text8, "4\r");
    EXPECT_TRUE(w.ui->Text9->HasFocus());
    // Text9 ends up holding "1.0": the typed comma is stored as a point. Enter moves the focus to
    // OK without judging.
    Type(*w.ui->Text9, "1,0\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    EXPECT_EQ(w.ui->Text9->Text(), "1.0");
    EXPECT_EQ(w.SeenVerdict(), std::nullopt) << "Enter never clicks";
    Click(*w.ui->Command2);
    ASSERT_EQ(w.SeenVerdict(), Verdict::Right);
    w.ui->Text9->SetFocus();
    // Once a right answer hides OK, Enter in Text9 leaves the focus where it is.
    Type(*w.ui->Text9, "\r");
    EXPECT_TRUE(w.ui->Text9->HasFocus()) << "nothing happens while OK is hidden";
}

// --- The help panel -------------------------------------------------------------------------

TEST_F(RoedderTest, HelpFillsTheCaseAndVisRevealsStepsCumulatively) {
    // The help shows "(-5)" for the bracketed b, d = 25 - 16 = 9, the denominator "2 · 1" and the
    // roots 4 and 1. The two-root rows are visible and the double-root ones are hidden.
    pose(1, 5, 4, 6); // 1Q²-5Q+4, d = 9
    Click(*w.ui->Command1);
    EXPECT_TRUE(showing("Picture2"));
    EXPECT_TRUE(w.ui->Command5->HasFocus());
    EXPECT_EQ(caption("Label60"), "(-5)");
    EXPECT_EQ(caption("Label62"), "9");
    EXPECT_EQ(caption("Label64"), "2 · 1");
    EXPECT_EQ(caption("Label74"), "4");
    EXPECT_EQ(caption("Label75"), "1");
    EXPECT_TRUE(w.Find<Label>(u"Label54")->Visible());
    EXPECT_FALSE(w.Find<Label>(u"Label55")->Visible());
    EXPECT_FALSE(w.Find<LineShape>(u"Line18")->Visible());
    EXPECT_TRUE(w.Find<LineShape>(u"Line13")->Visible());
    for (Label* cover : {w.ui->Label88, w.ui->Label89, w.ui->Label90})
        EXPECT_TRUE(cover->Visible());

    // Step 2 first reveals steps 1 and 2.
    Click(*w.ui->Command4);
    EXPECT_FALSE(w.ui->Label90->Visible());
    EXPECT_FALSE(w.ui->Label89->Visible());
    EXPECT_TRUE(w.ui->Label88->Visible());
    EXPECT_TRUE(w.ui->Command7->HasFocus());
    Click(*w.ui->Command7);
    EXPECT_FALSE(w.ui->Label88->Visible());
    EXPECT_TRUE(w.ui->Command3->HasFocus());

    // "&Luk" and "&Hjælp" again: still revealed.
    Click(*w.ui->Command3);
    EXPECT_FALSE(showing("Picture2"));
    Click(*w.ui->Command1);
    EXPECT_FALSE(w.ui->Label88->Visible());

    // A new exercise covers and empties it again.
    pose(1, 1, 1, 1);
    EXPECT_FALSE(showing("Picture2"));
    for (Label* cover : {w.ui->Label88, w.ui->Label89, w.ui->Label90})
        EXPECT_TRUE(cover->Visible());
    EXPECT_EQ(caption("Label60"), "");
    EXPECT_FALSE(w.Find<Label>(u"Label54")->Visible());
    Click(*w.ui->Command1);
    EXPECT_TRUE(w.Find<Label>(u"Label56")->Visible());
    EXPECT_TRUE(w.Find<Label>(u"Label82")->Visible());
    EXPECT_FALSE(w.Find<Label>(u"Label57")->Visible());
    EXPECT_TRUE(w.ui->Command5->HasFocus());
}

TEST_F(RoedderTest, HelpForADoubleRoot) {
    // d = 4 - 4 = 0. The help shows the doubled numerator "- 2" over "2 · 1" with the result "-1",
    // and leaves the two-root texts empty.
    pose(1, 2, 1, 1); // 1Q²+2Q+1
    Click(*w.ui->Command1);
    EXPECT_EQ(caption("Label78"), "- 2");
    EXPECT_EQ(caption("Label80"), "2 · 1");
    EXPECT_EQ(caption("Label84"), "-1");
    EXPECT_TRUE(w.Find<LineShape>(u"Line18")->Visible());
    EXPECT_FALSE(w.Find<LineShape>(u"Line13")->Visible());
    EXPECT_EQ(caption("Label60"), "");
}

TEST_F(RoedderTest, EachVisitStartsAFreshExercise) {
    // Unloading and showing again runs the load handler from scratch.
    w.Unload();
    test::Settle();
    w.Show();
    EXPECT_FALSE(showing("Command2"));
    EXPECT_TRUE(showing("Command6")) << "shown by the load handler";
    EXPECT_TRUE(w.ui->Command6->HasFocus()) << "the lowest stored tab index takes the focus";
    // The magnitudes 2, 3, 4 with shape 10 give -2Q²+3Q+4. The timer draws the exercise when it
    // fires and is then disabled.
    ScriptedRandom script(QuadraticDraws(2, 3, 4, 10));
    FireTimer(*w.StartTimer());
    EXPECT_EQ(caption("Label91"), "-2Q²+3Q+4");
    EXPECT_FALSE(w.StartTimer()->Enabled());
}

// The property test chooses "&To rødder" for the wrong attempt, so that a
// box is always shown, and the right number of roots for the given answer.
NBX_PROPERTY_WINDOW(Roedder,
                    {.name = "Roedder",
                     .make = [] { return std::make_unique<Rødder>(); },
                     .chooseOption =
                         [](ExerciseWindowBase& form, test::PropertyWindow::Attempt attempt) {
                             auto& w = static_cast<Rødder&>(form);
                             // A wrong attempt always picks two roots, so Text8 and Text9 are both
                             // shown. A right attempt picks the exercise's own count.
                             const RootCount roots = attempt == test::PropertyWindow::Attempt::Wrong
                                                         ? RootCount::Two
                                                         : w.Exercise().roots();
                             Click(*w.ui->rootCount.at(roots));
                         },
                     .exactKeys =
                         [](const ExerciseWindowBase& form) {
                             const QuadraticExercise& e =
                                 static_cast<const Rødder&>(form).Exercise();
                             // Keys follow the judged boxes: two roots give root1 and root2, and a
                             // double root gives root1 once. No roots gives none, because only the
                             // choice is judged.
                             switch (e.roots()) {
                             case RootCount::Two:
                                 return std::vector<double>{e.root1, e.root2};
                             case RootCount::Double:
                                 return std::vector<double>{e.root1};
                             case RootCount::None:
                                 break;
                             }
                             return std::vector<double>{};
                         }});

} // namespace
} // namespace nbx
