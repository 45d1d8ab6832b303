#pragma once

#include "platform/form.h"

namespace nbx {

// Every window class of the program, named as the classes are.
enum class WindowId {
    Opstart,
    Form1,
    Form2,
    frmAbout,
    dlinie,
    Lininter,
    Konvert,
    afsæt,
    Vaddi1,
    Vaddi2,
    Vaddi3,
    Laddi1,
    Laddi2,
    Rødder,
    Topp,
    Rogt,
    Diff,
    Gtm,
    Integ,
    Integ2,
    Brok,
    tomto,
};
inline constexpr int kWindowCount = 22;

// The one instance of a window class for the life of the program, created on
// first use with its menu bar installed.
Form& TheWindow(WindowId id);

template <class T> T& TheWindow(WindowId id) {
    return dynamic_cast<T&>(TheWindow(id));
}

// The window of an id, if its instance exists already (nothing is created).
Form* ExistingWindow(WindowId id);

// Destroys every window instance, loaded or not, with its widgets and without
// running handlers. Widgets cannot outlive the application object, so a
// program keeps a WindowsLifetime after its application object: whatever way
// it leaves main, the windows go first.
void DestroyWindows();

struct WindowsLifetime {
    WindowsLifetime() = default;
    WindowsLifetime(const WindowsLifetime&) = delete;
    WindowsLifetime& operator=(const WindowsLifetime&) = delete;
    ~WindowsLifetime() { DestroyWindows(); }
};

} // namespace nbx
