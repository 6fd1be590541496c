#pragma once

// The menu command ids both editions send for the same command.
namespace zolt::commands {

// File
inline constexpr int kSave = 103;
inline constexpr int kSaveAs = 104;
inline constexpr int kSavePostScript = 105;
inline constexpr int kSaveAsPostScript = 106;
inline constexpr int kPrint = 107;
inline constexpr int kPrinterSetup = 108;
inline constexpr int kExit = 109;
inline constexpr int kExportSvg = 110;
inline constexpr int kExportPng = 111;
inline constexpr int kExportPdf = 112;

// Edit
inline constexpr int kUndo = 201;
inline constexpr int kCut = 202;
inline constexpr int kCopy = 203;
inline constexpr int kCopyToClipboard = 204;
inline constexpr int kPaste = 205;
inline constexpr int kDelete = 206;
inline constexpr int kRedo = 207;
inline constexpr int kPreferences = 208;

// Objects / Strokes, Text
inline constexpr int kSetupBrushSimple = 301;
inline constexpr int kSetupBrushComplex = 302;
inline constexpr int kAlterUniformly = 303;
inline constexpr int kAlterVariable = 304;
inline constexpr int kMoveStrokes = 305;
inline constexpr int kOutline = 306;
inline constexpr int kTextSetup = 401;
inline constexpr int kTextAlter = 402;
inline constexpr int kTextMove = 403;

// Selectors
inline constexpr int kSelectAll = 701;
inline constexpr int kDeselectAll = 702;
inline constexpr int kToggleAll = 703;

// The Options item stands on the menu bar itself.
inline constexpr int kOptions = 750;

// Help
inline constexpr int kViewManual = 904;
inline constexpr int kAbout = 999;

} // namespace zolt::commands
