/*
 * Turns one text line object into its record and back. LoadTextLine reads the base part first,
 * then the text line's own fields, and ends with the font through ReadFont; StoreTextLine and
 * WriteFont put out the same fields in the same order. The shown fields carry no tags or lengths,
 * so a change to one direction needs the same change in the other, or what follows is read from
 * the wrong place.
 */
#include "io/ObjectRecords.h"
#include "io/StreamReader.h"
#include "io/StreamWriter.h"
#include "objects/TextLine.h"

namespace zolt {

namespace {

// The 50-byte logical font description.
LogicalFont ReadFont(StreamReader& reader) {
    LogicalFont f;
    // Five words and eight single bytes make 18 bytes, which leaves 32 of the 50 for the face
    // name.
    f.height = reader.ReadSignedWord();
    f.width = reader.ReadSignedWord();
    f.escapement = reader.ReadSignedWord();
    f.orientation = reader.ReadSignedWord();
    f.weight = reader.ReadSignedWord();
    f.italic = reader.ReadByte();
    f.underline = reader.ReadByte();
    f.strikeOut = reader.ReadByte();
    f.charSet = reader.ReadByte();
    f.outPrecision = reader.ReadByte();
    f.clipPrecision = reader.ReadByte();
    f.quality = reader.ReadByte();
    f.pitchAndFamily = reader.ReadByte();
    reader.ReadBytes(f.faceName.data(), f.faceName.size());
    return f;
}

void WriteFont(StreamWriter& writer, const LogicalFont& f) {
    // The cast keeps the low 16 bits: a height of -16 goes out as 65520 and ReadSignedWord gives
    // -16 again.
    writer.WriteWord(std::uint16_t(f.height));
    writer.WriteWord(std::uint16_t(f.width));
    writer.WriteWord(std::uint16_t(f.escapement));
    writer.WriteWord(std::uint16_t(f.orientation));
    writer.WriteWord(std::uint16_t(f.weight));
    writer.WriteByte(f.italic);
    writer.WriteByte(f.underline);
    writer.WriteByte(f.strikeOut);
    writer.WriteByte(f.charSet);
    writer.WriteByte(f.outPrecision);
    writer.WriteByte(f.clipPrecision);
    writer.WriteByte(f.quality);
    writer.WriteByte(f.pitchAndFamily);
    writer.WriteBytes(f.faceName.data(), f.faceName.size());
}

} // namespace

std::unique_ptr<DrawingObject> LoadTextLine(StreamReader& reader) {
    auto textLine = std::make_unique<TextLine>();
    ReadBasePart(reader, *textLine);
    textLine->trueType = reader.ReadByte() != 0;
    textLine->colour = reader.ReadColour();
    for (RealPoint& corner : textLine->corners) {
        reader.ReadWord(); // reserved
        corner = reader.ReadPoint();
    }
    reader.ReadBytes(textLine->text.data(), textLine->text.size());
    // A text without its zero would run on into the font: end it in place.
    textLine->text.back() = '\0';
    textLine->font = ReadFont(reader);
    return textLine;
}

void StoreTextLine(StreamWriter& writer, const DrawingObject& object) {
    // The cast is not checked: the caller must pass a TextLine.
    const auto& textLine = static_cast<const TextLine&>(object);
    WriteBasePart(writer, textLine);
    writer.WriteByte(textLine.trueType ? 1 : 0);
    writer.WriteColour(textLine.colour);
    for (const RealPoint& corner : textLine.corners) {
        writer.WriteWord(0);
        writer.WritePoint(corner);
    }
    // The whole array is written, not just the characters before the zero, so the font's place
    // does not depend on the text's length.
    writer.WriteBytes(textLine.text.data(), textLine.text.size());
    WriteFont(writer, textLine.font);
}

} // namespace zolt
