#pragma once

#include "editor/commands/CommandTable.h"
#include "platform/DialogTemplate.h"

namespace zolt {

// The commands each feature of the editor adds to a table. An edition builds
// its table from these and adds its own.

// Undo, Cut, Copy, Paste and Delete (201-206 without 204).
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

// The templates of the Text menu's dialogs, as the edition has them.
struct TextDialogTemplates {
    const DialogTemplate& setup; // TEXT_SETUP
    const DialogTemplate& alter; // TEXT_ALTER
    const DialogTemplate& move;  // TEXT_MOVE
    const DialogTemplate& edit;  // TEXT_EDIT
};
// The Text menu: Setup, Alter, Move and Edit (401-404). The templates must
// outlive the table.
void RegisterTextCommands(CommandTable& table, const TextDialogTemplates& dialogs);

// Enable rules the menu update shares.
bool AnySelected(const DrawingEditor& editor);
bool HoldsObjects(const DrawingEditor& editor);
bool StrokesSelected(const DrawingEditor& editor);
bool TextLinesSelected(const DrawingEditor& editor);

} // namespace zolt
