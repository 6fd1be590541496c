#include "editor/UndoRecord.h"

namespace zolt {

void UndoRecord::Keep(Change change) {
    change_ = std::move(change);
    Enable();
}

bool UndoRecord::RestoreInto(ObjectCollection& drawing) {
    if (!change_.UndoIn(drawing))
        return false;
    if (change_.Kind() == ChangeKind::WholeDrawing)
        ++wholeDrawingsTakenBack_;
    return true;
}

void UndoRecord::Show(bool enabled) {
    enabled_ = enabled;
    if (showEnabled_)
        showEnabled_(enabled);
}

} // namespace zolt
