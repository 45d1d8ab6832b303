/*
 * Checks the topic menu of every main window, with one parameterised case per window taken from
 * menuCases. topicItems walks a form's controls and splits its menu items into the 20 choosable
 * places and the five submenu headings, leaving out separators and the about items. The first test
 * compares names, captions and enabled state with the case. The second clicks each place and
 * checks which window ends up loaded. The third uses ShowHideLog to see whether the current window
 * hides before or after its target shows. kTargets, kStartCaptions and the case maps all share the
 * place numbers 0..19.
 */
#include "app/topic_menu.h"
#include "app/windows.h"
#include "support/ui_test.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <map>
#include <utility>

namespace nbx {
namespace {

using W = WindowId;

// What the 20 choosable places of the menu lead to, in menu order; an empty
// target is "Luk".
const std::vector<std::optional<WindowId>> kTargets{
    W::Form1,  W::afsæt,   W::Rødder, W::Topp,   W::Rogt,   W::Brok,     W::dlinie,
    W::Diff,   W::Konvert, W::Gtm,    W::Integ,  W::Integ2, W::Lininter, W::Laddi1,
    W::Laddi2, W::Vaddi1,  W::Vaddi2, W::Vaddi3, W::tomto,  std::nullopt};

// The captions of the start window at the 20 places.
const QStringList kStartCaptions{
    "&Hjælp",
    "Afsætningsfunktioner",
    "Rødder",
    "Toppunkt",
    "Rødder og toppunkt",
    "Brøkregning",
    "Den rette linie",
    "Differentialregning",
    "Funktionskonvertering",
    "Gennemsnit-total-marginal",
    "Niveau 1: Bestemt integrale af lineære funktioner og andengradspolynomier",
    "Niveau 2: Bestemt integrale af lineære funktioner med knæk",
    "Lineær interpolation/ekstrapolation",
    "Niveau 1: Addering af to lineære funktioner",
    "Niveau 2: Addering af to lineære funktioner med knæk",
    "Niveau 1: Addering af to lineære funktioner",
    "Niveau 2: Addering af tre lineære funktioner",
    "Niveau 3: Addering af to lineære funktioner, den ene med knæk",
    "2 ligninger med 2 ubekendte",
    "Luk"};

// The names are joined by single spaces, so they can be compared directly with names.join(' ') in
// the first test; several windows share this list.
const QString kMn = "mn1 mn2 mn3 mn4 mn5 mn6 mn7 mn8 mn9 mn10 mn11 mn12 mn13 mn14 mn15 mn16 mn17 "
                    "mn18 mn19 mn20";
// Twenty names in place order, with no array elements.
const QString kMk = "mk2 mk5 mk7 mk8 mk9 mk10 mk11 mk12 mk13 mk14 mk16 mk17 mk18 mk20 mk21 mk23 "
                    "mk24 mk25 mk26 mk27";
// "(20)" marks element 20 of a control array, written the way nameOf prints it. Integ2 strips it
// with replace, and Diff swaps "mk27" in kMk for "mk3(20)".
const QString kMkInteg = "mk2 mk5 mk7 mk8 mk9 mk10 mk11 mk12 mk13 mk14 mk16 mk17 mk17a mk19 mk20 "
                         "mk22 mk23 mk24 mk25 mk27(20)";
// Builds 20 names: the help item, m1..m11, m18, m12..m14, the m15 slot, m16, m17 and luk. The m15
// parameter lets afsaet give "M15" instead.
QString mNames(const QString& help, const QString& m15 = "m15") {
    return help + " m1 m2 m3 m4 m5 m6 m7 m8 m9 m10 m11 m18 m12 m13 m14 " + m15 + " m16 m17 luk";
}

// One window's expected topic menu. An entry missing from captions or submenus means the window
// uses the start window's text for it.
struct MenuCase {
    const char* name;
    WindowId window;
    QString itemNames;               // the 20 choosable places, "(n)" for an array element
    // Opstart uses -1; Form1 and Form2 use 0, the "&Hjælp" place, which also keeps the help choice
    // out of the third test.
    int switchedOff;                 // place 0..19 of the own-topic item, -1 for none
    std::map<int, QString> captions; // where the window spells a place its own way
    std::map<int, QString> submenus; // submenu captions that differ: 0 to 3
    // When true, the third test expects the window's Hide event to come before the target's Show
    // event.
    bool unloadsFirst = false;       // topic items unload the window before showing the target
};

const QString kIntegNiveau1 = "Niveau 1: Bestemt integrale af lineære funktioner og "
                              "andengradspolynomier";

// The vector is a function-local static, so it is built once, on the first call made by
// INSTANTIATE_TEST_SUITE_P, and the cases live for the whole run.
const std::vector<MenuCase>& menuCases() {
    static const std::vector<MenuCase> cases{
        {"Opstart", W::Opstart, kMn, -1, {}, {}},
        {"Konvert",
         W::Konvert,
         kMn,
         8,
         {{17, "Niveau 3: : Addering af to lineære funktioner, den ene med knæk"}},
         {}},
        {"Vaddi1", W::Vaddi1, kMn, 15, {}, {}},
        {"Vaddi2", W::Vaddi2, kMn, 16, {{7, "Differrentialregning"}}, {{2, "Lodret adddition"}}},
        {"Vaddi3", W::Vaddi3, kMn, 17, {{10, "Niveau 1"}, {11, "Niveau 2"}}, {}},
        {"Laddi1", W::Laddi1, kMn, 13, {{18, "2 ligninger med to ubekendte"}}, {}},
        {"Laddi2",
         W::Laddi2,
         kMn,
         14,
         {{11, "Niveau 2: Bestemt integale af lineære funktioner "},
          {15, "Niveau1: Addering af to lineære funktioner"},
          {16, "Niveau2: Addering af tre lineære funktioner"},
          {17, "Niveau3: Addering af to lineære funktioner, den ene med knæk"}},
         {}},
        {"Integ2",
         W::Integ2,
         QString(kMkInteg).replace("mk27(20)", "mk27"),
         11,
         {{10, "Niveau 1: Betsemt integrale af lineære funktioner og andengradspolynomier"},
          {18, "2 linier med 2 ubekendte"}},
         {{0, "Andengradspolynomier"}},
         true},
        {"Lininter", W::Lininter, kMk, 12, {{18, "2 linier med 2 ubekendte"}}, {}, true},
        {"Roedder",
         W::Rødder,
         kMk,
         2,
         {{10, "Niveau 1: Bestemt integrale af lineære funktioner og andengradaspolynomier"}},
         {},
         true},
        {"Rogt", W::Rogt, kMk, 4, {}, {{0, "Andengradspolynomier"}}, true},
        {"Topp",
         W::Topp,
         kMk,
         3,
         {{11, "Niveau 2: Mestemt integrale af lineære funktioner med knæk"}},
         {{0, "Andengradspolynomier"}},
         true},
        {"Diff",
         W::Diff,
         QString(kMk).replace("mk27", "mk3(20)"),
         7,
         {{11, "Niveau 2: Bestent integrale af lineære funktioner med knæk"}},
         {{0, "Andengradspolynomier"}},
         true},
        {"Integ",
         W::Integ,
         kMkInteg,
         10,
         {{17, "Niveau 3: : Addering af to lineære funktioner, den ene med knæk"}},
         {{0, "Andengradspolynomier"}},
         true},
        {"dlinie", W::dlinie, mNames("eey"), 6, {}, {}},
        {"Brok", W::Brok, mNames("omerk"), 5, {}, {}},
        {"afsaet", W::afsæt, mNames("omerku", "M15"), 1, {}, {}},
        {"tomto",
         W::tomto,
         mNames("jsdkf"),
         18,
         {{12, "Lineær interpolation"}, {14, "Niveau 2: Addering af tre lineære funktioner"}},
         {}},
        {"Gtm",
         W::Gtm,
         "omerku afsætm rødderm toppm rogtm brokm liniem diffm konvertm gtmm integm(10) integ2m "
         "lininterm laddi1m laddi2m vaddi1m vaddi2m vaddi3m tomtom luk",
         9,
         {},
         {}},
        {"Form1",
         W::Form1,
         "omerk afsætm rodderm toppm rogtm brokm dliniem difm konvertm gtmm integm integ2m "
         "Lininterm laddi1m laddi2m vaddi1mm vaddi2m vaddi3m tomtom lok",
         0,
         {{8, "Fuktionskonvertering"},
          {10, "Niveau 1: Bestemet integrale af lineære funktioner og andengradspolynomier"},
          {11, "Niveau 2: Bestemet integrale af lineære funktioner med knæk"}},
         {}},
        {"Form2",
         W::Form2,
         "omkmk afsætm rodderm rogtm kfdj Bokm dliniem Diffm konvetm gtmm intm kdfdkdk lmim pooo "
         "ffdsjg vaddi1ff sfgggg3 ffffffffr tomtom luk",
         0,
         {{10, "Niveau 1: Bestemet integrale af lineære funktioner og andenegradspolynomier"},
          {11, "Niveau 2: Bestemet integrale af lineære funktioner med knæk"},
          {12, "Lineær interpolaton/ekstrapolation"}},
         {}},
    };
    return cases;
}

// The choosable items and the submenus of a window's topic menu, in menu order.
struct TopicItems {
    std::vector<MenuItem*> places;
    std::vector<MenuItem*> submenus;
};

// Items come in EnumerateControls order, and that order is what the place numbers mean. Items
// named "mnuAbout…" and "mnuOmNumbrixSub" count as neither places nor submenus, so any other extra
// item makes the size asserts fail.
TopicItems topicItems(const Form& form) {
    TopicItems items;
    for (Control* control : form.EnumerateControls()) {
        auto* item = dynamic_cast<MenuItem*>(control);
        if (!item || item->IsSeparator() || item->Name().startsWith("mnuAbout") ||
            item->Name() == u"mnuOmNumbrixSub")
            continue;
        // An item whose action owns a QMenu is a submenu heading ("&Indhold" or one of its four);
        // every other item is a choosable place.
        if (item->action()->menu())
            items.submenus.push_back(item);
        else
            items.places.push_back(item);
    }
    return items;
}

// A negative Index means the item is not an array element. For example, name "integm" with index
// 10 gives "integm(10)".
QString nameOf(const MenuItem& item) {
    return item.Index() < 0 ? item.Name() : QString("%1(%2)").arg(item.Name()).arg(item.Index());
}

class TopicMenu : public test::UiTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(TopicMenu, NamesCaptionsAndTheSwitchedOffItemAreAsStored) {
    const MenuCase& c = GetParam();
    Form& form = TheWindow(c.window);
    form.Show();
    const TopicItems items = topicItems(form);
    // Asserting rather than expecting stops the test here, so the indexing below with p up to 19
    // and s+1 up to 4 stays in range.
    ASSERT_EQ(items.places.size(), 20u);
    ASSERT_EQ(items.submenus.size(), 5u); // "&Indhold" and its four submenus

    QStringList names;
    for (const MenuItem* item : items.places)
        names << nameOf(*item);
    EXPECT_EQ(names.join(' '), c.itemNames);

    // submenus[0] is the top "&Indhold" heading. Case keys 0..3 map to submenus[1..4], so Vaddi2's
    // key 2 checks submenus[3].
    EXPECT_EQ(items.submenus[0]->Caption(), "&Indhold");
    const QStringList submenuCaptions{"Andengradspolynomiet", "Integralregning", "Lodret addition",
                                      "Vandret addition"};
    for (int s = 0; s < 4; ++s) {
        const auto it = c.submenus.find(s);
        EXPECT_EQ(items.submenus[static_cast<std::size_t>(s) + 1]->Caption(),
                  it != c.submenus.end() ? it->second : submenuCaptions[s]);
    }
    for (int p = 0; p < 20; ++p) {
        SCOPED_TRACE(p);
        const MenuItem& item = *items.places[static_cast<std::size_t>(p)];
        const auto it = c.captions.find(p);
        EXPECT_EQ(item.Caption(), it != c.captions.end() ? it->second : kStartCaptions[p]);
        // Only the window's own topic is disabled; with switchedOff -1 every place must be
        // enabled.
        EXPECT_EQ(item.Enabled(), p != c.switchedOff);
        EXPECT_TRUE(item.Visible());
    }
}

TEST_P(TopicMenu, EveryItemReachesItsTargetAndLeavesOneMainWindow) {
    const MenuCase& c = GetParam();
    for (int p = 0; p < 20; ++p) {
        if (p == c.switchedOff)
            continue;
        SCOPED_TRACE(p);
        // Each place starts from a reset program and a freshly shown window, so forms loaded by
        // one click don't count toward the next.
        Program::instance().ResetForTesting();
        Form& form = TheWindow(c.window);
        form.Show();
        MenuItem* item = topicItems(form).places[static_cast<std::size_t>(p)];
        test::Click(*item);
        // The click's follow-up work may be queued, so checks on loaded forms wait until it has
        // run.
        test::Settle();

        const auto& target = kTargets[static_cast<std::size_t>(p)];
        // Only place 19, "Luk", has no target: the program must end and unload every form.
        if (!target) {
            EXPECT_TRUE(Program::instance().HasEnded());
            EXPECT_TRUE(Program::instance().LoadedForms().empty());
            continue;
        }
        EXPECT_FALSE(Program::instance().HasEnded());
        // Exactly one form stays loaded, and it is the target. The own-topic place is skipped, so
        // the target always differs from the clicked window, which must then be unloaded.
        ASSERT_EQ(Program::instance().LoadedForms().size(), 1u);
        EXPECT_EQ(Program::instance().LoadedForms().front(), &TheWindow(*target));
        EXPECT_FALSE(form.IsLoaded());
    }
}

// Records, in order, the main windows that are shown and hidden.
class ShowHideLog final : public QObject {
public:
    // The filter is installed on the application object, so it sees Show and Hide for every
    // object. The destructor removes it, so the log only records while it is in scope.
    ShowHideLog() { qApp->installEventFilter(this); }
    ~ShowHideLog() override { qApp->removeEventFilter(this); }
    ShowHideLog(const ShowHideLog&) = delete;
    ShowHideLog& operator=(const ShowHideLog&) = delete;

    // The position of the first show (or hide) of a window, or -1.
    [[nodiscard]] int indexOf(QEvent::Type type, const QMainWindow* window) const {
        // Returns the first match only. A window that is shown, hidden and shown again still
        // reports its first show.
        for (std::size_t i = 0; i < events_.size(); ++i)
            if (events_[i] == std::pair{type, window})
                return static_cast<int>(i);
        return -1;
    }

protected:
    // Returns false so each event still reaches its window after being recorded.
    bool eventFilter(QObject* object, QEvent* event) override {
        const auto type = event->type();
        // qobject_cast keeps only QMainWindow objects; shows and hides of child widgets are not
        // logged.
        if (auto* window = qobject_cast<QMainWindow*>(object);
            window && (type == QEvent::Show || type == QEvent::Hide))
            events_.emplace_back(type, window);
        return false;
    }

private:
    std::vector<std::pair<QEvent::Type, const QMainWindow*>> events_;
};

TEST_P(TopicMenu, TopicItemsShowAndUnloadInTheWindowsOrderAndHelpAlwaysShowsFirst) {
    const MenuCase& c = GetParam();
    // A topic place that is not the window's own (afsæt's own is place 1),
    // and "&Hjælp" where it can be chosen.
    const int topicPlace = c.switchedOff == 1 ? 6 : 1;
    // Each pair is a place and whether its hide should come before its show. Help is expected to
    // show first (false). For example, afsæt (switchedOff 1) tries places 6 and 0, while Form1
    // (switchedOff 0) tries only place 1.
    std::vector<std::pair<int, bool>> choices{{topicPlace, c.unloadsFirst}};
    if (c.switchedOff != 0)
        choices.emplace_back(0, false);
    for (const auto& [place, unloadsFirst] : choices) {
        SCOPED_TRACE(place);
        Program::instance().ResetForTesting();
        Form& form = TheWindow(c.window);
        form.Show();
        // Captured before the click, because the Hide being looked for belongs to this widget.
        const QMainWindow* current = form.window();
        // Created after form.Show, so the clicked window's own first show is not in the log.
        ShowHideLog log;
        test::Click(*topicItems(form).places[static_cast<std::size_t>(place)]);
        // Places 0, 1 and 6 all have targets in kTargets, so the dereference is never on nullopt
        // here.
        const Form& target = TheWindow(*kTargets[static_cast<std::size_t>(place)]);
        const int shown = log.indexOf(QEvent::Show, target.window());
        const int hidden = log.indexOf(QEvent::Hide, current);
        ASSERT_GE(shown, 0);
        ASSERT_GE(hidden, 0);
        EXPECT_EQ(hidden < shown, unloadsFirst);
        // Lets queued work finish before the next iteration resets the program.
        test::Settle();
    }
}

// Uses each case's name as the test name. gtest accepts only letters, digits and underscores
// there, which is why the cases read "Roedder" and "afsaet".
INSTANTIATE_TEST_SUITE_P(MainWindows, TopicMenu, ::testing::ValuesIn(menuCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nbx
