#include "io/ObjectStream.h"

#include "brush/MarkCollection.h"
#include "io/ObjectRecords.h"
#include "io/StreamReader.h"
#include "io/StreamWriter.h"

namespace zolt {

namespace {

constexpr std::uint16_t kEndWord = 0;

// The next drawing object, or null at the end word or on failure.
std::unique_ptr<DrawingObject> ReadObject(StreamReader& reader, const ObjectRegistry& registry) {
    const std::uint16_t id = reader.ReadWord();
    if (reader.Failed() || id == kEndWord)
        return nullptr;
    const StreamKind* kind = registry.Find(id);
    // A collection or a bare brush mark cannot stand where a drawing
    // object must.
    if (!kind || !kind->load) {
        reader.Fail({StreamError::kUnregisteredType, id});
        return nullptr;
    }
    std::unique_ptr<DrawingObject> object = kind->load(reader);
    if (reader.Failed())
        return nullptr; // a partly read object is dropped
    return object;
}

// A stroke's brush-mark collection record, which must follow it at once.
void ReadStrokeMarks(StreamReader& reader, const ObjectRegistry& registry, DrawingObject& stroke) {
    const std::uint16_t id = reader.ReadWord();
    if (reader.Failed())
        return;
    if (id != std::uint16_t(ObjectKind::Collection) || !registry.IsRegistered(id) ||
        !registry.IsRegistered(std::uint16_t(ObjectKind::BrushMark))) {
        reader.Fail({StreamError::kUnregisteredType, id});
        return;
    }
    MarkCollection marks;
    ReadMarkCollection(reader, marks);
    if (!reader.Failed())
        stroke.SetMarks(std::move(marks));
}

} // namespace

std::optional<StreamError> ReadObjects(StreamReader& reader, const ObjectRegistry& registry,
                                       Drawing& drawing, const ObjectKept& kept) {
    while (std::unique_ptr<DrawingObject> object = ReadObject(reader, registry)) {
        if (object->GetMarks()) {
            ReadStrokeMarks(reader, registry, *object);
            if (reader.Failed())
                break; // never kept without its marks
        }
        DrawingObject& appended = *object;
        if (!drawing.Append(std::move(object))) {
            // More objects than a drawing holds: keep what fits and stop.
            reader.Fail({StreamError::kTooManyObjects, drawing.Count()});
            break;
        }
        if (kept)
            kept(appended);
    }
    return reader.Error();
}

std::optional<StreamError> WriteObjects(StreamWriter& writer, const ObjectRegistry& registry,
                                        const Drawing& drawing) {
    for (const DrawingObject& object : drawing) {
        const std::uint16_t id = std::uint16_t(object.Kind());
        const StreamKind* kind = registry.Find(id);
        if (!kind || !kind->store) {
            writer.Fail({StreamError::kUnregisteredKind, id});
            return writer.Error();
        }
        writer.WriteWord(id);
        kind->store(writer, object);
        if (const MarkCollection* marks = object.GetMarks()) {
            writer.WriteWord(std::uint16_t(ObjectKind::Collection));
            WriteMarkCollection(writer, *marks);
        }
        if (writer.Failed())
            return writer.Error();
    }
    writer.WriteWord(kEndWord);
    return writer.Error();
}

std::optional<StreamError> ReadDrawing(std::span<const std::uint8_t> bytes,
                                       const ObjectRegistry& registry, Drawing& drawing) {
    StreamReader reader(bytes);
    return ReadObjects(reader, registry, drawing);
}

std::optional<StreamError> WriteDrawing(const Drawing& drawing, const ObjectRegistry& registry,
                                        std::vector<std::uint8_t>& bytes) {
    // Room for every record at once: no growing on the way.
    std::size_t size = 2;
    for (const DrawingObject& object : drawing) {
        size += 2 + 311;
        if (const MarkCollection* marks = object.GetMarks())
            size += 8 + std::size_t(marks->Count()) * 29;
    }
    StreamWriter writer(size + StreamWriter::kMaxPut);
    const std::optional<StreamError> error = WriteObjects(writer, registry, drawing);
    bytes = writer.TakeBytes();
    return error;
}

} // namespace zolt
