#pragma once

#include "editor/Change.h"
#include "editor/UndoHistory.h"

#include <cstdint>
#include <functional>

namespace zolt {

// What Undo and Redo of a drawing take back and make again. This is the
// only place that enables or grays Undo and Redo; it tells the menu through
// showUndo and showRedo.
//
// With one undo step (the preference's default) it is the one level of
// undo: the last change made, and whether Undo is offered, which the
// commands decide (Enable, Gray; EmptyCopies forgets the change). There is
// no Redo.
//
// With more steps each change completed goes onto the UndoHistory, Undo is
// offered while a step can be undone and Redo while one can be made again;
// selecting forgets nothing, and Enable, Gray and EmptyCopies change
// nothing.
class UndoRecord {
public:
    using Kind = ChangeKind;

    explicit UndoRecord(std::function<void(bool)> showUndo = {},
                        std::function<void(bool)> showRedo = {})
        : showUndo_(std::move(showUndo)), showRedo_(std::move(showRedo)) {}

    // How many changes Undo takes back one after another. Between one step
    // and more (either way) what could be undone is forgotten; from more
    // steps to fewer the oldest go.
    void SetSteps(std::int32_t steps);
    bool KeepsHistory() const { return history_.Steps() > 1; }

    // The change an edit is making: kept as the one Undo takes back (the one
    // kept before is forgotten; Undo is offered), or, with a history, until
    // Completed puts it on the history.
    void Keep(Change change);
    // The edit is done: its change learns what it put on top, and goes onto
    // the history.
    void Completed(const ObjectCollection& drawing);

    // One level: forgets the change and what it holds (every change of the
    // selection does); Undo's state stays as it is.
    void EmptyCopies();
    // Whether the change has anything for Undo to take back.
    bool CanTakeBack() const { return change_.CanBeTakenBack(); }
    Kind GetKind() const { return change_.Kind(); }
    const Change& LastChange() const { return change_; }
    // The change kept last, while its edit is still telling it what it does
    // (a whole-drawing edit, see Change).
    Change& ChangeBeingMade() { return change_; }

    void Enable() { Show(true); }
    void Gray() { Show(false); }
    bool IsEnabled() const { return KeepsHistory() ? history_.CanUndo() : enabled_; }
    bool IsRedoEnabled() const { return KeepsHistory() && history_.CanRedo(); }

    // One level: takes the last change back in drawing (Change::UndoIn);
    // false when there was nothing to take back.
    bool RestoreInto(ObjectCollection& drawing);
    // With a history: the steps, which Undo and Redo walk (they call
    // CountTakenBack and ShowState).
    UndoHistory& History() { return history_; }
    const UndoHistory& History() const { return history_; }
    // Forgets everything that could be undone or made again (a new or
    // opened drawing); Undo and Redo are grayed.
    void Forget();
    // Shows Undo and Redo as the history offers them.
    void ShowState();

    // How many whole-drawing changes have been taken back (or, with a
    // history, made again). Each one puts the drawing back as it was: an
    // object chosen in it before is not one of its objects any more, even
    // where the same object stands again.
    std::uint32_t WholeDrawingsTakenBack() const { return wholeDrawingsTakenBack_; }
    void CountTakenBack(const Change& change);

private:
    void Show(bool enabled);

    Change change_;
    bool enabled_ = false;
    bool making_ = false;                      // a change is kept and not completed yet
    UndoHistory history_;
    std::uint32_t wholeDrawingsTakenBack_ = 0;
    std::function<void(bool)> showUndo_;
    std::function<void(bool)> showRedo_;
};

// The positions of the selected objects of drawing, in drawing order.
std::vector<std::int32_t> SelectedPositions(const ObjectCollection& drawing);

} // namespace zolt
