#pragma once

// The fixture of both vertical-addition windows: the shared window fixture,
// with the answer typed only into the boxes of the rows the exercise shows.

#include "exercise/colors.h"
#include "platform/textbox.h"
#include "support/window_test.h"

#include <QString>
#include <vector>

namespace nbx::test {

template <class Window> class RowsWindowTest : public WindowTest<Window> {
protected:
    // Types each text into its box in box order as the student does, skipping
    // the boxes the exercise hides (they keep their texts), then "&OK".
    void answer(const std::vector<QString>& texts) {
        const std::vector<TextBox*>& boxes = this->w.AnswerBoxes();
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (boxes[i]->Visible())
                Retype(*boxes[i], texts[i]);
        Click(*this->w.Column().ok);
    }

    // The numbers of the red boxes, the first box 1.
    [[nodiscard]] std::vector<int> redBoxes() const {
        std::vector<int> red;
        const std::vector<TextBox*>& boxes = this->w.AnswerBoxes();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->BackColor() == MarkRed())
                red.push_back(static_cast<int>(i) + 1);
        return red;
    }
};

} // namespace nbx::test
