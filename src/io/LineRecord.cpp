/*
 * Loads and stores the body of a line record; both directions must go through the fields in the
 * same order, because no field is labelled in the stream.
 */
#include "io/ObjectRecords.h"
#include "io/StreamReader.h"
#include "io/StreamWriter.h"
#include "objects/Line.h"

namespace zolt {

std::unique_ptr<DrawingObject> LoadLine(StreamReader& reader) {
    auto line = std::make_unique<Line>();
    ReadBasePart(reader, *line);
    line->start = reader.ReadPoint();
    line->end = reader.ReadPoint();
    line->lineSize = reader.ReadReal();
    line->lineColour = reader.ReadColour();
    return line;
}

void StoreLine(StreamWriter& writer, const DrawingObject& object) {
    // The cast is unchecked, so the caller must pass a Line.
    const auto& line = static_cast<const Line&>(object);
    WriteBasePart(writer, line);
    writer.WritePoint(line.start);
    writer.WritePoint(line.end);
    writer.WriteReal(line.lineSize);
    writer.WriteColour(line.lineColour);
}

} // namespace zolt
