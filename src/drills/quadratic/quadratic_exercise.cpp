#include "drills/quadratic/quadratic_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <array>
#include <cmath>

namespace nbx {

namespace {

// The sign each shape gives the drawn magnitude of a, b and c: +1, -1, or 0
// for a term left out.
struct Shape {
    float a, b, c;
};
constexpr std::array<Shape, 18> kShapes = {{
    {+1, +1, +1}, // 1  3Q²+2Q+1
    {+1, 0, 0},   // 2  3Q²
    {+1, +1, 0},  // 3  3Q²+2Q
    {+1, 0, +1},  // 4  3Q²+1
    {+1, +1, -1}, // 5  3Q²+2Q-1
    {+1, -1, +1}, // 6  3Q²-2Q+1
    {+1, 0, -1},  // 7  3Q²-1
    {+1, -1, 0},  // 8  3Q²-2Q
    {+1, -1, -1}, // 9  3Q²-2Q-1
    {-1, +1, +1}, // 10 -3Q²+2Q+1
    {-1, +1, 0},  // 11 -3Q²+2Q
    {-1, +1, -1}, // 12 -3Q²+2Q-1
    {-1, 0, +1},  // 13 -3Q²+1
    {-1, 0, -1},  // 14 -3Q²-1
    {-1, 0, 0},   // 15 -3Q²
    {-1, -1, +1}, // 16 -3Q²-2Q+1
    {-1, -1, 0},  // 17 -3Q²-2Q
    {-1, -1, -1}, // 18 -3Q²-2Q-1
}};

// A term after the first: its sign, its magnitude and its letter; nothing
// for a zero coefficient.
QString Term(float coefficient, const QString& letter) {
    if (coefficient == 0)
        return {};
    return (coefficient > 0 ? QStringLiteral("+") : QStringLiteral("-")) +
           NumText(std::fabs(coefficient)) + letter;
}

bool Within(double typed, double root) {
    return IsRight(Tolerance::HalfOpen, typed, root);
}

// Which root box is red on a wrong answer with two real roots.
Judgement RedRootBoxes(double first, double second, const QuadraticExercise& e) {
    if (Within(first, e.root1))
        return {{false, true}};
    if (Within(second, e.root1))
        return {{true, false}};
    if (Within(first, e.root2))
        return {{false, true}};
    if (Within(second, e.root2))
        return {{true, false}};
    return {{true, true}};
}

bool RootsRight(std::optional<RootCount> chosen, double first, double second,
                const QuadraticExercise& e) {
    const RootCount truth = e.roots();
    if (chosen != truth)
        return false;
    switch (truth) {
    case RootCount::None:
        return true;
    case RootCount::Double:
        return Within(second, e.root1);
    case RootCount::Two:
        return (Within(first, e.root1) && Within(second, e.root2)) ||
               (Within(first, e.root2) && Within(second, e.root1));
    }
    return false;
}

} // namespace

RootCount RootCountOf(double discriminant) {
    if (discriminant > 0)
        return RootCount::Two;
    if (discriminant == 0)
        return RootCount::Double;
    return RootCount::None;
}

QuadraticExercise QuadraticExerciseOf(float a, float b, float c, QuadraticWindow window) {
    QuadraticExercise e{.coefA = a, .coefB = b, .coefC = c};
    // b² is a power, so double; 4·a·c stays single; their difference is double.
    e.discriminant = std::pow(static_cast<double>(b), 2) - static_cast<double>(4 * a * c);
    if (e.discriminant >= 0) {
        const double root = std::sqrt(e.discriminant);
        e.root1 = (-b + root) / (2 * a);
        e.root2 = (-b - root) / (2 * a);
    }
    if (window == QuadraticWindow::RootsAndVertex) {
        e.vertexQ = -b / (2 * a);
        e.vertexP = -e.discriminant / (4 * a);
    }
    return e;
}

QuadraticExercise MakeQuadraticExercise(QuadraticWindow window) {
    Randomize();
    const float a = DrawWhole(5, 1);
    const float b = DrawWhole(5, 1);
    const float c = DrawWhole(5, 1);
    // The second re-seed follows the first within microseconds; the generator
    // mixes the clock into its running state, so it never restarts the stream
    // and the shape stays independent of a.
    if (window == QuadraticWindow::Roots)
        Randomize();
    const Shape& shape = kShapes[static_cast<std::size_t>(DrawWhole(18, 1)) - 1];
    return QuadraticExerciseOf(shape.a * a, shape.b * b, shape.c * c, window);
}

QString PolynomialText(float a, float b, float c) {
    return NumText(a) + QStringLiteral("Q") + glyph::Squared + Term(b, QStringLiteral("Q")) +
           Term(c, QString());
}

QString PolynomialText(const QuadraticExercise& e) {
    return PolynomialText(e.coefA, e.coefB, e.coefC);
}

QString DiscriminantLine(const QuadraticExercise& e) {
    // %1 b, %2 a, %3 c, %4 d. Of the sign patterns, the last one in this
    // order that holds decides: none, b, c, a, a and b, a and c, b and c, all.
    const bool a = e.coefA < 0, b = e.coefB < 0, c = e.coefC < 0;
    const char16_t* pattern = u"d = %1 \u00B2 - 4 \u00B7%2\u00B7%3=%4";
    if (a && b && c)
        pattern = u"d = (%1) \u00B2 - 4 \u00B7 (%2) \u00B7 (%3) = %4";
    else if (b && c)
        pattern = u"d = (%1) \u00B2 - 4 \u00B7 %2 \u00B7 (%3) = %4";
    else if (a && c)
        pattern = u"d = %1 \u00B2 - 4 \u00B7 (%2) \u00B7 (%3) = %4";
    else if (a && b)
        pattern = u"d = (%1) \u00B2 - 4 \u00B7 (%2) \u00B7 %3 = %4";
    else if (a)
        pattern = u"d = %1 \u00B2 - 4\u00B7 (%2) \u00B7 %3 = %4";
    else if (c)
        pattern = u"d = %1 \u00B2 - 4\u00B7 %2 \u00B7 (%3) = %4";
    else if (b)
        pattern = u"d = (%1) \u00B2 - 4\u00B7 %2 \u00B7 %3 = %4";
    return QString::fromUtf16(pattern).arg(NumText(e.coefB), NumText(e.coefA), NumText(e.coefC),
                                           NumText(e.discriminant));
}

RootsJudgement JudgeRoots(std::optional<RootCount> chosen, double first, double second,
                          const QuadraticExercise& e) {
    RootsJudgement j;
    if (RootsRight(chosen, first, second, e)) {
        j.boxes = {{false, false}};
        return j;
    }
    if (chosen == RootCount::Two)
        j.ticks = {first, second};
    else if (chosen == RootCount::Double)
        j.ticks = {second};
    j.boxes =
        e.roots() == RootCount::Two ? RedRootBoxes(first, second, e) : Judgement{{true, true}};
    return j;
}

QString RoundedText(double key) {
    return NumText(RoundToHundredths(key));
}

QString RoundedText(float key) {
    return NumText(RoundToHundredths(key));
}

GivenRoots GivenRootsOf(const QuadraticExercise& e) {
    GivenRoots given{e.roots(), {}, {}};
    switch (given.roots) {
    case RootCount::Two:
        given.first = RoundedText(e.root1);
        given.second = RoundedText(e.root2);
        break;
    case RootCount::Double:
        given.second = RoundedText(e.root1);
        break;
    case RootCount::None:
        break;
    }
    return given;
}

} // namespace nbx
