/*
 * Keeps one line of text as an anchor, a logical font and four outline corners, and moves, scales,
 * turns, paints and hit-tests it. LayOut measures the text and sets the corners, and
 * RecomputeBounds derives the bounds from them, so a change of text or font needs both calls in
 * that order. Shifting, scaling and turning adjust the corners by arithmetic without measuring
 * again. Painting reads the anchor, font, colour and characters, while hits and the dotted outline
 * read the corners.
 */
#include "objects/TextLine.h"

#include "model/BoundsAccumulator.h"
#include "model/Geometry.h"
#include "model/ObjectCollection.h"
#include "model/Real48.h"
#include "model/Round.h"
#include "objects/TextLineDialogs.h"
#include "platform/Desktop.h"
#include "platform/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace zolt {

namespace {

// A font size scaled by percent, or nothing when the result would leave
// 1..32767 pixels (the sign, character or cell height, stays).
std::optional<std::int16_t> ScaledSize(std::int16_t size, double percent) {
    const double scaled = RoundHalfEven(std::abs(double(size)) * percent / 100.0);
    // Written as a negated test so that a NaN is refused too. A size of 20 at 150 percent gives
    // 30; a size of 0 gives 0 and is refused.
    if (!(scaled >= 1.0 && scaled <= 32767.0))
        return std::nullopt;
    return std::int16_t(size < 0 ? -scaled : scaled);
}

// Crossings of a ray to the right from the pixel's centre.
bool PolygonContains(const std::array<IntPoint, 4>& polygon, IntPoint p) {
    // Whole-number corners can never lie on a ray at half a pixel, so the ray does not pass
    // through a corner and no crossing is counted twice.
    const double x = p.x + 0.5;
    const double y = p.y + 0.5;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const IntPoint a = polygon[i];
        const IntPoint b = polygon[j];
        // Only edges with ends on opposite sides of the ray pass, which also rules out level edges
        // and so a division by zero below.
        if ((a.y > y) != (b.y > y)) {
            const double cross = a.x + (y - a.y) * double(b.x - a.x) / double(b.y - a.y);
            if (x < cross)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace

void TextLine::SetText(const std::string& newText) {
    const std::size_t n = std::min(newText.size(), kMaxCharacters);
    std::memcpy(text.data(), newText.data(), n);
    // n is at most 150, the last index of the 151-byte array.
    text[n] = '\0';
}

std::string TextLine::GetText() const {
    const auto zero = std::find(text.begin(), text.end(), '\0');
    return std::string(text.begin(), zero);
}

void TextLine::LayOut(Window& window) {
    IntSize size;
    if (const std::unique_ptr<Canvas> canvas = window.ImmediateCanvas()) {
        canvas->SelectFont(font);
        size = canvas->TextExtent(GetText());
    }
    const Point a = anchor;
    const double w = size.width;
    const double h = size.height;
    const std::array<Point, 4> outline{{a, a + Point{w, 0}, a + Point{w, h}, a + Point{0, h}}};
    // A positive escapement turns the text anticlockwise on the screen.
    const double turn = -(font.escapement / 10.0) * DegToRad;
    // An escapement of 900 gives a turn of -90 degrees. The corners change here but the bounds do
    // not, so RecomputeBounds has to follow.
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = trueType ? RotateAbout(a, outline[i], turn) : outline[i];
}

void TextLine::AlterColour(std::int16_t dr, std::int16_t dg, std::int16_t db) {
    colour = AlteredColour(colour, dr, dg, db);
}

void TextLine::SetFontFace(const LogicalFont& face) {
    font.charSet = face.charSet;
    font.outPrecision = face.outPrecision;
    font.clipPrecision = face.clipPrecision;
    font.quality = face.quality;
    font.pitchAndFamily = face.pitchAndFamily;
    font.faceName = face.faceName;
}

void TextLine::RecomputeBounds() {
    BoundsAccumulator box;
    for (const RealPoint& c : corners)
        box.Add(c.x, c.y);
    bounds = box.Get();
    CentreOnBounds();
}

void TextLine::Shift(double dx, double dy) {
    DrawingObject::Shift(dx, dy);
    for (RealPoint& c : corners)
        c = RealPoint(Point{c.x + dx, c.y + dy});
}

void TextLine::Scale(double sx, double sy, double px, double py) {
    if (!(sx > 0.0 && sy > 0.0) || font.escapement != 0 || !trueType)
        return;
    const std::optional<std::int16_t> height = ScaledSize(font.height, sy);
    // ScaledSize would refuse a width of 0, so it is passed through unscaled.
    const std::optional<std::int16_t> width =
        font.width == 0 ? std::optional<std::int16_t>(0) : ScaledSize(font.width, sx);
    // Both sizes are worked out before anything changes, so a refusal leaves the anchor, font and
    // corners as they were.
    if (!height || !width)
        return;
    DrawingObject::Scale(sx, sy, px, py);
    font.height = *height;
    font.width = *width;
    for (RealPoint& c : corners)
        c = RealPoint(Point{px + (c.x - px) * sx / 100.0, py + (c.y - py) * sy / 100.0});
}

void TextLine::Rotate(double angle, double px, double py) {
    const Point pivot{px, py};
    const Point turned = RotateAbout(pivot, anchor, angle);
    // A face that cannot turn is moved by the path of its anchor: the corners keep their shape and
    // the escapement is untouched.
    if (!trueType) {
        Shift(turned.x - anchor.x, turned.y - anchor.y);
        return;
    }
    anchor = turned;
    font.escapement = TurnedEscapement(font.escapement, angle);
    for (RealPoint& c : corners)
        c = RotateAbout(pivot, c, angle);
    RecomputeBounds();
}

void TextLine::Skew(const SkewParameters& skew) {
    // The whole line moves by one amount, taken at the anchor, so its outline is not slanted.
    Shift(SkewDisplacement(skew, anchor.y), 0.0);
}

void TextLine::Paint(Canvas& canvas, const IntRect& update) {
    (void)update;
    Draw(canvas, 1);
}

void TextLine::Draw(Canvas& canvas, std::int32_t printScale) {
    (void)printScale;
    canvas.SelectFont(font);
    canvas.SetTextColour(colour);
    canvas.TextOut(RoundPoint(anchor), GetText());
}

bool TextLine::DuplicateInto(ObjectCollection& collection, std::int16_t offset) {
    (void)offset;
    return collection.Append(std::make_unique<TextLine>(*this));
}

bool TextLine::OutlineContains(double x, double y) const {
    std::array<IntPoint, 4> outline;
    for (std::size_t i = 0; i < corners.size(); ++i)
        outline[i] = RoundPoint(corners[i]);
    return PolygonContains(outline, {Round(x), Round(y)});
}

bool TextLine::Look(Window& window, const LookDialogs& dialogs, double x, double y) {
    if (!OutlineContains(x, y))
        return false;
    TextMetrics realised;
    if (const std::unique_ptr<Canvas> canvas = window.ImmediateCanvas()) {
        const IntPoint scroll = window.ScrollPosition();
        // The scroll position counts in scroll units; as a pixel origin it puts the corners where
        // the scrolled window shows the text.
        canvas->SetWindowOrigin({scroll.x * kScrollUnit, scroll.y * kScrollUnit});
        ScopedPen dotted(*canvas, Pen{PenStyle::Dot, 1, kBlack});
        // Five points for four corners: index 4 wraps to corner 0 and closes the line.
        std::array<IntPoint, 5> outline;
        for (std::size_t i = 0; i < outline.size(); ++i)
            outline[i] = RoundPoint(corners[i % corners.size()]);
        canvas->Polyline(outline);
        canvas->SelectFont(font);
        realised = canvas->GetTextMetrics();
    }
    TextLookSession session(font, realised, colour);
    dialogs.desktop.RunDialog(&window, dialogs.textLook, session);
    return true;
}

std::int16_t TurnedEscapement(std::int16_t escapement, double angle) {
    // Tenths of a degree, reduced by whole turns before they are rounded so
    // that any angle fits.
    const double tenths = RoundHalfEven(std::fmod(angle * (1800.0 / kPi), 3600.0));
    // Subtracted in 32 bits, as the difference may not fit in 16. The remainder keeps its sign:
    // -3000 turned by a quarter turn (900 tenths) is -3900, which becomes -300.
    const auto turned = std::int32_t(escapement) - std::int32_t(tenths);
    return std::int16_t(turned % 3600);
}

} // namespace zolt
