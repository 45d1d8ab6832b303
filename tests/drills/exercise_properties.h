#pragma once

// The rows of the property test over random exercises. Each exercise window
// joins it from its own test file:
//
//   NBX_PROPERTY_WINDOW(dlinie, {.name = "dlinie",
//                                .make = [] { return std::make_unique<dlinie>(); }});
//
// The start timer, "&Ny opgave", "&OK" and "&Giv svaret" are the window's own
// (ExerciseWindowBase::StartTimer and Column).

#include "exercise/exercise_window.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace nbx::test {

struct PropertyWindow {
    const char* name = "";
    std::function<std::unique_ptr<ExerciseWindowBase>()> make;
    // Optional: what the student does after the exercise is posed and before
    // typing (choosing an option button, say).
    std::function<void(ExerciseWindowBase&)> beforeTyping;
    // Optional, for an answer that begins with a choice among option buttons:
    // what the student chooses before the wrong attempt, and before typing
    // the given answer back (plainly and one hundredth off). Runs after
    // beforeTyping.
    enum class Attempt { Wrong, Given };
    std::function<void(ExerciseWindowBase&, Attempt)> chooseOption;
    // Optional: the exact (unrounded) keys of the boxes in use, in order. The
    // "one hundredth off" step then moves the given value away from its key:
    // around an unrounded key a step toward it may still be right.
    std::function<std::vector<double>(const ExerciseWindowBase&)> exactKeys;
    // Labels whose captions may show a minus before a substituted 0 ("-0*6"),
    // each named with its reason in the window's test file.
    QStringList minusZeroLabels;
};

// Adds a row; returns something to keep in a static so that it runs at start.
int RegisterPropertyWindow(PropertyWindow row);
const std::vector<PropertyWindow>& PropertyWindows();

} // namespace nbx::test

#define NBX_PROPERTY_WINDOW(id, ...)                                                               \
    [[maybe_unused]] static const int nbxPropertyRow_##id =                                        \
        ::nbx::test::RegisterPropertyWindow(::nbx::test::PropertyWindow __VA_ARGS__)
