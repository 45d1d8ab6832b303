/*
 * Checks the derivative drill's exercise model by scripting every random draw through
 * ScriptedRandom, building exercises with MakeDerivativeExercise or DrawDerivativePass, and
 * comparing what TextsOf, JudgeDerivative, GivenAnswerOf and the tangent and curve helpers return.
 * Table rows pin the exact texts for chosen shapes, blanks included. A small recursive-descent
 * Evaluator then reads the same texts back as arithmetic, so that every shape from 1 to 50 over a
 * grid of draws is checked against P(q) and derivativeAtQ. Further tests cover the loop that
 * redraws while |P(q)| exceeds 60, a frozen random clock, the judging window and the tangent and
 * curve ends.
 */
#include "drills/differentiation/diff_exercise.h"

#include "drills/differentiation/scripted_draws.h"
#include "platform/random.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace nbx {
namespace {

using test::ScriptedRandom;

using Draws = test::DerivativeDraws;

// Runs one full pose and checks that it used exactly the scripted values and re-seeded once, so a
// row with one draw too many or too few fails here instead of shifting the draws of later tests.
DerivativeExercise pose(const Draws& draws) {
    ScriptedRandom script(draws.values());
    const DerivativeExercise e = MakeDerivativeExercise();
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.reseeds(), 1u);
    return e;
}

// --- The four texts, character for character -------------------------------------------

struct TextRow {
    const char* name;
    Draws draws;
    // An empty panelPolynomial means the panel copy must equal polynomial; the cubic rows pass
    // `same` for that.
    QString polynomial, panelPolynomial, substitution, derivative;
    // Expected derivative at q, always a whole number, so it can be compared exactly with
    // derivativeAtQ and printed by QString::number without a fraction.
    float f;
};

class DiffShapeTexts : public testing::TestWithParam<TextRow> {};

TEST_P(DiffShapeTexts, ComeOutCharacterForCharacter) {
    const TextRow& row = GetParam();
    const DerivativeExercise e = pose(row.draws);
    const DerivativeTexts t = TextsOf(e);
    EXPECT_EQ(t.polynomial, row.polynomial);
    EXPECT_EQ(t.panelPolynomial,
              row.panelPolynomial.isEmpty() ? row.polynomial : row.panelPolynomial);
    EXPECT_EQ(t.substitution, row.substitution);
    EXPECT_EQ(t.derivative, row.derivative);
    // Exact float equality is sound because the derivative values are whole numbers, which the
    // read-back test asserts for every shape and draw.
    EXPECT_EQ(e.derivativeAtQ, row.f);
    const QString q = QString::number(row.draws.q);
    EXPECT_EQ(t.pointQ, q);
    // For the shape1 row, q = 2 and f = 14 give "P'(2)=14".
    EXPECT_EQ(t.derivativeValue, "P'(" + q + ")=" + QString::number(row.f));
    EXPECT_EQ(t.substitutionLead, "For Q = " + q + " fås");
}

const QString same; // the panel's copy is the polynomial itself

// Rows pin blanks as well as symbols, and the panel copies of the quadratic shapes differ from the
// polynomial. Worked examples: shape1 with a = 3, b = 2, q = 2 gives P'(2) = 2·3·2 + 2 = 14, and
// shape49 with q = 2 gives 3·(-1)·2² - 2·2·2 - 3 = -12 - 8 - 3 = -23.
INSTANTIATE_TEST_SUITE_P(Shapes, DiffShapeTexts,
                         testing::Values(TextRow{"shape1_trailing_blank_tight_plus",
                                                 {3, 2, 5, 1, 2, 1},
                                                 "P=  3Q² +2Q +5 ",
                                                 "P= 3Q² +2Q +5 ",
                                                 "P'(2)=2·3·2+2",
                                                 "P'=2·3Q +2",
                                                 14},
                                         TextRow{"shape8_spaced_minus_in_Label5_only",
                                                 {1, 3, 1, 1, 4, 8},
                                                 "P=  1Q² - 3Q",
                                                 "P= 1Q² -3Q",
                                                 "P'(4)=2·1·4-3",
                                                 "P'=2·1Q - 3",
                                                 5},
                                         TextRow{"shape10_negative_a_bracketed",
                                                 {3, 2, 5, 1, 2, 10},
                                                 "P= -3Q² +2Q +5",
                                                 "P=-3Q² +2Q +5",
                                                 "P'(2)=2·(-3)·2+2",
                                                 "P'=2·(-3)Q + 2",
                                                 -10},
                                         TextRow{"shape18_cubic",
                                                 {3, 1, 3, 4, 1, 18, 2},
                                                 "P=  2Q³ +1Q² +3Q-4",
                                                 same,
                                                 "P'(1)=3·2·1² +2·1·1+3",
                                                 "P'=3·2Q² +2·1Q + 3",
                                                 11},
                                         TextRow{"shape35_tight_plus_c",
                                                 {3, 4, 2, 3, 1, 35, 1},
                                                 "P=  1Q³ +2Q-3",
                                                 same,
                                                 "P'(1)=3·1·1² +2",
                                                 "P'=3·1Q² +2",
                                                 5},
                                         TextRow{"shape49_all_negative",
                                                 {1, 2, 3, 4, 2, 49, 1},
                                                 "P= -1Q³ -2Q² -3Q-4",
                                                 same,
                                                 "P'(2)=3·(-1)·2² -2·2·2-3",
                                                 "P'=3·(-1)Q² - 2·2Q - 3",
                                                 -23},
                                         TextRow{"shape21_blank_after_b",
                                                 {1, 2, 4, 3, 1, 21, 1},
                                                 "P=  1Q³ +2Q² +3",
                                                 same,
                                                 "P'(1)=3·1·1² +2·2·1",
                                                 "P'=3·1Q² +2·2Q ",
                                                 7},
                                         TextRow{"shape25_blank_after_b",
                                                 {1, 3, 4, 3, 2, 25, 2},
                                                 "P=  2Q³ +3Q²",
                                                 same,
                                                 "P'(2)=3·2·2² +2·3·2",
                                                 "P'=3·2Q² +2·3Q ",
                                                 36},
                                         TextRow{"shape34_trailing_blank_in_both",
                                                 {1, 4, 4, 3, 3, 34, 1},
                                                 "P=  1Q³ -4Q² ",
                                                 same,
                                                 "P'(3)=3·1·3² -2·4·3",
                                                 "P'=3·1Q² -2·4Q",
                                                 3},
                                         TextRow{"shape36_spaced_two",
                                                 {1, 1, 4, 5, 2, 36, 2},
                                                 "P=  2Q³ -1Q² +5",
                                                 same,
                                                 "P'(2)=3·2·2² -2·1·2",
                                                 "P'=3·2Q² - 2·1Q",
                                                 20},
                                         TextRow{"shape37_spaced_two",
                                                 {1, 2, 3, 4, 1, 37, 1},
                                                 "P=  1Q³ -2Q² -3Q+4",
                                                 same,
                                                 "P'(1)=3·1·1² -2·2·1-3",
                                                 "P'=3·1Q² - 2·2Q - 3",
                                                 -4},
                                         TextRow{"shape38_spaced_two",
                                                 {1, 1, 5, 2, 1, 38, 2},
                                                 "P=  2Q³ -1Q² +5Q-2",
                                                 same,
                                                 "P'(1)=3·2·1² -2·1·1+5",
                                                 "P'=3·2Q² - 2·1Q + 5",
                                                 9},
                                         TextRow{"shape27_only_the_cube",
                                                 {1, 1, 1, 1, 3, 27, 2},
                                                 "P=  2Q³",
                                                 same,
                                                 "P'(3)=3·2·3²",
                                                 "P'=3·2Q²",
                                                 54},
                                         TextRow{"shape2_only_the_square",
                                                 {3, 1, 1, 1, 2, 2},
                                                 "P=  3Q²",
                                                 "P= 3Q²",
                                                 "P'(2)=2·3·2",
                                                 "P'=2·3Q",
                                                 12}),
                         test::RowName<TextRow>);

// Runs shapes 1 to 50 with every draw at 1. Cubic shapes (17 and up) must show the polynomial
// unchanged in the panel. Quadratic shapes must show it with the character after "P=" removed, and
// shape 8 must also tighten " - " to " -".
TEST(DiffTexts, CubicCopyEqualsThePolynomialAndQuadraticDropsOneBlank) {
    for (int shape = 1; shape <= 50; ++shape) {
        // Only cubic shapes take the seventh draw, and pose insists the script is used up, so the
        // seventh value is supplied only from shape 17 on.
        const Draws draws{1, 1, 1, 1, 1, shape, shape >= 17 ? std::optional<int>(1) : std::nullopt};
        const DerivativeTexts t = TextsOf(pose(draws));
        if (shape >= 17) {
            EXPECT_EQ(t.panelPolynomial, t.polynomial) << "shape " << shape;
        } else {
            QString dropped = t.polynomial;
            // Index 2 is the character right after "P=": "P=  3Q² +2Q +5 " becomes "P= 3Q² +2Q +5
            // ", and "P= -3Q² ..." becomes "P=-3Q² ...".
            dropped.remove(2, 1);
            if (shape == 8)
                dropped.replace(QStringLiteral(" - "), QStringLiteral(" -"));
            EXPECT_EQ(t.panelPolynomial, dropped) << "shape " << shape;
        }
    }
}

// --- Reading the texts back as arithmetic ----------------------------------------------

// Evaluates the formula texts the window writes: whole numbers, + and -,
// "·", implied products ("3Q"), "²" and "³", brackets and the variable Q.
class Evaluator {
public:
    Evaluator(const QString& text, double q) : s_(text), q_(q) {}

    // Reads the whole text as one sum. It gives nullopt if any atom failed or anything but blanks
    // is left over, so a stray symbol makes the caller's comparison fail instead of being ignored.
    std::optional<double> value() {
        const double v = sum();
        skipBlanks();
        if (!ok_ || i_ != s_.size())
            return std::nullopt;
        return v;
    }

private:
    void skipBlanks() {
        while (i_ < s_.size() && s_[i_] == u' ')
            ++i_;
    }
    // Peeks at the next non-blank character without consuming it; each caller advances i_ itself
    // once it accepts the symbol.
    bool at(char16_t c) {
        skipBlanks();
        return i_ < s_.size() && s_[i_] == c;
    }
    // Left-associative. At Q = 1, "3Q-4" reads as the product 3 then minus 4, giving -1.
    double sum() {
        double v = product();
        for (;;) {
            if (at(u'+')) {
                ++i_;
                v += product();
            } else if (at(u'-')) {
                ++i_;
                v -= product();
            } else {
                return v;
            }
        }
    }
    // Explicit "·" and implied products bind tighter than + and -. At Q = 2, "2·(-3)Q" gives 2 ·
    // (-3) = -6 and then -6 · 2 = -12.
    double product() {
        double v = power();
        for (;;) {
            if (at(u'·')) {
                ++i_;
                v *= power();
            } else if (at(u'Q') || at(u'(')) {
                v *= power(); // an implied product
            } else {
                return v;
            }
        }
    }
    // The exponent applies to the atom alone, so "3Q²" is 3 · Q², and at Q = 2 "3Q³" gives 24
    // rather than 216.
    double power() {
        double v = atom();
        if (at(u'²')) {
            ++i_;
            v = v * v;
        } else if (at(u'³')) {
            ++i_;
            v = v * v * v;
        }
        return v;
    }
    // Handles unary minus, Q, a bracketed sum and a whole number. Anything else, including running
    // off the end, clears ok_ and returns 0, and value() then reports nullopt.
    double atom() {
        skipBlanks();
        if (i_ >= s_.size()) {
            ok_ = false;
            return 0;
        }
        const QChar c = s_[i_];
        // Unary minus negates a power, so "-3²" reads as -(3²) = -9; "(-3)" goes through the
        // bracket case instead.
        if (c == u'-') {
            ++i_;
            return -power();
        }
        if (c == u'Q') {
            ++i_;
            return q_;
        }
        if (c == u'(') {
            ++i_;
            const double v = sum();
            if (!at(u')'))
                ok_ = false;
            ++i_;
            return v;
        }
        if (!c.isDigit()) {
            ok_ = false;
            return 0;
        }
        double v = 0;
        // Digits are accumulated in base 10. There is no decimal point, since the texts hold only
        // whole numbers.
        while (i_ < s_.size() && s_[i_].isDigit())
            v = v * 10 + s_[i_++].digitValue();
        return v;
    }

    QString s_;
    double q_;
    // Current read position in s_; it only moves forward.
    qsizetype i_ = 0;
    // Cleared by any failed atom or missing ")" and never set back, so one error spoils the whole
    // value.
    bool ok_ = true;
};

// Evaluates what follows the first "=": "P'(2)=2·3·2+2" yields 14. A text without "=" gives
// nullopt, which never equals the expected double.
std::optional<double> rightSide(const QString& text, double q) {
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return Evaluator(text.mid(eq + 1), q).value();
}

TEST(DiffTexts, ReadBackAsArithmeticGivePAndFOverEveryShapeAndDraw) {
    for (int shape = 1; shape <= 50; ++shape) {
        const bool cubic = shape >= 17;
        // Every a and q; b, c and d at two values each, none of them 1, so
        // that a lost factor or term changes the value.
        for (int a = 1; a <= (cubic ? 2 : 3); ++a)
            for (int b : {2, 4})
                for (int c : {2, 5})
                    for (int d : {3, 5})
                        for (int q = 1; q <= 5; ++q) {
                            // Cubic shapes hold the first draw at 1 and carry a in the seventh
                            // draw, which is the coefficient the cubic rows show (seven draws {3,
                            // 1, 3, 4, 1, 18, 2} give 2Q³).
                            const Draws draws{cubic ? 1 : a,
                                              b,
                                              c,
                                              d,
                                              q,
                                              shape,
                                              cubic ? std::optional<int>(a) : std::nullopt};
                            ScriptedRandom script(draws.values());
                            // DrawDerivativePass is called instead of MakeDerivativeExercise,
                            // whose redraw loop would want a further pass whenever |P(q)| exceeds
                            // 60 for these grid draws.
                            const DerivativeExercise e = DrawDerivativePass();
                            const DerivativeTexts t = TextsOf(e);
                            const double p = e.P(q);
                            const double f = e.derivativeAtQ;
                            // Both polynomial texts must evaluate to P(q), and both derivative
                            // texts to derivativeAtQ, with exact equality, so a dropped factor,
                            // term or sign shows up as a different number.
                            ASSERT_EQ(rightSide(t.polynomial, q), p) << t.polynomial.toStdString();
                            ASSERT_EQ(rightSide(t.panelPolynomial, q), p)
                                << t.panelPolynomial.toStdString();
                            ASSERT_EQ(rightSide(t.derivative, q), f) << t.derivative.toStdString();
                            ASSERT_EQ(rightSide(t.substitution, q), f)
                                << t.substitution.toStdString();
                            // Pins the derivative as a whole number; the exact float comparisons
                            // elsewhere rely on it.
                            ASSERT_EQ(f, std::round(f));
                        }
    }
}

// --- The draw pass ---------------------------------------------------------------------

TEST(DiffDraws, OnlyCubicShapesDrawASeventhTimeAndNeverKeepAThree) {
    // Quadratic: six draws, a may be 3.
    const DerivativeExercise quadratic = pose({3, 1, 1, 1, 1, 16});
    // The drawn 3 is kept for a quadratic shape, and shape 16 gives it the minus sign.
    EXPECT_EQ(quadratic.coefA, -3);
    EXPECT_EQ(quadratic.degree(), Degree::Quadratic);
    // Cubic: the first a of 3 is drawn again from 1..2.
    const DerivativeExercise cubic = pose({3, 1, 1, 1, 1, 17, 2});
    // The seventh draw, 2, replaces the first draw's 3.
    EXPECT_EQ(cubic.coefA, 2);
    EXPECT_EQ(cubic.degree(), Degree::Cubic);
}

TEST(DiffDraws, AQuadraticKeepsItsDrawnDUnused) {
    const DerivativeExercise e = pose({1, 1, 1, 4, 1, 1});
    EXPECT_EQ(e.coefD, 4);
    // d = 4 is stored, yet P(1) = 1 + 1 + 1 = 3, because a quadratic leaves d out of P.
    EXPECT_EQ(e.P(1), 3);
}

struct RedrawRow {
    const char* name;
    Draws first;
    double pq; // P(q) of the first pass (the second is 3)
    // Whether the first pass is accepted; if not, the second pass {1, 1, 1, 1, 1, 1} is appended
    // to the script.
    bool kept;
};

class DiffRedraw : public testing::TestWithParam<RedrawRow> {};

// The second pass is told apart by exerciseKind 1 and P(1) = 3. The reseed count must match the
// number of passes used.
TEST_P(DiffRedraw, RepeatsTheWholePassWhileThePointLeavesThePlot) {
    const RedrawRow& row = GetParam();
    const Draws second{1, 1, 1, 1, 1, 1}; // P(1) = 3
    std::vector<float> script = row.first.values();
    if (!row.kept) {
        const std::vector<float> more = second.values();
        script.insert(script.end(), more.begin(), more.end());
    }
    ScriptedRandom random(script);
    const DerivativeExercise e = MakeDerivativeExercise();
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.reseeds(), row.kept ? 1u : 2u) << "one re-seed per pass";
    EXPECT_EQ(e.exerciseKind, row.kept ? row.first.shape : 1);
    EXPECT_EQ(e.P(e.pointQ), row.kept ? row.pq : 3);
}

// 60 and -60 are kept and 61 is redrawn, so the bound is |P(q)| ≤ 60 inclusive. Worked example:
// shape 1 with a = 3, b = 3, c = 1, q = 4 gives 3·4² + 3·4 + 1 = 61.
INSTANTIATE_TEST_SUITE_P(
    Edges, DiffRedraw,
    testing::Values(RedrawRow{"sixty_kept", {3, 3, 1, 1, 4, 3}, 60, true},
                    RedrawRow{"minus_sixty_kept", {3, 3, 1, 1, 4, 15}, -60, true},
                    RedrawRow{"sixty_one_redrawn", {3, 3, 1, 1, 4, 1}, 61, false},
                    RedrawRow{"cubic_beyond_redrawn", {1, 4, 5, 5, 5, 17, 2}, 375, false}),
    test::RowName<RedrawRow>);

// With the clock fixed at 42, 200 exercises must each stay inside the plot, have a nonzero a and,
// for cubic shapes, |a| below 3. More than 50 distinct (kind, a, q) triples show that successive
// poses do not restart the same sequence.
TEST(DiffDraws, EndsAndNeverLeavesThePlotWithAFrozenClock) {
    SetRandomClockForTesting([] { return std::uint64_t{42}; });
    std::set<std::tuple<int, float, float>> seen;
    for (int i = 0; i < 200; ++i) {
        const DerivativeExercise e = MakeDerivativeExercise();
        ASSERT_LE(std::fabs(e.P(e.pointQ)), 60);
        ASSERT_NE(std::fabs(e.coefA), 0);
        if (e.degree() == Degree::Cubic) {
            ASSERT_LT(std::fabs(e.coefA), 3);
        }
        seen.emplace(e.exerciseKind, e.coefA, e.pointQ);
    }
    // Passes an empty function so the frozen clock does not reach later tests.
    SetRandomClockForTesting({});
    EXPECT_GT(seen.size(), 50u) << "a frozen clock must not replay the same exercise";
}

// --- DiffJudging, giving and the tangents --------------------------------------------------

struct JudgeRow {
    const char* name;
    float f;
    // The number as read from the answer box; the row names show that an empty box counts as 0.
    double typed;
    bool right;
};

class DiffJudging : public testing::TestWithParam<JudgeRow> {};

// The window includes its upper end and excludes its lower one: for f = 14, 14.005 is right and
// 13.995 is wrong, and for f = -10, -9.995 is right and -10.005 is wrong. Infinity and NaN are
// always wrong.
TEST_P(DiffJudging, IsHalfOpenAroundTheUnroundedAnswer) {
    DerivativeExercise e;
    e.derivativeAtQ = GetParam().f;
    EXPECT_EQ(JudgeDerivative(GetParam().typed, e).verdict(),
              GetParam().right ? Verdict::Right : Verdict::Wrong);
}

INSTANTIATE_TEST_SUITE_P(Edges, DiffJudging,
                         testing::Values(JudgeRow{"upper_end_right", 14, 14.005, true},
                                         JudgeRow{"lower_end_wrong", 14, 13.995, false},
                                         JudgeRow{"inside_right", 14, 14.004, true},
                                         JudgeRow{"negative_upper_right", -10, -9.995, true},
                                         JudgeRow{"negative_lower_wrong", -10, -10.005, false},
                                         JudgeRow{"empty_box_right_for_zero", 0, 0, true},
                                         JudgeRow{"empty_box_wrong_otherwise", 5, 0, false},
                                         JudgeRow{"infinity_wrong", 5, HUGE_VAL, false},
                                         JudgeRow{"nan_wrong", 5, std::nan(""), false}),
                         test::RowName<JudgeRow>);

// The given answer is derivativeAtQ printed as a whole number with its own minus sign.
TEST(DiffAnswer, GivenAnswerIsTheWholeNumberWithItsMinus) {
    DerivativeExercise e;
    e.derivativeAtQ = -23;
    EXPECT_EQ(GivenAnswerOf(e), "-23");
    e.derivativeAtQ = 14;
    EXPECT_EQ(GivenAnswerOf(e), "14");
}

// Quadratic: q = 2, P(2) = 21, F = 14, half-width 3. The ends are x = 2 + 3 = 5 with y = 21 + 14·3
// = 63, and x = -1 with y = 21 - 42 = -21, listed right end first. The flat call shows
// kTypedTangentHalfWidth spanning x from 4 to 0.
TEST(DiffTangent, RunsThroughThePointFromRightToLeft) {
    const DerivativeExercise e = pose({3, 2, 5, 1, 2, 1}); // P = 3Q² + 2Q + 5, q = 2, P(2) = 21
    EXPECT_EQ(ExpectedTangentHalfWidth(e), 3);
    const TangentEnds expected = TangentThrough(e, e.derivativeAtQ, 3);
    EXPECT_EQ(std::tie(expected.x1, expected.y1, expected.x2, expected.y2),
              std::make_tuple(5.0, 63.0, -1.0, -21.0));
    const TangentEnds flat = TangentThrough(e, 0, kTypedTangentHalfWidth);
    EXPECT_EQ(std::tie(flat.x1, flat.y1, flat.x2, flat.y2), std::make_tuple(4.0, 21.0, 0.0, 21.0));

    const DerivativeExercise cubic = pose({1, 1, 1, 1, 1, 27, 1});
    EXPECT_EQ(ExpectedTangentHalfWidth(cubic), 2);
}

// An infinite typed slope yields non-finite y ends; the window test for out-of-range slopes
// expects nothing to be drawn in that case.
TEST(DiffTangent, AnInfiniteSlopeGivesNoFiniteEnd) {
    const DerivativeExercise e = pose({3, 2, 5, 1, 2, 1});
    const TangentEnds steep = TangentThrough(e, HUGE_VAL, 2);
    EXPECT_FALSE(std::isfinite(steep.y1));
    EXPECT_FALSE(std::isfinite(steep.y2));
}

// A quadratic is traced from x = -10 until |P| passes 2000, and a cubic from x = -7 until |P|
// passes 5000; the window test confirms that the trace stops on the limit.
TEST(DiffCurve, QuadraticFromMinusTenCubicFromMinusSeven) {
    const CurveTrace quadratic = CurveTraceOf(pose({1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(std::tie(quadratic.x0, quadratic.limit), std::make_tuple(-10.0, 2000.0));
    const CurveTrace cubic = CurveTraceOf(pose({1, 1, 1, 1, 1, 17, 1}));
    EXPECT_EQ(std::tie(cubic.x0, cubic.limit), std::make_tuple(-7.0, 5000.0));
}

} // namespace
} // namespace nbx
