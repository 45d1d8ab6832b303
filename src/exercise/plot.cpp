/*
 * Builds the plotting helpers (frames, axes, tick dots, curves, shaded areas, crosses and markers)
 * on the picture box's frame, clear, line and point calls. The higher helpers all end in
 * DrawSegment or DrawDot, and double coordinates pass through ToSingle first. Runs that step x by
 * 0.01 share RunHasReachedEnd as their stop rule. Draw width and draw style belong to the box, so
 * helpers that change them set them back before returning.
 */
#include "exercise/plot.h"

#include "exercise/colors.h"
#include "exercise/numeric.h"
#include "platform/label.h"

#include <cmath>

namespace nbx {

void PlotFrame(PictureBox& box, float x1, float y1, float x2, float y2) {
    box.SetUserFrame(x1, y1, x2, y2);
}

void ClearPlot(PictureBox& box) {
    box.Cls();
}

void DrawSegment(PictureBox& box, float x1, float y1, float x2, float y2, Ink colour) {
    box.Line(x1, y1, x2, y2, colour);
}

void DrawDot(PictureBox& box, float x, float y, Ink colour) {
    box.PSet(x, y, colour);
}

void DrawBigDot(PictureBox& box, float x, float y, Ink colour) {
    box.setDrawWidth(3);
    DrawDot(box, x, y, colour);
    box.setDrawWidth(1);
}

void DrawAxes(PictureBox& box, float yTop, float yBottom, float xLeft, float xRight) {
    DrawSegment(box, 0, yTop, 0, yBottom);
    DrawSegment(box, xLeft, 0, xRight, 0);
}

void DrawTickDots(PictureBox& box, Axis along, double from, double step, double until,
                  float offset) {
    const auto reached = [&](double v) {
        if (step > 0)
            return v >= until;
        if (step < 0)
            return v <= until;
        // A zero step counts as reached at once, so only the first dot is drawn.
        return true;
    };
    double v = from;
    // The dot is drawn before the test, so the first dot appears even when from already reaches
    // until; from 0, step 1, until 3 draws dots at 0, 1 and 2.
    do {
        const float at = ToSingle(v);
        if (along == Axis::X)
            DrawDot(box, at, offset);
        else
            DrawDot(box, offset, at);
        v += step;
    } while (!reached(v));
}

void DrawFrameTicks(PictureBox& frameBox, double from, double to, double step,
                    const std::function<std::vector<Segment>(double v)>& ticksAt) {
    ForDecimalSteps(from, to, step, [&](double v) {
        for (const Segment& s : ticksAt(v))
            DrawSegmentD(frameBox, s.x1, s.y1, s.x2, s.y2);
    });
}

void DrawSegmentD(PictureBox& box, double x1, double y1, double x2, double y2, Ink colour) {
    DrawSegment(box, ToSingle(x1), ToSingle(y1), ToSingle(x2), ToSingle(y2), colour);
}

void DrawCurve(PictureBox& box, const PlotFunction& f, double x0, double h, double limit,
               Ink colour) {
    double x = x0;
    for (;;) {
        const double xr = x + h;
        const double yl = f(x);
        DrawSegmentD(box, x, yl, xr, f(xr), colour);
        // The test comes after drawing, so the segment whose left end exceeds the limit is still
        // drawn. For f(x) = x, x0 0, h 1 and limit 2, the segments start at 0, 1, 2 and 3, and the
        // run stops at 3. A NaN x also fails xr > x.
        if (std::abs(yl) > limit || std::isnan(yl) || !(xr > x))
            return;
        x = xr;
    }
}

void DrawCross(PictureBox& box, double x, double y, double half, Ink colour) {
    DrawSegmentD(box, x - half, y, x + half, y, colour);
    DrawSegmentD(box, x, y - half, x, y + half, colour);
}

namespace {
constexpr double kRunStep = 0.01;
} // namespace

// With end 1 the run stops at any x above 0.995, so a sum of 0.9999999 ends the run instead of
// adding a column next to 1.
bool RunHasReachedEnd(double x, float end) {
    // Equal at single precision is where the run meets its end; the half step
    // stops a sum that slipped past it without adding a column at the end.
    return ToSingle(x) == end || x > static_cast<double>(end) - kRunStep / 2;
}

void ShadeArea(PictureBox& box, const PlotFunction& f, float a, float b, Ink colour) {
    for (double x = a; !RunHasReachedEnd(x, b); x += kRunStep) {
        const float at = ToSingle(x);
        DrawSegment(box, at, 0, at, ToSingle(f(x)), colour);
    }
}

void DrawDotCurve(PictureBox& box, float slope, float intercept, float x0, DotCurveEnd end) {
    const auto y = [&](double x) { return double(slope) * x + intercept; };
    if (end.kind == DotCurveEnd::Kind::AtX) {
        for (double x = x0; !RunHasReachedEnd(x, end.value); x += kRunStep)
            DrawDot(box, ToSingle(x), ToSingle(y(x)));
        return;
    }
    // The dot is drawn before the limit test, so the first dot beyond the limit appears; this
    // branch ends only through that test.
    for (double x = x0;; x += kRunStep) {
        const double at = y(x);
        DrawDot(box, ToSingle(x), ToSingle(at));
        if (std::abs(at) > end.value)
            return;
    }
}

void DrawDottedSegment(PictureBox& box, double x1, double y1, double x2, double y2) {
    box.setDrawStyle(DrawStyle::Dotted);
    DrawSegmentD(box, x1, y1, x2, y2);
    box.setDrawStyle(DrawStyle::Solid);
}

void DrawPointMarker(PictureBox& box, double x, double y, bool mirrored) {
    constexpr double kHalf = 0.15;
    // Mirrored applies the same offsets with their sign flipped, so the strokes run from y + 0.15
    // downwards.
    for (double v = -kHalf; v <= kHalf; v += 0.05) {
        const double at = mirrored ? y - v : y + v;
        DrawSegmentD(box, x - kHalf, at, x + kHalf, at, MarkRed());
    }
}

void PlaceLabelAt(Label& label, float x, float y) {
    label.setLeft(x);
    label.setTop(y);
}

} // namespace nbx
