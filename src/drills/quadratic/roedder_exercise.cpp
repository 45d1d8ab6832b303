/*
 * Turns an exercise into the texts of the help panel's current part; the root count selects which
 * fields are filled, and for no roots every text stays empty.
 */
#include "drills/quadratic/roedder_exercise.h"

#include "exercise/formula_text.h"
#include "platform/numbers.h"

namespace nbx {

RootsWorkedSolution RootsWorkedSolutionOf(const QuadraticExercise& e) {
    RootsWorkedSolution s;
    s.rows = e.roots();
    // Built before the switch because the two-root and the double-root cases show the same "2 · "
    // denominator, with a passed through Bracketed.
    const QString denominator = QStringLiteral("2 \u00B7 ") + Bracketed(e.coefA);
    switch (s.rows) {
    case RootCount::Two:
        s.b = Bracketed(e.coefB);
        s.discriminant = NumText(e.discriminant);
        s.denominator = denominator;
        s.root1 = RoundedText(e.root1);
        s.root2 = RoundedText(e.root2);
        break;
    case RootCount::Double:
        s.doubleNumerator = QStringLiteral("- ") + Bracketed(e.coefB);
        s.denominator = denominator;
        s.root1 = RoundedText(e.root1);
        break;
    case RootCount::None:
        break;
    }
    return s;
}

} // namespace nbx
