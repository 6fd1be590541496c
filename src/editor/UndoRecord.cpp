#include "editor/UndoRecord.h"

namespace zolt {

void UndoRecord::Keep(Change change) {
    change_ = std::move(change);
    Enable();
}

void UndoRecord::Show(bool enabled) {
    enabled_ = enabled;
    if (showEnabled_)
        showEnabled_(enabled);
}

} // namespace zolt
