#include "platform/buttons.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace nbx {

namespace {

class PushButtonWidget final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

void paintBackground(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

CommandButton::CommandButton(Form& form, Container& container, const CommandButtonSpec& design)
    : WidgetControl(form, container, design.name, design.index,
                    {design.left, design.top, design.width, design.height}),
      backColor_(design.backColor), onClick_(design.onClick) {
    auto* button = new PushButtonWidget(design.caption);
    button->setAutoDefault(false);
    button->setDefault(design.isDefault);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (onClick_)
            onClick_();
    });
    attach(button, design.visible, design.enabled, design.font);
    setBackColor(backColor_);
}

QString CommandButton::Caption() const {
    return static_cast<QPushButton*>(widget())->text();
}
void CommandButton::setCaption(const QString& caption) {
    static_cast<QPushButton*>(widget())->setText(caption);
}

void CommandButton::setBackColor(const QColor& color) {
    backColor_ = color;
    paintBackground(widget(), QPalette::Button, color);
}

void CommandButton::Click() {
    if (Enabled() && onClick_)
        onClick_();
}

OptionButton::OptionButton(Form& form, Container& container, const OptionButtonSpec& design)
    : WidgetControl(form, container, design.name, design.index,
                    {design.left, design.top, design.width, design.height}),
      backColor_(design.backColor), foreColor_(design.foreColor), onClick_(design.onClick) {
    auto* radio = new QRadioButton(design.caption);
    radio->setAutoFillBackground(true);
    radio->setChecked(design.value);
    QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
        if (onClick_)
            onClick_();
    });
    attach(radio, design.visible, design.enabled, design.font);
    setBackColor(backColor_);
}

QString OptionButton::Caption() const {
    return static_cast<QRadioButton*>(widget())->text();
}
bool OptionButton::Value() const {
    return static_cast<QRadioButton*>(widget())->isChecked();
}

void OptionButton::setValue(bool value) {
    auto* radio = static_cast<QRadioButton*>(widget());
    if (!value) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
        return;
    }
    const bool changed = !radio->isChecked();
    radio->setChecked(true);
    if (changed && onClick_)
        onClick_();
}

void OptionButton::ClearGroup() {
    const QWidget* parent = widget()->parentWidget();
    for (auto* radio : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void OptionButton::setBackColor(const QColor& color) {
    backColor_ = color;
    // A button fills its background from the Button role, not Window.
    paintBackground(widget(), widget()->backgroundRole(), color);
    paintBackground(widget(), QPalette::WindowText, foreColor_);
}

void OptionButton::Click() {
    if (!Enabled())
        return;
    static_cast<QRadioButton*>(widget())->setChecked(true);
    if (onClick_)
        onClick_();
}

Frame::Frame(Form& form, Container& container, const FrameSpec& design)
    : WidgetControl(form, container, design.name, design.index,
                    {design.left, design.top, design.width, design.height}),
      backColor_(design.backColor) {
    auto* box = new QGroupBox(design.caption);
    box->setAutoFillBackground(true);
    attach(box, design.visible, true, design.font);
    setBackColor(backColor_);
}

void Frame::setBackColor(const QColor& color) {
    backColor_ = color;
    paintBackground(widget(), QPalette::Window, color);
}

} // namespace nbx
