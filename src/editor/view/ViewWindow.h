#pragma once

#include "editor/view/ViewTransform.h"
#include "platform/Window.h"

namespace zolt {

// A drawing window as the tools see it while it shows its drawing at a
// zoom: a window whose client coordinates are drawing units and which does
// not scroll. The pointer is mapped to the drawing once, here; canvases draw
// in drawing units (ViewCanvas); invalidated areas, the caret and the client
// rectangle are mapped to the screen and back. The scroll range is the one
// the window would have at actual size. Everything else is the window's.
class ViewWindow final : public Window {
public:
    // Shows screen through view (read at each call). worldRange is the
    // scroll range at actual size, kept by the owner of the view.
    void Bind(Window* screen, const ViewTransform& view, IntSize& worldRange);

    const Window* DesktopWindow() const override { return screen_; }

    IntRect ClientRect() const override { return view_->ToDrawingRect(screen_->ClientRect()); }
    IntPoint PointerPosition() const override;
    // The pen's tip in drawing units, to a fraction of a unit.
    std::optional<PenState> PointerPen() const override;
    void Invalidate(const IntRect& area, bool erase) override;
    void InvalidateAll(bool erase) override { screen_->InvalidateAll(erase); }
    void UpdateNow() override { screen_->UpdateNow(); }
    std::unique_ptr<Canvas> ImmediateCanvas() override;
    void CaptureMouse() override { screen_->CaptureMouse(); }
    void ReleaseMouse() override { screen_->ReleaseMouse(); }
    void SetCursor(CursorId cursor) override { screen_->SetCursor(cursor); }
    CursorId ShownCursor() const override { return screen_->ShownCursor(); }
    void CreateCaret(std::int32_t width, std::int32_t height) override;
    void DestroyCaret() override { screen_->DestroyCaret(); }
    void ShowCaret() override { screen_->ShowCaret(); }
    void HideCaret() override { screen_->HideCaret(); }
    void SetCaretPosition(IntPoint p) override {
        screen_->SetCaretPosition(view_->ToScreenPixel(p));
    }
    void SetTitle(std::string_view title) override { screen_->SetTitle(title); }
    void SetScrollRange(IntSize rangeInUnits) override;
    IntSize ScrollRange() const override { return *worldRange_; }
    IntPoint ScrollPosition() const override { return {}; }
    void SetScrollPosition(IntPoint) override {}
    bool ScrollsContents() const override { return screen_->ScrollsContents(); }
    void SetBackground(Colour colour) override { screen_->SetBackground(colour); }
    Colour Background() const override { return screen_->Background(); }
    [[nodiscard]] bool StartTimer(int id, std::uint32_t intervalMs) override {
        return screen_->StartTimer(id, intervalMs);
    }
    void StopTimer(int id) override { screen_->StopTimer(id); }

    // Screen pixels added around every area invalidated: what is drawn at
    // its screen size about drawing figures (the handles reach 5 pixels
    // past a corner, the frames' outlines a pixel) is repainted with them.
    static constexpr std::int32_t kScreenSlack = 6;

private:
    Window* screen_ = nullptr;
    const ViewTransform* view_ = nullptr;
    IntSize* worldRange_ = nullptr;
};

// The scroll range a window at zoom needs to show what it shows at actual
// size with range actualRange (units of kScrollUnit) and a client area of
// clientSize pixels.
IntSize ZoomedScrollRange(IntSize actualRange, IntSize clientSize, double zoom);

} // namespace zolt
