#pragma once

#include "objects/Line.h"
#include "objects/Shape.h"
#include "objects/TextLine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zolt::testing {

// A shape of the kind filling r, drawn with a pen of lineSize in line and
// filled with fill when there is one.
inline std::unique_ptr<Shape> Figure(ObjectKind kind, IntRect r, int lineSize, Colour line,
                                     std::optional<Colour> fill) {
    auto shape = MakeShape(kind);
    shape->first = RealPoint(Point{double(r.left), double(r.top)});
    shape->second = RealPoint(Point{double(r.right), double(r.bottom)});
    shape->lineSize = lineSize;
    shape->lineColour = line;
    shape->filled = fill.has_value();
    shape->fillColour = fill.value_or(kWhite);
    shape->RecomputeBounds();
    return shape;
}

// A straight line from start to end with a pen of lineSize in colour.
inline std::unique_ptr<Line> StraightLine(Point start, Point end, int lineSize, Colour colour) {
    auto line = std::make_unique<Line>();
    line->start = RealPoint(start);
    line->end = RealPoint(end);
    line->lineSize = lineSize;
    line->lineColour = colour;
    line->RecomputeBounds();
    return line;
}

// A TrueType text line in DejaVu Sans anchored at (x, y), its outline the
// width x height box a window lays it out in, near enough for the bounds.
inline std::unique_ptr<TextLine> TrueTypeText(const std::string& text, double x, double y,
                                              double width, std::int16_t height, Colour colour) {
    auto line = std::make_unique<TextLine>();
    line->SetText(text);
    line->anchor = RealPoint(Point{x, y});
    line->font.height = height;
    line->font.SetFaceName("DejaVu Sans");
    line->trueType = true;
    line->colour = colour;
    const Point corners[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    for (int i = 0; i < 4; ++i)
        line->corners[std::size_t(i)] = RealPoint(corners[i]);
    line->RecomputeBounds();
    return line;
}

} // namespace zolt::testing
