#pragma once

#include "resources/CommandIds.h"

// The menu command ids of the 2.0 edition, as the "ZOLT" menu and the
// EDIT_HOT_KEYS accelerators send them: those both editions share, and these.
namespace zolt::commands {

// File
inline constexpr int kNew = 24331;
inline constexpr int kOpen = 24332;

// Tools
inline constexpr int kPointerTool = 251;
inline constexpr int kSkewTool = 252;
inline constexpr int kCutStrokeTool = 253;
inline constexpr int kJoinStrokesTool = 254;
inline constexpr int kLookTool = 255;
inline constexpr int kCalligraphicBrushSimple = 260;
inline constexpr int kCalligraphicBrushComplex = 261;
inline constexpr int kNormalBrushSimple = 262;
inline constexpr int kNormalBrushComplex = 263;
inline constexpr int kRectangleTool = 270;
inline constexpr int kRoundedRectangleTool = 271;
inline constexpr int kEllipseTool = 272;
inline constexpr int kLineTool = 280;
inline constexpr int kTextTool = 290;

// Objects / Shapes, Lines, Text
inline constexpr int kShapeSetup = 321;
inline constexpr int kShapeAlter = 322;
inline constexpr int kShapeMove = 323;
inline constexpr int kLineSetup = 341;
inline constexpr int kLineAlter = 342;
inline constexpr int kLineMove = 343;
inline constexpr int kTextEdit = 404;

// View
inline constexpr int kZoomIn = 801;
inline constexpr int kZoomOut = 802;
inline constexpr int kActualSize = 803;
inline constexpr int kZoomToDrawing = 804;
inline constexpr int kZoomToSelection = 805;

// Windows
inline constexpr int kCascade = 24337;
inline constexpr int kTile = 24336;
inline constexpr int kArrangeIcons = 24335;
inline constexpr int kCloseAll = 24338;

} // namespace zolt::commands
