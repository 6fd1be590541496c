#pragma once

#include "editor/Change.h"

#include <cstdint>
#include <functional>

namespace zolt {

// The one level of undo of a drawing: the last change made, and whether
// Undo is offered. This is the only place that enables or grays Undo; it
// tells the menu through showEnabled.
class UndoRecord {
public:
    using Kind = ChangeKind;

    explicit UndoRecord(std::function<void(bool)> showEnabled = {})
        : showEnabled_(std::move(showEnabled)) {}

    // The change an edit is making becomes the one Undo takes back (the one
    // kept before is forgotten); Undo is offered.
    void Keep(Change change);

    // Forgets the change and what it holds (every change of the selection
    // does); Undo's state stays as it is.
    void EmptyCopies() { change_ = Change{}; }
    // Whether the change has anything for Undo to take back.
    bool CanTakeBack() const { return change_.CanBeTakenBack(); }
    Kind GetKind() const { return change_.Kind(); }
    const Change& LastChange() const { return change_; }
    // The change kept last, while its edit is still telling it what it does
    // (a whole-drawing edit, see Change).
    Change& ChangeBeingMade() { return change_; }

    void Enable() { Show(true); }
    void Gray() { Show(false); }
    bool IsEnabled() const { return enabled_; }

    // Takes the last change back in drawing (Change::UndoIn); false when
    // there was nothing to take back.
    bool RestoreInto(ObjectCollection& drawing);
    // How many whole-drawing changes have been taken back. Each one puts the
    // drawing back as it was: an object chosen in it before is not one of
    // its objects any more, even where the same object stands again.
    std::uint32_t WholeDrawingsTakenBack() const { return wholeDrawingsTakenBack_; }

private:
    void Show(bool enabled);

    Change change_;
    bool enabled_ = false;
    std::uint32_t wholeDrawingsTakenBack_ = 0;
    std::function<void(bool)> showEnabled_;
};

} // namespace zolt
