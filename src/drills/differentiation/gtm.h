#pragma once

#include "drills/differentiation/gtm_exercise.h"
#include "exercise/exercise_window.h"
#include "exercise/plot.h"

#include <array>

namespace nbx {

// The controls of the cost-function window that its code touches; the others
// are found by name.
struct GtmControls {
    // The help container: the cost diagram and its texts.
    PictureBox* Picturehlp;
    Label *Label25, *Label26, *Label27; // box labels MC, TVC, AVC
    ControlArray<LineShape> Line1, Line2, Line3, Line4;
    ControlArray<Label> Labelhlp;

    // The AVC-given panel: two rows shown by the first "Vis", three in a box.
    PictureBox *PictureHlpGen, *Picture2;
    ControlArray<Label> pv, aq, apq, dtvc, thc, abk;
    Label* apv;
    CommandButton *Command4, *Command5, *Command6;

    // The TVC-given panel: a box per "Vis".
    PictureBox *Picture3, *Picture4, *Picture5;
    Label *Labelavc, *Tv1, *tv2, *tva, *tv3, *tv4, *tvb, *tv5, *tv55, *tv6, *atv;
    ControlArray<Label> tv, pkp, plo, ino;
    CommandButton *Command7, *Command8, *Command9;

    // The MC-given panel: a box per "Vis".
    PictureBox *Picture6, *Picture7, *Picture8;
    ControlArray<Label> rbc, amv, per, pik, røv;
    LineShape *Line17, *Line18;
    CommandButton *Command10, *Command11, *Command12;

    // The three formula rows and the plot.
    TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    PictureBox* Picture1;

    // The button column.
    CommandButton* Command1; // "&Ny opgave"
    CommandButton* Command2; // "&OK"
    CommandButton* Hjælp;    // "&Hjælp"
    CommandButton* Command3; // "&Giv svaret"
};

// The cost-function window: one of AVC, TVC and MC is given, the student types
// the coefficients of the other two.
class Gtm final : public ExerciseWindow<GtmControls, CostFunction> {
public:
    Gtm();

    void Command1_Click();  // "&Ny opgave"
    void Command2_Click();  // "&OK"
    void Command3_Click();  // "&Giv svaret"
    void Hjælp_Click();     // "&Hjælp"
    void Command4_Click();  // AVC given: "Vis" TVC
    void Command5_Click();  // AVC given: "Vis" MC
    void Command6_Click();  // AVC given: "Luk"
    void Command7_Click();  // TVC given: "Vis" AVC
    void Command8_Click();  // TVC given: "Vis" MC
    void Command9_Click();  // TVC given: "Luk"
    void Command10_Click(); // MC given: "Vis" TVC
    void Command11_Click(); // MC given: "Vis" AVC
    void Command12_Click(); // MC given: "&Luk"
    void Timer1_Timer();

    // The box labels and the four arrows of the cost diagram back to black.
    void RestoreCostDiagram();

    [[nodiscard]] const CostExercise& Exercise() const { return exercise_; }

private:
    void BuildWindow(Layout& layout) override;
    // The stored layout's regions, in stored order.
    void addAverageGivenPanel(Layout& layout, PictureBox* help);
    void addTotalGivenPanel(Layout& layout, PictureBox* help);
    void addMarginalGivenPanel(Layout& layout, PictureBox* help);
    void addCostDiagram(Layout& layout, PictureBox* help);
    void addFormulaRows(Layout& layout);
    void addPlot(Layout& layout);
    void addColumnAndPanels(Layout& layout);
    [[nodiscard]] std::array<TextBox*, 9> boxes() const;
    void startPass();
    void showExercise(const CostGeneration& generated, const PenCurve& givenQuadratic);
    void drawPen(const CostPolynomial& f, const PenCurve& pen, Ink colour);
    [[nodiscard]] ControlArray<LineShape>& arrow(CostArrow which);
    [[nodiscard]] Label& boxLabel(CostFunction which);

    CostExercise exercise_;
};

} // namespace nbx
