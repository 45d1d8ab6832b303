/*
 * Builds cost exercises from random draws, judges and gives their nine coefficients, traces pen
 * curves and supplies the help route and captions. Generate draws a, b, c and a mode, and
 * CostExerciseOf turns them into AVC, TVC and MC rows: TVC comes from the draw or from integrating
 * MC, AVC copies TVC, and MC is TVC's derivative. Each coefficient is a CostKey that remembers
 * whether it is compared and printed in float or double, so judging, giving and captions all read
 * one key. PenPolyline turns a polynomial and a PenCurve's limits into the points the window
 * joins.
 */
#include "drills/differentiation/gtm_exercise.h"

#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <cmath>

namespace nbx {

// --- Keys ------------------------------------------------------------------------------

bool CostKey::IsMatchedBy(double typed) const {
    // A Single key is compared with its value narrowed to float, so the typed number meets the
    // float value rather than the exact double.
    return precision == Precision::Single
               ? IsRight(Tolerance::Exact, typed, static_cast<float>(value))
               : IsRight(Tolerance::Exact, typed, value);
}

QString CostKey::Text() const {
    return precision == Precision::Single ? NumText(static_cast<float>(value)) : NumText(value);
}

// Zero and positive values get "+"; negative values get no prefix.
QString CostKey::SignPrefix() const {
    return value >= 0 ? QStringLiteral("+") : QString();
}

QString CostKey::Signed() const {
    return SignPrefix() + Text();
}

std::array<CostKey, 9> CostExercise::Keys() const {
    // Order AVC, TVC, MC, each a, b, c: index = row·3 + position, which RowIsWrong and the
    // window's boxes rely on.
    return {avc.a, avc.b, avc.c, tvc.a, tvc.b, tvc.c, mc.a, mc.b, mc.c};
}

const CostRow& CostExercise::RowOf(CostFunction f) const {
    switch (f) {
    case CostFunction::Average:
        return avc;
    case CostFunction::Total:
        return tvc;
    case CostFunction::Marginal:
        return mc;
    }
    // Reached only for a value outside the enum.
    return avc;
}

// --- Generation ------------------------------------------------------------------------

CostExercise CostExerciseOf(const CostDraw& d) {
    // Given MC (a, b, c) gives TVC (a/3, b/2, c); e.g. 2.5, −4, 6 gives 0.8333…, −2, 6, rounded to
    // 0.83. Otherwise MC is (3a, 2b, c); e.g. 1.5, −3, 4 gives 4.5, −6, 4. Only TVC's a is
    // rounded, after MC is built, and AVC then copies the rounded row.
    CostExercise e;
    e.givenFunction = d.mode;
    if (d.mode == CostFunction::Marginal) {
        // Integrate, then divide by Q.
        e.mc = {CostKey::Double(d.a), CostKey::Single(d.b), CostKey::Single(d.c)};
        e.tvc = {CostKey::Double(d.a / 3), CostKey::Double(d.b / 2.0), CostKey::Single(d.c)};
    } else {
        // AVC and TVC share their coefficients; MC differentiates TVC.
        e.tvc = {CostKey::Double(d.a), CostKey::Single(d.b), CostKey::Single(d.c)};
        e.mc = {CostKey::Double(3 * d.a), CostKey::Single(2 * d.b), CostKey::Single(d.c)};
    }
    e.tvc.a.value = RoundToHundredths(e.tvc.a.value);
    e.avc = e.tvc;
    return e;
}

namespace {

enum class FirstOfVisit { No, Yes };

// A quadratic with no two real roots: b² − 4ac ≤ 0, the power in double.
bool HasNoTwoRoots(double a, double b, double c) {
    // Discriminant ≤ 0, so at most one real root; e.g. a = 0.5, b = −2, c = 3 gives 4 − 6 = −2,
    // which passes.
    return std::pow(b, 2) - 4 * a * c <= 0;
}

CostGeneration Generate(FirstOfVisit first) {
    CostGeneration g;
    for (;;) {
        // Counts every pass, the rejected ones included.
        ++g.passes;
        // Every pass re-seeds; the generator never replays a stream, so a
        // rejected draw is not drawn again from an unchanged clock.
        Randomize();
        CostDraw& d = g.draw;
        const float coin = DrawWhole(2, 0);
        // a is nonzero only when the coin equals 1, and then it is half of a whole draw.
        d.a = coin == 1 ? DrawWhole(10, 0) / 2.0 : 0.0;
        d.b = -DrawWhole(10, 0); // -0 when the draw is 0
        d.c = DrawWhole(10, 0);
        // Later exercises need the drawn quadratic to pass the discriminant test. A first exercise
        // with a ≠ 0 instead needs the vertex value c − b²/(4a) to be ≥ 0, and one with a = 0 has
        // c drawn again.
        if (first == FirstOfVisit::No) {
            if (!HasNoTwoRoots(d.a, d.b, d.c))
                continue;
        } else if (d.a != 0) {
            if (d.c - std::pow(d.b, 2) / (4 * d.a) < 0)
                continue;
        } else {
            d.c = DrawWhole(6, 2);
        }
        // The mode is drawn after the coefficient tests, so a rejected pass re-seeds and draws the
        // mode afresh as well.
        d.mode = static_cast<CostFunction>(static_cast<int>(DrawWhole(3, 0)));
        g.exercise = CostExerciseOf(d);
        const CostRow& mc = g.exercise.mc;
        // When MC is not given, the derived MC (3a, 2b, c) must also pass the discriminant test.
        // Given MC rows face only the earlier test on the draw.
        if (d.mode != CostFunction::Marginal && !HasNoTwoRoots(mc.a.value, mc.b.value, mc.c.value))
            continue;
        return g;
    }
}

} // namespace

CostGeneration MakeCostExercise() {
    return Generate(FirstOfVisit::No);
}

CostGeneration MakeFirstCostExercise() {
    return Generate(FirstOfVisit::Yes);
}

CostGivenTexts GivenTextsOf(const CostDraw& d) {
    // a goes through FixedText and b and c through NumText, all from the draw.
    return {FixedText(d.a), NumText(d.b), NumText(d.c)};
}

// --- Judging and giving ----------------------------------------------------------------

Judgement JudgeCosts(const std::array<double, 9>& typed, const CostExercise& e) {
    // One flag per key, true where the typed value fails; the flags follow the Keys order.
    const std::array<CostKey, 9> keys = e.Keys();
    Judgement j;
    for (std::size_t i = 0; i < keys.size(); ++i)
        j.wrong.push_back(!keys[i].IsMatchedBy(typed[i]));
    return j;
}

bool RowIsWrong(const Judgement& j, CostFunction row) {
    const auto first = static_cast<std::size_t>(row) * 3;
    // at() throws when fewer than row·3 + 3 flags exist.
    return j.wrong.at(first) || j.wrong.at(first + 1) || j.wrong.at(first + 2);
}

std::array<QString, 9> GivenAnswerOf(const CostExercise& e) {
    std::array<QString, 9> texts;
    const std::array<CostKey, 9> keys = e.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        texts[i] = keys[i].Text();
    return texts;
}

// --- Pen curves ------------------------------------------------------------------------

double CostPolynomial::operator()(double x) const {
    // Total is a cubic with no constant term, and the others are quadratics; e.g. Total with 1,
    // −2, 3 at x = 2 gives 8 − 8 + 6 = 6.
    if (kind == CostFunction::Total)
        return a * std::pow(x, 3) + b * std::pow(x, 2) + c * x;
    return a * std::pow(x, 2) + b * x + c;
}

CostPolynomial PolynomialOf(CostFunction kind, double a, double b, double c) {
    return {kind, a, b, c};
}

CostPolynomial PolynomialOf(CostFunction kind, const CostRow& row) {
    return {kind, row.a.value, row.b.value, row.c.value};
}

namespace pen {
const PenCurve GivenQuadratic{.x0 = -2, .endBeyondX = 11};
const PenCurve GivenQuadraticFirst{.x0 = -2, .endBeyondX = 15};
const PenCurve GivenTotal{.x0 = -2, .preSkipLimit = 2000, .cutoff = 400, .endBeyondX = 15};
const PenCurve TypedAverage{
    .x0 = -3, .preSkipLimit = 2000, .preSkipStrict = true, .endBeyondX = 15.05, .endAboveY = 400};
const PenCurve TypedTotal{.x0 = -3, .preSkipLimit = 2000, .cutoff = 400, .endBeyondX = 20};
const PenCurve TypedMarginal{.x0 = -3, .preSkipLimit = 200, .endBeyondX = 15, .endAboveY = 210};
const PenCurve KeyAverage{.x0 = -4, .endBeyondX = 15.05};
const PenCurve KeyMarginal{.x0 = -2, .preSkipLimit = 100, .endBeyondX = 21, .endAboveAbsY = 110};
const PenCurve KeyTotal{.x0 = -4, .preSkipLimit = 200, .cutoff = 400, .endBeyondX = 20};
} // namespace pen

std::vector<PenPoint> PenPolyline(const CostPolynomial& f, const PenCurve& pen) {
    // With a preSkipLimit, x always moves at least one whole step, so f(x0) itself is never kept.
    // Stepping stops at the first |y| under the limit (≤ when strict), and passing endBeyondX
    // first yields no curve. Then 0.1 steps follow: a cutoff stops before adding its point, while
    // the end tests add the point and then stop.
    double x = pen.x0;
    PenPoint kept{x, f(x)};
    if (pen.preSkipLimit) {
        const auto stillSkipping = [&](double y) {
            return pen.preSkipStrict ? std::fabs(y) > *pen.preSkipLimit
                                     : std::fabs(y) >= *pen.preSkipLimit;
        };
        do {
            x += 1;
            kept = {x, f(x)};
            if (x > pen.endBeyondX)
                return {};
        } while (stillSkipping(kept.y));
    }
    std::vector<PenPoint> points{kept};
    for (;;) {
        // x adds up 0.1 steps in double, so the end tests compare a value carrying the sum's
        // rounding.
        x += 0.1;
        const double y = f(x);
        if (pen.cutoff && std::fabs(y) > *pen.cutoff)
            break;
        points.push_back({x, y});
        if (x > pen.endBeyondX || (pen.endAboveY && y > *pen.endAboveY) ||
            (pen.endAboveAbsY && std::fabs(y) > *pen.endAboveAbsY))
            break;
    }
    // A kept start with no following point is not drawn.
    if (points.size() < 2)
        return {};
    return points;
}

// --- Help ------------------------------------------------------------------------------

namespace {
const QString kTextG = QStringLiteral(
    " Du kender her AVC-funktionen. Du skal nu først finde TVC-funktionen og derefter "
    "MC-funktionen. Metoden er vist i diagrammet ovenfor. Først skal du gange AVC med "
    "mængden(Q).Derved får du TVC.");
const QString kTextD = QStringLiteral(
    " Når du skal fra TVC til MC skal du differentiere TVC-funktionen. Det gøres ved ledvis at "
    "gange koefficienten med eksponenten og derefter trække én fra eksponenten (se evt "
    "differentialregning).");
const QString kTextT = QStringLiteral(
    " Du kender her TVC-funktionen og skal finde AVC-funktionen samt MC-funktonen. Som det "
    "fremgår af diagrammet ovenfor findes AVC-funktionen ved at dividere TVC-funktionen med "
    "antallet(Q).");
const QString kTextM = QStringLiteral(
    " Du kender MC-funktionen og skal, som det fremgår af diagrammet ovenfor, først finde "
    "TVC-funktionen og derefter AVC-funktionen. TVC-funktionen finder du ved at integrere "
    "MC-funktionen (se evt. integralregning).");
const QString kTextA =
    QStringLiteral(" AVC-funktionen findes nu ved at dividere TVC-funktionen med antallet (Q).");
} // namespace

CostRoute RouteOf(CostFunction given) {
    // For a given MC, the pair lists TotalToAverage before MarginalToTotal; the window colours
    // both arrows, so this order changes nothing in the window.
    switch (given) {
    case CostFunction::Average:
        return {given, CostArrow::AverageToTotal, CostArrow::TotalToMarginal, kTextG, kTextD};
    case CostFunction::Total:
        return {given, CostArrow::TotalToMarginal, CostArrow::TotalToAverage, kTextT, kTextD};
    case CostFunction::Marginal:
        break;
    }
    return {given, CostArrow::TotalToAverage, CostArrow::MarginalToTotal, kTextM, kTextA};
}

RowCaptions CoefficientCaptions(const CostRow& row) {
    // a plain, b and c with a "+" when they are not negative.
    return {row.a.Text(), row.b.Signed(), row.c.Signed()};
}

RowCaptions DerivativeCaptions(const CostRow& tvc) {
    // Built from TVC's own values, with only c signed.
    return {tvc.a.Text(), tvc.b.Text(), tvc.c.Signed()};
}

RowCaptions IntegralCaptions(const CostRow& mc) {
    // a and b are preceded by "* ", and c keeps its sign prefix.
    const QString star = QStringLiteral("* ");
    return {star + mc.a.Text(), star + mc.b.Text(), mc.c.Signed()};
}

} // namespace nbx
