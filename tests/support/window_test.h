#pragma once

// The fixture every exercise-window test starts from: the window shown and its
// first exercise made by the start timer from chosen draws, then "&Ny opgave"
// and "&OK" as the student presses them. The base knows the window's column,
// answer boxes and start timer, so a window's test names only what differs.

#include "exercise/exercise_window.h"
#include "platform/label.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace nbx::test {

template <class Window> class WindowTest : public UiTest {
protected:
    // Shows the window and fires its start timer with these draws.
    void open(const std::vector<float>& firstDraws) {
        w.Show();
        ScriptedRandom first(firstDraws);
        FireTimer(*w.StartTimer());
    }

    // "&Ny opgave" with these draws, every one of them used (and, where the
    // window's fixture sets reseedsPerPose, the generator re-seeded that often).
    void pose(const std::vector<float>& draws) {
        ScriptedRandom script(draws);
        Click(*w.Column().newExercise);
        EXPECT_EQ(script.remaining(), 0u) << "draws left over";
        if (reseedsPerPose) {
            EXPECT_EQ(script.reseeds(), *reseedsPerPose) << "re-seeds of one exercise";
        }
    }

    // The texts typed into the first answer boxes in the window's order (the
    // boxes after them keep their texts), then "&OK".
    template <class... Texts> void answer(const Texts&... texts) {
        auto box = w.AnswerBoxes().begin();
        (Retype(**box++, QString(texts)), ...);
        Click(*w.Column().ok);
    }

    // The caption of a label found by its stored name.
    [[nodiscard]] QString caption(const QString& name, int index = -1) const {
        const Label* label = w.template Find<Label>(name, index);
        return label ? label->Caption() : QStringLiteral("<no %1>").arg(name);
    }

    std::optional<std::size_t> reseedsPerPose;
    Window w;
};

} // namespace nbx::test
