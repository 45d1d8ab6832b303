#include "platform/textbox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace nbx {

class TextBoxWidget final : public QLineEdit {
public:
    explicit TextBoxWidget(TextBox& box) : box_(box) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            box_.TypeKey(13);
            event->accept();
            return;
        }
        if (key == Qt::Key_Backspace) {
            box_.TypeKey(8);
            event->accept();
            return;
        }
        // An Alt chord is a mnemonic, never typed text, also when no visible
        // button owns the letter.
        if (event->modifiers() & Qt::AltModifier) {
            event->ignore();
            return;
        }
        const QString text = event->text();
        const bool printable =
            text.size() == 1 && text[0].isPrint() && !(event->modifiers() & Qt::ControlModifier);
        if (printable) {
            box_.TypeKey(text[0].unicode());
            event->accept();
            return;
        }
        // Cursor keys, Delete, copy and paste keep their usual meaning.
        QLineEdit::keyPressEvent(event);
    }

private:
    TextBox& box_;
};

TextBox::TextBox(Form& form, Container& container, const TextBoxSpec& design)
    : WidgetControl(form, container, design.name, design.index,
                    {design.left, design.top, design.width, design.height}),
      backColor_(design.backColor), foreColor_(design.foreColor), onKeyPress_(design.onKeyPress) {
    auto* edit = new TextBoxWidget(*this);
    edit->setFrame(true);
    edit->setText(design.text);
    attach(edit, design.visible, design.enabled, design.font);
    applyColors();
}

QString TextBox::Text() const {
    return static_cast<QLineEdit*>(widget())->text();
}

void TextBox::setText(const QString& text) {
    static_cast<QLineEdit*>(widget())->setText(text);
}

void TextBox::setBackColor(const QColor& color) {
    // Every new exercise and every answer whitens the boxes; a new palette makes
    // the box lay its text out again, so an unchanged colour sets nothing.
    if (color == backColor_)
        return;
    backColor_ = color;
    applyColors();
}

void TextBox::applyColors() {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Base, backColor_);
    palette.setColor(QPalette::Text, foreColor_);
    widget()->setPalette(palette);
}

void TextBox::TypeKey(int code) {
    if (onKeyPress_)
        onKeyPress_(code);
    auto* edit = static_cast<QLineEdit*>(widget());
    // The hook may have unloaded the window or hidden the box; the widget
    // lives on until the event has been handled.
    if (!edit)
        return;
    switch (code) {
    case 0:
    case 13:
        return;
    case 8:
        edit->backspace();
        return;
    default:
        edit->insert(QString(QChar(code)));
    }
}

} // namespace nbx
