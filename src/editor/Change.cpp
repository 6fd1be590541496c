#include "editor/Change.h"

#include <algorithm>

namespace zolt {

bool DuplicateKeepingSelection(DrawingObject& object, ObjectCollection& collection) {
    if (!object.DuplicateInto(collection, 0))
        return false;
    collection.Last().SetSelected(object.IsSelected());
    return true;
}

bool ChangeScope::Alters(const DrawingObject& object) const {
    if (kind == ChangeKind::WholeDrawing)
        return false;
    return object.IsSelected() && (!alters || alters(object));
}

Change Change::Before(const ChangeScope& scope, const ObjectCollection& drawing) {
    Change change;
    change.kind_ = scope.kind;
    change.selectedBefore_ = CountSelected(drawing).Total();
    change.countBefore_ = drawing.Count();
    change.countAfter_ = drawing.Count();
    std::int32_t position = 0;
    for (DrawingObject& object : drawing) {
        if (scope.Alters(object) && DuplicateKeepingSelection(object, change.objects_))
            change.positions_.push_back(position);
        ++position;
    }
    return change;
}

std::int32_t Change::PositionBefore(std::int32_t i) const {
    std::int32_t position = i;
    for (const std::int32_t out : positions_)
        if (out <= position)
            ++position;
    return position;
}

void Change::TakeOut(ObjectCollection& drawing, const DrawingObject& object) {
    const std::int32_t i = drawing.PositionOf(object);
    if (i < 0)
        return;
    const std::int32_t before = PositionBefore(i);
    const auto at = std::lower_bound(positions_.begin(), positions_.end(), before);
    const std::int32_t held = std::int32_t(at - positions_.begin());
    // It held what the drawing held: there is room for it.
    if (objects_.Insert(held, drawing.TakeAt(i)))
        positions_.insert(at, before);
}

void Change::Deselect(ObjectCollection& drawing, std::int32_t i) {
    drawing.At(i).SetSelected(false);
    deselected_.push_back(PositionBefore(i));
}

void Change::Complete(const ObjectCollection& drawing) {
    if (kind_ != ChangeKind::WholeDrawing)
        return;
    countAfter_ = drawing.Count();
    appended_ = countAfter_ - (countBefore_ - objects_.Count());
}

bool Change::CanBeTakenBack() const {
    if (kind_ == ChangeKind::WholeDrawing)
        return countBefore_ > 0;
    return HoldsObjects();
}

bool Change::UndoIn(ObjectCollection& drawing) {
    if (!CanBeTakenBack() || !StillFits(drawing))
        return false;
    if (kind_ == ChangeKind::WholeDrawing)
        TakeBackWholeDrawing(drawing);
    else
        PutBackSelected(drawing);
    return true;
}

void Change::PutBackSelected(ObjectCollection& drawing) {
    for (const std::int32_t position : positions_)
        drawing.Replace(position, objects_.TakeFirst());
    positions_.clear();
}

void Change::TakeBackWholeDrawing(ObjectCollection& drawing) {
    for (; appended_ > 0; --appended_)
        drawing.TakeAt(drawing.Count() - 1);
    // In drawing order, each lands where it stood; the drawing held them
    // all before, so there is room.
    for (const std::int32_t position : positions_) {
        [[maybe_unused]] const bool inserted = drawing.Insert(position, objects_.TakeFirst());
    }
    for (const std::int32_t position : deselected_)
        drawing.At(position).SetSelected(true);
    positions_.clear();
    deselected_.clear();
    countAfter_ = countBefore_;
}

bool Change::StillFits(const ObjectCollection& drawing) const {
    if (kind_ == ChangeKind::WholeDrawing)
        return drawing.Count() == countAfter_;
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
