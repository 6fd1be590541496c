#pragma once

// The menu command ids of the 2.0 edition, as the "ZOLT" menu and the
// EDIT_HOT_KEYS accelerators send them.
namespace zolt::commands {

// File
inline constexpr int kNew = 24331;
inline constexpr int kOpen = 24332;
inline constexpr int kSave = 103;
inline constexpr int kSaveAs = 104;
inline constexpr int kSavePostScript = 105;
inline constexpr int kSaveAsPostScript = 106;
inline constexpr int kPrint = 107;
inline constexpr int kPrinterSetup = 108;
inline constexpr int kExit = 109;

// Edit
inline constexpr int kUndo = 201;
inline constexpr int kCut = 202;
inline constexpr int kCopy = 203;
inline constexpr int kCopyToClipboard = 204;
inline constexpr int kPaste = 205;
inline constexpr int kDelete = 206;

// Tools
inline constexpr int kPointerTool = 251;
inline constexpr int kSkewTool = 252;
inline constexpr int kCalligraphicBrushSimple = 260;
inline constexpr int kCalligraphicBrushComplex = 261;
inline constexpr int kNormalBrushSimple = 262;
inline constexpr int kNormalBrushComplex = 263;
inline constexpr int kRectangleTool = 270;
inline constexpr int kRoundedRectangleTool = 271;
inline constexpr int kEllipseTool = 272;
inline constexpr int kLineTool = 280;
inline constexpr int kTextTool = 290;

// Objects / Strokes
inline constexpr int kSetupBrushSimple = 301;
inline constexpr int kSetupBrushComplex = 302;
inline constexpr int kAlterUniformly = 303;
inline constexpr int kAlterVariable = 304;
inline constexpr int kMoveStrokes = 305;
inline constexpr int kOutline = 306;
// Objects / Shapes, Lines, Text
inline constexpr int kShapeSetup = 321;
inline constexpr int kShapeAlter = 322;
inline constexpr int kShapeMove = 323;
inline constexpr int kLineSetup = 341;
inline constexpr int kLineAlter = 342;
inline constexpr int kLineMove = 343;
inline constexpr int kTextSetup = 401;
inline constexpr int kTextAlter = 402;
inline constexpr int kTextMove = 403;
inline constexpr int kTextEdit = 404;

// Selectors
inline constexpr int kSelectAll = 701;
inline constexpr int kDeselectAll = 702;
inline constexpr int kToggleAll = 703;

// The Options item stands on the menu bar itself.
inline constexpr int kOptions = 750;

// Windows
inline constexpr int kCascade = 24337;
inline constexpr int kTile = 24336;
inline constexpr int kArrangeIcons = 24335;
inline constexpr int kCloseAll = 24338;

// Help
inline constexpr int kViewManual = 904;
inline constexpr int kAbout = 999;

} // namespace zolt::commands
