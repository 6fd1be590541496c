#pragma once

#include "editor/frames/TransformFrame.h"

namespace zolt {

// Moves the selection: the outline follows the pointer where it grabbed the
// frame, its top-left corner on the grid when the grid snaps.
class DragFrame final : public TransformFrame {
public:
    void Transform(DrawingObject& object) const override;
    void InvalidateChange(DrawingEditor& editor) const override {
        InvalidateStartAndCurrent(editor);
    }

private:
    void Started(IntPoint press, IntPoint scroll) override;
    CornerSet Follow(IntPoint pointer, const FrameContext& context) override;

    std::int32_t grabX_ = 0;
    std::int32_t grabY_ = 0;
};

} // namespace zolt
