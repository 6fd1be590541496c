#pragma once

#include "editor/tools/Tool.h"

namespace zolt {

// The three shape tools drag out a rectangle, a rounded rectangle or an
// ellipse with a rubber rectangle; until the shapes arrive in the drawing
// windows they only show their cursors.
class RectangleTool final : public Tool {
public:
    CursorId Cursor() const override { return CursorId::RECT; }
};

class RoundedRectangleTool final : public Tool {
public:
    CursorId Cursor() const override { return CursorId::ROUND_RECT; }
};

class EllipseTool final : public Tool {
public:
    CursorId Cursor() const override { return CursorId::ELLIPSE; }
};

} // namespace zolt
