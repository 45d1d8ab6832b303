#pragma once

#include "platform/control.h"

#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace nbx {

// One entry of a window's menu bar: a title with its items, or an item. A
// caption "-" is a separator; "&" marks the access key.
struct MenuSpec {
    QString name;
    int index = -1;
    QString caption;
    bool enabled = true;
    bool visible = true;
    std::vector<MenuSpec> items;
};

class MenuItem;
using MenuAction = std::function<void(MenuItem&)>;

// A menu title or item of a loaded window, found like any control by its name
// (and index). It has no position, size or font.
class MenuItem final : public Control {
public:
    MenuItem(Form& form, const MenuSpec& design, QAction* action, const MenuAction& onClick);

    [[nodiscard]] QString Caption() const;
    [[nodiscard]] bool Enabled() const;
    void setEnabled(bool enabled);
    [[nodiscard]] bool Visible() const override;
    void setVisible(bool visible) override;
    [[nodiscard]] bool IsSeparator() const;
    [[nodiscard]] QAction* action() const { return action_; }

    // Chooses the item as the student would: only when it can be chosen.
    void Click();

private:
    QPointer<QAction> action_;
    MenuAction onClick_;
};

} // namespace nbx
