/*
 * Builds definite-integral exercises over p(Q) = aQ² + bQ + c and turns each into the numbers and
 * captions its window shows. MakeDefiniteIntegralExercise draws magnitudes and a shape.
 * ShapeExercise gives them the shape's signs from kSigns and stores the integral once.
 * PosedCaptionsOf and HelpCaptionsOf look up the same shape's row in kPosed or kHelp and fill its
 * templates through Expand. The posed captions take PosedValues, which keeps only the leading
 * coefficient's sign because those templates spell the later signs as literal text, while the help
 * captions take the fully signed values; all three tables are indexed by shape number minus one,
 * so their rows must stay in enum order.
 */
#include "drills/integration/integ_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <cmath>

namespace nbx {

namespace {

// A caption template: literal text with {a}, {b}, {|b|}, {c}, {w} and {v}
// standing for the numbers; nullptr where the handler writes nothing.
using Template = const char*;
// Marks a caption or slot with nothing to write: ExpandSlot turns it into an empty optional, which
// the handler reads as leaving that label as it is, whereas any template, once expanded, replaces
// the label's caption.
constexpr Template no = nullptr;

// The five numbers a template can name. PosedValues and FinalValues fill b and c with different
// signs; w and v are always the upper and lower bound.
struct Values {
    float a, b, c, w, v;
};

// Swaps each placeholder for NumText of its number and leaves every other character literal. {|b|}
// takes fabs(b), so with b = -3 it writes the text of 3 while {b} writes that of -3. A placeholder
// used twice is replaced both times, and unused ones cost nothing.
QString Expand(Template tmpl, const Values& x) {
    QString text = QString::fromUtf8(tmpl);
    text.replace(QStringLiteral("{|b|}"), NumText(std::fabs(x.b)));
    text.replace(QStringLiteral("{a}"), NumText(x.a));
    text.replace(QStringLiteral("{b}"), NumText(x.b));
    text.replace(QStringLiteral("{c}"), NumText(x.c));
    text.replace(QStringLiteral("{w}"), NumText(x.w));
    text.replace(QStringLiteral("{v}"), NumText(x.v));
    return text;
}

// A null template gives an empty Caption rather than text, so a row can switch single slots off;
// any other template is expanded in full.
Caption ExpandSlot(Template tmpl, const Values& x) {
    if (tmpl == nullptr)
        return std::nullopt;
    return Expand(tmpl, x);
}

// The per-shape templates of the three term rows, sized like TermSlots so that slot i here fills
// slot i there. In both ten-slot rows, slots 0 to 4 hold P at w (cube term, ³, square term, ²,
// linear term with the closing bracket) and slots 5 to 9 the same at v after a leading minus. The
// antiderivative row's five slots hold the same pieces once, in Q.
struct SlotTemplates {
    std::array<Template, 10> letterRow;
    std::array<Template, 10> numberRow;
    std::array<Template, 5> antiderivativeRow;
};

// Expands every slot of every row on its own; null slots stay empty, so for each label the result
// says whether this handler writes it.
TermSlots ExpandSlots(const SlotTemplates& t, const Values& x) {
    TermSlots terms;
    for (std::size_t i = 0; i < t.letterRow.size(); ++i)
        terms.letterRow[i] = ExpandSlot(t.letterRow[i], x);
    for (std::size_t i = 0; i < t.numberRow.size(); ++i)
        terms.numberRow[i] = ExpandSlot(t.numberRow[i], x);
    for (std::size_t i = 0; i < t.antiderivativeRow.size(); ++i)
        terms.antiderivativeRow[i] = ExpandSlot(t.antiderivativeRow[i], x);
    return terms;
}

// What "&Ny opgave" writes per shape. Its captions are written while a
// negative coefficient that is not the leading one is still positive: such a
// coefficient shows its magnitude after a literal "-".
struct PosedRow {
    // The polynomial in the statement, in the antiderivative row and bracketed in the number row.
    // All three are always expanded, so every shape writes them.
    Template statementPolynomial, antiderivativeRowPolynomial, numberRowIntegrand;
    // The new-exercise share of the slots. kHelp holds the help panel's share for the same shape,
    // and a slot that is null in both tables is written by neither handler.
    SlotTemplates terms;
};

// clang-format off
const PosedRow kPosed[kPolynomialShapes] = {
    // 1: + + +
    {"{a}Q²+{b}Q+{c}", "{a}Q²+{b}Q+{c}", "({a}Q²+{b}Q+{c})",
     {{"(({a}/3)·w", "³", "+({b}/2)·w", "²", "+{c}·w)", "- (({a}/3)·v", "³", "+({b}/2)·v", "²", "+{c}·v)"},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 2: + 0 0
    {"{a}Q²", "{a}Q²", "({a}Q²)",
     {{"(({a}/3)·w", "³", ")", no, no, "- (({a}/3)·v", "³", ")", no, no},
      {"(({a}/3)·{w}³)", no, no, no, no, "- (({a}/3)·{v}³)", no, no, no, no},
      {"({a}/3)·Q", "³", no, no, no}}},
    // 3: + + 0
    {"{a}Q²+{b}Q", "{a}Q²+{b}Q", "({a}Q²+{b}Q)",
     {{"(({a}/3)·w", "³", "+({b}/2)·w", "²", ")", "- (({a}/3)·v", "³", "+({b}/2)·v", "²", ")"},
      {"(({a}/3)·{w}", "³", "+({b}/2)·{w}²)", no, no, "- (({a}/3)·{v}", "³", "+({b}/2)·{v}²)", no, no},
      {"({a}/3)·Q", "³", "+({b}/2)·Q", "²", no}}},
    // 4: + 0 +
    {"{a}Q²+{c}", "{a}Q²+{c}", "({a}Q²+{c})",
     {{"(({a}/3)·w", "³", no, no, "+{c}·w)", "- (({a}/3)·v", "³", no, no, "+{c}·v)"},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 5: 0 + +
    {"{b}Q+{c}", "{b}Q+{c}", "({b}Q+{c})",
     {{no, no, "(({b}/2)·w", "²", "+{c}·w)", no, no, "- (({b}/2)·v", "²", "+{c}·v)"},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 6: 0 + -
    {"{b}Q-{c}", "{b}Q - {c}", "({b}Q - {c})",
     {{no, no, "(({b}/2)·w", "²", "-{c}·w)", no, no, "- (({b}/2)·v", "²", "-{c}·v)"},
      {no, no, "(({b}/2)·{w}", "²", "-{c}·{w})", no, no, "- (({b}/2)·{v}", "²", "-{c}·{v})"},
      {no, no, "({b}/2)·Q", "²", "-{c}·Q"}}},
    // 7: 0 - -
    {"{b}Q-{c}", "{b}Q - {c}", "({b}Q - {c})",
     {{no, no, "(({b}/2)·w", "²", "-{c}·w)", no, no, "- (({b}/2)·v", "²", "-{c}·v)"},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 8: 0 - +
    {"{b}Q+{c}", "{b}Q + {c}", "({b}Q + {c})",
     {{no, no, "(({b}/2)·w", "²", "+{c}·w)", no, no, "- (({b}/2)·v", "²", "+{c}·v)"},
      {no, no, "(({b}/2)·{w}", "²", "+{c}·{w})", no, no, "- (({b}/2)·{v}", "²", "+{c}·{v})"},
      {no, no, "({b}/2)·Q", "²", "+{c}·Q"}}},
    // 9: 0 - 0
    {"{b}Q", "{b}Q", "{b}Q",
     {{no, no, "(({b}/2)·w", "²", ")", no, no, "- (({b}/2)·v", "²", ")"},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 10: 0 + 0
    {"{b}Q", "{b}Q ", "{b}Q ",
     {{no, no, "(({b}/2)·w", "²", ")", no, no, "- (({b}/2)·v", "²", ")"},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 11: 0 0 +
    {"{c}", "{c}", "{c}",
     {{no, no, no, no, "({c}·w)", "-({c}·v)", no, no, no, no},
      {no, no, no, no, "({c}·{w})", "-({c}·{v})", no, no, no, no},
      {no, no, no, no, "{c}·Q"}}},
    // 12: 0 0 -
    {"{c}", "{c}", "{c}",
     {{no, no, no, no, "(({c})·w)", "- (({c})·v)", no, no, no, no},
      {no, no, no, no, "(({c})·{w})", "- (({c})·{v})", no, no, no, no},
      {no, no, no, no, "{c}·Q"}}},
    // 13: + + -
    {"{a}Q²+{b}Q-{c}", "{a}Q²+{b}Q-{c}", "({a}Q²+{b}Q-{c})",
     {{"(({a}/3)·w", "³", "+({b}/2)·w", "²", "-{c}·w)", "- (({a}/3)·v", "³", "+({b}/2)·v", "²", "-{c}·v)"},
      {"(({a}/3)·{w}", "³", "+({b}/2)·{w}", "²", "-{c}·{w})", "- (({a}/3)·{v}", "³", "+({b}/2)·{v}", "²", "-{c}·{v})"},
      {"({a}/3)·Q", "³", "+({b}/2)·Q", "²", "-{c}·Q"}}},
    // 14: + - +
    {"{a}Q²-{b}Q+{c}", "{a}Q²-{b}Q+{c}", "({a}Q²-{b}Q+{c})",
     {{"(({a}/3)·w", "³", "-({b}/2)·w", "²", "+{c}·w)", "- (({a}/3)·v", "³", "-({b}/2)·v", "²", "+{c}·v)"},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 15: + 0 -
    {"{a}Q²-{c}", "{a}Q²-{c}", "({a}Q²-{c})",
     {{"(({a}/3)·w", "³", no, no, "-{c}·w)", "- (({a}/3)·v", "³", no, no, "-{c}·v)"},
      {"(({a}/3)·{w}", "³", no, no, "-{c}·{w})", "- (({a}/3)·{v}", "³", no, no, "-{c}·{v})"},
      {"({a}/3)·Q", "³", no, no, "-{c}·Q"}}},
    // 16: + - 0
    {"{a}Q²-{b}Q", "{a}Q²-{b}Q", "({a}Q²-{b}Q)",
     {{"(({a}/3)·w", "³", "-({b}/2)·w", "²", ")", "- (({a}/3)·v", "³", "-({b}/2)·v", "²", ")"},
      {"(({a}/3)·{w}", "³", "-({b}/2)·{w}", "²", ")", "- (({a}/3)·{v}", "³", "-({b}/2)·{v}", "²", ")"},
      {"({a}/3)·Q", "³", "-({b}/2)·Q", "²", no}}},
    // 17: + - -
    {"{a}Q²-{b}Q-{c}", "{a}Q²-{b}Q-{c}", "({a}Q²-{b}Q-{c})",
     {{"(({a}/3)·w", "³", "-({b}/2)·w", "²", "-{c}·w)", "- (({a}/3)·v", "³", "-({b}/2)·v", "²", "-{c}·v)"},
      {"(({a}/3)·{w}", "³", "-({b}/2)·{w}", "²", "-{c}·{w})", "- (({a}/3)·{v}", "³", "-({b}/2)·{v}", "²", "-{c}·{v})"},
      {"({a}/3)·Q", "³", "-({b}/2)·Q", "²", "-{c}·Q"}}},
    // 18: - + +
    {"{a}Q²+{b}Q+{c}", "{a}Q²+{b}Q+{c}", "({a}Q²+{b}Q+{c})",
     {{no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 19: - + 0
    {"{a}Q²+{b}Q", "{a}Q²+{b}Q", "({a}Q²+{b}Q)",
     {{"(({a}/3)·w", "³", "+({b}/2)·w", "²", ")", "- (({a}/3)·v", "³", "+({b}/2)·v", "²", ")"},
      {"(({a}/3)·{w}", "³", "+({b}/2)·{w}", "²", ")", "- (({a}/3)·{v}", "³", "+({b}/2)·{v}", "²", ")"},
      {"({a}/3)·Q", "³", "+({b}/2)·Q", "²", no}}},
    // 20: - + -
    {"{a}Q²+{b}Q-{c}", "{a}Q²+{b}Q-{c}", "({a}Q²+{b}Q-{c})",
     {{"(({a}/3)·w", "³", "+({b}/2)·w", "²", "-{c}·w)", "- (({a}/3)·v", "³", "+({b}/2)·v", "²", "-{c}·v)"},
      {"(({a}/3)·{w}", "³", "+({b}/2)·{w}", "²", "-{c}·{w})", "- (({a}/3)·{v}", "³", "+({b}/2)·{v}", "²", "-{c}·{v})"},
      {"({a}/3)·Q", "³", "+({b}/2)·Q", "²", "-{c}·Q"}}},
    // 21: - 0 +
    {"{a}Q²+{c}", "{a}Q²+{c}", "({a}Q²+{c})",
     {{"(({a}/3)·w", "³", no, no, "+{c}·w)", "- (({a}/3)·v", "³", no, no, "+{c}·v)"},
      {"(({a}/3)·{w}", "³", no, no, "+{c}·{w})", "- (({a}/3)·{v}", "³", no, no, "+{c}·{v})"},
      {"({a}/3)·Q", "³", no, no, "+{c}·Q"}}},
    // 22: - 0 -
    {"{a}Q²-{c}", "{a}Q²-{c}", "({a}Q²-{c})",
     {{"(({a}/3)·w", "³", no, no, "-{c}·w)", "- (({a}/3)·v", "³", no, no, "-{c}·v)"},
      {"(({a}/3)·{w}", "³", no, no, "-{c}·{w})", "- (({a}/3)·{v}", "³", no, no, "-{c}·{v})"},
      {"({a}/3)·Q", "³", no, no, "-{c}·Q"}}},
    // 23: - 0 0
    {"{a}Q²", "{a}Q²", "({a}Q²)",
     {{no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no, no, no, no, no, no},
      {no, no, no, no, no}}},
    // 24: - - +
    {"{a}Q²-{b}Q+{c}", "{a}Q²-{b}Q+{c}", "({a}Q²-{b}Q+{c})",
     {{"(({a}/3)·w", "³", "-({b}/2)·w", "²", "+{c}·w)", "- (({a}/3)·v", "³", "-({b}/2)·v", "²", "+{c}·v)"},
      {"(({a}/3)·{w}", "³", "-({b}/2)·{w}", "²", "+{c}·{w})", "- (({a}/3)·{v}", "³", "-({b}/2)·{v}", "²", "+{c}·{v})"},
      {"({a}/3)·Q", "³", "-({b}/2)·Q", "²", "+{c}·Q"}}},
    // 25: - - 0
    {"{a}Q²-{b}Q", "{a}Q²-{b}Q", "({a}Q²-{b}Q)",
     {{"(({a}/3)·w", "³", "-({b}/2)·w", "²", ")", "- (({a}/3)·v", "³", "-({b}/2)·v", "²", ")"},
      {"(({a}/3)·{w}", "³", "-({b}/2)·{w}", "²", ")", "- (({a}/3)·{v}", "³", "-({b}/2)·{v}", "²", ")"},
      {"({a}/3)·Q", "³", "-({b}/2)·Q", "²", no}}},
    // 26: - - -
    {"{a}Q²-{b}Q-{c}", "{a}Q²-{b}Q-{c}", "({a}Q²-{b}Q-{c})",
     {{"(({a}/3)·w", "³", "-({b}/2)·w", "²", "-{c}·w)", "- (({a}/3)·v", "³", "-({b}/2)·v", "²", "-{c}·v)"},
      {"(({a}/3)·{w}", "³", "-({b}/2)·{w}", "²", "-{c}·{w})", "- (({a}/3)·{v}", "³", "-({b}/2)·{v}", "²", "-{c}·{v})"},
      {"({a}/3)·Q", "³", "-({b}/2)·Q", "²", "-{c}·Q"}}},
};

// What "&Hjælp" writes per shape, with the coefficients' final signs: a
// negative number shows its own minus sign, and {|b|} is b's magnitude.
struct HelpRow {
    // The letter row's integrand split around the stored ² label. The head is present in every
    // row; the tail is null where nothing follows the square, as in shape 2, which writes only
    // {a}Q.
    Template letterIntegrandHead, letterIntegrandTail;
    SlotTemplates terms;
};

// Rows whose terms are written as {} value-initialize all 25 slot pointers to null, so for those
// shapes the help writes only the integrand and leaves each term slot as the new exercise left it.
// These captions use FinalValues, so a literal like " {c})" gets its minus from NumText of the
// negative c.
const HelpRow kHelp[kPolynomialShapes] = {
    // 1
    {"({a}Q", "+{b}Q + {c})",
     {{no, no, no, no, no, no, no, no, no, no},
      {"(({a}/3)·{w}", "³", "+({b}/2)·{w}", "²", "+{c}·{w})", "- (({a}/3)·{v}", "³", "+({b}/2)·{v}", "²", "+{c}·{v})"},
      {"({a}/3)·Q", "³", "+({b}/2)·Q", "²", "+{c}·Q"}}},
    // 2
    {"{a}Q", no, {}},
    // 3
    {"({a}Q", "+{b}Q)", {}},
    // 4
    {"({a}Q", "+ {c})",
     {{no, no, no, no, no, no, no, no, no, no},
      {"(({a}/3)·{w}", "³", no, no, "+{c}·{w})", "- (({a}/3)·{v}", "³", no, no, "+{c}·{v})"},
      {"({a}/3)·Q", "³", no, no, "+{c}·Q"}}},
    // 5
    {"({b}Q + {c})", no,
     {{no, no, no, no, no, no, no, no, no, no},
      {no, no, "(({b}/2)·{w}", "²", "+{c}·{w})", no, no, "- (({b}/2)·{v}", "²", "+{c}·{v})"},
      {no, no, "({b}/2)·Q", "²", "+{c}·Q"}}},
    // 6
    {"({b}Q {c})", no, {}},
    // 7
    {"({b}Q {c})", no,
     {{no, no, no, no, no, no, no, no, no, no},
      {no, no, "(({b}/2)·{w}", "²", "{c}·{w})", no, no, "- (({b}/2)·{v}", "²", "{c}·{v})"},
      {no, no, "({b}/2)·Q", "²", "{c}·Q"}}},
    // 8
    {"({b}Q +{c})", no, {}},
    // 9
    {"{b}Q", no,
     {{no, no, no, no, no, no, no, no, no, no},
      {no, no, "(({b}/2)·{w}", "²", ")", no, no, "- (({b}/2)·{v}", "²", ")"},
      {no, no, "({b}/2)·Q", "²", no}}},
    // 10
    {"{b}Q ", no,
     {{no, no, no, no, no, no, no, no, no, no},
      {no, no, "(({b}/2)·{w}", "²", ")", no, no, "- (({b}/2)·{v}", "²", ")"},
      {no, no, "({b}/2)·Q", "²", no}}},
    // 11
    {"{c}", no, {}},
    // 12
    {"{c}", no, {}},
    // 13
    {"{a}Q", "+ {b}Q {c}", {}},
    // 14
    {"({a}Q", "{b}Q + {c})",
     {{no, no, no, no, no, no, no, no, no, no},
      {"(({a}/3)·{w}", "³", "-({|b|}/2)·{w}", "²", "+{c}·{w})", "- (({a}/3)·{v}", "³", "-({|b|}/2)·{v}", "²", "+{c}·{v})"},
      {"({a}/3)·Q", "³", "-({|b|}/2)·Q", "²", "+{c}·Q"}}},
    // 15
    {"({a}Q", " {c})", {}},
    // 16
    {"({a}Q", " {b}Q)", {}},
    // 17
    {"({a}Q", " {b}Q {c})", {}},
    // 18
    {"({a}Q", "+ {b}Q + {c})",
     {{"(({a}/3)·w", "³", "+({b}/2)·w", "²", "+{c}·w)", "- (({a}/3)·v", "³", "+({b}/2)·v", "²", "+{c}·v)"},
      {"(({a}/3)·{w}", "³", "+({b}/2)·{w}", "²", "+{c}·{w})", "- (({a}/3)·{v}", "³", "+({b}/2)·{v}", "²", "+{c}·{v})"},
      {"({a}/3)·Q", "³", "+({b}/2)·Q", "²", "+{c}·Q"}}},
    // 19
    {"({a}Q", "+ {b}Q)", {}},
    // 20
    {"({a}Q", "+ {b}Q {c})", {}},
    // 21
    {"({a}Q", "+ {c})", {}},
    // 22
    {"({a}Q", " {c})", {}},
    // 23
    {"{a}Q", no,
     {{"(({a}/3)·w", "³", ")", no, no, "- (({a}/3)·v", "³", ")", no, no},
      {"(({a}/3)·{w}", "³", ")", no, no, "- (({a}/3)·{v}", "³", ")", no, no},
      {"({a}/3)·Q", "³", no, no, no}}},
    // 24
    {"({a}Q", " {b}Q + {c})", {}},
    // 25
    {"({a}Q", " {b}Q)", {}},
    // 26
    {"({a}Q", " {b}Q {c})", {}},
};
// clang-format on

// The signs of (a, b, c) per shape: +1, -1, or 0 for an absent term.
struct Signs {
    // Multipliers for the drawn magnitudes; a 0 removes the term whatever was drawn.
    int a, b, c;
};
// Row i belongs to shape i + 1 and spells the enum name's letters, with P as 1, M as -1 and Z as
// 0, so PMP (14) is {1, -1, 1}. Reordering this table or the enum without the other would give
// exercises whose captions disagree with their coefficients.
constexpr Signs kSigns[kPolynomialShapes] = {
    {1, 1, 1},   {1, 0, 0},  {1, 1, 0},   {1, 0, 1},   {0, 1, 1},    {0, 1, -1},  {0, -1, -1},
    {0, -1, 1},  {0, -1, 0}, {0, 1, 0},   {0, 0, 1},   {0, 0, -1},   {1, 1, -1},  {1, -1, 1},
    {1, 0, -1},  {1, -1, 0}, {1, -1, -1}, {-1, 1, 1},  {-1, 1, 0},   {-1, 1, -1}, {-1, 0, 1},
    {-1, 0, -1}, {-1, 0, 0}, {-1, -1, 1}, {-1, -1, 0}, {-1, -1, -1},
};

// Shapes are numbered from 1, so PPP maps to row 0 and MMM to row 25. There is no range check, so
// the shape must be one of the 26 enumerators.
std::size_t IndexOf(PolynomialShape shape) {
    return static_cast<std::size_t>(static_cast<int>(shape) - 1);
}

// A sign of 0 yields exactly 0 whatever the magnitude; otherwise magnitude 3 with sign -1 gives
// -3.
float Signed(float magnitude, int sign) {
    return sign == 0 ? 0.0f : (sign < 0 ? -magnitude : magnitude);
}

// The numbers as "&Ny opgave" writes them: the leading coefficient with its
// sign, the later ones as magnitudes (their literal signs are in the captions).
Values PosedValues(const DefiniteIntegralExercise& e) {
    // The leading coefficient is the first nonzero of a and b, else c. For example, shape ZMM with
    // b = -2 and c = -3: a is 0, so b leads and stays -2 while c becomes 3, and the template
    // {b}Q-{c} reads as NumText(-2), Q-, NumText(3). a is passed signed in every case, since it
    // leads whenever it is nonzero.
    const bool aLeads = e.coefA != 0;
    const bool bLeads = !aLeads && e.coefB != 0;
    const bool cLeads = !aLeads && !bLeads;
    return {e.coefA, bLeads ? e.coefB : std::fabs(e.coefB), cLeads ? e.coefC : std::fabs(e.coefC),
            e.upperBound, e.lowerBound};
}

// Every coefficient with its own sign, for the help templates whose literals assume signed
// numbers.
Values FinalValues(const DefiniteIntegralExercise& e) {
    return {e.coefA, e.coefB, e.coefC, e.upperBound, e.lowerBound};
}

// Largest accepted |p(v)|; an attempt whose p at the lower bound lies beyond it is drawn again.
constexpr double kLowerBoundLimit = 60;

} // namespace

// std::pow(x, 2) is double, so coefA is widened before the product. For example, a = 2, b = -3, c
// = 1 at x = 4 gives 32 - 12 + 1 = 21.
double DefiniteIntegralExercise::p(double x) const {
    return coefA * std::pow(x, 2) + double(coefB) * x + coefC;
}

// Evaluates the antiderivative at both bounds and subtracts. With a = 1, a/3 is rounded to float
// before widening, so the stored value can differ slightly from the exact double integral. For
// example, a = 3, b = 2, c = 1, w = 2, v = 1 gives P(2) = 8 + 4 + 2 = 14 and P(1) = 3, so the
// result is 11.
double DefiniteIntegralOf(float a, float b, float c, float w, float v) {
    const auto antiderivative = [&](float q) {
        return double(a / 3) * std::pow(double(q), 3) + double(b / 2) * std::pow(double(q), 2) +
               double(c * q);
    };
    return antiderivative(w) - antiderivative(v);
}

// Signs the magnitudes by the shape's kSigns row, copies the bounds unchanged and computes
// integralValue once; judging and the given answer both read that stored value. For example, shape
// PMP with drawn a = 2, b = 3, c = 1 gives coefficients 2, -3, 1.
DefiniteIntegralExercise ShapeExercise(PolynomialShape shape, const DrawnMagnitudes& drawn) {
    const Signs signs = kSigns[IndexOf(shape)];
    DefiniteIntegralExercise e;
    e.exerciseKind = shape;
    e.coefA = Signed(drawn.a, signs.a);
    e.coefB = Signed(drawn.b, signs.b);
    e.coefC = Signed(drawn.c, signs.c);
    e.upperBound = drawn.w;
    e.lowerBound = drawn.v;
    e.integralValue = DefiniteIntegralOf(e.coefA, e.coefB, e.coefC, e.upperBound, e.lowerBound);
    return e;
}

// Loops until an attempt passes both checks. A magnitude is drawn even for a term the shape later
// zeroes.
DefiniteIntegralExercise MakeDefiniteIntegralExercise() {
    for (;;) {
        Randomize();
        DrawnMagnitudes drawn;
        drawn.a = DrawWhole(4, 1);
        drawn.b = DrawWhole(4, 1);
        drawn.c = DrawWhole(5, 1);
        drawn.w = DrawWhole(7, 1);
        drawn.v = DrawWhole(6, 1);
        // Equal bounds are rejected too, which keeps v < w strict. The shape is drawn only once
        // this check passes.
        if (drawn.w <= drawn.v)
            continue;
        // The whole number is cast straight to the enum, relying on DrawWhole(26, 1) landing on 1
        // to 26 as the enum's numbering states.
        const auto shape = static_cast<PolynomialShape>(static_cast<int>(DrawWhole(26, 1)));
        const DefiniteIntegralExercise e = ShapeExercise(shape, drawn);
        // p(v): the square is a power, so the sum is double; 60 itself stays.
        if (std::fabs(e.p(e.lowerBound)) > kLowerBoundLimit)
            continue;
        return e;
    }
}

// Compares against the unrounded integral, not the hundredths shown by GivenAnswerOf. The single
// entry is the negation of IsRight, so it is true when the typed number misses.
Judgement JudgeDefiniteIntegral(double typed, const DefiniteIntegralExercise& e) {
    return Judgement{{!IsRight(Tolerance::HalfOpen, typed, e.integralValue)}};
}

// Rounds first, then formats. PosedCaptionsOf reuses this, so the number row's result shows the
// same text as the given answer.
QString GivenAnswerOf(const DefiniteIntegralExercise& e) {
    return NumText(RoundToHundredths(e.integralValue));
}

// Braced in PosedCaptions member order. The bounds are formatted from the exercise directly; every
// polynomial caption and slot comes from the shape's kPosed row filled with PosedValues.
PosedCaptions PosedCaptionsOf(const DefiniteIntegralExercise& e) {
    const PosedRow& row = kPosed[IndexOf(e.exerciseKind)];
    const Values x = PosedValues(e);
    return {Expand(row.statementPolynomial, x),
            Expand(row.antiderivativeRowPolynomial, x),
            Expand(row.numberRowIntegrand, x),
            NumText(e.upperBound),
            NumText(e.lowerBound),
            QStringLiteral("= ") + GivenAnswerOf(e),
            ExpandSlots(row.terms, x)};
}

// Uses the fully signed values. The head always expands because every kHelp row has one, while a
// null tail stays an empty Caption.
HelpCaptions HelpCaptionsOf(const DefiniteIntegralExercise& e) {
    const HelpRow& row = kHelp[IndexOf(e.exerciseKind)];
    const Values x = FinalValues(e);
    return {Expand(row.letterIntegrandHead, x), ExpandSlot(row.letterIntegrandTail, x),
            ExpandSlots(row.terms, x)};
}

// Fixed text with the square and cube glyphs spliced in; it reads no exercise.
QString GeneralAntiderivativeText() {
    return QStringLiteral("p=aQ") + glyph::Squared + QStringLiteral(" + bQ + c   =>   P= (a/3)Q") +
           glyph::Cubed + QStringLiteral(" + (b/2)Q") + glyph::Squared +
           QStringLiteral(" + (c/1)Q + k");
}

// P(w) - P(v) in letters, built the same way; the doubled spaces are part of the shown text.
QString GeneralIntegralText() {
    return QStringLiteral("((a/3)w") + glyph::Cubed + QStringLiteral(" + (b/2)w") + glyph::Squared +
           QStringLiteral(" +(c/1)w) - ((a/3)v") + glyph::Cubed + QStringLiteral(" + (b/2)v") +
           glyph::Squared + QStringLiteral("  +  (c/1)v)");
}

} // namespace nbx
