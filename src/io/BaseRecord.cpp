/*
 * Reads and writes the part of a record that holds an object's selection, anchor, centre and
 * bounds: 49 bytes, one flag and eight 6-byte reals. Both functions must keep the same offsets.
 */
#include "io/ObjectRecords.h"
#include "io/StreamReader.h"
#include "io/StreamWriter.h"

namespace zolt {

void ReadBasePart(StreamReader& reader, DrawingObject& object) {
    const std::uint8_t* p = reader.Take(49);
    // When the bytes cannot be had, the object keeps its values.
    if (!p)
        return;
    // Any nonzero byte counts as selected, though 1 is what gets written.
    object.selected = p[0] != 0;
    object.anchor = {Real48::FromBytes(p + 1), Real48::FromBytes(p + 7)};
    object.centre = {Real48::FromBytes(p + 13), Real48::FromBytes(p + 19)};
    object.bounds = {Real48::FromBytes(p + 25), Real48::FromBytes(p + 31),
                     Real48::FromBytes(p + 37), Real48::FromBytes(p + 43)};
}

void WriteBasePart(StreamWriter& writer, const DrawingObject& object) {
    std::uint8_t* p = writer.Put(49);
    p[0] = object.selected ? 1 : 0;
    object.anchor.x.ToBytes(p + 1);
    object.anchor.y.ToBytes(p + 7);
    object.centre.x.ToBytes(p + 13);
    object.centre.y.ToBytes(p + 19);
    object.bounds.left.ToBytes(p + 25);
    object.bounds.top.ToBytes(p + 31);
    object.bounds.right.ToBytes(p + 37);
    object.bounds.bottom.ToBytes(p + 43);
}

} // namespace zolt
