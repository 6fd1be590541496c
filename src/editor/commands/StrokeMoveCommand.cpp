/*
 * Moves, scales, turns and flips the selected strokes as one group from the entries of a single
 * dialog. The dialog edits a record that lives across runs; on OK the record is turned into a set
 * of steps with one common pivot, and EditSelectedObjects applies those steps to each stroke. The
 * record then returns to its defaults.
 */
#include "editor/commands/StrokeMoveCommand.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "editor/commands/SelectedObjectsEdit.h"
#include "model/CheckedDialog.h"
#include "model/Real48.h"
#include "model/TransferBinding.h"
#include "platform/Desktop.h"
#include "resources/CommandIds.h"
#include "resources/StrokeMoveDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace zolt {

namespace {

// The binding works on the record's own fields, so the record must outlive the dialog session.
TransferBinding StrokeMoveBinding(StrokeMoveRecord& r, StrokeShiftLimits limits) {
    namespace id = strokemove;
    TransferBinding binding;
    // The limit holds in both directions: a limit of 1920 admits -1920 to 1920.
    binding.Number(id::kShiftX, r.shiftX, -limits.x, limits.x);
    binding.Number(id::kShiftY, r.shiftY, -limits.y, limits.y);
    // Scales start at 1, so an entry can neither collapse a stroke to nothing nor mirror it;
    // mirroring is left to the flip boxes.
    binding.Number(id::kScaleX, r.scaleX, 1, 999);
    binding.Number(id::kScaleY, r.scaleY, 1, 999);
    binding.Number(id::kRotation, r.rotationDegrees, -180, 180);
    binding.Check(id::kFlipVertically, r.flipVertically);
    binding.Check(id::kFlipHorizontally, r.flipHorizontally);
    return binding;
}

// Worked out once per command and shared by all strokes, so they keep their places relative to
// each other. The defaults are the neutral values, with 100 as unchanged scale.
struct MoveSteps {
    double shiftX = 0, shiftY = 0;
    double scaleX = 100, scaleY = 100;
    double angle = 0;
    bool flip = false;
    std::int16_t flipMode = 0;
    Point pivot;

    // The order matters because the pivot does not follow the shift. Strokes spanning 100 to 200
    // have their pivot at 150; shifted by 50 and scaled to 200 they span 150 to 350, while scaling
    // first would give 100 to 300.
    void ApplyTo(DrawingObject& stroke) const {
        if (shiftX != 0 || shiftY != 0)
            stroke.Shift(shiftX, shiftY);
        if (scaleX != 100 || scaleY != 100)
            stroke.Scale(scaleX, scaleY, pivot.x, pivot.y);
        // One degree is about 0.01745 radians, far above this threshold, so it only filters out an
        // angle that is zero in effect.
        if (std::fabs(angle) > 1e-10)
            stroke.Rotate(angle, pivot.x, pivot.y);
        if (flip)
            stroke.Flip(flipMode, pivot.x, pivot.y);
    }
};

} // namespace

bool RunStrokeMoveDialog(Desktop& desktop, const Window* owner, const DialogTemplate& dialog,
                         StrokeMoveRecord& record, StrokeShiftLimits limits) {
    CheckedDialog session(StrokeMoveBinding(record, limits));
    return desktop.RunDialog(owner, dialog, session) == DialogResult::Ok;
}

void MoveSelectedStrokes(DrawingEditor& editor, StrokeMoveRecord& record) {
    const RealRect before = SelectedBoundsOf(editor, EditedKind::Strokes);
    MoveSteps steps;
    steps.shiftX = std::int16_t(record.shiftX);
    steps.shiftY = std::int16_t(record.shiftY);
    steps.scaleX = std::int16_t(record.scaleX);
    steps.scaleY = std::int16_t(record.scaleY);
    steps.angle = Real48(record.rotationDegrees * DegToRad);
    steps.flip = record.flipVertically == 1 || record.flipHorizontally == 1;
    // The mode takes the value of the vertical box, so a horizontal flip alone goes out as 0. That
    // is why a separate flag says whether to flip at all.
    steps.flipMode = record.flipVertically;
    // The pivot is where the strokes stood before the shift.
    steps.pivot = {(before.left + before.right) / 2.0, (before.top + before.bottom) / 2.0};
    EditSelectedObjects(editor, EditedKind::Strokes,
                        [&steps](DrawingObject& stroke) { steps.ApplyTo(stroke); });
    // Reset so that the next dialog does not offer the same move again; a cancelled dialog never
    // gets here.
    record = StrokeMoveRecord{};
}

void RegisterStrokeMoveCommand(CommandTable& table, const DialogTemplate& dialog,
                               bool shiftWithinScreen) {
    // The record lives as long as the table: one for the whole run.
    auto record = std::make_shared<StrokeMoveRecord>();
    table.Register(commands::kMoveStrokes,
                   {[&dialog, record, shiftWithinScreen](DrawingEditor& editor) {
                        StrokeShiftLimits limits;
                        if (shiftWithinScreen) {
                            // The screen is read at each run, not at registration, so the limits
                            // follow its current size.
                            const ScreenMetrics screen = editor.GetDesktop().Screen();
                            // The shift is applied as a 16-bit number.
                            limits = {std::min<std::int32_t>(screen.width, INT16_MAX),
                                      std::min<std::int32_t>(screen.height, INT16_MAX)};
                        }
                        if (RunStrokeMoveDialog(editor.GetDesktop(), editor.HostWindow(), dialog,
                                                *record, limits))
                            MoveSelectedStrokes(editor, *record);
                    },
                    StrokesSelected, WhileModePending::Waits});
}

} // namespace zolt
