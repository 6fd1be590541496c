#pragma once

#include "platform/Window.h"
#include "platform/WindowHandler.h"
#include "qt/QtBackingScreen.h"

#include <QImage>

namespace zolt::qt {

// A drawing window that is never shown: the same backing screen and paint
// path as a window on the screen, for painting a drawing into an image
// (zoltcli render, tests). Needs a QGuiApplication (offscreen is fine).
//
//     zolt::qt::QtOffscreenWindow window({800, 600});
//     DrawingWindow drawing(records, frame);   // any WindowHandler
//     drawing.Attach(window);
//     window.SetHandler(&drawing);
//     window.SetScrollPosition({2, 0});        // in units of 50 pixels
//     QImage image = window.RenderAll();       // erase + Paint of the whole client
//
// Pending paints run only when asked: RenderAll, UpdateNow or PaintPending.
class QtOffscreenWindow final : public Window {
public:
    explicit QtOffscreenWindow(IntSize size, qreal devicePixelRatio = 1.0);

    void SetHandler(WindowHandler* handler) { handler_ = handler; }
    void SetPointer(IntPoint p) { pointer_ = p; }

    // Invalidates the whole client area (erasing it) and paints it.
    const QImage& RenderAll();
    void PaintPending() { screen_.PaintPending(handler_); }
    // Whether anything is invalid and waits to be painted.
    bool HasPending() const { return screen_.HasPending(); }
    const QImage& Image() const { return screen_.Image(); }
    // See QtBackingScreen::SetPaintThreads.
    void SetPaintThreads(int threads) { screen_.SetPaintThreads(threads); }

    IntRect ClientRect() const override;
    IntPoint PointerPosition() const override { return pointer_; }
    void Invalidate(const IntRect& area, bool erase) override;
    void InvalidateAll(bool erase) override { Invalidate(ClientRect(), erase); }
    void UpdateNow() override { PaintPending(); }
    std::unique_ptr<Canvas> ImmediateCanvas() override;
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void SetCursor(CursorId cursor) override;
    CursorId ShownCursor() const override { return cursor_; }
    void CreateCaret(std::int32_t, std::int32_t) override {}
    void DestroyCaret() override {}
    void ShowCaret() override {}
    void HideCaret() override {}
    void SetCaretPosition(IntPoint) override {}
    void SetTitle(std::string_view) override {}
    void SetScrollRange(IntSize rangeInUnits) override { range_ = rangeInUnits; }
    IntSize ScrollRange() const override { return range_; }
    IntPoint ScrollPosition() const override { return position_; }
    void SetScrollPosition(IntPoint positionInUnits) override;
    void SetBackground(Colour colour) override { screen_.SetBackground(colour); }
    Colour Background() const override { return screen_.Background(); }
    bool PrepareAside(std::function<void()> work) override {
        return screen_.PrepareAside(std::move(work));
    }
    void FinishPreparing() override { screen_.FinishPreparing(); }
    std::unique_ptr<PaintAhead> StartPaintAhead() override { return screen_.StartPaintAhead({}); }
    bool StartTimer(int, std::uint32_t) override { return false; }
    void StopTimer(int) override {}

private:
    QtBackingScreen screen_;
    WindowHandler* handler_ = nullptr;
    IntPoint pointer_;
    CursorId cursor_ = CursorId::Arrow;
    IntSize range_;
    IntPoint position_;
};

} // namespace zolt::qt
