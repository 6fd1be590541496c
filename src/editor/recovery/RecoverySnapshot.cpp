/*
 * Copies a drawing object by object, in order, into a new collection, stopping at the first that
 * reports failure.
 */
#include "editor/recovery/RecoverySnapshot.h"

namespace zolt {

std::unique_ptr<ObjectCollection> SnapshotDrawing(ObjectCollection& drawing) {
    auto copy = std::make_unique<ObjectCollection>(drawing.Capacity(), drawing.Growth());
    for (DrawingObject& object : drawing)
        if (!object.SnapshotInto(*copy))
            break;
    return copy;
}

} // namespace zolt
