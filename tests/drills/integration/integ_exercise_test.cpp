/*
 * Tests the exercise logic behind the integral drills without a window: the draw loop under
 * scripted randoms, the captions the posing and help handlers write for each polynomial shape, the
 * verdict on typed answers, and the given answer. Scripted values are built with Whole, so each
 * draw lands on a chosen integer. Captions from both handlers are merged slot by slot, stripped of
 * their '|' separators and read back as arithmetic, so every row can be checked against the
 * polynomial and its integral. Typed text reaches the judge through Val, so the tests see answers
 * as Val reads them.
 */
#include "drills/integration/integ_exercise.h"

#include "drills/integration/arithmetic.h"
#include "platform/numbers.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <random>
#include <vector>

namespace nbx {
namespace {

using test::Arithmetic;
using test::ScriptedRandom;

// The Rnd that makes Int(Rnd·n) + 1 come out as m.
float Whole(int m, int n) {
    // Int((m − 0.5)/n · n) + 1 = Int(m − 0.5) + 1 = m. For example, Whole(3, 4) = 0.625 and
    // Int(2.5) + 1 = 3. The half keeps the product away from the integer boundary, where float
    // rounding could drop the result one lower.
    return (static_cast<float>(m) - 0.5f) / static_cast<float>(n);
}

// One attempt of the draw loop as the generator must yield it: the five
// magnitudes, then the shape unless w <= v gives the attempt up first.
struct Attempt {
    // These are drawn in this order from ranges 4, 4, 5, 7 and 6, matching the Whole divisors in
    // pushTo.
    int a, b, c, w, v;
    // Empty exactly when the attempt is given up on w ≤ v, so no shape value is scripted for that
    // attempt.
    std::optional<int> shape;

    // Appends in draw order, so a script built from several attempts is consumed attempt by
    // attempt. A shape is scripted as Whole(shape, 26), a draw from 26 shapes.
    void pushTo(std::vector<float>& values) const {
        values.insert(values.end(),
                      {Whole(a, 4), Whole(b, 4), Whole(c, 5), Whole(w, 7), Whole(v, 6)});
        if (shape)
            values.push_back(Whole(*shape, 26));
    }
};

// Pairs the attempts the generator is fed with the exercise it must settle on: the kind, the
// signed coefficients and the bounds.
struct DrawRow {
    const char* name;
    std::vector<Attempt> attempts;
    PolynomialShape shape;
    float a, b, c, w, v;
};

class DrawLoop : public testing::TestWithParam<DrawRow> {};

// The script must be used up with exactly one reseed per attempt. The kept attempt's magnitudes
// must come out with the signs and zeros of its shape.
TEST_P(DrawLoop, GivesUpAttemptsThatBreakARuleAndReseedsEachTime) {
    const DrawRow& row = GetParam();
    std::vector<float> values;
    for (const Attempt& attempt : row.attempts)
        attempt.pushTo(values);
    ScriptedRandom script(values);

    // Draws entirely from the scripted values set up above, so a mismatch in draw order shows up
    // as leftover or exhausted script values.
    const DefiniteIntegralExercise e = MakeDefiniteIntegralExercise();

    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.reseeds(), row.attempts.size());
    EXPECT_EQ(e.exerciseKind, row.shape);
    EXPECT_EQ(e.coefA, row.a);
    EXPECT_EQ(e.coefB, row.b);
    EXPECT_EQ(e.coefC, row.c);
    EXPECT_EQ(e.upperBound, row.w);
    EXPECT_EQ(e.lowerBound, row.v);
}

// Rows 1 and 2 are given up on w ≤ v before a shape is drawn. Rows 3 and 4 are given up after the
// shape, because |p(v)| passes 60. Exactly 60 is kept. The last two rows show a shape negating
// every coefficient and zeroing all but the constant.
INSTANTIATE_TEST_SUITE_P(
    Integ, DrawLoop,
    testing::Values(
        DrawRow{"wEqualToVGivenUp",
                {{1, 1, 1, 3, 3, std::nullopt}, {2, 3, 4, 5, 1, 1}},
                PolynomialShape::PPP,
                2,
                3,
                4,
                5,
                1},
        DrawRow{"wBelowVGivenUp",
                {{1, 1, 1, 2, 6, std::nullopt}, {2, 3, 4, 5, 1, 1}},
                PolynomialShape::PPP,
                2,
                3,
                4,
                5,
                1},
        // p(6) = 36 + 24 + 1 = 61.
        DrawRow{"pOfVJustOver60GivenUp",
                {{1, 4, 1, 7, 6, 1}, {1, 1, 1, 2, 1, 2}},
                PolynomialShape::PZZ,
                1,
                0,
                0,
                2,
                1},
        // p(6) = -36 - 24 - 1 = -61.
        DrawRow{"pOfVJustUnderMinus60GivenUp",
                {{1, 4, 1, 7, 6, 26}, {1, 1, 1, 2, 1, 2}},
                PolynomialShape::PZZ,
                1,
                0,
                0,
                2,
                1},
        // p(6) = 36 + 24 = 60 stays.
        DrawRow{"pOfVExactly60Kept", {{1, 4, 1, 7, 6, 3}}, PolynomialShape::PPZ, 1, 4, 0, 7, 6},
        DrawRow{"negativeLeadingAndLaterCoefficients",
                {{3, 2, 5, 5, 2, 26}},
                PolynomialShape::MMM,
                -3,
                -2,
                -5,
                5,
                2},
        DrawRow{"constantOnly", {{3, 2, 5, 5, 2, 12}}, PolynomialShape::ZZM, 0, 0, -5, 5, 2}),
    test::RowName<DrawRow>);

// --- Captions ----------------------------------------------------------------------

// The captions of both handlers, slot by slot: what "&Ny opgave" wrote, or else
// what "&Hjælp" wrote.
struct CompleteCaptions {
    // Captions written when the exercise is posed; an empty slot here falls through to the help
    // captions.
    PosedCaptions posed;
    HelpCaptions help;

    // Each slot takes the posed caption if set, else help's, else an empty string. Slots are
    // joined with '|', so empty slots stay visible as adjacent bars, as in "||(2/2)·Q|²|" for a
    // shape with no Q² term.
    template <std::size_t N>
    static QString Joined(const std::array<Caption, N>& posed, const std::array<Caption, N>& help) {
        QStringList parts;
        for (std::size_t i = 0; i < N; ++i)
            parts << posed[i].value_or(help[i].value_or(QString()));
        return parts.join(u'|');
    }
    QString letterRow() const { return Joined(posed.terms.letterRow, help.terms.letterRow); }
    QString numberRow() const { return Joined(posed.terms.numberRow, help.terms.numberRow); }
    QString antiderivativeRow() const {
        return Joined(posed.terms.antiderivativeRow, help.terms.antiderivativeRow);
    }
    // Joins head and tail with '|' even when the tail is absent, so rows without a tail end in a
    // bare bar, as in "-3|".
    QString integrand() const {
        return help.letterIntegrandHead + u'|' + help.letterIntegrandTail.value_or(QString());
    }
};

// Runs both handlers on the same exercise; each writes only its own slots.
CompleteCaptions CaptionsOf(const DefiniteIntegralExercise& e) {
    return {PosedCaptionsOf(e), HelpCaptionsOf(e)};
}

struct CaptionRow {
    const char* name;
    PolynomialShape shape;
    DrawnMagnitudes drawn;
    QString statementPolynomial, antiderivativeRowPolynomial, numberRowIntegrand;
    QString letterRow, numberRow, antiderivativeRow;
    QString integrand; // the letter integrand's head | tail
    QString numberRowResult;
};

class Captions : public testing::TestWithParam<CaptionRow> {
protected:
    // Pins a comma separator for each row, so results such as "= 2,33" are spelled with a comma.
    test::PinnedDecimalSeparator comma{u','};
};

TEST_P(Captions, BothHandlersTogetherWriteTheShapesRows) {
    const CaptionRow& row = GetParam();
    // ShapeExercise applies the shape's signs to the drawn magnitudes. For example, PMP with {3,
    // 2, 1, 5, 2} gives 3Q² − 2Q + 1 from 2 to 5.
    const CompleteCaptions captions = CaptionsOf(ShapeExercise(row.shape, row.drawn));
    EXPECT_EQ(captions.posed.statementPolynomial, row.statementPolynomial);
    EXPECT_EQ(captions.posed.antiderivativeRowPolynomial, row.antiderivativeRowPolynomial);
    EXPECT_EQ(captions.posed.numberRowIntegrand, row.numberRowIntegrand);
    EXPECT_EQ(captions.letterRow(), row.letterRow);
    EXPECT_EQ(captions.numberRow(), row.numberRow);
    EXPECT_EQ(captions.antiderivativeRow(), row.antiderivativeRow);
    EXPECT_EQ(captions.integrand(), row.integrand);
    // An empty expected result skips this check. Worked values: 3Q² + 2Q + 1 over 2..5 gives 155 −
    // 14 = 141; −3Q² + 2Q + 1 gives −95 − (−2) = −93; Q − 3 over 1..5 gives −2.5 + 2.5 = 0.
    if (!row.numberRowResult.isEmpty()) {
        EXPECT_EQ(captions.posed.numberRowResult, row.numberRowResult);
    }
}

// One shape of each way the two handlers divide the panel, and the shapes
// whose spelling stands out.
INSTANTIATE_TEST_SUITE_P(
    Integ, Captions,
    testing::Values(CaptionRow{"shape1AllPositive",
                               PolynomialShape::PPP,
                               {3, 2, 1, 5, 2},
                               "3Q²+2Q+1",
                               "3Q²+2Q+1",
                               "(3Q²+2Q+1)",
                               "((3/3)·w|³|+(2/2)·w|²|+1·w)|- ((3/3)·v|³|+(2/2)·v|²|+1·v)",
                               "((3/3)·5|³|+(2/2)·5|²|+1·5)|- ((3/3)·2|³|+(2/2)·2|²|+1·2)",
                               "(3/3)·Q|³|+(2/2)·Q|²|+1·Q",
                               "(3Q|+2Q + 1)",
                               "= 141"},
                    CaptionRow{"shape14NegativeB",
                               PolynomialShape::PMP,
                               {3, 2, 1, 5, 2},
                               "3Q²-2Q+1",
                               "3Q²-2Q+1",
                               "(3Q²-2Q+1)",
                               "((3/3)·w|³|-(2/2)·w|²|+1·w)|- ((3/3)·v|³|-(2/2)·v|²|+1·v)",
                               "((3/3)·5|³|-(2/2)·5|²|+1·5)|- ((3/3)·2|³|-(2/2)·2|²|+1·2)",
                               "(3/3)·Q|³|-(2/2)·Q|²|+1·Q",
                               "(3Q|-2Q + 1)",
                               ""},
                    CaptionRow{"shape7BothNegative",
                               PolynomialShape::ZMM,
                               {1, 2, 1, 5, 2},
                               "-2Q-1",
                               "-2Q - 1",
                               "(-2Q - 1)",
                               "||((-2/2)·w|²|-1·w)|||- ((-2/2)·v|²|-1·v)",
                               "||((-2/2)·5|²|-1·5)|||- ((-2/2)·2|²|-1·2)",
                               "||(-2/2)·Q|²|-1·Q",
                               "(-2Q -1)|",
                               ""},
                    CaptionRow{"shape13UnbracketedIntegrand",
                               PolynomialShape::PPM,
                               {3, 2, 1, 5, 2},
                               "3Q²+2Q-1",
                               "3Q²+2Q-1",
                               "(3Q²+2Q-1)",
                               "((3/3)·w|³|+(2/2)·w|²|-1·w)|- ((3/3)·v|³|+(2/2)·v|²|-1·v)",
                               "((3/3)·5|³|+(2/2)·5|²|-1·5)|- ((3/3)·2|³|+(2/2)·2|²|-1·2)",
                               "(3/3)·Q|³|+(2/2)·Q|²|-1·Q",
                               "3Q|+ 2Q -1",
                               ""},
                    CaptionRow{"shape16NoConstant",
                               PolynomialShape::PMZ,
                               {3, 2, 1, 5, 2},
                               "3Q²-2Q",
                               "3Q²-2Q",
                               "(3Q²-2Q)",
                               "((3/3)·w|³|-(2/2)·w|²|)|- ((3/3)·v|³|-(2/2)·v|²|)",
                               "((3/3)·5|³|-(2/2)·5|²|)|- ((3/3)·2|³|-(2/2)·2|²|)",
                               "(3/3)·Q|³|-(2/2)·Q|²|",
                               "(3Q| -2Q)",
                               ""},
                    CaptionRow{"shape2OnlyQSquared",
                               PolynomialShape::PZZ,
                               {1, 1, 1, 2, 1},
                               "1Q²",
                               "1Q²",
                               "(1Q²)",
                               "((1/3)·w|³|)|||- ((1/3)·v|³|)||",
                               "((1/3)·2³)|||||- ((1/3)·1³)||||",
                               "(1/3)·Q|³|||",
                               "1Q|",
                               "= 2,33"},
                    CaptionRow{"shape23OnlyNegativeQSquared",
                               PolynomialShape::MZZ,
                               {1, 1, 1, 2, 1},
                               "-1Q²",
                               "-1Q²",
                               "(-1Q²)",
                               "((-1/3)·w|³|)|||- ((-1/3)·v|³|)||",
                               "((-1/3)·2|³|)|||- ((-1/3)·1|³|)||",
                               "(-1/3)·Q|³|||",
                               "-1Q|",
                               "= -2,33"},
                    CaptionRow{"shape12NegativeConstant",
                               PolynomialShape::ZZM,
                               {1, 1, 3, 5, 2},
                               "-3",
                               "-3",
                               "-3",
                               "||||((-3)·w)|- ((-3)·v)||||",
                               "||||((-3)·5)|- ((-3)·2)||||",
                               "||||-3·Q",
                               "-3|",
                               "= -9"},
                    CaptionRow{"shape10BlankAfterQ",
                               PolynomialShape::ZPZ,
                               {1, 2, 1, 5, 2},
                               "2Q",
                               "2Q ",
                               "2Q ",
                               "||((2/2)·w|²|)|||- ((2/2)·v|²|)",
                               "||((2/2)·5|²|)|||- ((2/2)·2|²|)",
                               "||(2/2)·Q|²|",
                               "2Q |",
                               "= 21"},
                    CaptionRow{"shape18AllByHelp",
                               PolynomialShape::MPP,
                               {3, 2, 1, 5, 2},
                               "-3Q²+2Q+1",
                               "-3Q²+2Q+1",
                               "(-3Q²+2Q+1)",
                               "((-3/3)·w|³|+(2/2)·w|²|+1·w)|- ((-3/3)·v|³|+(2/2)·v|²|+1·v)",
                               "((-3/3)·5|³|+(2/2)·5|²|+1·5)|- ((-3/3)·2|³|+(2/2)·2|²|+1·2)",
                               "(-3/3)·Q|³|+(2/2)·Q|²|+1·Q",
                               "(-3Q|+ 2Q + 1)",
                               "= -93"},
                    CaptionRow{"shape6IntegralZero",
                               PolynomialShape::ZPM,
                               {1, 1, 3, 5, 1},
                               "1Q-3",
                               "1Q - 3",
                               "(1Q - 3)",
                               "||((1/2)·w|²|-3·w)|||- ((1/2)·v|²|-3·v)",
                               "||((1/2)·5|²|-3·5)|||- ((1/2)·1|²|-3·1)",
                               "||(1/2)·Q|²|-3·Q",
                               "(1Q -3)|",
                               "= 0"}),
    test::RowName<CaptionRow>);

TEST(IntegCaptions, NoLabelIsWrittenByBothHandlersAndShapes18And23LeaveTheSlotsToHelp) {
    // For every shape, checks that no slot is written by both handlers. For MPP and MZZ, the
    // posing handler must leave every term slot to help.
    for (int n = 1; n <= kPolynomialShapes; ++n) {
        const auto shape = static_cast<PolynomialShape>(n);
        const CompleteCaptions c = CaptionsOf(ShapeExercise(shape, {2, 3, 4, 5, 2}));
        const auto check = [&](const auto& posed, const auto& help, const char* row) {
            for (std::size_t i = 0; i < posed.size(); ++i) {
                EXPECT_FALSE(posed[i] && help[i]) << "shape " << n << ' ' << row << " slot " << i;
                if (shape == PolynomialShape::MPP || shape == PolynomialShape::MZZ) {
                    EXPECT_FALSE(posed[i]) << "shape " << n << ' ' << row << " slot " << i;
                }
            }
        };
        check(c.posed.terms.letterRow, c.help.terms.letterRow, "letter");
        check(c.posed.terms.numberRow, c.help.terms.numberRow, "number");
        check(c.posed.terms.antiderivativeRow, c.help.terms.antiderivativeRow, "antiderivative");
        // Help writes an integrand tail exactly when the statement has a Q² term and the shape is
        // neither PZZ nor MZZ.
        EXPECT_EQ(c.help.letterIntegrandTail.has_value(),
                  c.posed.statementPolynomial.contains(u'²') && shape != PolynomialShape::PZZ &&
                      shape != PolynomialShape::MZZ)
            << "shape " << n;
    }
}

// Every shape with many magnitudes and bounds: what the rows say, read as
// arithmetic, is the integral the student is judged against.
TEST(IntegCaptions, EveryShapesRowsReadAsItsPolynomialAndItsIntegral) {
    // The point separator stays pinned for all rounds, while the rows are spelled and read back as
    // arithmetic.
    test::PinnedDecimalSeparator point{u'.'};
    // A fixed seed keeps the 12 rounds per shape identical on every run.
    std::mt19937 rng(20261214);
    const auto pick = [&](int lo, int hi) {
        return static_cast<float>(std::uniform_int_distribution(lo, hi)(rng));
    };
    for (int n = 1; n <= kPolynomialShapes; ++n) {
        for (int round = 0; round < 12; ++round) {
            const float v = pick(1, 6);
            // uniform_int_distribution is inclusive at both ends, so v runs 1..6 and w runs v +
            // 1..7. That means w > v always holds, as the draw loop requires.
            const DrawnMagnitudes drawn{pick(1, 4), pick(1, 4), pick(1, 5),
                                        pick(static_cast<int>(v) + 1, 7), v};
            const DefiniteIntegralExercise e =
                ShapeExercise(static_cast<PolynomialShape>(n), drawn);
            const CompleteCaptions c = CaptionsOf(e);
            const QString where = QStringLiteral("shape %1, a=%2 b=%3 c=%4 w=%5 v=%6")
                                      .arg(n)
                                      .arg(e.coefA)
                                      .arg(e.coefB)
                                      .arg(e.coefC)
                                      .arg(e.upperBound)
                                      .arg(e.lowerBound);

            // With the '|' slot separators removed, the number row is plain arithmetic. Its value
            // must match integralValue within 1e-4, and an unreadable row fails the assertion.
            const QString numberRow = QString(c.numberRow()).remove(u'|');
            const std::optional<double> number = Arithmetic::Evaluate(numberRow);
            ASSERT_TRUE(number) << where.toStdString() << ": " << numberRow.toStdString();
            EXPECT_NEAR(*number, e.integralValue, 1e-4) << where.toStdString();

            QString letterRow = QString(c.letterRow()).remove(u'|');
            // Substituting the bounds into the letter row must reproduce the number row character
            // for character, so both rows have to share one layout.
            letterRow.replace(u'w', NumText(e.upperBound)).replace(u'v', NumText(e.lowerBound));
            EXPECT_EQ(letterRow, numberRow) << where.toStdString();

            const QString antiderivative = QString(c.antiderivativeRow()).remove(u'|');
            // An unreadable antiderivative becomes NaN, so the difference at the bounds fails the
            // check instead of passing silently.
            const auto at = [&](float q) {
                return Arithmetic::Evaluate(antiderivative, q).value_or(NAN);
            };
            // P(w) − P(v) must equal the same integral, which checks each term's division by 3, 2
            // or 1.
            EXPECT_NEAR(at(e.upperBound) - at(e.lowerBound), e.integralValue, 1e-4)
                << where.toStdString() << ": " << antiderivative.toStdString();

            // The letter row's integrand as shown: the stored "²" only with a Q² term.
            const QString integrand = c.help.letterIntegrandHead +
                                      (e.coefA != 0 ? QStringLiteral("²") : QString()) +
                                      c.help.letterIntegrandTail.value_or(QString());
            // Each spelling of the polynomial must evaluate to e.p at four points, including a
            // negative Q and zero, so a wrong sign or a dropped term shows up.
            for (const QString& polynomial :
                 {integrand, c.posed.statementPolynomial, c.posed.antiderivativeRowPolynomial,
                  c.posed.numberRowIntegrand})
                for (const double q : {-1.5, 0.0, 2.0, 7.0})
                    EXPECT_EQ(Arithmetic::Evaluate(polynomial, q), e.p(q))
                        << where.toStdString() << ": " << polynomial.toStdString() << " at " << q;
        }
    }
}

// The general formulas carry no drawn values, so they are compared as fixed strings, spacing
// included.
TEST(IntegCaptions, GeneralFormulasAreLettersOnly) {
    EXPECT_EQ(GeneralAntiderivativeText(),
              "p=aQ² + bQ + c   =>   P= (a/3)Q³ + (b/2)Q² + (c/1)Q + k");
    EXPECT_EQ(GeneralIntegralText(),
              "((a/3)w³ + (b/2)w² +(c/1)w) - ((a/3)v³ + (b/2)v²  +  (c/1)v)");
}

// --- Judging and the given answer ----------------------------------------------------

struct JudgeRow {
    const char* name;
    PolynomialShape shape;
    DrawnMagnitudes drawn;
    const char* typed;
    bool right;
};

class JudgingIntegral : public testing::TestWithParam<JudgeRow> {};

// The judge compares Val's reading of the typed text with the exercise's integral, not with the
// rounded given answer.
TEST_P(JudgingIntegral, HalfOpenAroundTheUnroundedIntegral) {
    const JudgeRow& row = GetParam();
    const DefiniteIntegralExercise e = ShapeExercise(row.shape, row.drawn);
    const Verdict verdict = JudgeDefiniteIntegral(Val(QString::fromUtf8(row.typed)), e).verdict();
    EXPECT_EQ(verdict, row.right ? Verdict::Right : Verdict::Wrong)
        << "integral " << e.integralValue;
}

// Q² from 1 to 3 is 26/3 = 8.666…; -Q² gives -26/3; Q - 3 from 1 to 5 gives 0.
constexpr DrawnMagnitudes kOneToThree{1, 1, 1, 3, 1};
// Q − 3 from 1 to 5 gives (12.5 − 15) − (0.5 − 3) = 0.
constexpr DrawnMagnitudes kQMinus3{1, 1, 3, 5, 1};
// For 26/3 ≈ 8.6667, 8.665 and 8.67 pass while 8.66 and 8.672 fail. Empty text reads as 0, "8,67"
// reads only up to the comma, and ±1e999 is judged wrong.
INSTANTIATE_TEST_SUITE_P(
    Integ, JudgingIntegral,
    testing::Values(
        JudgeRow{"roundedIsRight", PolynomialShape::PZZ, kOneToThree, "8.67", true},
        JudgeRow{"lowEndInside", PolynomialShape::PZZ, kOneToThree, "8.665", true},
        JudgeRow{"belowLowEnd", PolynomialShape::PZZ, kOneToThree, "8.66", false},
        JudgeRow{"aboveHighEnd", PolynomialShape::PZZ, kOneToThree, "8.672", false},
        JudgeRow{"negativeRounded", PolynomialShape::MZZ, kOneToThree, "-8.67", true},
        JudgeRow{"negativeWithoutSign", PolynomialShape::MZZ, kOneToThree, "8.67", false},
        JudgeRow{"emptyIsZeroAndRightForAZeroIntegral", PolynomialShape::ZPM, kQMinus3, "", true},
        JudgeRow{"emptyIsZeroAndWrongOtherwise", PolynomialShape::PZZ, kOneToThree, "", false},
        JudgeRow{"pastedCommaStopsTheReading", PolynomialShape::PZZ, kOneToThree, "8,67", false},
        JudgeRow{"beyondTheDoubleRange", PolynomialShape::PZZ, kOneToThree, "1e999", false},
        JudgeRow{"beyondTheDoubleRangeBelow", PolynomialShape::MZZ, kOneToThree, "-1e999", false}),
    test::RowName<JudgeRow>);

// With a comma pinned, the given answer is rounded to hundredths (26/3 gives 8,67), and whole
// values print without decimals (5 from 1 to 7 gives 30).
TEST(IntegGivenAnswer, RoundedToHundredthsWithTheRegionalSeparatorAndTypedBackIsRight) {
    test::PinnedDecimalSeparator comma{u','};
    struct {
        PolynomialShape shape;
        DrawnMagnitudes drawn;
        const char* given;
    } const rows[] = {{PolynomialShape::PZZ, kOneToThree, "8,67"},
                      {PolynomialShape::MZZ, kOneToThree, "-8,67"},
                      {PolynomialShape::ZPM, kQMinus3, "0"},
                      {PolynomialShape::ZZP, {1, 1, 5, 7, 1}, "30"}};
    for (const auto& row : rows) {
        const DefiniteIntegralExercise e = ShapeExercise(row.shape, row.drawn);
        // Replacing the comma with a point, as the key rule does for typed text, lets Val read the
        // whole number, so the given answer always judges as right.
        const QString given = GivenAnswerOf(e);
        EXPECT_EQ(given, QString::fromUtf8(row.given));
        // The key rule turns the student's comma into a point.
        EXPECT_EQ(JudgeDefiniteIntegral(Val(QString(given).replace(u',', u'.')), e).verdict(),
                  Verdict::Right);
    }
}

} // namespace
} // namespace nbx
