#include "shell15/panel/PanelButtons.h"
#include "shell15/window/MainWindow15.h"

namespace zolt {

using namespace panel;

// What the window does for the panel's modes (src/shell15/tools): the
// feedback frame a drag moves, and the drag applied.

void MainWindow15::ShowFeedbackFrame() {
    XorFeedbackFrame();
    frameShown_ = true;
}

void MainWindow15::HideFeedbackFrame() {
    if (!frameShown_)
        return;
    XorFeedbackFrame();
    frameShown_ = false;
}

void MainWindow15::MoveFeedbackFrame(const CornerSet& corners) {
    XorFeedbackFrame();
    frame_.Set(corners);
    XorFeedbackFrame();
}

void MainWindow15::StartDrag() {
    dragStart_ = frame_.Corners();
}

void MainWindow15::ApplyDrag() {
    const double dx = frame_.Corners()[0].x - dragStart_[0].x;
    const double dy = frame_.Corners()[0].y - dragStart_[0].y;
    if (dx == 0 && dy == 0)
        return;
    // The change the drag button began at its press.
    editor_.CompleteChange([&] {
        for (DrawingObject& object : editor_.Drawing())
            if (object.IsSelected())
                object.Shift(dx, dy);
    });
    const IntRect a = RoundedBoxOf(dragStart_).Inflate(kRepaintMargin);
    const IntRect b = RoundedBoxOf(frame_.Corners()).Inflate(kRepaintMargin);
    window_->Invalidate(a, true);
    if (!a.Intersects(b))
        window_->UpdateNow();
    window_->Invalidate(b, true);
    if (!a.Intersects(b))
        window_->UpdateNow();
}

void MainWindow15::EndModes() {
    HideFeedbackFrame();
    modes_.ForgetAll();
}

} // namespace zolt
