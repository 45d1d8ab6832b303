/*
 * Tests the linear demand-function drill, P = aQ + b, valid on an interval in P or in Q.
 * WorkOutDemand turns one drawn attempt plus its side and interval draws into an exercise, or into
 * nothing when the attempt must be drawn again. The exercise is then checked through its
 * statement, answer keys, help panel and worked steps. MakeDemandExercise repeats attempts from
 * Rnd, reseeding each time, and is checked against scripted values and a long random run under a
 * frozen clock. Judging, the given answer and the two plotted lines are checked last.
 */
#include "drills/linear/afsaet_exercise.h"

#include "platform/numbers.h"
#include "platform/random.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <vector>

namespace nbx {
namespace {

using K = DemandKind;
using Panel = DemandPanel;

// The side and interval draws of one attempt, handed out in order.
class MoreDraws {
public:
    // The values are copied into a deque and served front first, in the order the attempt asks for
    // them.
    explicit MoreDraws(const std::vector<float>& values) : left_(values.begin(), values.end()) {}

    [[nodiscard]] DrawSource source() {
        // The lambda captures this, so a MoreDraws must outlive every source it hands out. Drawing
        // past the script records a test failure and returns 0.0f rather than stopping.
        return [this] {
            if (left_.empty()) {
                ADD_FAILURE() << "the attempt drew more than its script";
                return 0.0f;
            }
            const float v = left_.front();
            left_.pop_front();
            return v;
        };
    }
    // Lets a test check that the attempt used every scripted draw.
    [[nodiscard]] std::size_t remaining() const { return left_.size(); }

private:
    std::deque<float> left_;
};

// The expected task text per kind, compared exactly with StatementOf, so every character, spelling
// included, has to match what the generator writes.
const std::map<K, QString> kStatements = {
    {K::TwoPoints, "Bestem forskriften for den lineære afsætningsfunktion gennem følgende to "
                   "punkter:"},
    {K::PointAndElasticityAtPrice,
     "Du kender et punkt på en lineær afsætningsfunktion og priselasticiteten til en bestemt "
     "pris på samme funktion. Bestem afsætningsfunktionens forskrift."},
    {K::PointAndElasticityAtQuantity,
     "Du kender et punkt på en lineær afsætnigsfunktion og priselasticiteten ved en bestemt "
     "mængde på samme funktion. Bestem afsætningsfunktionens forskrift."},
    {K::PointAndSlope, "Du kender et punkt på en lineær afsætningsfunktion samt dens "
                       "hældningskoefficient. Bestem afsætningsfunktionens forskrift."},
    {K::TwoElasticities,
     "På en lineær afsætningsfunktion kender du priselasticiteten ved en bestemt pris samt "
     "priselasticiteten ved en bestemt mængde. Bestem afsætningsfunktionens forskrift."},
    {K::ElasticityAtPriceAndSlope,
     "På en lineær afsætningsfunktion kender du priselasticiteten ved en bestemt pris og "
     "afsætningsfunktionens hældningskoefficient. Bestem afsætningsfunktionens forskrift."},
    {K::ElasticityAtQuantityAndSlope,
     "På en lineær afsætningsfunktion kender du priselasticiteten ved en bestemt mængde samt "
     "afsætningsfuktionens hældningskoefficient. Bestem afsætningsfunktionens forskrift."},
};

// --- One attempt per kind and case, with injected data ----------------------------------

struct PosedRow {
    std::string name;
    // The draw is taken as given, before any swapping of the points.
    DemandDraw draw;         // as drawn: kind, P1, P2, Q1, Q2, Ep1, Ep2, slope
    // These are served in order through MoreDraws. An empty list means the kind must draw nothing
    // more.
    std::vector<float> more; // the side draw and the interval's own draws
    QString firstGiven, secondGiven, validity;
    // These are the answer keys: slope a, intercept b, and the interval's Q bounds, even when the
    // statement gives the interval in P.
    double a, b, qLow, qHigh;
    Panel panel;
    // Each inner list holds the text lines of one "Vis" step, joined with " | " when compared.
    std::vector<QStringList> steps; // what each "Vis" writes, top to bottom
};

// Googletest prints a parameter with this on failure, so only the row's name appears.
void PrintTo(const PosedRow& row, std::ostream* os) {
    *os << row.name;
}

class Posed : public testing::TestWithParam<PosedRow> {
protected:
    // Worked steps and keys format with the comma, hence "-1,5" and "9,13" in the rows.
    test::PinnedDecimalSeparator comma{QChar(',')};
};

TEST_P(Posed, StatementKeysPanelAndWorkedSolution) {
    const PosedRow& row = GetParam();
    MoreDraws more(row.more);
    // It starts from an empty previous exercise, so fields a kind leaves alone hold defaults.
    const std::optional<DemandExercise> e =
        WorkOutDemand(row.draw, DemandExercise{}, more.source());
    // nullopt means the attempt would have been drawn again.
    ASSERT_TRUE(e.has_value()) << "redrawn";
    EXPECT_EQ(more.remaining(), 0u) << "draws left over";

    const DemandStatement s = StatementOf(*e);
    EXPECT_EQ(s.task, kStatements.at(row.draw.kind));
    EXPECT_EQ(s.firstGiven, row.firstGiven);
    EXPECT_EQ(s.secondGiven, row.secondGiven);
    EXPECT_EQ(s.validity, row.validity);
    EXPECT_EQ(e->answerSlope, row.a);
    EXPECT_EQ(e->answerIntercept, row.b);
    EXPECT_EQ(e->answerQLow, row.qLow);
    EXPECT_EQ(e->answerQHigh, row.qHigh);

    EXPECT_EQ(PanelOf(*e), row.panel);
    // The panel decides how many steps exist. PointAndSlope has one, and the other panels here
    // have two or three.
    ASSERT_EQ(StepCount(row.panel), row.steps.size());
    for (std::size_t step = 0; step < row.steps.size(); ++step)
        EXPECT_EQ(WorkedStep(row.panel, step, *e).join(" | "), row.steps[step].join(" | "))
            << "Vis " << step;
}

// Worked example from the first row: the points (7;1) and (3;3) give a = (7-3)/(1-3) = -2 and b =
// 7 - (-2)·1 = 9. On the price interval 2<P<9 the Q keys are (9-9)/2 = 0 and (9-2)/2 = 3.5. Slopes
// are rounded to hundredths, so -0.125 becomes -0.13 and b becomes 9.13, as stated in that row.
// Row comments give the case each row is chosen to reach.
INSTANTIATE_TEST_SUITE_P(
    Afsaet, Posed,
    testing::Values(
        PosedRow{"TwoPointsPriceInterval",
                 {K::TwoPoints, 7, 3, 1, 3, -2, -2, -2},
                 {0.7f, 0.5f, 0.9f},
                 "(P1; Q1) = (7;1)",
                 "(P2; Q2) = (3;3)",
                 "Funktionen gælder i intervallet 2<P<9",
                 -2,
                 9,
                 0,
                 3.5,
                 Panel::TwoPoints,
                 {{"7 - 3", "1 - 3", "= -2"}, {"b = 7 - (-2)*1 = 9", "P = -2Q + 9"}}},
        // The points are swapped into P1 >= P2, Q1 <= Q2; Phigh = 9 would give Q < 0.
        PosedRow{"TwoPointsPriceHighPulledBackToP1",
                 {K::TwoPoints, 1, 5, 5, 1, -2, -2, -2},
                 {0.8f, 0.3f, 0.9f},
                 "(P1; Q1) = (5;1)",
                 "(P2; Q2) = (1;5)",
                 "Funktionen gælder i intervallet 1<P<5",
                 -1,
                 6,
                 1,
                 5,
                 Panel::TwoPoints,
                 {{"5 - 1", "1 - 5", "= -1"}, {"b = 5 - (-1)*1 = 6", "P = -1Q + 6"}}},
        // Plow = 1 would give Q = 65; the keys' slope -0.125 rounds away from zero.
        PosedRow{
            "TwoPointsPriceLowPulledBackToP2",
            {K::TwoPoints, 9, 8, 1, 9, -2, -2, -2},
            {0.6f, 0.99f, 0.5f},
            "(P1; Q1) = (9;1)",
            "(P2; Q2) = (8;9)",
            "Funktionen gælder i intervallet 8<P<9",
            -0.13,
            9.13,
            1,
            9,
            Panel::TwoPoints,
            {{"9 - 8", "1 - 9", "= -0,13"}, {"b = 9 - (-0,13)*1 = 9,13", "P = -0,13Q + 9,13"}}},
        // A side draw of exactly 0.5 states Q; the upper key lies past P = 0 (at Q = 4.5).
        PosedRow{"TwoPointsQuantityInterval",
                 {K::TwoPoints, 7, 3, 1, 3, -2, -2, -2},
                 {0.5f, 0.3f, 0.7f},
                 "(P1; Q1) = (7;1)",
                 "(P2; Q2) = (3;3)",
                 "Funktionen gælder i intervallet 1<Q<5",
                 -2,
                 9,
                 1,
                 5,
                 Panel::TwoPoints,
                 {{"7 - 3", "1 - 3", "= -2"}, {"b = 7 - (-2)*1 = 9", "P = -2Q + 9"}}},
        PosedRow{"ElasticityAtSamePriceQuantityInterval",
                 {K::PointAndElasticityAtPrice, 6, 6, 2, 5, -2, -2, -2},
                 {0.3f, 0.6f},
                 "(P1; Q1) = (6;2) ",
                 "Ep. = -2   P2 = 6",
                 "Funktionen gælder i intervallet 1<Q<4",
                 -1.5,
                 9,
                 1,
                 4,
                 Panel::ElasticityAtSamePrice,
                 {{"6", "-2*2", "= 6/-4 = -1,5"}, {"b = 6 - (6/-4)*2 = 9", "P = -1,5Q + 9"}}},
        // Phigh = 10 lies above b = 9: pulled back to P1, and the text says so.
        PosedRow{"ElasticityAtSamePricePriceHighPulledBack",
                 {K::PointAndElasticityAtPrice, 6, 6, 2, 5, -2, -2, -2},
                 {0.9f, 0.5f, 0.2f},
                 "(P1; Q1) = (6;2) ",
                 "Ep. = -2   P2 = 6",
                 "Funktionen gælder i intervallet 2<P<6",
                 -1.5,
                 9,
                 2,
                 4.67,
                 Panel::ElasticityAtSamePrice,
                 {{"6", "-2*2", "= 6/-4 = -1,5"}, {"b = 6 - (6/-4)*2 = 9", "P = -1,5Q + 9"}}},
        // Q2 = 1.5 is computed and shown with its decimals in the differences.
        PosedRow{
            "ElasticityAtOtherPriceQuantityInterval",
            {K::PointAndElasticityAtPrice, 7, 6, 1, 4, -2, -2, -2},
            {0.2f, 0.4f},
            "(P1; Q1) = (7;1) ",
            "Ep. = -2   P2 = 6",
            "Funktionen gælder i intervallet 1<Q<2",
            -2,
            9,
            1,
            2,
            Panel::ElasticityAtOtherPrice,
            {{"7 - 6", "1 - 1,5", "= 1/-0,5 = -2"}, {"b = 7 - (1/-0,5)*1 = 9", "P = -2Q + 9"}}},
        PosedRow{
            "ElasticityAtOtherPricePriceInterval",
            {K::PointAndElasticityAtPrice, 7, 6, 1, 4, -2, -2, -2},
            {0.6f, 0.99f},
            "(P1; Q1) = (7;1) ",
            "Ep. = -2   P2 = 6",
            "Funktionen gælder i intervallet 3<P<9",
            -2,
            9,
            0,
            3,
            Panel::ElasticityAtOtherPrice,
            {{"7 - 6", "1 - 1,5", "= 1/-0,5 = -2"}, {"b = 7 - (1/-0,5)*1 = 9", "P = -2Q + 9"}}},
        // Kind 2 states Q and draws nothing more.
        PosedRow{"ElasticityAtSameQuantity",
                 {K::PointAndElasticityAtQuantity, 6, 1, 2, 2, -2, -2, -2},
                 {},
                 "(P1; Q1) = (6;2) ",
                 "Ep = -2   Q2 = 2",
                 "Denne funktion er gyldig i intervallet 1<Q<4",
                 -1.5,
                 9,
                 1,
                 4,
                 Panel::ElasticityAtSameQuantity,
                 {{"6", "-2*2", "= 6/-4 = -1,5"}, {"b = 6 - (6/-4)*2 = 9", "P = -1,5Q + 9"}}},
        PosedRow{"ElasticityAtOtherQuantity",
                 {K::PointAndElasticityAtQuantity, 8, 2, 1, 3, -2, -2, -2},
                 {},
                 "(P1; Q1) = (8;1) ",
                 "Ep = -2   Q2 = 3",
                 "Denne funktion er gyldig i intervallet 1<Q<6",
                 -1,
                 9,
                 1,
                 6,
                 Panel::ElasticityAtOtherQuantity,
                 {{"8 - 6", "1 - 3", "= 2/-2 = -1"}, {"b = 8 - (2/-2)*1 = 9", "P = -1Q + 9"}}},
        PosedRow{"PointAndSlopeQuantityInterval",
                 {K::PointAndSlope, 4, 1, 2, 5, -2, -2, -2},
                 {0.1f},
                 "(P; Q) = (4;2) ",
                 "Hældningskoefficienten(a) = -2",
                 "I intervallet 1<Q<4 er funktionen retlinet.",
                 -2,
                 8,
                 1,
                 4,
                 Panel::PointAndSlope,
                 {{"b = 4 - (-2)*2 = 8", "P = -2Q + 8"}}},
        // Q1 = 1 and P = 0 at Q = 4/3: both bounds would be 1, so the lower one becomes 0.
        PosedRow{"PointAndSlopeZeroToOne",
                 {K::PointAndSlope, 1, 0, 1, 4, -2, -2, -3},
                 {0.1f},
                 "(P; Q) = (1;1) ",
                 "Hældningskoefficienten(a) = -3",
                 "I intervallet 0<Q<1 er funktionen retlinet.",
                 -3,
                 4,
                 0,
                 1,
                 Panel::PointAndSlope,
                 {{"b = 1 - (-3)*1 = 4", "P = -3Q + 4"}}},
        PosedRow{"PointAndSlopePriceInterval",
                 {K::PointAndSlope, 4, 1, 2, 5, -2, -2, -2},
                 {0.7f, 0.7f},
                 "(P; Q) = (4;2) ",
                 "Hældningskoefficienten(a) = -2",
                 "I intervallet 1<P<6 er funktionen retlinet.",
                 -2,
                 8,
                 1,
                 3.5,
                 Panel::PointAndSlope,
                 {{"b = 4 - (-2)*2 = 8", "P = -2Q + 8"}}},
        // Pmax = 9 needs no rounding: the short a step.
        PosedRow{"TwoElasticitiesPriceInterval",
                 {K::TwoElasticities, 6, 2, 2, 5, -2, -2, -2},
                 {0.9f},
                 "Ep. =  -2   P = 6",
                 "Ep. =  -2   Q = 2",
                 "Funktionen gælder i intervallet 1<P<9",
                 -1.5,
                 9,
                 0,
                 5.33,
                 Panel::TwoElasticities,
                 {{"Pmax = 6 - 6/-2 = -18/-2 = 9"},
                  {"Qmax = 2 - 2*-2 = 6"},
                  {"a = -9/6 = -1,5", "P = -1,5Q + 9"}}},
        // -10a = 1.875: the side draw asks for P and is still taken, but Q is stated.
        PosedRow{"TwoElasticitiesTooFlatForPrice",
                 {K::TwoElasticities, 2, 1, 4, 6, -2, -3, -2},
                 {0.9f, 0.5f},
                 "Ep. =  -2   P = 2",
                 "Ep. =  -3   Q = 4",
                 "Funktionen gælder i intervallet 1<Q<8",
                 -0.19,
                 3,
                 1,
                 8,
                 Panel::TwoElasticities,
                 {{"Pmax = 2 - 2/-2 = -6/-2 = 3"},
                  {"Qmax = 4 - 4*-3 = 16"},
                  {"a = -3/16 = -0,19", "P = -0,19Q + 3"}}},
        // Pmax = 28/3 was rounded: the a step writes it as the fraction.
        PosedRow{"TwoElasticitiesMaxPriceAsFraction",
                 {K::TwoElasticities, 7, 3, 1, 4, -3, -2, -2},
                 {0.3f, 0.2f},
                 "Ep. =  -3   P = 7",
                 "Ep. =  -2   Q = 1",
                 "Funktionen gælder i intervallet 0<Q<2",
                 -3.11,
                 9.33,
                 0,
                 2,
                 Panel::TwoElasticities,
                 {{"Pmax = 7 - 7/-3 = -28/-3 = 9,33"},
                  {"Qmax = 1 - 1*-2 = 3"},
                  {"a = -(-28/-3)/3 = -3,11", "P = -3,11Q + 9,33"}}},
        PosedRow{"ElasticityAtPriceAndSlopeShortForm",
                 {K::ElasticityAtPriceAndSlope, 6, 2, 3, 5, -2, -2, -3},
                 {0.2f, 0.7f},
                 "Ep. = -2   P = 6",
                 "Hældningskoefficienten(a) = -3",
                 "Funktionen gælder i intervallet 1<Q<3",
                 -3,
                 9,
                 1,
                 3,
                 Panel::ElasticityAtPriceAndSlope,
                 {{"Q = 6/(-2*-3) = 1"}, {"b = 6 - (-3*1) = 9", "P = -3Q + 9"}}},
        // Q1 = 5/6 is not exact: both steps write the quotient before the rounded 0,83.
        PosedRow{"ElasticityAtPriceAndSlopeFractionForm",
                 {K::ElasticityAtPriceAndSlope, 5, 2, 3, 5, -2, -2, -3},
                 {0.8f},
                 "Ep. = -2   P = 5",
                 "Hældningskoefficienten(a) = -3",
                 "Funktionen gælder i intervallet 3<P<6",
                 -3,
                 7.5,
                 0.5,
                 1.5,
                 Panel::ElasticityAtPriceAndSlope,
                 {{"Q = 5/(-2*-3) = 5/6 = 0,83"}, {"b = 5 - (-3*(5/6)) = 7,5", "P = -3Q + 7,5"}}},
        // The computed P1 = 6 appears only in the first step.
        PosedRow{"ElasticityAtQuantityAndSlope",
                 {K::ElasticityAtQuantityAndSlope, 5, 1, 1, 2, -3, -2, -2},
                 {0.2f, 0.2f},
                 "Ep. = -3    Q = 1",
                 "Hældningskoefficienten(a) = -2",
                 "Funktionen gælder i intervallet 0<Q<4",
                 -2,
                 8,
                 0,
                 4,
                 Panel::ElasticityAtQuantityAndSlope,
                 {{"P = -2*(-3)*1 = 6"}, {"b = 6 - (-2)*1 = 8", "P = -2Q + 8"}}}),
    test::RowName<PosedRow>);

// --- Attempts that are drawn again --------------------------------------------------------

struct RedrawRow {
    // Only the draw and its extra draws matter here, since the attempt must yield no exercise.
    std::string name;
    DemandDraw draw;
    std::vector<float> more;
};

void PrintTo(const RedrawRow& row, std::ostream* os) {
    *os << row.name;
}

class Redrawn : public testing::TestWithParam<RedrawRow> {};

// An attempt that is drawn again returns nullopt, whatever extra draws are scripted.
TEST_P(Redrawn, NeverPosed) {
    MoreDraws more(GetParam().more);
    EXPECT_FALSE(WorkOutDemand(GetParam().draw, DemandExercise{}, more.source()).has_value());
}

// Each row breaks one condition for posing; the comments above a row give the numbers that break
// it.
INSTANTIATE_TEST_SUITE_P(
    Afsaet, Redrawn,
    testing::Values(
        // After the swap Q1 is 0, so Ep·Q1 = 0.
        RedrawRow{"SecondQuantityZero", {K::TwoPoints, 7, 3, 5, 0, -2, -2, -2}, {}},
        // Ep·(P1 - P2) + P2 = -2 + 2 = 0, tested in every kind.
        RedrawRow{"ElasticityDenominatorZero", {K::PointAndSlope, 3, 2, 1, 4, -2, -2, -2}, {0.1f}},
        RedrawRow{"TwoPointsEqualPrices", {K::TwoPoints, 5, 5, 1, 3, -2, -2, -2}, {}},
        RedrawRow{"TwoPointsEqualQuantities", {K::TwoPoints, 7, 3, 2, 2, -2, -2, -2}, {}},
        // P = 0 only at Q = 12.
        RedrawRow{
            "ElasticityLineBeyondTen", {K::PointAndElasticityAtPrice, 6, 6, 4, 5, -2, -2, -2}, {}},
        RedrawRow{"InterceptAboveTen", {K::PointAndSlope, 9, 1, 2, 5, -2, -2, -2}, {0.1f}},
        // The P interval's quantities 0..6.43 miss Q1 = 9.
        RedrawRow{"TwoElasticitiesPriceIntervalMissesQ1",
                  {K::TwoElasticities, 7, 3, 9, 9, -3, -4, -2},
                  {0.9f}},
        // The given price 4 lies at Q = 9.33, beyond the interval's 1..8.
        RedrawRow{"TwoElasticitiesQuantityIntervalMissesP1",
                  {K::TwoElasticities, 4, 1, 4, 5, -2, -6, -2},
                  {0.3f, 0.5f}},
        // P reaches 0 at Q = 0.875: no interval on Q ...
        RedrawRow{"ElasticityAtPriceAndSlopeZeroPriceBeforeOne",
                  {K::ElasticityAtPriceAndSlope, 3, 0, 1, 1, -6, -2, -4},
                  {0.2f, 0.3f}}),
    test::RowName<RedrawRow>);

// ... while the same line with its interval on P is posed.
TEST(AfsaetGenerator, SteepLineIsPosedWithPriceInterval) {
    // This is the same draw as ElasticityAtPriceAndSlopeZeroPriceBeforeOne, but 0.8 asks for the
    // interval on P, and there the attempt is posed.
    MoreDraws more({0.8f});
    const auto e = WorkOutDemand({K::ElasticityAtPriceAndSlope, 3, 0, 1, 1, -6, -2, -4},
                                 DemandExercise{}, more.source());
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->side, IntervalSide::Price);
}

// Fields a kind does not write keep the previous exercise's values (Pmax rounded again).
TEST(AfsaetGenerator, KindsLeaveOthersFieldsAsTheyWere) {
    // Stands in for the previous exercise. A TwoPoints attempt does not write these fields, so
    // they must come through unchanged.
    DemandExercise kept;
    kept.maxPrice = 9.33;
    kept.maxQuantity = 16;
    kept.intervalPLow = 2;
    kept.intervalPHigh = 7;
    MoreDraws more({0.5f, 0.3f, 0.7f});
    const auto e = WorkOutDemand({K::TwoPoints, 7, 3, 1, 3, -2, -2, -2}, kept, more.source());
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->maxPrice, 9.33);
    EXPECT_EQ(e->maxQuantity, 16.0f);
    EXPECT_EQ(e->intervalPLow, 2);
    EXPECT_EQ(e->intervalPHigh, 7);
}

// --- The attempt loop ---------------------------------------------------------------------

// Rnd values that the generator's draw forms turn into the given numbers.
std::vector<float> DrawValues(const DemandDraw& d) {
    // whole(n, count)·count = n + 0.5, which truncates to n. For example, P1 = 7 gives 0.75.
    const auto whole = [](float n, float count) { return (n + 0.5f) / count; };
    // For v = -2: (2 - 1.5)/5 = 0.1, and Int(-0.5) - 1 = -1 - 1 = -2.
    const auto negative = [](float v) { return (-v - 1.5f) / 5; }; // Int(-Rnd·5) - 1 = v
    // The values follow the generator's draw order: kind, P1, P2, Q1, Q2, Ep1, Ep2, slope.
    return {whole(static_cast<float>(d.kind), 7),
            whole(d.priceP1, 10),
            whole(d.priceP2, 10),
            whole(d.quantityQ1, 10),
            whole(d.quantityQ2, 10),
            negative(d.elasticity1),
            negative(d.elasticity2),
            negative(d.givenSlope)};
}

TEST(AfsaetGenerator, EveryAttemptReseedsAndDrawsInItsOrder) {
    // The first attempt has Q2 = 0 and is drawn again, as in the SecondQuantityZero row.
    std::vector<float> script = DrawValues({K::TwoPoints, 7, 3, 5, 0, -2, -2, -2}); // redrawn
    const DemandDraw posed{K::TwoPoints, 7, 3, 1, 3, -3, -4, -5};
    for (float v : DrawValues(posed))
        script.push_back(v);
    // These are the posed attempt's side and interval draws, as in the TwoPointsQuantityInterval
    // row, which has the upper key 5.
    for (float v : {0.5f, 0.3f, 0.7f})
        script.push_back(v);
    test::ScriptedRandom rnd(script);
    const DemandExercise e = MakeDemandExercise(DemandExercise{});
    EXPECT_EQ(rnd.remaining(), 0u);
    EXPECT_EQ(rnd.reseeds(), 2u) << "one re-seed per attempt";
    EXPECT_EQ(e.kind, K::TwoPoints);
    // The elasticities and slope are kept as drawn, even though TwoPoints does not use them for
    // its answer.
    EXPECT_EQ(e.elasticity1, -3.0f);
    EXPECT_EQ(e.elasticity2, -4.0f);
    EXPECT_EQ(e.givenSlope, -5.0f);
    EXPECT_EQ(e.answerQHigh, 5);
}

// The generator's clock stands still while it lives.
struct FrozenClock {
    FrozenClock() {
        // Every reseed reads the same clock value, so each attempt starts from the same seed
        // unless earlier state differs.
        SetRandomClockForTesting([] { return std::uint64_t{1'700'000'000'000'000'000}; });
    }
    // An empty function restores the normal clock. Copying is deleted so the restore happens
    // exactly once.
    ~FrozenClock() { SetRandomClockForTesting({}); }
    FrozenClock(const FrozenClock&) = delete;
    FrozenClock& operator=(const FrozenClock&) = delete;
};

// Many random exercises, every attempt re-seeding from a clock that never moves: each one
// ends, and what it states holds together.
TEST(AfsaetGenerator, RandomExercisesUnderAFrozenClock) {
    test::PinnedDecimalSeparator point{QChar('.')};
    const FrozenClock frozen;
    // Captures the low bound, the letter P or Q, and the high bound, such as "2<P<9".
    const QRegularExpression interval(QStringLiteral("(-?\\d+)<([PQ])<(-?\\d+)"));
    std::set<K> kinds;
    std::set<Panel> panels;
    std::set<std::pair<K, IntervalSide>> sides;
    DemandExercise e;
    for (int i = 0; i < 20000; ++i) {
        // Each exercise is made from the one before, since kinds keep fields they do not write.
        e = MakeDemandExercise(e);
        kinds.insert(e.kind);
        panels.insert(PanelOf(e));
        sides.insert({e.kind, e.side});
        // These hold for every posed exercise: a falling line, 3 ≤ b ≤ 10, and a non-empty Q
        // interval.
        ASSERT_LE(e.answerSlope, -0.01);
        ASSERT_GE(e.answerIntercept, 3);
        ASSERT_LE(e.answerIntercept, 10);
        ASSERT_LT(e.answerQLow, e.answerQHigh);

        const QString text = StatementOf(e).validity;
        const QRegularExpressionMatch m = interval.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        const double low = m.captured(1).toDouble(), high = m.captured(3).toDouble();
        if (m.captured(2) == QStringLiteral("Q")) {
            ASSERT_EQ(low, e.answerQLow) << text.toStdString();
            ASSERT_EQ(high, e.answerQHigh) << text.toStdString();
        } else {
            // The stated prices lie on the keys' line at the Q keys (within the roundings).
            const double a = e.answerSlope, b = e.answerIntercept;
            // The line falls, so the lower Q key meets the higher price. The 0.2 tolerance covers
            // the rounded a and b.
            ASSERT_NEAR(a * e.answerQLow + b, high, 0.2) << text.toStdString();
            ASSERT_NEAR(a * e.answerQHigh + b, low, 0.2) << text.toStdString();
        }
    }
    // Seven kinds, every panel, and 7·2 - 1 = 13 kind and side pairs must all turn up within the
    // 20000 runs.
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_EQ(panels.size(), kDemandPanelCount);
    EXPECT_EQ(sides.size(), 13u) << "every kind on both sides, kind 2 on Q only";
}

// --- The short or the fraction form -------------------------------------------------------

// Whether p/q has at most two decimals.
bool TwoDecimals(int p, int q) {
    // p/q has at most two decimals exactly when 100p is a multiple of q. The remainder's sign
    // follows p in C++, but a zero test is unaffected. For example, 28/3 gives 2800 % 3 = 1, so it
    // is not short.
    return (p * 100) % q == 0;
}

// Over every reachable P1 and Ep1, Pmax is written short exactly when it has two decimals.
TEST(AfsaetHelp, MaxPriceShortFormExactlyForTwoDecimals) {
    // Only the first posed draw for each (P1, Ep1) pair is checked, since Pmax depends on those
    // two alone.
    std::set<std::pair<int, int>> reached;
    for (int p1 = 1; p1 <= 9; ++p1)
        for (int ep1 = -1; ep1 >= -6; --ep1)
            for (int q1 = 1; q1 <= 9; ++q1)
                for (int ep2 = -1; ep2 >= -6; --ep2)
                    for (float side : {0.2f, 0.9f}) {
                        // Side draws 0.2 and 0.9 try both intervals, so a pair that is drawn again
                        // on one side may still be reached on the other.
                        MoreDraws more({side, 0.5f});
                        const DemandDraw d{K::TwoElasticities, float(p1),  0, float(q1), 9,
                                           float(ep1),         float(ep2), -2};
                        const auto e = WorkOutDemand(d, DemandExercise{}, more.source());
                        if (!e || !reached.insert({p1, ep1}).second)
                            continue;
                        // Pmax = P1·(Ep1 - 1)/Ep1.
                        const bool shortForm =
                            !WorkedStep(Panel::TwoElasticities, 2, *e)[0].startsWith("a = -(");
                        EXPECT_EQ(shortForm, TwoDecimals(p1 * (ep1 - 1), ep1))
                            << "P1 " << p1 << ", Ep1 " << ep1;
                    }
    // Guards against the loops reaching too few pairs to mean anything.
    EXPECT_GT(reached.size(), 20u);
}

// Over every reachable P1, Ep and a, Q1 = P1/(Ep·a) is written short exactly when it has
// two decimals, in both steps.
TEST(AfsaetHelp, QuantityShortFormExactlyForTwoDecimals) {
    std::set<std::tuple<int, int, int>> reached;
    for (int p1 = 1; p1 <= 9; ++p1)
        for (int ep = -1; ep >= -6; --ep)
            for (int a = -1; a >= -6; --a)
                for (float side : {0.2f, 0.9f}) {
                    MoreDraws more({side, 0.7f});
                    const DemandDraw d{
                        K::ElasticityAtPriceAndSlope, float(p1), 0, 1, 1, float(ep), -2, float(a)};
                    const auto e = WorkOutDemand(d, DemandExercise{}, more.source());
                    if (!e || !reached.insert({p1, ep, a}).second)
                        continue;
                    const bool expected = TwoDecimals(p1, ep * a);
                    const QString q = WorkedStep(Panel::ElasticityAtPriceAndSlope, 0, *e)[0];
                    const QString b = WorkedStep(Panel::ElasticityAtPriceAndSlope, 1, *e)[0];
                    // The short form "Q = 6/(-2*-3) = 1" has two '='. The fraction form adds "=
                    // 5/6" before the rounded value.
                    EXPECT_EQ(q.count('='), expected ? 2 : 3) << q.toStdString();
                    // In fraction form the b step multiplies by the bracketed quotient, as in
                    // "(-3*(5/6))".
                    EXPECT_EQ(b.contains("*("), !expected) << b.toStdString();
                }
    EXPECT_GT(reached.size(), 20u);
}

// --- Judging, giving and the lines --------------------------------------------------------

DemandExercise Keys(double a, double b, double qLow, double qHigh) {
    // Only the four answer keys are set, which is all that judging, giving and KeyLineOf read
    // here.
    DemandExercise e;
    e.answerSlope = a;
    e.answerIntercept = b;
    e.answerQLow = qLow;
    e.answerQHigh = qHigh;
    return e;
}

struct JudgeRow {
    std::string name;
    DemandTyped typed;
    // There is one flag per box, in the order slope, intercept, lower Q, upper Q.
    std::vector<bool> wrong;
};

void PrintTo(const JudgeRow& row, std::ostream* os) {
    *os << row.name;
}

class Judged : public testing::TestWithParam<JudgeRow> {};

TEST_P(Judged, EachBoxAgainstItsKey) {
    // a = -5/3 was rounded when the exercise was made.
    const DemandExercise e = Keys(RoundToHundredths(-5.0f / 3), 7.5, 0, 4.67);
    ASSERT_EQ(e.answerSlope, -1.67);
    EXPECT_EQ(JudgeDemand(GetParam().typed, e).wrong, GetParam().wrong);
}

// Each box is compared exactly with its key. Val(u"-1.670") matches -1.67, while -1.666 and the
// unrounded -5/3 do not.
INSTANTIATE_TEST_SUITE_P(
    Afsaet, Judged,
    testing::Values(
        JudgeRow{"AllRight", {-1.67, 7.5, 0, 4.67}, {false, false, false, false}},
        JudgeRow{"TrailingZero", {Val(u"-1.670"), 7.5, 0, 4.67}, {false, false, false, false}},
        JudgeRow{"MoreDecimals", {-1.666, 7.5, 0, 4.67}, {true, false, false, false}},
        JudgeRow{"Unrounded", {-5.0 / 3, 7.5, 0, 4.67}, {true, false, false, false}},
        JudgeRow{"InterceptAlone", {-1.67, 7.49, 0, 4.67}, {false, true, false, false}},
        JudgeRow{"LowerBoundAlone", {-1.67, 7.5, 0.01, 4.67}, {false, false, true, false}},
        JudgeRow{"UpperBoundAlone", {-1.67, 7.5, 0, 4.666}, {false, false, false, true}},
        // An empty box reads as 0: right against a key of 0.
        JudgeRow{"EmptyLowerBound", {-1.67, 7.5, Val(u""), 4.67}, {false, false, false, false}}),
    test::RowName<JudgeRow>);

TEST(AfsaetAnswer, GivenKeysWithTheRegionalSeparator) {
    const test::PinnedDecimalSeparator comma{QChar(',')};
    // The keys are written with the pinned comma. Whole numbers have no decimals, and 7.5 keeps
    // one.
    EXPECT_EQ(GivenAnswerOf(Keys(-1.67, 7.5, 0, 4.67)).join(" | "), "-1,67 | 7,5 | 0 | 4,67");
}

TEST(AfsaetAnswer, LinesRunOverTheirIntervalsInTheDownwardFrame) {
    // x is Q and y is 10 - P. For a = -2, b = 9: Q = 0.5 gives P = 8, so y = 2, and Q = 3.5 gives
    // P = 2, so y = 8.
    const PlotSegment key = KeyLineOf(Keys(-2, 9, 0.5, 3.5));
    EXPECT_DOUBLE_EQ(key.x1, 0.5);
    EXPECT_DOUBLE_EQ(key.y1, 2); // P = 8
    EXPECT_DOUBLE_EQ(key.x2, 3.5);
    EXPECT_DOUBLE_EQ(key.y2, 8); // P = 2
    // The typed line uses the same frame: P = -Q + 6 gives P = 5 at Q = 1 (y = 5) and P = 1 at Q =
    // 5 (y = 9).
    const PlotSegment typed = TypedLineOf({-1, 6, 1, 5});
    EXPECT_DOUBLE_EQ(typed.y1, 5);
    EXPECT_DOUBLE_EQ(typed.y2, 9);
}

TEST(AfsaetHelp, StepBeyondThePanelWritesNothing) {
    // PointAndSlope has a single step, so index 1 is past the panel and yields an empty list.
    EXPECT_TRUE(WorkedStep(Panel::PointAndSlope, 1, DemandExercise{}).isEmpty());
}

} // namespace
} // namespace nbx
