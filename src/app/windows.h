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

} // namespace nbx
