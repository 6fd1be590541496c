#pragma once

#include "platform/Window.h"
#include "platform/WindowHandler.h"
#include "platform/headless/RecordingCanvas.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt::testing {

// A window for tests: it records what the core asks of it, supplies the
// pointer position the test sets, and runs pending paints on demand.
// Everything drawn through immediate canvases lands on one RecordingCanvas
// (Immediate()); paints land on another (Painted()).
class FakeWindow : public Window {
public:
    struct Invalidation {
        IntRect area;
        bool erase = false;
    };
    struct RunningTimer {
        int id = 0;
        std::uint32_t intervalMs = 0;
    };

    explicit FakeWindow(IntRect client = {0, 0, 640, 480}) : client_(client) {}

    void SetHandler(WindowHandler* handler) { handler_ = handler; }

    IntRect ClientRect() const override { return client_; }
    void SetClientRect(IntRect r) { client_ = r; }
    // The window resized as the desktop resizes it: the client area gets
    // the size, and the handler (if any) is told.
    void Resize(IntSize client) {
        client_ = {0, 0, client.width, client.height};
        if (handler_ != nullptr)
            handler_->Resized();
    }

    IntPoint PointerPosition() const override { return pointer_; }
    void SetPointer(IntPoint p) { pointer_ = p; }
    // The pen the next pointer messages come from; nothing for a mouse.
    std::optional<PenState> PointerPen() const override { return pen_; }
    void SetPen(std::optional<PenState> pen) { pen_ = pen; }

    void Invalidate(const IntRect& area, bool erase) override;
    void InvalidateAll(bool erase) override;
    void UpdateNow() override { RunPendingPaint(); }

    std::unique_ptr<Canvas> ImmediateCanvas() override;

    void CaptureMouse() override { captured_ = true; }
    void ReleaseMouse() override { captured_ = false; }
    bool HasCapture() const { return captured_; }

    void SetCursor(CursorId cursor) override { cursor_ = cursor; }
    CursorId ShownCursor() const override { return cursor_; }

    void CreateCaret(std::int32_t w, std::int32_t h) override;
    void DestroyCaret() override {
        caretExists_ = false;
        caretVisible_ = false;
    }
    void ShowCaret() override { caretVisible_ = caretExists_; }
    void HideCaret() override { caretVisible_ = false; }
    void SetCaretPosition(IntPoint p) override { caretPosition_ = p; }
    bool CaretVisible() const { return caretVisible_; }
    IntPoint CaretPosition() const { return caretPosition_; }
    IntSize CaretSize() const { return caretSize_; }

    bool ScrollsContents() const override { return scrollsContents_; }
    void SetScrollsContents(bool scrolls) { scrollsContents_ = scrolls; }

    void SetTitle(std::string_view title) override { title_ = std::string(title); }
    const std::string& Title() const { return title_; }

    void SetScrollRange(IntSize range) override { scrollRange_ = range; }
    IntSize ScrollRange() const override { return scrollRange_; }
    IntPoint ScrollPosition() const override { return scrollPosition_; }
    void SetScrollPosition(IntPoint p) override { scrollPosition_ = p; }

    void SetBackground(Colour colour) override { background_ = colour; }
    Colour Background() const override { return background_; }

    bool StartTimer(int id, std::uint32_t intervalMs) override;
    // While set, StartTimer fails as a desktop without timers left does.
    void SetTimersExhausted(bool exhausted) { timersExhausted_ = exhausted; }
    void StopTimer(int id) override;
    bool TimerRunning(int id) const;
    // The timers started and not stopped, oldest first, with their periods
    // (starting a running one again gives it the new period).
    const std::vector<RunningTimer>& Timers() const { return timers_; }

    // The pending invalid area (the union of what was invalidated since
    // the last paint) and every single request.
    const std::vector<Invalidation>& Invalidations() const { return invalidations_; }
    IntRect PendingArea() const { return pending_; }
    bool PendingErase() const { return pendingErase_; }
    void ClearInvalidations() { invalidations_.clear(); }

    // Paints the pending area through the handler (if any), on Painted().
    void RunPendingPaint();

    // Work handed to PrepareAside waits until FinishPreparing runs it, in
    // the order it came: how much came, and how much is waiting.
    bool PrepareAside(std::function<void()> work) override;
    void FinishPreparing() override;
    int PreparedAside() const { return preparedAside_; }
    int WaitingAside() const { return int(aside_.size()); }

    // Paints ahead once told to: the pieces added wait until Finish, which
    // makes and paints them in order on Painted() over the whole client
    // and leaves nothing pending when the paint stands (stands: unless
    // told it does not, as when a band's canvas declined a mark).
    void SetPaintsAhead(bool paints, bool stands = true) {
        paintsAhead_ = paints;
        aheadStands_ = stands;
    }
    std::unique_ptr<PaintAhead> StartPaintAhead() override;
    // What became of the paints ahead started: the pieces added to them,
    // how many were shown, and how many were dropped unfinished.
    struct AheadPaints {
        int started = 0;
        int pieces = 0;
        int shown = 0;
        int abandoned = 0;
    };
    const AheadPaints& PaintsAhead() const { return aheadPaints_; }

    RecordingCanvas& Immediate() { return immediate_; }
    RecordingCanvas& Painted() { return painted_; }
    int ImmediateCanvasesOpen() const { return openCanvases_; }

private:
    friend class FakeImmediateCanvas;
    friend class FakePaintAhead;

    void StartPaint();
    bool FinishPaintAhead(const std::vector<PaintAhead::Piece>& pieces);

    IntRect client_;
    IntPoint pointer_;
    std::optional<PenState> pen_;
    WindowHandler* handler_ = nullptr;
    std::vector<Invalidation> invalidations_;
    IntRect pending_;
    bool pendingErase_ = false;
    bool captured_ = false;
    CursorId cursor_ = CursorId::Arrow;
    bool caretExists_ = false;
    bool caretVisible_ = false;
    IntPoint caretPosition_;
    IntSize caretSize_;
    std::string title_;
    IntSize scrollRange_;
    IntPoint scrollPosition_;
    bool scrollsContents_ = false;
    Colour background_ = kWhite;
    std::vector<RunningTimer> timers_;
    bool timersExhausted_ = false;
    RecordingCanvas immediate_;
    RecordingCanvas painted_;
    int openCanvases_ = 0;
    std::vector<std::function<void()>> aside_;
    int preparedAside_ = 0;
    bool paintsAhead_ = false;
    bool aheadStands_ = true;
    AheadPaints aheadPaints_;
};

} // namespace zolt::testing
