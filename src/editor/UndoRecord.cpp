/*
 * Keeps what Undo needs in one of two ways: with one step the last change stays in change_, with
 * more each completed change moves into history_. Keep comes before an edit and Completed after
 * it, since a step records the selection the edit left.
 */
#include "editor/UndoRecord.h"

namespace zolt {

std::vector<std::int32_t> SelectedPositions(const ObjectCollection& drawing) {
    std::vector<std::int32_t> positions;
    for (std::int32_t i = 0; i < drawing.Count(); ++i)
        if (drawing.At(i).IsSelected())
            positions.push_back(i);
    return positions;
}

void UndoRecord::SetSteps(std::int32_t steps) {
    const bool history = steps > 1;
    // Going from 1 step to 20, or back, changes the way of keeping and forgets everything; 20 to
    // 10 only trims the history.
    if (history != KeepsHistory()) {
        Forget();
        history_.SetSteps(steps);
        ShowState();
        return;
    }
    history_.SetSteps(steps);
    if (history)
        ShowState();
}

void UndoRecord::Keep(Change change) {
    change_ = std::move(change);
    making_ = true;
    if (!KeepsHistory())
        Enable();
}

void UndoRecord::Completed(const ObjectCollection& drawing) {
    change_.Complete(drawing);
    // Without a Keep since the last completed change, making_ is false and no step is added.
    if (!KeepsHistory() || !making_)
        return;
    making_ = false;
    // An edit that altered nothing (no selected object of its kind) is no
    // step: Undo would have nothing to take back.
    if (change_.AltersNothing()) {
        change_ = Change{};
        return;
    }
    // Add counts the bytes itself, so 0 will do here.
    history_.Add({std::move(change_), SelectedPositions(drawing), {}, 0});
    change_ = Change{};
    ShowState();
}

void UndoRecord::EmptyCopies() {
    if (!KeepsHistory())
        change_ = Change{};
}

bool UndoRecord::RestoreInto(ObjectCollection& drawing) {
    if (!change_.UndoIn(drawing))
        return false;
    CountTakenBack(change_);
    return true;
}

void UndoRecord::CountTakenBack(const Change& change) {
    if (change.Kind() == ChangeKind::WholeDrawing)
        ++wholeDrawingsTakenBack_;
}

void UndoRecord::Forget() {
    change_ = Change{};
    // A Completed still to come then adds no step.
    making_ = false;
    history_.Clear();
    enabled_ = false;
    if (showUndo_)
        showUndo_(false);
    if (showRedo_)
        showRedo_(false);
}

void UndoRecord::ShowState() {
    if (showUndo_)
        showUndo_(IsEnabled());
    if (showRedo_)
        showRedo_(IsRedoEnabled());
}

void UndoRecord::Show(bool enabled) {
    // With a history the argument is ignored.
    if (KeepsHistory()) {
        ShowState();
        return;
    }
    enabled_ = enabled;
    if (showUndo_)
        showUndo_(enabled);
}

} // namespace zolt
