#include "editor/UndoRecord.h"

namespace zolt {

bool DuplicateKeepingSelection(DrawingObject& object, ObjectCollection& collection) {
    if (!object.DuplicateInto(collection, 0))
        return false;
    collection.Last().SetSelected(object.IsSelected());
    return true;
}

void UndoRecord::SaveSelected(const ObjectCollection& drawing) {
    kind_ = Kind::SelectedObjects;
    EmptyCopies();
    for (DrawingObject& object : drawing)
        if (object.IsSelected())
            DuplicateKeepingSelection(object, copies_);
    Enable();
}

void UndoRecord::SaveAll(const ObjectCollection& drawing) {
    kind_ = Kind::WholeDrawing;
    EmptyCopies();
    for (DrawingObject& object : drawing)
        DuplicateKeepingSelection(object, copies_);
    Enable();
}

void UndoRecord::EmptyCopies() {
    if (!copies_.IsEmpty())
        copies_.FreeAll();
}

void UndoRecord::Show(bool enabled) {
    enabled_ = enabled;
    if (showEnabled_)
        showEnabled_(enabled);
}

bool UndoRecord::RestoreInto(ObjectCollection& drawing) {
    if (copies_.IsEmpty())
        return false;
    if (kind_ == Kind::WholeDrawing) {
        RestoreWhole(drawing);
        return true;
    }
    return RestoreSelected(drawing);
}

void UndoRecord::RestoreWhole(ObjectCollection& drawing) const {
    drawing.FreeAll();
    for (DrawingObject& copy : copies_)
        DuplicateKeepingSelection(copy, drawing);
}

bool UndoRecord::RestoreSelected(ObjectCollection& drawing) {
    // The copies stand for the selection they were taken from; if that no
    // longer holds one for one, putting them back would lose objects.
    if (CountSelected(drawing).Total() != copies_.Count())
        return false;
    for (std::int32_t i = 0; i < drawing.Count() && !copies_.IsEmpty(); ++i) {
        if (drawing.At(i).IsSelected())
            drawing.Replace(i, copies_.TakeFirst());
    }
    return true;
}

} // namespace zolt
