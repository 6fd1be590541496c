#pragma once

#include "platform/IntGeometry.h"

#include <cstdint>
#include <memory>

namespace zolt {

class DrawingObject;
class ObjectCollection;
class Stroke;

// Cutting a stroke in two and joining two strokes into one. Both build new
// strokes from copies of the marks they have; no mark is moved or
// recomputed. The new strokes go on top of the drawing; the stroke that was
// cut or joined stays in it, for the caller to remove.

// An empty stroke with the source's selected flag, anchor, centre, bounds,
// frame-only flag and display step.
std::unique_ptr<Stroke> StrokeLike(const Stroke& source);

enum class CutOutcome : std::uint8_t {
    Missed, // p lies in none of the stroke's quadrilaterals: nothing changed
    Cut,    // the two parts were appended
    NoRoom, // p lies on the stroke, but the drawing has no room for two more objects
};

// Whether the drawing can take the two parts of a cut.
bool HasRoomForCut(const ObjectCollection& drawing);

// Cuts source at the pixel p (drawing units) when it lies in the
// quadrilateral between marks k - 1 and k (the first such k): part A, marks
// 0 .. k - 1 with its anchor at the centre of mark 0 and the source's
// selected flag, then part B, marks k .. n - 1 with its anchor at the centre
// of mark k, not selected, are appended. The quadrilateral cut through is in
// neither part. The drawing's room is looked at before anything changes.
CutOutcome CutStroke(const Stroke& source, ObjectCollection& drawing, IntPoint p);

enum class JoinOutcome : std::uint8_t {
    Joined,       // the joined stroke was appended
    TooManyMarks, // the two together have more marks than one stroke holds
    NoRoom,       // the drawing is full and other is not in it to make room
    SameStroke,   // a stroke cannot be joined with itself
};

// Whether the marks of first and other fit in one stroke.
bool FitsInOneStroke(const DrawingObject& first, const DrawingObject& other);

// Joins other onto the end of first: a new stroke like first holds first's
// marks and then other's, and is appended to the drawing. A stroke other
// (one with marks) is taken out of the drawing and freed; any other kind
// gives no marks and stays. Anything but Joined leaves everything as it was.
JoinOutcome JoinStrokes(const Stroke& first, ObjectCollection& drawing, DrawingObject& other);

} // namespace zolt
