// zoltcli dump FILE.zld [--edition 15]: one JSON object per drawing object,
// one per line, in drawing order.
#include "CliMessages.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "brush/Stroke.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "model/NumberText.h"
#include "objects/Line.h"
#include "objects/Shape.h"
#include "objects/TextLine.h"
#include "platform/Cp1252.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace zolt::cli {

namespace {

// A JSON string of text in the Windows character set.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto b = std::uint8_t(ch);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += char(b);
        } else if (b < 0x20 || b == 0x7F) {
            constexpr char kHexDigits[] = "0123456789abcdef";
            out += "\\u00";
            out += kHexDigits[b >> 4];
            out += kHexDigits[b & 0xF];
        } else {
            out += Cp1252ToUtf8(std::string_view(&ch, 1));
        }
    }
    return out + "\"";
}

// The shortest text that reads back to the same double.
std::string Number(double v) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

std::string Bool(bool b) {
    return b ? "true" : "false";
}

std::string Pair(double x, double y) {
    return "[" + Number(x) + ", " + Number(y) + "]";
}

std::string Pair(const RealPoint& p) {
    return Pair(p.x, p.y);
}

std::string Rgb(Colour c) {
    return "[" + NumberText(c.red) + ", " + NumberText(c.green) + ", " + NumberText(c.blue) + "]";
}

std::string TypeName(ObjectKind kind) {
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

std::string StrokeFields(const Stroke& s) {
    std::string out = ", \"displayStep\": " + NumberText(s.displayStep) +
                      ", \"frameOnly\": " + Bool(s.frameOnly != 0) +
                      ", \"capacity\": " + NumberText(s.marks.Capacity()) +
                      ", \"growth\": " + NumberText(s.marks.Growth()) + ", \"marks\": [";
    bool first = true;
    for (const BrushMark& m : s.marks) {
        out += first ? "[" : ", [";
        first = false;
        out += Number(m.x1) + ", " + Number(m.y1) + ", " + Number(m.x2) + ", " + Number(m.y2) +
               ", " + NumberText(m.red) + ", " + NumberText(m.green) + ", " + NumberText(m.blue) +
               "]";
    }
    return out + "]";
}

std::string ShapeFields(const Shape& s) {
    return ", \"first\": " + Pair(s.first) + ", \"second\": " + Pair(s.second) +
           ", \"lineSize\": " + Number(s.lineSize) + ", \"lineColour\": " + Rgb(s.lineColour) +
           ", \"filled\": " + Bool(s.filled) + ", \"fillColour\": " + Rgb(s.fillColour);
}

std::string LineFields(const Line& l) {
    return ", \"start\": " + Pair(l.start) + ", \"end\": " + Pair(l.end) +
           ", \"lineSize\": " + Number(l.lineSize) + ", \"lineColour\": " + Rgb(l.lineColour);
}

std::string FontObject(const LogicalFont& f) {
    return "{\"height\": " + NumberText(f.height) + ", \"width\": " + NumberText(f.width) +
           ", \"escapement\": " + NumberText(f.escapement) +
           ", \"orientation\": " + NumberText(f.orientation) +
           ", \"weight\": " + NumberText(f.weight) + ", \"italic\": " + NumberText(f.italic) +
           ", \"underline\": " + NumberText(f.underline) +
           ", \"strikeOut\": " + NumberText(f.strikeOut) +
           ", \"charSet\": " + NumberText(f.charSet) +
           ", \"outPrecision\": " + NumberText(f.outPrecision) +
           ", \"clipPrecision\": " + NumberText(f.clipPrecision) +
           ", \"quality\": " + NumberText(f.quality) +
           ", \"pitchAndFamily\": " + NumberText(f.pitchAndFamily) +
           ", \"faceName\": " + JsonString(f.FaceName()) + "}";
}

std::string TextFields(const TextLine& t) {
    std::string corners = "[";
    for (std::size_t i = 0; i < t.corners.size(); ++i)
        corners += (i ? ", " : "") + Pair(t.corners[i]);
    corners += "]";
    return ", \"trueType\": " + Bool(t.trueType) + ", \"colour\": " + Rgb(t.colour) +
           ", \"corners\": " + corners + ", \"text\": " + JsonString(t.GetText()) +
           ", \"font\": " + FontObject(t.font);
}

std::string KindFields(const DrawingObject& o) {
    if (const auto* s = dynamic_cast<const Stroke*>(&o))
        return StrokeFields(*s);
    if (const auto* s = dynamic_cast<const Shape*>(&o))
        return ShapeFields(*s);
    if (const auto* l = dynamic_cast<const Line*>(&o))
        return LineFields(*l);
    if (const auto* t = dynamic_cast<const TextLine*>(&o))
        return TextFields(*t);
    return {};
}

std::string ObjectJson(const DrawingObject& o) {
    const RealRect& b = o.bounds;
    return "{\"type\": \"" + TypeName(o.Kind()) + "\", \"selected\": " + Bool(o.selected) +
           ", \"anchor\": " + Pair(o.anchor) + ", \"centre\": " + Pair(o.centre) +
           ", \"bounds\": [" + Number(b.left) + ", " + Number(b.top) + ", " + Number(b.right) +
           ", " + Number(b.bottom) + "]" + KindFields(o) + "}";
}

} // namespace

int RunDump(const Arguments& args) {
    const auto parsed = ParseFilesAndEdition(args, 1);
    if (!parsed)
        return UsageError(kDumpUsage);
    const std::vector<std::string>& files = parsed->files;
    const ProgramEdition edition = parsed->edition;

    Drawing drawing;
    const auto error = LoadDrawingFile(files[0], ObjectRegistry::ForEdition(edition), drawing);
    for (const DrawingObject& o : drawing) {
        const std::string line = ObjectJson(o);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    if (error) {
        PrintStreamError(edition, *error, files[0]);
        return kFileError;
    }
    return kDone;
}

} // namespace zolt::cli
