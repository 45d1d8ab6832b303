// Any bytes typed into an answer box, key by key through its key hook, and
// then judged, must neither crash nor hang the window.
//
// Every input starts from a fresh exercise, posed by "&Ny opgave" from draws
// the input chooses: what one input leaves behind (a red line on the plot, a
// visible "&OK", a red box) does not reach the next, the window does not grow
// from input to input, and a crash found replays from its input alone.
#include "drills/linear/dlinie.h"
#include "platform/random.h"
#include "platform/timer.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <random>

namespace {

// The exercise's draws, from a seed the input chooses.
class SeededRandom final : public nbx::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) { nbx::InstallRandomSource(this); }
    ~SeededRandom() override { nbx::InstallRandomSource(nullptr); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;

    float next() override { return nbx::UnitFloatFromBits(engine_()); }
    void reseed() override {}

private:
    std::mt19937_64 engine_;
};

nbx::dlinie* window = nullptr;

} // namespace

// fontconfig keeps what it allocates for a font lookup for the life of the process and never
// frees it; a character that needs a new lookup would be reported as a leak of that input.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "fuzz_keys";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nbx::Timer::SetAutoStart(false);
    new QApplication(argc, argv);
    window = new nbx::dlinie;
    window->Show();
    window->StartTimer()->Fire();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nbx::dlinie& w = *window;
    // The first byte chooses the exercise (its upper bits) and the box that
    // takes the keys (its lowest bit); the rest are key codes.
    const std::uint8_t first = size > 0 ? data[0] : 0;
    {
        const SeededRandom random(first >> 1);
        w.Command1_Click();
    }
    nbx::TextBox& box = (first & 1) ? *w.ui->Text2 : *w.ui->Text1;
    for (std::size_t i = 1; i < size; ++i)
        box.TypeKey(data[i]);
    if (w.ui->Command2->Visible())
        w.Command2_Click();
    else
        w.Command1_Click();
    return 0;
}
