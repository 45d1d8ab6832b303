#pragma once

#include "platform/font.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <stdexcept>

namespace nbx {

class Form;
class Container;

// Reading or writing a property the control does not have, or a value the
// toolkit refuses. Callers that must go on step by step catch it per step.
struct PropertyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Any control of a window, found by its stored name (and index in an array).
// Properties a control does not have throw PropertyError, so code that walks
// every control of a window can skip what does not apply.
class Control {
public:
    Control(Form& form, QString name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    [[nodiscard]] const QString& Name() const { return name_; }
    [[nodiscard]] int Index() const { return index_; } // -1 outside a control array
    [[nodiscard]] Form& form() const { return form_; }

    // Geometry in the container's units (twips, or the container's user frame).
    [[nodiscard]] virtual float Left() const;
    [[nodiscard]] virtual float Top() const;
    [[nodiscard]] virtual float Width() const;
    [[nodiscard]] virtual float Height() const;
    virtual void setLeft(float value);
    virtual void setTop(float value);
    virtual void setWidth(float value);
    virtual void setHeight(float value);

    [[nodiscard]] virtual float FontSize() const;
    virtual void setFontSize(float points);

    [[nodiscard]] virtual bool Visible() const;
    virtual void setVisible(bool visible);

protected:
    [[noreturn]] void unsupported(const char* property) const;

private:
    Form& form_;
    QString name_;
    int index_;
};

// Where a control stands in its container, in the container's units.
struct Placement {
    float left = 0, top = 0, width = 0, height = 0;
};

// A control with a widget of its own: geometry, visibility, font, focus.
// Geometry is kept in twips inside the container's inner area and shown in
// the container's units, so a control keeps its place when the container's
// user frame changes.
class WidgetControl : public Control {
public:
    [[nodiscard]] float Left() const override;
    [[nodiscard]] float Top() const override;
    [[nodiscard]] float Width() const override;
    [[nodiscard]] float Height() const override;
    void setLeft(float value) override;
    void setTop(float value) override;
    void setWidth(float value) override;
    void setHeight(float value) override;

    [[nodiscard]] bool Visible() const override { return visible_; }
    void setVisible(bool visible) override;
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The stored tab index: controls that have one take the focus in its
    // order on Tab, and the lowest one that can take the focus has it when
    // the window is first shown. -1: none stored.
    [[nodiscard]] int TabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }
    // Can take the focus now: showing and enabled.
    [[nodiscard]] bool CanFocus() const { return IsShowing() && enabled_; }

    [[nodiscard]] const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& font);
    [[nodiscard]] float FontSize() const override { return font_.size; }
    void setFontSize(float points) override;

    void SetFocus();
    [[nodiscard]] bool HasFocus() const;

    // Shown to the student: visible itself and inside visible containers.
    [[nodiscard]] bool IsShowing() const;

    [[nodiscard]] QWidget* widget() const { return widget_; }
    [[nodiscard]] Container& container() const { return container_; }

    // Twip geometry inside the container's inner area.
    [[nodiscard]] QRectF twipRect() const { return {leftTw_, topTw_, widthTw_, heightTw_}; }
    // Re-applies the pixel geometry, e.g. after the twips per pixel change.
    void applyGeometry();

protected:
    WidgetControl(Form& form, Container& container, QString name, int index,
                  const Placement& placement);
    // Takes the widget into the container, behind the controls stored before it.
    void attach(QWidget* widget, bool visible, bool enabled, const FontSpec& font);
    virtual void fontChanged() {}
    virtual void sizeChanged() {}

    double leftTw_, topTw_, widthTw_, heightTw_;

private:
    Container& container_;
    QPointer<QWidget> widget_;
    FontSpec font_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = -1;
};

// A control array: the elements of one stored name, addressed by index.
template <class T> class ControlArray {
public:
    void put(T* control) { items_[control->Index()] = control; }
    [[nodiscard]] T* operator[](int index) const {
        const auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("control array index");
        return it->second;
    }
    [[nodiscard]] bool contains(int index) const { return items_.count(index) != 0; }
    [[nodiscard]] const std::map<int, T*>& items() const { return items_; }

private:
    std::map<int, T*> items_;
};

} // namespace nbx
