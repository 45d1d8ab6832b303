#pragma once

// The rules of the cost-function window: average (AVC), total (TVC) and
// marginal (MC) variable cost, one given and two to find; the generators of
// "&Ny opgave" and of the first exercise, the keys, judging, the pen curves
// and every text of the help. No widgets here.

#include "exercise/judging.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace nbx {

enum class CostFunction { Average, Total, Marginal };

// A key keeps the precision it was computed in: drawn whole numbers and their
// products are single, quotients and rounded values double. A typed value is
// rounded to single before it is compared with a single key.
struct CostKey {
    enum class Precision { Single, Double };
    double value = 0;
    Precision precision = Precision::Double;

    static CostKey Single(float v) { return {v, Precision::Single}; }
    static CostKey Double(double v) { return {v, Precision::Double}; }

    [[nodiscard]] bool IsMatchedBy(double typed) const;
    // The ordinary number text, at the key's precision.
    [[nodiscard]] QString Text() const;
    // "+" before a key that is zero or positive (a negative zero too), "" before a negative one.
    [[nodiscard]] QString SignPrefix() const;
    // The sign prefix followed by the number.
    [[nodiscard]] QString Signed() const;
};

// One row of coefficients: of Q², Q, 1 (AVC, MC) or of Q³, Q², Q (TVC).
struct CostRow {
    CostKey a, b, c;
};

struct CostExercise {
    CostRow avc, tvc, mc;
    CostFunction givenFunction = CostFunction::Average;

    // The nine keys in box order: AVC, TVC, MC.
    [[nodiscard]] std::array<CostKey, 9> Keys() const;
    [[nodiscard]] const CostRow& RowOf(CostFunction f) const;
};

// The three numbers drawn and the mode; the given function's boxes show them.
struct CostDraw {
    double a = 0; // 0, 0.5, ..., 4.5
    float b = 0;  // 0 (maybe -0), -1, ..., -9
    float c = 0;  // 0 .. 9 (2 .. 7 after the first exercise's redraw)
    CostFunction mode = CostFunction::Average;
};

// The generated exercise, with the draw its given boxes show and how many
// passes it took.
struct CostGeneration {
    CostDraw draw;
    CostExercise exercise;
    int passes = 0;
};

// "&Ny opgave": passes (each re-seeded) until b² ≤ 4ac and, for a given AVC or
// TVC, the MC has no two real roots either.
[[nodiscard]] CostGeneration MakeCostExercise();
// The first exercise of a visit: instead of b² ≤ 4ac it requires the AVC
// minimum c − b²/4a to be at least 0 and, with a = 0, draws c again from 2..7.
[[nodiscard]] CostGeneration MakeFirstCostExercise();

// The keys of a draw, by the mode.
[[nodiscard]] CostExercise CostExerciseOf(const CostDraw& draw);

// The texts of the given function's three boxes: a with a point whatever the
// regional separator, b and c as ordinary numbers.
struct CostGivenTexts {
    QString a, b, c;
};
[[nodiscard]] CostGivenTexts GivenTextsOf(const CostDraw& draw);

// Which of the nine boxes are wrong (exact per key), in box order.
[[nodiscard]] Judgement JudgeCosts(const std::array<double, 9>& typed,
                                   const CostExercise& exercise);
// Whether any of the three boxes of a row (0 AVC, 1 TVC, 2 MC) is wrong.
[[nodiscard]] bool RowIsWrong(const Judgement& judgement, CostFunction row);

// What "&Giv svaret" writes into the nine boxes.
[[nodiscard]] std::array<QString, 9> GivenAnswerOf(const CostExercise& exercise);

// --- Pen curves ------------------------------------------------------------------------

// A cost function as drawn: a·x² + b·x + c, or a·x³ + b·x² + c·x for a TVC.
struct CostPolynomial {
    CostFunction kind;
    double a, b, c;
    [[nodiscard]] double operator()(double x) const;
};

// One use of the pen: where it starts, the optional pre-skip (in steps of 1
// while |f| is at or above, or above, the limit), the optional cutoff (stop
// before a point with |y| above it) and the end test on each new point.
struct PenCurve {
    double x0;
    std::optional<double> preSkipLimit;
    bool preSkipStrict = false; // the typed AVC skips while |f| > limit
    std::optional<double> cutoff;
    double endBeyondX;                  // stop after a point with x above this
    std::optional<double> endAboveY;    // ... or with y above this
    std::optional<double> endAboveAbsY; // ... or with |y| above this
};

// The ten uses.
namespace pen {
extern const PenCurve GivenQuadratic;      // given AVC or MC, "&Ny opgave"
extern const PenCurve GivenQuadraticFirst; // given AVC or MC, the first exercise
extern const PenCurve GivenTotal;          // given TVC, both
extern const PenCurve TypedAverage;
extern const PenCurve TypedTotal;
extern const PenCurve TypedMarginal;
extern const PenCurve KeyAverage;
extern const PenCurve KeyMarginal;
extern const PenCurve KeyTotal;
} // namespace pen

struct PenPoint {
    double x = 0, y = 0;
};

// The polyline's points; each segment joins two neighbours. Fewer than two
// points draw nothing. The pre-skip gives up once x passes the end in x:
// such a curve never comes under its limit inside the plot and draws nothing.
[[nodiscard]] std::vector<PenPoint> PenPolyline(const CostPolynomial& f, const PenCurve& pen);

// The polynomial of a row of keys or of three typed numbers.
[[nodiscard]] CostPolynomial PolynomialOf(CostFunction kind, const CostRow& row);
[[nodiscard]] CostPolynomial PolynomialOf(CostFunction kind, double a, double b, double c);

// --- Help ------------------------------------------------------------------------------

// The arrows of the cost diagram.
enum class CostArrow { MarginalToTotal, TotalToMarginal, TotalToAverage, AverageToTotal };

// What "&Hjælp" marks and writes for the given function.
struct CostRoute {
    CostFunction box;
    CostArrow first, second;
    QString text0, text1;
};
[[nodiscard]] CostRoute RouteOf(CostFunction given);

// The three number captions of one formula row, left to right.
struct RowCaptions {
    QString first, second, third;
    bool operator==(const RowCaptions&) const = default;
};
// a, then b and c with their sign prefixes: "2,5" "-3" "+5".
[[nodiscard]] RowCaptions CoefficientCaptions(const CostRow& row);
// The factors after "3 *" and "2 *" of a derivative: a, b without a prefix, +c.
[[nodiscard]] RowCaptions DerivativeCaptions(const CostRow& tvc);
// The factors after the fractions of an integral: "* a", "* b", +c.
[[nodiscard]] RowCaptions IntegralCaptions(const CostRow& mc);

} // namespace nbx
