#pragma once

// The vertex window's rules: its own generator of eleven shapes (b zero or
// against the sign of a, so the vertex lies at Q >= 0), redrawn until the
// vertex lies within ±15; judging the typed vertex; the given answer; and the
// texts of its help panel.

#include "exercise/judging.h"

#include <QString>

namespace nbx {

inline const QString kVertexStatement =
    QStringLiteral("Bestem toppunktet i følgende andengradspolynomium");

// a, b, c are drawn whole numbers in single precision; the rest is double.
struct VertexExercise {
    float coefA = 0, coefB = 0, coefC = 0;
    double discriminant = 0;
    double vertexQ = 0, vertexP = 0;

    // Whether the vertex lies within ±15 on both axes.
    [[nodiscard]] bool accepted() const;
};

// The coefficients with everything computed from them.
[[nodiscard]] VertexExercise VertexExerciseOf(float a, float b, float c);

// One pass re-seeds, draws a (1..3), b and c (1..10) and the shape (1..11);
// passes repeat, re-seed included, until the vertex is accepted.
[[nodiscard]] VertexExercise MakeVertexExercise();

// The boxes of the answer row in the window's box order (the order of the
// Enter key): P before Q.
enum class VertexBox { P, Q };

// Each coordinate right within the half-open tolerance or equal to its given
// value: [P box, Q box].
[[nodiscard]] Judgement JudgeVertex(double typedP, double typedQ, const VertexExercise& exercise);

// The P box takes the focus after a wrong answer unless only Q is wrong.
[[nodiscard]] VertexBox FocusAfterWrong(const Judgement& judgement);

struct GivenVertex {
    QString q, p;
};
[[nodiscard]] GivenVertex GivenVertexOf(const VertexExercise& exercise);

// The general part's formula texts.
inline const QString kVertexGeneralDiscriminant =
    QStringLiteral("d = b\u00B2 - 4 \u00B7 a \u00B7 c");
inline const QString kVertexGeneralPDenominator = QStringLiteral("4 \u00B7 a");
inline const QString kVertexGeneralQDenominator = QStringLiteral("2 \u00B7 a");

// The current part, written when the exercise is made; the vertex is given
// P first, as the panel reads it.
struct VertexWorkedSolution {
    QString discriminant;  // d with the current numbers
    QString minusD, fourA; // the P fraction
    QString minusB, twoA;  // the Q fraction
    QString vertex;        // "T: (P;Q) = (P ; Q)", rounded
};
[[nodiscard]] VertexWorkedSolution VertexWorkedSolutionOf(const VertexExercise& exercise);

} // namespace nbx
