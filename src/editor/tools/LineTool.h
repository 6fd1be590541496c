#pragma once

#include "editor/tools/Tool.h"

namespace zolt {

// Drags out a straight line with a rubber line (not yet in the drawing
// windows: it only shows its cursor).
class LineTool final : public Tool {
public:
    CursorId Cursor() const override { return CursorId::LINE; }
};

} // namespace zolt
