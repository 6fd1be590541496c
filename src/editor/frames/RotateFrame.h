#pragma once

#include "editor/frames/TransformFrame.h"

namespace zolt {

// Turns the selection about its centre by the angle the pointer swept round
// it since the press, in whole angle steps when the angle snaps.
class RotateFrame final : public TransformFrame {
public:
    void Transform(DrawingObject& object) const override;
    void InvalidateChange(DrawingEditor& editor) const override {
        InvalidateStartAndSelection(editor);
    }

    // The angle shown now (radians, clockwise on the screen).
    double Angle() const { return angle_; }
    IntPoint Centre() const { return {centreX_, centreY_}; }

private:
    void Started(IntPoint press, IntPoint scroll) override;
    CornerSet Follow(IntPoint pointer, const FrameContext& context) override;

    std::int32_t centreX_ = 0;
    std::int32_t centreY_ = 0;
    double startAngle_ = 0.0;
    // The objects turn by the angle tracked, not one read back from the
    // corners (a flat selection's corners give no angle).
    double angle_ = 0.0;
};

} // namespace zolt
