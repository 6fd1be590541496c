#pragma once

#include "editor/frames/TransformFrame.h"

namespace zolt {

// Slants the selection: the top edge follows the pointer's horizontal
// movement since the first move, the bottom edge moves the other way, the
// middle stays.
class SkewFrame final : public TransformFrame {
public:
    void Transform(DrawingObject& object) const override;
    void InvalidateChange(DrawingEditor& editor) const override {
        InvalidateStartAndSelection(editor);
    }

private:
    CornerSet Follow(IntPoint pointer, const FrameContext& context) override;

    double startX_ = 0.0;
};

} // namespace zolt
