#pragma once

#include "platform/container.h"
#include "platform/control.h"

#include <functional>

namespace nbx {

struct CommandButtonSpec {
    QString name;
    int index = -1;
    float left = 0, top = 0, width = 0, height = 0;
    int tabIndex = -1; // the stored tab order; -1 for none
    QString caption;   // "&" marks the access key
    FontSpec font{};
    QColor backColor = QColor(240, 240, 240);
    bool visible = true;
    bool enabled = true;
    bool isDefault = false; // pressed by Enter anywhere in its window
    std::function<void()> onClick;
};

// A push button. Enter or Space on the focused button clicks it; its access
// key works while it is visible, even under a panel, but not while hidden.
class CommandButton final : public WidgetControl {
public:
    CommandButton(Form& form, Container& container, const CommandButtonSpec& design);

    [[nodiscard]] QString Caption() const;
    void setCaption(const QString& caption);
    [[nodiscard]] QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    // Runs the click handler as a click by the student would.
    void Click();

private:
    QColor backColor_;
    std::function<void()> onClick_;
};

struct OptionButtonSpec {
    QString name;
    int index = -1;
    float left = 0, top = 0, width = 0, height = 0;
    int tabIndex = -1; // the stored tab order; -1 for none
    QString caption;
    FontSpec font{};
    QColor backColor = QColor(240, 240, 240);
    QColor foreColor = Qt::black;
    bool value = false;
    bool visible = true;
    bool enabled = true;
    std::function<void()> onClick;
};

// An option button. The option buttons of one container form a group in
// which choosing one clears the others.
class OptionButton final : public WidgetControl {
public:
    OptionButton(Form& form, Container& container, const OptionButtonSpec& design);

    [[nodiscard]] QString Caption() const;
    [[nodiscard]] bool Value() const;
    // Choosing a button from code raises its click, as the student's choice
    // does; clearing it does not.
    void setValue(bool value);
    [[nodiscard]] QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    // Sets every option button of this one's group to "none chosen" without
    // running any handler.
    void ClearGroup();

    void Click(); // the student's click

private:
    QColor backColor_, foreColor_;
    std::function<void()> onClick_;
};

struct FrameSpec {
    QString name;
    int index = -1;
    float left = 0, top = 0, width = 0, height = 0;
    QString caption;
    FontSpec font{};
    QColor backColor = QColor(240, 240, 240);
    bool visible = true;
};

// A frame: a captioned border that groups option buttons.
class Frame final : public WidgetControl, public Container {
public:
    Frame(Form& form, Container& container, const FrameSpec& design);

    [[nodiscard]] QWidget* host() const override { return widget(); }
    [[nodiscard]] const ScaleFrame& scale() const override { return scale_; }
    [[nodiscard]] QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);

private:
    ScaleFrame scale_{};
    QColor backColor_;
};

} // namespace nbx
