/*
 * Builds the parts both help pages share and turns from one page to the other.
 */
#include "app/help_page.h"

namespace nbx {

PictureBox* AddHelpPage(Layout& layout) {
    // Both pages add this first as Picture1 and put their labels on it. It spans left 600 to 9015.
    return layout.add(PictureBoxSpec{.name = "Picture1",
                                     .left = 600,
                                     .top = 0,
                                     .width = 8415,
                                     .height = 5535,
                                     .backColor = StoredColor(0x00FFFFFF)});
}

CommandButton* AddPageButton(Layout& layout, const char* name, float left, const char* caption,
                             std::function<void()> onClick) {
    // Top 5640 is just below the page's bottom edge at 5535.
    return layout.add(CommandButtonSpec{.name = name,
                                        .left = left,
                                        .top = 5640,
                                        .width = 2415,
                                        .height = 495,
                                        .caption = caption,
                                        .font = FontSpec{.size = 9.75f, .bold = true},
                                        .backColor = StoredColor(0x00C0C0C0),
                                        .isDefault = true,
                                        .onClick = std::move(onClick)});
}

void TurnPage(Form& from, WindowId to) {
    // Showing first means the target window is present before this one unloads.
    TheWindow(to).Show();
    from.Unload();
}

} // namespace nbx
