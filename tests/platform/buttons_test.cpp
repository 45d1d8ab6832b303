#include "support/ui_test.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>

namespace nbx {
namespace {

// A window with buttons of the help pages' size: two grey ones, one of them
// the default button, and two in the button face.
class ButtonWindow final : public Form {
public:
    ButtonWindow()
        : Form(QStringLiteral("ButtonWindow"), FormSpec{.caption = QStringLiteral("Knapper")}) {}
    CommandButton* greyDefault = nullptr;
    CommandButton* grey = nullptr;
    CommandButton* face = nullptr;
    CommandButton* other = nullptr;

protected:
    void BuildControls(Layout& l) override {
        const auto button = [&](const char* name, float top, QColor color, bool isDefault) {
            return l.add(CommandButtonSpec{.name = name,
                                           .left = 120,
                                           .top = top,
                                           .width = 2415,
                                           .height = 495,
                                           .caption = "&Næste side >",
                                           .backColor = color,
                                           .isDefault = isDefault});
        };
        greyDefault = button("Command1", 120, StoredColor(0x00C0C0C0), true);
        grey = button("Command2", 720, StoredColor(0x00C0C0C0), false);
        face = button("Command3", 1320, QColor(240, 240, 240), false);
        other = button("Command4", 1920, QColor(240, 240, 240), false);
    }
    void ReleaseControls() override { greyDefault = grey = face = other = nullptr; }
};

class ButtonTest : public test::UiTest {
protected:
    static QImage shot(const CommandButton& button) { return button.widget()->grab().toImage(); }
    ButtonWindow window;
};

TEST_F(ButtonTest, DefaultButtonKeepsItsStoredFace) {
    window.Show();
    EXPECT_EQ(shot(*window.greyDefault), shot(*window.grey))
        << "the default button is painted differently from a plain one";
}

TEST_F(ButtonTest, FocusGivenByCodeIsShown) {
    window.Show();
    QApplication::setActiveWindow(window.window());
    const QImage before = shot(*window.face);
    window.face->SetFocus(); // as Enter in the last answer box does
    ASSERT_TRUE(window.face->widget()->hasFocus());
    EXPECT_NE(shot(*window.face), before) << "the focused button looks as it did without focus";
    window.other->SetFocus();
    EXPECT_EQ(shot(*window.face), before) << "the focus stays painted after it left";
}

// Every load sets fresh palettes on the buttons; painting them must still find
// what the style drew for equal buttons before, or each load fills the pixmap
// cache further. A small cache shows it: an early entry survives only while
// the loads add nothing new.
TEST_F(ButtonTest, ReloadingAWindowAddsNoStylePixmaps) {
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(1024); // kilobytes
    window.Show();
    (void)window.window()->grab();
    QPixmap probe(8, 8);
    probe.fill(Qt::red);
    QPixmapCache::insert(QStringLiteral("probe"), probe);
    for (int load = 0; load < 40; ++load) {
        window.Unload();
        test::Settle();
        window.Show();
        (void)window.window()->grab();
    }
    QPixmap found;
    EXPECT_TRUE(QPixmapCache::find(QStringLiteral("probe"), &found))
        << "the loads filled the pixmap cache";
    QPixmapCache::setCacheLimit(limit);
    QPixmapCache::clear();
}

} // namespace
} // namespace nbx
