#pragma once

#include "platform/Canvas.h"

#include <initializer_list>

namespace zolt {

// A point of a button's face in a 16 x 16 grid, scaled into the button.
struct FacePoint {
    int x;
    int y;
};

// The small line drawing on a panel button, in the ink pen, on a grid of
// 16 x 16 inside the button's border.
class ButtonFace {
public:
    ButtonFace(Canvas& canvas, const IntRect& r) : canvas_(canvas), r_(r.Inflate(-4)) {}

    IntPoint At(FacePoint p) const {
        return {r_.left + p.x * r_.Width() / 16, r_.top + p.y * r_.Height() / 16};
    }
    void Line(FacePoint a, FacePoint b);
    // A line with a head of two short strokes at to.
    void Arrow(FacePoint from, FacePoint to);
    void Box(FacePoint a, FacePoint b);
    // A polyline through up to eight points.
    void Curve(std::initializer_list<FacePoint> points);
    // The red bar beneath the nib of a variable brush.
    void ColourBar();

private:
    Canvas& canvas_;
    IntRect r_;
};

// Draws panel button b inside r: a raised border and its face.
void DrawButtonFace(Canvas& canvas, const IntRect& r, int b);

} // namespace zolt
