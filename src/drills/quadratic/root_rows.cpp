/*
 * Matches the root rows to a number of roots and writes the given answer into them, marking the
 * right option.
 */
#include "drills/quadratic/root_rows.h"

#include "exercise/colors.h"

namespace nbx {

void RootRows::Show(RootCount roots) const {
    const bool two = roots == RootCount::Two;
    const bool one = roots == RootCount::Double;
    rod1->setVisible(two);
    first->setVisible(two);
    rod2->setVisible(two);
    rod->setVisible(one);
    second->setVisible(two || one);
}

void RootRows::Give(const GivenRoots& given, OptionAnswer<RootCount>& options) const {
    for (OptionButton* option : options.options())
        option->setBackColor(ButtonFace());
    options.MarkRight(given.roots);
    Show(given.roots);
    switch (given.roots) {
    case RootCount::Two:
        first->setText(given.first);
        second->setText(given.second);
        break;
    case RootCount::Double:
        // A double root goes in the second box, the only box shown for it.
        second->setText(given.second);
        break;
    case RootCount::None:
        break;
    }
}

} // namespace nbx
