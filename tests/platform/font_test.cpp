// The stored sans serif face draws at each of its sizes and in bold, whether
// the text is a label's own glyphs or a button, option or box that the style
// draws from the font.

#include "platform/buttons.h"
#include "platform/label.h"
#include "platform/textbox.h"
#include "support/row_name.h"
#include "support/ui_test.h"

#include <QImage>
#include <ostream>

namespace nbx {
namespace {

struct FaceCase {
    const char* name;
    float points;
    bool bold;
    int capitalRows; // the height of "H" in that size's strike
    int stem;        // the width of its stems: one pixel, or two in bold
};
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.name;
}

// One control of each kind that shows text, all in the case's font, with "H"
// as caption or text on white.
class FaceWindow final : public Form {
public:
    explicit FaceWindow(FontSpec font)
        : Form(QStringLiteral("FaceWindow"), FormSpec{}), font_(font) {}
    Label* label = nullptr;
    CommandButton* button = nullptr;
    OptionButton* option = nullptr;
    TextBox* box = nullptr;

protected:
    void BuildControls(Layout& l) override {
        label = l.add(LabelSpec{.name = "Label1",
                                .left = 120,
                                .top = 120,
                                .width = 1455,
                                .height = 495,
                                .caption = "H",
                                .font = font_,
                                .backColor = Qt::white});
        button = l.add(CommandButtonSpec{.name = "Command1",
                                         .left = 120,
                                         .top = 720,
                                         .width = 1455,
                                         .height = 495,
                                         .caption = "H",
                                         .font = font_,
                                         .backColor = Qt::white});
        option = l.add(OptionButtonSpec{.name = "Option1",
                                        .left = 120,
                                        .top = 1320,
                                        .width = 1455,
                                        .height = 495,
                                        .caption = "H",
                                        .font = font_,
                                        .backColor = Qt::white});
        box = l.add(TextBoxSpec{.name = "Text1",
                                .left = 120,
                                .top = 1920,
                                .width = 1455,
                                .height = 495,
                                .text = "H",
                                .font = font_});
    }
    void ReleaseControls() override {
        label = nullptr, button = nullptr, option = nullptr, box = nullptr;
    }

private:
    FontSpec font_;
};

// The ink of the one letter in a picture of a control, inside a margin that
// keeps a button's or a box's frame out: its rows and the width of the run
// of ink that starts its left stem.
struct Letter {
    int rows = 0;
    int stem = 0;
};

Letter Measure(const QImage& shot, int margin) {
    int top = -1, bottom = -1, left = shot.width(), right = -1;
    const auto ink = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 96; };
    for (int y = margin; y < shot.height() - margin; ++y)
        for (int x = margin; x < shot.width() - margin; ++x)
            if (ink(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    Letter letter;
    if (top < 0)
        return letter;
    letter.rows = bottom - top + 1;
    // The first stem in the letter's top row: no crossbar there.
    int x = left;
    while (x <= right && !ink(x, top))
        ++x;
    for (; x <= right && ink(x, top); ++x)
        ++letter.stem;
    return letter;
}

class StoredFace : public test::UiTest, public testing::WithParamInterface<FaceCase> {};

TEST_P(StoredFace, DrawsItsOwnStrikeInEveryControl) {
    const FaceCase& c = GetParam();
    FaceWindow window(FontSpec{.size = c.points, .bold = c.bold});
    window.Show();
    const QImage whole = window.label->widget()->window()->grab().toImage();
    const auto shot = [&](const WidgetControl& control) {
        const QWidget* w = control.widget();
        return whole.copy(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()));
    };
    // The option's indicator stands at its left: look right of it.
    const QImage option = shot(*window.option);
    const QImage optionText =
        option.copy(option.width() / 4, 0, option.width() * 3 / 4, option.height());
    const std::pair<const char*, Letter> drawn[] = {
        {"label", Measure(shot(*window.label), 0)},
        {"button", Measure(shot(*window.button), 4)},
        {"option", Measure(optionText, 0)},
        {"box", Measure(shot(*window.box), 4)},
    };
    for (const auto& [control, letter] : drawn) {
        EXPECT_EQ(letter.rows, c.capitalRows) << control;
        EXPECT_EQ(letter.stem, c.stem) << control;
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndWeights, StoredFace,
                         testing::Values(FaceCase{"small", 8.25f, false, 9, 1},
                                         FaceCase{"small_bold", 8.25f, true, 9, 2},
                                         FaceCase{"medium", 9.75f, false, 10, 1},
                                         FaceCase{"medium_bold", 9.75f, true, 10, 2},
                                         FaceCase{"large", 12.0f, false, 12, 1},
                                         FaceCase{"large_bold", 12.0f, true, 12, 2}),
                         test::RowName<FaceCase>);

} // namespace
} // namespace nbx
