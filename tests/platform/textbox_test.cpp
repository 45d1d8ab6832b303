#include "support/qstring_print.h"
#include "support/ui_test.h"

#include <QImage>

namespace nbx {
namespace {

// A window with one answer box whose key hook counts what reaches it.
class AnswerWindow final : public Form {
public:
    AnswerWindow()
        : Form(QStringLiteral("AnswerWindow"), FormSpec{.caption = QStringLiteral("Svar")}) {}
    TextBox* box = nullptr;
    int hookCalls = 0;

protected:
    void BuildControls(Layout& l) override {
        box = l.add(TextBoxSpec{.name = "Text1",
                                .left = 120,
                                .top = 120,
                                .width = 735,
                                .height = 285,
                                .onKeyPress = [this](int&) { ++hookCalls; }});
    }
    void ReleaseControls() override { box = nullptr; }
};

class TextBoxTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window.Show();
    }
    AnswerWindow window;
};

TEST_F(TextBoxTest, AltChordsAreNeverTyped) {
    QWidget* edit = window.box->widget();
    test::PressKey(edit, Qt::Key_L, "l", Qt::AltModifier);
    test::PressKey(edit, Qt::Key_X, "x", Qt::AltModifier);
    test::PressKey(edit, Qt::Key_G, "G", Qt::AltModifier | Qt::ShiftModifier);
    test::PressKey(edit, Qt::Key_5, "5", Qt::AltModifier);
    EXPECT_EQ(window.box->Text(), "");
    EXPECT_EQ(window.hookCalls, 0) << "an Alt chord reaches the key hook";
    test::PressKey(edit, Qt::Key_5, "5");
    EXPECT_EQ(window.box->Text(), "5") << "plain keys are still typed";
    EXPECT_EQ(window.hookCalls, 1);
}

// The box paints the colour it was last given, also when that colour is set
// again (setting an unchanged colour leaves the widget alone).
TEST_F(TextBoxTest, PaintsTheColourItWasLastGiven) {
    const QColor red(255, 0, 0);
    // Inside the frame, left of where typed text starts.
    const auto inside = [this] { return window.box->widget()->grab().toImage().pixelColor(3, 9); };
    EXPECT_EQ(inside(), QColor(Qt::white));
    for (const QColor& colour : {red, red, QColor(Qt::white), QColor(Qt::white), red}) {
        window.box->setBackColor(colour);
        EXPECT_EQ(window.box->BackColor(), colour);
        EXPECT_EQ(inside(), colour) << colour.name().toStdString();
    }
}

} // namespace
} // namespace nbx
