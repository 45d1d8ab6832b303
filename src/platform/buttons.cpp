#include "platform/buttons.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <deque>

namespace nbx {

namespace {

// The style keeps what it drew for a button in the pixmap cache under the
// palette's cache key, and a palette set on a widget gets a key of its own
// each time. Painting every button with one palette object per set of colours
// lets a window that is loaded again find its buttons in the cache instead of
// adding fresh pixmaps until the cache is full. Few colour sets exist; past a
// bound a palette is painted as it is.
const QPalette& sharedPalette(const QPalette& palette) {
    static std::deque<QPalette> known;
    constexpr std::size_t kMostKnown = 64;
    for (const QPalette& each : known)
        if (each == palette)
            return each;
    if (known.size() == kMostKnown)
        return palette;
    known.push_back(palette);
    return known.back();
}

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

    void focusInEvent(QFocusEvent* event) override {
        focusShown_ = event->reason() != Qt::MouseFocusReason;
        QPushButton::focusInEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette = sharedPalette(option.palette);
        // A default button is still pressed by Enter, but keeps its stored
        // face instead of the style's tint.
        option.features &= ~QStyleOptionButton::DefaultButton;
        // Focus that came from the keyboard or from code (Enter moving on
        // from an answer box) is shown, not only focus that came by Tab.
        if (hasFocus() && focusShown_)
            option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        painter.drawControl(QStyle::CE_PushButton, option);
    }

private:
    bool focusShown_ = false;
};

// A frame as the stored layouts place what it holds: the top line of its
// etched border runs through the middle of the caption, the caption stands on
// that line near the left corner, and one fill lies under the border, the
// caption and the options, whose tops are stored just under the caption.
class FrameWidget final : public QWidget {
public:
    explicit FrameWidget(QString caption) : caption_(std::move(caption)) {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect border = rect().adjusted(0, metrics.height() / 2, -1, -1);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(border.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawRect(border.adjusted(1, 1, 0, 0));
        if (caption_.isEmpty())
            return;
        constexpr int kIndent = 6, kPad = 2;
        const QString shown = QString(caption_).remove(u'&');
        const QRect text(kIndent, 0, metrics.horizontalAdvance(shown) + 2 * kPad, metrics.height());
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
    }

private:
    QString caption_;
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
    attach(new FrameWidget(design.caption), design.visible, true, design.font);
    setBackColor(backColor_);
}

void Frame::setBackColor(const QColor& color) {
    backColor_ = color;
    paintBackground(widget(), QPalette::Window, color);
}

} // namespace nbx
