#pragma once

#include "editor/frames/FrameGeometry.h"

namespace zolt {

class DrawingEditor;

// The dotted line the line tool drags out, in client coordinates: from the
// press to the pointer, its direction in whole angle steps when the angle
// snaps (the length stays the pointer's distance).
class RubberLine {
public:
    // The end starts at the press too, so a click without a move never
    // shows or uses the previous line's end.
    void Start(IntPoint press);
    void Track(Canvas& canvas, IntPoint pointer, const FrameContext& context);
    IntPoint StartPoint() const { return start_; }
    IntPoint EndPoint() const { return end_; }
    // Removes the line and repaints its area grown by half the new line's
    // size and the edition's margin.
    void Finish(DrawingEditor& editor, double lineSize);

private:
    IntPoint start_;
    IntPoint end_;
    bool firstDraw_ = true;
};

} // namespace zolt
