/*
 * Draws, solves, judges and explains vertex exercises for P = aQ² + bQ + c. A random shape sets
 * the signs of a, b and c, and a draw is kept only when both vertex coordinates stay within the
 * plot's bound. From the coefficients it computes the discriminant and the vertex that the
 * judging, the given answer and the worked solution all read.
 */
#include "drills/quadratic/topp_exercise.h"

#include "drills/quadratic/quadratic_exercise.h"
#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <array>
#include <cmath>

namespace nbx {

namespace {

// The sign each shape gives the drawn magnitudes of a, b and c; 0 leaves the
// term out. b is never of a's sign.
struct Shape {
    float a, b, c;
};
// The trailing numbers are the shape's place in the list, counting from 1.
constexpr std::array<Shape, 11> kShapes = {{
    {+1, 0, 0},   // 1  aQ²
    {+1, 0, +1},  // 2  aQ²+c
    {+1, -1, +1}, // 3  aQ²-bQ+c
    {+1, 0, -1},  // 4  aQ²-c
    {+1, -1, 0},  // 5  aQ²-bQ
    {+1, -1, -1}, // 6  aQ²-bQ-c
    {-1, +1, +1}, // 7  -aQ²+bQ+c
    {-1, +1, 0},  // 8  -aQ²+bQ
    {-1, +1, -1}, // 9  -aQ²+bQ-c
    {-1, 0, +1},  // 10 -aQ²+c
    {-1, 0, -1},  // 11 -aQ²-c
}};

// Redraws any exercise whose vertex lies farther than this from the origin on either axis.
constexpr double kVertexBound = 15;

// "-" before a number, which is bracketed when negative; a zero gives "-0".
template <class T> QString Negated(T v) {
    // For example, -3 is written after the minus inside brackets, and 5 with the minus alone.
    return v < 0 ? QStringLiteral("-(") + NumText(v) + QStringLiteral(")")
                 : QStringLiteral("-") + NumText(v);
}

} // namespace

bool VertexExercise::accepted() const {
    return std::fabs(vertexQ) <= kVertexBound && std::fabs(vertexP) <= kVertexBound;
}

VertexExercise VertexExerciseOf(float a, float b, float c) {
    VertexExercise e{a, b, c};
    // Widens the coefficients to double so that b² - 4ac and the vertex are formed in double
    // precision.
    const double da = a, db = b, dc = c;
    e.discriminant = db * db - 4 * da * dc;
    // Example: a = 1, b = -4, c = 3 gives d = 16 - 12 = 4, Q = 4 / 2 = 2 and P = -4 / 4 = -1.
    e.vertexQ = -db / (2 * da);
    e.vertexP = -e.discriminant / (4 * da);
    return e;
}

VertexExercise MakeVertexExercise() {
    for (;;) {
        // A re-seed never replays the generator's sequence, so the passes end.
        Randomize();
        const float a = DrawWhole(3, 1);
        const float b = DrawWhole(10, 1);
        const float c = DrawWhole(10, 1);
        // The draw is shifted down by one to index the list, whose shapes are numbered from 1.
        const Shape& shape = kShapes[static_cast<std::size_t>(DrawWhole(11, 1)) - 1];
        const VertexExercise e = VertexExerciseOf(shape.a * a, shape.b * b, shape.c * c);
        // Example: shape 6 with magnitudes 1, 10, 10 gives a = 1, b = -10, c = -10, so Q = 5 but P
        // = -35, and the loop draws again.
        if (e.accepted())
            return e;
    }
}

Judgement JudgeVertex(double typedP, double typedQ, const VertexExercise& e) {
    // The flags are in P, Q order, which FocusAfterWrong reads back.
    return {{!IsRight(Tolerance::HalfOpenOrGiven, typedP, e.vertexP),
             !IsRight(Tolerance::HalfOpenOrGiven, typedQ, e.vertexQ)}};
}

VertexBox FocusAfterWrong(const Judgement& j) {
    const bool pWrong = j.wrong[0], qWrong = j.wrong[1];
    // Q takes the focus only when Q alone is wrong; both wrong sends it to P.
    return qWrong && !pWrong ? VertexBox::Q : VertexBox::P;
}

GivenVertex GivenVertexOf(const VertexExercise& e) {
    return {RoundedText(e.vertexQ), RoundedText(e.vertexP)};
}

VertexWorkedSolution VertexWorkedSolutionOf(const VertexExercise& e) {
    const float a = e.coefA, b = e.coefB, c = e.coefC;
    VertexWorkedSolution s;
    // b is bracketed before the square when negative; when no coefficient is negative, a space
    // separates it from the square.
    const bool noneNegative = a >= 0 && b >= 0 && c >= 0;
    s.discriminant = (b < 0 ? QStringLiteral("d = (") : QStringLiteral("d = ")) + NumText(b) +
                     (b < 0          ? QStringLiteral(")")
                      : noneNegative ? QStringLiteral(" ")
                                     : QString()) +
                     glyph::Squared + QStringLiteral(" - 4 ") + glyph::MultiplyDot +
                     (a < 0 ? QStringLiteral(" (") : QStringLiteral(" ")) + NumText(a) +
                     (a < 0 ? QStringLiteral(") ") : QStringLiteral(" ")) + glyph::MultiplyDot +
                     (c < 0 ? QStringLiteral(" (") : QStringLiteral(" ")) + NumText(c) +
                     (c < 0 ? QStringLiteral(") = ") : QStringLiteral(" = ")) +
                     NumText(e.discriminant);
    s.minusB = Negated(b);
    s.twoA = QStringLiteral("2") + glyph::MultiplyDot + Bracketed(a);
    s.minusD = Negated(e.discriminant);
    s.fourA = QStringLiteral("4") + glyph::MultiplyDot + Bracketed(a);
    // This line writes P before Q.
    s.vertex = QStringLiteral("T: (P;Q) = (") + RoundedText(e.vertexP) + QStringLiteral(" ; ") +
               RoundedText(e.vertexQ) + QStringLiteral(")");
    return s;
}

} // namespace nbx
