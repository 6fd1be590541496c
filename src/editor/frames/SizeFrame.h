#pragma once

#include "editor/frames/TransformFrame.h"

namespace zolt {

// Resizes the selection by one of its eight handles: a corner handle keeps
// the start proportions, an edge handle moves one side (on the grid when it
// snaps). The release scales about the opposite corner or the middle of the
// opposite edge.
//
// A selection flat in one direction keeps 100 % in it; its corner handles
// then move only the other direction, as that direction's edge handle would.
// A frame squeezed to no width or height applies nothing.
class SizeFrame final : public TransformFrame {
public:
    // handle: 0..7, the corners from top left clockwise, then the middles of
    // the top, right, bottom and left edges.
    void SetHandle(int handle) { handle_ = handle; }

    bool Applies() const override;
    void Transform(DrawingObject& object) const override;
    void InvalidateChange(DrawingEditor& editor) const override {
        InvalidateStartAndCurrent(editor);
    }

    // The percentages and the pivot the release scales by.
    struct Scaling {
        double sx = 100.0;
        double sy = 100.0;
        Point pivot;
    };
    Scaling ScalingNow() const;

private:
    void Started(IntPoint press, IntPoint scroll) override;
    CornerSet Follow(IntPoint pointer, const FrameContext& context) override;
    // The handle as it acts on this selection (see above).
    int EffectiveHandle() const;
    void KeepProportions(int handle, double& x, double& y) const;

    int handle_ = 0;
    std::int32_t offX1_ = 0;
    std::int32_t offY1_ = 0;
    std::int32_t offX2_ = 0;
    std::int32_t offY2_ = 0;
};

} // namespace zolt
