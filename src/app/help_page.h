#pragma once

#include "app/windows.h"

#include <functional>

namespace nbx {

// What the two help pages share: the white page that holds the text, and the
// button under it that leads to the other page (each page's default button).
PictureBox* AddHelpPage(Layout& layout);
CommandButton* AddPageButton(Layout& layout, const char* name, float left, const char* caption,
                             std::function<void()> onClick);
// Shows the other page, then unloads this one.
void TurnPage(Form& from, WindowId to);

} // namespace nbx
