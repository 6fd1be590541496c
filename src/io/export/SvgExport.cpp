/*
 * Writes a drawing as SVG text, one element for each exported object that has something to show,
 * except strokes, which give a path for each run of one colour. SvgText fixes the area, has
 * DrawingOutlines work out the strokes together, then walks the drawing in order while WriteObject
 * picks the writer by kind. The writers append to one string, so the order of the calls is the
 * order in the file, and later elements lie over earlier ones. ExportSvg takes an empty text to
 * mean that there was nothing to export.
 */
#include "io/export/SvgExport.h"

#include "brush/MarkCollection.h"
#include "io/export/MarkOutlines.h"
#include "model/Round.h"
#include "objects/Line.h"
#include "objects/Shape.h"
#include "objects/TextLine.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zolt {

namespace {

// Coordinates are written to a hundredth of a unit, which no viewer shows.
constexpr int kDecimals = 2;

// A number in the fewest characters that hold it to kDecimals, with a '.'
// whatever the locale.
void PutNumber(std::string& out, double value) {
    // SVG has no number for infinity or not-a-number.
    if (!std::isfinite(value))
        value = 0.0;
    char text[64];
    auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, kDecimals);
    // A value too long for the buffer, such as 1e70 with its 71 digits, is written as 0.
    if (error != std::errc()) {
        out += '0';
        return;
    }
    // 12.50 becomes 12.5 and 100.00 becomes 100. The decimals are always written, so the loop
    // stops at the point at the latest and keeps the zeros of the whole part.
    char* last = end;
    while (last > text && last[-1] == '0')
        --last;
    if (last > text && last[-1] == '.')
        --last;
    // A small negative value such as -0.001 is down to "-0" by now.
    std::string_view number(text, std::size_t(last - text));
    if (number == "-0" || number.empty())
        number = "0";
    out += number;
}

void PutAttribute(std::string& out, std::string_view name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    PutNumber(out, value);
    out += '"';
}

void PutColour(std::string& out, Colour colour) {
    // Room for the '#', six hexadecimal digits and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    out += text;
}

// Text of the Windows character set as XML character data: what XML cannot
// hold (control codes) as '?'.
std::string XmlText(std::string_view cp1252) {
    // Control codes are replaced while each character is still one byte. The cast to unsigned
    // matters: where char is signed, accented letters would compare as negative and turn into '?'.
    std::string safe(cp1252);
    for (char& c : safe)
        if (std::uint8_t(c) < 0x20 || c == 0x7F)
            c = '?';
    std::string out;
    // Escaping byte by byte is sound in UTF-8, where the bytes of a longer character are all 0x80
    // or above and cannot match these signs. The quotes are escaped because a font name goes into
    // an attribute.
    for (const char c : Cp1252ToUtf8(safe)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The pen the window draws a line size with: whole pixels, at least one.
double PenWidth(double lineSize) {
    // A size of 0.3 rounds to 0 and is drawn as 1.
    return std::max(1, Round(lineSize));
}

void PutPen(std::string& out, Colour colour, double lineSize) {
    out += " stroke=\"";
    PutColour(out, colour);
    out += '"';
    PutAttribute(out, "stroke-width", PenWidth(lineSize));
    out += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

// A coordinate in whole hundredths of a unit, held far beyond any drawing.
std::int64_t Hundredths(double value) {
    if (!std::isfinite(value))
        return 0;
    // The bound keeps the result within 1e17, so the difference of two such values also fits in 64
    // bits.
    return std::llround(std::clamp(value, -1e15, 1e15) * 100.0);
}

// Hundredths as a decimal number in the fewest characters; a blank before
// it unless it starts with its own '-'.
void PutHundredths(std::string& out, std::int64_t hundredths, bool separated) {
    const bool negative = hundredths < 0;
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - std::uint64_t(hundredths) : std::uint64_t(hundredths);
    // A minus sign parts two numbers by itself: 5 and then -3 give "0.05-0.03".
    if (separated && !negative)
        out += ' ';
    if (negative)
        out += '-';
    out += std::to_string(magnitude / 100);
    const unsigned fraction = unsigned(magnitude % 100);
    if (fraction != 0) {
        out += '.';
        // 1205 gives 12.05 and 1250 gives 12.5; the first decimal is written even when it is 0, as
        // the second then is not.
        out += char('0' + fraction / 10);
        if (fraction % 10 != 0)
            out += char('0' + fraction % 10);
    }
}

// Each ring from its first point on by the steps between its points, in
// hundredths so that the steps add up to the points exactly: a third of
// the text of whole coordinates.
void WriteStroke(std::string& out, const std::vector<MarkOutline>& outlines) {
    for (const MarkOutline& outline : outlines) {
        out += "<path fill=\"";
        PutColour(out, outline.colour);
        out += "\" d=\"";
        // The rings share one path element, so that the rings of holes cut into the outer ones.
        for (const OutlineRing& ring : outline.rings) {
            // StrokeOutlines drops rings of fewer than three points, so there is a first point,
            // and at least one step follows the 'l'.
            std::int64_t x = Hundredths(ring.front().x), y = Hundredths(ring.front().y);
            out += 'M';
            PutHundredths(out, x, false);
            PutHundredths(out, y, true);
            out += 'l';
            bool first = true;
            for (std::size_t i = 1; i < ring.size(); ++i) {
                // The steps are taken between rounded points, not rounded themselves. Points at 0,
                // 0.333, 0.667 and 1 become 0, 33, 67 and 100, giving steps of 33, 34 and 33;
                // rounding each third by itself would end at 99.
                const std::int64_t nx = Hundredths(ring[i].x), ny = Hundredths(ring[i].y);
                PutHundredths(out, nx - x, !first);
                PutHundredths(out, ny - y, true);
                x = nx;
                y = ny;
                first = false;
            }
            // Closes the ring back to its first point, which is therefore not repeated.
            out += 'z';
        }
        out += "\"/>\n";
    }
}

void WriteShape(std::string& out, const Shape& shape) {
    const double x1 = shape.first.x, y1 = shape.first.y;
    const double x2 = shape.second.x, y2 = shape.second.y;
    // The two points may be any opposite corners, while SVG wants the top left one and sizes that
    // are not negative.
    const double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    switch (shape.Kind()) {
    case ObjectKind::Ellipse:
        out += "<ellipse";
        PutAttribute(out, "cx", left + w / 2.0);
        PutAttribute(out, "cy", top + h / 2.0);
        PutAttribute(out, "rx", w / 2.0);
        PutAttribute(out, "ry", h / 2.0);
        break;
    case ObjectKind::RoundRectangle: {
        // The corner size spans the whole corner ellipse and SVG takes its radii, hence the half.
        // Each radius is held to half its side: a corner of 20 on a box 100 wide and 12 high gives
        // rx 10 and ry 6.
        const double corner = static_cast<const RoundRectShape&>(shape).CornerSize() / 2.0;
        out += "<rect";
        PutAttribute(out, "x", left);
        PutAttribute(out, "y", top);
        PutAttribute(out, "width", w);
        PutAttribute(out, "height", h);
        PutAttribute(out, "rx", std::clamp(corner, 0.0, w / 2.0));
        PutAttribute(out, "ry", std::clamp(corner, 0.0, h / 2.0));
        break;
    }
    // WriteObject sends three kinds here, so this is the plain rectangle.
    default:
        out += "<rect";
        PutAttribute(out, "x", left);
        PutAttribute(out, "y", top);
        PutAttribute(out, "width", w);
        PutAttribute(out, "height", h);
        break;
    }
    // The element is still open at this point; fill, pen and closing are the same for each kind.
    out += " fill=\"";
    if (shape.filled)
        PutColour(out, shape.fillColour);
    else
        out += "none";
    out += '"';
    PutPen(out, shape.lineColour, shape.DrawnLineSize());
    out += "/>\n";
}

void WriteLine(std::string& out, const Line& line) {
    out += "<line";
    PutAttribute(out, "x1", line.start.x);
    PutAttribute(out, "y1", line.start.y);
    PutAttribute(out, "x2", line.end.x);
    PutAttribute(out, "y2", line.end.y);
    PutPen(out, line.lineColour, line.DrawnLineSize());
    out += "/>\n";
}

// Where a font's characters stand: the em square's size and the
// baseline's depth below the cell's top.
struct TextPlacement {
    double emSize = 0.0;
    double ascent = 0.0;
};

TextPlacement PlacementOf(const LogicalFont& font, const TextMeasure& measure) {
    if (measure) {
        const TextMetrics m = measure(font);
        // The cell's height without its internal leading is the em square, which is what font-size
        // means.
        return {double(m.height - m.internalLeading), double(m.ascent)};
    }
    // A common face's proportions: the cell is 1.16 em, the ascent 0.8 cell.
    const double cell = font.height > 0   ? double(font.height)
                        : font.height < 0 ? -1.16 * font.height
                                          : 16.0;
    // A positive height is the cell's and a negative one the em's. A height of -20 gives a cell of
    // 23.2, an em of 20 and an ascent of 18.56; a height of 0 takes a cell of 16.
    return {cell / 1.16, cell * 0.8};
}

void WriteText(std::string& out, const TextLine& line, const TextMeasure& measure) {
    const std::string text = line.GetText();
    if (text.empty())
        return;
    const LogicalFont& font = line.font;
    const TextPlacement place = PlacementOf(font, measure);
    const double x = line.anchor.x, y = line.anchor.y;
    out += "<text xml:space=\"preserve\"";
    PutAttribute(out, "x", x);
    // SVG places text by its baseline, the anchor marks the top of the cell: an anchor at 100 with
    // an ascent of 16 gives 116.
    PutAttribute(out, "y", y + place.ascent);
    out += " font-family=\"";
    const std::string face = font.FaceName();
    out += face.empty() ? std::string("sans-serif") : XmlText(face);
    out += '"';
    PutAttribute(out, "font-size", place.emSize);
    // Weights go out as whole hundreds from 100 to 900: 720 becomes 700 and 1000 becomes 900. 0
    // and 400 are left out, since normal is SVG's default.
    if (font.weight != 0 && font.weight != 400)
        PutAttribute(out, "font-weight", std::clamp(Round(font.weight / 100.0), 1, 9) * 100.0);
    if (font.italic != 0)
        out += " font-style=\"italic\"";
    if (font.underline != 0 || font.strikeOut != 0) {
        out += " text-decoration=\"";
        out += font.underline != 0 ? "underline" : "";
        out += font.underline != 0 && font.strikeOut != 0 ? " " : "";
        out += font.strikeOut != 0 ? "line-through" : "";
        out += '"';
    }
    // A stretched face keeps the width the window laid the line out in.
    if (font.width != 0) {
        // The straight distance between the first two corners holds for a turned line too. A width
        // of zero writes no length, which would squeeze the text to nothing.
        const double width = std::hypot(line.corners[1].x - line.corners[0].x,
                                        line.corners[1].y - line.corners[0].y);
        if (width > 0.0) {
            PutAttribute(out, "textLength", width);
            out += " lengthAdjust=\"spacingAndGlyphs\"";
        }
    }
    // Only a TrueType face turns; the escapement turns anticlockwise.
    if (line.IsTrueType() && font.escapement % 3600 != 0) {
        // The escapement counts tenths of a degree, and SVG turns clockwise for positive angles,
        // hence the minus: 900 becomes -90. The turn is about the anchor, not the start of the
        // baseline, so the baseline's offset below the anchor turns along with the text.
        out += " transform=\"rotate(";
        PutNumber(out, -font.escapement / 10.0);
        out += ' ';
        PutNumber(out, x);
        out += ' ';
        PutNumber(out, y);
        out += ")\"";
    }
    out += " fill=\"";
    PutColour(out, line.colour);
    out += "\">";
    out += XmlText(text);
    out += "</text>\n";
}

void WriteObject(std::string& out, const DrawingObject& object,
                 const std::vector<MarkOutline>& outlines, const TextMeasure& measure) {
    switch (object.Kind()) {
    case ObjectKind::Stroke:
        // Only strokes use the outlines; the object's own marks are not looked at again.
        WriteStroke(out, outlines);
        break;
    case ObjectKind::Rectangle:
    case ObjectKind::RoundRectangle:
    case ObjectKind::Ellipse:
        WriteShape(out, static_cast<const Shape&>(object));
        break;
    case ObjectKind::Line:
        WriteLine(out, static_cast<const Line&>(object));
        break;
    case ObjectKind::TextLine:
        WriteText(out, static_cast<const TextLine&>(object), measure);
        break;
    default:
        break;
    }
}

} // namespace

std::string SvgText(const Drawing& drawing, const ExportOptions& options,
                    const TextMeasure& measure) {
    const std::optional<ExportArea> area = AreaToExport(drawing, options);
    // The header makes any other result non-empty, so the empty string can stand for a drawing
    // with nothing to export.
    if (!area)
        return {};
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    PutAttribute(out, "width", area->width);
    PutAttribute(out, "height", area->height);
    // The view box has the same size as the picture, so one drawing unit is one SVG unit; its
    // corner may be negative, and the objects keep their own coordinates.
    out += " viewBox=\"";
    PutNumber(out, area->left);
    out += ' ';
    PutNumber(out, area->top);
    out += ' ';
    PutNumber(out, area->width);
    out += ' ';
    PutNumber(out, area->height);
    out += "\">\n";
    const std::vector<std::vector<MarkOutline>> outlines = DrawingOutlines(
        drawing, [&options](const DrawingObject& object) { return IsExported(object, options); });
    std::size_t at = 0;
    for (const DrawingObject& object : drawing) {
        if (IsExported(object, options))
            WriteObject(out, object, outlines[at], measure);
        // Counted for skipped objects too, because the outlines are listed by place in the whole
        // drawing.
        ++at;
    }
    out += "</svg>\n";
    return out;
}

ExportResult ExportSvg(const Drawing& drawing, const ExportOptions& options,
                       const std::string& path, const TextMeasure& measure) {
    const std::string text = SvgText(drawing, options, measure);
    if (text.empty()) {
        ExportResult result;
        result.format = ExportFormat::Svg;
        result.path = path;
        result.outcome = ExportOutcome::NothingToExport;
        return result;
    }
    return WriteExportFile(ExportFormat::Svg, path, text);
}

} // namespace zolt
