#include "exercise/answer_box.h"

#include "exercise/colors.h"
#include "platform/buttons.h"
#include "platform/numbers.h"
#include "platform/textbox.h"

#include <algorithm>
#include <cstddef>

namespace nbx {

namespace {
constexpr int kEnter = 13;
constexpr int kComma = 44;
constexpr int kPoint = 46;

void moveFocusOn(const AnswerChain& chain, const TextBox& from) {
    const auto inUse = [&](const TextBox& box) {
        return chain.inUse ? chain.inUse(box) : box.Visible();
    };
    auto it = std::find(chain.boxes.begin(), chain.boxes.end(), &from);
    if (it != chain.boxes.end()) {
        for (++it; it != chain.boxes.end(); ++it) {
            if (inUse(**it)) {
                (*it)->SetFocus();
                return;
            }
        }
    }
    if (chain.ok && chain.ok->Visible())
        chain.ok->SetFocus();
    else if (chain.whenOkHidden)
        chain.whenOkHidden->SetFocus();
}
} // namespace

void AnswerBoxKeyPress(int& keyAscii, const AnswerChain& chain, const TextBox& from) {
    if (keyAscii == kEnter) {
        keyAscii = 0;
        moveFocusOn(chain, from);
    } else if (keyAscii == kComma) {
        keyAscii = kPoint;
    }
}

double ReadBox(const TextBox& box) {
    // Typing never leaves a comma in a box (the key rule makes it a point), so a comma there
    // was written by the program itself with the regional separator, or pasted: either way
    // it is the decimal sign, and the number must read back as it was written.
    QString text = box.Text();
    text.replace(u',', u'.');
    return Val(text);
}

void WhitenBoxes(std::initializer_list<TextBox*> boxes) {
    for (TextBox* box : boxes)
        box->setBackColor(BoxWhite());
}

void MarkWrong(TextBox& box) {
    box.setBackColor(MarkRed());
}

void MarkWrongBoxes(const Judgement& judgement, std::span<TextBox* const> boxes) {
    std::size_t i = 0;
    for (TextBox* box : boxes) {
        if (i < judgement.wrong.size() && judgement.wrong[i])
            MarkWrong(*box);
        ++i;
    }
}

} // namespace nbx
