#pragma once

#include "platform/control.h"

#include <functional>

namespace nbx {

struct TextBoxSpec {
    QString name;
    int index = -1;
    float left = 0, top = 0, width = 0, height = 0;
    int tabIndex = -1; // the stored tab order; -1 for none
    QString text;
    FontSpec font{};
    QColor backColor = Qt::white;
    QColor foreColor = Qt::black;
    bool visible = true;
    bool enabled = true;
    std::function<void(int&)> onKeyPress; // the typed character's code, by reference
};

// A single-line text box. Every typed character first goes through the key
// hook, which may replace its code or swallow it (code 0). Enter arrives as
// code 13 and is never inserted; pasted text is not filtered.
class TextBox final : public WidgetControl {
public:
    TextBox(Form& form, Container& container, const TextBoxSpec& design);

    [[nodiscard]] QString Text() const;
    void setText(const QString& text);
    [[nodiscard]] QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    // One typed character, as from the keyboard: runs the key hook, then
    // inserts what is left (8 deletes backwards, 13 and 0 insert nothing).
    void TypeKey(int code);
    // Replaces the key hook.
    void setKeyHook(std::function<void(int&)> hook) { onKeyPress_ = std::move(hook); }

private:
    friend class TextBoxWidget;
    void applyColors();

    QColor backColor_, foreColor_;
    std::function<void(int&)> onKeyPress_;
};

} // namespace nbx
