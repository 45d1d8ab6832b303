#pragma once

#include "drills/horizontal_addition/horizontal_addition_frame.h"
#include "drills/horizontal_addition/vaddi2_exercise.h"
#include "exercise/exercise_window.h"

#include <array>

namespace nbx {

// The controls of the three-function window that its code touches; the others are found by
// name.
struct Vaddi2Controls {
    // The help panel: three steps, the two lines of the segment hint, "&Luk".
    PictureBox* Picture10;
    CommandButton *Vis1, *Vis2, *Vis3, *Command7;
    Label *Label25, *Label27;
    // The statement row and its cover.
    Label* Label49;
    Label *Label2, *Label3, *Label5, *Label6, *Label32, *Label33;
    // The interval rows' labels that come and go with the exercise.
    Label *Label63, *Label64, *Label65, *Label9, *Label13, *Label23, *Label11, *Label44;
    Label *Label70, *Label71, *Label72, *Label73;
    // Box TextN by its number: the help table Text1..Text20 (P, Q1, Q2, Q3, Qtotal, each
    // column from the top row down), the interval rows Text21..Text31.
    std::array<TextBox*, 32> text{};
    // The button column.
    CommandButton* Command1;  // "&Ny opgave"
    CommandButton* Command3;  // "&Hjælp"
    CommandButton* Command2;  // "&OK"
    Label *Label75, *Label74; // "RIGTIGT", "FORKERT"
    CommandButton* Command4;  // "&Giv svaret"
    // The three small plots and the result plot, each in its frame box.
    PictureBox *Picture1, *Picture4, *Picture2, *Picture5, *Picture6, *Picture7, *Picture8,
        *Picture9;
};

// Horizontal addition of three linear functions, all falling or all rising.
class Vaddi2 final : public ExerciseWindow<Vaddi2Controls> {
public:
    using Controls = Vaddi2Controls;
    Vaddi2();

    void Command1_Click(); // "&Ny opgave"
    void Command2_Click(); // "&OK"
    void Command3_Click(); // "&Hjælp"
    void Command4_Click(); // "&Giv svaret"
    void Command7_Click(); // "&Luk"
    void Vis1_Click();
    void Vis2_Click();
    void Vis3_Click();
    void Timer1_Timer();

    [[nodiscard]] const ThreeFunctionExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const ThreeFunctionExercise& exercise);
    // Box TextN.
    [[nodiscard]] TextBox* Box(int number) const;

private:
    void BuildWindow(Layout& layout) override;
    void showExercise();
    [[nodiscard]] StrokeTargets plots() const;
    void write(const BoxTexts& texts);

    ThreeFunctionExercise exercise_;
    // Enter runs through the help table and on into the interval rows.
    AnswerChain fullChain_;
};

} // namespace nbx
