#pragma once

#include "model/ObjectCollection.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zolt {

// What an edit is about to alter: some of the selected objects, or the
// drawing as a whole (objects taken out, objects put on top, the selection
// of the others).
enum class ChangeKind : std::uint8_t { SelectedObjects = 0, WholeDrawing = 1 };

// The objects of an edit of kind SelectedObjects: every selected object, or
// the selected ones alters accepts (an edit of the strokes alters no
// selected shape).
struct ChangeScope {
    ChangeKind kind = ChangeKind::SelectedObjects;
    std::function<bool(const DrawingObject&)> alters;

    static ChangeScope Selected() { return {}; }
    static ChangeScope SelectedWhere(std::function<bool(const DrawingObject&)> alters) {
        return {ChangeKind::SelectedObjects, std::move(alters)};
    }
    static ChangeScope WholeDrawing() { return {ChangeKind::WholeDrawing, {}}; }

    // Whether an edit of this scope alters object before it runs (a
    // whole-drawing edit says what it alters as it goes).
    bool Alters(const DrawingObject& object) const;
};

// One edit of a drawing, kept so that it can be taken back. It holds only
// what the edit alters:
//
// SelectedObjects: copies of the selected objects the edit is about to
// alter, taken before it, and their positions. Every copy keeps its
// original's selected flag.
//
//     Change change = Change::Before(ChangeScope::Selected(), drawing);
//     ... the edit alters the selected objects ...
//     change.UndoIn(drawing);   // the drawing is as it was
//
// WholeDrawing: the edit tells the change what it does as it does it: the
// objects it takes out (the change keeps them, with their positions), the
// objects it deselects (their positions); once it is done the change counts
// the objects it put on top.
//
//     Change change = Change::Before(ChangeScope::WholeDrawing(), drawing);
//     change.TakeOut(drawing, stroke);   // cut: the stroke goes...
//     ... both parts are appended ...    // ...its parts come on top
//     change.Complete(drawing);
//     change.UndoIn(drawing);            // the parts go, the stroke is back
class Change {
public:
    Change() = default;

    // The change an edit of scope is about to make in drawing: copies of the
    // selected objects it alters, or, for the whole drawing, where the
    // drawing stands.
    static Change Before(const ChangeScope& scope, const ObjectCollection& drawing);

    // What a whole-drawing edit does, told to its change as it is done. It
    // takes out objects that were in the drawing before it and deselects
    // them; what it puts in goes on top.
    //
    // Takes object out of drawing: the change keeps it, and where it stood.
    void TakeOut(ObjectCollection& drawing, const DrawingObject& object);
    // Deselects the object at position i of drawing: the change keeps where
    // it stood, to select it again.
    void Deselect(ObjectCollection& drawing, std::int32_t i);
    // The edit is done: the objects above those left of the drawing before
    // it are the ones it put on top.
    void Complete(const ObjectCollection& drawing);

    ChangeKind Kind() const { return kind_; }
    // The objects held: copies of the selected ones as they were, or the
    // objects a whole-drawing edit took out. In drawing order, each at its
    // position in the drawing before the edit.
    const ObjectCollection& Objects() const { return objects_; }
    const std::vector<std::int32_t>& Positions() const { return positions_; }
    // How many objects a whole-drawing edit put on top, and the positions of
    // the ones it deselected.
    std::int32_t Appended() const { return appended_; }
    const std::vector<std::int32_t>& Deselected() const { return deselected_; }
    bool HoldsObjects() const { return !objects_.IsEmpty(); }

    // Whether UndoIn has anything to take back: copies to put back, or a
    // whole-drawing edit of a drawing that had objects (one begun on an
    // empty drawing takes nothing back).
    bool CanBeTakenBack() const;

    // Takes the change back in drawing; false when there is nothing to take
    // back, or when the drawing no longer fits the change.
    //
    // SelectedObjects: the copies go back in place of the objects at their
    // positions, and the change holds nothing more. It fits while the
    // selection counts as many objects as it did and each position still
    // holds a selected object.
    //
    // WholeDrawing: the objects put on top go, the ones taken out go back
    // to their positions and the ones deselected are selected again. It fits
    // while the drawing counts as many objects as the edit left. The change
    // then holds nothing more but can be taken back again, changing
    // nothing: the drawing is as the first time left it.
    bool UndoIn(ObjectCollection& drawing);

    // The undo history's way (UndoHistory): the change is taken back and
    // made again, as often as the user steps back and forward, and always
    // holds what the other step needs. Neither copies an object.
    //
    // StepBackIn takes it back. SelectedObjects: the copies and the objects
    // at their positions change places (it fits as UndoIn does; without
    // copies there is nothing to take back). WholeDrawing, even of a drawing
    // that was empty:
    // the objects put on top go into the change, the ones taken out go back
    // to their positions and the ones deselected are selected again (it fits
    // while the drawing counts what the edit left). False when it does not
    // fit or has nothing to take back.
    bool StepBackIn(ObjectCollection& drawing);
    // StepForwardIn makes it again on the drawing StepBackIn left: the
    // objects change places once more, or the objects deselected are
    // deselected, those taken out taken out and those put on top put on top
    // again (it fits while the drawing counts what it did before the edit).
    bool StepForwardIn(ObjectCollection& drawing);
    // Whether the completed change did nothing: it copied no selected
    // object, or put nothing on top, took nothing out and deselected nothing.
    bool AltersNothing() const {
        return kind_ == ChangeKind::SelectedObjects
                   ? !HoldsObjects()
                   : appended_ == 0 && !HoldsObjects() && deselected_.empty();
    }
    // Whether the change is taken back now (after StepBackIn).
    bool IsTakenBack() const { return takenBack_; }
    // About how much memory the change holds: its objects (above all the
    // marks of strokes) and its positions.
    std::size_t HeldBytes() const;

private:
    bool StillFits(const ObjectCollection& drawing) const;
    void PutBackSelected(ObjectCollection& drawing);
    void TakeBackWholeDrawing(ObjectCollection& drawing);
    // Each object held trades places with the one at its position in the
    // drawing (the one taken out kept aside): the edit is taken back, or
    // made again.
    void SwapHeldWithDrawing(ObjectCollection& drawing);
    // Where the object now at position i of the drawing stood before the
    // edit, the objects taken out being below it or not.
    std::int32_t PositionBefore(std::int32_t i) const;

    ChangeKind kind_ = ChangeKind::SelectedObjects;
    ObjectCollection objects_{100, 25};
    std::vector<std::int32_t> positions_;
    // SelectedObjects: how many objects were selected.
    std::int32_t selectedBefore_ = 0;
    // WholeDrawing: how many objects the drawing held before the edit and
    // after it, and what the edit put on top and deselected.
    std::int32_t countBefore_ = 0;
    std::int32_t countAfter_ = 0;
    std::int32_t appended_ = 0;
    std::vector<std::int32_t> deselected_;
    // Stepped back: what the edit put on top, kept to put it there again.
    ObjectCollection putOnTop_{100, 25};
    bool takenBack_ = false;
};

// Appends a copy of object to collection that keeps object's selected flag
// (a plain duplicate of a shape or line always comes out selected).
bool DuplicateKeepingSelection(DrawingObject& object, ObjectCollection& collection);

} // namespace zolt
