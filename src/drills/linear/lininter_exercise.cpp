#include "drills/linear/lininter_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <cmath>

namespace nbx {

namespace {

// Half the size of a cross and the length of an arrowhead's strokes in x and in y.
constexpr double kArrow = 0.35;

QString PointText(const QString& letter, float q, float p) {
    return letter + QStringLiteral(" : ( ") + NumText(q) + QStringLiteral(" ; ") + NumText(p) +
           QStringLiteral(" )");
}

// The points of an attempt; false when the attempt is to be drawn again.
bool DrawPoints(InterpolationExercise& e) {
    e.qA = DrawWhole(10, 1);
    e.pA = DrawWhole(10, 1);
    e.qB = DrawWhole(10, 1);
    e.pB = DrawWhole(10, 1);
    if (e.qB == e.qA || e.pB == e.pA)
        return false;
    const InterpolationLine line = LineThrough(e);
    e.lineSlope = line.slope;
    e.lineIntercept = line.intercept;
    const float size = std::fabs(e.lineSlope);
    // Compared in single precision: 4/9 is refused, 1/2 and 5/2 are taken.
    return size <= 2.5f && size >= 0.45f;
}

// The value given and the answer it leads to; the points stay.
void DrawGivenValue(InterpolationExercise& e) {
    do {
        if (e.kind() == InterpolationKind::GivenQ) {
            e.givenQ = DrawWhole(8, 1);
            e.answerValue = e.lineSlope * e.givenQ + e.lineIntercept;
        } else {
            e.givenP = DrawWhole(8, 1);
            e.answerValue = (e.givenP - e.lineIntercept) / e.lineSlope;
        }
    } while (std::fabs(e.answerValue) >= 16);
}

// "P=" and "Q = " start the formula lines; a negative slope stands in parentheses.
QString FormulaLine(const QString& lead, float fromA, float toA, float given, float slope,
                    float result) {
    const bool negative = slope < 0;
    return lead + NumText(fromA) + QStringLiteral(" - ( ") + NumText(toA) + QStringLiteral(" - ") +
           NumText(given) + QStringLiteral(" )") + glyph::MultiplyDot +
           (negative ? QStringLiteral("(") : QString()) + NumText(RoundToHundredths(slope)) +
           (negative ? QStringLiteral(") = ") : QStringLiteral(" = ")) +
           NumText(RoundToHundredths(result));
}

QString Difference(float minuend, float subtrahend) {
    return NumText(minuend) + QStringLiteral(" - ") + NumText(subtrahend);
}

} // namespace

InterpolationLine LineThrough(const InterpolationExercise& e) {
    const float slope = (e.pA - e.pB) / (e.qA - e.qB);
    return {slope, -slope * e.qA + e.pA};
}

InterpolationExercise MakeInterpolationExercise() {
    InterpolationExercise e;
    // Every attempt re-seeds; the generator mixes the clock into its state, so an attempt
    // within the same clock tick still draws afresh.
    do {
        Randomize();
    } while (!DrawPoints(e));
    Randomize();
    e.kindDraw = Rnd();
    DrawGivenValue(e);
    return e;
}

InterpolationStatement StatementOf(const InterpolationExercise& e) {
    const bool givenQ = e.kind() == InterpolationKind::GivenQ;
    const QString q = QStringLiteral("Q"), p = QStringLiteral("P");
    return {PointText(QStringLiteral("A"), e.qA, e.pA), PointText(QStringLiteral("B"), e.qB, e.pB),
            givenQ ? q : p, NumText(givenQ ? e.givenQ : e.givenP), givenQ ? p : q};
}

InterpolationKind InterpolationKindOf(const QString& caption) {
    return caption == QStringLiteral("Q") ? InterpolationKind::GivenQ : InterpolationKind::GivenP;
}

Judgement JudgeInterpolation(double typed, const InterpolationExercise& e) {
    return Judgement{{!IsRight(Tolerance::HalfOpenOrGiven, typed, e.answerValue)}};
}

QString GivenAnswerOf(const InterpolationExercise& e) {
    return NumText(RoundToHundredths(e.answerValue));
}

InterpolationSolution SolutionOf(const InterpolationExercise& e, InterpolationKind kind) {
    InterpolationSolution s;
    s.line = LineThrough(e);
    const double answer = e.answerValue;
    const bool belowOrLeft = e.answerValue < 0;
    if (kind == InterpolationKind::GivenQ) {
        const double q = e.givenQ;
        const double y = e.lineSlope * e.givenQ + e.lineIntercept;
        s.guides = {InterpolationStroke{q, 0, q, y}, InterpolationStroke{0, answer, q, y}};
        // The vertical guide arrives from the axis: from below, or from above when negative.
        const double back = belowOrLeft ? y + kArrow : y - kArrow;
        s.arrowheads = {InterpolationStroke{q, y, q - kArrow, back},
                        InterpolationStroke{q, y, q + kArrow, back},
                        InterpolationStroke{0, answer, kArrow, answer + kArrow},
                        InterpolationStroke{0, answer, kArrow, answer - kArrow}};
    } else {
        const double p = e.givenP;
        const double y = e.lineSlope * e.answerValue + e.lineIntercept;
        s.guides = {InterpolationStroke{0, p, answer, y},
                    InterpolationStroke{answer, 0, answer, y}};
        // The horizontal guide arrives from the axis: from the left, or from the right.
        const double back = belowOrLeft ? answer + kArrow : answer - kArrow;
        s.arrowheads = {InterpolationStroke{answer, p, back, y + kArrow},
                        InterpolationStroke{answer, p, back, y - kArrow},
                        InterpolationStroke{answer, 0, answer - kArrow, kArrow},
                        InterpolationStroke{answer, 0, answer + kArrow, kArrow}};
    }
    return s;
}

InterpolationPoint TypedPoint(const InterpolationExercise& e, InterpolationKind kind,
                              double typed) {
    if (kind == InterpolationKind::GivenQ)
        return {e.givenQ, typed};
    return {typed, e.givenP};
}

InterpolationHelp HelpOf(const InterpolationExercise& e) {
    if (e.kind() == InterpolationKind::GivenQ) {
        const float s = (e.pB - e.pA) / (e.qB - e.qA);
        const float p = e.pA - s * (e.qA - e.givenQ);
        return {Difference(e.pB, e.pA), Difference(e.qB, e.qA),
                QStringLiteral(" = ") + NumText(RoundToHundredths(s)),
                FormulaLine(QStringLiteral("P="), e.pA, e.qA, e.givenQ, s, p)};
    }
    const float w = (e.qB - e.qA) / (e.pB - e.pA);
    const float q = e.qA - w * (e.pA - e.givenP);
    return {Difference(e.qB, e.qA), Difference(e.pB, e.pA),
            QStringLiteral(" = ") + NumText(RoundToHundredths(w)),
            FormulaLine(QStringLiteral("Q = "), e.qA, e.pA, e.givenP, w, q)};
}

} // namespace nbx
