#include "support/row_name.h"
#include "support/ui_test.h"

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
        return std::ceil(TextMeasure(label.Font()).width(text)) * 15;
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

// The lines are kept between paints: each change that moves them breaks anew.
TEST_F(LabelTest, LinesFollowCaptionWidthAndFont) {
    Label& label = *window.fixed;
    const QString text = "Programmet bliver ved med at stille nye opgaver";
    label.setCaption(text);
    const QStringList atFirst = label.wrappedLines();
    ASSERT_GT(atFirst.size(), 1);
    EXPECT_EQ(atFirst.join(""), text);
    label.setCaption("kort");
    EXPECT_EQ(label.wrappedLines(), QStringList{"kort"});
    label.setCaption(text);
    label.setWidth(label.Width() * 4);
    EXPECT_LT(label.wrappedLines().size(), atFirst.size());
    label.setWidth(1500);
    EXPECT_EQ(label.wrappedLines(), atFirst);
    label.setFontSize(16);
    EXPECT_GT(label.wrappedLines().size(), atFirst.size());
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

// A line's width is kept as it grows: each run of letters or blanks is measured
// once, never the line again with every run added.
TEST(LineBreakingCost, MeasuresEachRunOnce) {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("ord   og ");
    qsizetype measured = 0;
    const auto measure = [&](const QString& s) {
        measured += s.size();
        return static_cast<double>(s.size());
    };
    const QStringList lines = Label::BreakLines(text, 40, measure);
    EXPECT_GT(lines.size(), 40);
    EXPECT_EQ(measured, text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Label, LineBreaking,
    ::testing::Values(BreakCase{"fits", "ab cd", 5, {"ab cd"}},
                      BreakCase{"word moves on", "ab cd", 4, {"ab ", "cd"}},
                      BreakCase{"blank run keeps its width", "ab   cd", 7, {"ab   cd"}},
                      BreakCase{"blank run too long ends the line and opens the next",
                                "ab"
                                "     "
                                ".",
                                6,
                                {"ab", " ."}},
                      BreakCase{"blank run fills whole lines it spans",
                                "ab"
                                "                "
                                ".",
                                6,
                                {"ab", "", "", "."}},
                      BreakCase{"gap then dot then push",
                                "on"
                                "   "
                                "."
                                "        "
                                "Next",
                                8,
                                {"on   .", "      ", "Next"}},
                      BreakCase{"what a run leaves of a line pushes the next word on",
                                "ab"
                                "       "
                                "cd",
                                5,
                                {"ab", "    ", "cd"}},
                      BreakCase{"long word is split", "abcdefgh", 3, {"abc", "def", "gh"}},
                      BreakCase{"empty", "", 5, {""}}),
    test::RowName<BreakCase>);

} // namespace
} // namespace nbx

namespace nbx {
namespace {

class TextLayout : public test::UiTest {};

// Stored help texts were written for the stored layouts' default face: their
// runs of blanks must still end lines where the text was written to break, and
// what a run leaves of a line indents the next as written ("I" stands over the
// "II" of the label below, which begins with three blanks).
TEST_F(TextLayout, BlankRunsBreakHelpTextsWhereWritten) {
    const TextMeasure measure(FontSpec{});
    const QString text = "Koordinatsættene til de to kendte punkter bliver dermed      I  (0, y1), "
                         "hvor y1 er skæringen med y - aksen    og      ";
    const QStringList lines =
        Label::BreakLines(text, 3975 / 15.0, [&](const QString& s) { return measure.width(s); });
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].endsWith("dermed"));
    EXPECT_TRUE(lines[1].startsWith("  ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].trimmed().startsWith("I  (0, y1)"));
}

// A label paints in its own font, never in properties inherited from the
// picture box it stands in.
TEST_F(TextLayout, LabelInABoxPaintsAsWideAsItMeasures) {
    struct Window final : Form {
        Window() : Form("W", FormSpec{}) {}
        Label* title = nullptr;
        void BuildControls(Layout& l) override {
            auto* box = l.add(PictureBoxSpec{
                .name = "Picture1", .width = 8415, .height = 1200, .backColor = Qt::white});
            title =
                l.add(LabelSpec{.name = "Label1",
                                .width = 8000,
                                .height = 900,
                                .caption = "Numbrix",
                                .font = {.name = "Times New Roman", .size = 27.75f, .bold = true},
                                .backColor = Qt::white},
                      box);
        }
        void ReleaseControls() override { title = nullptr; }
    } window;
    window.Show();
    const QImage shot = window.title->widget()->grab().toImage();
    int right = -1;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (qGray(shot.pixel(x, y)) < 128)
                right = x;
    const double measured = TextMeasure(window.title->Font()).width(u"Numbrix");
    EXPECT_NEAR(right, measured, 4.0);
}

// An underlined "<" stands for "less than or equal": its underline must be
// painted, below the lowest ink of the plain sign.
TEST_F(TextLayout, UnderlinedSignPaintsItsUnderline) {
    struct Window final : Form {
        Window() : Form("W", FormSpec{}) {}
        Label* plain = nullptr;
        Label* underlined = nullptr;
        void BuildControls(Layout& l) override {
            const auto sign = [](const char* name, float left, bool underline) {
                return LabelSpec{.name = name,
                                 .left = left,
                                 .width = 300,
                                 .height = 255,
                                 .caption = "<",
                                 .font = {.underline = underline},
                                 .backColor = Qt::white};
            };
            plain = l.add(sign("Label1", 0, false));
            underlined = l.add(sign("Label2", 600, true));
        }
        void ReleaseControls() override { plain = underlined = nullptr; }
    } window;
    window.Show();
    // As the window shows them, not each label rendered on its own.
    const QImage shot = window.window()->grab().toImage();
    const auto within = [&](const Label& label) {
        const QWidget* w = label.widget();
        return shot.copy(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()));
    };
    const QImage plain = within(*window.plain);
    const QImage underlined = within(*window.underlined);
    int lowest = -1;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (qGray(plain.pixel(x, y)) < 128)
                lowest = y;
    ASSERT_GE(lowest, 0);
    int below = 0; // inked pixels of the underlined sign below the plain sign
    for (int y = lowest + 1; y < underlined.height(); ++y)
        for (int x = 0; x < underlined.width(); ++x)
            if (qGray(underlined.pixel(x, y)) < 128)
                ++below;
    EXPECT_GE(below, 3);
}

// The stand-in for the symbol font draws its integral sign lower and taller
// than its line: in a label as short as the stored ones the sign is raised
// into the room above it, so the student sees it whole.
TEST_F(TextLayout, SymbolSignIsDrawnWholeInAShortLabel) {
    struct Window final : Form {
        Window() : Form("W", FormSpec{}) {}
        Label* tall = nullptr;
        Label* stored = nullptr;
        void BuildControls(Layout& l) override {
            const auto sign = [](const char* name, float left, float height) {
                return LabelSpec{.name = name,
                                 .left = left,
                                 .width = 135,
                                 .height = height,
                                 .caption = QStringLiteral("\u00F2"), // the integral sign
                                 .font = {.size = 12, .symbol = true},
                                 .backColor = Qt::white};
            };
            tall = l.add(sign("Label1", 0, 600));
            stored = l.add(sign("Label2", 600, 255));
        }
        void ReleaseControls() override { tall = stored = nullptr; }
    } window;
    window.Show();
    const auto inkRows = [](const Label& label) {
        const QImage shot = label.widget()->grab().toImage();
        int rows = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 160) {
                    ++rows;
                    break;
                }
        return rows;
    };
    EXPECT_EQ(window.tall->TextTop(), 0) << "room below: drawn where the face puts it";
    EXPECT_LT(window.stored->TextTop(), 0);
    EXPECT_EQ(inkRows(*window.stored), inkRows(*window.tall));
}

} // namespace
} // namespace nbx
