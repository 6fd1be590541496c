/*
 * Stands between the tools and the screen window, turning pointer positions into drawing units and
 * areas, caret and scroll range into screen terms. Bind must come before any other call, since the
 * rest go through the pointers it sets.
 */
#include "editor/view/ViewWindow.h"

#include "editor/view/ViewCanvas.h"

#include <algorithm>
#include <cmath>

namespace zolt {

// Only addresses are kept, so the window, view and range must outlive their use here.
void ViewWindow::Bind(Window* screen, const ViewTransform& view, IntSize& worldRange) {
    screen_ = screen;
    view_ = &view;
    worldRange_ = &worldRange;
}

std::optional<PenState> ViewWindow::PointerPen() const {
    std::optional<PenState> pen = screen_->PointerPen();
    if (pen) {
        const Point tip = view_->ToDrawing(Point{pen->x, pen->y});
        pen->x = tip.x;
        pen->y = tip.y;
    }
    return pen;
}

IntPoint ViewWindow::PointerPosition() const {
    return view_->ToDrawingPixel(screen_->PointerPosition());
}

void ViewWindow::Invalidate(const IntRect& area, bool erase) {
    // Without this, the slack added below would turn an empty area into a real one.
    if (area.IsEmpty())
        return;
    screen_->Invalidate(view_->ToScreenRect(area).Inflate(kScreenSlack), erase);
}

std::unique_ptr<Canvas> ViewWindow::ImmediateCanvas() {
    std::unique_ptr<Canvas> screen = screen_->ImmediateCanvas();
    if (!screen)
        return nullptr;
    // The canvas copies the view, so one taken before a zoom or scroll keeps mapping by the old
    // view.
    return std::make_unique<ViewCanvas>(std::move(screen), *view_);
}

void ViewWindow::CreateCaret(std::int32_t width, std::int32_t height) {
    const auto scaled = [this](std::int32_t v) {
        return std::max<std::int32_t>(1,
                                      std::int32_t(std::min(std::round(v * view_->zoom), 4096.0)));
    };
    screen_->CreateCaret(scaled(width), scaled(height));
}

void ViewWindow::SetScrollRange(IntSize rangeInUnits) {
    *worldRange_ = rangeInUnits;
    const IntRect client = screen_->ClientRect();
    screen_->SetScrollRange(
        ZoomedScrollRange(rangeInUnits, {client.Width(), client.Height()}, view_->zoom));
}

IntSize ZoomedScrollRange(IntSize actualRange, IntSize clientSize, double zoom) {
    const auto units = [zoom](std::int32_t range, std::int32_t client) {
        // The whole extent scaled, less the part the window shows: range 0 and a client of 600
        // give 600 pixels to scroll at zoom 2, and -300 at zoom 1/2, which becomes 0.
        const double shown = (double(range) * kScrollUnit + client) * zoom - client;
        return std::int32_t(std::clamp(std::ceil(shown / kScrollUnit), 0.0, 30000.0));
    };
    return {units(actualRange.width, clientSize.width),
            units(actualRange.height, clientSize.height)};
}

} // namespace zolt
