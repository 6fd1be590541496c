/*
 * Cuts and joins strokes by copying marks into new Stroke objects and appending those to the
 * drawing. CutStroke and JoinStrokes both go through their refusals before changing anything, so a
 * refusal leaves the drawing as it was. StrokeLike supplies the shell of each new stroke, and the
 * marks and bounds are filled in afterwards.
 */
#include "brush/StrokeCutJoin.h"

#include "brush/QuadHitTest.h"
#include "brush/Stroke.h"
#include "model/ObjectCollection.h"

#include <optional>

namespace zolt {

namespace {

// A stroke like source holding copies of source's marks first .. last - 1,
// its anchor at the centre of the first of them.
std::unique_ptr<Stroke> PartOf(const Stroke& source, std::int32_t first, std::int32_t last) {
    // The shell brings the whole source's anchor and bounds, so both are replaced once the marks
    // are in. first must be below last, because mark first is read for the anchor.
    std::unique_ptr<Stroke> part = StrokeLike(source);
    part->marks.Reserve(last - first);
    for (std::int32_t i = first; i < last; ++i)
        part->AddMark(source.marks[i]);
    const Point start = source.marks[first].Centre();
    part->SetAnchor(start.x, start.y);
    part->RecomputeBounds();
    return part;
}

bool Holds(const ObjectCollection& drawing, const DrawingObject& object) {
    // Compares addresses: an equal copy elsewhere does not count as held.
    for (const DrawingObject& candidate : drawing)
        if (&candidate == &object)
            return true;
    return false;
}

} // namespace

std::unique_ptr<Stroke> StrokeLike(const Stroke& source) {
    auto stroke = std::make_unique<Stroke>();
    stroke->selected = source.selected;
    stroke->anchor = source.anchor;
    stroke->centre = source.centre;
    stroke->bounds = source.bounds;
    stroke->frameOnly = source.frameOnly;
    stroke->displayStep = source.displayStep;
    return stroke;
}

bool HasRoomForCut(const ObjectCollection& drawing) {
    return drawing.Count() + 2 <= ObjectCollection::kMaxItems;
}

CutOutcome CutStroke(const Stroke& source, ObjectCollection& drawing, IntPoint p) {
    const std::optional<std::int32_t> k = MarkQuadUnder(source.marks, p);
    if (!k)
        return CutOutcome::Missed;
    // Asked after the hit test, so a miss on a full drawing is still reported as Missed.
    if (!HasRoomForCut(drawing))
        return CutOutcome::NoRoom;
    // The ranges are half open, so mark k goes to the second part only: k = 3 of 8 marks gives
    // 0..2 and 3..7.
    std::unique_ptr<Stroke> a = PartOf(source, 0, *k);
    std::unique_ptr<Stroke> b = PartOf(source, *k, source.MarkCount());
    b->SetSelected(false);
    // Room for both was made sure of above.
    [[maybe_unused]] const bool appendedA = drawing.Append(std::move(a));
    [[maybe_unused]] const bool appendedB = drawing.Append(std::move(b));
    return CutOutcome::Cut;
}

bool FitsInOneStroke(const DrawingObject& first, const DrawingObject& other) {
    std::int32_t total = 0;
    // An object without marks counts as zero, so joining one depends on first's count alone.
    for (const DrawingObject* object : {&first, &other})
        if (const MarkCollection* marks = object->GetMarks())
            total += marks->Count();
    return total <= MarkCollection::kMaxMarks;
}

JoinOutcome JoinStrokes(const Stroke& first, ObjectCollection& drawing, DrawingObject& other) {
    if (&other == &first)
        return JoinOutcome::SameStroke;
    if (!FitsInOneStroke(first, other))
        return JoinOutcome::TooManyMarks;
    const MarkCollection* otherMarks = other.GetMarks();
    // Only an object that has marks is detached below, so only such an object, held in this
    // drawing, frees a place for the joined stroke.
    const bool makesRoom = otherMarks != nullptr && Holds(drawing, other);
    if (drawing.IsFull() && !makesRoom)
        return JoinOutcome::NoRoom;

    std::unique_ptr<Stroke> joined = StrokeLike(first);
    joined->marks.Reserve(first.MarkCount() + (otherMarks ? otherMarks->Count() : 0));
    for (const BrushMark& mark : first.marks)
        joined->AddMark(mark);
    // The copying has to finish before Detach, since otherMarks belongs to other; neither may be
    // used after it.
    if (otherMarks != nullptr) {
        for (const BrushMark& mark : *otherMarks)
            joined->AddMark(mark);
        drawing.Detach(other); // and freed
    }
    // Replaces the bounds taken over from first, which do not cover other's marks. The anchor
    // stays first's.
    joined->RecomputeBounds();
    // A full drawing had other taken out above.
    [[maybe_unused]] const bool appended = drawing.Append(std::move(joined));
    return JoinOutcome::Joined;
}

} // namespace zolt
