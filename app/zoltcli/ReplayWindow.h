#pragma once

// The window and clock a replayed pointer script runs in: a drawing window
// with no screen. Its canvases draw nothing (NullCanvas); the clock shows the script's
// millisecond counter.

#include "platform/Clock.h"
#include "platform/NullCanvas.h"
#include "platform/Window.h"

#include <memory>
#include <utility>

namespace zolt::cli {

// A drawing window without a screen: the pointer is where the script puts
// it; painting requests are dropped.
class ReplayWindow final : public Window {
public:
    IntRect ClientRect() const override { return {0, 0, 640, 480}; }
    IntPoint PointerPosition() const override { return pointer_; }
    void SetPointer(IntPoint p) { pointer_ = p; }

    void Invalidate(const IntRect&, bool) override {}
    void InvalidateAll(bool) override {}
    void UpdateNow() override {}
    std::unique_ptr<Canvas> ImmediateCanvas() override { return std::make_unique<NullCanvas>(); }

    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void SetCursor(CursorId cursor) override { cursor_ = cursor; }
    CursorId ShownCursor() const override { return cursor_; }
    void CreateCaret(std::int32_t, std::int32_t) override {}
    void DestroyCaret() override {}
    void ShowCaret() override {}
    void HideCaret() override {}
    void SetCaretPosition(IntPoint) override {}
    void SetTitle(std::string_view) override {}
    void SetScrollRange(IntSize range) override { scrollRange_ = range; }
    IntSize ScrollRange() const override { return scrollRange_; }
    IntPoint ScrollPosition() const override { return scrollPosition_; }
    void SetScrollPosition(IntPoint p) override { scrollPosition_ = p; }
    void SetBackground(Colour) override {}
    Colour Background() const override { return kWhite; }
    bool StartTimer(int, std::uint32_t) override { return false; }
    void StopTimer(int) override {}

private:
    IntPoint pointer_;
    CursorId cursor_ = CursorId::Arrow;
    IntSize scrollRange_;
    IntPoint scrollPosition_;
};

// The millisecond counter as the script sets it.
class ScriptClock final : public Clock {
public:
    std::uint32_t TickCount() const override { return ticks_; }
    CalendarDate Today() const override { return {}; }
    void Set(std::uint32_t ticks) { ticks_ = ticks; }

private:
    std::uint32_t ticks_ = 0;
};

} // namespace zolt::cli
