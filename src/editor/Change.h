#pragma once

#include "model/ObjectCollection.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zolt {

// What an edit is about to alter: some of the selected objects, or the
// drawing as a whole (objects added, removed or put in another order).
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

    // Whether an edit of this scope alters object.
    bool Alters(const DrawingObject& object) const;
};

// One edit of a drawing, kept so that it can be taken back: the objects it
// is about to alter, by their positions in the drawing, and copies of them
// as they were before it. Every copy keeps its original's selected flag, so
// taking the change back restores the selection too.
//
//     Change change = Change::Before(ChangeScope::Selected(), drawing);
//     ... the edit alters the selected objects ...
//     change.UndoIn(drawing);   // the drawing is as it was
class Change {
public:
    Change() = default;

    // Copies of what an edit of scope is about to alter in drawing: the
    // selected objects it alters, or every object.
    static Change Before(const ChangeScope& scope, const ObjectCollection& drawing);

    ChangeKind Kind() const { return kind_; }
    // The copies, in drawing order, and where their originals stand.
    const ObjectCollection& Copies() const { return copies_; }
    const std::vector<std::int32_t>& Positions() const { return positions_; }
    bool HoldsObjects() const { return !copies_.IsEmpty(); }

    // Takes the change back in drawing; false when there is nothing to put
    // back, or when the drawing no longer fits the change.
    //
    // SelectedObjects: the copies go back in place of the objects at their
    // positions, and the change holds nothing more. It fits while the
    // selection counts as many objects as it did and each position still
    // holds a selected object. WholeDrawing: the drawing is replaced by
    // copies of the copies, which stay (the change can be taken back
    // again).
    bool UndoIn(ObjectCollection& drawing);

private:
    bool StillFits(const ObjectCollection& drawing) const;

    ChangeKind kind_ = ChangeKind::SelectedObjects;
    ObjectCollection copies_{100, 25};
    std::vector<std::int32_t> positions_;
    std::int32_t selectedBefore_ = 0;
};

// Appends a copy of object to collection that keeps object's selected flag
// (a plain duplicate of a shape or line always comes out selected).
bool DuplicateKeepingSelection(DrawingObject& object, ObjectCollection& collection);

} // namespace zolt
