#pragma once

#include "editor/frames/FrameGeometry.h"

namespace zolt {

class DrawingEditor;

// The dotted rectangle a shape tool drags out: from the pressed pixel (never
// snapped) to the pointer (on the grid when it snaps).
class RubberRectangle {
public:
    void Start(IntPoint press, IntPoint scroll);
    void Track(Canvas& canvas, IntPoint pointer, const FrameContext& context);
    // The moving corner in drawing coordinates: the new shape's second corner.
    IntPoint MovingCorner() const { return corner_; }
    IntPoint Anchor() const { return anchor_; }
    // Removes the outline and repaints its area grown by half the new
    // shape's line size and the edition's margin.
    void Finish(DrawingEditor& editor, double lineSize);

private:
    IntPoint anchor_;
    IntPoint corner_;
    bool firstDraw_ = true;
};

} // namespace zolt
