/*
 * Builds the shared headless application and the per-case pins and resets of UiTest. It also gives
 * tests helpers that type, click, fire timers and flush queued events as a student or the platform
 * would.
 */
#include "support/ui_test.h"

#include "platform/numbers.h"
#include "platform/screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>

namespace nbx::test {

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "numbrix_tests";
    static char* argv[] = {name, nullptr};
    // Created once, on first use, with the offscreen platform set before construction; argc and
    // argv are static because QApplication keeps referring to them.
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        // Closing a test's last window must not quit the shared application.
        QApplication::setQuitOnLastWindowClosed(false);
        return created;
    }();
    return *app;
}

} // namespace

void UiTest::SetUp() {
    application();
    Timer::SetAutoStart(false);
    PinTwipsPerPixel(15.0);
    PinScreenSizeTwips(QSizeF(640 * 15.0, 480 * 15.0));
    PinDecimalSeparator(QChar(u','));
    // A message box only appends its text to messages.
    SetMessageBoxRecorder([this](const QString& text) { messages << text; });
    Program::instance().ResetForTesting();
}

void UiTest::TearDown() {
    Program::instance().ResetForTesting();
    SetMessageBoxRecorder(nullptr);
    PinDecimalSeparator(std::nullopt);
}

void Type(TextBox& box, const QString& text) {
    for (const QChar c : text)
        box.TypeKey(c == u'\r' || c == u'\n' ? 13 : c.unicode());
}

void Retype(TextBox& box, const QString& text) {
    box.setText(QString());
    Type(box, text);
}

namespace {
void expectUsable(const WidgetControl& control) {
    EXPECT_TRUE(control.IsShowing()) << control.Name().toStdString() << " is not visible";
    EXPECT_TRUE(control.Enabled()) << control.Name().toStdString() << " is disabled";
}
} // namespace

void Click(CommandButton& button) {
    // The check only records a failure: a shown but disabled button is still clicked, while a
    // hidden one is not.
    expectUsable(button);
    if (button.IsShowing())
        button.Click();
}

void Click(OptionButton& option) {
    expectUsable(option);
    if (option.IsShowing())
        option.Click();
}

void Click(MenuItem& item) {
    EXPECT_TRUE(item.Enabled()) << item.Name().toStdString() << " is switched off";
    EXPECT_TRUE(item.Visible()) << item.Name().toStdString() << " is hidden";
    item.Click();
}

void FireTimer(Timer& timer) {
    EXPECT_TRUE(timer.Enabled()) << timer.Name().toStdString() << " is not enabled";
    if (timer.Enabled())
        timer.Fire();
}

void Settle() {
    // Deferred deletes are sent both before and after processing, so objects scheduled for
    // deletion while events run are also deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PressKey(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
}

} // namespace nbx::test
