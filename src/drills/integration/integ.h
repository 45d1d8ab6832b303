#pragma once

#include "drills/integration/integ_exercise.h"
#include "exercise/exercise_window.h"

#include <array>

namespace nbx {

// The controls of the definite-integral window that its code touches; the
// others are found by name.
struct IntegControls {
    // The help panel, its cover box and its buttons.
    PictureBox* Picture2;
    PictureBox* Picture3;
    CommandButton* Command2; // "Vis"
    CommandButton* Command3; // "&Luk"
    // The general part's two letter formulas.
    Label *Label1, *Label44;
    // The antiderivative row: "p=" Label48 "   =>   P=" and the terms.
    Label *Label48, *Label93;
    std::array<Label*, 5> antiderivativeTerms; // Label94 … Label98
    // The letter row: the integrand in three parts, " dQ =" and the terms.
    Label *Label30, *label31, *Label32, *Label33;
    std::array<Label*, 10> letterTerms; // Label53, Label58 … Label66
    // The number row: its bounds, the integrand, " dQ =", the terms, the result.
    Label *Label46, *Label47, *Label72, *Label52;
    std::array<Label*, 10> numberTerms; // Label77 … Label86
    Label* Label87;
    // The statement and the plot.
    PictureBox* Picture1;
    TextBox* Text22;
    Label *Label51, *Label13, *Label12, *Label11, *Label6;
    // The button column.
    CommandButton* Command8;  // "&Ny opgave"
    CommandButton* Command1;  // "&Hjælp"
    CommandButton* Command4;  // "&OK"
    CommandButton* Command12; // "&Giv svaret"
};

// The definite-integral window: the student types the integral of
// p(Q) = aQ² + bQ + c from v to w.
class Integ final : public ExerciseWindow<IntegControls> {
public:
    Integ();

    void Command8_Click();  // "&Ny opgave"
    void Command4_Click();  // "&OK"
    void Command12_Click(); // "&Giv svaret"
    void Command1_Click();  // "&Hjælp"
    void Command2_Click();  // "Vis"
    void Command3_Click();  // "&Luk"

    [[nodiscard]] const DefiniteIntegralExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const DefiniteIntegralExercise& exercise);

private:
    void BuildWindow(Layout& layout) override;
    // "&Ny opgave" around the exercise it is given.
    void poseExercise(const DefiniteIntegralExercise& exercise);
    void setUpPlot();
    void drawPolynomialGraph(double limit);
    void shadeArea();
    void writeTermSlots(const TermSlots& terms);

    DefiniteIntegralExercise exercise_;
};

} // namespace nbx
