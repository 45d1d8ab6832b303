#pragma once

// Formula label rows: formulas and worked solutions are rows of small labels
// whose captions are written at run time and which are then moved so that each
// follows its neighbour, however wide the numbers turned out. Positions are in
// the container's units; no operation changes a Top.

#include "exercise/formula_text.h"
#include "platform/font.h"

#include <QString>
#include <initializer_list>
#include <span>

namespace nbx {

class Label;
class LineShape;

// Each label after the first: Left = previous Left + previous Width + gap, the
// sum in single precision. Set the captions first: auto-sized widths follow
// them.
void FlowLabels(std::span<Label* const> row, float gap);
void FlowLabels(std::initializer_list<Label*> row, float gap);

// A raised exponent label offset from its (already placed) base label.
void PlaceExponent(Label& exponent, const Label& base, float offset);

// Numerator over denominator at `left`: the narrower label (the numerator when
// both are equally wide) takes the wider one's width and is centred; the bar
// runs from `left` to the numerator's Left + Width.
void LayOutFraction(Label& numerator, Label& denominator, LineShape& bar, float left);

// A numerator over a denominator already placed in its row: the numerator
// takes the denominator's Left and Width (it is stored centred), and the bar,
// when it is a line control, spans the denominator.
void FractionOverWidth(Label& numerator, const Label& denominator, LineShape* bar = nullptr);

// The bar under a two-line stacked fraction label spans the label.
void StackedFractionBar(const Label& stacked, LineShape& bar);

// The Left at which a sign (an underlined "<" standing for "less than or
// equal", say) stands centred over characters [at, at + span) of a caption
// drawn from captionLeft, in twips: the place follows the caption as this
// platform draws it, not the widths of the face the layout was stored with.
[[nodiscard]] float CentredOverCaption(float captionLeft, const QString& caption, int at, int span,
                                       const QString& sign, const FontSpec& captionFont = {},
                                       const FontSpec& signFont = FontSpec{.underline = true});

} // namespace nbx
