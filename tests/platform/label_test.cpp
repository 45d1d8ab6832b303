#include "support/ui_test.h"

#include <QFontMetricsF>

namespace nbx {
namespace {

class LabelWindow final : public Form {
public:
    LabelWindow() : Form(QStringLiteral("LabelWindow"), FormSpec{}) {}
    Label* sized = nullptr;
    Label* fixed = nullptr;

protected:
    void BuildControls(Layout& l) override {
        sized = l.add(LabelSpec{.name = "Label1",
                                .left = 120,
                                .top = 120,
                                .width = 2000,
                                .height = 255,
                                .caption = "P=",
                                .autoSize = true});
        fixed = l.add(LabelSpec{.name = "Label2",
                                .left = 120,
                                .top = 600,
                                .width = 1500,
                                .height = 1000,
                                .caption = "<Q<10"});
    }
    void ReleaseControls() override { sized = fixed = nullptr; }
};

class LabelTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window.Show();
    }
    static double textTwips(const Label& label, const QString& text) {
        return std::ceil(QFontMetricsF(label.Font().toQFont()).horizontalAdvance(text)) * 15;
    }
    LabelWindow window;
};

TEST_F(LabelTest, AutoSizedWidthFollowsTheCaptionAtOnce) {
    Label& label = *window.sized;
    label.setCaption("-12,5");
    EXPECT_FLOAT_EQ(label.Width(), textTwips(label, "-12,5"));
    label.setWidth(3000); // a width written by code holds...
    EXPECT_FLOAT_EQ(label.Width(), 3000);
    label.setCaption("7"); // ...until the caption is set again
    EXPECT_FLOAT_EQ(label.Width(), textTwips(label, "7"));
}

TEST_F(LabelTest, EmptyAutoSizedLabelKeepsASmallWidth) {
    window.sized->setCaption("");
    EXPECT_GT(window.sized->Width(), 0);
    EXPECT_LE(window.sized->Width(), 30);
}

TEST_F(LabelTest, AutoSizeCanBeSwitchedAtRunTime) {
    Label& label = *window.sized;
    label.setAutoSize(false);
    label.setCaption("a much longer caption");
    EXPECT_FLOAT_EQ(label.Width(), textTwips(label, "P="));
    label.setAutoSize(true);
    EXPECT_FLOAT_EQ(label.Width(), textTwips(label, "a much longer caption"));
}

TEST_F(LabelTest, CaptionIsPlainText) {
    EXPECT_EQ(window.fixed->wrappedLines(), QStringList{"<Q<10"});
}

// Line breaking with one pixel per character, so widths are character counts.
struct BreakCase {
    const char* name;
    const char* text;
    double width;
    QStringList lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksAtBlanksAndLetsBlankRunsPushTextOn) {
    const BreakCase& c = GetParam();
    const auto measure = [](const QString& s) { return static_cast<double>(s.size()); };
    EXPECT_EQ(Label::BreakLines(QString::fromUtf8(c.text), c.width, measure), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Label, LineBreaking,
    ::testing::Values(BreakCase{"fits", "ab cd", 5, {"ab cd"}},
                      BreakCase{"word moves on", "ab cd", 4, {"ab ", "cd"}},
                      BreakCase{"blank run keeps its width", "ab   cd", 7, {"ab   cd"}},
                      BreakCase{"blank run too long ends the line",
                                "ab"
                                "          "
                                ".",
                                6,
                                {"ab", "."}},
                      BreakCase{"gap then dot then push",
                                "on"
                                "   "
                                "."
                                "        "
                                "Next",
                                8,
                                {"on   .", "Next"}},
                      BreakCase{"long word is split", "abcdefgh", 3, {"abc", "def", "gh"}},
                      BreakCase{"empty", "", 5, {""}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
} // namespace nbx
