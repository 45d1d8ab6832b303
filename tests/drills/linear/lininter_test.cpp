// The interpolation window driven as a student drives it: the wiring of its handlers to the
// rules (which lininter_exercise_test covers case by case).

#include "drills/linear/lininter.h"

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

struct Points {
    int qA, pA, qB, pB;
};
constexpr float kQKind = 0.25f;
constexpr float kPKind = 0.75f;

std::vector<float> Script(Points p, float kind, int given) {
    const auto whole = [](int n, int v) { return (static_cast<float>(v) - 0.5f) / n; };
    return {whole(10, p.qA), whole(10, p.pA), whole(10, p.qB), whole(10, p.pB), kind,
            whole(8, given)};
}

class LininterTest : public test::WindowTest<Lininter> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open(Script({1, 4, 3, 1}, kQKind, 5));
    }

    void pose(Points p, float kind, int given) { WindowTest::pose(Script(p, kind, given)); }

    [[nodiscard]] const std::vector<DrawItem>& plot() const {
        return w.ui->Picture1->displayList();
    }
};

TEST_F(LininterTest, PosesPointsCrossesAndLetters) {
    // A = (1; 4), B = (3; 1), Q = 5 from the start timer.
    EXPECT_EQ(w.ui->Label3->Caption(), "A : ( 1 ; 4 )");
    EXPECT_EQ(w.ui->Label9->Caption(), "B : ( 3 ; 1 )");
    EXPECT_EQ(w.ui->Label13->Caption(), "Q");
    EXPECT_EQ(w.ui->Label15->Caption(), "5");
    EXPECT_EQ(w.ui->Label16->Caption(), "P");
    for (const WidgetControl* shown : std::vector<const WidgetControl*>{
             w.ui->Label3, w.ui->Label9, w.ui->Label13, w.ui->Label14, w.ui->Label15, w.ui->Label16,
             w.ui->Label17, w.ui->Text1, w.ui->Label26, w.ui->Label27, w.ui->Command1})
        EXPECT_TRUE(shown->IsShowing()) << shown->Name().toStdString();
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);

    // The crosses, horizontal stroke first, in blue at A and then B, after axes and ticks.
    const auto& items = plot();
    ASSERT_GE(items.size(), 4u);
    const DrawItem* cross = &items[items.size() - 4];
    const float h = 0.35f;
    const std::vector<std::vector<float>> strokes = {
        {1 - h, 4, 1 + h, 4}, {1, 4 - h, 1, 4 + h}, {3 - h, 1, 3 + h, 1}, {3, 1 - h, 3, 1 + h}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cross[i].color, PlotBlue()) << i;
        EXPECT_EQ((std::vector<float>{cross[i].x1, cross[i].y1, cross[i].x2, cross[i].y2}),
                  strokes[i])
            << i;
    }
    // Each letter's top-left corner half a unit below its point.
    EXPECT_FLOAT_EQ(w.ui->Label26->Left(), 1);
    EXPECT_FLOAT_EQ(w.ui->Label26->Top(), 3.5f);
    EXPECT_FLOAT_EQ(w.ui->Label27->Left(), 3);
    EXPECT_FLOAT_EQ(w.ui->Label27->Top(), 0.5f);
}

TEST_F(LininterTest, WrongThenRightShowsRightAloneAndDrawsTheSolution) {
    const std::size_t posed = plot().size();
    answer("3");
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_TRUE(w.Find<Label>(u"Label18")->Visible());
    EXPECT_EQ(w.ui->Text1->BackColor(), MarkRed());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_TRUE(w.ui->Command2->Visible());
    EXPECT_EQ(plot().size(), posed) << "nothing is drawn for a wrong answer";

    answer("-2");
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_FALSE(w.Find<Label>(u"Label18")->Visible()) << "FORKERT is hidden behind nothing";
    EXPECT_EQ(w.ui->Text1->BackColor(), QColor(Qt::white));
    EXPECT_TRUE(w.ui->Command3->HasFocus());
    // The line, two guides and two arrowheads of two strokes each.
    ASSERT_EQ(plot().size(), posed + 7);
    EXPECT_EQ(plot()[posed].color, PlotBlue());
    for (std::size_t i = posed + 1; i < plot().size(); ++i)
        EXPECT_EQ(plot()[i].color, DarkGreen()) << i;
}

// "&OK" leaves a red box red: only a right answer makes it white again.
TEST_F(LininterTest, WrongAgainKeepsTheBoxRed) {
    answer("3");
    answer("4");
    EXPECT_EQ(w.ui->Text1->BackColor(), MarkRed());
}

TEST_F(LininterTest, GiveWritesTheRoundedAnswerAndPutsTheStudentsCrossBeforeTheArrowheads) {
    pose({2, 1, 10, 10}, kQKind, 1); // answer -0.125
    const std::size_t posed = plot().size();
    answer("7");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.ui->Text1->Text(), "-0,13");
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_TRUE(w.ui->Command3->HasFocus());
    const auto& items = plot();
    ASSERT_EQ(items.size(), posed + 9);
    const DrawItem& across = items[posed + 3];
    const DrawItem& down = items[posed + 4];
    EXPECT_EQ(across.color, MarkRed());
    EXPECT_EQ(down.color, MarkRed());
    EXPECT_FLOAT_EQ(down.x1, 1) << "at the given Q";
    EXPECT_FLOAT_EQ(across.y1, 7) << "at the typed P";
    EXPECT_EQ(items[posed + 5].color, DarkGreen()) << "arrowheads last";

    // The answer it gives is judged right when typed back.
    pose({2, 1, 10, 10}, kQKind, 1);
    Type(*w.ui->Text1, "-0,13");
    Click(*w.ui->Command1);
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
}

TEST_F(LininterTest, GivenPointOfThePKindAndATypedZero) {
    pose({1, 8, 3, 9}, kPKind, 2); // Q = -11
    const std::size_t posed = plot().size();
    answer("abc");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.ui->Text1->Text(), "-11");
    const DrawItem& across = plot()[posed + 3];
    EXPECT_FLOAT_EQ(across.x1, -0.35f) << "the red cross at Q = 0";
    EXPECT_FLOAT_EQ(across.y1, 2);
}

TEST_F(LininterTest, HelpEnablesOnlyTheCurrentKindsVisAndFillsItsColumn) {
    EXPECT_FALSE(w.ui->Command11->Enabled());
    EXPECT_FALSE(w.ui->Command12->Enabled());
    Click(*w.ui->Command10);
    EXPECT_TRUE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus()) << "help moves no focus";
    EXPECT_TRUE(w.ui->Command11->Enabled());
    EXPECT_FALSE(w.ui->Command12->Enabled());
    EXPECT_EQ(w.ui->Label91->Caption(), "1 - 4");
    EXPECT_EQ(w.ui->Label92->Caption(), "3 - 1");
    EXPECT_EQ(w.ui->Label93->Caption(), " = -1,5");
    EXPECT_EQ(w.ui->Label94->Caption(), "P=4 - ( 1 - 5 )·(-1,5) = -2");
    EXPECT_TRUE(w.ui->Label99->Visible());

    Click(*w.ui->Command11);
    EXPECT_FALSE(w.ui->Label99->Visible());
    EXPECT_TRUE(w.ui->Label100->Visible());
    EXPECT_TRUE(w.ui->Command13->HasFocus());

    // Judging leaves the panel alone; "&Luk" covers again and keeps "Vis" enabled.
    answer("-2");
    EXPECT_TRUE(w.ui->Picture2->Visible());
    Click(*w.ui->Command13);
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Label99->Visible());
    EXPECT_TRUE(w.ui->Command11->Enabled());

    // A new exercise of the other kind: only its "Vis" becomes enabled.
    pose({1, 8, 3, 9}, kPKind, 2);
    EXPECT_FALSE(w.ui->Command11->Enabled());
    Click(*w.ui->Command10);
    EXPECT_FALSE(w.ui->Command11->Enabled());
    EXPECT_TRUE(w.ui->Command12->Enabled());
    EXPECT_EQ(w.ui->Label98->Caption(), "Q = 1 - ( 8 - 2 )·2 = -11");
    EXPECT_EQ(w.ui->Label94->Caption(), "P=4 - ( 1 - 5 )·(-1,5) = -2")
        << "the other column keeps its last captions";
}

TEST_F(LininterTest, EnterMovesToOkOnlyWhileItIsVisible) {
    Type(*w.ui->Text1, "\r");
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed) << "Enter never clicks";
    answer("-2");
    w.ui->Text1->SetFocus();
    Type(*w.ui->Text1, "\r");
    EXPECT_TRUE(w.ui->Text1->HasFocus()) << "nothing happens while OK is hidden";
}

// Around the unrounded answer the "one hundredth off" step moves away from it: a step toward
// it can stay right, as -0.12 is for the given -0.13 of the answer -0.125.
NBX_PROPERTY_WINDOW(Lininter, {.name = "Lininter",
                               .make = [] { return std::make_unique<Lininter>(); },
                               .exactKeys =
                                   [](const ExerciseWindowBase& w) {
                                       return std::vector<double>{
                                           static_cast<const Lininter&>(w).Exercise().answerValue};
                                   }});

} // namespace
} // namespace nbx
