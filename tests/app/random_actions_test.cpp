// A student who tries everything: every exercise window of the topic menu is
// driven by a seeded stream of random actions (typing anything, Enter, Tab,
// Backspace and Alt chords, clicking whatever can be clicked, the start timer,
// the topic menu and back). After every action the program still runs, no
// text a student can see holds "nan", "inf" or a lone "-0", the verdict slot
// shows nothing, "RIGTIGT" or "FORKERT" in a state the button column allows.
// A handler that never returns is caught by the test's time limit (set where
// the tests are registered with CTest), not by a clock here: how long an
// action takes says more about the machine than about the program. A failure
// prints the seed and the actions, so the case can be replayed.
//
// NUMBRIX_RANDOM_ACTIONS raises the number of actions per window for long
// runs; NUMBRIX_RANDOM_SEED picks another stream.

#include "app/topic_menu.h"
#include "app/windows.h"
#include "drills/exercise_properties.h"
#include "exercise/exercise_window.h"
#include "platform/numbers.h"
#include "support/shown_numbers.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <random>
#include <sstream>

namespace nbx {
namespace {

int ActionCount() {
    if (const char* n = std::getenv("NUMBRIX_RANDOM_ACTIONS"))
        return std::max(1, std::atoi(n));
    return 3000;
}

std::uint64_t Seed() {
    if (const char* s = std::getenv("NUMBRIX_RANDOM_SEED"))
        return std::strtoull(s, nullptr, 10);
    return 20261214;
}

// Texts a student might type: numbers of every form and plain nonsense.
const QStringList kTypings = {
    "1",         "-2",   "3,5",   "0,005",  "-0",
    "1e3",       "2E-2", "1e400", "-1e400", "&H1F",
    "&O17",      "  4 ", "abc",   "1,2,3",  "--5",
    "+7",        ".",    ",",     "e",      "9999999999999999999999",
    "0,1234567", "-,5",  "1d2",   "\r",
};

struct ActionLog {
    std::vector<std::string> steps;
    void add(std::string step) {
        steps.push_back(std::move(step));
        if (steps.size() > 40)
            steps.erase(steps.begin());
    }
    [[nodiscard]] std::string text() const {
        std::ostringstream out;
        for (const std::string& s : steps)
            out << "  " << s << "\n";
        return out.str();
    }
};

// Test names are plain ASCII: the window's class name with its Danish letters spelt out.
std::string AsciiName(WindowId id) {
    std::string name;
    for (const QChar ch : TheWindow(id).Name()) {
        switch (ch.unicode()) {
        case u'æ':
            name += "ae";
            break;
        case u'ø':
            name += "oe";
            break;
        case u'å':
            name += "aa";
            break;
        default:
            name +=
                ch.isLetterOrNumber() && ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '_';
        }
    }
    return name;
}

// Labels a window's property row allows a minus before a substituted 0 (a
// formula such as "-b" written with b = 0), by the row's own reasons.
QStringList MinusZeroLabels(WindowId id) {
    for (const test::PropertyWindow& row : test::PropertyWindows())
        if (row.name == AsciiName(id))
            return row.minusZeroLabels;
    return {};
}

// A window under one regional decimal separator.
struct RandomCase {
    WindowId window;
    QChar separator;
};
void PrintTo(const RandomCase& c, std::ostream* os) {
    *os << AsciiName(c.window) << " with '" << static_cast<char>(c.separator.unicode()) << "'";
}

class RandomActions : public test::UiTest, public testing::WithParamInterface<RandomCase> {
protected:
    std::mt19937_64 rng;

    void SetUp() override {
        test::UiTest::SetUp();
        PinDecimalSeparator(GetParam().separator);
    }
    static WindowId window() { return GetParam().window; }
    Form& form() { return TheWindow(window()); }

    template <class T> std::vector<T*> usable() {
        std::vector<T*> found;
        for (Control* c : form().EnumerateControls())
            if (auto* t = dynamic_cast<T*>(c); t && t->IsShowing() && t->Enabled())
                found.push_back(t);
        return found;
    }
    template <class T> T* pick(std::vector<T*> from) {
        if (from.empty())
            return nullptr;
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    }
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    QString randomText() {
        QString text;
        const int parts = 1 + roll(3);
        for (int i = 0; i < parts; ++i)
            text += kTypings[roll(static_cast<int>(kTypings.size()))];
        if (roll(50) == 0)
            text = QString(300, u'7'); // very long
        return text;
    }

    void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(widget, &press);
    }

    // The window under test is open again (after a menu detour).
    void comeBack() {
        if (form().IsLoaded())
            return;
        const auto& loaded = Program::instance().LoadedForms();
        const auto& entries = TopicEntries();
        for (int position = 0; position < kTopicEntryCount; ++position) {
            if (entries[position].kind != EntryKind::Topic || entries[position].target != window())
                continue;
            for (WindowId id : MainWindows())
                if (!loaded.empty() && &TheWindow(id) == loaded.front() && id != window()) {
                    ChooseTopicEntry(id, position);
                    test::Settle();
                    break;
                }
            break;
        }
        if (!form().IsLoaded()) { // from a window without the topic menu
            form().Show();
            test::Settle();
        }
    }

    void act(ActionLog& log) {
        switch (roll(10)) {
        case 0:
        case 1:
        case 2: { // type into the focused or a random answer box
            TextBox* box = dynamic_cast<TextBox*>(form().ActiveControl());
            if (!box || roll(2) == 0)
                box = pick(usable<TextBox>());
            if (!box)
                return;
            const QString text = randomText();
            log.add("type '" + text.left(40).toStdString() + "' into " + box->Name().toStdString());
            test::Type(*box, text);
            return;
        }
        case 3: { // a key on the focused control
            WidgetControl* focused = form().ActiveControl();
            if (!focused)
                return;
            static const std::pair<int, const char*> keys[] = {
                {Qt::Key_Return, "Enter"}, {Qt::Key_Tab, "Tab"}, {Qt::Key_Backspace, "Backspace"}};
            const auto& [key, name] = keys[roll(3)];
            log.add(std::string(name) + " on " + focused->Name().toStdString());
            sendKey(focused->widget(), key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "");
            return;
        }
        case 4: { // an Alt chord
            WidgetControl* focused = form().ActiveControl();
            if (!focused)
                return;
            const QChar letter(u'A' + roll(26));
            log.add(std::string("Alt+") + letter.toLatin1() + " on " +
                    focused->Name().toStdString());
            sendKey(focused->widget(), Qt::Key_A + (letter.unicode() - u'A'), Qt::AltModifier,
                    QString(letter).toLower());
            return;
        }
        case 5:
        case 6:
        case 7: { // click a button or an option
            if (roll(4) == 0) {
                if (OptionButton* option = pick(usable<OptionButton>())) {
                    log.add("click option " + option->Name().toStdString());
                    option->Click();
                    return;
                }
            }
            if (CommandButton* button = pick(usable<CommandButton>())) {
                log.add("click " + button->Name().toStdString() + " " +
                        button->Caption().toStdString());
                button->Click();
            }
            return;
        }
        case 8: { // the start timer, if it is still waiting
            for (Control* c : form().EnumerateControls())
                if (auto* timer = dynamic_cast<Timer*>(c); timer && timer->Enabled()) {
                    log.add("fire " + timer->Name().toStdString());
                    timer->Fire();
                }
            return;
        }
        default: { // away through the topic menu (never "Luk") and back
            if (roll(3) != 0)
                return;
            const auto& entries = TopicEntries();
            const int position = roll(kTopicEntryCount);
            if (entries[position].kind != EntryKind::Topic &&
                entries[position].kind != EntryKind::Help)
                return;
            const std::optional<int> own = TopicMenuOf(window()).ownTopic;
            if (own && *own == position)
                return;
            log.add(std::string("menu ") + entries[position].caption + " and back");
            ChooseTopicEntry(window(), position);
            test::Settle();
            comeBack();
            return;
        }
        }
    }

    void check(const ActionLog& log, const QStringList& minusZero) {
        ASSERT_FALSE(Program::instance().HasEnded()) << log.text();
        ASSERT_TRUE(form().IsLoaded()) << log.text();
        for (Control* c : form().EnumerateControls()) {
            auto* w = dynamic_cast<WidgetControl*>(c);
            if (!w || !w->IsShowing())
                continue;
            QString text;
            if (auto* label = dynamic_cast<Label*>(c))
                text = label->Caption();
            else if (auto* box = dynamic_cast<TextBox*>(c))
                text = box->Text();
            else
                continue;
            ASSERT_FALSE(test::ShowsNotANumber(text))
                << c->Name().toStdString() << " shows " << text.toStdString() << "\n"
                << log.text();
            // What the student typed is theirs; what the window wrote must not be a "-0".
            if (dynamic_cast<Label*>(c) && !minusZero.contains(c->Name())) {
                ASSERT_FALSE(test::ShowsNegativeZero(text))
                    << c->Name().toStdString() << " shows " << text.toStdString() << "\n"
                    << log.text();
            }
        }
        auto* exercise = dynamic_cast<ExerciseWindowBase*>(&form());
        if (!exercise || !exercise->Column().ok || !exercise->Column().give)
            return;
        const ButtonColumn& column = exercise->Column();
        if (Label* one = column.verdict.one(); one && one->IsShowing()) {
            ASSERT_TRUE(one->Caption() == "RIGTIGT" || one->Caption() == "FORKERT")
                << one->Caption().toStdString() << "\n"
                << log.text();
        }
        const std::optional<Verdict> seen = column.verdict.Seen();
        if (column.give->Visible()) {
            ASSERT_EQ(seen, Verdict::Wrong) << "\"&Giv svaret\" only after a wrong answer\n"
                                            << log.text();
        }
        if (seen == Verdict::Right) {
            ASSERT_FALSE(column.give->Visible()) << log.text();
        }
    }
};

TEST_P(RandomActions, NothingAStudentDoesBreaksTheWindow) {
    const std::uint64_t seed = Seed() + static_cast<std::uint64_t>(window());
    rng.seed(seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    form().Show();
    test::Settle();
    ActionLog log;
    const QStringList minusZero = MinusZeroLabels(window());
    const int count = ActionCount();
    for (int i = 0; i < count && !HasFatalFailure(); ++i) {
        act(log);
        check(log, minusZero);
    }
}

// Every exercise window the program has, as its window registry holds them, so that a window
// added later is driven too. Making a window object builds no widgets, so this runs before
// the application object exists.
std::vector<WindowId> ExerciseWindows() {
    std::vector<WindowId> ids;
    for (int i = 0; i < kWindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        if (dynamic_cast<ExerciseWindowBase*>(&TheWindow(id)))
            ids.push_back(id);
    }
    return ids;
}

std::vector<RandomCase> Cases(QChar separator) {
    std::vector<RandomCase> cases;
    for (WindowId id : ExerciseWindows())
        cases.push_back({id, separator});
    return cases;
}
std::string CaseName(const testing::TestParamInfo<RandomCase>& info) {
    return AsciiName(info.param.window);
}
INSTANTIATE_TEST_SUITE_P(DecimalComma, RandomActions, testing::ValuesIn(Cases(u',')), CaseName);
INSTANTIATE_TEST_SUITE_P(DecimalPoint, RandomActions, testing::ValuesIn(Cases(u'.')), CaseName);

} // namespace
} // namespace nbx
