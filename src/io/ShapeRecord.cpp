/*
 * Reads and writes the records of rectangles, rounded rectangles and ellipses, which share one
 * layout. The three loaders differ only in the kind they hand to LoadShapeOfKind. Its order of
 * fields must match that of StoreShape, because nothing written between the fields tells them
 * apart.
 */
#include "io/ObjectRecords.h"
#include "io/StreamReader.h"
#include "io/StreamWriter.h"
#include "objects/Shape.h"

namespace zolt {

namespace {

std::unique_ptr<DrawingObject> LoadShapeOfKind(StreamReader& reader, ObjectKind kind) {
    std::unique_ptr<Shape> shape = MakeShape(kind);
    ReadBasePart(reader, *shape);
    shape->first = reader.ReadPoint();
    shape->second = reader.ReadPoint();
    shape->lineSize = reader.ReadReal();
    shape->lineColour = reader.ReadColour();
    // Any nonzero byte counts as filled; StoreShape writes only 0 or 1.
    shape->filled = reader.ReadByte() != 0;
    shape->fillColour = reader.ReadColour();
    return shape;
}

} // namespace

std::unique_ptr<DrawingObject> LoadRectShape(StreamReader& reader) {
    return LoadShapeOfKind(reader, ObjectKind::Rectangle);
}

std::unique_ptr<DrawingObject> LoadRoundRectShape(StreamReader& reader) {
    return LoadShapeOfKind(reader, ObjectKind::RoundRectangle);
}

std::unique_ptr<DrawingObject> LoadEllipseShape(StreamReader& reader) {
    return LoadShapeOfKind(reader, ObjectKind::Ellipse);
}

void StoreShape(StreamWriter& writer, const DrawingObject& object) {
    // The cast is unchecked, so the object must be a Shape.
    const auto& shape = static_cast<const Shape&>(object);
    WriteBasePart(writer, shape);
    writer.WritePoint(shape.first);
    writer.WritePoint(shape.second);
    writer.WriteReal(shape.lineSize);
    writer.WriteColour(shape.lineColour);
    writer.WriteByte(shape.filled ? 1 : 0);
    writer.WriteColour(shape.fillColour);
}

} // namespace zolt
