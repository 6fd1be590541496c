#pragma once

#include "model/ObjectParameters.h"
#include "model/Point.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Font.h"

#include <array>
#include <cstdint>
#include <string>

namespace zolt {

class Desktop;
class MarkCollection;
class ObjectCollection;
class Window;
struct DialogTemplate;

// What Look shows an object's information with: the desktop runs the
// kind's dialog from its template (the objects sit below the dialog
// resources, so the caller hands the templates in).
struct LookDialogs {
    Desktop& desktop;
    const DialogTemplate& textLook;   // TEXT_LOOK
    const DialogTemplate& strokeLook; // STROKE_LOOK
};

// The stream type identifiers of the drawing file.
enum class ObjectKind : std::uint16_t {
    Collection = 50,
    Stroke = 100,
    BrushMark = 101,
    TextLine = 102,
    Rectangle = 103,
    RoundRectangle = 104,
    Ellipse = 105,
    Line = 106,
};

// Everything a drawing window shows. The base declares every operation any
// kind has, each with a harmless default, so a caller may call any operation
// on any object; a caller that needs one kind asks Kind().
class DrawingObject {
public:
    virtual ~DrawingObject() = default;

    virtual ObjectKind Kind() const = 0;

    void SetAnchor(double x, double y) { anchor = RealPoint(Point{x, y}); }
    void ToggleSelected() { selected = !selected; }
    void SetSelected(bool flag) { selected = flag; }
    bool IsSelected() const { return selected; }

    // Stroke display.
    virtual void SetFrameOnly(bool flag) { (void)flag; }
    virtual bool IsFrameOnly() const { return false; }
    virtual void SetDisplayStep(std::uint8_t n) { (void)n; }
    virtual std::uint8_t GetDisplayStep() const { return 1; }

    // A stroke's brush marks; every other kind answers none.
    virtual MarkCollection* GetMarks() { return nullptr; }
    virtual const MarkCollection* GetMarks() const { return nullptr; }
    virtual void SetMarks(MarkCollection&& marks) { (void)marks; }

    // Text lines.
    virtual void SetText(const std::string& text) { (void)text; }
    virtual std::string GetText() const { return {}; }
    virtual void LayOut(Window& window) { (void)window; }
    virtual void SetTrueType(bool flag) { (void)flag; }
    virtual bool IsTrueType() const { return false; }
    virtual void SetColour(Colour colour) { (void)colour; }
    virtual Colour GetColour() const { return kBlack; }
    virtual void AlterColour(std::int16_t dr, std::int16_t dg, std::int16_t db) {
        (void)dr;
        (void)dg;
        (void)db;
    }
    virtual void SetFont(const LogicalFont& font) { (void)font; }
    virtual LogicalFont GetFont() const { return {}; }
    virtual void SetFontFace(const LogicalFont& font) { (void)font; }

    // Geometry.
    void SetCentre(double x, double y) { centre = RealPoint(Point{x, y}); }
    void SetBounds(double left, double top, double right, double bottom) {
        bounds = {left, top, right, bottom};
    }
    // Recomputes bounds from the object's own geometry and sets centre to
    // their middle; callers invoke it after every change of geometry.
    virtual void RecomputeBounds() = 0;

    // Strokes: size increment, angle increment (radians), colour increments.
    virtual void AlterUniformly(double size, double angle, std::int16_t dr, std::int16_t dg,
                                std::int16_t db) {
        (void)size, (void)angle, (void)dr, (void)dg, (void)db;
    }
    // Shapes and lines.
    virtual void AlterByIncrements(const ObjectIncrements& increments) { (void)increments; }

    // Moves anchor, centre and bounds; each kind also moves its own points.
    virtual void Shift(double dx, double dy);
    // Maps anchor and bounds about the pivot by sx, sy percent (100 keeps);
    // a kind may decline and stay as it was.
    virtual void Scale(double sx, double sy, double px, double py);
    // Radians; positive turns clockwise on screen.
    virtual void Rotate(double angle, double px, double py) { (void)angle, (void)px, (void)py; }
    virtual void Skew(const SkewParameters& skew) { (void)skew; }

    // Stroke editing.
    virtual void Flip(std::int16_t mode, double px, double py) { (void)mode, (void)px, (void)py; }
    virtual void Smooth(std::int16_t times) { (void)times; }
    virtual void AddRemoveMarks(std::int16_t k) { (void)k; }
    virtual void CurveFit(std::int16_t times) { (void)times; }
    virtual void AlterColourByLength(const ColourBoundIncrements& c, double lo, double hi) {
        (void)c, (void)lo, (void)hi;
    }
    virtual void AlterColourBySpeed(const ColourBoundIncrements& c, double lo, double hi) {
        (void)c, (void)lo, (void)hi;
    }
    virtual void AlterColourByIndex(const ColourBoundIncrements& c, double lo, double hi) {
        (void)c, (void)lo, (void)hi;
    }
    virtual void AlterColourByCurvature(const ColourBoundIncrements& c, double lo, double hi) {
        (void)c, (void)lo, (void)hi;
    }
    virtual void AlterColourBySlope(const ColourBoundIncrements& c, double lo, double hi) {
        (void)c, (void)lo, (void)hi;
    }
    virtual void AlterSizeByLength(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterSizeBySpeed(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterSizeByIndex(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterSizeByCurvature(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterSizeBySlope(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterAngleByLength(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterAngleBySpeed(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterAngleByIndex(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterAngleByCurvature(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }
    virtual void AlterAngleBySlope(double incLo, double incHi, double lo, double hi) {
        (void)incLo, (void)incHi, (void)lo, (void)hi;
    }

    // Paints into a drawing window: the canvas's window origin is the scroll
    // offset, update is in client pixels.
    virtual void Paint(Canvas& canvas, const IntRect& update) = 0;
    // Whether Paint only fills brush marks' quadrilaterals (a solid brush,
    // no pen, copied) and changes nothing: such objects may be painted
    // through Canvas::PaintMarks.
    virtual bool PaintsOnlyMarks() const { return false; }
    // Makes what Paint keeps from one repaint to the next, unless it is
    // kept or another thread is making it: threads that paint bands of one
    // update call it for each object first, and so make those of different
    // objects at once.
    virtual void PreparePaint() const {}
    // Draws in drawing units with no scroll offset (printing). Strokes
    // multiply their coordinates by printScale; other kinds ignore it.
    virtual void Draw(Canvas& canvas, std::int32_t printScale) = 0;

    // Appends an independent copy to the collection (false when it is full).
    // A non-zero offset first moves the source's own points by it.
    virtual bool DuplicateInto(ObjectCollection& collection, std::int16_t offset) = 0;
    // Appends a copy for a recovery copy's snapshot, which another thread
    // writes out while this object may go on changing: it may share data
    // with this object that neither changes in place (a stroke's marks).
    // False when the collection is full.
    virtual bool SnapshotInto(ObjectCollection& collection) { return DuplicateInto(collection, 0); }

    virtual bool CutAt(ObjectCollection& drawing, std::int16_t x, std::int16_t y) {
        (void)drawing, (void)x, (void)y;
        return false;
    }
    virtual void JoinWith(ObjectCollection& drawing, DrawingObject& other) {
        (void)drawing, (void)other;
    }
    // True when (x, y) (drawing units) lies on the object; shows the kind's
    // information over the window.
    virtual bool Look(Window& window, const LookDialogs& dialogs, double x, double y) {
        (void)window, (void)dialogs, (void)x, (void)y;
        return false;
    }

    // Eight 10 x 10 squares on the corners and edge midpoints of bounds
    // (rounded), in the canvas's current pen, brush and mix mode.
    void DrawHandles(Canvas& canvas) const;
    // The centres of the eight handles, in drawing pixels, numbered as the
    // sizing frame numbers them: the corners from top-left clockwise, then
    // the midpoints of the top, right, bottom and left edges.
    std::array<IntPoint, 8> HandleCentres() const;

    // Bounds rounded to whole pixels and moved by minus the scroll offset.
    IntRect ClientBounds(IntPoint scroll) const {
        return bounds.Rounded().Offset(-scroll.x, -scroll.y);
    }
    bool IsUnder(IntPoint client, IntPoint scroll) const {
        return ClientBounds(scroll).Contains(client);
    }

    bool selected = true;
    RealPoint anchor;
    RealPoint centre;
    RealRect bounds;

protected:
    DrawingObject() = default;
    DrawingObject(const DrawingObject&) = default;
    DrawingObject& operator=(const DrawingObject&) = default;

    // centre := the middle of bounds.
    void CentreOnBounds();
};

// The 10 x 10 square of a handle centred on p.
constexpr IntRect HandleSquare(IntPoint p) {
    return {p.x - 5, p.y - 5, p.x + 5, p.y + 5};
}

bool IsStroke(const DrawingObject& object);
bool IsShape(const DrawingObject& object);

} // namespace zolt
