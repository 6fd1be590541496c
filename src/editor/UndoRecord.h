#pragma once

#include "model/ObjectCollection.h"

#include <cstdint>
#include <functional>

namespace zolt {

// The one level of undo of a drawing: copies of what a change is about to
// alter, and whether Undo is offered. This is the only place that enables
// or grays Undo; it tells the menu through showEnabled.
//
// Kind SelectedObjects: the copies are the selected objects, in drawing
// order, as they were before the change; Undo puts them back in place of the
// objects selected then. Kind WholeDrawing: the copies are the whole drawing;
// Undo replaces the drawing with copies of them (the copies stay).
//
// Every copy keeps its original's selected flag, so an undo restores the
// selection too.
class UndoRecord {
public:
    enum class Kind : std::uint8_t { SelectedObjects = 0, WholeDrawing = 1 };

    explicit UndoRecord(std::function<void(bool)> showEnabled = {})
        : showEnabled_(std::move(showEnabled)) {}

    // Save selected for undo / save all for undo; both enable Undo.
    void SaveSelected(const ObjectCollection& drawing);
    void SaveAll(const ObjectCollection& drawing);

    // Forgets the copies (every change of the selection does); Undo's state
    // stays as it is.
    void EmptyCopies();
    bool HasCopies() const { return !copies_.IsEmpty(); }
    Kind GetKind() const { return kind_; }
    const ObjectCollection& Copies() const { return copies_; }

    void Enable() { Show(true); }
    void Gray() { Show(false); }
    bool IsEnabled() const { return enabled_; }

    // Puts the copies back into drawing; false when there was nothing to
    // restore: no copies, or copies of selected objects that no longer
    // match the selection one for one.
    bool RestoreInto(ObjectCollection& drawing);

private:
    void Show(bool enabled);
    bool RestoreSelected(ObjectCollection& drawing);
    void RestoreWhole(ObjectCollection& drawing) const;

    ObjectCollection copies_{100, 25};
    Kind kind_ = Kind::SelectedObjects;
    bool enabled_ = false;
    std::function<void(bool)> showEnabled_;
};

// Appends a copy of object to collection that keeps object's selected flag
// (a plain duplicate of a shape or line always comes out selected).
bool DuplicateKeepingSelection(DrawingObject& object, ObjectCollection& collection);

} // namespace zolt
