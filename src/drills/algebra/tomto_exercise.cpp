/*
 * Makes, judges and writes out the exercise of two lines. MakeTwoLinesExercise draws six
 * coefficients and a form, passes them to TwoLinesFrom, and repeats with a new seed until the
 * intersection lies in the first quadrant. TwoLinesFrom replaces zero coefficients, finds whether
 * the lines intersect, are parallel or coincide, and rounds the intersection to hundredths. Form a
 * writes a line as P = aQ + b, and form b as cP + aQ + b = 0. The judging, plotting and
 * worked-solution functions only read the finished TwoLinesExercise.
 */
#include "drills/algebra/tomto_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/judging.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <cmath>

namespace nbx {

namespace {

float orIfZero(float v, float replacement) {
    return v == 0 ? replacement : v;
}

QString signOf(float v) {
    return v < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

// "-" before a quotient below zero, else nothing.
QString minusIfNegative(float quotient) {
    return quotient < 0 ? QStringLiteral("-") : QString();
}

// The sign of b goes into the joining text, so b = -3 gives " - " followed by NumText(3).
QString formALine(const QString& name, float a, float b) {
    const QString tail =
        b < 0 ? QStringLiteral(" - ") + NumText(-b) : QStringLiteral(" + ") + NumText(b);
    return name + QStringLiteral("P = ") + NumText(a) + QStringLiteral("Q") + tail;
}

// The signs of a and b are written apart from their absolute values. The line ends in " =  0",
// with two spaces before the 0.
QString formBLine(float c, float a, float b) {
    return NumText(c) + QStringLiteral("P ") + signOf(a) + QStringLiteral(" ") +
           NumText(std::fabs(a)) + QStringLiteral("Q ") + signOf(b) + QStringLiteral(" ") +
           NumText(std::fabs(b)) + QStringLiteral(" = ") + QStringLiteral(" 0");
}

} // namespace

TwoLinesExercise MakeTwoLinesExercise(ZeroReplacement zeros) {
    for (;;) {
        Randomize();
        TwoLinesDraw draw;
        draw.a1 = DrawSymmetric(10);
        draw.c1 = DrawSymmetric(10);
        draw.b1 = DrawSymmetric(10);
        draw.a2 = DrawSymmetric(10);
        draw.c2 = DrawSymmetric(10);
        draw.b2 = DrawSymmetric(10);
        // An Int(2·Rnd) of 0 picks form a, and anything else picks form b.
        draw.form = static_cast<float>(Int(2.0 * static_cast<double>(Rnd()))) == 0
                        ? EquationForm::A
                        : EquationForm::B;
        const TwoLinesExercise exercise = TwoLinesFrom(draw, zeros);
        if (InFirstQuadrant(exercise))
            return exercise;
    }
}

TwoLinesExercise TwoLinesFrom(const TwoLinesDraw& draw, ZeroReplacement zeros) {
    // The first exercise of a visit replaces a zero a1 with 3 and a zero b1 with 2, instead of 7
    // and 3.
    const bool timer = zeros == ZeroReplacement::StartTimer;
    TwoLinesExercise e;
    e.form = draw.form;
    e.b2 = orIfZero(draw.b2, 5);
    e.a2 = orIfZero(draw.a2, 1);
    e.c1 = orIfZero(draw.c1, 1);
    e.c2 = orIfZero(draw.c2, 1);
    e.a1 = orIfZero(draw.a1, timer ? 3 : 7);
    e.b1 = orIfZero(draw.b1, timer ? 2 : 3);
    // Equal a coefficients make both b coefficients non-negative, in both forms. For example, b1 =
    // -3 and b2 = 3 both become 3.
    if (e.a2 - e.a1 == 0) {
        e.b1 = std::fabs(e.b1);
        e.b2 = std::fabs(e.b2);
    }
    const float a1 = e.a1, a2 = e.a2, c1 = e.c1, c2 = e.c2, b1 = e.b1, b2 = e.b2;
    float d = 0, q = 0, p = 0;
    if (draw.form == EquationForm::A) {
        d = a2 - a1;
        // Here a1 = a2, so a1/a2 is 1 and the test is b1 = b2. With b1 = 3 and b2 = 5 it gives 1 -
        // 0.6 ≠ 0, so the lines are parallel.
        if (d == 0) {
            e.relation = a1 / a2 - b1 / b2 != 0 ? LineRelation::Parallel : LineRelation::Coinciding;
        } else {
            q = (b1 - b2) / d;
            p = (a2 * b1 - a1 * b2) / d;
        }
        e.line1 = formALine(QStringLiteral("l: "), a1, b1);
        e.line2 = formALine(QStringLiteral("m: "), a2, b2);
    } else {
        // Cramer's rule on cP + aQ = -b, where d is the negated determinant. The replacements
        // above make a1, c1 and b1 non-zero, so the ratios below never divide by zero.
        d = a1 * c2 - a2 * c1;
        if (d == 0) {
            const bool sameRatios = a2 / a1 == c2 / c1 && c2 / c1 == b2 / b1;
            e.relation = sameRatios ? LineRelation::Coinciding : LineRelation::Parallel;
        } else {
            p = (a2 * b1 - a1 * b2) / d;
            q = (c1 * b2 - c2 * b1) / d;
        }
        e.line1 = formBLine(c1, a1, b1);
        e.line2 = formBLine(c2, a2, b2);
    }
    if (d != 0) {
        e.relation = LineRelation::Intersecting;
        e.intersectionQ = RoundToHundredths(RoundQToHundredthsSigned(q));
        // P·100 is formed in single precision: 0.525 held as 0.52499998 gives 0.52.
        e.intersectionP = RoundToHundredths(p);
    }
    return e;
}

// Zero counts as inside the quadrant.
bool InFirstQuadrant(const TwoLinesExercise& exercise) {
    return exercise.intersectionQ >= 0 && exercise.intersectionP >= 0;
}

Judgement JudgeTwoLines(std::optional<LineRelation> chosen, double typedP, double typedQ,
                        const TwoLinesExercise& exercise) {
    // The typed values are compared exactly with the stored rounded intersection. The flags are in
    // the order P box, Q box, then the options.
    const bool pWrong = !IsRight(Tolerance::Exact, typedP, exercise.intersectionP);
    const bool qWrong = !IsRight(Tolerance::Exact, typedQ, exercise.intersectionQ);
    // A wrong relation marks the options together with any wrong value. A right relation that is
    // not intersecting ignores the typed numbers.
    if (chosen != exercise.relation)
        return Judgement{.wrong = {pWrong, qWrong, true}};
    if (*chosen == LineRelation::Intersecting)
        return Judgement{.wrong = {pWrong, qWrong, false}};
    return Judgement{.wrong = {false, false, false}};
}

// An intersection at Q = 12, P = 3 gives the 100 scale.
int AxisMaxOf(const TwoLinesExercise& exercise) {
    return exercise.intersectionQ > 10 || exercise.intersectionP > 10 ? 100 : 10;
}

// Form b's cP + aQ + b = 0 is solved as P = (-a/c)Q - b/c. c is never 0 after the zero
// replacement.
TwoEquationLine PlotLineOf(const TwoLinesExercise& e, int line) {
    const float a = line == 1 ? e.a1 : e.a2;
    const float b = line == 1 ? e.b1 : e.b2;
    const float c = line == 1 ? e.c1 : e.c2;
    if (e.form == EquationForm::B)
        return {-a / c, -b / c};
    return {a, b};
}

QString GivenQ(const TwoLinesExercise& exercise) {
    return NumText(exercise.intersectionQ);
}

QString GivenP(const TwoLinesExercise& exercise) {
    return NumText(exercise.intersectionP);
}

bool HelpShowsSolution(const TwoLinesExercise& e) {
    if (!e.form)
        return false;
    // For form b, the ratio test a1/a2 ≠ c1/c2 matches d ≠ 0 in TwoLinesFrom. The solution is
    // therefore shown just when the lines intersect.
    if (*e.form == EquationForm::A)
        return e.a1 != e.a2;
    return e.a1 / e.a2 != e.c1 / e.c2;
}

FormASolution FormASolutionOf(const TwoLinesExercise& e) {
    const float a1 = e.a1, a2 = e.a2, b1 = e.b1, b2 = e.b2;
    // (b2 - b1)/(a1 - a2) equals Q. Its sign is taken once, so the fraction shows absolute values
    // behind one leading minus; b2 - b1 = -4 over 2 reads "-" followed by 4/2.
    const QString s = minusIfNegative((b2 - b1) / (a1 - a2));
    const QString fraction =
        s + NumText(std::fabs(b2 - b1)) + QStringLiteral("/") + NumText(std::fabs(a1 - a2));
    const QString b1Term = signOf(b1) + QStringLiteral(" ") + NumText(std::fabs(b1));
    return {
        .sidesEqual = NumText(a1) + QStringLiteral("Q ") + b1Term + QStringLiteral(" = ") +
                      NumText(a2) + QStringLiteral("Q ") + signOf(b2) + QStringLiteral(" ") +
                      NumText(std::fabs(b2)) + QStringLiteral(" =>"),
        .collected = QStringLiteral("(") + NumText(a1) + QStringLiteral(" - ") + Bracketed(a2) +
                     QStringLiteral(") * Q = ") + NumText(b2) + QStringLiteral(" - ") +
                     Bracketed(b1) + QStringLiteral(" =>"),
        .q = QStringLiteral("Q = ") + fraction + QStringLiteral(" = ") + NumText(e.intersectionQ),
        .p = QStringLiteral("P = ") + NumText(a1) + QStringLiteral("*(") + fraction +
             QStringLiteral(") ") + b1Term + QStringLiteral(" = ") + NumText(e.intersectionP),
    };
}

FormBSolution FormBSolutionOf(const TwoLinesExercise& e) {
    const float a1 = e.a1, a2 = e.a2, c1 = e.c1, c2 = e.c2, b1 = e.b1, b2 = e.b2;
    // Q = n/m, since n and m are the numerator and denominator of TwoLinesFrom's Q with both signs
    // flipped.
    const float n = b1 * c2 - b2 * c1;
    const float m = a2 * c1 - a1 * c2;
    const QString s = minusIfNegative(n / m);
    return {
        .numerator = NumText(b1) + QStringLiteral("*") + Bracketed(c2) + QStringLiteral(" - ") +
                     Bracketed(b2) + QStringLiteral("*") + Bracketed(c1),
        .denominator = NumText(a2) + QStringLiteral("*") + Bracketed(c1) + QStringLiteral(" - ") +
                       Bracketed(a1) + QStringLiteral("*") + Bracketed(c2),
        .qValue = QStringLiteral("= ") + s + NumText(std::fabs(n)) + QStringLiteral("/") +
                  NumText(std::fabs(m)) + QStringLiteral(" = ") + NumText(e.intersectionQ),
        .equationI = QStringLiteral("I   ") + NumText(c1) + QStringLiteral("*P ") + signOf(a1) +
                     QStringLiteral(" ") + NumText(std::fabs(a1)) + QStringLiteral("*(") +
                     NumText(n) + QStringLiteral("/") + NumText(m) + QStringLiteral(")") +
                     signOf(b1) + NumText(std::fabs(b1)) + QStringLiteral(" = 0 "),
        .p = QStringLiteral("=> P = ") + NumText(e.intersectionP),
    };
}

} // namespace nbx
