/*
 * Drives the Diff window through WindowTest with scripted draws. Each test poses an exercise,
 * types into or clicks the controls, and checks captions, visibility, focus, colours and the
 * Picture1 display list. The fixture counts the display items right after each pose, so tangents()
 * returns only what later attempts and the giving of the answer drew. The tests cover the
 * statement texts and curve trace, red and green tangents for wrong, right and given answers,
 * slopes out of range, the stepwise help panel, Enter handling and a fresh visit started by the
 * start timer.
 */
#include "drills/differentiation/diff.h"

#include "drills/differentiation/scripted_draws.h"
#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <cmath>
#include <memory>
#include <vector>

namespace nbx {
namespace {

using test::Click;
using test::FireTimer;
using test::ScriptedRandom;

std::vector<float> draws(const test::DerivativeDraws& d) {
    return d.values();
}

// P = 3Q² + 2Q + 5, q = 2: P(2) = 21, F = 14.
const std::vector<float> kShape1 = draws({3, 2, 5, 1, 2, 1, {}});
// P = 2Q³ + 1Q² + 3Q - 4, q = 1: P(1) = 2, F = 11.
const std::vector<float> kShape18 = draws({3, 1, 3, 4, 1, 18, 2});

class DiffTest : public test::WindowTest<Diff> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Every test starts from an open window with the shape1 exercise posed.
        open(kShape1);
    }

    // One re-seed per draw pass.
    void pose(const std::vector<float>& values, std::size_t passes = 1) {
        // Set before posing so WindowTest::pose expects one re-seed for each pass the redraw loop
        // uses; it is 2 when the first scripted pass is rejected.
        reseedsPerPose = passes;
        WindowTest::pose(values);
        // Items present right after the pose (axes, tick dots and curve) are counted, so later
        // items can be told apart as tangents.
        fixed = w.ui->Picture1->displayList().size();
    }

    // What was drawn after the curve.
    [[nodiscard]] std::vector<DrawItem> tangents() const {
        const auto& items = w.ui->Picture1->displayList();
        // Everything appended after the posed picture, in drawing order.
        return {items.begin() + static_cast<std::ptrdiff_t>(fixed), items.end()};
    }

    static void expectSegment(const DrawItem& item, float x1, float y1, float x2, float y2,
                              const QColor& colour) {
        EXPECT_EQ(item.kind, DrawItem::Kind::Line);
        EXPECT_EQ(item.x1, x1);
        EXPECT_EQ(item.y1, y1);
        EXPECT_EQ(item.x2, x2);
        EXPECT_EQ(item.y2, y2);
        EXPECT_EQ(item.color, colour);
    }

    std::size_t fixed = 0;
};

TEST_F(DiffTest, NewExerciseWritesStatementAndHelpTextsAndTracesTheCurve) {
    // A first pass with P(4) = 61 is drawn again.
    std::vector<float> values = draws({3, 3, 1, 1, 4, 1, {}});
    values.insert(values.end(), kShape18.begin(), kShape18.end());
    pose(values, 2);
    EXPECT_EQ(w.ui->Label5->Caption(), "P=  2Q³ +1Q² +3Q-4");
    EXPECT_EQ(w.ui->Label49->Caption(), "P=  2Q³ +1Q² +3Q-4");
    EXPECT_EQ(w.ui->Label25->Caption(), "1");
    EXPECT_EQ(w.ui->Label7->Caption(), "For Q = 1 fås");
    EXPECT_EQ(w.ui->Label18->Caption(), "P'(1)=11");
    for (const Control* shown :
         std::initializer_list<const Control*>{w.ui->Label5, w.ui->Label1, w.ui->Label25,
                                               w.ui->Text1, w.ui->Command13, w.ui->Command15})
        EXPECT_TRUE(shown->Visible()) << shown->Name().toStdString();
    for (const Control* hidden : std::initializer_list<const Control*>{
             w.ui->Command14, w.ui->Picture2, w.ui->Label37, w.ui->Label47, w.ui->Label18})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_FALSE(w.SeenVerdict());

    // Axes, 4 + 12 + 12 + 14·3 tick dots, then the cubic from -7 in steps of 0.04.
    const auto& items = w.ui->Picture1->displayList();
    const std::size_t fixedParts = 2 + 4 + 12 + 12 + 14 * 3;
    ASSERT_GT(items.size(), fixedParts + 100);
    // The first curve point sits at x = -7, and its y is P(-7) narrowed to float as the display
    // list stores it.
    EXPECT_EQ(items[fixedParts].x1, -7);
    EXPECT_EQ(items[fixedParts].y1, static_cast<float>(w.Exercise().P(-7)));
    EXPECT_GT(std::fabs(w.Exercise().P(items.back().x1)), 5000) << "stops on the limit";
}

TEST_F(DiffTest, WrongAttemptsAddRedTangentsAndARightOneTheGreenTangentAlone) {
    pose(kShape1);
    // Typed with a decimal comma, which the box accepts. 13.995 is the excluded lower end for F =
    // 14, so the answer is wrong.
    answer("13,995");
    EXPECT_EQ(w.SeenVerdict(), Verdict::Wrong);
    EXPECT_EQ(w.ui->Text1->BackColor(), MarkRed());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_TRUE(w.ui->Command13->Visible());
    EXPECT_TRUE(w.ui->Command14->Visible());
    // An empty box is a wrong attempt with slope 0, which gives the flat red line at y = 21.
    answer("");
    answer("14,005");
    EXPECT_EQ(w.SeenVerdict(), Verdict::Right);
    EXPECT_FALSE(w.Column().verdict.wrong()->Visible()) << "only RIGTIGT stays";
    EXPECT_EQ(w.ui->Text1->BackColor(), QColor(Qt::white));
    EXPECT_FALSE(w.ui->Command13->Visible());
    EXPECT_FALSE(w.ui->Command14->Visible());
    EXPECT_TRUE(w.ui->Command15->HasFocus());

    const std::vector<DrawItem> drawn = tangents();
    // Two red lines for the two wrong attempts and one green line for the right answer, in that
    // order; the right attempt draws no red line.
    ASSERT_EQ(drawn.size(), 3u);
    // Through (2, 21), from q + 2 to q - 2 with the typed slope.
    expectSegment(drawn[0], 4, static_cast<float>(13.995 * 4 - 13.995 * 2 + 21), 0,
                  static_cast<float>(-13.995 * 2 + 21), MarkRed());
    expectSegment(drawn[1], 4, 21, 0, 21, MarkRed());
    // A quadratic's expected tangent spans q - 3 to q + 3.
    expectSegment(drawn[2], 5, 63, -1, -21, DarkGreen());
}

// Giving the answer writes F = 11, clears the red mark and the verdict, hides OK and give, and
// moves focus to Command15.
TEST_F(DiffTest, GivingAfterAWrongEmptyBoxWritesFAndDrawsBothTangents) {
    pose(kShape18);
    answer("");
    ASSERT_EQ(w.SeenVerdict(), Verdict::Wrong);
    Click(*w.ui->Command14);
    EXPECT_EQ(w.ui->Text1->Text(), "11");
    EXPECT_EQ(w.ui->Text1->BackColor(), QColor(Qt::white));
    EXPECT_FALSE(w.SeenVerdict());
    EXPECT_FALSE(w.ui->Command13->Visible());
    EXPECT_FALSE(w.ui->Command14->Visible());
    EXPECT_TRUE(w.ui->Command15->HasFocus());
    const std::vector<DrawItem> drawn = tangents();
    ASSERT_EQ(drawn.size(), 3u);
    // Cubic shape18: q = 1, P(1) = 2. The empty attempt is flat at y = 2 from x = 3 to x = -1.
    expectSegment(drawn[0], 3, 2, -1, 2, MarkRed()); // the wrong attempt: slope 0
    // A cubic's expected tangent spans q - 2 to q + 2, then the typed one over it.
    expectSegment(drawn[1], 3, 11 * 3 - 11 + 2, -1, -11 - 11 + 2, DarkGreen());
    expectSegment(drawn[2], 3, 2, -1, 2, MarkRed());
}

TEST_F(DiffTest, ASlopeBeyondTheRangesIsWrongAndDrawsNoTangent) {
    pose(kShape1);
    // 1e300 is a finite double but is far from 14, while ±1e400 lies beyond the double range. Each
    // is judged wrong, and none leaves a line.
    for (const char* typed : {"1e300", "1e400", "-1e400"}) {
        answer(QString::fromLatin1(typed));
        EXPECT_EQ(w.SeenVerdict(), Verdict::Wrong) << typed;
        EXPECT_EQ(w.ui->Text1->BackColor(), MarkRed()) << typed;
    }
    EXPECT_TRUE(tangents().empty());
}

// Each help button reveals the next row and moves focus to the next button. Closing with Command2
// and reopening keeps the rows shown, and only a new pose hides the panel and the rows.
TEST_F(DiffTest, HelpRevealsStepByStepAndKeepsTheRevealsUntilTheNextExercise) {
    pose(kShape1);
    Click(*w.ui->Command1);
    EXPECT_TRUE(w.ui->Picture2->Visible());
    EXPECT_EQ(w.ui->Label26->Caption(), "P = aQ³ + bQ² + cQ + d");
    EXPECT_EQ(w.ui->Label30->Caption(), "P'= 3aQ² + 2bQ + c");
    EXPECT_EQ(w.ui->Label49->Caption(), "P= 3Q² +2Q +5 ");
    EXPECT_TRUE(w.ui->Command4->HasFocus());
    EXPECT_FALSE(w.ui->Label37->Visible());

    Click(*w.ui->Command4);
    EXPECT_TRUE(w.ui->Label37->Visible());
    EXPECT_EQ(w.ui->Label37->Caption(), "P'=2·3Q +2");
    EXPECT_TRUE(w.ui->Command5->HasFocus());

    Click(*w.ui->Command5);
    EXPECT_TRUE(w.ui->Label47->Visible());
    EXPECT_TRUE(w.ui->Label18->Visible());
    EXPECT_EQ(w.ui->Label47->Caption(), "P'(2)=2·3·2+2");
    EXPECT_EQ(w.ui->Label18->Caption(), "P'(2)=14");
    EXPECT_TRUE(w.ui->Command2->HasFocus());

    Click(*w.ui->Command2);
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    Click(*w.ui->Command1);
    for (const Label* row : {w.ui->Label37, w.ui->Label47, w.ui->Label18})
        EXPECT_TRUE(row->IsShowing()) << "\"&Luk\" keeps " << row->Name().toStdString();

    pose(kShape18);
    EXPECT_FALSE(w.ui->Picture2->Visible());
    for (const Label* row : {w.ui->Label37, w.ui->Label47, w.ui->Label18})
        EXPECT_FALSE(row->Visible()) << row->Name().toStdString();
}

// Enter moves focus to Command13 while it is visible, and the comma is turned into a point. Once
// the right verdict has hidden OK, Enter leaves focus and text unchanged.
TEST_F(DiffTest, EnterGoesToOkOnlyWhileItIsShown) {
    pose(kShape1);
    test::Type(*w.ui->Text1, QStringLiteral("14,004\r"));
    EXPECT_EQ(w.ui->Text1->Text(), "14.004");
    EXPECT_TRUE(w.ui->Command13->HasFocus());
    Click(*w.ui->Command13);
    ASSERT_EQ(w.SeenVerdict(), Verdict::Right);
    w.ui->Text1->SetFocus();
    test::Type(*w.ui->Text1, QStringLiteral("\r"));
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_EQ(w.ui->Text1->Text(), "14.004");
}

// After Unload and Show, Command15 is visible but Text1 stays hidden until the start timer fires.
// The timer then poses the scripted shape18 exercise, focuses Text1 and disables itself.
TEST_F(DiffTest, EachVisitStartsFromTheStoredLayoutWithANewExercise) {
    w.Unload();
    test::Settle();
    w.Show();
    EXPECT_TRUE(w.ui->Command15->Visible()) << "the load handler shows it";
    EXPECT_FALSE(w.ui->Text1->Visible());
    ScriptedRandom script(kShape18);
    FireTimer(*w.StartTimer());
    EXPECT_EQ(w.Exercise().exerciseKind, 18);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_FALSE(w.StartTimer()->Enabled());
}

// Registers Diff for the shared window property tests under the name "Diff", with a factory that
// makes a new window.
NBX_PROPERTY_WINDOW(Diff, {.name = "Diff", .make = [] { return std::make_unique<Diff>(); }});

} // namespace
} // namespace nbx
