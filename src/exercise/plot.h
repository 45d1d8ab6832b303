#pragma once

// The drawing operations every plot box, frame box and drawn-on panel is built
// from. Coordinates are user units of the box's frame, handed over in single
// precision.

#include "platform/numbers.h"
#include "platform/picturebox.h"

#include <QColor>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace nbx {

class Label;

// No colour means the box's ink.
using Ink = std::optional<QColor>;

// (x1, y1) at the top-left and (x2, y2) at the bottom-right inner corner; y
// grows upwards when y1 > y2. What is drawn already stays.
void PlotFrame(PictureBox& box, float x1, float y1, float x2, float y2);

// Erases every drawing and keeps the frame.
void ClearPlot(PictureBox& box);

void DrawSegment(PictureBox& box, float x1, float y1, float x2, float y2, Ink colour = {});
void DrawDot(PictureBox& box, float x, float y, Ink colour = {});
// A dot three pixels wide; the box's draw width is 1 again afterwards.
void DrawBigDot(PictureBox& box, float x, float y, Ink colour = {});

// The vertical axis (0, yTop)-(0, yBottom), then the horizontal one
// (xLeft, 0)-(xRight, 0), in ink.
void DrawAxes(PictureBox& box, float yTop, float yBottom, float xLeft, float xRight);

enum class Axis { X, Y };

// Dots in ink at (v, offset) along x or (offset, v) along y for v = from,
// from + step, ...; the first dot is always drawn, and the run stops as soon as
// v reaches or passes `until`, whose dot is not drawn. Stopping on "passes"
// and not only on "equals" keeps a run whose steps miss its end from running
// forever; a zero step draws the first dot only.
void DrawTickDots(PictureBox& box, Axis along, double from, double step, double until,
                  float offset);

// One short segment of a frame tick, in the frame box's user units.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// For v = from, from + step, ... while v <= to (v a double grown by repeated
// addition, so the sums decide the last pass), draws in ink the segments that
// `ticksAt(v)` lists.
void DrawFrameTicks(PictureBox& frameBox, double from, double to, double step,
                    const std::function<std::vector<Segment>(double v)>& ticksAt);

// The line y = slope·x + intercept from xFrom to xTo. The two y values are
// computed in the precision of slope and intercept (double for typed and
// rounded values) and handed over in single precision.
template <class S, class B>
void DrawLineOver(PictureBox& box, S slope, B intercept, float xFrom, float xTo, Ink colour = {}) {
    static_assert(std::is_floating_point_v<S> && std::is_floating_point_v<B>);
    using T = std::common_type_t<S, B>;
    const T yFrom = T(intercept) + T(slope) * T(xFrom);
    const T yTo = T(intercept) + T(slope) * T(xTo);
    DrawSegment(box, xFrom, ToSingle(yFrom), xTo, ToSingle(yTo), colour);
}

// DrawSegment for coordinates computed in double precision (typed values,
// running sums): each is narrowed by ToSingle, so a value beyond the single
// range is skipped like any other non-finite coordinate.
void DrawSegmentD(PictureBox& box, double x1, double y1, double x2, double y2, Ink colour = {});

// A real function of one real variable, evaluated in double precision.
using PlotFunction = std::function<double(double x)>;

// The graph of f as a chain of segments (x, f(x))-(x + h, f(x + h)) from x0,
// x advancing by repeated addition of h in double precision. The chain stops
// after the segment whose left end has |f| above the limit; there is no
// bound on x, so f must grow beyond the limit (every caller passes a
// polynomial of degree one or more). A NaN value, or a step that does not
// advance x, stops the chain as well rather than looping forever.
void DrawCurve(PictureBox& box, const PlotFunction& f, double x0, double h, double limit,
               Ink colour = {});

// A plus-shaped mark centred on (x, y): the horizontal stroke
// (x - half, y)-(x + half, y) first, then the vertical one.
void DrawCross(PictureBox& box, double x, double y, double half, Ink colour = {});

// The area between the x axis and f from a up to, not including, b: a
// vertical segment (x, 0)-(x, f(x)) every 0.01, x a double running sum. The
// run ends when x reaches b (at single precision) or passes it, with half a
// step of slack so the accumulated sum never adds a column at b; a start at
// or past the end draws nothing.
void ShadeArea(PictureBox& box, const PlotFunction& f, float a, float b, Ink colour);

// The end rule of every run that steps x by 0.01 up to an end it does not
// draw (ShadeArea, DrawDotCurve): x has reached the end at single precision,
// or lies within half a step of it or past it.
[[nodiscard]] bool RunHasReachedEnd(double x, float end);

// Where a dotted curve stops: before the dot at an end x, or after the first
// dot whose |y| is above a limit.
struct DotCurveEnd {
    enum class Kind { AtX, BeyondY };
    Kind kind;
    float value;
    static DotCurveEnd AtX(float xEnd) { return {Kind::AtX, xEnd}; }
    static DotCurveEnd BeyondY(float limit) { return {Kind::BeyondY, limit}; }
};

// Dots in ink on y = slope·x + intercept from x0 every 0.01, x a double
// running sum. The end at an x follows RunHasReachedEnd; the limit on |y|
// needs a slope that is not 0.
void DrawDotCurve(PictureBox& box, float slope, float intercept, float x0, DotCurveEnd end);

// A segment in the box's ink, drawn dotted; the draw style returns to solid.
void DrawDottedSegment(PictureBox& box, double x1, double y1, double x2, double y2);

// A small red block marking (x, y): horizontal MarkRed strokes
// (x - 0.15, y + v)-(x + 0.15, y + v) for v = -0.15, growing by 0.05 as a
// double running sum while v <= 0.15 (six strokes: the seventh sum lands just
// above 0.15). `mirrored` runs v from +0.15 downwards instead.
void DrawPointMarker(PictureBox& box, double x, double y, bool mirrored = false);

// Moves a label inside a plot box so that its top-left corner lies at (x, y)
// in the box's user units.
void PlaceLabelAt(Label& label, float x, float y);

} // namespace nbx
