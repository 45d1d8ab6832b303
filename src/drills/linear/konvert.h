#pragma once

#include "drills/linear/konvert_exercise.h"
#include "exercise/exercise_window.h"

namespace nbx {

// The controls of the function-conversion window that its code touches; the others are found
// by name.
struct KonvertControls {
    // The help panel, in its own stored user frame, with the example plot and the labels
    // "&Hjælp" and "Vis" fill in.
    PictureBox *Picture3, *Picture4;
    Label *Label39, *Label40, *Label41, *Label42;
    // The converted row is element 1 of each array: lead, numerators, denominators, "K + ".
    // Element 0 of Label20 and Label12 belongs to the general formula.
    ControlArray<Label> Label12, Label20, Label16, Label18, Label28, Label24;
    CommandButton *Vis, *luk;
    // The grey frame box, the plot inside it and the given function over the plot.
    PictureBox *Picture1, *Picture2;
    Label* Label4;
    // The statement and the answer row.
    Label* Label1;
    TextBox *Text1, *Text2;
    // The button column.
    CommandButton* Command1; // "&Ny opgave"
    CommandButton* Hjælp;    // "&Hjælp"
    CommandButton* Command2; // "&OK"
    CommandButton* Command4; // "&Giv svaret"
};

// The function-conversion window: P = aQ + b is to be written in K when 1 Q corresponds to f K.
class Konvert final : public ExerciseWindow<KonvertControls> {
public:
    using Controls = KonvertControls;
    Konvert();

    void Command1_Click(); // "&Ny opgave"
    void Command2_Click(); // "&OK"
    void Command4_Click(); // "&Giv svaret"
    void Hjælp_Click();    // "&Hjælp"
    void Vis_Click();      // "Vis"
    void luk_Click();      // "&Luk"
    void Timer1_Timer();   // the first exercise of a visit

    [[nodiscard]] const ConversionExercise& Exercise() const { return exercise_; }

private:
    void BuildWindow(Layout& layout) override;
    // One pass of "Vis": rounds the keys and lays out the converted row.
    void layOutConvertedRow();

    ConversionExercise exercise_;
};

} // namespace nbx
