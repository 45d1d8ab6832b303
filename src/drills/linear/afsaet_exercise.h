#pragma once

// The rules of the demand-function exercise P = aQ + b, apart from any window: the seven kinds
// of given data, the generator, the statement, judging, the given answer, the plotted lines and
// every worked-solution text of the nine help panels.

#include "exercise/judging.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>

namespace nbx {

// What the statement gives about the line.
enum class DemandKind {
    TwoPoints,                    // (P1; Q1) and (P2; Q2)
    PointAndElasticityAtPrice,    // (P1; Q1), and Ep at the price P2
    PointAndElasticityAtQuantity, // (P1; Q1), and Ep at the quantity Q2
    PointAndSlope,                // (P; Q) and a
    TwoElasticities,              // Ep1 at the price P, Ep2 at the quantity Q
    ElasticityAtPriceAndSlope,    // Ep at the price P, and a
    ElasticityAtQuantityAndSlope, // Ep at the quantity Q, and a
};

// Whether the validity interval is stated on the price or on the quantity.
enum class IntervalSide { Price, Quantity };

// The numbers one attempt draws, in the order it draws them; all single precision.
struct DemandDraw {
    DemandKind kind = DemandKind::TwoPoints;
    float priceP1 = 0, priceP2 = 0, quantityQ1 = 0, quantityQ2 = 0; // 0..9
    float elasticity1 = 0, elasticity2 = 0, givenSlope = 0;         // -2..-6 (-1 for Rnd = 0)
};

// One posed exercise, as the window keeps it between exercises.
struct DemandExercise {
    DemandKind kind = DemandKind::TwoPoints;
    // The points, rounded to hundredths; a computed coordinate (Q2 of kind 1, P2 of kind 2,
    // Q1 of kind 5, P1 of kind 6) can carry decimals.
    double priceP1 = 0, quantityQ1 = 0, priceP2 = 0, quantityQ2 = 0;
    float elasticity1 = 0, elasticity2 = 0, givenSlope = 0;
    // The keys, rounded to hundredths: a, b and the Q interval.
    double answerSlope = 0, answerIntercept = 0;
    double answerQLow = 0, answerQHigh = 0;
    IntervalSide side = IntervalSide::Quantity;
    // The stated P bounds (whole numbers); written only when the interval is on P, else kept.
    double intervalPLow = 0, intervalPHigh = 0;
    // Pmax of kind 4 (= b), rounded; other kinds keep it (rounded again).
    double maxPrice = 0;
    // Qmax, where P reaches 0; written by kinds 2 and 4 only, unrounded.
    float maxQuantity = 0;
};

// The source of the side and interval draws within one attempt.
using DrawSource = std::function<float()>;

// The eight draws that open an attempt, from nbx::Rnd: the kind, P1, P2, Q1, Q2, Ep1, Ep2 and
// the slope.
[[nodiscard]] DemandDraw DrawDemandData();

// Works one attempt out from its drawn data: normalises the points, applies the kind's rules
// (taking the interval side and the interval's own draws from `more`) and rounds the keys.
// Nothing when the attempt must be drawn again. `kept` supplies the fields a kind leaves as
// they were.
[[nodiscard]] std::optional<DemandExercise>
WorkOutDemand(const DemandDraw& draw, const DemandExercise& kept, const DrawSource& more);

// A new exercise: every attempt re-seeds from the clock and draws afresh until one passes.
[[nodiscard]] DemandExercise MakeDemandExercise(const DemandExercise& kept);

// The statement: the task, the two lines of given data and the interval in which the line
// holds.
struct DemandStatement {
    QString task, firstGiven, secondGiven, validity;
};
[[nodiscard]] DemandStatement StatementOf(const DemandExercise& exercise);

// The four typed values, in box order: a, b, the lower and the upper Q bound.
struct DemandTyped {
    double slope = 0, intercept = 0, qLow = 0, qHigh = 0;
};

// Each box against its rounded key by exact equality, in box order.
[[nodiscard]] Judgement JudgeDemand(const DemandTyped& typed, const DemandExercise& exercise);

// "&Giv svaret": the four keys as text, in box order.
[[nodiscard]] QStringList GivenAnswerOf(const DemandExercise& exercise);

// A stretch of a demand line in the plot's stored frame: (Q, 10 - P) at both ends.
struct PlotSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The keys' line over the key interval.
[[nodiscard]] PlotSegment KeyLineOf(const DemandExercise& exercise);
// The typed line over the typed interval.
[[nodiscard]] PlotSegment TypedLineOf(const DemandTyped& typed);

// The nine help panels, in the order "&Ny opgave" closes them.
enum class DemandPanel {
    TwoPoints,
    ElasticityAtSamePrice,     // kind 1 with P1 = P2
    ElasticityAtOtherPrice,    // kind 1 with P1 != P2
    ElasticityAtSameQuantity,  // kind 2 with Q1 = Q2
    ElasticityAtOtherQuantity, // kind 2 with Q1 != Q2
    PointAndSlope,
    TwoElasticities,
    ElasticityAtPriceAndSlope,
    ElasticityAtQuantityAndSlope,
};
inline constexpr std::size_t kDemandPanelCount = 9;

// The panel "&Hjælp" opens: by kind, and in kinds 1 and 2 by the rounded P1 = P2 or Q1 = Q2.
[[nodiscard]] DemandPanel PanelOf(const DemandExercise& exercise);

// How many "Vis" buttons the panel has.
[[nodiscard]] std::size_t StepCount(DemandPanel panel);

// What the panel's "Vis" number `step` (from the top, 0-based) writes: the captions of its
// current-solution labels in the order the panel lists them, computed now from the fields.
[[nodiscard]] QStringList WorkedStep(DemandPanel panel, std::size_t step,
                                     const DemandExercise& exercise);

} // namespace nbx
