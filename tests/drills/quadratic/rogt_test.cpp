/*
 * Drives the Rogt window through its widgets. It poses a polynomial, chooses a root count with one
 * of three option buttons, types roots and the vertex, then judges with Command1, asks for the
 * given answer with Command9, or asks for help with Command2. The fixture's answer helper types
 * only into the root boxes the choice shows, then Q into Text14 and P into Text15. red() and
 * ticks() read the result back as box colours and as red items in Picture1's display list. The
 * suites pin what each choice shows and, for each kind of answer, the verdict, red boxes, root
 * ticks, green option and focus. The registration at the end tells the shared property tests how
 * to choose an option and which exact keys the shown boxes hold.
 */
#include "drills/quadratic/rogt.h"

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
using test::QuadraticDraws;
using test::Retype;
using test::Type;

// Each test starts from an opened window and poses its own polynomial through pose.
class RogtTest : public test::WindowTest<Rogt> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Opening with a draw gives the window an exercise before the test's own pose replaces it.
        open(QuadraticDraws(1, 1, 1, 1));
        reseedsPerPose = 1; // none before the shape
    }

    // The fourth draw k joins a, b and c in choosing the polynomial. The suite comments give the
    // results, e.g. 1, 5, 4 with 6 gives 1Q²-5Q+4, and 3, 2, 1 with 6 gives 3Q²-2Q+1.
    void pose(int a, int b, int c, int k) { WindowTest::pose(QuadraticDraws(a, b, c, k)); }

    // Chooses, types what the choice shows, the vertex (Q;P), and judges.
    void answer(OptionButton* option, const QString& first, const QString& second, const QString& q,
                const QString& p) {
        // The choice is clicked first because it decides which root boxes show. A hidden box is
        // never typed into, so the empty strings rows pass for hidden boxes are simply skipped.
        Click(*option);
        if (w.ui->Text10->IsShowing())
            Retype(*w.ui->Text10, first);
        if (w.ui->Text11->IsShowing())
            Retype(*w.ui->Text11, second);
        // Text14 is the Q box and Text15 the P box, the reverse of the P-then-Q order the focus
        // and Enter follow.
        Retype(*w.ui->Text14, q);
        Retype(*w.ui->Text15, p);
        // Command1 judges the answer. The tests read the outcome through SeenVerdict, box colours
        // and the display list.
        Click(*w.ui->Command1);
    }

    // Everything drawn so far on Picture1, in drawing order. The tests compare sizes before and
    // after an action to see what it added.
    [[nodiscard]] const std::vector<DrawItem>& drawn() const {
        return w.ui->Picture1->displayList();
    }
    // The x position of each red item drawn. The judging rows expect red ticks at the typed roots
    // when the roots are wrong, e.g. {4, 9} for the typed 4 and 9.
    [[nodiscard]] std::vector<float> ticks() const {
        std::vector<float> at;
        for (const DrawItem& item : drawn())
            if (item.color == MarkRed())
                at.push_back(item.x1);
        return at;
    }
    // One flag per box in the order Text10, Text11, Text14, Text15: first root, second root, Q, P.
    // This differs from the P-then-Q order of the window-free judgement's red list.
    [[nodiscard]] std::vector<bool> red() const {
        std::vector<bool> r;
        for (TextBox* box : {w.ui->Text10, w.ui->Text11, w.ui->Text14, w.ui->Text15})
            r.push_back(box->BackColor() == MarkRed());
        return r;
    }
};

// A fresh pose shows the polynomial and the count options, none of them selected. It hides the
// root boxes, their labels, OK and Command9, leaves the vertex boxes empty and white, and does not
// move the focus.
TEST_F(RogtTest, NewExerciseWaitsForTheChoice) {
    // Focus is put on help first, so the last check can show posing leaves it there.
    w.ui->Command2->SetFocus();
    pose(3, 2, 1, 6);
    EXPECT_EQ(w.ui->Label29->Caption(), "3Q²-2Q+1");
    EXPECT_TRUE(w.ui->Label22->IsShowing());
    EXPECT_TRUE(w.ui->Frame1->IsShowing());
    for (OptionButton* option : w.ui->rootCount.options()) {
        EXPECT_TRUE(option->IsShowing());
        EXPECT_FALSE(option->Value());
    }
    // The failure message names any box that wrongly shows.
    for (WidgetControl* hidden : std::initializer_list<WidgetControl*>{
             w.ui->Text10, w.ui->Text11, w.ui->Label3, w.ui->Label4, w.ui->Label7, w.ui->Command1,
             w.ui->Command9})
        EXPECT_FALSE(hidden->IsShowing()) << hidden->Name().toStdString();
    for (TextBox* box : {w.ui->Text14, w.ui->Text15}) {
        EXPECT_TRUE(box->IsShowing());
        EXPECT_EQ(box->Text(), "");
        EXPECT_EQ(box->BackColor(), BoxWhite());
    }
    EXPECT_TRUE(w.ui->Command2->HasFocus()) << "the focus stays";
}

struct ChoiceRow {
    std::string name;
    const char* option;
    bool first, second, rod; // Text10 with its labels, Text11, "Rod"
    const char* focus;
};

class RogtChoice : public RogtTest, public testing::WithParamInterface<ChoiceRow> {};

// Text10 is filled and marked red before the click. Whatever the choice shows, its text and colour
// must survive, so the choice only toggles visibility.
TEST_P(RogtChoice, ShowsTheRootRowsAndChangesNoTextOrColour) {
    const ChoiceRow& row = GetParam();
    pose(1, 5, 4, 6);
    w.ui->Text10->setText("7");
    w.ui->Text10->setBackColor(MarkRed());
    // The option is found by its widget name from the row, e.g. Option2 for a double root.
    Click(*w.Find<OptionButton>(QString::fromLatin1(row.option)));
    EXPECT_EQ(w.ui->Text10->IsShowing(), row.first);
    EXPECT_EQ(w.ui->Label3->IsShowing(), row.first);
    EXPECT_EQ(w.ui->Label4->IsShowing(), row.first);
    EXPECT_EQ(w.ui->Text11->IsShowing(), row.second);
    // Label7 shows only with the double-root choice, next to the single shown root box Text11.
    EXPECT_EQ(w.ui->Label7->IsShowing(), row.rod);
    EXPECT_TRUE(w.ui->Text15->IsShowing());
    EXPECT_TRUE(w.ui->Command1->IsShowing());
    // The focus goes to the first box the choice shows: Text10 for two roots, Text11 for a double
    // root, and the P box Text15 when there are no roots.
    EXPECT_TRUE(w.Find<TextBox>(QString::fromLatin1(row.focus))->HasFocus());
    EXPECT_EQ(w.ui->Text10->Text(), "7");
    EXPECT_EQ(w.ui->Text10->BackColor(), MarkRed());
}

INSTANTIATE_TEST_SUITE_P(
    Rogt, RogtChoice,
    testing::Values(ChoiceRow{"TwoRoots", "Option1", true, true, false, "Text10"},
                    ChoiceRow{"DoubleRoot", "Option2", false, true, true, "Text11"},
                    ChoiceRow{"NoRoots", "Option3", false, false, false, "Text15"}),
    test::RowName<ChoiceRow>);

struct JudgeRow {
    std::string name;
    // k is the fourth draw that, together with a, b and c, picks the polynomial, as in pose.
    int a, b, c, k;
    const char* option;
    // The typed answer in the same order answer() takes it: first root, second root, Q, P.
    QString first, second, q, p;
    Verdict verdict;
    std::vector<bool> red; // Text10, Text11, Text14, Text15
    // Where red ticks are expected. In the rows they appear only when the roots part is wrong, at
    // the typed root values.
    std::vector<float> ticks;
    // In the rows this is true exactly when the root count and roots are right, whatever the
    // vertex.
    bool green;        // the chosen option
    const char* focus; // "" when the window moves none
};

class RogtJudging : public RogtTest, public testing::WithParamInterface<JudgeRow> {};

TEST_P(RogtJudging, RootsAndVertexOneVerdict) {
    const JudgeRow& row = GetParam();
    pose(row.a, row.b, row.c, row.k);
    // Counted before answering, so the parabola checks look only at items the judging adds.
    const std::size_t before = drawn().size();
    OptionButton* option = w.Find<OptionButton>(QString::fromLatin1(row.option));
    // Focus starts on help, so a focus row passes only if judging moves the focus to the named
    // box.
    w.ui->Command2->SetFocus();
    answer(option, row.first, row.second, row.q, row.p);
    EXPECT_EQ(w.SeenVerdict(), row.verdict);
    EXPECT_EQ(red(), row.red);
    EXPECT_EQ(ticks(), row.ticks);
    EXPECT_EQ(option->BackColor() == DarkGreen(), row.green);
    const bool right = row.verdict == Verdict::Right;
    // OK and Command9 stay visible only after a wrong verdict. A right one hides both.
    EXPECT_EQ(w.ui->Command1->IsShowing(), !right);
    EXPECT_EQ(w.ui->Command9->IsShowing(), !right);
    // A right verdict adds well over 100 items, the plotted parabola. A wrong one must add no more
    // than 100, just the ticks.
    EXPECT_EQ(drawn().size() > before + 100, right) << "the parabola only after RIGTIGT";
    if (right) {
        // The first item a right answer adds starts at x = -7.
        EXPECT_EQ(drawn()[before].x1, -7);
    }
    // An empty focus name, used by every right row, skips the focus check.
    if (*row.focus) {
        EXPECT_TRUE(w.Find<TextBox>(QString::fromLatin1(row.focus))->HasFocus());
    }
}

// 1Q²-5Q+4 (shape 6 of 1, 5, 4): roots 4 and 1, vertex (2,5; -2,25).
// 1Q²+1Q+1: no roots, vertex (-0,5; 0,75). 4Q²+1Q (shape 3): roots 0 and
// -0,25, vertex (-0,125; -0,0625).
INSTANTIATE_TEST_SUITE_P(Rogt, RogtJudging,
                         testing::Values(JudgeRow{"BothRight",
                                                  1,
                                                  5,
                                                  4,
                                                  6,
                                                  "Option1",
                                                  "1",
                                                  "4",
                                                  "2,5",
                                                  "-2,25",
                                                  Verdict::Right,
                                                  {false, false, false, false},
                                                  {},
                                                  true,
                                                  ""},
                                         JudgeRow{"RootsRightVertexWrong",
                                                  1,
                                                  5,
                                                  4,
                                                  6,
                                                  "Option1",
                                                  "4",
                                                  "1",
                                                  "0",
                                                  "0",
                                                  Verdict::Wrong,
                                                  {false, false, true, true},
                                                  {},
                                                  true,
                                                  "Text15"},
                                         JudgeRow{"RootsRightOnlyQWrong",
                                                  1,
                                                  5,
                                                  4,
                                                  6,
                                                  "Option1",
                                                  "4",
                                                  "1",
                                                  "0",
                                                  "-2,25",
                                                  Verdict::Wrong,
                                                  {false, false, true, false},
                                                  {},
                                                  true,
                                                  "Text14"},
                                         JudgeRow{"RootsWrongVertexRight",
                                                  1,
                                                  5,
                                                  4,
                                                  6,
                                                  "Option1",
                                                  "4",
                                                  "9",
                                                  "2,5",
                                                  "-2,25",
                                                  Verdict::Wrong,
                                                  {false, true, false, false},
                                                  {4, 9},
                                                  false,
                                                  "Text11"},
                                         JudgeRow{"NoRootsButTwoChosen",
                                                  1,
                                                  1,
                                                  1,
                                                  1,
                                                  "Option1",
                                                  "1",
                                                  "2",
                                                  "0",
                                                  "0",
                                                  Verdict::Wrong,
                                                  {true, true, true, true},
                                                  {1, 2},
                                                  false,
                                                  "Text10"},
                                         JudgeRow{"NoRootsChosenRight",
                                                  1,
                                                  1,
                                                  1,
                                                  1,
                                                  "Option3",
                                                  "",
                                                  "",
                                                  "-0,5",
                                                  "0,75",
                                                  Verdict::Right,
                                                  {false, false, false, false},
                                                  {},
                                                  true,
                                                  ""},
                                         JudgeRow{"NegativeHalfAsGiven",
                                                  4,
                                                  1,
                                                  0,
                                                  3,
                                                  "Option1",
                                                  "0",
                                                  "-0,25",
                                                  "-0,13",
                                                  "-0,06",
                                                  Verdict::Right,
                                                  {false, false, false, false},
                                                  {},
                                                  true,
                                                  ""},
                                         JudgeRow{"NegativeHalfOtherEnd",
                                                  4,
                                                  1,
                                                  0,
                                                  3,
                                                  "Option1",
                                                  "0",
                                                  "-0,25",
                                                  "-0,12",
                                                  "-0,06",
                                                  Verdict::Right,
                                                  {false, false, false, false},
                                                  {},
                                                  true,
                                                  ""},
                                         JudgeRow{"PositiveHalfLowerEndWrong",
                                                  4,
                                                  1,
                                                  0,
                                                  8,
                                                  "Option1",
                                                  "0",
                                                  "0,25",
                                                  "0,12",
                                                  "-0,06",
                                                  Verdict::Wrong,
                                                  {false, false, true, false},
                                                  {},
                                                  true,
                                                  "Text14"}),
                         test::RowName<JudgeRow>);

// Choosing Double for 1Q²-5Q+4, which has two roots, makes the hidden Text10 red. Choosing two
// roots again reveals it still red, while the new choice clears the verdict and hides Command9.
TEST_F(RogtTest, HiddenRootBoxMarkedRedShowsRedWhenChosenAgain) {
    pose(1, 5, 4, 6);
    answer(w.ui->Option2, "", "7", "2,5", "-2,25");
    EXPECT_FALSE(w.ui->Text10->IsShowing());
    Click(*w.ui->Option1);
    EXPECT_EQ(w.ui->Text10->BackColor(), MarkRed());
    EXPECT_EQ(w.SeenVerdict(), std::nullopt) << "a choice hides the verdict";
    EXPECT_FALSE(w.ui->Command9->IsShowing());
}

TEST_F(RogtTest, GivenDoubleRootAfterTwoChosen) {
    // (Q+1)² has the double root -1 and vertex (-1; 0).
    pose(1, 2, 1, 1); // 1Q²+2Q+1
    // Two roots with all boxes 5 is wrong, so Command9 is shown for the given answer.
    answer(w.ui->Option1, "5", "5", "5", "5");
    // Counted after judging, so the size check covers only what the given answer draws.
    const std::size_t before = drawn().size();
    // The given answer switches the boxes to the double-root layout and marks the right option,
    // Option2, green. The student's Option1 stays selected but drops to plain ButtonFace, every
    // red box is cleared, and the column becomes Given.
    Click(*w.ui->Command9);
    EXPECT_TRUE(w.ui->Option1->Value()) << "the student's choice stays";
    EXPECT_EQ(w.ui->Option1->BackColor(), ButtonFace());
    EXPECT_EQ(w.ui->Option2->BackColor(), DarkGreen());
    EXPECT_FALSE(w.ui->Text10->IsShowing());
    EXPECT_FALSE(w.ui->Label3->IsShowing());
    EXPECT_FALSE(w.ui->Label4->IsShowing());
    EXPECT_TRUE(w.ui->Label7->IsShowing());
    EXPECT_EQ(w.ui->Text11->Text(), "-1");
    EXPECT_EQ(w.ui->Text14->Text(), "-1");
    EXPECT_EQ(w.ui->Text15->Text(), "0");
    EXPECT_EQ(red(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    // After the given answer the focus moves to Command5.
    EXPECT_TRUE(w.ui->Command5->HasFocus());
    EXPECT_GT(drawn().size(), before + 100);
    // The first new item is black, so the given answer draws the parabola without any red root
    // tick.
    EXPECT_EQ(drawn()[before].color, QColor(Qt::black)) << "no tick, the parabola in ink";
}

// 1Q²+1Q+1 has no real roots, so the given answer hides both root boxes, marks Option3 green and
// fills only Q and P, written -0,5 and 0,75 with the comma.
TEST_F(RogtTest, GivenWithoutRootsFillsOnlyTheVertex) {
    pose(1, 1, 1, 1); // 1Q²+1Q+1
    answer(w.ui->Option1, "1", "2", "0", "0");
    Click(*w.ui->Command9);
    EXPECT_FALSE(w.ui->Text10->IsShowing());
    EXPECT_FALSE(w.ui->Text11->IsShowing());
    EXPECT_EQ(w.ui->Option3->BackColor(), DarkGreen());
    EXPECT_EQ(w.ui->Text14->Text(), "-0,5");
    EXPECT_EQ(w.ui->Text15->Text(), "0,75");
}

// Help only shows a message pointing elsewhere. The typed root, the Posed state and the polynomial
// caption are all left as they were.
TEST_F(RogtTest, HelpIsAMessageAndChangesNothing) {
    pose(1, 5, 4, 6);
    Click(*w.ui->Option1);
    Retype(*w.ui->Text10, "4");
    Click(*w.ui->Command2);
    EXPECT_EQ(messages,
              QStringList{"Ønsker du hjælp, bør du søge den i 'Rødder' eller 'Toppunkt'"});
    EXPECT_EQ(w.ui->Text10->Text(), "4");
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    EXPECT_EQ(w.ui->Label29->Caption(), "1Q²-5Q+4");
}

// With two roots chosen, Enter walks first root, second root, then P in Text15, then Q in Text14,
// and finally lands on OK without clicking it.
TEST_F(RogtTest, EnterLeadsThroughTheRootsThenPThenQThenOk) {
    pose(1, 5, 4, 6);
    Click(*w.ui->Option1);
    Type(*w.ui->Text10, "4\r");
    EXPECT_TRUE(w.ui->Text11->HasFocus());
    Type(*w.ui->Text11, "1\r");
    EXPECT_TRUE(w.ui->Text15->HasFocus());
    Type(*w.ui->Text15, "-2,25\r");
    EXPECT_TRUE(w.ui->Text14->HasFocus());
    Type(*w.ui->Text14, "2,5\r");
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    // No verdict yet proves that Enter on the last box only moved the focus.
    EXPECT_EQ(w.SeenVerdict(), std::nullopt) << "Enter never clicks";
    Click(*w.ui->Command1);
    ASSERT_EQ(w.SeenVerdict(), Verdict::Right);
    // After a right verdict, Enter in a vertex box leaves the focus where it is.
    w.ui->Text14->SetFocus();
    Type(*w.ui->Text14, "\r");
    EXPECT_TRUE(w.ui->Text14->HasFocus());
}

// "&To rødder" for the wrong attempt, the right number of roots for the
// given answer; the boxes in use are the shown roots, then P, then Q.
NBX_PROPERTY_WINDOW(Rogt,
                    {.name = "Rogt",
                     .make = [] { return std::make_unique<Rogt>(); },
                     .chooseOption =
                         [](ExerciseWindowBase& form, test::PropertyWindow::Attempt attempt) {
                             // The wrong attempt always chooses two roots, which is wrong for any
                             // polynomial with a double root or none. The right attempt chooses
                             // the exercise's own count.
                             auto& w = static_cast<Rogt&>(form);
                             const RootCount roots = attempt == test::PropertyWindow::Attempt::Wrong
                                                         ? RootCount::Two
                                                         : w.Exercise().roots();
                             // rootCount maps a count to its option button, and clicking it shows
                             // the matching root boxes.
                             Click(*w.ui->rootCount.at(roots));
                         },
                     .exactKeys =
                         [](const ExerciseWindowBase& form) {
                             // The keys follow the shown boxes: both roots for two roots, one for
                             // a double root since only Text11 shows, none without roots, then P
                             // and Q.
                             const QuadraticExercise& e = static_cast<const Rogt&>(form).Exercise();
                             std::vector<double> keys;
                             if (e.roots() == RootCount::Two)
                                 keys = {e.root1, e.root2};
                             else if (e.roots() == RootCount::Double)
                                 keys = {e.root1};
                             // The vertex keys come last, P before Q, matching the order Enter
                             // walks the boxes.
                             keys.push_back(e.vertexP);
                             keys.push_back(e.vertexQ);
                             return keys;
                         }});

} // namespace
} // namespace nbx
