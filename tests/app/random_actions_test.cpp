// A student who tries everything: every exercise window of the topic menu is
// driven by a seeded stream of random actions (typing anything, Enter, Tab,
// Backspace and Alt chords, clicking whatever can be clicked, the start timer,
// the topic menu and back). After every action the program still runs, no
// text a student can see holds "nan", "inf" or a lone "-0", the verdict slot
// shows nothing, "RIGTIGT" or "FORKERT" in a state the button column allows,
// and no handler took longer than a generous bound. A failure prints the seed
// and the actions, so the case can be replayed.
//
// NUMBRIX_RANDOM_ACTIONS raises the number of actions per window for long
// runs; NUMBRIX_RANDOM_SEED picks another stream.

#include "app/topic_menu.h"
#include "app/windows.h"
#include "drills/exercise_properties.h"
#include "exercise/exercise_window.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <chrono>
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

// Handlers run to completion on the one thread: a handler slower than this
// under the sanitizers on a busy two-core machine is taken for an endless
// loop; handlers here take about a millisecond. A menu detour builds two
// windows from their stored layouts, which takes longer on a loaded machine.
constexpr auto kHandlerBound = std::chrono::milliseconds(1000);
constexpr auto kNavigationBound = std::chrono::milliseconds(5000);

const QRegularExpression kNotANumber(QStringLiteral(R"((?<![A-Za-z])(nan|inf)(?![A-Za-z]))"),
                                     QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kNegativeZero(QStringLiteral(R"((?<![\d,.])-0(?![\d,.*·]))"));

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

// Test names are plain ASCII.
std::string AsciiName(WindowId id) {
    static const char* const names[] = {"dlinie", "Lininter", "Konvert", "afsaet", "Vaddi1",
                                        "Vaddi2", "Vaddi3",   "Laddi1",  "Laddi2", "Roedder",
                                        "Topp",   "Rogt",     "Diff",    "Gtm",    "Integ",
                                        "Integ2", "Brok",     "tomto"};
    return names[static_cast<int>(id) - static_cast<int>(WindowId::dlinie)];
}

// Labels a window's property row allows a minus before a substituted 0 (a
// formula such as "-b" written with b = 0), by the row's own reasons.
QStringList MinusZeroLabels(WindowId id) {
    for (const test::PropertyWindow& row : test::PropertyWindows())
        if (row.name == AsciiName(id))
            return row.minusZeroLabels;
    return {};
}

class RandomActions : public test::UiTest, public testing::WithParamInterface<WindowId> {
protected:
    std::mt19937_64 rng;

    Form& form() { return TheWindow(GetParam()); }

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
            if (entries[position].kind != EntryKind::Topic ||
                entries[position].target != GetParam())
                continue;
            for (WindowId id : MainWindows())
                if (!loaded.empty() && &TheWindow(id) == loaded.front() && id != GetParam()) {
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

    // Runs one action; returns whether it navigated.
    bool act(ActionLog& log) {
        switch (roll(10)) {
        case 0:
        case 1:
        case 2: { // type into the focused or a random answer box
            TextBox* box = dynamic_cast<TextBox*>(form().ActiveControl());
            if (!box || roll(2) == 0)
                box = pick(usable<TextBox>());
            if (!box)
                return false;
            const QString text = randomText();
            log.add("type '" + text.left(40).toStdString() + "' into " + box->Name().toStdString());
            test::Type(*box, text);
            return false;
        }
        case 3: { // a key on the focused control
            WidgetControl* focused = form().ActiveControl();
            if (!focused)
                return false;
            static const std::pair<int, const char*> keys[] = {
                {Qt::Key_Return, "Enter"}, {Qt::Key_Tab, "Tab"}, {Qt::Key_Backspace, "Backspace"}};
            const auto& [key, name] = keys[roll(3)];
            log.add(std::string(name) + " on " + focused->Name().toStdString());
            sendKey(focused->widget(), key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "");
            return false;
        }
        case 4: { // an Alt chord
            WidgetControl* focused = form().ActiveControl();
            if (!focused)
                return false;
            const QChar letter(u'A' + roll(26));
            log.add(std::string("Alt+") + letter.toLatin1() + " on " +
                    focused->Name().toStdString());
            sendKey(focused->widget(), Qt::Key_A + (letter.unicode() - u'A'), Qt::AltModifier,
                    QString(letter).toLower());
            return false;
        }
        case 5:
        case 6:
        case 7: { // click a button or an option
            if (roll(4) == 0) {
                if (OptionButton* option = pick(usable<OptionButton>())) {
                    log.add("click option " + option->Name().toStdString());
                    option->Click();
                    return false;
                }
            }
            if (CommandButton* button = pick(usable<CommandButton>())) {
                log.add("click " + button->Name().toStdString() + " " +
                        button->Caption().toStdString());
                button->Click();
            }
            return false;
        }
        case 8: { // the start timer, if it is still waiting
            for (Control* c : form().EnumerateControls())
                if (auto* timer = dynamic_cast<Timer*>(c); timer && timer->Enabled()) {
                    log.add("fire " + timer->Name().toStdString());
                    timer->Fire();
                }
            return false;
        }
        default: { // away through the topic menu (never "Luk") and back
            if (roll(3) != 0)
                return false;
            const auto& entries = TopicEntries();
            const int position = roll(kTopicEntryCount);
            if (entries[position].kind != EntryKind::Topic &&
                entries[position].kind != EntryKind::Help)
                return false;
            const std::optional<int> own = TopicMenuOf(GetParam()).ownTopic;
            if (own && *own == position)
                return false;
            log.add(std::string("menu ") + entries[position].caption + " and back");
            ChooseTopicEntry(GetParam(), position);
            test::Settle();
            comeBack();
            return true;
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
            ASSERT_FALSE(kNotANumber.match(text).hasMatch())
                << c->Name().toStdString() << " shows " << text.toStdString() << "\n"
                << log.text();
            // What the student typed is theirs; what the window wrote must not be a "-0".
            if (dynamic_cast<Label*>(c) && !minusZero.contains(c->Name())) {
                ASSERT_FALSE(kNegativeZero.match(text).hasMatch())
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
    const std::uint64_t seed = Seed() + static_cast<std::uint64_t>(GetParam());
    rng.seed(seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    form().Show();
    test::Settle();
    ActionLog log;
    const QStringList minusZero = MinusZeroLabels(GetParam());
    const int count = ActionCount();
    for (int i = 0; i < count && !HasFatalFailure(); ++i) {
        const auto started = std::chrono::steady_clock::now();
        const bool navigated = act(log);
        const auto took = std::chrono::steady_clock::now() - started;
        ASSERT_LT(took, navigated ? kNavigationBound : kHandlerBound)
            << "action " << i << " took too long\n"
            << log.text();
        check(log, minusZero);
    }
}

std::vector<WindowId> ExerciseWindows() {
    std::vector<WindowId> ids;
    for (int i = static_cast<int>(WindowId::dlinie); i <= static_cast<int>(WindowId::tomto); ++i)
        ids.push_back(static_cast<WindowId>(i));
    return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, RandomActions, testing::ValuesIn(ExerciseWindows()),
                         [](const auto& info) { return AsciiName(info.param); });

} // namespace
} // namespace nbx
