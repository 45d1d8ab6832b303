/*
 * Wraps a menu QAction, whose caption, enabled, visible and separator state it reads and writes,
 * and reports defaults once the action is gone. Only plain items get the click handler.
 */
#include "platform/menu.h"

#include <QAction>

namespace nbx {

MenuItem::MenuItem(Form& form, const MenuSpec& design, QAction* action, const MenuAction& onClick)
    : Control(form, design.name, design.index), action_(action), onClick_(onClick) {
    // Titles with items and separators run no handler.
    if (!design.items.empty() || design.caption == u"-")
        return;
    // With the action as context, the connection ends when the action is destroyed.
    QObject::connect(action, &QAction::triggered, action, [this] {
        if (onClick_)
            onClick_(*this);
    });
}

QString MenuItem::Caption() const {
    return action_ ? action_->text() : QString();
}
bool MenuItem::Enabled() const {
    return action_ && action_->isEnabled();
}
void MenuItem::setEnabled(bool enabled) {
    if (action_)
        action_->setEnabled(enabled);
}
bool MenuItem::Visible() const {
    return action_ && action_->isVisible();
}
void MenuItem::setVisible(bool visible) {
    if (action_)
        action_->setVisible(visible);
}
bool MenuItem::IsSeparator() const {
    return action_ && action_->isSeparator();
}

void MenuItem::Click() {
    // Runs the handler only when a user could choose the item.
    if (action_ && action_->isEnabled() && action_->isVisible() && onClick_)
        onClick_(*this);
}

} // namespace nbx
