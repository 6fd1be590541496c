#pragma once

#include "platform/Window.h"
#include "qt/QtWindowOwner.h"

#include <QImage>
#include <QWidget>

namespace zolt::qt {

class QtCursorSet;

// The services of the frame window itself, which the program uses as the
// owner of messages and dialogs. It paints nothing of the program's: its
// canvas draws on a scratch image and its invalidations repaint the widget.
class QtFrameWindow final : public Window, public QtWindowOwner {
public:
    QtFrameWindow(QWidget& frame, const QtCursorSet& cursors) : frame_(frame), cursors_(cursors) {}

    IntRect ClientRect() const override;
    IntPoint PointerPosition() const override;
    void Invalidate(const IntRect& area, bool erase) override;
    void InvalidateAll(bool erase) override;
    void UpdateNow() override { frame_.update(); }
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
    void SetTitle(std::string_view title) override;
    void SetScrollRange(IntSize) override {}
    IntSize ScrollRange() const override { return {}; }
    IntPoint ScrollPosition() const override { return {}; }
    void SetScrollPosition(IntPoint) override {}
    void SetBackground(Colour) override {}
    Colour Background() const override { return kWhite; }
    bool StartTimer(int, std::uint32_t) override { return false; }
    void StopTimer(int) override {}

    QWidget* OwnerWidget() const override { return &frame_; }

private:
    QWidget& frame_;
    const QtCursorSet& cursors_;
    CursorId cursor_ = CursorId::Arrow;
    QImage scratch_{1, 1, QImage::Format_RGB32};
};

} // namespace zolt::qt
