#include "brush/Stroke.h"

#include "brush/StrokeCutJoin.h"
#include "model/BoundsAccumulator.h"
#include "model/ObjectCollection.h"

#include <memory>
#include <utility>

namespace zolt {

void Stroke::RecomputeBounds() {
    BoundsAccumulator box;
    for (const BrushMark& m : std::as_const(marks)) {
        box.Add(m.x1, m.y1);
        box.Add(m.x2, m.y2);
    }
    bounds = box.Get();
    CentreOnBounds();
}

bool Stroke::DuplicateInto(ObjectCollection& collection, std::int16_t offset) {
    if (offset != 0) {
        // The source moves first, so successive pastes from one buffer step on.
        for (BrushMark& m : marks)
            m.SetEnds({m.x1 + offset, m.y1 + offset, m.x2 + offset, m.y2 + offset});
    }
    return collection.Append(std::make_unique<Stroke>(*this));
}

bool Stroke::SnapshotInto(ObjectCollection& collection) {
    // Everything but the marks is copied; the marks are set aside for the
    // copy and shared with it after.
    MarkCollection own = std::move(marks);
    marks = MarkCollection();
    auto copy = std::make_unique<Stroke>(*this);
    marks = std::move(own);
    copy->marks = marks.Sharing();
    return collection.Append(std::move(copy));
}

bool Stroke::CutAt(ObjectCollection& drawing, std::int16_t x, std::int16_t y) {
    return CutStroke(*this, drawing, {x, y}) == CutOutcome::Cut;
}

void Stroke::JoinWith(ObjectCollection& drawing, DrawingObject& other) {
    JoinStrokes(*this, drawing, other);
}

} // namespace zolt
