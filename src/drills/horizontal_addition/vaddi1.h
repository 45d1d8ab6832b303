#pragma once

#include "drills/horizontal_addition/horizontal_addition_frame.h"
#include "drills/horizontal_addition/vaddi1_exercise.h"
#include "exercise/exercise_window.h"

#include <array>

namespace nbx {

// The controls of the two-function window that its code touches; the others are found by
// name.
struct Vaddi1Controls {
    // The help panel: three steps, the segment hint, "&Luk".
    PictureBox* Picture3;
    CommandButton *Vis1, *Vis2, *Vis3, *Command5;
    Label* Label23;
    // The statement and its cover.
    Label* Label30;
    Label *Label2, *Label3, *Label5, *Label6;
    // The interval rows: the first (hidden with one interval) and the last.
    Label *Label35, *Label36, *Label37, *Label11, *Label13;
    ControlArray<Label> Label9; // underlined "<" and ">"
    TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text20;
    // The help table, rows 1..3 of P, Q1, Q2, Qtotal.
    TextBox *Text7, *Text8, *Text9, *Text10, *Text11, *Text12, *Text13, *Text14, *Text15, *Text16,
        *Text17, *Text18;
    // The button column.
    CommandButton* Command1;  // "&Ny opgave"
    CommandButton* Command3;  // "&Hjælp"
    CommandButton* Command2;  // "&OK"
    Label *Label42, *Label41; // "RIGTIGT", "FORKERT"
    CommandButton* Command4;  // "&Giv svaret"
    // The plots: function 1, function 2, the result, each in its frame box.
    PictureBox *Picture1, *Picture4, *Picture2, *Picture5, *Picture6, *Picture7;

    // Box TextN by its number.
    std::array<TextBox*, 21> text{};
};

// Horizontal addition of two linear functions, both falling or both rising.
class Vaddi1 final : public ExerciseWindow<Vaddi1Controls> {
public:
    using Controls = Vaddi1Controls;
    Vaddi1();

    void Command1_Click(); // "&Ny opgave"
    void Command2_Click(); // "&OK"
    void Command3_Click(); // "&Hjælp"
    void Command4_Click(); // "&Giv svaret"
    void Command5_Click(); // "&Luk"
    void Vis1_Click();
    void Vis2_Click();
    void Vis3_Click();
    void Timer1_Timer();

    [[nodiscard]] const TwoFunctionExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const TwoFunctionExercise& exercise);

private:
    void BuildWindow(Layout& layout) override;
    void showExercise();
    [[nodiscard]] TextBox* box(int number) const;
    [[nodiscard]] TypedBoxes typed() const;
    [[nodiscard]] StrokeTargets plots() const;
    void writeIntervalRows();

    TwoFunctionExercise exercise_;
    // Enter runs through the help table and on into the interval rows.
    AnswerChain fullChain_;
};

} // namespace nbx
