#pragma once

// What the horizontal-addition windows share on screen: the small plots and the result
// plot in their grey frame boxes (stored frames, axis numbers, the letters P and Q), the
// frame ticks, the interval rows' glyph labels and help-panel steps, drawing the rules'
// strokes and writing their box texts. Each window passes its own names and places.

#include "drills/horizontal_addition/horizontal_addition_rules.h"
#include "exercise/help_panel.h"
#include "platform/form.h"

#include <QString>

#include <functional>
#include <vector>

namespace nbx {

// A control's stored name and, for an element of a control array, its index.
struct StoredName {
    QString name;
    int index = -1;
};

// A plot box inside its frame box.
struct FramedPlot {
    PictureBox* frame = nullptr;
    PictureBox* plot = nullptr;
};

// A small plot (Q 0..10, P 0..10): where its frame box and plot box stand and what its
// stored labels are called. Places are twips; the plot's place is inside the frame box.
struct SmallPlotDesign {
    QString frameName;
    float frameLeft = 0, frameWidth = 2805, frameHeight = 2565;
    double frameUnitsY = 280.512; // twips per unit down the frame box
    QString plotName;
    float plotLeft = 280;
    float bottomNumbersTop = 2400;
    std::array<float, 6> bottomNumberLefts{240, 687, 1136, 1571, 2025, 2412};
    StoredName bottomNumbers;              // an array: indices from this one on, "0" first
    std::array<StoredName, 6> leftNumbers; // "10 " down to "0 "
    StoredName letterP, letterQ;
};

// The result plot (Q 0..20, P 0..10).
struct ResultPlotDesign {
    QString frameName;
    QString plotName;
    float plotLeft = 240, plotTop = 285;
    StoredName bottomNumbers;              // an array: "0", "2", ... "20"
    std::array<StoredName, 6> leftNumbers; // "10 " down to "0 "
    StoredName letterP, letterQ, result;
};

[[nodiscard]] FramedPlot AddSmallPlot(Layout& layout, const SmallPlotDesign& design);
[[nodiscard]] FramedPlot AddResultPlot(Layout& layout, const ResultPlotDesign& design);

// The ticks on the grey frame boxes, drawn anew over the old ones at every new exercise:
// both edges of each small frame, the left and bottom edges of the result frame.
void DrawAdditionFrameTicks(const std::vector<PictureBox*>& smallFrames, PictureBox& resultFrame);

// The plot boxes a window's strokes go to.
struct StrokeTargets {
    PictureBox* function1 = nullptr;
    PictureBox* function2 = nullptr;
    PictureBox* function3 = nullptr;
    PictureBox* result = nullptr;
};

// Draws each stroke on its plot in its pen; what does not fit the single range is skipped.
void DrawStrokes(const StrokeTargets& targets, const Strokes& strokes);

// Writes each text into its box TextN.
void WriteBoxTexts(const std::function<TextBox*(int box)>& box, const BoxTexts& texts);

// An underlined "<" or ">" laid over a caption so that it reads ≤ or ≥.
[[nodiscard]] LabelSpec ComparisonGlyphSpec(StoredName name, float left, float top, QString glyph,
                                            float width = 90, float height = 195);

// The same glyph laid over characters [at, at + span) of a caption standing at captionLeft,
// centred on them as this platform draws the caption in the default font, so the overlay
// meets its gap whatever the font's widths.
[[nodiscard]] LabelSpec ComparisonGlyphOver(StoredName name, float captionLeft, float top,
                                            const QString& caption, int at, int span,
                                            QString glyph);

// The glyph standing after a caption: at its stored Left, or just past the caption's end
// where this platform draws the caption wider.
[[nodiscard]] LabelSpec ComparisonGlyphAfter(StoredName name, float storedLeft, float top,
                                             float captionLeft, const QString& caption,
                                             QString glyph, float width = 90, float height = 195);

// The three numbered steps of a horizontal-addition help panel: "1)", "2)", "3)" with their
// word-wrapped texts and "Vis" buttons (Vis1, Vis2, Vis3) at the panel's right. Step 1's text
// is the same in every window.
struct AdditionHelpStepsDesign {
    std::array<QString, 3> numberNames; // the labels "1)", "2)", "3)"
    std::array<QString, 3> textNames;
    QString step2Text, step3Text;
    float step2Width = 5055; // step 1 is 5055 wide, step 3 4935
    float vis2Top = 1200;
};
[[nodiscard]] std::array<CommandButton*, 3>
AddAdditionHelpSteps(Layout& layout, PictureBox& panel, const AdditionHelpStepsDesign& design,
                     std::array<std::function<void()>, 3> onShow);

// Step 1's text: the breakpoint prices, the same in every horizontal-addition window.
[[nodiscard]] QString EndPointStepText();

// Step 2's text: the quantities and their sum, then, after a run of blanks that breaks the
// line, what to do with a horizontal line.
[[nodiscard]] QString QuantityStepText(int blanks);

// The task text under the statement.
inline const QString kAdditionTask =
    QStringLiteral("Adder de ovenstående linier vandret og indtast de nye forskrifter i felterne "
                   "nederst. Brug evt. hjælpeskemaet øverst til højre.");

} // namespace nbx
