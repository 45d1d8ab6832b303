/*
 * Keeps one instance of each window class in a fixed array indexed by WindowId, created on first
 * request together with its menu bar. TheWindow fills an empty slot through create and then
 * installMenu, ExistingWindow only reads a slot, and DestroyWindows empties them all. The registry
 * is a function-local static, built by the first call to any of the three.
 */
#include "app/windows.h"

#include "app/form1.h"
#include "app/form2.h"
#include "app/frmabout.h"
#include "app/opstart.h"
#include "app/topic_menu.h"
#include "drills/algebra/brok.h"
#include "drills/algebra/tomto.h"
#include "drills/differentiation/diff.h"
#include "drills/differentiation/gtm.h"
#include "drills/horizontal_addition/vaddi1.h"
#include "drills/horizontal_addition/vaddi2.h"
#include "drills/horizontal_addition/vaddi3.h"
#include "drills/integration/integ.h"
#include "drills/integration/integ2.h"
#include "drills/linear/afsaet.h"
#include "drills/linear/dlinie.h"
#include "drills/linear/konvert.h"
#include "drills/linear/lininter.h"
#include "drills/quadratic/roedder.h"
#include "drills/quadratic/rogt.h"
#include "drills/quadratic/topp.h"
#include "drills/vertical_addition/laddi1.h"
#include "drills/vertical_addition/laddi2.h"

#include <QCoreApplication>
#include <QEvent>

#include <array>
#include <memory>

namespace nbx {

namespace {

// Each of the 22 enumerators has its own case, so nullptr comes back only for a value that names
// none of them.
std::unique_ptr<Form> create(WindowId id) {
    switch (id) {
    case WindowId::Opstart:
        return std::make_unique<Opstart>();
    case WindowId::Form1:
        return std::make_unique<Form1>();
    case WindowId::Form2:
        return std::make_unique<Form2>();
    case WindowId::frmAbout:
        return std::make_unique<frmAbout>();
    case WindowId::dlinie:
        return std::make_unique<dlinie>();
    case WindowId::Lininter:
        return std::make_unique<Lininter>();
    case WindowId::Konvert:
        return std::make_unique<Konvert>();
    case WindowId::afsæt:
        return std::make_unique<afsæt>();
    case WindowId::Vaddi1:
        return std::make_unique<Vaddi1>();
    case WindowId::Vaddi2:
        return std::make_unique<Vaddi2>();
    case WindowId::Vaddi3:
        return std::make_unique<Vaddi3>();
    case WindowId::Laddi1:
        return std::make_unique<Laddi1>();
    case WindowId::Laddi2:
        return std::make_unique<Laddi2>();
    case WindowId::Rødder:
        return std::make_unique<Rødder>();
    case WindowId::Topp:
        return std::make_unique<Topp>();
    case WindowId::Rogt:
        return std::make_unique<Rogt>();
    case WindowId::Diff:
        return std::make_unique<Diff>();
    case WindowId::Gtm:
        return std::make_unique<Gtm>();
    case WindowId::Integ:
        return std::make_unique<Integ>();
    case WindowId::Integ2:
        return std::make_unique<Integ2>();
    case WindowId::Brok:
        return std::make_unique<Brok>();
    case WindowId::tomto:
        return std::make_unique<tomto>();
    }
    return nullptr;
}

// The menu bar every window but the about window carries: the topic menu,
// and on the start window the about menu after it.
void installMenu(WindowId id, Form& form) {
    if (id == WindowId::frmAbout)
        return;
    std::vector<MenuSpec> bar{TopicMenuSpec(id)};
    if (id == WindowId::Opstart) {
        // The cast holds because create makes an Opstart for this id.
        auto& start = static_cast<Opstart&>(form);
        bar.push_back(Opstart::AboutMenu());
        // The handler keeps a reference to the start window, which lives in its registry slot
        // until DestroyWindows. Only the item named mnuOmNumbrixSub reaches the about handler;
        // every other item goes to ChooseMenuItem.
        form.InstallMenu(std::move(bar), [&start](MenuItem& item) {
            if (item.Name() == u"mnuOmNumbrixSub")
                start.mnuOmNumbrixSub_Click();
            else
                ChooseMenuItem(WindowId::Opstart, item);
        });
        return;
    }
    // The id is captured by value, so each window's handler dispatches with its own id.
    form.InstallMenu(std::move(bar), [id](MenuItem& item) { ChooseMenuItem(id, item); });
}

// Holds one slot per WindowId, indexed by the enumerator's underlying value. kWindowCount matches
// the 22 enumerators, so every id has a slot.
struct Registry {
    // The program object must outlive the windows, which tell it when they go.
    Registry() { (void)Program::instance(); }
    std::array<std::unique_ptr<Form>, kWindowCount> windows;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

// The menu is installed right after creation and before the reference is returned, so no caller
// gets a window without its menu bar. After DestroyWindows, a call creates a fresh instance.
Form& TheWindow(WindowId id) {
    auto& slot = registry().windows[static_cast<std::size_t>(id)];
    if (!slot) {
        slot = create(id);
        installMenu(id, *slot);
    }
    return *slot;
}

// Returns nullptr before the first TheWindow call for this id and after DestroyWindows.
Form* ExistingWindow(WindowId id) {
    return registry().windows[static_cast<std::size_t>(id)].get();
}

// Resetting each slot deletes its window. A null receiver makes sendPostedEvents deliver the
// DeferredDelete events of every object, so pending deleteLater requests complete here.
void DestroyWindows() {
    for (auto& slot : registry().windows)
        slot.reset();
    // Widgets of windows unloaded earlier are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace nbx
