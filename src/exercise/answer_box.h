#pragma once

// Answer boxes: where the student types one number each.

#include "exercise/judging.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace nbx {

class CommandButton;
class TextBox;

// The window's order of answer boxes for the Enter key, and where Enter goes
// from the last box in use.
struct AnswerChain {
    std::vector<TextBox*> boxes; // the window's order
    CommandButton* ok = nullptr; // "&OK": the focus goes there while it is visible
    // Where the focus goes from the last box while "&OK" is hidden; none in
    // most windows, where Enter then does nothing.
    CommandButton* whenOkHidden = nullptr;
    // Whether the current exercise uses a box; unused boxes are skipped. By
    // default a box is in use while it is visible.
    std::function<bool(const TextBox&)> inUse;
};

// The key rule of every answer box, run for each typed character: Enter is
// swallowed and moves the focus along the chain (it never clicks a button); a
// comma becomes a point; every other key passes unchanged.
void AnswerBoxKeyPress(int& keyAscii, const AnswerChain& chain, const TextBox& from);

// The number in a box: the platform's reading (empty or non-numeric text reads as 0), with a
// comma taken as the decimal sign as a point is, so that a number the program wrote into a
// box with the regional separator reads back as written.
[[nodiscard]] double ReadBox(const TextBox& box);

// Back to white, as "&Ny opgave", "&OK" and "&Giv svaret" leave the boxes.
void WhitenBoxes(std::initializer_list<TextBox*> boxes);

// A wrong box turns red until it is next whitened.
void MarkWrong(TextBox& box);

// Colours each wrong box MarkRed; `boxes` in the judgement's order.
void MarkWrongBoxes(const Judgement& judgement, std::span<TextBox* const> boxes);

} // namespace nbx
