#pragma once

#include "brush/BrushMark.h"
#include "model/Point.h"
#include "platform/Canvas.h"
#include "platform/DialogTemplate.h"
#include "platform/IntGeometry.h"

#include <string>

namespace zolt {

class Desktop;
class Stroke;
class Window;

// The controls of STROKE_LOOK that show a mark's values.
namespace strokelook {
inline constexpr ControlId kSize = 100;
inline constexpr ControlId kOrientation = 101;
inline constexpr ControlId kRed = 102;
inline constexpr ControlId kGreen = 103;
inline constexpr ControlId kBlue = 104;
} // namespace strokelook

// A mark's values as STROKE_LOOK shows them, each right-aligned: the nib
// size |P2 - P1| rounded, in at least 3 characters (a scaled-up nib can be
// wider than 999); the orientation in degrees with one decimal, 90 for a
// nib pointing left to right as in the brush setup dialogs, in 6
// characters; red, green and blue in 3.
struct MarkLook {
    std::string size;
    std::string orientation;
    std::string red;
    std::string green;
    std::string blue;

    friend bool operator==(const MarkLook&, const MarkLook&) = default;
};

MarkLook MarkLookOf(const BrushMark& mark);

// The colour that stands out against c on every channel: (255 - r, 255 - g,
// 255 - b).
constexpr Colour Complement(Colour c) {
    return {std::uint8_t(255 - c.red), std::uint8_t(255 - c.green), std::uint8_t(255 - c.blue)};
}

// The area of an object that a look tests and repaints afterwards, in
// drawing units: its bounds rounded, with the right and bottom edges one
// unit further out before rounding.
IntRect LookArea(const RealRect& bounds);

// Marks the mark out: a dotted line, one pixel wide, in the complement of
// its colour from P1 to P2 (rounded) in the canvas's coordinates. It stays
// until a repaint covers it.
void DrawLookLine(Canvas& canvas, const BrushMark& mark);

// Shows STROKE_LOOK over window, modally, with the values of mark.
DialogResult ShowMarkLook(Desktop& desktop, const Window& window, const DialogTemplate& dialog,
                          const MarkLook& look);

// The look at the pixel p (drawing units): the first mark k, in path order,
// whose quadrilateral with mark k - 1 holds p is marked out on the window
// (scrolled as the window is) and its values are shown in the dialog. False
// when p lies on none of the stroke's quadrilaterals; then nothing is shown.
// The line stays on the window for the caller to repaint.
bool LookAtStroke(const Stroke& stroke, Window& window, Desktop& desktop,
                  const DialogTemplate& dialog, IntPoint p);

} // namespace zolt
