// zoltcli dump FILE.zld [--edition 15]: one JSON object per drawing object,
// one per line, in drawing order.
#include "CliMessages.h"
#include "Commands.h"
#include "JsonText.h"
#include "brush/Stroke.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "objects/Line.h"
#include "objects/Shape.h"
#include "objects/TextLine.h"
#include "platform/Cp1252.h"

#include <cstdio>
#include <memory>
#include <string>

namespace zolt::cli {

namespace {

// Filled while the command line is read and used by Dump afterwards; the edition stays 2.0 unless
// the option is given.
struct DumpRequest {
    std::string file;
    ProgramEdition edition = ProgramEdition::Zolt20;
};

Json Pair(double x, double y) {
    return Json::array({x, y});
}

Json Pair(const RealPoint& p) {
    return Pair(p.x, p.y);
}

Json Rgb(Colour c) {
    // The casts write each channel as a plain whole number, red first.
    return Json::array({int(c.red), int(c.green), int(c.blue)});
}

// Text of the Windows character set, in UTF-8.
Json Text(std::string_view text) {
    return Cp1252ToUtf8(text);
}

std::string TypeName(ObjectKind kind) {
    // A kind without a case here comes out as "unknown" and still gets the common fields
    // ObjectJson writes.
    switch (kind) {
    case ObjectKind::Stroke:
        return "stroke";
    case ObjectKind::TextLine:
        return "text";
    case ObjectKind::Rectangle:
        return "rectangle";
    case ObjectKind::RoundRectangle:
        return "roundrect";
    case ObjectKind::Ellipse:
        return "ellipse";
    case ObjectKind::Line:
        return "line";
    default:
        return "unknown";
    }
}

void AddStrokeFields(const Stroke& s, Json& out) {
    out["displayStep"] = s.displayStep;
    out["frameOnly"] = s.frameOnly != 0;
    // Capacity and growth are what the mark array keeps about itself; the number of marks is the
    // length of "marks".
    out["capacity"] = s.marks.Capacity();
    out["growth"] = s.marks.Growth();
    // Each mark becomes a row of seven numbers: x1, y1, x2, y2, then red, green and blue.
    Json marks = Json::array();
    for (const BrushMark& m : s.marks)
        marks.push_back({double(m.x1), double(m.y1), double(m.x2), double(m.y2), int(m.red),
                         int(m.green), int(m.blue)});
    out["marks"] = std::move(marks);
}

void AddShapeFields(const Shape& s, Json& out) {
    out["first"] = Pair(s.first);
    out["second"] = Pair(s.second);
    out["lineSize"] = double(s.lineSize);
    out["lineColour"] = Rgb(s.lineColour);
    out["filled"] = bool(s.filled);
    // Written even when "filled" is false, so the dump still shows the stored colour.
    out["fillColour"] = Rgb(s.fillColour);
}

void AddLineFields(const Line& l, Json& out) {
    out["start"] = Pair(l.start);
    out["end"] = Pair(l.end);
    out["lineSize"] = double(l.lineSize);
    out["lineColour"] = Rgb(l.lineColour);
}

Json FontObject(const LogicalFont& f) {
    Json font;
    font["height"] = f.height;
    font["width"] = f.width;
    font["escapement"] = f.escapement;
    font["orientation"] = f.orientation;
    font["weight"] = f.weight;
    font["italic"] = f.italic;
    font["underline"] = f.underline;
    font["strikeOut"] = f.strikeOut;
    font["charSet"] = f.charSet;
    font["outPrecision"] = f.outPrecision;
    font["clipPrecision"] = f.clipPrecision;
    font["quality"] = f.quality;
    font["pitchAndFamily"] = f.pitchAndFamily;
    // The face name goes through Text to become UTF-8; the other fields are passed on as stored.
    font["faceName"] = Text(f.FaceName());
    return font;
}

void AddTextFields(const TextLine& t, Json& out) {
    out["trueType"] = bool(t.trueType);
    out["colour"] = Rgb(t.colour);
    Json corners = Json::array();
    for (const RealPoint& corner : t.corners)
        corners.push_back(Pair(corner));
    out["corners"] = std::move(corners);
    out["text"] = Text(t.GetText());
    out["font"] = FontObject(t.font);
}

void AddKindFields(const DrawingObject& o, Json& out) {
    // The C++ type picks the fields, the first match wins, and an object of none of these types
    // gets nothing added. TypeName goes by Kind() instead, so a new kind needs an entry in both.
    if (const auto* s = dynamic_cast<const Stroke*>(&o))
        AddStrokeFields(*s, out);
    else if (const auto* s = dynamic_cast<const Shape*>(&o))
        AddShapeFields(*s, out);
    else if (const auto* l = dynamic_cast<const Line*>(&o))
        AddLineFields(*l, out);
    else if (const auto* t = dynamic_cast<const TextLine*>(&o))
        AddTextFields(*t, out);
}

Json ObjectJson(const DrawingObject& o) {
    const RealRect& b = o.bounds;
    Json out;
    out["type"] = TypeName(o.Kind());
    out["selected"] = bool(o.selected);
    out["anchor"] = Pair(o.anchor);
    out["centre"] = Pair(o.centre);
    out["bounds"] = {double(b.left), double(b.top), double(b.right), double(b.bottom)};
    AddKindFields(o, out);
    return out;
}

int Dump(const DumpRequest& request) {
    Drawing drawing;
    // The error is kept until the end, so the objects the load did put into the drawing are
    // printed first and the exit code still tells of the failure.
    const auto error =
        LoadDrawingFile(request.file, ObjectRegistry::ForEdition(request.edition), drawing);
    for (const DrawingObject& o : drawing) {
        const std::string line = JsonText(ObjectJson(o)) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    // Pushes the objects out before the message on standard error, so the two keep their order
    // when both go to one place.
    std::fflush(stdout);
    if (error) {
        PrintStreamError(request.edition, *error, request.file);
        return kFileError;
    }
    return kDone;
}

} // namespace

CommandRun AddDumpCommand(CLI::App& program) {
    // The parser holds references into the request, and the returned run shares its ownership. The
    // run therefore has to be kept while the command line is read; once it is dropped, those
    // references would lead nowhere.
    auto request = std::make_shared<DumpRequest>();
    CLI::App& command = AddCommand(
        program, "dump",
        "Prints the drawing's objects, one JSON object a line in drawing order: the kind,\n"
        "whether it is selected, its anchor, centre and bounds, and what the kind keeps.\n");
    AddArgument(command, "FILE.zld", request->file, "The drawing.");
    AddEditionOption(command, request->edition,
                     "Read the file as the 1.5 edition does (20: as 2.0, the default).");
    return [request] { return Dump(*request); };
}

} // namespace zolt::cli
