/*
 * Moves caption labels along a row so that each starts just after its neighbour, gives a
 * fraction's numerator and denominator one common width with a bar to match, and finds where a
 * sign stands centred over part of a caption. The functions only set Left, Width, alignment and
 * line ends from widths the labels already have, so captions must be written before they are
 * called.
 */
#include "exercise/formula.h"

#include "platform/label.h"
#include "platform/lineshape.h"
#include "platform/screen.h"

namespace nbx {

// Starts at index 1, so the first label keeps its place and an empty or one-label row is left
// alone. Each step reads the label moved just before it, so the positions chain: previous Left
// 100, Width 240, gap 15 gives the next label Left 355.
void FlowLabels(std::span<Label* const> row, float gap) {
    for (std::size_t i = 1; i < row.size(); ++i) {
        const Label& previous = *row[i - 1];
        row[i]->setLeft(previous.Left() + previous.Width() + gap);
    }
}

void FlowLabels(std::initializer_list<Label*> row, float gap) {
    FlowLabels(std::span<Label* const>(row.begin(), row.size()), gap);
}

void PlaceExponent(Label& exponent, const Label& base, float offset) {
    exponent.setLeft(base.Left() + offset);
}

void LayOutFraction(Label& numerator, Label& denominator, LineShape& bar, float left) {
    const float numeratorWidth = numerator.Width();
    const float denominatorWidth = denominator.Width();
    // With equal widths the numerator is the one set and centred; its width does not change.
    if (numeratorWidth <= denominatorWidth) {
        numerator.setWidth(denominatorWidth);
        numerator.setAlignment(Alignment::Center);
    } else {
        denominator.setWidth(numeratorWidth);
        denominator.setAlignment(Alignment::Center);
    }
    numerator.setLeft(left);
    denominator.setLeft(left);
    bar.setX1(left);
    // The bar's right end is read after the widening, so it spans the wider label: numerator 300,
    // denominator 450, left 1000 gives a bar from 1000 to 1450.
    bar.setX2(numerator.Left() + numerator.Width());
}

void FractionOverWidth(Label& numerator, const Label& denominator, LineShape* bar) {
    numerator.setLeft(denominator.Left());
    numerator.setWidth(denominator.Width());
    if (bar) {
        bar->setX1(denominator.Left());
        bar->setX2(denominator.Left() + denominator.Width());
    }
}

void StackedFractionBar(const Label& stacked, LineShape& bar) {
    bar.setX1(stacked.Left());
    bar.setX2(stacked.Left() + stacked.Width());
}

float CentredOverCaption(float captionLeft, const QString& caption, int at, int span,
                         const QString& sign, const FontSpec& captionFont,
                         const FontSpec& signFont) {
    const TextMeasure text(captionFont);
    // The sign's centre is put at the centre of the covered span: before 20 px, covered 30 px,
    // sign 10 px gives 20 + 10 = 30 px, which is then scaled to twips and added to captionLeft.
    const double before = text.width(QStringView(caption).left(at));
    const double covered = text.width(QStringView(caption).mid(at, span));
    const double own = TextMeasure(signFont).width(sign);
    return static_cast<float>(captionLeft + (before + (covered - own) / 2) * TwipsPerPixel());
}

} // namespace nbx
