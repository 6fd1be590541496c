#pragma once

#include "model/ObjectCollection.h"

#include <memory>

namespace zolt {

// A copy of the drawing's objects for a recovery copy, taken on the thread
// that edits and handed to the writer's: its own objects, sized as the
// drawing is (capacity and growth step), so that it saves the same file.
std::unique_ptr<ObjectCollection> SnapshotDrawing(ObjectCollection& drawing);

} // namespace zolt
