/*
 * Plays a desktop window by recording what is done to it. Invalidations gather into one pending
 * area, which RunPendingPaint hands to the handler with the canvas painted_; drawing outside a
 * paint goes through a forwarding canvas to immediate_ instead. A paint ahead stores its pieces
 * until Finish, then paints them onto the same painted_ and clears what was pending. Work given to
 * PrepareAside likewise waits for FinishPreparing, and both run on the calling thread.
 */
#include "platform/headless/FakeWindow.h"

#include <algorithm>

namespace zolt::testing {

namespace {

// Forwards to the window's immediate RecordingCanvas, starting from a fresh
// device context's state, and counts how many are open.
class ForwardingCanvas : public Canvas {
public:
    ForwardingCanvas(RecordingCanvas& target, int& open) : target_(target), open_(open) {
        ++open_;
        // The target outlives each canvas and still holds the state the last one left, so it is
        // reset here. Two canvases open at once share that state: opening the second resets it
        // under the first.
        target_.SelectPen(Pen{});
        target_.SelectBrush(Brush{});
        target_.SetMixMode(MixMode::Copy);
        target_.SetTransparentBackground(false);
        target_.SetWindowOrigin({0, 0});
    }
    ~ForwardingCanvas() override { --open_; }

    Pen SelectPen(const Pen& pen) override { return target_.SelectPen(pen); }
    Brush SelectBrush(const Brush& brush) override { return target_.SelectBrush(brush); }
    MixMode SetMixMode(MixMode mode) override { return target_.SetMixMode(mode); }
    void SetTransparentBackground(bool t) override { target_.SetTransparentBackground(t); }
    void Polygon(std::span<const IntPoint> p) override { target_.Polygon(p); }
    void Polyline(std::span<const IntPoint> p) override { target_.Polyline(p); }
    void Line(IntPoint a, IntPoint b) override { target_.Line(a, b); }
    void Rectangle(const IntRect& r) override { target_.Rectangle(r); }
    void RoundRectangle(const IntRect& r, std::int32_t w, std::int32_t h) override {
        target_.RoundRectangle(r, w, h);
    }
    void Ellipse(const IntRect& r) override { target_.Ellipse(r); }
    void Arc(const IntRect& r, IntPoint s, IntPoint e) override { target_.Arc(r, s, e); }
    void SelectFont(const LogicalFont& f) override { target_.SelectFont(f); }
    void SetTextColour(Colour c) override { target_.SetTextColour(c); }
    void TextOut(IntPoint p, std::string_view t) override { target_.TextOut(p, t); }
    IntSize TextExtent(std::string_view t) override { return target_.TextExtent(t); }
    TextMetrics GetTextMetrics() override { return target_.GetTextMetrics(); }
    IntPoint WindowOrigin() const override { return target_.WindowOrigin(); }
    void SetWindowOrigin(IntPoint o) override { target_.SetWindowOrigin(o); }

private:
    RecordingCanvas& target_;
    int& open_;
};

} // namespace

void FakeWindow::Invalidate(const IntRect& area, bool erase) {
    invalidations_.push_back({area, erase});
    // The pending area is a single rectangle and may cover more than was asked for; the separate
    // calls stay readable in invalidations_.
    pending_ = pending_.Union(area);
    pendingErase_ = pendingErase_ || erase;
}

void FakeWindow::InvalidateAll(bool erase) {
    Invalidate(client_, erase);
}

std::unique_ptr<Canvas> FakeWindow::ImmediateCanvas() {
    return std::make_unique<ForwardingCanvas>(immediate_, openCanvases_);
}

void FakeWindow::CreateCaret(std::int32_t w, std::int32_t h) {
    caretExists_ = true;
    // A new caret starts hidden, even when the one before it was showing.
    caretVisible_ = false;
    caretSize_ = {w, h};
}

bool FakeWindow::StartTimer(int id, std::uint32_t intervalMs) {
    // Refuses a restart too: a timer already running keeps its old interval.
    if (timersExhausted_)
        return false;
    const auto running = std::find_if(timers_.begin(), timers_.end(),
                                      [id](const RunningTimer& t) { return t.id == id; });
    // An id has at most one entry: starting timer 1 at 100 ms and then at 250 ms leaves one timer
    // at 250.
    if (running != timers_.end())
        running->intervalMs = intervalMs;
    else
        timers_.push_back({id, intervalMs});
    return true;
}

void FakeWindow::StopTimer(int id) {
    std::erase_if(timers_, [id](const RunningTimer& t) { return t.id == id; });
}

bool FakeWindow::TimerRunning(int id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [id](const RunningTimer& t) { return t.id == id; });
}

// The paint canvas in a fresh device context's state.
void FakeWindow::StartPaint() {
    painted_.SelectPen(Pen{});
    painted_.SelectBrush(Brush{});
    painted_.SetMixMode(MixMode::Copy);
    painted_.SetTransparentBackground(false);
    painted_.SetWindowOrigin({0, 0});
}

void FakeWindow::RunPendingPaint() {
    const IntRect area = pending_;
    // Cleared before the handler paints, so that an area it invalidates while painting stays
    // pending for the next paint. With no handler the area is dropped all the same.
    pending_ = {};
    pendingErase_ = false;
    if (area.IsEmpty() || handler_ == nullptr)
        return;
    StartPaint();
    handler_->Paint(painted_, area);
}

// Keeps the pieces for Finish and counts what becomes of them.
class FakePaintAhead final : public PaintAhead {
public:
    // Holds a reference to the window and updates its counts, also on destruction, so it must go
    // before the window does.
    explicit FakePaintAhead(FakeWindow& window) : window_(window) {
        ++window_.aheadPaints_.started;
    }
    ~FakePaintAhead() override {
        if (!finished_)
            ++window_.aheadPaints_.abandoned;
    }

    void Add(Piece piece) override {
        ++window_.aheadPaints_.pieces;
        pieces_.push_back(std::move(piece));
    }
    bool Finish() override {
        // Set whatever the answer turns out to be: a Finish that fails does not count as
        // abandoned.
        finished_ = true;
        return window_.FinishPaintAhead(pieces_);
    }

private:
    FakeWindow& window_;
    std::vector<Piece> pieces_;
    bool finished_ = false;
};

std::unique_ptr<PaintAhead> FakeWindow::StartPaintAhead() {
    if (!paintsAhead_)
        return nullptr;
    return std::make_unique<FakePaintAhead>(*this);
}

bool FakeWindow::FinishPaintAhead(const std::vector<PaintAhead::Piece>& pieces) {
    // Nothing is prepared or painted and the pending area is kept, so the usual paint still has it
    // to do.
    if (!aheadStands_)
        return false;
    StartPaint();
    // The whole client serves as the one band, and the pieces paint in the order they were added.
    // A piece outside the client is still prepared, but its paint is not called.
    for (const PaintAhead::Piece& piece : pieces) {
        if (piece.prepare)
            piece.prepare();
        if (piece.bounds.Intersects(client_))
            piece.paint(painted_, client_);
    }
    pending_ = {};
    pendingErase_ = false;
    ++aheadPaints_.shown;
    return true;
}

bool FakeWindow::PrepareAside(std::function<void()> work) {
    ++preparedAside_;
    aside_.push_back(std::move(work));
    return true;
}

void FakeWindow::FinishPreparing() {
    // The list is taken before any of it runs, so work that calls PrepareAside again adds to a new
    // list, left for the next FinishPreparing, and does not disturb this loop.
    std::vector<std::function<void()>> work = std::move(aside_);
    aside_.clear();
    for (const auto& w : work)
        w();
}

} // namespace zolt::testing
