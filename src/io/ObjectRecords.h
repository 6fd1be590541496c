#pragma once

#include "model/DrawingObject.h"

#include <memory>

namespace zolt {

class MarkCollection;
class StreamReader;
class StreamWriter;

// Each kind's record body, in file order: load constructors and store
// routines of the registered kinds.

// The 49 bytes every drawing-object record starts with: selected, anchor,
// centre, bounds.
void ReadBasePart(StreamReader& reader, DrawingObject& object);
void WriteBasePart(StreamWriter& writer, const DrawingObject& object);

// Stroke, 51 bytes: base part, displayStep, frameOnly. No marks.
std::unique_ptr<DrawingObject> LoadStroke(StreamReader& reader);
void StoreStroke(StreamWriter& writer, const DrawingObject& object);

// The brush-mark collection record body (after its word 50): count,
// capacity, growth step, then count brush-mark records (word 101 and 27
// bytes each). A count below 0 or above 16,380 fails with code -3; an item
// whose identifier is not 101 fails with code -5 and that identifier.
void ReadMarkCollection(StreamReader& reader, MarkCollection& marks);
void WriteMarkCollection(StreamWriter& writer, const MarkCollection& marks);

// Shapes 103-105, 88 bytes: base part, first and second corner, line size,
// line colour, filled, fill colour.
std::unique_ptr<DrawingObject> LoadRectShape(StreamReader& reader);
std::unique_ptr<DrawingObject> LoadRoundRectShape(StreamReader& reader);
std::unique_ptr<DrawingObject> LoadEllipseShape(StreamReader& reader);
void StoreShape(StreamWriter& writer, const DrawingObject& object);

// Line 106, 83 bytes: base part, start, end, line size, line colour.
std::unique_ptr<DrawingObject> LoadLine(StreamReader& reader);
void StoreLine(StreamWriter& writer, const DrawingObject& object);

// Text line 102, 311 bytes: base part, TrueType flag, colour, four corners
// (reserved word, x, y), 151 text bytes, 50-byte font description.
std::unique_ptr<DrawingObject> LoadTextLine(StreamReader& reader);
void StoreTextLine(StreamWriter& writer, const DrawingObject& object);

} // namespace zolt
