#include "exercise/help_panel.h"

#include "exercise/colors.h"

namespace nbx {

PictureBoxSpec HelpPanel(QString name, float left, float top, float width, float height) {
    return PictureBoxSpec{.name = std::move(name),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = height,
                          .backColor = BoxWhite(),
                          .visible = false};
}

PictureBoxSpec SolutionBox(QString name, float left, float top, float width, float height) {
    return PictureBoxSpec{.name = std::move(name),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = height,
                          .border = false,
                          .backColor = BoxWhite(),
                          .visible = false};
}

CommandButtonSpec PanelButton(QString name, QString caption, float left, float top,
                              PanelButtonWidth width, std::function<void()> onClick) {
    return CommandButtonSpec{
        .name = std::move(name),
        .left = left,
        .top = top,
        .width = static_cast<float>(width),
        .height = 375,
        .caption = std::move(caption),
        .font = FontSpec{.name = QStringLiteral("MS Sans Serif"), .size = 8.25f, .bold = true},
        .onClick = std::move(onClick),
    };
}

} // namespace nbx
