/*
 * Draws the quadratic plot. SetUpParabolaPlot clears the box and sets its frame, axes and tick
 * runs, so a curve or tick drawn afterwards lands in that frame; a new exercise calls it again to
 * wipe the old curve and ticks.
 */
#include "drills/quadratic/quadratic_plot.h"

#include "exercise/colors.h"
#include "exercise/plot.h"

namespace nbx {

void SetUpParabolaPlot(PictureBox& box, const ParabolaPlot& plot) {
    ClearPlot(box);
    PlotFrame(box, plot.x1, plot.y1, plot.x2, plot.y2);
    const float r = plot.axisReach;
    DrawAxes(box, r, -r, -r, r);
    const auto& o = plot.offsets;
    DrawTickDots(box, Axis::X, -15, 1, 15, o[0]);
    DrawTickDots(box, Axis::Y, -15, 1, 15, o[1]);
    DrawTickDots(box, Axis::X, -15, 5, 15, o[2]);
    DrawTickDots(box, Axis::Y, -15, 5, 15, o[3]);
    DrawTickDots(box, Axis::X, -15, 5, plot.longestXRunEnd, o[4]);
    DrawTickDots(box, Axis::Y, -15, 5, 15, o[5]);
}

void DrawParabola(PictureBox& box, float a, float b, float c, double x0, double limit) {
    // The coefficients are float but x is double, so each term of the polynomial is evaluated in
    // double.
    DrawCurve(
        box, [a, b, c](double x) { return a * (x * x) + b * x + c; }, x0, 0.05, limit);
}

void DrawRootTick(PictureBox& box, double x) {
    DrawSegmentD(box, x, -0.5, x, 0.5, MarkRed());
}

} // namespace nbx
