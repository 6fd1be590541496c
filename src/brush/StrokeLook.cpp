/*
 * Shows the values of the brush mark under a point. Stroke::Look passes the point to LookAtStroke,
 * which finds the mark, formats its values, draws a dotted line along its nib and then runs the
 * dialog.
 */
#include "brush/StrokeLook.h"

#include "brush/QuadHitTest.h"
#include "brush/Stroke.h"
#include "model/Geometry.h"
#include "model/NumberText.h"
#include "model/Real48.h"
#include "model/Round.h"
#include "platform/Desktop.h"
#include "platform/DialogSession.h"
#include "platform/Window.h"

#include <charconv>
#include <optional>

namespace zolt {

namespace {

// Text already as wide as width or wider comes back whole, never cut.
std::string RightAligned(std::string text, std::size_t width) {
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

std::string OneDecimal(double value) {
    char text[64];
    // to_chars writes no terminating null, so the string is built up to result.ptr. It also
    // ignores the locale, so the decimal sign stays a point.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

// STROKE_LOOK shows the values and closes on OK with nothing to check.
class MarkLookSession final : public DialogSession {
public:
    explicit MarkLookSession(const MarkLook& look) : look_(look) {}

    void Start(DialogControls& controls) override {
        namespace id = strokelook;
        controls.SetText(id::kSize, look_.size);
        controls.SetText(id::kOrientation, look_.orientation);
        controls.SetText(id::kRed, look_.red);
        controls.SetText(id::kGreen, look_.green);
        controls.SetText(id::kBlue, look_.blue);
    }
    bool Accept(DialogControls&) override { return true; }

private:
    // Held by reference, so the look must outlive the session; ShowMarkLook ensures this by
    // running the dialog within its own call.
    const MarkLook& look_;
};

} // namespace

MarkLook MarkLookOf(const BrushMark& mark) {
    const double size = Distance(mark.x1, mark.y1, mark.x2, mark.y2);
    // Radians to degrees, then a quarter turn on: an orientation of 0 shows as 90.0 with two
    // leading spaces.
    const double degrees = mark.Orientation() * 180.0 / kPi + 90.0;
    return {NumberTextRightAligned(Round(size), 3), RightAligned(OneDecimal(degrees), 6),
            NumberTextRightAligned(mark.red, 3), NumberTextRightAligned(mark.green, 3),
            NumberTextRightAligned(mark.blue, 3)};
}

IntRect LookArea(const RealRect& bounds) {
    // The extra unit keeps a box without width from becoming empty: left and right both at 5 give
    // 5 to 6.
    return {Round(bounds.left), Round(bounds.top), Round(bounds.right + 1.0),
            Round(bounds.bottom + 1.0)};
}

void DrawLookLine(Canvas& canvas, const BrushMark& mark) {
    const ScopedPen pen(canvas, Pen{PenStyle::Dot, 1, Complement(mark.GetColour())});
    canvas.Line({Round(mark.x1), Round(mark.y1)}, {Round(mark.x2), Round(mark.y2)});
}

DialogResult ShowMarkLook(Desktop& desktop, const Window& window, const DialogTemplate& dialog,
                          const MarkLook& look) {
    MarkLookSession session(look);
    return desktop.RunDialog(&window, dialog, session);
}

bool LookAtStroke(const Stroke& stroke, Window& window, Desktop& desktop,
                  const DialogTemplate& dialog, IntPoint p) {
    const std::optional<std::int32_t> k = MarkQuadUnder(stroke.marks, p);
    // Leaves before the canvas or the dialog is touched.
    if (!k)
        return false;
    const BrushMark& mark = stroke.marks[*k];
    const MarkLook look = MarkLookOf(mark);
    // The canvas is given back before the dialog runs.
    if (const std::unique_ptr<Canvas> canvas = window.ImmediateCanvas()) {
        const IntPoint position = window.ScrollPosition();
        // The scroll position counts steps of kScrollUnit while marks are in drawing units.
        // Without this origin the line would be displaced in a scrolled window.
        canvas->SetWindowOrigin({position.x * kScrollUnit, position.y * kScrollUnit});
        DrawLookLine(*canvas, mark);
    }
    // True reports that a mark was found, however the dialog was closed; without a canvas the
    // dialog still runs, just without the line.
    ShowMarkLook(desktop, window, dialog, look);
    return true;
}

bool Stroke::Look(Window& window, const LookDialogs& dialogs, double x, double y) {
    // The casts drop the fraction, so 7.9 tests pixel 7.
    return LookAtStroke(*this, window, dialogs.desktop, dialogs.strokeLook,
                        {std::int32_t(x), std::int32_t(y)});
}

} // namespace zolt
