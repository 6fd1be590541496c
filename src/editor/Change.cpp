#include "editor/Change.h"

#include "brush/MarkCollection.h"

#include <algorithm>
#include <memory>

namespace zolt {

namespace {

using HeldObjects = std::vector<std::unique_ptr<DrawingObject>>;

// Every object of the collection, in order; the collection is left empty.
// Taken from the top down, so that nothing moves.
HeldObjects TakeAll(ObjectCollection& collection) {
    HeldObjects all(std::size_t(collection.Count()));
    for (std::int32_t i = collection.Count() - 1; i >= 0; --i)
        all[std::size_t(i)] = collection.TakeAt(i);
    return all;
}

// Appends objects the collection held before (there is room for them).
void AppendAll(ObjectCollection& collection, HeldObjects objects) {
    for (std::unique_ptr<DrawingObject>& object : objects) {
        [[maybe_unused]] const bool appended = collection.Append(std::move(object));
    }
}

// An object the change keeps out of the drawing is not painted: what its
// strokes keep for painting goes.
void KeepAside(DrawingObject& object) {
    if (MarkCollection* marks = object.GetMarks())
        marks->DropQuads();
}

std::size_t ObjectBytes(const DrawingObject& object) {
    // The object itself, its font or its few points, roughly; a stroke's
    // marks are most of what a drawing holds.
    constexpr std::size_t kObjectBytes = 256;
    const MarkCollection* marks = object.GetMarks();
    return kObjectBytes + (marks ? marks->Marks().capacity() * sizeof(BrushMark) : 0);
}

template <typename Value> std::size_t VectorBytes(const std::vector<Value>& values) {
    return values.capacity() * sizeof(Value);
}

} // namespace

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
    change.countBefore_ = drawing.Count();
    change.countAfter_ = drawing.Count();
    // A whole-drawing edit says what it does as it goes: nothing of the
    // drawing is looked at now, so an edit that adds a few objects (a
    // paste) costs the same in any drawing.
    if (scope.kind == ChangeKind::WholeDrawing)
        return change;
    change.selectedBefore_ = CountSelected(drawing).Total();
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

bool Change::StepBackIn(ObjectCollection& drawing) {
    // Unlike Undo's, a whole-drawing change of an empty drawing (the first
    // object drawn) steps back too.
    if (takenBack_ || !StillFits(drawing) ||
        (kind_ == ChangeKind::SelectedObjects && !HoldsObjects()))
        return false;
    if (kind_ == ChangeKind::SelectedObjects) {
        SwapHeldWithDrawing(drawing);
    } else {
        HeldObjects left = TakeAll(drawing);
        HeldObjects onTop(std::make_move_iterator(left.end() - appended_),
                          std::make_move_iterator(left.end()));
        left.resize(left.size() - std::size_t(appended_));
        for (const std::unique_ptr<DrawingObject>& object : onTop)
            KeepAside(*object);
        AppendAll(putOnTop_, std::move(onTop));
        // The objects taken out go back between those left, each to where
        // it stood.
        HeldObjects takenOut = TakeAll(objects_);
        std::size_t nextLeft = 0;
        std::size_t nextTaken = 0;
        for (std::int32_t i = 0; i < countBefore_; ++i) {
            const bool wasTakenOut = nextTaken < positions_.size() && positions_[nextTaken] == i;
            auto& from = wasTakenOut ? takenOut[nextTaken++] : left[nextLeft++];
            [[maybe_unused]] const bool appended = drawing.Append(std::move(from));
        }
        for (const std::int32_t position : deselected_)
            drawing.At(position).SetSelected(true);
    }
    takenBack_ = true;
    return true;
}

void Change::SwapHeldWithDrawing(ObjectCollection& drawing) {
    for (std::int32_t k = 0; k < objects_.Count(); ++k) {
        std::unique_ptr<DrawingObject> held = objects_.Replace(k, nullptr);
        std::unique_ptr<DrawingObject> taken =
            drawing.Replace(positions_[std::size_t(k)], std::move(held));
        KeepAside(*taken);
        objects_.Replace(k, std::move(taken));
    }
}

bool Change::StepForwardIn(ObjectCollection& drawing) {
    if (!takenBack_)
        return false;
    if (kind_ == ChangeKind::SelectedObjects) {
        for (std::int32_t k = 0; k < objects_.Count(); ++k) {
            const std::int32_t position = positions_[std::size_t(k)];
            if (position >= drawing.Count())
                return false;
        }
        SwapHeldWithDrawing(drawing);
    } else {
        if (drawing.Count() != countBefore_)
            return false;
        for (const std::int32_t position : deselected_)
            drawing.At(position).SetSelected(false);
        HeldObjects all = TakeAll(drawing);
        std::size_t nextTaken = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool takesOut =
                nextTaken < positions_.size() && positions_[nextTaken] == std::int32_t(i);
            if (takesOut) {
                ++nextTaken;
                KeepAside(*all[i]);
                [[maybe_unused]] const bool held = objects_.Append(std::move(all[i]));
            } else {
                [[maybe_unused]] const bool left = drawing.Append(std::move(all[i]));
            }
        }
        AppendAll(drawing, TakeAll(putOnTop_));
    }
    takenBack_ = false;
    return true;
}

std::size_t Change::HeldBytes() const {
    std::size_t bytes = sizeof(Change) + VectorBytes(positions_) + VectorBytes(deselected_);
    for (const DrawingObject& object : objects_)
        bytes += ObjectBytes(object);
    for (const DrawingObject& object : putOnTop_)
        bytes += ObjectBytes(object);
    return bytes;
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
