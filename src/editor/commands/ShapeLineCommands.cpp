#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "editor/commands/SelectedObjectsEdit.h"
#include "model/CheckedDialog.h"
#include "objects/ShapeLineBindings.h"
#include "resources/CommandIds20.h"
#include "resources/ShapeLineDialogs.h"

namespace zolt {

namespace {

// Runs one of the object dialogs over the active drawing window; true on OK.
bool RunDialog(DrawingEditor& editor, const DialogTemplate& dialog, TransferBinding binding) {
    const Window* window = editor.HostWindow();
    if (window == nullptr)
        return false;
    CheckedDialog session(std::move(binding));
    return editor.GetDesktop().RunDialog(window, dialog, session) == DialogResult::Ok;
}

// Alter: every selected object of the kind takes the increments; with
// nothing to add the objects stay as they are, though the command still
// keeps undo copies and repaints, as every edit does.
void AlterSelected(DrawingEditor& editor, EditedKind kind, const ObjectIncrements& increments,
                   bool changes) {
    EditSelectedObjects(editor, kind, [&](DrawingObject& object) {
        if (changes)
            object.AlterByIncrements(increments);
    });
}

// Move: the shift, then the scale about the centre the selected objects of
// the kind had before the move. Each part that was applied returns to its
// neutral value.
void MoveSelected(DrawingEditor& editor, EditedKind kind, ObjectMoveEntry& move) {
    const Point pivot = SelectedCentreOf(editor, kind);
    const bool shifts = move.Shifts();
    const bool scales = move.Scales();
    const auto dx = std::int16_t(move.dx);
    const auto dy = std::int16_t(move.dy);
    const auto sx = std::int16_t(move.sx);
    const auto sy = std::int16_t(move.sy);
    const bool applied = EditSelectedObjects(editor, kind, [&](DrawingObject& object) {
        if (shifts)
            object.Shift(dx, dy);
        if (scales)
            object.Scale(sx, sy, pivot.x, pivot.y);
    });
    if (!applied)
        return;
    if (shifts)
        move.dx = move.dy = 0;
    if (scales)
        move.sx = move.sy = 100;
}

void ShapeSetup(DrawingEditor& editor) {
    ShapeDialogRecords& shapes = editor.Records().dialogs.shapes;
    if (!RunDialog(editor, ShapeSetupDialog(), ShapeSetupBinding(shapes.setup)))
        return;
    shapes.settings = shapes.setup.ToSettings();
    editor.ChooseTool(ToolKind::Rectangle);
}

void ShapeAlter(DrawingEditor& editor) {
    ShapeAlterEntry& alter = editor.Records().dialogs.shapes.alter;
    if (RunDialog(editor, ShapeAlterDialog(), ShapeAlterBinding(alter)))
        AlterSelected(editor, EditedKind::Shapes, alter.ToIncrements(), alter.ChangesAnything());
}

void ShapeMove(DrawingEditor& editor) {
    ObjectMoveEntry& move = editor.Records().dialogs.shapes.move;
    if (RunDialog(editor, ShapeMoveDialog(), ObjectMoveBinding(move)))
        MoveSelected(editor, EditedKind::Shapes, move);
}

// Setting up lines leaves the tool as it is.
void LineSetup(DrawingEditor& editor) {
    LineDialogRecords& lines = editor.Records().dialogs.lines;
    if (RunDialog(editor, LineSetupDialog(), LineSetupBinding(lines.setup)))
        lines.settings = lines.setup.ToSettings();
}

void LineAlter(DrawingEditor& editor) {
    LineAlterEntry& alter = editor.Records().dialogs.lines.alter;
    if (RunDialog(editor, LineAlterDialog(), LineAlterBinding(alter)))
        AlterSelected(editor, EditedKind::Lines, alter.ToIncrements(), alter.ChangesAnything());
}

void LineMove(DrawingEditor& editor) {
    ObjectMoveEntry& move = editor.Records().dialogs.lines.move;
    if (RunDialog(editor, LineMoveDialog(), ObjectMoveBinding(move)))
        MoveSelected(editor, EditedKind::Lines, move);
}

bool ShapesSelected(const DrawingEditor& editor) {
    return AnySelectedOf(editor, EditedKind::Shapes);
}

bool LinesSelected(const DrawingEditor& editor) {
    return AnySelectedOf(editor, EditedKind::Lines);
}

} // namespace

void RegisterShapeLineCommands(CommandTable& table) {
    using namespace commands;
    table.Register(kShapeSetup, {ShapeSetup, {}});
    table.Register(kShapeAlter, {ShapeAlter, ShapesSelected});
    table.Register(kShapeMove, {ShapeMove, ShapesSelected});
    table.Register(kLineSetup, {LineSetup, {}});
    table.Register(kLineAlter, {LineAlter, LinesSelected});
    table.Register(kLineMove, {LineMove, LinesSelected});
}

} // namespace zolt
