#pragma once

#include "drills/horizontal_addition/horizontal_addition_frame.h"
#include "drills/horizontal_addition/vaddi3_exercise.h"
#include "exercise/exercise_window.h"

#include <array>

namespace nbx {

// The controls of the kinked-function window that its code touches; the others are found
// by name.
struct Vaddi3Controls {
    // The help panel: three steps (step 2's text by kind), the segment hint, "&Luk".
    PictureBox* Picture5;
    CommandButton *Vis1, *Vis2, *Vis3, *Luk;
    Label *Label5, *Label42, *Label1, *Label2;
    // The statement rows, their cover and the glyph that reads Q < k or Q ≤ k.
    Label* Label64;
    Label *Label27, *Label28, *Label29, *label31, *Label32, *Label33, *Label35, *Label36;
    Label *Label3, *Label41;
    // The help table's header.
    Label* Label9;
    // The interval rows' labels that come and go with the exercise: rows A, C and D, and
    // the bound captions of rows B to D.
    Label *Label11, *Label13, *Label15;
    Label *Label22, *Label23, *Label24, *Label25;
    Label *Label37, *Label38, *Label39, *Label40;
    Label* Label21;
    // Box TextN by its number: the interval rows Text1..Text10, Text36..Text39, Text47, the
    // help table Text11..Text35, Text40..Text44.
    std::array<TextBox*, 48> text{};
    // The button column.
    CommandButton* Command1;  // "&Ny opgave"
    CommandButton* Command3;  // "&Hjælp"
    CommandButton* Command2;  // "&OK"
    Label *Label49, *Label45; // "RIGTIGT", "FORKERT"
    CommandButton* Command4;  // "&Giv svaret"
    // The two small plots and the result plot, each in its frame box.
    PictureBox *Picture1, *Picture4, *Picture2, *Picture3, *Picture6, *Picture7;
};

// Horizontal addition of a falling function with a kink and a falling linear function.
class Vaddi3 final : public ExerciseWindow<Vaddi3Controls> {
public:
    using Controls = Vaddi3Controls;
    Vaddi3();

    void Command1_Click(); // "&Ny opgave"
    void Command2_Click(); // "&OK"
    void Command3_Click(); // "&Hjælp"
    void Command4_Click(); // "&Giv svaret"
    void luk_Click();      // the help panel's "&Luk"
    void Vis1_Click();
    void Vis2_Click();
    void Vis3_Click();
    void Timer1_Timer();

    [[nodiscard]] const KinkSumExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const KinkSumExercise& exercise);
    // Box TextN.
    [[nodiscard]] TextBox* Box(int number) const;

private:
    void BuildWindow(Layout& layout) override;
    void showExercise();
    void showIntervalRows();
    [[nodiscard]] StrokeTargets plots() const;
    void write(const BoxTexts& texts);
    [[nodiscard]] TextBox* firstTableBox() const;

    KinkSumExercise exercise_;
    // Enter runs through the shown help table row by row and on into the interval rows.
    AnswerChain fullChain_;
};

} // namespace nbx
