#pragma once

// The base every exercise window is built on: it owns the window's controls
// while it is loaded, the one list of answer boxes (their key rule wired, reset
// to white or to the stored blank), the button column with its verdict slot,
// the help panels and the start timer that makes the first exercise of a
// visit once. A window says only what differs.

#include "exercise/answer_box.h"
#include "exercise/button_column.h"
#include "exercise/help_panel.h"
#include "exercise/judging.h"
#include "platform/form.h"

#include <functional>
#include <memory>
#include <vector>

namespace nbx {

class ExerciseWindowBase : public Form {
public:
    // What the student reads off the column.
    [[nodiscard]] const ButtonColumn& Column() const { return column_; }
    [[nodiscard]] std::optional<Verdict> SeenVerdict() const { return column_.verdict.Seen(); }
    // The answer boxes in the window's order.
    [[nodiscard]] const std::vector<TextBox*>& AnswerBoxes() const { return answers_.boxes; }
    [[nodiscard]] virtual const HelpPanelSet& Panels() const = 0;
    // The one-shot timer that makes the first exercise of a visit.
    [[nodiscard]] Timer* StartTimer() const { return startTimer_; }

protected:
    using Form::Form;

    // Builds the window's controls in stored order and hands the frame's to
    // the base with the Use... calls below.
    virtual void BuildWindow(Layout& layout) = 0;
    virtual void ReleaseWindow() = 0;

    void UseColumn(ButtonColumn column) { column_ = column; }
    // The button column as stored, its verdict slot and the start timer, added
    // in that order and used as the window's column: "&Ny opgave", then
    // "&Hjælp" and "&OK" in the window's order, the verdict label(s), "&Giv
    // svaret" (stored hidden) and the timer.
    ButtonColumn AddButtonColumn(Layout& layout, ColumnDesign design);
    // The answer boxes in the window's order: each gets the answer-box key
    // rule (Enter moves on along the chain, a comma becomes a point).
    // `blank` is what "&Ny opgave" writes into them.
    void UseAnswerBoxes(AnswerChain chain, QString blank = {});
    // The start timer: runs the handler once per visit, then switches itself
    // off.
    Timer* AddStartTimer(Layout& layout, QString name, std::function<void()> handler);

    // Every answer box empty (or the stored blank) and white.
    void ClearAnswerBoxes();
    void WhitenAnswerBoxes();
    // Reads every answer box, in order.
    [[nodiscard]] std::vector<double> ReadAnswerBoxes() const;
    // Colours the wrong boxes red; the judgement lists every box in order.
    void MarkWrongBoxes(const Judgement& judgement);
    void FocusFirstAnswerBox();

    // Shows a "&Ny opgave" stored hidden (ColumnDesign::newExerciseShownOnLoad).
    void Form_Load() override;

    ButtonColumn column_;
    AnswerChain answers_;

private:
    void BuildControls(Layout& layout) final;
    void ReleaseControls() final;
    virtual void ResetPanels() = 0;

    QString blank_;
    Timer* startTimer_ = nullptr;
    bool showNewExerciseOnLoad_ = false;
};

// `Controls` is the window's struct of the controls its code touches; it
// exists only while the window is loaded. `PanelKey` selects a help panel:
// the window's exercise kind, or OnePanel where one panel serves every
// exercise.
template <class ControlsOfWindow, class PanelKey = OnePanel>
class ExerciseWindow : public ExerciseWindowBase {
public:
    using Controls = ControlsOfWindow;
    using WindowPanels = HelpPanels<PanelKey>;
    std::unique_ptr<Controls> ui;

    [[nodiscard]] const HelpPanelSet& Panels() const final { return panels_; }

protected:
    using ExerciseWindowBase::ExerciseWindowBase;
    Controls& NewControls() {
        ui = std::make_unique<Controls>();
        return *ui;
    }
    void UseHelpPanels(WindowPanels panels) { panels_ = std::move(panels); }

    WindowPanels panels_;

private:
    void ReleaseWindow() final { ui.reset(); }
    void ResetPanels() final { panels_ = {}; }
};

} // namespace nbx
