#include "brush/Stroke.h"
#include "io/ObjectRecords.h"
#include "io/StreamReader.h"
#include "io/StreamWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zolt {

namespace {

constexpr std::size_t kMarkBodySize = 27;
constexpr std::size_t kMarkRecordSize = 2 + kMarkBodySize; // word 101 and the mark body

// The identifier and body of a mark record that may straddle the buffer.
const std::uint8_t* ReadMarkBodySlowly(StreamReader& reader) {
    const std::uint8_t* idBytes = reader.Take(2);
    if (!idBytes)
        return nullptr;
    const std::uint16_t id = WordAt(idBytes);
    if (id != std::uint16_t(ObjectKind::BrushMark)) {
        reader.Fail({StreamError::kUnregisteredType, id});
        return nullptr;
    }
    return reader.Take(kMarkBodySize);
}

// The six bytes of a stored real, written as eight: the two after them are
// overwritten by the next field.
inline void PutRealWide(std::uint8_t* out, Real48 r) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(r.Value());
    const std::uint64_t exponent = (bits >> 52) & 0x7FF;
    std::uint64_t packed = 0;
    if (exponent != 0) // a held value is never a subnormal double: 0 is 0
        packed = (exponent - 1023 + 129) | (((bits >> 13) & ((std::uint64_t(1) << 39) - 1)) << 8) |
                 ((bits >> 63) << 47);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &packed, 8);
    } else {
        for (int i = 0; i < 8; ++i)
            out[i] = std::uint8_t(packed >> (8 * i));
    }
}

} // namespace

std::unique_ptr<DrawingObject> LoadStroke(StreamReader& reader) {
    auto stroke = std::make_unique<Stroke>();
    ReadBasePart(reader, *stroke);
    const std::uint8_t* p = reader.Take(2);
    if (p) {
        stroke->displayStep = p[0];
        stroke->frameOnly = p[1];
    }
    return stroke;
}

void StoreStroke(StreamWriter& writer, const DrawingObject& object) {
    const auto& stroke = static_cast<const Stroke&>(object);
    WriteBasePart(writer, stroke);
    std::uint8_t* p = writer.Put(2);
    p[0] = stroke.displayStep;
    p[1] = stroke.frameOnly;
}

void ReadMarkCollection(StreamReader& reader, MarkCollection& marks) {
    const std::uint8_t* head = reader.Take(6);
    if (!head)
        return;
    const std::int16_t count = std::int16_t(WordAt(head));
    const std::int16_t capacity = std::int16_t(WordAt(head + 2));
    const std::int16_t growth = std::int16_t(WordAt(head + 4));
    if (count < 0 || count > MarkCollection::kMaxMarks) {
        reader.Fail({StreamError::kEndOfFile, 0});
        return;
    }
    marks.Clear();
    marks.Restore(capacity, growth);
    // Only as many as the bytes that are left can hold.
    const std::uint64_t fit = reader.RemainingBound() / kMarkRecordSize;
    marks.Reserve(std::int32_t(std::min<std::uint64_t>(std::uint64_t(count), fit)));
    for (std::int32_t i = 0; i < count; ++i) {
        // Whole records straight from the buffer; at its end, or at a
        // damaged record, piece by piece.
        const std::uint8_t* p = reader.TryTake(kMarkRecordSize);
        if (!p) {
            p = ReadMarkBodySlowly(reader);
            if (!p)
                return;
        } else if (WordAt(p) != std::uint16_t(ObjectKind::BrushMark)) {
            reader.Fail({StreamError::kUnregisteredType, WordAt(p)});
            return;
        } else {
            p += 2;
        }
        BrushMark m;
        m.x1 = Real48::FromBytes(p);
        m.y1 = Real48::FromBytes(p + 6);
        m.x2 = Real48::FromBytes(p + 12);
        m.y2 = Real48::FromBytes(p + 18);
        m.red = p[24];
        m.green = p[25];
        m.blue = p[26];
        marks.Append(m);
    }
    // Appending grows the recorded capacity as the program would; the file's
    // figures are what the collection keeps.
    marks.Restore(capacity, growth);
}

void WriteMarkCollection(StreamWriter& writer, const MarkCollection& marks) {
    std::uint8_t* head = writer.Put(6);
    PutWord(head, std::uint16_t(marks.Count()));
    PutWord(head + 2, std::uint16_t(marks.Capacity()));
    PutWord(head + 4, std::uint16_t(marks.Growth()));
    for (const BrushMark& m : marks) {
        std::uint8_t* p = writer.Put(kMarkRecordSize);
        PutWord(p, std::uint16_t(ObjectKind::BrushMark));
        PutRealWide(p + 2, m.x1);
        PutRealWide(p + 8, m.y1);
        PutRealWide(p + 14, m.x2);
        PutRealWide(p + 20, m.y2); // its last two bytes are the colour's place
        p[26] = m.red;
        p[27] = m.green;
        p[28] = m.blue;
    }
}

} // namespace zolt
