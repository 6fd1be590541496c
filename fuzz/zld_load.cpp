// libFuzzer target: the drawing-file loader on any bytes. Loading must
// never crash or allocate without bound; what it keeps must save, and that
// file must load and save again to the same bytes. What it keeps is then
// used as a drawing window uses it: painted (at the origin and scrolled, at
// actual size and zoomed), its handles drawn, hit-tested and hovered at a
// few points, and exported to EPS and SVG in memory. Every device
// coordinate painted stays in the device range.
#include "editor/view/ViewCanvas.h"
#include "io/EpsExport.h"
#include "io/ObjectRegistry.h"
#include "io/ObjectStream.h"
#include "io/export/SvgExport.h"
#include "platform/headless/RecordingCanvas.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zolt::DrawingObject;
using zolt::IntPoint;
using zolt::IntRect;

// A window of 640 x 480 client pixels at the origin and scrolled.
constexpr IntRect kWindow{0, 0, 640, 480};
constexpr std::array<IntPoint, 2> kScrolls{{{0, 0}, {500, 700}}};
// Client points the pointer visits: corners, the middle, and outside.
constexpr std::array<IntPoint, 5> kPointer{{{0, 0}, {320, 240}, {639, 479}, {-7, 13}, {700, 500}}};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Handles reach 5 pixels beyond the coordinate they are centred on.
bool InDeviceRange(std::int32_t v) {
    return v >= -zolt::kDeviceCoordinateLimit - 5 && v <= zolt::kDeviceCoordinateLimit + 5;
}

void RequireInDeviceRange(const zolt::testing::RecordingCanvas& canvas) {
    for (const zolt::testing::DrawnFigure& f : canvas.Figures()) {
        for (const IntPoint p : f.points)
            Require(InDeviceRange(p.x) && InDeviceRange(p.y));
        const IntRect& r = f.rect;
        Require(InDeviceRange(r.left) && InDeviceRange(r.top) && InDeviceRange(r.right) &&
                InDeviceRange(r.bottom));
    }
}

// What the drawing window's paint does: the objects whose client bounds
// meet the window, then the handles of the selected ones in Xor.
void Paint(zolt::Drawing& drawing, IntPoint scroll) {
    zolt::testing::RecordingCanvas canvas;
    canvas.SetWindowOrigin(scroll);
    canvas.SetTransparentBackground(true);
    for (DrawingObject& object : drawing)
        if (object.ClientBounds(scroll).Intersects(kWindow))
            object.Paint(canvas, kWindow);
    {
        const zolt::ScopedMixMode xorMode(canvas, zolt::MixMode::Xor);
        for (const DrawingObject& object : drawing)
            if (object.IsSelected())
                object.DrawHandles(canvas);
    }
    RequireInDeviceRange(canvas);
}

// A zoomed window's paint: through a view canvas, the objects whose bounds
// meet the drawing rectangle the window shows, and the handles at their
// screen size.
void PaintZoomed(zolt::Drawing& drawing, IntPoint scroll, double zoom) {
    zolt::testing::RecordingCanvas screen;
    const zolt::ViewTransform view{zoom, scroll};
    zolt::ViewCanvas canvas(screen, view);
    canvas.SetTransparentBackground(true);
    const IntRect area = view.ToDrawingRect(kWindow);
    for (DrawingObject& object : drawing)
        if (object.ClientBounds({}).Intersects(area))
            object.Paint(canvas, area);
    {
        const zolt::ScopedMixMode xorMode(canvas, zolt::MixMode::Xor);
        for (const DrawingObject& object : drawing)
            if (object.IsSelected())
                object.DrawHandles(canvas);
    }
    RequireInDeviceRange(screen);
}

// What the pointer asks of a drawing: the topmost object under it, and the
// handle of a selected object it hovers over, with the repaint rectangle
// (client bounds grown by the handles' margin) of each.
void PointAt(const zolt::Drawing& drawing, IntPoint scroll) {
    for (const IntPoint client : kPointer) {
        const DrawingObject* under = nullptr;
        for (const DrawingObject& object : drawing)
            if (object.IsUnder(client, scroll))
                under = &object;
        if (under)
            Require(!under->ClientBounds(scroll).Inflate(11).IsEmpty());
        for (const DrawingObject& object : drawing) {
            if (!object.IsSelected())
                continue;
            for (const IntPoint centre : object.HandleCentres()) {
                const IntRect square = zolt::HandleSquare(centre - scroll);
                Require(square.Contains(centre - scroll));
                (void)square.Contains(client);
            }
        }
    }
}

// The export in memory: what comes out ends with the trailer.
void ExportEps(const zolt::Drawing& drawing) {
    if (zolt::CountSelectedStrokes(drawing) == 0)
        return;
    std::string last;
    zolt::WriteEps(drawing, "fuzz.eps", zolt::CalendarDate{},
                   [&](std::string_view piece) { last = piece; });
    Require(last.ends_with("%%EOF\r\n"));
}

// The SVG export in memory: a document whenever some object has bounds,
// closed whole.
void ExportSvg(const zolt::Drawing& drawing) {
    const std::string svg = zolt::SvgText(drawing, {});
    Require(svg.empty() == !zolt::AreaToExport(drawing, {}).has_value());
    Require(svg.empty() || svg.ends_with("</svg>\n"));
}

void Use(zolt::Drawing& drawing) {
    for (const IntPoint scroll : kScrolls) {
        Paint(drawing, scroll);
        PointAt(drawing, scroll);
        for (const double zoom : {1.0 / 16, 3.0, 32.0})
            PaintZoomed(drawing, {int(scroll.x * zoom), int(scroll.y * zoom)}, zoom);
    }
    ExportEps(drawing);
    ExportSvg(drawing);
}

void CheckEdition(std::span<const std::uint8_t> bytes, const zolt::ObjectRegistry& registry) {
    zolt::Drawing drawing;
    (void)zolt::ReadDrawing(bytes, registry, drawing);
    std::vector<std::uint8_t> saved;
    if (zolt::WriteDrawing(drawing, registry, saved))
        std::abort(); // every kind it loaded, it can write
    zolt::Drawing again;
    if (zolt::ReadDrawing(saved, registry, again))
        std::abort(); // what it writes, it reads without error
    std::vector<std::uint8_t> resaved;
    (void)zolt::WriteDrawing(again, registry, resaved);
    if (resaved != saved)
        std::abort();
    Use(drawing);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zolt::ObjectRegistry edition20 = zolt::ObjectRegistry::Edition20();
    static const zolt::ObjectRegistry edition15 = zolt::ObjectRegistry::Edition15();
    const std::span<const std::uint8_t> bytes(data, size);
    CheckEdition(bytes, edition20);
    CheckEdition(bytes, edition15);
    return 0;
}
