#pragma once

// The frame both vertical-addition windows are laid out on: a small plot for
// each given function and a taller result plot, each inside a grey frame box
// that carries the ticks and axis numbers, and the rows of answer boxes. Also
// the drawing the two windows share on these plots.

#include "drills/vertical_addition/vertical_addition_rules.h"
#include "exercise/answer_box.h"
#include "exercise/plot.h"
#include "platform/form.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace nbx {

// The first help step's text, the same in both windows; its run of 38 blanks
// breaks the line after the heading.
inline const QString kFindIntervalsText =
    QStringLiteral("Bestem definitionsintervallerne for de resulterende funktioner:") +
    QString(38, QLatin1Char(' ')) +
    QStringLiteral("Find vha. de opgivne definitionsmængder Q-værdierne til de opgivne "
                   "funktioners endepunkter. Disse Q-værdier ordnes efter størrelse, og derved "
                   "fremkommer de resulterende funktioners definitionsintervaller.");
inline const QString kAddInstructionText =
    QStringLiteral("Adder de ovenstående linier lodret og skriv de nye forskrifter i rubrikkerne "
                   "nederst.");

// Where the stored frames of the two windows differ.
struct VerticalPlotsDesign {
    float smallFrameHeight;
    double smallFrameUnitY;
    float resultFrameTop;
    double resultFrameUnitX;
    float resultPlotWidth;
    // The "Q" at the end of each horizontal axis (small 1, small 2, result)
    // and the "P" over the result plot.
    std::array<const char*, 3> qLabels;
    const char* resultP;
};

struct VerticalPlots {
    PictureBox* Picture2 = nullptr; // frame of function 1's plot
    PictureBox* Picture3 = nullptr; // function 1, y = 10 - P
    PictureBox* Picture1 = nullptr; // frame of function 2's plot
    PictureBox* Picture4 = nullptr; // function 2
    PictureBox* Picture5 = nullptr; // frame of the result plot
    PictureBox* Picture6 = nullptr; // the result, y = 20 - P
};

// Adds the three frame boxes with their plots, axis numbers and "Q"/"P"
// labels, in stored order.
[[nodiscard]] VerticalPlots AddVerticalPlots(Layout& layout, const VerticalPlotsDesign& design);

// The short ticks on the three frame boxes; the frames are never cleared, so
// every exercise draws them on the same places again.
void DrawVerticalFrameTicks(const VerticalPlots& plots);
void ClearVerticalPlots(const VerticalPlots& plots);

void DrawPlotLines(PictureBox& box, std::span<const PlotLine> lines, Ink colour = {});

// Red blocks on the two small plots, all advancing together one stroke per
// pass: the first plot's points, then the second's.
void DrawMarkerBlocks(PictureBox& first, std::span<const PlotPoint> onFirst, PictureBox& second,
                      std::span<const PlotPoint> onSecond);

// Dotted vertical lines from P = 10 down to P = 0 at each Q, on both small
// plots (function 1's first).
void DrawGuideLines(PictureBox& first, PictureBox& second, std::span<const double> qs);

// A row label ("P=", "Q +", "for", "<Q") on the window.
[[nodiscard]] LabelSpec RowTextSpec(QString name, float left, float top, QString caption,
                                    float width = 255);
// An underlined "<" or ">", which reads as "≤" or "≥" over or beside a sign.
[[nodiscard]] LabelSpec UnderlinedSignSpec(QString name, float left, float top,
                                           QString sign = QStringLiteral("<"));
// The same sign standing centred over characters [at, at + span) of a
// caption drawn from captionLeft, as this platform draws it: the widths of the
// stored face would put it beside the character it stands for.
[[nodiscard]] LabelSpec UnderlinedSignOver(QString name, float captionLeft, float top,
                                           const QString& caption, int at, int span = 1,
                                           QString sign = QStringLiteral("<"));
// Where character `at` of a caption drawn from captionLeft begins (the
// caption's end for at = its length), in twips.
[[nodiscard]] float CaptionCharLeft(float captionLeft, const QString& caption, int at);
// The middle of characters [at, at + span) of a caption drawn from captionLeft.
[[nodiscard]] float CaptionSpanCentre(float captionLeft, const QString& caption, int at, int span);
// An answer box of the interval rows.
[[nodiscard]] TextBoxSpec RowBoxSpec(QString name, float left, float top);
// A caption-less label of the window's face over the given functions, until
// the start timer hides it.
[[nodiscard]] LabelSpec WindowCoverSpec(QString name, float left, float top, float width,
                                        float height);

// Writes the given texts into the boxes of the same place; an empty entry
// leaves its box alone.
void WriteBoxes(std::span<TextBox* const> boxes, std::span<const std::optional<QString>> texts);

} // namespace nbx
