#pragma once

// Help panels: picture boxes laid over the window, stored hidden, with a
// general part seen at once and a current-solution part that "Vis" reveals.

#include "platform/buttons.h"
#include "platform/picturebox.h"

#include <functional>

namespace nbx {

inline const QString kGeneralHeading = QStringLiteral("Generel løsning");
inline const QString kCurrentHeading = QStringLiteral("Aktuel løsning");
inline const QString kShowCaption = QStringLiteral("Vis");
inline const QString kCloseCaption = QStringLiteral("&Luk");

// A white help panel, stored hidden.
[[nodiscard]] PictureBoxSpec HelpPanel(QString name, float left, float top, float width,
                                       float height);

// A current-solution box: borderless, white, stored hidden inside its panel.
[[nodiscard]] PictureBoxSpec SolutionBox(QString name, float left, float top, float width,
                                         float height);

// Panel buttons are 375 twips high, bold 8.25 pt; 495 or 615 twips wide by
// window.
enum class PanelButtonWidth { Narrow = 495, Wide = 615 };
[[nodiscard]] CommandButtonSpec PanelButton(QString name, QString caption, float left, float top,
                                            PanelButtonWidth width, std::function<void()> onClick);

} // namespace nbx
