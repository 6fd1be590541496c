#pragma once

#include "editor/Change.h"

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

    // Forgets the change's copies (every change of the selection does);
    // Undo's state stays as it is.
    void EmptyCopies() { change_ = Change{}; }
    bool HasCopies() const { return change_.HoldsObjects(); }
    Kind GetKind() const { return change_.Kind(); }
    const Change& LastChange() const { return change_; }

    void Enable() { Show(true); }
    void Gray() { Show(false); }
    bool IsEnabled() const { return enabled_; }

    // Takes the last change back in drawing (Change::UndoIn); false when
    // there was nothing to take back.
    bool RestoreInto(ObjectCollection& drawing) { return change_.UndoIn(drawing); }

private:
    void Show(bool enabled);

    Change change_;
    bool enabled_ = false;
    std::function<void(bool)> showEnabled_;
};

} // namespace zolt
