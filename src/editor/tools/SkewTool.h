#pragma once

#include "editor/tools/Tool.h"

namespace zolt {

// Skews the selection with the skew frame (the frame comes with its own
// type; until then the tool only shows its cursor).
class SkewTool final : public Tool {
public:
    CursorId Cursor() const override { return CursorId::SKEW; }
};

} // namespace zolt
