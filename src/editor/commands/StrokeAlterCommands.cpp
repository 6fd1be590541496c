/*
 * Runs the three dialogs that alter brush strokes and applies their answers to the selected ones.
 * Registration ties each command to its dialog template and to one set of records shared by all
 * three. A command asks first and only after OK hands a per-stroke operation to
 * EditSelectedObjects, so a cancelled dialog starts no change.
 */
#include "brush/StrokeEditCommands.h"
#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "editor/commands/SelectedObjectsEdit.h"
#include "resources/CommandIds.h"

namespace zolt {

namespace {

using Records = std::shared_ptr<StrokeEditRecords>;

// Each command runs its dialog and, on OK, its operation on every selected
// stroke inside the common editing frame. (The editor itself ignores every
// command while the left button is held.)

void AlterUniformlyCommand(DrawingEditor& editor, const DialogTemplate& dialog,
                           StrokeEditRecords& records) {
    Window* window = editor.HostWindow();
    // The null test must stay first, since the dialog call dereferences the window.
    if (window == nullptr ||
        !AskUniformAlteration(editor.GetDesktop(), *window, dialog, records.uniform))
        return;
    // The strokes take the applied part of the record, bound by reference; the edit has finished
    // with it before this function returns.
    const UniformAlteration& alteration = records.uniform.applied;
    EditSelectedObjects(editor, EditedKind::Strokes,
                        [&alteration](DrawingObject& o) { AlterUniformly(o, alteration); });
}

void AlterVariableCommand(DrawingEditor& editor, const DialogTemplate& dialog,
                          StrokeEditRecords& records) {
    Window* window = editor.HostWindow();
    if (window == nullptr ||
        !AskVariableAlteration(editor.GetDesktop(), *window, dialog, records.variable))
        return;
    const VariableAlteration& alteration = records.variable.applied;
    EditSelectedObjects(editor, EditedKind::Strokes,
                        [&alteration](DrawingObject& o) { AlterVariably(o, alteration); });
}

void OutlineCommand(DrawingEditor& editor, const DialogTemplate& dialog,
                    StrokeEditRecords& records) {
    Window* window = editor.HostWindow();
    if (window == nullptr || !AskOutline(editor.GetDesktop(), *window, dialog, records.outline))
        return;
    // This refers to the live record, not a copy. The reset below therefore has to come after the
    // edit: done earlier, it would change the values the strokes are about to take.
    const OutlineEntry& entry = records.outline;
    // With no stroke selected nothing happens, and the fields keep their
    // values for next time.
    if (EditSelectedObjects(editor, EditedKind::Strokes,
                            [&entry](DrawingObject& o) { ReshapeOutline(o, entry); }))
        ResetOutline(records.outline);
}

} // namespace

void RegisterStrokeAlterCommands(CommandTable& table, const DialogTemplate& uniform,
                                 const DialogTemplate& variable, const DialogTemplate& outline,
                                 Records records) {
    using namespace commands;
    // A caller that passes records shares them with the commands; without any, a fresh set is made
    // here. Each handler holds its own shared pointer, so the records last as long as any of the
    // three handlers does.
    if (records == nullptr)
        records = std::make_shared<StrokeEditRecords>();
    // The dialog templates are captured by reference, unlike the records, so they must outlive the
    // table's handlers.
    table.Register(kAlterUniformly, {[&uniform, records](DrawingEditor& editor) {
                                         AlterUniformlyCommand(editor, uniform, *records);
                                     },
                                     StrokesSelected, WhileModePending::Waits});
    table.Register(kAlterVariable, {[&variable, records](DrawingEditor& editor) {
                                        AlterVariableCommand(editor, variable, *records);
                                    },
                                    StrokesSelected, WhileModePending::Waits});
    table.Register(kOutline, {[&outline, records](DrawingEditor& editor) {
                                  OutlineCommand(editor, outline, *records);
                              },
                              StrokesSelected, WhileModePending::Waits});
}

} // namespace zolt
