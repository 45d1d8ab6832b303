#include "drills/differentiation/diff_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <array>
#include <cmath>
#include <string_view>

namespace nbx {

namespace {

// Text quirks of single shapes, kept as they have always been shown.
enum Quirk : unsigned {
    None = 0,
    TrailingBlank = 1u << 0, // the polynomial ends with a blank (both copies)
    SpacedMinusB = 1u << 1,  // the polynomial writes its b term " - |b|"
    TightPlusB = 1u << 2,    // the derivative writes " +" before |b|
    SpacedTwo = 1u << 3,     // the derivative writes " - 2" before the b term's "·"
    BlankAfterB = 1u << 4,   // the derivative ends with a blank after the b term's "Q"
    TightPlusC = 1u << 5,    // the derivative writes " +" before |c|
};

// A shape: the sign of a, b, c (quadratic) or a, b, c, d (cubic), '0' for an
// absent term, and its quirks.
struct Shape {
    std::string_view signs;
    unsigned quirks = None;
};

constexpr std::array<Shape, 50> kShapes{{
    {"+++", TrailingBlank | TightPlusB}, // 1
    {"+00"},
    {"++0"},
    {"+0+"},
    {"++-"},
    {"+-+"},
    {"+0-"},
    {"+-0", SpacedMinusB}, // 8
    {"+--"},
    {"-++"}, // 10
    {"-+0"},
    {"-+-"},
    {"-0+"},
    {"--+"},
    {"--0"},
    {"---"}, // 16
    {"++++"},
    {"+++-"},
    {"+++0"},
    {"++-+"}, // 20
    {"++0+", BlankAfterB},
    {"+-++"},
    {"+0++"},
    {"++--"},
    {"++00", BlankAfterB}, // 25
    {"+---"},
    {"+000"},
    {"+00+"},
    {"++-0"},
    {"+0-0"}, // 30
    {"+-0-"},
    {"+--0"},
    {"+00-"},
    {"+-00", TrailingBlank},
    {"+0+-", TightPlusC}, // 35
    {"+-0+", SpacedTwo},
    {"+--+", SpacedTwo},
    {"+-+-", SpacedTwo},
    {"-++-"},
    {"-++0"}, // 40
    {"-+--"},
    {"-+-+"},
    {"-+0+"},
    {"-+00"},
    {"-000"}, // 45
    {"-+0-"},
    {"--00"},
    {"-++0"},
    {"----"},
    {"-+++"}, // 50
}};

const Shape& shapeOf(const DerivativeExercise& e) {
    return kShapes.at(static_cast<std::size_t>(e.exerciseKind - 1));
}

bool has(const Shape& s, unsigned quirk) {
    return (s.quirks & quirk) != 0;
}

// The sign of term i (0 = a) in the shape.
char signOf(const Shape& s, std::size_t term) {
    return s.signs[term];
}

// `plus` or `minus` by the term's sign in the shape.
QString joint(const Shape& s, std::size_t term, const char* plus, const char* minus) {
    return QString::fromLatin1(signOf(s, term) == '-' ? minus : plus);
}

QString magnitude(float v) {
    return NumText(std::fabs(v));
}

const QString Q = QStringLiteral("Q");

// The polynomial after "P=": a with its sign, then the present terms as signs
// and magnitudes. `blanksAfterP` is the blank count before a positive a.
QString polynomialText(const DerivativeExercise& e, int blanksAfterP, bool spacedMinusB) {
    const Shape& s = shapeOf(e);
    QString t = QStringLiteral("P=") +
                QString(e.coefA > 0 ? blanksAfterP : blanksAfterP - 1, QLatin1Char(' ')) +
                NumText(e.coefA) + Q;
    if (e.degree() == Degree::Quadratic) {
        t += glyph::Squared;
        if (signOf(s, 1) != '0')
            t += joint(s, 1, " +", spacedMinusB ? " - " : " -") + magnitude(e.coefB) + Q;
        if (signOf(s, 2) != '0')
            t += joint(s, 2, " +", " -") + magnitude(e.coefC);
    } else {
        t += glyph::Cubed;
        if (signOf(s, 1) != '0')
            t += joint(s, 1, " +", " -") + magnitude(e.coefB) + Q + glyph::Squared;
        if (signOf(s, 2) != '0')
            t += joint(s, 2, " +", " -") + magnitude(e.coefC) + Q;
        if (signOf(s, 3) != '0') {
            t += signOf(s, 2) != '0' ? joint(s, 3, "+", "-") : joint(s, 3, " +", " -");
            t += magnitude(e.coefD);
        }
    }
    if (has(s, TrailingBlank))
        t += QLatin1Char(' ');
    return t;
}

QString substitutionText(const DerivativeExercise& e) {
    const Shape& s = shapeOf(e);
    const QString q = NumText(e.pointQ);
    const QString& dot = glyph::MultiplyDot;
    QString t = QStringLiteral("P'(") + q + QStringLiteral(")=");
    if (e.degree() == Degree::Quadratic) {
        t += QStringLiteral("2") + dot + Bracketed(e.coefA) + dot + q;
        if (signOf(s, 1) != '0')
            t += joint(s, 1, "+", "-") + magnitude(e.coefB);
    } else {
        t += QStringLiteral("3") + dot + Bracketed(e.coefA) + dot + q + glyph::Squared;
        if (signOf(s, 1) != '0')
            t += joint(s, 1, " +2", " -2") + dot + magnitude(e.coefB) + dot + q;
        if (signOf(s, 2) != '0') {
            t += signOf(s, 1) != '0' ? joint(s, 2, "+", "-") : joint(s, 2, " +", " -");
            t += magnitude(e.coefC);
        }
    }
    return t;
}

QString derivativeText(const DerivativeExercise& e) {
    const Shape& s = shapeOf(e);
    const QString& dot = glyph::MultiplyDot;
    QString t;
    if (e.degree() == Degree::Quadratic) {
        t = QStringLiteral("P'=2") + dot + Bracketed(e.coefA) + Q;
        if (signOf(s, 1) != '0')
            t += joint(s, 1, has(s, TightPlusB) ? " +" : " + ", " - ") + magnitude(e.coefB);
        return t;
    }
    t = QStringLiteral("P'=3") + dot + Bracketed(e.coefA) + Q + glyph::Squared;
    if (signOf(s, 1) != '0') {
        if (e.coefA < 0)
            t += joint(s, 1, " + 2", " - 2");
        else
            t += joint(s, 1, " +2", has(s, SpacedTwo) ? " - 2" : " -2");
        t += dot + magnitude(e.coefB) + Q;
        if (has(s, BlankAfterB))
            t += QLatin1Char(' ');
    }
    if (signOf(s, 2) != '0')
        t += joint(s, 2, has(s, TightPlusC) ? " +" : " + ", " - ") + magnitude(e.coefC);
    return t;
}

} // namespace

Degree DerivativeExercise::degree() const {
    return exerciseKind >= 17 ? Degree::Cubic : Degree::Quadratic;
}

double DerivativeExercise::P(double x) const {
    if (degree() == Degree::Quadratic)
        return coefA * std::pow(x, 2) + coefB * x + coefC;
    return coefA * std::pow(x, 3) + coefB * std::pow(x, 2) + coefC * x + coefD;
}

DerivativeExercise DrawDerivativePass() {
    DerivativeExercise e;
    e.coefA = DrawWhole(3, 1);
    e.coefB = DrawWhole(4, 1);
    e.coefC = DrawWhole(5, 1);
    e.coefD = DrawWhole(5, 1);
    e.pointQ = DrawWhole(5, 1);
    e.exerciseKind = static_cast<int>(DrawWhole(50, 1));
    if (e.degree() == Degree::Cubic)
        e.coefA = DrawWhole(2, 1);

    // Absent terms are 0 and negative ones negated. A quadratic shape has no
    // d term in its pattern: its d stays as drawn.
    const Shape& s = shapeOf(e);
    float* coefficients[] = {&e.coefA, &e.coefB, &e.coefC, &e.coefD};
    for (std::size_t i = 0; i < s.signs.size(); ++i) {
        if (s.signs[i] == '0')
            *coefficients[i] = 0;
        else if (s.signs[i] == '-')
            *coefficients[i] = -*coefficients[i];
    }

    const float q = e.pointQ;
    e.derivativeAtQ = e.degree() == Degree::Quadratic
                          ? 2 * e.coefA * q + e.coefB
                          : 3 * e.coefA * q * q + 2 * e.coefB * q + e.coefC;
    return e;
}

DerivativeExercise MakeDerivativeExercise() {
    DerivativeExercise e;
    do {
        // Every pass re-seeds; the generator never replays a stream, so a
        // rejected draw is not drawn again from an unchanged clock.
        Randomize();
        e = DrawDerivativePass();
    } while (std::fabs(e.P(e.pointQ)) > kLargestShownValue);
    return e;
}

DerivativeTexts TextsOf(const DerivativeExercise& e) {
    const Shape& s = shapeOf(e);
    const bool quadratic = e.degree() == Degree::Quadratic;
    const QString q = NumText(e.pointQ);
    return {
        .polynomial = polynomialText(e, 2, has(s, SpacedMinusB)),
        .pointQ = q,
        .panelPolynomial = polynomialText(e, quadratic ? 1 : 2, false),
        .derivative = derivativeText(e),
        .substitution = substitutionText(e),
        .derivativeValue =
            QStringLiteral("P'(") + q + QStringLiteral(")=") + NumText(e.derivativeAtQ),
        .substitutionLead = QStringLiteral("For Q = ") + q + QStringLiteral(" fås"),
    };
}

QString GeneralPolynomialText() {
    return QStringLiteral("P = aQ") + glyph::Cubed + QStringLiteral(" + bQ") + glyph::Squared +
           QStringLiteral(" + cQ + d");
}

QString GeneralDerivativeText() {
    return QStringLiteral("P'= 3aQ") + glyph::Squared + QStringLiteral(" + 2bQ + c");
}

Judgement JudgeDerivative(double typed, const DerivativeExercise& e) {
    return Judgement{{!IsRight(Tolerance::HalfOpen, typed, e.derivativeAtQ)}};
}

QString GivenAnswerOf(const DerivativeExercise& e) {
    return NumText(e.derivativeAtQ);
}

TangentEnds TangentThrough(const DerivativeExercise& e, double s, double h) {
    const double q = e.pointQ;
    const double pq = e.P(q);
    return {q + h, s * (q + h) - s * q + pq, q - h, s * (q - h) - s * q + pq};
}

double ExpectedTangentHalfWidth(const DerivativeExercise& e) {
    return e.degree() == Degree::Quadratic ? 3 : 2;
}

CurveTrace CurveTraceOf(const DerivativeExercise& e) {
    return e.degree() == Degree::Quadratic ? CurveTrace{-10, 2000} : CurveTrace{-7, 5000};
}

} // namespace nbx
