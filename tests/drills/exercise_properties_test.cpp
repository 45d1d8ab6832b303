// Properties every exercise window keeps over many random exercises: each
// exercise is made without hanging and shows no "nan", "inf" or lone "-0";
// right after "&Giv svaret", "&OK" (where the student can still reach it
// without typing) judges the given answer right; the answer "&Giv svaret"
// writes, typed back as a student types it, is judged right; and the same
// answer with one box off by 0.01 is judged wrong with that box red. All of it
// holds with a decimal comma and with a decimal point as the regional
// separator. Each window joins from its own test file (see
// exercise_properties.h).

#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "support/qstring_print.h"
#include "support/shown_numbers.h"
#include "support/ui_test.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace nbx {
namespace {

// A generator with a fixed start that records what it gives, so that one exercise can be
// posed again exactly.
class ReplayableRandom final : public RandomSource {
public:
    explicit ReplayableRandom(std::uint64_t stream) : engine_(stream) { InstallRandomSource(this); }
    ~ReplayableRandom() override { InstallRandomSource(nullptr); }
    ReplayableRandom(const ReplayableRandom&) = delete;
    ReplayableRandom& operator=(const ReplayableRandom&) = delete;

    void record() {
        recorded_.clear();
        replaying_ = false;
    }
    void replay() {
        position_ = 0;
        replaying_ = true;
    }

    float next() override {
        if (!replaying_) {
            const float value = UnitFloatFromBits(engine_());
            recorded_.push_back(value);
            return value;
        }
        if (position_ < recorded_.size())
            return recorded_[position_++];
        ADD_FAILURE() << "the exercise drew more when posed again";
        return 0;
    }
    void reseed() override {}

private:
    std::mt19937_64 engine_;
    std::vector<float> recorded_;
    std::size_t position_ = 0;
    bool replaying_ = false;
};

} // namespace

namespace test {
namespace {
std::vector<PropertyWindow>& rows() {
    static std::vector<PropertyWindow> registered;
    return registered;
}
} // namespace
int RegisterPropertyWindow(PropertyWindow row) {
    rows().push_back(std::move(row));
    return static_cast<int>(rows().size());
}
const std::vector<PropertyWindow>& PropertyWindows() {
    return rows();
}
} // namespace test

namespace {
using test::PropertyWindow;

int ExerciseCount() {
    if (const char* n = std::getenv("NUMBRIX_PROPERTY_EXERCISES"))
        return std::max(1, std::atoi(n));
    return 3000;
}

// Which pseudo-random stream the exercises come from; fixed, so a failure
// can be run again.
std::uint64_t Stream() {
    if (const char* s = std::getenv("NUMBRIX_PROPERTY_STREAM"))
        return std::strtoull(s, nullptr, 10);
    return 20261214;
}

// Texts a student can see anywhere in the window (hidden panels included:
// their captions were written for the current exercise), with the name of
// the control that shows each.
std::vector<std::pair<QString, QString>> Texts(const Form& form) {
    std::vector<std::pair<QString, QString>> texts;
    for (const Control* c : form.EnumerateControls()) {
        if (const auto* label = dynamic_cast<const Label*>(c))
            texts.emplace_back(c->Name(), label->Caption());
        else if (const auto* box = dynamic_cast<const TextBox*>(c))
            texts.emplace_back(c->Name(), box->Text());
        else if (const auto* button = dynamic_cast<const CommandButton*>(c))
            texts.emplace_back(c->Name(), button->Caption());
    }
    return texts;
}

// A window's row under one regional decimal separator.
struct PropertyCase {
    PropertyWindow row;
    QChar separator;
};
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.row.name << " with '" << static_cast<char>(c.separator.unicode()) << "'";
}

class ExerciseProperties : public test::UiTest, public testing::WithParamInterface<PropertyCase> {
protected:
    void SetUp() override {
        test::UiTest::SetUp();
        PinDecimalSeparator(GetParam().separator);
    }
    const PropertyWindow& window() const { return GetParam().row; }

    template <class T> T& control(const QString& name) {
        T* c = form->Find<T>(name);
        if (!c)
            throw std::runtime_error("no control " + name.toStdString());
        return *c;
    }
    std::vector<TextBox*> boxesInUse() {
        std::vector<TextBox*> boxes;
        for (TextBox* box : form->AnswerBoxes())
            if (box->IsShowing())
                boxes.push_back(box);
        return boxes;
    }
    void pose(bool visit, PropertyWindow::Attempt attempt) {
        if (visit) {
            form->Unload();
            test::Settle();
            form->Show();
            test::FireTimer(*form->StartTimer());
        } else {
            test::Click(*form->Column().newExercise);
        }
        if (window().beforeTyping)
            window().beforeTyping(*form);
        if (window().chooseOption)
            window().chooseOption(*form, attempt);
    }
    void expectCleanTexts(const char* when) {
        for (const auto& [name, text] : Texts(*form)) {
            EXPECT_FALSE(test::ShowsNotANumber(text))
                << when << ": " << name.toStdString() << " " << text.toStdString();
            if (!window().minusZeroLabels.contains(name)) {
                EXPECT_FALSE(test::ShowsNegativeZero(text))
                    << when << ": " << name.toStdString() << " " << text.toStdString();
            }
        }
    }
    std::optional<Verdict> verdict() const { return form->SeenVerdict(); }
    static bool usable(const WidgetControl& control) {
        return control.IsShowing() && control.Enabled();
    }
    QStringList boxTexts() {
        QStringList texts;
        for (TextBox* box : boxesInUse())
            texts << box->Text();
        return texts;
    }
    // Right after "&Giv svaret": "&OK", wherever the student can reach it without typing (at
    // once, or after choosing the given answer's option where that leaves the boxes as they
    // are), judges what the program wrote right.
    void expectOkRightAfterGiving() {
        const QStringList given = boxTexts();
        CommandButton& ok = *form->Column().ok;
        if (!usable(ok) && window().chooseOption) {
            window().chooseOption(*form, PropertyWindow::Attempt::Given);
            if (boxTexts() != given)
                return; // the choice emptied boxes: only retyping reaches "&OK"
        }
        if (!usable(ok))
            return;
        ok.Click();
        EXPECT_EQ(verdict(), Verdict::Right)
            << "\"&OK\" right after \"&Giv svaret\": " << given.join(" | ").toStdString();
    }

    std::unique_ptr<ExerciseWindowBase> form;
};

TEST_P(ExerciseProperties, GivenAnswerTypedBackIsRightAndOneHundredthOffIsWrong) {
    const PropertyWindow& row = window();
    // The given answers carry the regional separator, which the student types as it is shown.
    ASSERT_EQ(DecimalSeparator(), GetParam().separator);
    form = row.make();
    form->Show();
    ReplayableRandom random(Stream());
    const int count = ExerciseCount();
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < count && !HasFailure(); ++i) {
        SCOPED_TRACE(testing::Message()
                     << row.name << " exercise " << i << " of stream " << Stream());
        // Every visit starts with the start timer's exercise; the rest come
        // from "&Ny opgave".
        const bool visit = i % 100 == 0;
        random.record();
        pose(visit, PropertyWindow::Attempt::Wrong);
        expectCleanTexts("posed");

        // A wrong attempt shows "&Giv svaret".
        std::vector<TextBox*> boxes = boxesInUse();
        ASSERT_FALSE(boxes.empty());
        test::Retype(*boxes.front(), QStringLiteral("98765"));
        test::Click(*form->Column().ok);
        ASSERT_EQ(verdict(), Verdict::Wrong);
        test::Click(*form->Column().give);
        // The boxes the given answer shows, which an option step may change.
        const QStringList given = boxTexts();
        expectCleanTexts("given");
        expectOkRightAfterGiving();

        random.replay();
        pose(visit, PropertyWindow::Attempt::Given);
        boxes = boxesInUse();
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(given.size()));
        for (std::size_t b = 0; b < boxes.size(); ++b)
            test::Retype(*boxes[b], given[static_cast<int>(b)]);
        test::Click(*form->Column().ok);
        EXPECT_EQ(verdict(), Verdict::Right) << "given " << given.join(" | ").toStdString();

        if (boxes.empty())
            continue; // the answer was the choice alone
        random.replay();
        pose(visit, PropertyWindow::Attempt::Given);
        boxes = boxesInUse();
        const std::size_t off = static_cast<std::size_t>(i) % boxes.size();
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            QString text = given[static_cast<int>(b)];
            if (b == off) {
                const double value = Val(QString(text).replace(u',', u'.'));
                double step = 0.01;
                if (row.exactKeys && row.exactKeys(*form).at(b) > value)
                    step = -0.01;
                text = NumText(value + step);
            }
            test::Retype(*boxes[b], text);
        }
        test::Click(*form->Column().ok);
        EXPECT_EQ(verdict(), Verdict::Wrong) << "given " << given.join(" | ").toStdString();
        EXPECT_EQ(boxes[off]->BackColor(), MarkRed()) << boxes[off]->Name().toStdString();
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    RecordProperty("exercises", count);
    RecordProperty("milliseconds", static_cast<int>(ms));
}

// The rows are read when the tests are registered, after every test file has
// added its own.
std::vector<PropertyCase> Cases(QChar separator) {
    std::vector<PropertyCase> cases;
    for (const PropertyWindow& row : test::PropertyWindows())
        cases.push_back({row, separator});
    return cases;
}
std::string CaseName(const testing::TestParamInfo<PropertyCase>& info) {
    return info.param.row.name;
}
INSTANTIATE_TEST_SUITE_P(DecimalComma, ExerciseProperties, testing::ValuesIn(Cases(u',')),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(DecimalPoint, ExerciseProperties, testing::ValuesIn(Cases(u'.')),
                         CaseName);

} // namespace
} // namespace nbx
