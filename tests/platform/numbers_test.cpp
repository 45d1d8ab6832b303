/*
 * Table tests for the number helpers: Val reading the leading number of a text, NumText writing
 * doubles and floats with the regional separator, FixedText always with a point, and Chr, IntText,
 * Int and Fix. Each parameterized suite pairs a row struct with a PrintTo and RowName, so a
 * failure names its row. PinnedDecimalSeparator members and locals give each test a known
 * separator, so NumText output does not depend on the machine. A round-trip test ties NumText and
 * FixedText back to Val.
 */
#include "platform/numbers.h"
#include "support/number_pins.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace nbx {
namespace {

// Expected value for rows whose number is too large for a double.
constexpr double kInf = std::numeric_limits<double>::infinity();

using test::RowName;

struct ValRow {
    const char* name;
    QString text;
    double expected;
};

// Lets gtest print a row by its name instead of dumping its fields.
void PrintTo(const ValRow& row, std::ostream* os) {
    *os << row.name;
}

class ValReading : public testing::TestWithParam<ValRow> {};

TEST_P(ValReading, ReadsTheLeadingNumber) {
    const ValRow& row = GetParam();
    const double value = Val(row.text);
    EXPECT_EQ(value, row.expected) << "text \"" << row.text.toStdString() << '"';
    // EXPECT_EQ treats -0 and 0 as equal, so the sign is checked on its own to tell the
    // NegativeZero and NegativeUnderflow rows apart.
    EXPECT_EQ(std::signbit(value), std::signbit(row.expected));
}

// Blanks and tabs are skipped anywhere, D works as an exponent letter, and reading stops at the
// first character that cannot continue the number: "2,5" gives 2 and "1.2.3" gives 1.2. A prefix
// of & reads hex or octal, a sign before it gives 0, and inf, nan and 0x forms give 0. Overflow
// gives infinity, and underflow gives zero keeping the sign.
INSTANTIATE_TEST_SUITE_P(
    Val, ValReading,
    testing::Values(
        ValRow{"Minus", "-0.5", -0.5}, ValRow{"BlankAfterSign", "- 0.5", -0.5},
        ValRow{"SignThenPoint", "-.5", -0.5}, ValRow{"BlanksInside", " 1 2 . 5", 12.5},
        ValRow{"TabInside", "1\t2", 12}, ValRow{"BlanksInExponent", "1 e - 2", 0.01},
        ValRow{"TrailingLetters", "3abc", 3}, ValRow{"Exponent", "1e2", 100},
        ValRow{"ExponentD", "2D3", 2000}, ValRow{"NegativeExponent", "1.5E-3", 0.0015},
        ValRow{"PlusSign", "+7", 7}, ValRow{"Empty", "", 0}, ValRow{"BlanksOnly", "  ", 0},
        ValRow{"LettersOnly", "abc", 0}, ValRow{"PastedComma", "2,5", 2},
        ValRow{"LonePoint", ".", 0}, ValRow{"LoneSign", "-", 0}, ValRow{"TwoSigns", "--5", 0},
        ValRow{"DanglingE", "1e", 1}, ValRow{"DanglingESign", "1e+", 1},
        ValRow{"ELetter", "1ex", 1}, ValRow{"SecondPoint", "1.2.3", 1.2},
        ValRow{"PointOne", "0.1", 0.1}, ValRow{"ZeroPointThree", "0.3", 0.3},
        ValRow{"NegativeZero", "-0", -0.0},
        // Correctly rounded: 2^53 + 1 lies halfway and rounds to even.
        ValRow{"HalfwayAbove2Pow53", "9007199254740993", 9007199254740992.0},
        ValRow{"ManyDigitsSmallExponent", "1" + QString(500, u'0') + "e-500", 1},
        ValRow{"LeadingFractionZeros", "0." + QString(400, u'0') + "1e401", 1},
        ValRow{"Hex", "&HFF", 255}, ValRow{"HexLower", "&h1f", 31},
        ValRow{"HexNoWrap", "&HFFFF", 65535}, ValRow{"HexBlanks", "& H 1 0", 16},
        ValRow{"HexStopsAtG", "&H1G", 1}, ValRow{"HexNoDigits", "&H", 0},
        ValRow{"Octal", "&O17", 15}, ValRow{"OctalStopsAt8", "&O18", 1},
        ValRow{"AmpersandAlone", "&", 0}, ValRow{"AmpersandOther", "&X1", 0},
        ValRow{"SignBeforeHex", "-&H10", 0}, ValRow{"Overflow", "1e999", kInf},
        ValRow{"NegativeOverflow", "-1e999", -kInf}, ValRow{"JustAboveMax", "1.8e308", kInf},
        ValRow{"ManyDigitsOverflow", QString(400, u'9'), kInf},
        ValRow{"HugeExponent", "1e99999999999999999999", kInf}, ValRow{"Underflow", "1e-999", 0},
        ValRow{"NegativeUnderflow", "-1e-999", -0.0},
        ValRow{"HugeNegativeExponent", "1e-99999999999999999999", 0},
        ValRow{"SmallestSubnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
        ValRow{"InfWord", "inf", 0}, ValRow{"NanWord", "nan", 0}, ValRow{"HexFloat", "0x1p3", 0},
        ValRow{"HexOverflow", "&H" + QString(300, u'F'), kInf}),
    RowName<ValRow>);

struct TextRow {
    const char* name;
    double value;
    const char* expected;
};

void PrintTo(const TextRow& row, std::ostream* os) {
    *os << row.name;
}

class DoubleText : public testing::TestWithParam<TextRow> {
protected:
    // Pinned to a comma so the expected texts hold on any machine.
    test::PinnedDecimalSeparator comma{u','};
};

// Fifteen significant digits: 1/3 gives 0,333333333333333, and 999999999999999.75 rounds to 1E+15.
// From 1e15 up, and below 1e-4, an exponent of at least two digits is written, as in 1,5E-05.
// Infinity and NaN give an empty text.
TEST_P(DoubleText, WritesFifteenDigitsWithRegionalSeparator) {
    EXPECT_EQ(NumText(GetParam().value).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    NumText, DoubleText,
    testing::Values(TextRow{"OneThird", 1.0 / 3, "0,333333333333333"},
                    TextRow{"TwoThirds", 2.0 / 3, "0,666666666666667"}, TextRow{"Half", 0.5, "0,5"},
                    TextRow{"Negative", -2.5, "-2,5"}, TextRow{"NegativeBelowOne", -0.25, "-0,25"},
                    TextRow{"Zero", 0.0, "0"}, TextRow{"NegativeZero", -0.0, "0"},
                    TextRow{"Whole", 100, "100"}, TextRow{"Million", 1000000, "1000000"},
                    TextRow{"SumOfTenths", 0.1 + 0.2, "0,3"}, TextRow{"Hundredths", 0.05, "0,05"},
                    TextRow{"Mixed", 1234.5, "1234,5"},
                    TextRow{"LargestPlain", 999999999999999.0, "999999999999999"},
                    TextRow{"FirstExponent", 1e15, "1E+15"},
                    TextRow{"RoundsIntoExponent", 999999999999999.75, "1E+15"},
                    TextRow{"LargeExponent", 1.5e20, "1,5E+20"},
                    TextRow{"SmallestPlain", 1e-4, "0,0001"},
                    TextRow{"SmallExponent", 1.5e-5, "1,5E-05"},
                    TextRow{"ThreeDigitExponent", -1e-300, "-1E-300"},
                    TextRow{"Infinity", std::numeric_limits<double>::infinity(), ""},
                    TextRow{"NegativeInfinity", -std::numeric_limits<double>::infinity(), ""},
                    TextRow{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ""}),
    RowName<TextRow>);

struct SingleTextRow {
    const char* name;
    float value;
    const char* expected;
};

void PrintTo(const SingleTextRow& row, std::ostream* os) {
    *os << row.name;
}

class SingleText : public testing::TestWithParam<SingleTextRow> {
protected:
    test::PinnedDecimalSeparator comma{u','};
};

// Seven significant digits: 16777216 rounds to 1,677722E+07, and 1e7 is the first value written
// with an exponent.
TEST_P(SingleText, WritesSevenDigitsWithRegionalSeparator) {
    EXPECT_EQ(NumText(GetParam().value).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    NumText, SingleText,
    testing::Values(SingleTextRow{"OneThird", 1.0f / 3, "0,3333333"},
                    SingleTextRow{"Tenth", 0.1f, "0,1"}, SingleTextRow{"Negative", -2.5f, "-2,5"},
                    SingleTextRow{"NegativeZero", -0.0f, "0"},
                    SingleTextRow{"SmallNegative", -0.001f, "-0,001"},
                    SingleTextRow{"LargestPlain", 1234567.0f, "1234567"},
                    SingleTextRow{"FirstExponent", 1e7f, "1E+07"},
                    SingleTextRow{"RoundedExponent", 16777216.0f, "1,677722E+07"},
                    SingleTextRow{"Infinity", std::numeric_limits<float>::infinity(), ""}),
    RowName<SingleTextRow>);

TEST(NumTextSeparator, FollowsThePinnedSeparator) {
    const test::PinnedDecimalSeparator point(u'.');
    EXPECT_EQ(NumText(0.5), "0.5");
    EXPECT_EQ(NumText(-2.5f), "-2.5");
    EXPECT_EQ(NumText(1.5e20), "1.5E+20");
}

// The point is written even with a comma pinned.
TEST(FixedText, AlwaysWritesAPoint) {
    const test::PinnedDecimalSeparator comma(u',');
    EXPECT_EQ(FixedText(0.5), "0.5");
    EXPECT_EQ(FixedText(-3.0), "-3");
    EXPECT_EQ(FixedText(-0.0), "0");
    EXPECT_EQ(FixedText(1.0 / 3), "0.333333333333333");
}

// A given answer written with the key rule's point must read back as the same value, or a
// student who copies it is judged wrong.
TEST(NumTextRoundTrip, HundredthsReadBackExactly) {
    const test::PinnedDecimalSeparator comma(u',');
    // Hundredths from -2000 to 2000 in steps of 0.07; the comma is turned into a point, as a
    // student would type the value.
    for (int k = -200000; k <= 200000; k += 7) {
        const double value = k / 100.0;
        QString typed = NumText(value);
        typed.replace(u',', u'.');
        ASSERT_EQ(Val(typed), value) << typed.toStdString();
        ASSERT_EQ(Val(FixedText(value)), value);
    }
}

TEST(Chr, MapsLatin1Codes) {
    EXPECT_EQ(Chr(178), QStringView(u"²"));
    EXPECT_EQ(Chr(179), QStringView(u"³"));
    EXPECT_EQ(Chr(183), QStringView(u"·"));
    EXPECT_EQ(Chr(65), "A");
    // Codes outside 0 to 255 give an empty text.
    EXPECT_EQ(Chr(256), "");
    EXPECT_EQ(Chr(-1), "");
}

TEST(IntText, WritesWholeNumbers) {
    EXPECT_EQ(IntText(-42), "-42");
    EXPECT_EQ(IntText(0), "0");
}

struct RoundingRow {
    const char* name;
    double value;
    double intResult;
    double fixResult;
};

void PrintTo(const RoundingRow& row, std::ostream* os) {
    *os << row.name;
}

class IntAndFix : public testing::TestWithParam<RoundingRow> {};

// Int rounds down and Fix rounds toward zero: -2.7 gives -3 and -2. Both the double and float
// overloads are checked, and Fix of -0.5 must give +0, not -0.
TEST_P(IntAndFix, RoundDownAndTowardZero) {
    const RoundingRow& row = GetParam();
    EXPECT_EQ(Int(row.value), row.intResult);
    EXPECT_EQ(Fix(row.value), row.fixResult);
    EXPECT_FALSE(std::signbit(Fix(row.value)) && Fix(row.value) == 0) << "Fix gave -0";
    const auto single = static_cast<float>(row.value);
    EXPECT_EQ(Int(single), static_cast<float>(row.intResult));
    EXPECT_EQ(Fix(single), static_cast<float>(row.fixResult));
    EXPECT_FALSE(std::signbit(Fix(single)) && Fix(single) == 0) << "Fix gave -0";
}

INSTANTIATE_TEST_SUITE_P(Rounding, IntAndFix,
                         testing::Values(RoundingRow{"Positive", 2.7, 2, 2},
                                         RoundingRow{"Negative", -2.7, -3, -2},
                                         RoundingRow{"NegativeFraction", -0.5, -1, 0},
                                         RoundingRow{"NegativeWhole", -3, -3, -3},
                                         RoundingRow{"NegativeZero", -0.0, 0, 0}),
                         RowName<RoundingRow>);

} // namespace
} // namespace nbx
