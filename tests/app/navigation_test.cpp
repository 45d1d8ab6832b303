/*
 * Tests drive navigation between windows through menu items, buttons and close boxes. After each
 * action they check which forms are loaded and whether the program still runs. The Navigation
 * fixture shows a window, clicks a menu item found by name and settles, then reads the program's
 * loaded forms. The walk test chains steps, so each one starts from the window the previous step
 * left open. Other tests cover the help pages, the about window's life and placement, a revisited
 * exercise window's start timer, new-exercise buttons shown on load, and centring of the about
 * window.
 */
#include "app/form1.h"
#include "app/form2.h"
#include "app/frmabout.h"
#include "app/opstart.h"
#include "app/windows.h"
#include "platform/screen.h"
#include "support/ui_test.h"

#include <QMainWindow>
#include <QMenuBar>

namespace nbx {
namespace {

using W = WindowId;
using test::Click;
using test::Settle;

class Navigation : public test::UiTest {
protected:
    static Form& show(WindowId id) {
        Form& form = TheWindow(id);
        form.Show();
        return form;
    }
    // Chooses a menu item of a window as the student would.
    static void choose(WindowId id, const char* item, int index = -1) {
        // An index other than −1 picks one element of a menu array, as in the walk step that
        // passes 10.
        auto* menuItem = TheWindow(id).Find<MenuItem>(QString::fromUtf8(item), index);
        ASSERT_NE(menuItem, nullptr) << item;
        Click(*menuItem);
        // Settling after the click lets the checks that follow see the state after the click's
        // effects have run.
        Settle();
    }
    static std::vector<Form*> open() { return Program::instance().LoadedForms(); }
    static bool running() { return !Program::instance().HasEnded(); }
};

TEST_F(Navigation, OneMainWindowIsOpenAfterEveryStep) {
    struct Step {
        WindowId from;
        const char* item;
        int index;
        WindowId to;
    };
    // Order matters: each step's source is the target of the step before it. The trailing remarks
    // say whether a window unloads itself before or after showing the next.
    const Step walk[] = {
        {W::Opstart, "mn11", -1, W::Integ},   // unloads itself first
        {W::Integ, "mk17a", -1, W::Lininter}, // unload first to unload first
        {W::Lininter, "mk26", -1, W::tomto},  // unload first to show first
        {W::tomto, "jsdkf", -1, W::Form1},    // help from a show-first window
        {W::Form1, "integ2m", -1, W::Integ2},
        {W::Integ2, "mk2", -1, W::Form1}, // help from an unload-first window
        {W::Form1, "gtmm", -1, W::Gtm},
        {W::Gtm, "integm", 10, W::Integ}, // an element of a menu array
        {W::Integ, "mk10", -1, W::Brok},
    };
    show(W::Opstart);
    for (const Step& step : walk) {
        SCOPED_TRACE(TheWindow(step.to).Name().toStdString());
        choose(step.from, step.item, step.index);
        EXPECT_TRUE(running());
        // Exactly one form may be loaded, the target. A source that stays loaded, or a target that
        // was not shown, fails here.
        EXPECT_EQ(open(), std::vector<Form*>{&TheWindow(step.to)});
    }
}

TEST_F(Navigation, HelpFromTheEquationWindowOpensPageOneAndClosesIt) {
    show(W::tomto);
    choose(W::tomto, "jsdkf");
    EXPECT_TRUE(TheWindow(W::Form1).IsLoaded());
    EXPECT_FALSE(TheWindow(W::tomto).IsLoaded());
    EXPECT_TRUE(running());
}

TEST_F(Navigation, HelpPagesLeadToEachOtherByTheirButtons) {
    auto& page1 = TheWindow<Form1>(W::Form1);
    auto& page2 = TheWindow<Form2>(W::Form2);
    page1.Show();
    Click(*page1.ui->Command1);
    Settle();
    EXPECT_EQ(open(), std::vector<Form*>{&page2});
    Click(*page2.ui->Command2);
    Settle();
    EXPECT_EQ(open(), std::vector<Form*>{&page1});
    EXPECT_TRUE(running());
}

TEST_F(Navigation, LukEndsTheProgramAndClosesTheAboutWindowToo) {
    auto& start = TheWindow<Opstart>(W::Opstart);
    start.Show();
    choose(W::Opstart, "mnuOmNumbrixSub");
    // The about window must be open first, so the following checks show that "mn20" ends the
    // program and closes it along with the start window.
    ASSERT_TRUE(TheWindow(W::frmAbout).IsLoaded());
    choose(W::Opstart, "mn20");
    EXPECT_FALSE(running());
    EXPECT_TRUE(open().empty());
}

TEST_F(Navigation, AboutWindowKeepsTheProgramAliveUntilItIsClosed) {
    show(W::Opstart);
    choose(W::Opstart, "mnuOmNumbrixSub");
    // Two forms are then loaded, the about window and dlinie. Closing dlinie leaves only the about
    // window, and the program runs until that one is closed too.
    choose(W::Opstart, "mn7"); // the about window stays beside the next window
    EXPECT_EQ(open().size(), 2u);
    TheWindow(W::dlinie).window()->close(); // the close box
    Settle();
    EXPECT_TRUE(running());
    EXPECT_EQ(open(), std::vector<Form*>{&TheWindow(W::frmAbout)});
    TheWindow(W::frmAbout).window()->close();
    Settle();
    EXPECT_FALSE(running());
}

TEST_F(Navigation, ClosingTheLastWindowEndsTheProgram) {
    show(W::Brok);
    TheWindow(W::Brok).window()->close();
    Settle();
    EXPECT_FALSE(running());
}

TEST_F(Navigation, AboutWindowOpensOnceAndKeepsAPlaceTheStudentGaveIt) {
    show(W::Opstart);
    choose(W::Opstart, "mnuOmNumbrixSub");
    Form& about = TheWindow(W::frmAbout);
    QMainWindow* first = about.window();
    // The window is moved before choosing the item again. The same QMainWindow and the unchanged
    // Left and Top show that the open about window is reused and not re-placed.
    about.setLeft(300);
    about.setTop(450);
    choose(W::Opstart, "mnuOmNumbrixSub");
    EXPECT_EQ(about.window(), first);
    EXPECT_FLOAT_EQ(about.Left(), 300);
    EXPECT_FLOAT_EQ(about.Top(), 450);
    EXPECT_EQ(open().size(), 2u);
}

TEST_F(Navigation, RevisitedExerciseWindowRunsItsStartTimerAgain) {
    show(W::dlinie);
    auto* timer = TheWindow(W::dlinie).Find<Timer>(u"Timer1");
    ASSERT_NE(timer, nullptr);
    // Firing disables the timer. After the detour to Konvert and back, the timer is looked up anew
    // and must be enabled again with interval 1.
    test::FireTimer(*timer);
    EXPECT_FALSE(timer->Enabled());
    choose(W::dlinie, "m8");   // to Konvert
    choose(W::Konvert, "mn7"); // and back
    timer = TheWindow(W::dlinie).Find<Timer>(u"Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 1);
}

TEST_F(Navigation, LoadHandlerShowsTheStoredHiddenNewExerciseButton) {
    struct Case {
        WindowId window;
        const char* button;
    };
    for (const Case c :
         {Case{W::Rødder, "Command6"}, Case{W::Topp, "Command7"}, Case{W::Rogt, "Command5"},
          Case{W::Diff, "Command15"}, Case{W::Integ, "Command8"}}) {
        Form& form = show(c.window);
        SCOPED_TRACE(form.Name().toStdString());
        auto* button = form.Find<CommandButton>(QString::fromUtf8(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Visible());
        EXPECT_EQ(button->Caption(), "&Ny opgave");
    }
}

using AboutWindow = test::UiTest;

TEST_F(AboutWindow, IsCentredByItsOuterSize) {
    // 12000 × 9000 twips at 15 twips per pixel is 800 × 600. Centring uses the outer size, for
    // example Left ≈ (12000 − Width) / 2, within 15 twips.
    PinScreenSizeTwips(QSizeF(12000, 9000)); // 800 × 600 pixels
    Form& about = TheWindow(W::frmAbout);
    about.Show();
    EXPECT_NEAR(about.Left(), (12000 - about.Width()) / 2, 15);
    EXPECT_NEAR(about.Top(), (9000 - about.Height()) / 2, 15);
    EXPECT_EQ(about.window()->menuBar()->actions().size(), 0);
    EXPECT_FALSE(about.window()->isMaximized());
}

} // namespace
} // namespace nbx
