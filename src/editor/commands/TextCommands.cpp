/*
 * Carries out the text commands: each runs its dialog over the editor's host window and, once
 * accepted, applies the result. Setup works on the current text entry, while alter, move and edit
 * hand a per-line change to EditSelectedObjects, limited to text lines. The setup and move records
 * live in the editor and carry values between runs; alter and edit start from local values.
 * Without a host window a command does nothing.
 */
#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "editor/commands/SelectedObjectsEdit.h"
#include "editor/tools/TextTool.h"
#include "model/Real48.h"
#include "objects/TextLineDialogs.h"
#include "platform/Cp1252.h"
#include "platform/Window.h"
#include "resources/CommandIds20.h"

#include <memory>
#include <string>

namespace zolt {

namespace {

// 401: the current text font and colour. A face chosen in the list stays
// even when the dialog is cancelled; either way the caret follows the
// current font.
void SetupText(DrawingEditor& editor, const DialogTemplate& dialog) {
    Window* window = editor.HostWindow();
    if (window == nullptr)
        return;
    DialogRecords& records = editor.Records().dialogs;
    TextEntry& entry = records.textEntry;
    TextSetupDialog session(records.textSetup, entry.fonts, entry.current);
    if (editor.GetDesktop().RunDialog(window, dialog, session) == DialogResult::Ok) {
        editor.ChooseTool(ToolKind::Text);
        // ApplyTextSetup needs a canvas. If the window gives none, the Text tool is still chosen
        // but the setup is not applied to the entry.
        if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
            ApplyTextSetup(records.textSetup, entry.current, *canvas);
    }
    editor.Typing().FontChanged();
}

// 402: a face and increments for every selected text line; the dialog
// starts empty every time.
void AlterText(DrawingEditor& editor, const DialogTemplate& dialog) {
    Window* window = editor.HostWindow();
    if (window == nullptr)
        return;
    const FontList& fonts = editor.Records().dialogs.textEntry.fonts;
    TextAlterRecord alter;
    TextAlterDialog session(alter, fonts);
    if (editor.GetDesktop().RunDialog(window, dialog, session) != DialogResult::Ok)
        return;
    // A negative index stands for no face and becomes null. Otherwise the pointer refers into the
    // font list, which must stay unchanged until the edit below is done.
    const FontFace* face = alter.face >= 0 ? &fonts.At(std::size_t(alter.face)) : nullptr;
    EditSelectedObjects(editor, EditedKind::TextLines, [&](DrawingObject& textLine) {
        AlterTextLine(textLine, alter, face, *window);
    });
}

// 403: shifts, then turns about the middle of the selected text lines; the
// parts applied go back to 0 for the next time.
void MoveText(DrawingEditor& editor, const DialogTemplate& dialog) {
    Window* window = editor.HostWindow();
    if (window == nullptr)
        return;
    TextMoveRecord& move = editor.Records().dialogs.textMove;
    TextMoveDialog session(move, editor.GetDesktop().Screen());
    if (editor.GetDesktop().RunDialog(window, dialog, session) != DialogResult::Ok)
        return;
    // The pivot is read once, before any line moves, so all the lines turn about one fixed point.
    // A line centred at (100, 100) with a shift of 50 in x and a turn of 180 degrees goes to (150,
    // 100) and then ends at (50, 100).
    const Point pivot = SelectedCentreOf(editor, EditedKind::TextLines);
    const double dx = move.shiftX;
    const double dy = move.shiftY;
    const bool shift = move.shiftX != 0 || move.shiftY != 0;
    const double angle = move.rotation * DegToRad;
    const bool turn = move.rotation != 0;
    EditSelectedObjects(editor, EditedKind::TextLines, [&](DrawingObject& textLine) {
        if (shift)
            textLine.Shift(dx, dy);
        if (turn)
            textLine.Rotate(angle, pivot.x, pivot.y);
    });
    // Reached only after OK, so a cancelled dialog clears nothing here.
    if (shift)
        move.shiftX = move.shiftY = 0;
    if (turn)
        move.rotation = 0;
}

// 404: new characters for every selected text line, starting from those of
// the first one in drawing order.
void EditText(DrawingEditor& editor, const DialogTemplate& dialog) {
    Window* window = editor.HostWindow();
    if (window == nullptr)
        return;
    // Stays empty when no selected text line is found.
    std::string text;
    for (const DrawingObject& object : editor.Drawing()) {
        if (object.IsSelected() && IsOfKind(object, EditedKind::TextLines)) {
            text = Cp1252ToUtf8(object.GetText());
            break;
        }
    }
    TextEditDialog session(text);
    if (editor.GetDesktop().RunDialog(window, dialog, session) != DialogResult::Ok)
        return;
    // The objects hold Cp1252 while the dialog text is UTF-8. It is converted once, and every
    // selected line gets the same characters.
    const std::string characters = Utf8ToTypedCp1252(text);
    EditSelectedObjects(editor, EditedKind::TextLines, [&](DrawingObject& textLine) {
        textLine.SetText(characters);
        // Layout has to follow SetText so that it works on the new characters, and the bounds come
        // last because they depend on the layout.
        textLine.LayOut(*window);
        textLine.RecomputeBounds();
    });
}

} // namespace

bool TextLinesSelected(const DrawingEditor& editor) {
    for (const DrawingObject& object : editor.Drawing())
        if (object.IsSelected() && IsOfKind(object, EditedKind::TextLines))
            return true;
    return false;
}

// The handlers keep pointers to the templates, not copies, so the templates must outlive the
// table. The edit template may be null, and then its command is not registered at all.
void RegisterTextCommands(CommandTable& table, const TextDialogTemplates& dialogs) {
    using namespace commands;
    const DialogTemplate* setup = &dialogs.setup;
    const DialogTemplate* alter = &dialogs.alter;
    const DialogTemplate* move = &dialogs.move;
    const DialogTemplate* edit = dialogs.edit;
    table.Register(kTextSetup, {[setup](DrawingEditor& e) { SetupText(e, *setup); }, {}});
    table.Register(kTextAlter,
                   {[alter](DrawingEditor& e) { AlterText(e, *alter); }, TextLinesSelected});
    table.Register(kTextMove,
                   {[move](DrawingEditor& e) { MoveText(e, *move); }, TextLinesSelected});
    if (edit != nullptr)
        table.Register(kTextEdit,
                       {[edit](DrawingEditor& e) { EditText(e, *edit); }, TextLinesSelected});
}

} // namespace zolt
