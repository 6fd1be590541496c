#include "editor/Change.h"

namespace zolt {

bool DuplicateKeepingSelection(DrawingObject& object, ObjectCollection& collection) {
    if (!object.DuplicateInto(collection, 0))
        return false;
    collection.Last().SetSelected(object.IsSelected());
    return true;
}

bool ChangeScope::Alters(const DrawingObject& object) const {
    if (kind == ChangeKind::WholeDrawing)
        return true;
    return object.IsSelected() && (!alters || alters(object));
}

Change Change::Before(const ChangeScope& scope, const ObjectCollection& drawing) {
    Change change;
    change.kind_ = scope.kind;
    change.selectedBefore_ = CountSelected(drawing).Total();
    std::int32_t position = 0;
    for (DrawingObject& object : drawing) {
        if (scope.Alters(object) && DuplicateKeepingSelection(object, change.copies_))
            change.positions_.push_back(position);
        ++position;
    }
    return change;
}

bool Change::UndoIn(ObjectCollection& drawing) {
    if (copies_.IsEmpty() || !StillFits(drawing))
        return false;
    if (kind_ == ChangeKind::WholeDrawing) {
        drawing.FreeAll();
        for (DrawingObject& copy : copies_)
            DuplicateKeepingSelection(copy, drawing);
        return true;
    }
    for (const std::int32_t position : positions_)
        drawing.Replace(position, copies_.TakeFirst());
    positions_.clear();
    return true;
}

bool Change::StillFits(const ObjectCollection& drawing) const {
    if (kind_ == ChangeKind::WholeDrawing)
        return true;
    // The copies stand for objects of the selection they were taken from;
    // once that no longer holds, putting them back would lose objects.
    if (CountSelected(drawing).Total() != selectedBefore_)
        return false;
    for (const std::int32_t position : positions_)
        if (position >= drawing.Count() || !drawing.At(position).IsSelected())
            return false;
    return true;
}

} // namespace zolt
