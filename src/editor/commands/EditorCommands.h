#pragma once

#include "editor/commands/CommandTable.h"
#include "platform/DialogTemplate.h"

#include <memory>

namespace zolt {

struct StrokeEditRecords;

// The commands each feature of the editor adds to a table. An edition builds
// its table from these and adds its own.

// Undo, Cut, Copy, Paste, Delete and Redo (201-207 without 204).
void RegisterEditCommands(CommandTable& table);
// Select All, De-select All and Toggle All (701-703).
void RegisterSelectionCommands(CommandTable& table);
// Open (the edition's id) and the four saves (103-106).
void RegisterFileCommands(CommandTable& table, int openId);
// The Tools menu (251-290).
void RegisterToolCommands(CommandTable& table);
// The two brush setup dialogs (301, 302), with the edition's templates.
void RegisterBrushSetupCommands(CommandTable& table, const DialogTemplate& uniform,
                                const DialogTemplate& variable);
// What those two commands do, for a window that answers them itself: the
// dialog over the editor's window, and on OK the brush tool.
void SetUpUniformBrush(DrawingEditor& editor, const DialogTemplate& dialog);
void SetUpVariableBrush(DrawingEditor& editor, const DialogTemplate& dialog);
// Alter Uniformly, Alter Variable and Outline of the strokes menu (303, 304,
// 306), with the edition's templates. The dialogs' records live as long as
// the table (one for the whole run); a caller that wants to see them passes
// its own.
void RegisterStrokeAlterCommands(CommandTable& table, const DialogTemplate& uniform,
                                 const DialogTemplate& variable, const DialogTemplate& outline,
                                 std::shared_ptr<StrokeEditRecords> records = nullptr);

// Move... of the strokes menu (305), with the edition's STROKE_MOVE: shifts
// of at most 999 either way, or (the 1.5 edition) of the screen's width and
// height.
void RegisterStrokeMoveCommand(CommandTable& table, const DialogTemplate& dialog,
                               bool shiftWithinScreen = false);

// Setup, Alter and Move of the Shapes and Lines menus (321-323, 341-343).
void RegisterShapeLineCommands(CommandTable& table);

// Print (107) with the edition's PRINT_GRAPHIC and CANCEL_PRINT, and
// Printer Setup (108). The print scaling is one for the whole run.
void RegisterPrintCommands(CommandTable& table, const DialogTemplate& printGraphic,
                           const DialogTemplate& cancelPrint);
// Export as SVG, PNG and PDF (110-112), each asking for its file and then
// EXPORT (the edition's template) for what to write.
void RegisterExportCommands(CommandTable& table, const DialogTemplate& exportDialog);
// Copy to Windows Clipboard (204).
void RegisterClipboardCommand(CommandTable& table);
// The View menu of the 2.0 edition: Zoom In, Zoom Out, Actual Size, Zoom
// to Drawing and Zoom to Selection (801-805).
void RegisterViewCommands(CommandTable& table);
// The templates of the Text menu's dialogs, as the edition has them.
struct TextDialogTemplates {
    const DialogTemplate& setup;          // TEXT_SETUP
    const DialogTemplate& alter;          // TEXT_ALTER
    const DialogTemplate& move;           // TEXT_MOVE
    const DialogTemplate* edit = nullptr; // TEXT_EDIT, where the menu has Edit...
};
// The Text menu: Setup, Alter, Move and, with its template, Edit (401-404).
// The templates must outlive the table.
void RegisterTextCommands(CommandTable& table, const TextDialogTemplates& dialogs);

// Enable rules the menu update shares.
bool AnySelected(const DrawingEditor& editor);
bool HoldsObjects(const DrawingEditor& editor);
bool StrokesSelected(const DrawingEditor& editor);
bool TextLinesSelected(const DrawingEditor& editor);

} // namespace zolt
