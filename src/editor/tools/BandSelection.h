#pragma once

#include "platform/IntGeometry.h"

namespace zolt {

class DrawingEditor;

// The pointer tool's rubber band, with nothing selected: a press on empty
// drawing arms it, the first move shows a dotted rectangle (in XOR, like
// the other rubber bands) from the pressed pixel to the pointer, and the
// release takes it away and selects every object whose bounds lie wholly
// inside it. A press and release without a move stays a click.
class BandSelection {
public:
    explicit BandSelection(DrawingEditor& editor) : editor_(editor) {}

    // The press at p (client coordinates) may start a band.
    void Arm(IntPoint p);
    bool IsArmed() const { return armed_; }
    // The pointer moved with the button held: the band shows, or follows.
    void Track(IntPoint p);
    // The release: the band goes and what lies inside it is selected. False
    // when no band was shown (the press and release were a click).
    bool Release();
    // The band goes without selecting anything (Escape).
    void Cancel();

    // The rectangle's corners in drawing coordinates, as last shown.
    IntPoint Anchor() const { return anchor_; }
    IntPoint Corner() const { return corner_; }

private:
    void XorBand();
    IntRect Band() const;

    DrawingEditor& editor_;
    IntPoint anchor_;
    IntPoint corner_;
    bool armed_ = false;
    bool shown_ = false;
};

} // namespace zolt
