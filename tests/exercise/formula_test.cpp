/*
 * Exercises the formula layout helpers on Bench's auto-sized labels and bar line: fraction layout,
 * flowing a row of labels, exponent placement and bars over fractions. A separate suite checks how
 * numbers are written into solutions with the decimal separator pinned to a comma. The last test
 * checks that a sign placed in a caption's gap stands centred over the characters it replaces. It
 * measures this with the default and underlined fonts at the screen's twips per pixel.
 */
#include "exercise/facilities_fixture.h"
#include "exercise/formula.h"
#include "platform/lineshape.h"
#include "platform/screen.h"

#include <cmath>

namespace nbx {
namespace {

using test::FacilitiesTest;

TEST_F(FacilitiesTest, FractionOfEqualWidthsWidensAndCentresTheNumerator) {
    Label& num = *form.ui->a;
    Label& den = *form.ui->b;
    num.setCaption("12");
    den.setCaption("34");
    ASSERT_EQ(num.Width(), den.Width());
    // With equal widths the numerator is centred and the denominator left-aligned, both are moved
    // to 480, and the bar spans 480 to 480 plus that width.
    LayOutFraction(num, den, *form.ui->bar, 480);
    EXPECT_EQ(num.alignment(), Alignment::Center);
    EXPECT_EQ(den.alignment(), Alignment::Left);
    EXPECT_EQ(num.Left(), 480);
    EXPECT_EQ(den.Left(), 480);
    EXPECT_EQ(form.ui->bar->X1(), 480);
    EXPECT_EQ(form.ui->bar->X2(), 480 + den.Width());
}

TEST_F(FacilitiesTest, FractionGivesTheNarrowerTheWiderWidth) {
    struct Case {
        const char* name;
        QString numerator, denominator;
        bool numeratorWider;
    };
    for (const Case& c : {Case{"WideNumerator", "1 - (-1)", "7", true},
                          Case{"WideDenominator", "2", "3 - (-4)", false}}) {
        SCOPED_TRACE(c.name);
        Label& num = *form.ui->a;
        Label& den = *form.ui->b;
        num.setAlignment(Alignment::Left);
        den.setAlignment(Alignment::Left);
        num.setCaption(c.numerator);
        den.setCaption(c.denominator);
        const float wider = std::max(num.Width(), den.Width());
        // The narrower label is widened to the wider width and centred, and the bar runs from 600
        // to 600 + wider.
        LayOutFraction(num, den, *form.ui->bar, 600);
        EXPECT_EQ(num.Width(), wider);
        EXPECT_EQ(den.Width(), wider);
        EXPECT_EQ((c.numeratorWider ? den : num).alignment(), Alignment::Center);
        EXPECT_EQ(form.ui->bar->X2(), 600 + wider);
        // The written width holds only until the caption is set again.
        Label& widened = c.numeratorWider ? den : num;
        // Setting the same caption again lets auto-size shrink the label back below the wider
        // width.
        widened.setCaption(widened.Caption());
        EXPECT_LT(widened.Width(), wider);
    }
}

TEST_F(FacilitiesTest, FlowLabelsFollowsWidthsIncludingAnEmptyAutoSizedLabel) {
    Label& first = *form.ui->a;
    Label& empty = *form.ui->b;
    Label& last = *form.ui->c;
    first.setCaption("y = 3");
    empty.setCaption(QString());
    last.setCaption("x");
    // With a gap of 20, each label's left is the previous label's left plus its width plus 20, and
    // the first stays at 4200.
    FlowLabels({&first, &empty, &last}, 20);
    EXPECT_EQ(first.Left(), 4200) << "the first label stays";
    EXPECT_EQ(empty.Left(), first.Left() + first.Width() + 20);
    EXPECT_GT(empty.Width(), 0) << "an empty caption still has a width";
    EXPECT_EQ(last.Left(), empty.Left() + empty.Width() + 20);
    // A caption set afterwards leaves the row where it was.
    const float before = last.Left();
    // The layout is done once, so later captions do not re-flow the row.
    first.setCaption("y = 123456");
    EXPECT_EQ(last.Left(), before);
}

TEST_F(FacilitiesTest, ExponentAndStackedBarFollowTheirLabels) {
    form.ui->a->setLeft(1000);
    // The exponent goes 120 twips right of a's left of 1000, at 1120, and keeps its Top of 300.
    PlaceExponent(*form.ui->b, *form.ui->a, 120);
    EXPECT_EQ(form.ui->b->Left(), 1120);
    EXPECT_EQ(form.ui->b->Top(), 300) << "Top stays";
    StackedFractionBar(*form.ui->a, *form.ui->bar);
    EXPECT_EQ(form.ui->bar->X1(), 1000);
    EXPECT_EQ(form.ui->bar->X2(), 1000 + form.ui->a->Width());
    form.ui->c->setCaption("123");
    // b takes c's left and width, and the bar ends at c's right edge.
    FractionOverWidth(*form.ui->b, *form.ui->c, form.ui->bar);
    EXPECT_EQ(form.ui->b->Left(), form.ui->c->Left());
    EXPECT_EQ(form.ui->b->Width(), form.ui->c->Width());
    EXPECT_EQ(form.ui->bar->X2(), form.ui->c->Left() + form.ui->c->Width());
}

TEST(NumbersInSolutions, NegativesAfterAnOperatorAreBracketed) {
    struct Case {
        const char* name;
        double value;
        QString bracketed, withPlus;
    };
    for (const Case& c :
         {Case{"Negative", -3, "(-3)", "-3"}, Case{"Zero", 0, "0", "+0"},
          Case{"NegativeZero", -0.0, "0", "+0"}, Case{"Positive", 2.5, "2,5", "+2,5"},
          Case{"NegativeDecimal", -0.13, "(-0,13)", "-0,13"}}) {
        SCOPED_TRACE(c.name);
        // The separator is pinned per case and released afterwards, so no other test sees the
        // comma. Zero and negative zero both write as 0, and the float overload gives the same
        // text.
        PinDecimalSeparator(QChar(u','));
        EXPECT_EQ(Bracketed(c.value), c.bracketed);
        EXPECT_EQ(Bracketed(static_cast<float>(c.value)), c.bracketed);
        EXPECT_EQ(WithPlusSign(c.value), c.withPlus);
        PinDecimalSeparator(std::nullopt);
    }
}

// A sign laid into the gap of a caption stands over the characters it
// replaces as the caption is drawn: on the "<" of "for   0<Q", not where the
// stored face would have put it.
TEST_F(FacilitiesTest, SignStandsCentredOverTheCharactersItCovers) {
    const QString caption = QStringLiteral("for         0<Q");
    const int at = static_cast<int>(caption.indexOf(u'<'));
    const TextMeasure text(FontSpec{});
    const TextMeasure sign(FontSpec{.underline = true});
    const double tpp = TwipsPerPixel();
    // The expected centre of '<' is 1000 twips plus the default-font pixel width of the text
    // before it, times twips per pixel, plus half that character. The sign's own underlined width
    // is halved to find its centre, which must match within half a twip.
    const float left = CentredOverCaption(1000, caption, at, 1, QStringLiteral("<"));
    const double charLeft = 1000 + text.width(caption.left(at)) * tpp;
    const double charRight = charLeft + text.width(QStringLiteral("<")) * tpp;
    EXPECT_NEAR(left + sign.width(QStringLiteral("<")) * tpp / 2, (charLeft + charRight) / 2, 0.5);
    // Wider blanks before the sign move it with them.
    EXPECT_GT(CentredOverCaption(1000, "for          0<Q", at + 1, 1, QStringLiteral("<")), left);
}

} // namespace
} // namespace nbx
