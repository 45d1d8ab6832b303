#pragma once

// Small edits of stored control designs that the fraction and two-equation
// layouts both write: a stored spec with one property changed.

#include "platform/label.h"

namespace nbx {

// An element of a control array.
template <class Spec> Spec Element(Spec spec, int index) {
    spec.index = index;
    return spec;
}

// A control that takes the focus in the stored tab order.
template <class Spec> Spec WithTab(Spec spec, int tabIndex) {
    spec.tabIndex = tabIndex;
    return spec;
}

// A control stored invisible.
template <class Spec> Spec Hidden(Spec spec) {
    spec.visible = false;
    return spec;
}

// A label that sizes itself to its caption.
inline LabelSpec AutoSized(LabelSpec spec) {
    spec.autoSize = true;
    return spec;
}

inline LabelSpec Aligned(LabelSpec spec, Alignment alignment) {
    spec.alignment = alignment;
    return spec;
}

} // namespace nbx
