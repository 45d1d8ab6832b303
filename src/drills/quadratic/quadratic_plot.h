#pragma once

// The plot of the three quadratic windows: the empty framed plot each new
// exercise starts from, the parabola and the red root tick.

#include "platform/picturebox.h"

#include <array>

namespace nbx {

// One window's plot: its frame, the reach of its axes, and the offsets and
// end of its six tick runs (x by 1, y by 1, x by 5, y by 5, x by 5, y by 5,
// each from -15).
struct ParabolaPlot {
    float x1, y1, x2, y2;
    float axisReach;
    std::array<float, 6> offsets;
    float longestXRunEnd;
};

inline constexpr ParabolaPlot kRootsPlot{-15, 15, 15, -15, 15, {0.2f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f},
                                         15};
inline constexpr ParabolaPlot kRootsAndVertexPlot{
    -15, 15, 15, -15, 15, {0.2f, 0.1f, 0.3f, 0.2f, 0.4f, 0.3f}, 15};
inline constexpr ParabolaPlot kVertexPlot{-2, 15, 15, -15, 20, {0.2f, 0.1f, 0.3f, 0.2f, 0.4f, 0.3f},
                                          20};

// Clears the box, sets its frame, draws the two axes and the tick runs.
void SetUpParabolaPlot(PictureBox& box, const ParabolaPlot& plot);

// P = aQ² + bQ + c in ink, from x0 in steps of 0.05 until a segment starts
// beyond the limit.
void DrawParabola(PictureBox& box, float a, float b, float c, double x0, double limit);

// A red stroke (x, -0.5)-(x, 0.5) at a typed root; a value beyond the single
// range draws nothing.
void DrawRootTick(PictureBox& box, double x);

} // namespace nbx
