// Properties every exercise window keeps over many random exercises: each
// exercise is made without hanging and shows no "nan", "inf" or lone "-0";
// the answer "&Giv svaret" writes, typed back as a student types it, is
// judged right; and the same answer with one box off by 0.01 is judged wrong
// with that box red. Each window joins the table below as it is built.

#include "drills/linear/dlinie.h"
#include "exercise/colors.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "support/qstring_print.h"
#include "support/ui_test.h"

#include <QRegularExpression>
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

// How the property test drives one exercise window.
struct ExerciseWindow {
    const char* name;
    std::function<std::unique_ptr<Form>()> make;
    QString timer, newExercise, ok, give;
    QStringList boxes; // the answer boxes in the window's order; hidden ones are not in use
    std::function<std::optional<Verdict>(const Form&)> verdict;
};
void PrintTo(const ExerciseWindow& row, std::ostream* os) {
    *os << row.name;
}

const std::vector<ExerciseWindow>& Windows() {
    static const std::vector<ExerciseWindow> windows = {
        {"dlinie",
         [] { return std::make_unique<dlinie>(); },
         "Timer1",
         "Command1",
         "Command2",
         "Command3",
         {"Text1", "Text2"},
         [](const Form& f) { return static_cast<const dlinie&>(f).ui->column.verdict.Seen(); }},
    };
    return windows;
}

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
// their captions were written for the current exercise).
QStringList Texts(const Form& form) {
    QStringList texts;
    for (const Control* c : form.EnumerateControls()) {
        if (const auto* label = dynamic_cast<const Label*>(c))
            texts << label->Caption();
        else if (const auto* box = dynamic_cast<const TextBox*>(c))
            texts << box->Text();
        else if (const auto* button = dynamic_cast<const CommandButton*>(c))
            texts << button->Caption();
    }
    return texts;
}

// A number that is not one, or a zero with a minus sign of its own.
const QRegularExpression
    kBadNumber(QStringLiteral(R"((?<![A-Za-z])(nan|inf)(?![A-Za-z])|(?<![\d,.])-0(?![\d,.]))"),
               QRegularExpression::CaseInsensitiveOption);

class ExerciseProperties : public test::UiTest, public testing::WithParamInterface<ExerciseWindow> {
protected:
    template <class T> T& control(const QString& name) {
        T* c = form->Find<T>(name);
        if (!c)
            throw std::runtime_error("no control " + name.toStdString());
        return *c;
    }
    std::vector<TextBox*> boxesInUse() {
        std::vector<TextBox*> boxes;
        for (const QString& name : GetParam().boxes)
            if (TextBox& box = control<TextBox>(name); box.IsShowing())
                boxes.push_back(&box);
        return boxes;
    }
    void pose(bool visit) {
        if (visit) {
            form->Unload();
            test::Settle();
            form->Show();
            test::FireTimer(control<Timer>(GetParam().timer));
        } else {
            test::Click(control<CommandButton>(GetParam().newExercise));
        }
    }
    void expectCleanTexts(const char* when) {
        for (const QString& text : Texts(*form))
            EXPECT_FALSE(kBadNumber.match(text).hasMatch()) << when << ": " << text.toStdString();
    }
    std::optional<Verdict> verdict() const { return GetParam().verdict(*form); }

    std::unique_ptr<Form> form;
};

TEST_P(ExerciseProperties, GivenAnswerTypedBackIsRightAndOneHundredthOffIsWrong) {
    const ExerciseWindow& row = GetParam();
    // The given answers carry the Danish decimal comma, which the student
    // types as a comma.
    ASSERT_EQ(DecimalSeparator(), QChar(u','));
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
        pose(visit);
        expectCleanTexts("posed");

        // A wrong attempt shows "&Giv svaret".
        std::vector<TextBox*> boxes = boxesInUse();
        ASSERT_FALSE(boxes.empty());
        test::Retype(*boxes.front(), QStringLiteral("98765"));
        test::Click(control<CommandButton>(row.ok));
        ASSERT_EQ(verdict(), Verdict::Wrong);
        test::Click(control<CommandButton>(row.give));
        QStringList given;
        for (TextBox* box : boxes)
            given << box->Text();
        expectCleanTexts("given");

        random.replay();
        pose(visit);
        boxes = boxesInUse();
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(given.size()));
        for (std::size_t b = 0; b < boxes.size(); ++b)
            test::Retype(*boxes[b], given[static_cast<int>(b)]);
        test::Click(control<CommandButton>(row.ok));
        EXPECT_EQ(verdict(), Verdict::Right) << "given " << given.join(" | ").toStdString();

        random.replay();
        pose(visit);
        boxes = boxesInUse();
        const std::size_t off = static_cast<std::size_t>(i) % boxes.size();
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            QString text = given[static_cast<int>(b)];
            if (b == off)
                text = NumText(Val(QString(text).replace(u',', u'.')) + 0.01);
            test::Retype(*boxes[b], text);
        }
        test::Click(control<CommandButton>(row.ok));
        EXPECT_EQ(verdict(), Verdict::Wrong) << "given " << given.join(" | ").toStdString();
        EXPECT_EQ(boxes[off]->BackColor(), MarkRed()) << boxes[off]->Name().toStdString();
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    RecordProperty("exercises", count);
    RecordProperty("milliseconds", static_cast<int>(ms));
}

INSTANTIATE_TEST_SUITE_P(Windows, ExerciseProperties, testing::ValuesIn(Windows()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nbx
