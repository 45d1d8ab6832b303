#include "app/windows.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <cstdlib>

namespace nbx {
namespace {

using W = WindowId;

class WindowsTest : public test::UiTest {};

TEST_F(WindowsTest, DestroyingWindowsTakesLoadedAndUnloadedOnesWithTheirWidgets) {
    Form& start = TheWindow(W::Opstart);
    start.Show();
    (void)TheWindow(W::Form1); // created, never loaded
    const QPointer<QMainWindow> widget = start.window();
    ASSERT_FALSE(widget.isNull());
    DestroyWindows();
    EXPECT_EQ(ExistingWindow(W::Opstart), nullptr);
    EXPECT_EQ(ExistingWindow(W::Form1), nullptr);
    EXPECT_TRUE(widget.isNull()) << "the loaded window's widgets are left behind";
    EXPECT_TRUE(Program::instance().LoadedForms().empty());
    TheWindow(W::Opstart).Show(); // a later use creates the window afresh
    EXPECT_TRUE(TheWindow(W::Opstart).IsLoaded());
}

// A program shaped like ours leaves main with a window still loaded: its
// application object goes first, then the process exits and static objects
// go. No widget may be destroyed after the application object.
void leaveMainWithAWindowLoaded() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "numbrix_tests";
    static char* argv[] = {name, nullptr};
    {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        const WindowsLifetime windows;
        TheWindow(W::dlinie).Show();
    }
    std::exit(0);
}

TEST(WindowsLifetimeDeathTest, LeavingMainWithAWindowLoadedExitsCleanly) {
    // A fresh process: this test program's own application object must not
    // exist in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(leaveMainWithAWindowLoaded(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace nbx
