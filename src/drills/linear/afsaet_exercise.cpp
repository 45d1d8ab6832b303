/*
 * Generates the random exercises of the demand-function drill and everything shown or checked
 * about them: statements, keys, worked help steps, judgements and plot segments.
 * MakeDemandExercise repeats a draw until WorkOutDemand accepts it. WorkOutDemand normalises the
 * draw, drops zero denominators and runs the kind's rule from kKindRules. It keeps only falling
 * lines whose intercept lies from 3 to 10, then rounds the result into a DemandExercise built on
 * the previous one. The rules take further random numbers through `more`, so the order of their
 * calls fixes the exercise. PanelOf and WorkedStep turn a finished exercise into the texts of its
 * help panel.
 */
#include "drills/linear/afsaet_exercise.h"

#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <array>
#include <span>
#include <utility>

namespace nbx {

namespace {

// --- The generator ----------------------------------------------------------------------
//
// Precision follows the values: the drawn numbers and whatever is computed from them alone
// are float; a constant with a fraction (0.8, 1.5, 0.5) makes a double. The `auto` locals
// below keep whichever precision the arithmetic gives, and RoundToHundredths rounds each at
// its own precision.

// The whole number of a draw such as Int(Rnd·n) + k: formed in double, kept as a float.
float Whole(double v) {
    // Converting to float here keeps the bound arithmetic that follows in float.
    return static_cast<float>(Int(v));
}

// What a kind makes of an attempt: the unrounded line, the side, the stated P bounds and the
// keys of the Q interval (rounded), and the kind's Pmax and Qmax where it has them.
struct Worked {
    // The line as worked, unrounded; only WorkOutDemand rounds it, after its sign and intercept
    // tests.
    float a = 0, b = 0;
    IntervalSide side = IntervalSide::Quantity;
    double pLow = 0, pHigh = 0;
    double qLow = 0, qHigh = 0;
    // Only kind 4 sets maxPrice, and only kinds 2 and 4 set maxQuantity; when one is empty,
    // WorkOutDemand keeps the previous exercise's value.
    std::optional<float> maxPrice, maxQuantity;
};

using KindRule = std::optional<Worked> (*)(DemandDraw&, const DrawSource&);

// The side draw: the interval is on P only when the draw is above one half.
IntervalSide DrawSide(const DrawSource& more) {
    // Takes one number from `more` on each call, so a rule's later draws come after it.
    return more() > 0.5f ? IntervalSide::Price : IntervalSide::Quantity;
}

// The Q keys of a P interval: the higher price gives the lower quantity. Returns them
// unrounded, for the kinds that test them.
template <class Low, class High> auto QKeysFromP(Worked& w, Low pLow, High pHigh) {
    // With a = -1 and b = 8, P bounds 2 and 6 give qLow = (6 - 8)/-1 = 2 and qHigh = (2 - 8)/-1 =
    // 6.
    const auto qLow = (pHigh - w.b) / w.a;
    const auto qHigh = (pLow - w.b) / w.a;
    w.side = IntervalSide::Price;
    w.pLow = pLow;
    w.pHigh = pHigh;
    w.qLow = RoundToHundredths(qLow);
    w.qHigh = RoundToHundredths(qHigh);
    // The pair keeps the precision of the bounds: float bounds give float keys, and a double bound
    // gives double keys.
    return std::pair{qLow, qHigh};
}

// The correction of kinds 0 and 1: a Q key below 0 pulls Phigh back to P1, then one above 10
// pulls Plow back to P2. P1 lies on the line at Q1 >= 1 and P2 at a quantity inside the plot,
// so each correction is needed at most once and the bounds end as the ones the keys come from.
void CorrectIntoPlot(Worked& w, float pLow, float pHigh, const DemandDraw& d) {
    // With a = -1 and b = 8, a drawn Phigh of 9 gives Q = -1, above the intercept, so it becomes
    // P1; Plow keeps its value unless its Q passes the plot's right edge at 10.
    const auto qAt = [&w](float p) { return (p - w.b) / w.a; };
    if (qAt(pHigh) < 0)
        pHigh = d.priceP1;
    if (qAt(pLow) > 10)
        pLow = d.priceP2;
    QKeysFromP(w, pLow, pHigh);
}

template <class Low, class High> void QKeys(Worked& w, Low qLow, High qHigh) {
    // Leaves pLow and pHigh at 0; they are read only for a P interval.
    w.side = IntervalSide::Quantity;
    w.qLow = RoundToHundredths(qLow);
    w.qHigh = RoundToHundredths(qHigh);
}

float CappedAtTen(float q) {
    // The quantity where P reaches 0 is held to the plot's right edge at 10.
    return q > 10 ? 10.0f : q;
}

std::optional<Worked> TwoPoints(DemandDraw& d, const DrawSource& more) {
    // Equal quantities would divide by zero, and equal prices give a flat line. After Normalise,
    // distinct points give a negative slope: (8; 2) and (4; 6) give a = 4/-4 = -1 and b = 1·2 + 8
    // = 10.
    if (d.quantityQ1 == d.quantityQ2 || d.priceP1 == d.priceP2)
        return std::nullopt;
    Worked w;
    w.a = (d.priceP1 - d.priceP2) / (d.quantityQ1 - d.quantityQ2);
    w.b = -w.a * d.quantityQ1 + d.priceP1;
    const float capQ = CappedAtTen(-w.b / w.a);
    if (DrawSide(more) == IntervalSide::Price) {
        // For P2 = 4, pLow is 1 to 4; for P1 = 8, pHigh is 8 or 9.
        const float pLow = d.priceP2 - Whole(more() * double(d.priceP2));
        const float pHigh = d.priceP1 + Whole(more() * double(10 - d.priceP1));
        CorrectIntoPlot(w, pLow, pHigh, d);
    } else {
        // Q1 = 2 gives qLow of 2 or 1; with Q2 = 6 and capQ = 10, the added draw is 1 to 4, so
        // qHigh is 7 to 10.
        const float qLow = d.quantityQ1 - Whole(more() * double(d.quantityQ1));
        const float qHigh = d.quantityQ2 + Whole(more() * double(capQ - d.quantityQ2) + 1);
        QKeys(w, qLow, qHigh);
    }
    return w;
}

std::optional<Worked> ElasticityAtPrice(DemandDraw& d, const DrawSource& more) {
    const float ep = d.elasticity1;
    Worked w;
    // The same price means the elasticity is at (P1; Q1) itself, so a = P1/(Ep·Q1): P1 = 4, Q1 = 2
    // and Ep = -1 give a = -2 and b = 8.
    if (d.priceP1 == d.priceP2) {
        w.a = d.priceP1 / (ep * d.quantityQ1);
        w.b = d.priceP1 - w.a * d.quantityQ1;
        // A line that reaches P = 0 beyond Q = 10 leaves the plot, so the draw is dropped; kinds 2
        // and 1's other branch test the same.
        if (-w.b / w.a > 10)
            return std::nullopt;
        const float capQ = -w.b / w.a;
        if (DrawSide(more) == IntervalSide::Price) {
            const float halfP2 = Int(d.priceP2 / 2);
            // With P2 = 4, halfP2 = 2 and the lower bound is 2 or 1; the upper bound starts half
            // of P1 above P1.
            const float pLow = halfP2 - Whole(more() * double(halfP2));
            const float pHigh =
                d.priceP1 + Int(d.priceP1 / 2) + Whole(more() * double(Int(10 - d.priceP1 / 2)));
            CorrectIntoPlot(w, pLow, pHigh, d);
        } else {
            const float qLow = Int(d.quantityQ1 / 2) - Whole(more() * double(d.quantityQ1 / 2));
            const float q = (d.priceP2 - w.b) / w.a;
            // The upper key lies halfway from P2's quantity to the axis: with b = 8, a = -2 and P2
            // = 4, q = 2 and the key is 2 + Int(1) = 3.
            QKeys(w, qLow, Int(q) + Int((capQ - q) / 2));
        }
        return w;
    }
    // The elasticity belongs to (P2; Q2), whose Q2 the statement leaves out.
    d.quantityQ2 = (d.priceP2 * d.quantityQ1) / (ep * (d.priceP1 - d.priceP2) + d.priceP2);
    // A point with the lower price P2 lies on a falling line only at a larger quantity, so Q2 at
    // or below Q1 is dropped.
    if (d.quantityQ2 <= d.quantityQ1)
        return std::nullopt;
    w.a = (d.priceP2 - d.priceP1) / (d.quantityQ2 - d.quantityQ1);
    w.b = d.priceP1 - w.a * d.quantityQ1;
    if (-w.b / w.a > 10)
        return std::nullopt;
    const float capQ = -w.b / w.a;
    if (DrawSide(more) == IntervalSide::Price) {
        const float pLow = d.priceP2 - Int(d.priceP2 / 2);
        const float pHigh = d.priceP1 + Whole(more() * double(10 - d.priceP1));
        CorrectIntoPlot(w, pLow, pHigh, d);
    } else {
        const float qLow = d.quantityQ1 - Whole(more() * double(d.quantityQ1));
        // With Q2 = 4 and capQ = 8, qHigh = 4 + 2 = 6.
        QKeys(w, qLow, Int(d.quantityQ2) + Int((capQ - d.quantityQ2) / 2));
    }
    return w;
}

// Always on Q, with no side draw.
std::optional<Worked> ElasticityAtQuantity(DemandDraw& d, const DrawSource&) {
    const float ep = d.elasticity1;
    Worked w;
    // With Q2 equal to Q1 the elasticity is at (P1; Q1), and b follows from that point below.
    if (d.quantityQ1 == d.quantityQ2) {
        w.a = d.priceP1 / (ep * d.quantityQ1);
    } else {
        // The elasticity belongs to (P2; Q2), whose P2 the statement leaves out.
        d.priceP2 =
            (ep * d.priceP1 * d.quantityQ2) / ((d.quantityQ1 - d.quantityQ2) + ep * d.quantityQ2);
        // Q2 lies above Q1 in this branch, so a P2 at or above P1 would not make a falling line.
        if (d.priceP2 >= d.priceP1)
            return std::nullopt;
        w.a = (d.priceP2 - d.priceP1) / (d.quantityQ2 - d.quantityQ1);
    }
    w.b = d.priceP1 - w.a * d.quantityQ1;
    if (-w.b / w.a > 10)
        return std::nullopt;
    const float maxQuantity = -w.b / w.a;
    w.maxQuantity = maxQuantity;
    // With P1 = 4, Q1 = Q2 = 2 and Ep = -1, a = -2, b = 8 and Qmax = 4, so the keys are 2 - 1 = 1
    // and 2 + 1 = 3.
    QKeys(w, d.quantityQ1 - Int(d.quantityQ1 / 2),
          d.quantityQ2 + Int((maxQuantity - d.quantityQ2) / 2));
    return w;
}

std::optional<Worked> PointAndSlope(DemandDraw& d, const DrawSource& more) {
    Worked w;
    w.a = d.givenSlope;
    w.b = d.priceP1 - d.givenSlope * d.quantityQ1;
    // Unlike kinds 0 and 1, capQ is not held at 10, and the P bounds go to QKeysFromP without
    // correction.
    const float capQ = -w.b / w.a;
    if (DrawSide(more) == IntervalSide::Price) {
        // With P1 = 4, Q1 = 2 and slope -1, b = 6: pLow is 2 minus 0 or 1, and pHigh is 4 + Int(1)
        // = 5, halfway toward the intercept; on Q the keys are 1 and Int(6) = 6.
        const float pLow = (d.priceP1 - Int(d.priceP1 / 2)) - Whole(more() * double(d.priceP1 / 2));
        const float pHigh = d.priceP1 + Int((w.b - d.priceP1) / 2);
        QKeysFromP(w, pLow, pHigh);
    } else {
        float qLow = d.quantityQ1 - Int(d.quantityQ1 / 2);
        const float qHigh = Int(capQ);
        // A zero lower key keeps the interval from being empty when the two keys meet.
        if (qLow == qHigh)
            qLow = 0;
        QKeys(w, qLow, qHigh);
    }
    return w;
}

std::optional<Worked> TwoElasticities(DemandDraw& d, const DrawSource& more) {
    Worked w;
    // For a linear P = aQ + b, the elasticity at P is P/(P - b), so b = P1 - P1/Ep1; at Q it is (Q
    // - Qmax)/Q, so Qmax = Q1 - Ep2·Q1. P1 = 4 and Ep1 = -1 give b = 8; Q1 = 2 and Ep2 = -1 give
    // Qmax = 4 and a = -2.
    w.b = (-d.priceP1 / d.elasticity1) + d.priceP1;
    const float maxQuantity = (-d.elasticity2 * d.quantityQ1) + d.quantityQ1;
    // Both maxima are kept for the help texts, which write Pmax and Qmax.
    w.maxPrice = w.b;
    w.maxQuantity = maxQuantity;
    w.a = -w.b / maxQuantity;
    const float capQ = CappedAtTen(-w.b / w.a);
    // The price at the plot's right edge, held at 0 or above, sets the lowest P bound: for a = -2
    // and b = 8 it is -12, so 0, and the bounds become Int(1) = 1 and Int(8) = 8.
    float priceAtTen = 10 * w.a + w.b;
    if (priceAtTen < 0)
        priceAtTen = 0;
    // The side is drawn even when the line is too flat for a P interval.
    const bool onPrice = DrawSide(more) == IntervalSide::Price;
    // A line falling less than 2 across the plot has too little price range for a P interval and
    // falls back to Q.
    const float steepness = -10 * w.a;
    if (onPrice && !(steepness < 2)) {
        const auto [qLow, qHigh] = QKeysFromP(w, Int(priceAtTen + 1), Int(w.b));
        // Bounds 1 and 8 give Q keys 0 and 3.5, which contain Q1 = 2, as the given elasticity's
        // point must.
        if (qLow > d.quantityQ1 || qHigh < d.quantityQ1)
            return std::nullopt;
    } else {
        // With Q1 = 2 and capQ = 4, qLow is 1 or 0 and qHigh = 2 + Int(1.6) = 3; P1 = 4 lies
        // between the prices 6 and 2 at those keys.
        const float qLow = d.quantityQ1 - Whole(more() * double(d.quantityQ1) + 1);
        const double qHigh = d.quantityQ1 + Int((capQ - d.quantityQ1) * 0.8);
        // The given price must lie inside the interval's price range.
        if (w.a * qLow + w.b < d.priceP1 || w.a * qHigh + w.b > d.priceP1)
            return std::nullopt;
        QKeys(w, qLow, qHigh);
    }
    return w;
}

// Kinds 5 and 6 share their interval.
std::optional<Worked> SlopeKindInterval(Worked w, const DemandDraw& d, const DrawSource& more) {
    const float capQ = CappedAtTen(-w.b / w.a);
    if (DrawSide(more) == IntervalSide::Price) {
        const float pLow = d.priceP1 - Int(d.priceP1 / 2);
        // The 1.5 makes pHigh a double: with P1 = 4 and b = 6, pHigh = 4 + Int(1.33) = 5 and pLow
        // = 2.
        const double pHigh = d.priceP1 + Int((w.b - d.priceP1) / 1.5);
        QKeysFromP(w, pLow, pHigh);
    } else {
        // Gives 0 or 1 for a draw from 0 up to 1.
        double qLow = Int(more() + 0.5);
        const float qHigh = Int(capQ);
        if (qLow == qHigh)
            qLow = 0;
        // A line that reaches P = 0 before Q = 1 leaves no interval.
        if (!(qLow < qHigh))
            return std::nullopt;
        QKeys(w, qLow, qHigh);
    }
    return w;
}

std::optional<Worked> ElasticityAtPriceAndSlope(DemandDraw& d, const DrawSource& more) {
    Worked w;
    w.a = d.givenSlope;
    // Q1 is replaced by the quantity where Ep1 holds at P1 on a line of slope a, since Ep =
    // P/(a·Q): P1 = 4, a = -1 and Ep1 = -2 give Q1 = 2 and b = 6.
    d.quantityQ1 = (d.priceP1 / d.givenSlope) / d.elasticity1;
    w.b = d.priceP1 - w.a * d.quantityQ1;
    return SlopeKindInterval(w, d, more);
}

std::optional<Worked> ElasticityAtQuantityAndSlope(DemandDraw& d, const DrawSource& more) {
    Worked w;
    w.a = d.givenSlope;
    // P1 is replaced by the price where Ep1 holds at Q1: a = -1, Ep1 = -2 and Q1 = 3 give P1 = 6
    // and b = 9.
    d.priceP1 = (w.a * d.elasticity1) * d.quantityQ1;
    w.b = d.priceP1 - w.a * d.quantityQ1;
    return SlopeKindInterval(w, d, more);
}

// Indexed by DemandKind.
constexpr std::array<KindRule, 7> kKindRules = {
    TwoPoints,       ElasticityAtPrice,         ElasticityAtQuantity,         PointAndSlope,
    TwoElasticities, ElasticityAtPriceAndSlope, ElasticityAtQuantityAndSlope,
};

// P1 >= P2 and 1 <= Q1 <= Q2 (a Q2 of 0 ends as Q1 = 0, which the next test redraws).
void Normalise(DemandDraw& d) {
    if (d.quantityQ1 == 0)
        d.quantityQ1 = 1;
    // Each pair is sorted on its own, which puts the higher price with the lower quantity.
    if (d.priceP1 < d.priceP2)
        std::swap(d.priceP1, d.priceP2);
    if (d.quantityQ1 > d.quantityQ2)
        std::swap(d.quantityQ1, d.quantityQ2);
}

// The denominators of kinds 1 and 2, tested whatever the kind.
bool HasZeroDenominator(const DemandDraw& d) {
    const float ep = d.elasticity1;
    // A zero Ep1 fails the middle test, which also keeps kinds 4 and 5 from dividing by it; the
    // first and last tests are the denominators of the computed P2 and Q2.
    return (d.quantityQ1 - d.quantityQ2) + ep * d.quantityQ2 == 0 || ep * d.quantityQ1 == 0 ||
           ep * (d.priceP1 - d.priceP2) + d.priceP2 == 0;
}

// --- Texts ------------------------------------------------------------------------------

QString Num(double v) {
    return NumText(v);
}
// A float argument reaches NumText as a float instead of being widened to double.
QString Num(float v) {
    return NumText(v);
}

QString Point(double p, double q) {
    return QStringLiteral("(") + Num(p) + QStringLiteral(";") + Num(q) + QStringLiteral(")");
}

QString Interval(double low, const QString& variable, double high) {
    return Num(low) + QStringLiteral("<") + variable + QStringLiteral("<") + Num(high);
}

// "P = a Q + b", the last line of every panel.
QString Equation(const DemandExercise& e) {
    // Uses the rounded keys, so the last line shows the values the student must type.
    return QStringLiteral("P = ") + Num(e.answerSlope) + QStringLiteral("Q + ") +
           Num(e.answerIntercept);
}

// The slope of two points as the quotient of the differences: "(P1 - P2)/(Q1 - Q2)".
QString DifferenceQuotient(const DemandExercise& e) {
    return Num(e.priceP1 - e.priceP2) + QStringLiteral("/") + Num(e.quantityQ1 - e.quantityQ2);
}

// The slope from a point and its elasticity: "P1/(Ep·Q1)".
QString ElasticityQuotient(const DemandExercise& e) {
    return Num(e.priceP1) + QStringLiteral("/") + Num(e.elasticity1 * e.quantityQ1);
}

// "b = P1 - (slope)*Q1 = b", the slope written as `slope`.
QString InterceptStep(const DemandExercise& e, const QString& slope) {
    return QStringLiteral("b = ") + Num(e.priceP1) + QStringLiteral(" - (") + slope +
           QStringLiteral(")*") + Num(e.quantityQ1) + QStringLiteral(" = ") +
           Num(e.answerIntercept);
}

QString Difference(double x, double y) {
    return Num(x) + QStringLiteral(" - ") + Num(y);
}

// Kinds 0, 3 and 6: b from the point and the rounded slope.
QString InterceptFromSlope(const DemandExercise& e) {
    return InterceptStep(e, Num(e.answerSlope));
}

QStringList TwoPointsSlope(const DemandExercise& e) {
    return {Difference(e.priceP1, e.priceP2), Difference(e.quantityQ1, e.quantityQ2),
            QStringLiteral("= ") + Num(e.answerSlope)};
}

QStringList TwoPointsIntercept(const DemandExercise& e) {
    return {InterceptFromSlope(e), Equation(e)};
}

// Kinds 1 and 2 with the elasticity at the given point.
QStringList ElasticitySlope(const DemandExercise& e) {
    return {Num(e.priceP1), Num(e.elasticity1) + QStringLiteral("*") + Num(e.quantityQ1),
            QStringLiteral("= ") + ElasticityQuotient(e) + QStringLiteral(" = ") +
                Num(e.answerSlope)};
}

QStringList ElasticityIntercept(const DemandExercise& e) {
    return {InterceptStep(e, ElasticityQuotient(e)), Equation(e)};
}

// Kinds 1 and 2 with the elasticity at the computed second point.
QStringList SecondPointSlope(const DemandExercise& e) {
    return {Difference(e.priceP1, e.priceP2), Difference(e.quantityQ1, e.quantityQ2),
            QStringLiteral("= ") + DifferenceQuotient(e) + QStringLiteral(" = ") +
                Num(e.answerSlope)};
}

QStringList SecondPointIntercept(const DemandExercise& e) {
    return {InterceptStep(e, DifferenceQuotient(e)), Equation(e)};
}

QStringList PointAndSlopeIntercept(const DemandExercise& e) {
    return {InterceptFromSlope(e), Equation(e)};
}

// Pmax as (P1·Ep1 - P1)/Ep1.
QString MaxPriceFraction(const DemandExercise& e) {
    // Equals P1 - P1/Ep1 over a common denominator, the same b the generator works out.
    return Num(e.priceP1 * e.elasticity1 - e.priceP1) + QStringLiteral("/") + Num(e.elasticity1);
}

QStringList MaxPriceStep(const DemandExercise& e) {
    return {QStringLiteral("Pmax = ") + Num(e.priceP1) + QStringLiteral(" - ") + Num(e.priceP1) +
            QStringLiteral("/") + Num(e.elasticity1) + QStringLiteral(" = ") + MaxPriceFraction(e) +
            QStringLiteral(" = ") + Num(e.maxPrice)};
}

QStringList MaxQuantityStep(const DemandExercise& e) {
    return {QStringLiteral("Qmax = ") + Num(e.quantityQ1) + QStringLiteral(" - ") +
            Num(e.quantityQ1) + QStringLiteral("*") + Num(e.elasticity2) + QStringLiteral(" = ") +
            Num(e.maxQuantity)};
}

// A value worked out with more than two decimals is written as its fraction: the stored,
// rounded value is cut to hundredths and compared with the value computed afresh.
bool HasAtMostTwoDecimals(double stored, double fresh) {
    // A fresh 8/3 never equals a value cut to hundredths, so it is written as a fraction; a whole
    // fresh value such as 6 passes.
    return Int(stored * 100) / 100 == fresh;
}

QStringList TwoElasticitiesSlope(const DemandExercise& e) {
    // Recomputed from the exercise's P1 and Ep1, because the stored maxPrice is rounded.
    const double freshMaxPrice = (-e.priceP1 / e.elasticity1) + e.priceP1;
    const QString maxPrice = HasAtMostTwoDecimals(e.maxPrice, freshMaxPrice)
                                 ? QStringLiteral("-") + Num(e.maxPrice)
                                 : QStringLiteral("-(") + MaxPriceFraction(e) + QStringLiteral(")");
    // With P1 = 4 and Ep1 = -1, the fresh Pmax is 8, so the line reads a = -8/4 = -2.
    return {QStringLiteral("a = ") + maxPrice + QStringLiteral("/") + Num(e.maxQuantity) +
                QStringLiteral(" = ") + Num(e.answerSlope),
            Equation(e)};
}

// Kind 5's Q1 is P1/(Ep·a).
bool QuantityIsShort(const DemandExercise& e) {
    // A long Q1 is then written as P1 over the product Ep·a, in both the Q step and the b step.
    return HasAtMostTwoDecimals(e.quantityQ1, e.priceP1 / (e.elasticity1 * e.answerSlope));
}

QString ElasticityTimesSlope(const DemandExercise& e) {
    return Num(e.elasticity1 * e.answerSlope);
}

QStringList QuantityFromElasticityStep(const DemandExercise& e) {
    // The bracket is left open so that both endings can close it.
    const QString quotient = QStringLiteral("Q = ") + Num(e.priceP1) + QStringLiteral("/") +
                             QStringLiteral("(") + Num(e.elasticity1) + QStringLiteral("*") +
                             Num(e.answerSlope);
    if (QuantityIsShort(e))
        return {quotient + QStringLiteral(")") + QStringLiteral(" = ") + Num(e.quantityQ1)};
    return {quotient + QStringLiteral(") = ") + Num(e.priceP1) + QStringLiteral("/") +
            ElasticityTimesSlope(e) + QStringLiteral(" = ") + Num(e.quantityQ1)};
}

QStringList InterceptFromElasticityQuantity(const DemandExercise& e) {
    const QString product =
        QuantityIsShort(e)
            ? Num(e.answerSlope) + QStringLiteral("*") + Num(e.quantityQ1) + QStringLiteral(")")
            : Num(e.answerSlope) + QStringLiteral("*(") + Num(e.priceP1) + QStringLiteral("/") +
                  ElasticityTimesSlope(e) + QStringLiteral("))");
    // The opening bracket here is closed inside `product`.
    return {QStringLiteral("b = ") + Num(e.priceP1) + QStringLiteral(" - (") + product +
                QStringLiteral(" = ") + Num(e.answerIntercept),
            Equation(e)};
}

QStringList PriceFromElasticityStep(const DemandExercise& e) {
    return {QStringLiteral("P = ") + Num(e.answerSlope) + QStringLiteral("*(") +
            Num(e.elasticity1) + QStringLiteral(")*") + Num(e.quantityQ1) + QStringLiteral(" = ") +
            Num(e.priceP1)};
}

QStringList InterceptFromPriceStep(const DemandExercise& e) {
    return {InterceptFromSlope(e), Equation(e)};
}

using StepText = QStringList (*)(const DemandExercise&);

// Each table lists one panel's "Vis" steps in order, and each step's list gives the captions of
// that step's labels; entries 1 and 3 of kPanelSteps share kElasticityAtPoint, and entries 2 and 4
// share kSecondPoint.
constexpr StepText kTwoPoints[] = {TwoPointsSlope, TwoPointsIntercept};
constexpr StepText kElasticityAtPoint[] = {ElasticitySlope, ElasticityIntercept};
constexpr StepText kSecondPoint[] = {SecondPointSlope, SecondPointIntercept};
constexpr StepText kPointAndSlope[] = {PointAndSlopeIntercept};
constexpr StepText kTwoElasticities[] = {MaxPriceStep, MaxQuantityStep, TwoElasticitiesSlope};
constexpr StepText kElasticityAtPriceAndSlope[] = {QuantityFromElasticityStep,
                                                   InterceptFromElasticityQuantity};
constexpr StepText kElasticityAtQuantityAndSlope[] = {PriceFromElasticityStep,
                                                      InterceptFromPriceStep};

// The "Vis" steps of each panel, indexed by DemandPanel.
constexpr std::array<std::span<const StepText>, kDemandPanelCount> kPanelSteps = {
    kTwoPoints,
    kElasticityAtPoint,
    kSecondPoint,
    kElasticityAtPoint,
    kSecondPoint,
    kPointAndSlope,
    kTwoElasticities,
    kElasticityAtPriceAndSlope,
    kElasticityAtQuantityAndSlope,
};

constexpr std::size_t Index(auto e) {
    // A value outside the tables makes the callers' at() throw std::out_of_range.
    return static_cast<std::size_t>(e);
}

} // namespace

DemandDraw DrawDemandData() {
    DemandDraw d;
    // All eight values are drawn for every kind, whether or not its rule reads them, so each
    // attempt takes the same draws before the rule's own.
    d.kind = static_cast<DemandKind>(static_cast<int>(DrawWhole(7, 0)));
    d.priceP1 = DrawWhole(10, 0);
    d.priceP2 = DrawWhole(10, 0);
    d.quantityQ1 = DrawWhole(10, 0);
    d.quantityQ2 = DrawWhole(10, 0);
    d.elasticity1 = DrawIntNegative(5);
    d.elasticity2 = DrawIntNegative(5);
    d.givenSlope = DrawIntNegative(5);
    return d;
}

std::optional<DemandExercise> WorkOutDemand(const DemandDraw& draw, const DemandExercise& kept,
                                            const DrawSource& more) {
    // Copied because the rules overwrite values they derive, such as Q2 in kind 1 or P1 in kind 6,
    // and those values go into the exercise.
    DemandDraw d = draw;
    Normalise(d);
    if (HasZeroDenominator(d))
        return std::nullopt;
    const std::optional<Worked> worked = kKindRules.at(Index(d.kind))(d, more);
    // Only a falling line whose intercept lies from 3 to 10 is kept: a = -1 with b = 10 passes,
    // while b = 12 is dropped.
    if (!worked || worked->a >= 0 || worked->b < 3 || worked->b > 10)
        return std::nullopt;

    // Starting from the previous exercise leaves its maxQuantity and P bounds in place when this
    // kind or side does not set them.
    DemandExercise e = kept;
    e.kind = d.kind;
    e.answerQLow = worked->qLow;
    e.answerQHigh = worked->qHigh;
    // The keys are the rounded slope and intercept; the rule has already rounded the Q keys.
    e.answerSlope = RoundToHundredths(worked->a);
    e.answerIntercept = RoundToHundredths(worked->b);
    e.maxPrice =
        worked->maxPrice ? RoundToHundredths(*worked->maxPrice) : RoundToHundredths(kept.maxPrice);
    e.priceP1 = RoundToHundredths(d.priceP1);
    e.quantityQ1 = RoundToHundredths(d.quantityQ1);
    e.priceP2 = RoundToHundredths(d.priceP2);
    e.quantityQ2 = RoundToHundredths(d.quantityQ2);
    // The elasticities and given slope are stored as drawn, without rounding.
    e.elasticity1 = d.elasticity1;
    e.elasticity2 = d.elasticity2;
    e.givenSlope = d.givenSlope;
    e.side = worked->side;
    if (worked->side == IntervalSide::Price) {
        e.intervalPLow = worked->pLow;
        e.intervalPHigh = worked->pHigh;
    }
    if (worked->maxQuantity)
        e.maxQuantity = *worked->maxQuantity;
    return e;
}

DemandExercise MakeDemandExercise(const DemandExercise& kept) {
    const DrawSource more = [] { return Rnd(); };
    // Loops until an attempt is accepted, with no limit on the number of attempts.
    for (;;) {
        // Re-seeding never replays a sequence, so an attempt that fails is not drawn again.
        Randomize();
        const DemandDraw draw = DrawDemandData();
        if (std::optional<DemandExercise> e = WorkOutDemand(draw, kept, more))
            return *e;
    }
}

DemandStatement StatementOf(const DemandExercise& e) {
    const QString point1 = Point(e.priceP1, e.quantityQ1);
    const QString slope = QStringLiteral("Hældningskoefficienten(a) = ") + Num(e.givenSlope);
    const QString ep = Num(e.elasticity1);
    DemandStatement s;
    // Kind 1 shows P2 but not the computed Q2, kind 2 shows Q2 but not P2, and kinds 4 to 6 show
    // no second point.
    switch (e.kind) {
    case DemandKind::TwoPoints:
        s = {QStringLiteral("Bestem forskriften for den lineære afsætningsfunktion gennem "
                            "følgende to punkter:"),
             QStringLiteral("(P1; Q1) = ") + point1,
             QStringLiteral("(P2; Q2) = ") + Point(e.priceP2, e.quantityQ2)};
        break;
    case DemandKind::PointAndElasticityAtPrice:
        s = {QStringLiteral("Du kender et punkt på en lineær afsætningsfunktion og "
                            "priselasticiteten til en bestemt pris på samme funktion. Bestem "
                            "afsætningsfunktionens forskrift."),
             QStringLiteral("(P1; Q1) = ") + point1 + QStringLiteral(" "),
             QStringLiteral("Ep. = ") + ep + QStringLiteral("   P2 = ") + Num(e.priceP2)};
        break;
    case DemandKind::PointAndElasticityAtQuantity:
        s = {QStringLiteral("Du kender et punkt på en lineær afsætnigsfunktion og "
                            "priselasticiteten ved en bestemt mængde på samme funktion. Bestem "
                            "afsætningsfunktionens forskrift."),
             QStringLiteral("(P1; Q1) = ") + point1 + QStringLiteral(" "),
             QStringLiteral("Ep = ") + ep + QStringLiteral("   Q2 = ") + Num(e.quantityQ2)};
        break;
    case DemandKind::PointAndSlope:
        s = {QStringLiteral("Du kender et punkt på en lineær afsætningsfunktion samt dens "
                            "hældningskoefficient. Bestem afsætningsfunktionens forskrift."),
             QStringLiteral("(P; Q) = ") + point1 + QStringLiteral(" "), slope};
        break;
    case DemandKind::TwoElasticities:
        s = {QStringLiteral("På en lineær afsætningsfunktion kender du priselasticiteten ved en "
                            "bestemt pris samt priselasticiteten ved en bestemt mængde. Bestem "
                            "afsætningsfunktionens forskrift."),
             QStringLiteral("Ep. =  ") + ep + QStringLiteral("   P = ") + Num(e.priceP1),
             QStringLiteral("Ep. =  ") + Num(e.elasticity2) + QStringLiteral("   Q = ") +
                 Num(e.quantityQ1)};
        break;
    case DemandKind::ElasticityAtPriceAndSlope:
        s = {QStringLiteral("På en lineær afsætningsfunktion kender du priselasticiteten ved en "
                            "bestemt pris og afsætningsfunktionens hældningskoefficient. Bestem "
                            "afsætningsfunktionens forskrift."),
             QStringLiteral("Ep. = ") + ep + QStringLiteral("   P = ") + Num(e.priceP1), slope};
        break;
    case DemandKind::ElasticityAtQuantityAndSlope:
        s = {QStringLiteral("På en lineær afsætningsfunktion kender du priselasticiteten ved en "
                            "bestemt mængde samt afsætningsfuktionens hældningskoefficient. Bestem "
                            "afsætningsfunktionens forskrift."),
             QStringLiteral("Ep. = ") + ep + QStringLiteral("    Q = ") + Num(e.quantityQ1), slope};
        break;
    }

    // The interval is written from the bounds the keys were worked out from.
    const QString interval = e.side == IntervalSide::Price
                                 ? Interval(e.intervalPLow, QStringLiteral("P"), e.intervalPHigh)
                                 : Interval(e.answerQLow, QStringLiteral("Q"), e.answerQHigh);
    if (e.kind == DemandKind::PointAndElasticityAtQuantity)
        s.validity = QStringLiteral("Denne funktion er gyldig i intervallet ") + interval;
    else if (e.kind == DemandKind::PointAndSlope)
        s.validity = QStringLiteral("I intervallet ") + interval +
                     QStringLiteral(" er funktionen retlinet.");
    else
        s.validity = QStringLiteral("Funktionen gælder i intervallet ") + interval;
    return s;
}

Judgement JudgeDemand(const DemandTyped& typed, const DemandExercise& e) {
    // Each flag is true for a wrong value, in the box order slope, intercept, Q low, Q high that
    // GivenAnswerOf and the window's reading also use; the keys compared are rounded to
    // hundredths.
    return Judgement{{!IsRight(Tolerance::Exact, typed.slope, e.answerSlope),
                      !IsRight(Tolerance::Exact, typed.intercept, e.answerIntercept),
                      !IsRight(Tolerance::Exact, typed.qLow, e.answerQLow),
                      !IsRight(Tolerance::Exact, typed.qHigh, e.answerQHigh)}};
}

QStringList GivenAnswerOf(const DemandExercise& e) {
    return {Num(e.answerSlope), Num(e.answerIntercept), Num(e.answerQLow), Num(e.answerQHigh)};
}

namespace {

// The line P = aQ + b from qLow to qHigh, at (Q, 10 - P) in the plot's downward frame.
PlotSegment LineOver(double a, double b, double qLow, double qHigh) {
    // A price of 10 maps to the top: a = -1 and b = 8 from Q = 2 to 6 run from (2; 4) to (6; 8).
    return {qLow, 10 - (a * qLow + b), qHigh, 10 - (a * qHigh + b)};
}

} // namespace

PlotSegment KeyLineOf(const DemandExercise& e) {
    return LineOver(e.answerSlope, e.answerIntercept, e.answerQLow, e.answerQHigh);
}

PlotSegment TypedLineOf(const DemandTyped& typed) {
    return LineOver(typed.slope, typed.intercept, typed.qLow, typed.qHigh);
}

DemandPanel PanelOf(const DemandExercise& e) {
    switch (e.kind) {
    case DemandKind::TwoPoints:
        return DemandPanel::TwoPoints;
    case DemandKind::PointAndElasticityAtPrice:
        // Kinds 1 and 2 take the panel of the branch their rule took, chosen by whether the second
        // point shares the first point's price or quantity.
        return e.priceP1 == e.priceP2 ? DemandPanel::ElasticityAtSamePrice
                                      : DemandPanel::ElasticityAtOtherPrice;
    case DemandKind::PointAndElasticityAtQuantity:
        return e.quantityQ1 == e.quantityQ2 ? DemandPanel::ElasticityAtSameQuantity
                                            : DemandPanel::ElasticityAtOtherQuantity;
    case DemandKind::PointAndSlope:
        return DemandPanel::PointAndSlope;
    case DemandKind::TwoElasticities:
        return DemandPanel::TwoElasticities;
    case DemandKind::ElasticityAtPriceAndSlope:
        return DemandPanel::ElasticityAtPriceAndSlope;
    case DemandKind::ElasticityAtQuantityAndSlope:
        return DemandPanel::ElasticityAtQuantityAndSlope;
    }
    // Reached only by a value outside the listed kinds.
    return DemandPanel::TwoPoints;
}

std::size_t StepCount(DemandPanel panel) {
    return kPanelSteps.at(Index(panel)).size();
}

QStringList WorkedStep(DemandPanel panel, std::size_t step, const DemandExercise& e) {
    const std::span<const StepText> steps = kPanelSteps.at(Index(panel));
    // A step past the panel's end gives an empty list rather than failing.
    return step < steps.size() ? steps[step](e) : QStringList();
}

} // namespace nbx
