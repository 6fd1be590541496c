/*
 * Keeps the view's zoom and scroll in step with the window's scroll bars. The scroll is split in
 * two: the bars hold whole units, and the pan holds the rest, which may be negative or reach past
 * the bars. Moving the view starts with Sync, which rebuilds the scroll from both parts, and ends
 * in ScrollTo, which splits the new scroll again and repaints.
 */
#include "editor/view/EditorView.h"

#include "editor/view/ZoomSteps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zolt {

namespace {

// Pixels of the window kept around an extent shown whole: the handles.
constexpr double kShowMargin = 12;

// Rounds down for negative values too, where plain division would round towards zero: with b 10,
// -1 gives -1 and -11 gives -2. b must be positive.
std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

void EditorView::Sync(const Window& window) {
    const IntPoint position = window.ScrollPosition();
    transform_.scroll = {position.x * kScrollUnit + pan_.x, position.y * kScrollUnit + pan_.y};
}

Window* EditorView::ToolWindow(Window* screen) {
    if (screen == nullptr || IsActualSize())
        return screen;
    // The same toolWindow_ is bound again and handed out each time, so callers share it and do not
    // own it.
    toolWindow_.Bind(screen, transform_, worldRange_);
    return &toolWindow_;
}

Point EditorView::CentreOf(const Window& window) {
    const IntRect client = window.ClientRect();
    return {(client.left + client.right) / 2.0, (client.top + client.bottom) / 2.0};
}

void EditorView::ZoomAbout(Window& window, double zoom, Point screen) {
    zoom = ClampZoom(zoom);
    Sync(window);
    // The window's range is the unzoomed one only at actual size, so it is kept here before a
    // zoomed range replaces it, and put back on the return to actual size.
    if (IsActualSize())
        worldRange_ = window.ScrollRange();
    const ViewTransform next = transform_.ZoomedAbout(screen, zoom);
    const IntRect client = window.ClientRect();
    window.SetScrollRange(
        next.IsActualSize()
            ? worldRange_
            : ZoomedScrollRange(worldRange_, {client.Width(), client.Height()}, zoom));
    // ScrollTo depends on both the range and the zoom, so both are set before it is called.
    transform_.zoom = zoom;
    ScrollTo(window, next.scroll);
}

void EditorView::ShowExtent(Window& window, const RealRect& extent) {
    const IntRect client = window.ClientRect();
    const double width = double(extent.right) - double(extent.left);
    const double height = double(extent.bottom) - double(extent.top);
    // A window smaller than its margins still leaves 1 pixel: a width of 20 gives 1, not -4, which
    // keeps the zoom positive.
    const double roomX = std::max(1.0, client.Width() - 2 * kShowMargin);
    const double roomY = std::max(1.0, client.Height() - 2 * kShowMargin);
    // The tighter side decides: room of 800 by 600 for an extent of 400 by 200 gives 2 and 3, so 2
    // before clamping. A side without length leaves the choice to the other.
    const double zoom = ClampZoom(
        std::min(width > 0 ? roomX / width : kMaxZoom, height > 0 ? roomY / height : kMaxZoom));
    const Point centre{(double(extent.left) + double(extent.right)) / 2,
                       (double(extent.top) + double(extent.bottom)) / 2};
    // Zoomed about the centre of the window, then moved so that the
    // extent's centre lies there.
    const Point middle = CentreOf(window);
    ZoomAbout(window, zoom, middle);
    const Point shown = transform_.ToScreen(centre);
    const double limit = kDeviceCoordinateLimit;
    ScrollTo(window, {std::int32_t(std::clamp(std::round(transform_.scroll.x + shown.x - middle.x),
                                              -limit, limit)),
                      std::int32_t(std::clamp(std::round(transform_.scroll.y + shown.y - middle.y),
                                              -limit, limit))});
}

void EditorView::PanBy(Window& window, IntPoint distance) {
    Sync(window);
    // A distance to the right lowers the scroll: 100 panned by 30 becomes 70. The 64-bit step
    // keeps the difference from overflowing before the clamp.
    const std::int64_t x = std::int64_t(transform_.scroll.x) - distance.x;
    const std::int64_t y = std::int64_t(transform_.scroll.y) - distance.y;
    const std::int64_t limit = kDeviceCoordinateLimit;
    ScrollTo(window, {std::int32_t(std::clamp(x, -limit, limit)),
                      std::int32_t(std::clamp(y, -limit, limit))});
}

void EditorView::FollowScrollBar(Window& window, ScrollBar bar) {
    const IntPoint position = window.ScrollPosition();
    const bool horizontal = bar == ScrollBar::Horizontal;
    std::int32_t& pan = horizontal ? pan_.x : pan_.y;
    const bool atMinimum = (horizontal ? position.x : position.y) == 0;
    // Once the bar is used, only a pan of less than a unit is kept, and none at position 0. With a
    // unit of 10, a pan of 7 stays and one of 45 goes.
    const std::int32_t kept = atMinimum || pan < 0 || pan >= kScrollUnit ? 0 : pan;
    const bool moved = kept != pan;
    pan = kept;
    Sync(window);
    if (moved)
        window.InvalidateAll(true);
}

void EditorView::FollowResize(Window& window) {
    if (IsActualSize())
        return;
    Sync(window);
    const IntSize before = window.ScrollRange();
    const IntRect client = window.ClientRect();
    const IntSize range =
        ZoomedScrollRange(worldRange_, {client.Width(), client.Height()}, transform_.zoom);
    // A view within the old bars' reach (a position up to the range, the
    // pan within a unit) whose position the new range does not hold stops
    // at the new end.
    const auto held = [](std::int32_t scroll, std::int32_t oldRange, std::int32_t newRange) {
        const std::int32_t position = FloorDiv(scroll, kScrollUnit);
        const bool reached = scroll >= 0 && position <= oldRange;
        // With a unit of 10 and a range shrinking from 30 to 20, a scroll of 257 becomes 200,
        // while 345 lay past the old bars and stays.
        return reached && position > newRange ? newRange * kScrollUnit : scroll;
    };
    const IntPoint scroll{held(transform_.scroll.x, before.width, range.width),
                          held(transform_.scroll.y, before.height, range.height)};
    window.SetScrollRange(range);
    ScrollTo(window, scroll);
}

void EditorView::HoldWithinScrollBars(Window& window) {
    Sync(window);
    const IntSize range = window.ScrollRange();
    const IntPoint scroll{
        std::clamp(transform_.scroll.x, 0, std::max(0, range.width) * kScrollUnit),
        std::clamp(transform_.scroll.y, 0, std::max(0, range.height) * kScrollUnit)};
    // ScrollTo repaints the whole window, so it is called only when the clamp changed something.
    if (!(scroll == transform_.scroll))
        ScrollTo(window, scroll);
}

void EditorView::ScrollTo(Window& window, IntPoint scroll) {
    // At actual size the scroll is the program's 16-bit scroll offset.
    if (IsActualSize())
        scroll = {std::clamp(scroll.x, -32768, 32767), std::clamp(scroll.y, -32768, 32767)};
    const IntSize range = window.ScrollRange();
    const IntPoint position{
        std::clamp(FloorDiv(scroll.x, kScrollUnit), 0, std::max(0, range.width)),
        std::clamp(FloorDiv(scroll.y, kScrollUnit), 0, std::max(0, range.height))};
    window.SetScrollPosition(position);
    // The scroll bars hold what they can; the pan holds the rest.
    const IntPoint held = window.ScrollPosition();
    // With a unit of 10 and a range of 30, a scroll of 345 leaves position 30 and pan 45, and a
    // scroll of -7 leaves position 0 and pan -7.
    pan_ = {scroll.x - held.x * kScrollUnit, scroll.y - held.y * kScrollUnit};
    transform_.scroll = scroll;
    window.InvalidateAll(true);
}

std::string EditorView::ZoomText() const {
    if (IsActualSize())
        return {};
    // A 32-bit integer takes at most 11 characters, so the buffer is large enough and to_chars
    // cannot run out of room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits,
                                   std::int32_t(std::lround(transform_.zoom * 100)))
                         .ptr;
    return std::string(digits, end) + "%";
}

} // namespace zolt
