/*
 * Runs the price-quantity drill window through its UI. The fixture shows the window and fires its
 * start timer with scripted random values. Each test then poses an exercise, types into the four
 * answer boxes and clicks buttons, and checks verdicts, box colours, focus and the plot's display
 * list. Exercises come either from scripted draws or from WorkOutDemand fed with injected floats,
 * so every key is a known number. A parameterised suite walks each help panel: Hjælp opens it,
 * each Vis button fills labels with the texts WorkedStep returns, and the panel's close button
 * hides it and resets it.
 */
#include "drills/linear/afsaet.h"

#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <cmath>
#include <map>
#include <vector>

namespace nbx {
namespace {

using test::Click;
using test::FireTimer;
using test::Type;
using K = DemandKind;
using Panel = DemandPanel;

// An exercise worked out from injected data, as the generator makes it.
DemandExercise WorkedOut(const DemandDraw& draw, std::vector<float> more) {
    // next indexes more, so each value the generator asks for is the following float. at() throws
    // std::out_of_range if it asks for more than were supplied, which fails the test.
    std::size_t next = 0;
    const std::optional<DemandExercise> e =
        WorkOutDemand(draw, DemandExercise{}, [&] { return more.at(next++); });
    // A failed work-out is recorded as a test failure, and value_or still hands the caller an
    // exercise object so the test can go on.
    EXPECT_TRUE(e.has_value());
    return e.value_or(DemandExercise{});
}

// Two points (7; 1) and (3; 3), Q interval: P = -2Q + 9 for 1 < Q < 5.
DemandExercise TwoPointsOnQ() {
    // The slope is (3 − 7)/(3 − 1) = −2 and the intercept is 7 + 2·1 = 9. The three floats settle
    // the interval. The keys the tests type as right are −2, 9, 1 and 5.
    return WorkedOut({K::TwoPoints, 7, 3, 1, 3, -2, -2, -2}, {0.5f, 0.3f, 0.7f});
}

// Fixture over the afsæt window. Every test starts from the exercise SetUp poses, and most replace
// it by calling Pose directly.
class AfsaetTest : public test::WindowTest<afsæt> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        w.Show();
        // The first exercise: kind 3, (4; 2) with slope -2, interval on Q; every draw used.
        test::ScriptedRandom first({0.5f, 0.45f, 0.15f, 0.25f, 0.55f, 0.1f, 0.1f, 0.1f, 0.1f});
        // Firing the timer while first exists lets the scripted values drive the first exercise.
        // remaining() of 0 checks that all nine were drawn.
        FireTimer(*w.StartTimer());
        EXPECT_EQ(first.remaining(), 0u);
    }

    // Unlike button and box, a missing label throws with its name, so a wrong name in a table row
    // fails with a readable message. index goes to Find unchanged; the tables use −1 except for
    // elements of Label132 and Label19.
    [[nodiscard]] Label& label(const char* name, int index = -1) const {
        Label* found = w.Find<Label>(QString::fromLatin1(name), index);
        if (!found)
            throw std::runtime_error(std::string("no label ") + name);
        return *found;
    }
    [[nodiscard]] CommandButton& button(const char* name) const {
        return *w.Find<CommandButton>(QString::fromLatin1(name));
    }
    [[nodiscard]] PictureBox& box(const char* name, int index = -1) const {
        return *w.Find<PictureBox>(QString::fromLatin1(name), index);
    }
    // Returned by value, so each call sees the display list as it stands at that moment.
    [[nodiscard]] std::vector<DrawItem> lines() const { return w.ui->Picture1->displayList(); }
};

// Checks the state the SetUp timer leaves: the scripted draws give the point-and-slope statement,
// the timer has switched itself off, and nothing is plotted yet.
TEST_F(AfsaetTest, StartTimerPosesTheFirstExercise) {
    EXPECT_EQ(w.Caption(), "Numbrix - Afsætningsfunktioner");
    EXPECT_EQ(w.Exercise().kind, K::PointAndSlope);
    EXPECT_EQ(w.ui->Label4->Caption(), "(P; Q) = (4;2) ");
    EXPECT_EQ(w.ui->Label5->Caption(), "Hældningskoefficienten(a) = -2");
    EXPECT_EQ(w.ui->Label104->Caption(), "I intervallet 1<Q<4 er funktionen retlinet.");
    EXPECT_FALSE(w.StartTimer()->Enabled());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_TRUE(lines().empty());
}

TEST_F(AfsaetTest, WrongThenRightKeepsTheRedLineBesideTheKeyLine) {
    w.Pose(TwoPointsOnQ());
    // Only the upper bound is wrong: 6 against the key 5.
    answer("-2", "9", "1", "6");
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_EQ(w.Column().verdict.one()->Caption(), "FORKERT");
    EXPECT_EQ(w.Column().verdict.one()->BackColor(), MarkRed());
    for (TextBox* b : {w.ui->Text1, w.ui->Text2, w.ui->Text3})
        EXPECT_EQ(b->BackColor(), BoxWhite()) << b->Name().toStdString();
    EXPECT_EQ(w.ui->Text4->BackColor(), MarkRed());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    // The wrong answer adds exactly one item to the plot, drawn from the typed numbers rather than
    // the keys.
    ASSERT_EQ(lines().size(), 1u);
    // The typed line (1; 7) to (6; -3) at y = 10 - P.
    EXPECT_EQ(lines()[0].x1, 1);
    // Q runs along x and y1 = 10 − 7 = 3, y2 = 10 − (−3) = 13.
    EXPECT_EQ(lines()[0].y1, 3);
    EXPECT_EQ(lines()[0].x2, 6);
    EXPECT_EQ(lines()[0].y2, 13);
    EXPECT_EQ(lines()[0].color, MarkRed());

    // Correcting only the upper bound makes the answer right. The red line stays at index 0 and
    // the green key line is appended after it.
    test::Retype(*w.ui->Text4, "5");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_EQ(w.Column().verdict.one()->Caption(), "RIGTIGT");
    EXPECT_EQ(w.Column().verdict.one()->BackColor(), DarkGreen());
    EXPECT_EQ(w.ui->Text4->BackColor(), BoxWhite());
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0].color, MarkRed());
    EXPECT_EQ(lines()[1].color, KeyGreen());
    // The key line ends at the upper key Q = 5, where P = −2·5 + 9 = −1 and y = 10 − (−1) = 11.
    EXPECT_EQ(lines()[1].x2, 5);
    EXPECT_EQ(lines()[1].y2, 11);

    Click(*w.ui->Command1);
    EXPECT_TRUE(lines().empty()) << "a new exercise clears the plot";
}

// Each pass retypes all four boxes with one of them set to 7, which equals none of the keys −2, 9,
// 1 and 5. Each pass expects red on that box only, so a new judgement also clears the previous
// pass's red.
TEST_F(AfsaetTest, EachWrongBoxAloneTurnsRed) {
    w.Pose(TwoPointsOnQ());
    const QStringList right = {"-2", "9", "1", "5"};
    for (int wrong = 0; wrong < 4; ++wrong) {
        QStringList typed = right;
        typed[wrong] = "7";
        answer(typed[0], typed[1], typed[2], typed[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.AnswerBoxes()[i]->BackColor(), i == wrong ? MarkRed() : BoxWhite())
                << "box " << i << " with box " << wrong << " wrong";
    }
}

// An empty box reads as 0 and is right against a lower key of 0.
TEST_F(AfsaetTest, EmptyLowerBoundIsRightAgainstZero) {
    w.Pose(WorkedOut({K::TwoPoints, 7, 3, 1, 3, -2, -2, -2}, {0.7f, 0.5f, 0.9f}));
    // ASSERT stops the test if these draws no longer yield a lower key of 0, since the check below
    // relies on it. The upper bound is typed with a comma.
    ASSERT_EQ(w.Exercise().answerQLow, 0);
    answer("-2", "9", "", "3,5");
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
}

TEST_F(AfsaetTest, GivingWritesTheKeysAndDrawsTheKeyLine) {
    w.Pose(WorkedOut({K::PointAndElasticityAtPrice, 6, 6, 2, 5, -2, -2, -2}, {0.9f, 0.5f, 0.2f}));
    // A wrong answer first, so the given answer must overwrite every typed box and clear its red.
    // Keys are written with a comma as decimal sign.
    answer("1", "1", "1", "1");
    Click(*w.ui->Command3);
    EXPECT_EQ(w.ui->Text1->Text(), "-1,5");
    EXPECT_EQ(w.ui->Text2->Text(), "9");
    EXPECT_EQ(w.ui->Text3->Text(), "2");
    EXPECT_EQ(w.ui->Text4->Text(), "4,67");
    for (TextBox* b : w.AnswerBoxes())
        EXPECT_EQ(b->BackColor(), BoxWhite());
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_EQ(w.Column().verdict.one()->BackColor(), DarkGreen());
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    // Two items: the red line from the wrong answer, then the green key line ending at the upper
    // key 4.67.
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[1].color, KeyGreen());
    EXPECT_FLOAT_EQ(lines()[1].x2, 4.67f);
}

// Typed values beyond the single range are narrowed in one checked place: the line is
// skipped, not drawn from an undefined conversion; large finite ones are drawn and clipped.
TEST_F(AfsaetTest, HugeTypedLineIsSkippedAndLargeOneClipped) {
    w.Pose(TwoPointsOnQ());
    // 1e300 does not fit in a float, yet the answer is still judged wrong even though nothing is
    // drawn.
    answer("1e300", "9", "1", "5");
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_TRUE(lines().empty());
    answer("1e30", "9", "1", "5");
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_TRUE(std::isfinite(lines()[0].y2));
}

TEST_F(AfsaetTest, EnterMovesAlongTheBoxesToOkOnlyWhileItShows) {
    w.Pose(TwoPointsOnQ());
    TextBox* boxes[] = {w.ui->Text1, w.ui->Text2, w.ui->Text3, w.ui->Text4};
    for (int i = 0; i < 3; ++i) {
        Type(*boxes[i], "\r");
        EXPECT_TRUE(boxes[i + 1]->HasFocus()) << i;
    }
    // From the last box Enter goes to OK but never clicks it, so the exercise stays posed.
    Type(*w.ui->Text4, "\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed) << "Enter never clicks";
    answer("-2", "9", "1", "5");
    ASSERT_EQ(w.Column().Seen(), FrameState::Right);
    // After a right answer OK is hidden, which is why Enter in the last box now leaves focus in
    // place.
    w.ui->Text4->SetFocus();
    Type(*w.ui->Text4, "\r");
    EXPECT_TRUE(w.ui->Text4->HasFocus()) << "nothing happens while OK is hidden";
    Type(*w.ui->Text3, ",");
    EXPECT_EQ(w.ui->Text3->Text(), "1.") << "a comma arrives as a point";
}

// --- Help panels ----------------------------------------------------------------------------

const char* const kPanelBoxes[] = {"Picture2",  "Picture4",  "Picture6",  "Picture8", "Picture10",
                                   "Picture12", "Picture13", "Picture14", "Picture15"};

// One help panel's table row: the exercise to pose, the panel Hjælp should open, the Vis buttons
// with the labels they fill, the stored labels that appear with them, and the name of the close
// button.
struct PanelRow {
    std::string name;
    DemandExercise exercise;
    Panel panel;
    // Each "Vis" from the top: its button and the labels it fills, in WorkedStep's order.
    std::vector<std::pair<const char*, std::vector<std::pair<const char*, int>>>> steps;
    std::vector<std::pair<const char*, int>> shownWithTheLastStep; // stored texts it reveals
    const char* close;
};
// Lets gtest print a failing row by its name instead of its raw bytes.
void PrintTo(const PanelRow& row, std::ostream* os) {
    *os << row.name;
}

class Panels : public AfsaetTest, public testing::WithParamInterface<PanelRow> {};

TEST_P(Panels, HelpOpensItsPanelVisFillsAndLukPutsItAway) {
    const PanelRow& row = GetParam();
    w.Pose(row.exercise);
    Click(*w.ui->Command4);
    // kPanelBoxes is indexed by the panel's enum value, so exactly the row's panel must be
    // visible. The seventh name is looked up with index 0, unlike the rest.
    for (std::size_t i = 0; i < kDemandPanelCount; ++i)
        EXPECT_EQ(box(kPanelBoxes[i], i == 6 ? 0 : -1).Visible(),
                  i == static_cast<std::size_t>(row.panel))
            << kPanelBoxes[i];
    EXPECT_TRUE(w.ui->Text1->HasFocus()) << "help moves no focus";

    // The last "Vis" first: its step shows while the earlier ones stay hidden.
    for (std::size_t s = row.steps.size(); s-- > 0;) {
        // s counts down from the size without wrapping below zero, so the last step is pressed
        // first. The expected texts come from WorkedStep for the same panel, step and posed
        // exercise, so the window is checked against that function rather than fixed strings.
        Click(button(row.steps[s].first));
        const QStringList texts = WorkedStep(row.panel, s, w.Exercise());
        // The row must list one label per text WorkedStep returns, otherwise the pairing below
        // would be off, so a mismatch stops the test.
        ASSERT_EQ(static_cast<std::size_t>(texts.size()), row.steps[s].second.size());
        for (std::size_t i = 0; i < row.steps[s].second.size(); ++i) {
            const auto [name, index] = row.steps[s].second[i];
            EXPECT_EQ(label(name, index).Caption(), texts[static_cast<qsizetype>(i)]) << name;
            EXPECT_TRUE(label(name, index).IsShowing()) << name;
        }
        // While a later step shows, the first step's labels stay hidden, so each Vis reveals only
        // its own labels.
        if (s > 0) {
            for (const auto& [name, index] : row.steps[0].second)
                EXPECT_FALSE(label(name, index).IsShowing()) << name << " before its Vis";
        }
    }
    for (const auto& [name, index] : row.shownWithTheLastStep)
        EXPECT_TRUE(label(name, index).IsShowing()) << name;
    EXPECT_TRUE(w.ui->Text1->HasFocus()) << "Vis moves no focus";

    // Focus is moved off Text1 first so the check below shows that closing the panel puts it back
    // on Text1.
    w.ui->Text2->SetFocus();
    Click(button(row.close));
    EXPECT_FALSE(
        box(kPanelBoxes[static_cast<int>(row.panel)], row.panel == Panel::TwoElasticities ? 0 : -1)
            .Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    // Reopening shows every step's labels hidden again, so closing a panel resets its Vis state.
    Click(*w.ui->Command4);
    for (const auto& step : row.steps)
        for (const auto& [name, index] : step.second)
            EXPECT_FALSE(label(name, index).IsShowing()) << name << " after Luk";
}

// Copies TwoPointsOnQ and overrides only the kind and the four point values. The keys and interval
// stay those of the two-point exercise, while the help panel and WorkedStep see the new numbers.
DemandExercise KindWith(K kind, double p1, double p2, double q1, double q2) {
    DemandExercise e = TwoPointsOnQ();
    e.kind = kind;
    e.priceP1 = p1;
    e.priceP2 = p2;
    e.quantityQ1 = q1;
    e.quantityQ2 = q2;
    return e;
}

// Rows of the same kind differ in whether the two prices, or the two quantities, are equal, and
// each expects a different panel. The TwoElasticities row names elements 14, 15 and 12 of Label132
// and closes with command25, spelled as the form stores it.
INSTANTIATE_TEST_SUITE_P(
    Afsaet, Panels,
    testing::Values(PanelRow{"TwoPoints",
                             KindWith(K::TwoPoints, 7, 3, 1, 3),
                             Panel::TwoPoints,
                             {{"Command5", {{"Label28", -1}, {"Label29", -1}, {"Label30", -1}}},
                              {"Command6", {{"Label34", -1}, {"Label103", -1}}}},
                             {{"Label102", -1}},
                             "Command7"},
                    PanelRow{"ElasticityAtSamePrice",
                             KindWith(K::PointAndElasticityAtPrice, 6, 6, 2, 5),
                             Panel::ElasticityAtSamePrice,
                             {{"Command8", {{"Label42", -1}, {"Label43", -1}, {"Label48", -1}}},
                              {"Command9", {{"Label47", -1}, {"Label101", -1}}}},
                             {{"Label100", -1}},
                             "Command10"},
                    PanelRow{"ElasticityAtOtherPrice",
                             KindWith(K::PointAndElasticityAtPrice, 7, 6, 1, 1.5),
                             Panel::ElasticityAtOtherPrice,
                             {{"Command11", {{"Label75", -1}, {"Label76", -1}, {"Label77", -1}}},
                              {"Command12", {{"Label78", -1}, {"Label99", -1}}}},
                             {{"Label98", -1}},
                             "Command13"},
                    PanelRow{"ElasticityAtSameQuantity",
                             KindWith(K::PointAndElasticityAtQuantity, 6, 1, 2, 2),
                             Panel::ElasticityAtSameQuantity,
                             {{"Command14", {{"Label86", -1}, {"Label87", -1}, {"Label88", -1}}},
                              {"Command15", {{"Label92", -1}, {"Label97", -1}}}},
                             {{"Label96", -1}},
                             "Command16"},
                    PanelRow{"ElasticityAtOtherQuantity",
                             KindWith(K::PointAndElasticityAtQuantity, 8, 6, 1, 3),
                             Panel::ElasticityAtOtherQuantity,
                             {{"Command17", {{"Label122", -1}, {"Label123", -1}, {"Label124", -1}}},
                              {"Command18", {{"Label125", -1}, {"Label95", -1}}}},
                             {{"Label20", -1}},
                             "Command19"},
                    PanelRow{"PointAndSlope",
                             KindWith(K::PointAndSlope, 4, 1, 2, 5),
                             Panel::PointAndSlope,
                             {{"Command20", {{"Label131", -1}, {"Label18", -1}}}},
                             {{"Label17", -1}},
                             "Command21"},
                    PanelRow{"TwoElasticities",
                             KindWith(K::TwoElasticities, 6, 2, 2, 5),
                             Panel::TwoElasticities,
                             {{"Command22", {{"Label132", 14}}},
                              {"Command23", {{"Label132", 15}}},
                              {"Command24", {{"Label132", 12}, {"Label16", -1}}}},
                             {{"Label15", -1}},
                             "command25"},
                    PanelRow{"ElasticityAtPriceAndSlope",
                             KindWith(K::ElasticityAtPriceAndSlope, 5, 2, 0.83, 5),
                             Panel::ElasticityAtPriceAndSlope,
                             {{"Command26", {{"Label6", -1}}},
                              {"Command27", {{"Label7", -1}, {"Label14", -1}}}},
                             {{"Label13", -1}},
                             "Command28"},
                    PanelRow{"ElasticityAtQuantityAndSlope",
                             KindWith(K::ElasticityAtQuantityAndSlope, 6, 1, 1, 2),
                             Panel::ElasticityAtQuantityAndSlope,
                             {{"Command29", {{"Label9", -1}}},
                              {"Command30", {{"Label10", -1}, {"Label11", -1}}}},
                             {{"Label12", -1}},
                             "Command31"}),
    test::RowName<PanelRow>);

TEST_F(AfsaetTest, NewExerciseClosesTheOpenPanelAndHidesItsSolution) {
    w.Pose(TwoPointsOnQ());
    Click(*w.ui->Command4);
    Click(button("Command5"));
    // ASSERT makes sure the Vis click took effect, so the later hidden check means something.
    ASSERT_TRUE(box("Picture3").IsShowing());
    // These are the same nine draws as in SetUp, so they pose the point-and-slope exercise again.
    // The next Hjælp must open Picture12, while Picture2, opened before, stays closed.
    test::ScriptedRandom next({0.5f, 0.45f, 0.15f, 0.25f, 0.55f, 0.1f, 0.1f, 0.1f, 0.1f});
    Click(*w.ui->Command1);
    for (std::size_t i = 0; i < kDemandPanelCount; ++i)
        EXPECT_FALSE(box(kPanelBoxes[i], i == 6 ? 0 : -1).Visible()) << kPanelBoxes[i];
    EXPECT_FALSE(box("Picture3").Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    Click(*w.ui->Command4);
    EXPECT_TRUE(box("Picture12").Visible());
    Click(*w.ui->Command4);
    EXPECT_TRUE(box("Picture12").Visible()) << "a second Hjælp leaves the one panel open";
    EXPECT_FALSE(box("Picture2").Visible());
}

// Pins captions and positions loaded with the form, including elements of the Label19 and Label132
// arrays and the plot's unit conversion.
TEST_F(AfsaetTest, StoredTexts) {
    EXPECT_EQ(label("Label104").Caption(), "I intervallet 1<Q<4 er funktionen retlinet.");
    EXPECT_EQ(label("Label2").Caption(), "P=");
    EXPECT_EQ(label("Label3").Caption(), "Q +");
    EXPECT_EQ(label("Label107").Caption(), "for");
    EXPECT_EQ(label("Label105").Caption(), "< Q <");
    EXPECT_EQ(label("Label19", 10).Caption(), "10");
    EXPECT_EQ(label("Label19", 10).Top(), 360);
    EXPECT_EQ(label("Label132", 9).Caption(), "a =                   =  - Pmax/Qmax");
    EXPECT_EQ(button("command25").Caption(), "&Luk");
    EXPECT_EQ(w.Column().verdict.one()->Top(), 4800);
    EXPECT_EQ(w.ui->Command3->Top(), 5400);
    EXPECT_EQ(w.ui->Picture1->scale().toUnitsX(3585), 10);
}

// Registers the window under the name afsaet with a factory making a new afsæt, for the property
// checks from drills/exercise_properties.h.
NBX_PROPERTY_WINDOW(afsaet, {.name = "afsaet", .make = [] { return std::make_unique<afsæt>(); }});

} // namespace
} // namespace nbx
