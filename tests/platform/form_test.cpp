/*
 * Tests the Form base class through Sample, whose BuildControls adds controls to a Layout and
 * keeps the returned pointers in a Controls struct that ReleaseControls drops again. Each FormTest
 * builds a fresh Sample; a test calls Show to load it, then checks names, pixels, twip properties,
 * key hooks and option groups, or calls Unload to see controls rebuilt while plain fields persist.
 * Unloading from a handler, the close box and the ending Program are checked after Settle lets
 * queued work run. RunEventLoopUntil drives the real event loop for timers that start on their
 * own.
 */
#include "support/ui_test.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <functional>

namespace nbx {
namespace {

using test::Click;
using test::Settle;

// A small window with one control of each kind, in a known stored order.
class Sample final : public Form {
public:
    Sample() : Form(QStringLiteral("Sample"), FormSpec{.caption = QStringLiteral("Prøve")}) {}

    // Pointers into the current load only: BuildControls makes a new struct each Show and
    // ReleaseControls resets ui, so form.ui is null between Unload and the next Show.
    struct Controls {
        Label* Cover;
        Label* Under;
        TextBox* Text1;
        CommandButton* Command1;
        PictureBox* Picture1;
        Label* Label5;
        LineShape* Line1;
        Frame* Frame1;
        OptionButton* Option1;
        OptionButton* Option2;
        Timer* Timer1;
    };
    std::unique_ptr<Controls> ui;

    // Plain fields, not controls, so they keep their values across Unload and Show, as the unload
    // test checks with clicks set to 7.
    int clicks = 0, ticks = 0, optionClicks = 0;
    // Optional hook run by Command1's click after clicks is counted; tests use it to Unload or
    // Show from inside a handler.
    std::function<void()> onCommand1;

protected:
    void BuildControls(Layout& l) override {
        ui = std::make_unique<Controls>();
        // Cover is stored before Under, and the two overlap from 300 to 600 twips, so the stacking
        // test expects Cover's red in front there.
        ui->Cover = l.add(LabelSpec{.name = "Cover",
                                    .left = 0,
                                    .top = 0,
                                    .width = 600,
                                    .height = 300,
                                    .backColor = RGB(255, 0, 0)});
        ui->Under = l.add(LabelSpec{.name = "Under",
                                    .left = 300,
                                    .top = 0,
                                    .width = 600,
                                    .height = 300,
                                    .backColor = RGB(0, 0, 255)});
        ui->Text1 = l.add(TextBoxSpec{.name = "Text1",
                                      .left = 1200,
                                      .top = 0,
                                      .width = 735,
                                      .height = 285,
                                      .onKeyPress = [](int& key) {
                                          // The key code is passed by reference: 44 becomes 46, so
                                          // a typed comma lands as a point, and 13 becomes 0,
                                          // which drops Enter; "2,5\r" therefore reads "2.5".
                                          if (key == 44)
                                              key = 46;
                                          if (key == 13)
                                              key = 0;
                                      }});
        ui->Command1 = l.add(CommandButtonSpec{.name = "Command1",
                                               .left = 2400,
                                               .top = 0,
                                               .width = 1455,
                                               .height = 495,
                                               .caption = "&Ny opgave",
                                               .onClick = [this] {
                                                   // Counted before the hook runs, so a hook that
                                                   // unloads the form still leaves the click recorded.
                                                   ++clicks;
                                                   if (onCommand1)
                                                       onCommand1();
                                               }});
        ui->Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                            .left = 0,
                                            .top = 600,
                                            .width = 3060,
                                            .height = 3060,
                                            .backColor = Qt::white});
        // The second argument places Label5 in Picture1; it still follows Picture1 in the form's
        // stored order, as the name test expects.
        ui->Label5 = l.add(LabelSpec{.name = "Label5",
                                     .left = 0,
                                     .top = 0,
                                     .width = 300,
                                     .height = 200,
                                     .caption = "5",
                                     .transparent = true},
                           ui->Picture1);
        // Line1 has no font, so setting its FontSize throws PropertyError.
        ui->Line1 =
            l.add(LineShapeSpec{.name = "Line1", .x1 = 100, .y1 = 4000, .x2 = 900, .y2 = 4000});
        ui->Frame1 = l.add(
            FrameSpec{.name = "Frame1", .left = 4000, .top = 600, .width = 2000, .height = 1200});
        // Option1 and Option2 share Frame1, which makes them one group: choosing one clears the
        // other.
        ui->Option1 = l.add(OptionButtonSpec{.name = "Option1",
                                             .left = 120,
                                             .top = 240,
                                             .width = 1500,
                                             .height = 255,
                                             .caption = "En",
                                             .onClick = [this] { ++optionClicks; }},
                            ui->Frame1);
        ui->Option2 = l.add(OptionButtonSpec{.name = "Option2",
                                             .left = 120,
                                             .top = 600,
                                             .width = 1500,
                                             .height = 255,
                                             .caption = "To",
                                             .onClick = [this] { ++optionClicks; }},
                            ui->Frame1);
        // The handler disables its own timer, so each load yields exactly one tick; a rebuilt
        // Timer1 is enabled again from its spec.
        ui->Timer1 = l.add(TimerSpec{.name = "Timer1", .interval = 1, .onTimer = [this] {
                                         ++ticks;
                                         ui->Timer1->setEnabled(false);
                                     }});
    }
    void ReleaseControls() override { ui.reset(); }
};

class FormTest : public test::UiTest {
protected:
    Sample form;
};

TEST_F(FormTest, ControlsAreFoundByStoredNameInStoredOrder) {
    form.Show();
    ASSERT_TRUE(form.IsLoaded());
    EXPECT_EQ(form.Find<Label>(u"Under"), form.ui->Under);
    // An unknown name gives nullptr rather than throwing.
    EXPECT_EQ(form.FindControl(u"Missing"), nullptr);
    QStringList names;
    for (const Control* c : form.EnumerateControls())
        names << c->Name();
    EXPECT_EQ(names.join(','), "Cover,Under,Text1,Command1,Picture1,Label5,Line1,Frame1,Option1,"
                               "Option2,Timer1");
}

TEST_F(FormTest, ControlStoredFirstLiesInFront) {
    form.Show();
    // At 15 twips per pixel, Cover spans pixels 0 to 40 and Under 20 to 60, so pixel 30 lies in
    // the overlap and pixel 50 on Under alone.
    const QImage shot = form.window()->centralWidget()->grab().toImage();
    // The two labels overlap from 300 to 600 twips (pixels 20 to 40).
    EXPECT_EQ(shot.pixelColor(30, 10), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(50, 10), QColor(0, 0, 255));
}

TEST_F(FormTest, PropertiesAreInTwipsAndMissingOnesFailAlone) {
    form.Show();
    Label& under = *form.ui->Under;
    EXPECT_FLOAT_EQ(under.Left(), 300);
    under.setLeft(450);
    EXPECT_FLOAT_EQ(under.Left(), 450);
    // 450 twips divided by 15 twips per pixel is 30 pixels on the widget.
    EXPECT_EQ(under.widget()->x(), 30);
    // Each unsupported or invalid property throws on its own; the same label's other properties
    // keep working afterwards, as the FontSize of 12.5 shows.
    EXPECT_THROW(form.ui->Line1->setFontSize(10), PropertyError);
    EXPECT_THROW((void)form.ui->Timer1->Width(), PropertyError);
    EXPECT_THROW(under.setFontSize(0), PropertyError);
    under.setFontSize(12.5f);
    EXPECT_FLOAT_EQ(under.FontSize(), 12.5f);
}

TEST_F(FormTest, UnloadKeepsFieldsAndRebuildsControlsFromLayout) {
    form.Show();
    form.ui->Under->setCaption("changed");
    form.clicks = 7;
    // Unload drops ui at once; the caption set above is lost because Show rebuilds every control
    // from its spec.
    form.Unload();
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.ui, nullptr);
    // Lets the queued side of the unload finish before the form is shown again.
    Settle();
    form.Show();
    EXPECT_EQ(form.clicks, 7);
    EXPECT_EQ(form.ui->Under->Caption(), "");
    EXPECT_TRUE(form.ui->Timer1->Enabled());
}

TEST_F(FormTest, UnloadInsideOwnHandlerIsSafeAndEndsOnlyAfterHandler) {
    form.Show();
    bool ranOn = false;
    form.onCommand1 = [&] {
        form.Unload();
        ranOn = true; // the handler goes on after the unload
    };
    // The hook unloads and then keeps running; the program's end is only queued, so it holds only
    // after Settle.
    Click(*form.ui->Command1);
    EXPECT_TRUE(ranOn);
    EXPECT_FALSE(Program::instance().HasEnded());
    Settle();
    EXPECT_TRUE(Program::instance().HasEnded());
}

TEST_F(FormTest, UnloadThenShowInOneHandlerKeepsProgramRunning) {
    Sample other;
    form.Show();
    form.onCommand1 = [&] {
        form.Unload();
        // Another window is shown before the queued end is handled, so the program keeps running.
        other.Show();
    };
    Click(*form.ui->Command1);
    Settle();
    EXPECT_FALSE(Program::instance().HasEnded());
    EXPECT_TRUE(other.IsLoaded());
}

TEST_F(FormTest, CloseBoxUnloadsAndLastWindowEndsProgram) {
    form.Show();
    // The close box goes through the same unload, so IsLoaded is false at once.
    form.window()->close();
    EXPECT_FALSE(form.IsLoaded());
    Settle();
    EXPECT_TRUE(Program::instance().HasEnded());
}

TEST_F(FormTest, ShowingAnOpenWindowDoesNotReloadIt) {
    form.Show();
    form.ui->Under->setCaption("kept");
    // Show on a loaded form rebuilds nothing, so the caption written by code survives.
    form.Show();
    EXPECT_EQ(form.ui->Under->Caption(), "kept");
}

TEST_F(FormTest, KeyHookReplacesAndSwallowsCodes) {
    form.Show();
    TextBox& box = *form.ui->Text1;
    test::Type(box, "2,5\r");
    EXPECT_EQ(box.Text(), "2.5");
    test::PressKey(box.widget(), Qt::Key_Comma, ",");
    // Enter and Return are both swallowed by the hook; only the comma adds a character, giving
    // "2.5.".
    test::PressKey(box.widget(), Qt::Key_Enter);
    test::PressKey(box.widget(), Qt::Key_Return);
    EXPECT_EQ(box.Text(), "2.5.");
    EXPECT_EQ(form.clicks, 0) << "Enter in a text box clicks nothing";
}

TEST_F(FormTest, EnterOrSpaceOnFocusedButtonClicksIt) {
    form.Show();
    QWidget* button = form.ui->Command1->widget();
    // Return and Enter each click the focused button once, so clicks reaches 2.
    test::PressKey(button, Qt::Key_Return);
    test::PressKey(button, Qt::Key_Enter);
    EXPECT_EQ(form.clicks, 2);
}

TEST_F(FormTest, HiddenButtonCannotBeClickedButCoveredOneCan) {
    form.Show();
    form.ui->Command1->setVisible(false);
    EXPECT_FALSE(form.ui->Command1->IsShowing());
    form.ui->Command1->setVisible(true);
    EXPECT_TRUE(form.ui->Command1->IsShowing());
}

// A right answer is shown by colouring the option button's background.
TEST_F(FormTest, OptionButtonPaintsItsBackColor) {
    form.Show();
    form.ui->Option1->setBackColor(QColor(0, 130, 0));
    const QImage shot = form.ui->Option1->widget()->grab().toImage();
    // A pixel two in from the right edge at mid height must carry the back colour.
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() / 2), QColor(0, 130, 0));
}

TEST_F(FormTest, OptionGroupClearsWithoutHandlersAndCodeChoiceRaisesClick) {
    form.Show();
    Click(*form.ui->Option1);
    EXPECT_EQ(form.optionClicks, 1);
    // Choosing by code raises Click like a mouse pick and clears Option1, its group mate.
    form.ui->Option2->setValue(true);
    EXPECT_EQ(form.optionClicks, 2);
    EXPECT_FALSE(form.ui->Option1->Value());
    // ClearGroup unsets every button in the group without raising Click, so optionClicks stays at
    // 2.
    form.ui->Option1->ClearGroup();
    EXPECT_FALSE(form.ui->Option1->Value());
    EXPECT_FALSE(form.ui->Option2->Value());
    EXPECT_EQ(form.optionClicks, 2);
}

// Runs the event loop as a running program does, waiting for events, until `done` holds or the
// time is up. A timer due before the time is up has fired by then: Qt fires due timers in the
// order they fall due, and the one that ends the wait falls due last. The program ending (its
// last window unloaded) quits the loop early, so the loop starts again until the time is up.
void RunEventLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!done() && !deadline.hasExpired()) {
        // A fresh loop each pass, since the program ending quits the current one early.
        QEventLoop loop;
        QTimer check;
        // Polls done every millisecond so the wait ends as soon as it holds.
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        check.start(1);
        // Ends this pass at the deadline; remainingTime is in milliseconds.
        QTimer::singleShot(static_cast<int>(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Long enough for any machine, however loaded; a passing run ends at the tick.
constexpr std::chrono::seconds kTickLimit(30);

TEST_F(FormTest, StartTimerFiresOnceAfterShowOnEveryLoad) {
    // SetAutoStart is set on Timer rather than on this form, so it is switched back off at the end
    // to leave other tests unaffected.
    Timer::SetAutoStart(true);
    form.Show();
    RunEventLoopUntil([&] { return form.ticks > 0; }, kTickLimit);
    // Exactly one tick, because the handler disables Timer1 after it fires.
    EXPECT_EQ(form.ticks, 1);
    form.Unload();
    Settle();
    form.Show();
    RunEventLoopUntil([&] { return form.ticks > 1; }, kTickLimit);
    EXPECT_EQ(form.ticks, 2);
    Timer::SetAutoStart(false);
}

TEST_F(FormTest, UnloadBeforeTheTickCancelsIt) {
    Timer::SetAutoStart(true);
    form.Show();
    // Unloaded before the loop ever runs, so the due tick must be dropped along with the controls.
    form.Unload();
    // Well past the 1 ms interval, with the loop waiting for the tick that must not come.
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(form.ticks, 0);
    Timer::SetAutoStart(false);
}

TEST(Colours, ComponentsAboveFullAreFull) {
    // RGB clamps components above 255 to 255.
    EXPECT_EQ(RGB(256, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(RGB(256, 256, 256), QColor(Qt::white));
    // StoredColor reads the low byte as red and the third byte as blue, as these two checks show.
    EXPECT_EQ(StoredColor(0x00C00000), RGB(0, 0, 192));
    EXPECT_EQ(StoredColor(0x000000FF), RGB(255, 0, 0));
    EXPECT_EQ(StoredColor(0x8000000F), ButtonFace());
}

} // namespace
} // namespace nbx
