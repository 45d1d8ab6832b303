#include "exercise/plot.h"

#include "exercise/numeric.h"
#include "platform/label.h"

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
        return true;
    };
    double v = from;
    do {
        const auto at = static_cast<float>(v);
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
            DrawSegment(frameBox, static_cast<float>(s.x1), static_cast<float>(s.y1),
                        static_cast<float>(s.x2), static_cast<float>(s.y2));
    });
}

void PlaceLabelAt(Label& label, float x, float y) {
    label.setLeft(x);
    label.setTop(y);
}

} // namespace nbx
