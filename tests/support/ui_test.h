#pragma once

#include "platform/form.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace nbx::test {

// A headless application for the whole test program, with the screen pinned
// to 640 × 480 pixels at 15 twips per pixel, the decimal comma, timers that only fire when a test
// fires them, and message boxes recorded instead of
// shown. Every case starts with no window loaded and the program running.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The message boxes shown so far, in order.
    QStringList messages;
};

// Types the text into the box one character at a time through its key hook,
// as a student would; "\r" or "\n" is Enter (code 13).
void Type(TextBox& box, const QString& text);
// Replaces the box's text with the typed text.
void Retype(TextBox& box, const QString& text);

// Clicks as the student can: fails the test when the control is hidden, lies
// in a hidden container or is disabled.
void Click(CommandButton& button);
void Click(OptionButton& option);
void Click(MenuItem& item);

// Fires a start timer as the platform would after the window is shown; fails
// the test when the timer is not enabled.
void FireTimer(Timer& timer);

// Lets queued work run: widgets of unloaded windows go, and the program
// decides whether it has ended.
void Settle();

// Sends a key press to the widget as the keyboard would.
void PressKey(QWidget* widget, int qtKey, const QString& text = {},
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace nbx::test
