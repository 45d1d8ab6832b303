#pragma once

// What the fraction and two-equation windows share about their fixed-width
// labels.

namespace nbx {

class Label;

// A fixed-width label that grows to show its caption on one line instead of
// breaking a number or a sentence apart: it takes its stored width, or the
// caption's width when that is wider. A left-aligned label keeps its stored
// Left, a centred one grows about its centre and a right-aligned one to the
// left.
void WidenToCaption(Label& label, float storedLeft, float storedWidth);

} // namespace nbx
