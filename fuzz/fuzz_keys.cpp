// Any bytes typed into an answer box, key by key through its key hook, and
// then judged, must neither crash nor hang the window.
#include "drills/linear/dlinie.h"
#include "platform/timer.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

nbx::dlinie& window() {
    static int argc = 1;
    static char name[] = "fuzz_keys";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    static nbx::dlinie* w = [] {
        nbx::Timer::SetAutoStart(false);
        auto* created = new nbx::dlinie;
        created->Show();
        created->ui->Timer1->Fire();
        return created;
    }();
    return *w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nbx::dlinie& w = window();
    w.ui->Text1->setText(QString());
    w.ui->Text2->setText(QString());
    // The first byte says which box takes the keys; the rest are key codes.
    nbx::TextBox& box = size > 0 && (data[0] & 1) ? *w.ui->Text2 : *w.ui->Text1;
    for (std::size_t i = 1; i < size; ++i)
        box.TypeKey(data[i]);
    if (w.ui->Command2->Visible())
        w.Command2_Click();
    else
        w.Command1_Click();
    return 0;
}
