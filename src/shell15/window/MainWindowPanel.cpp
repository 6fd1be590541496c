#include "editor/WaitCursor.h"
#include "model/Geometry.h"
#include "platform/Desktop.h"
#include "resources/Strings15.h"
#include "shell15/panel/PanelButtons.h"
#include "shell15/window/MainWindow15.h"

#include <functional>

namespace zolt {

using namespace panel;

// The panel of the 1.5 main window: a press on a button, the repeat steps of
// a held one, and what its release changes, as the button's row of the
// panel's table (panel::ButtonAt) says.

void MainWindow15::DrawPressedFrame(bool shown) {
    if (!pressedButton_)
        return;
    const std::unique_ptr<Canvas> canvas = window_->ImmediateCanvas();
    if (!canvas)
        return;
    const IntRect r = layout_.Button(*pressedButton_);
    ScopedPen pen(*canvas, Pen::Solid(shown ? Colour{255, 0, 0} : kWhite, 3));
    ScopedBrush hollow(*canvas, Brush::Hollow());
    canvas->Rectangle({r.left + 1, r.top + 1, r.right - 3, r.bottom - 3});
    if (shown) {
        // The blanks wipe out the hint shown before; the hint itself starts
        // at the left again.
        canvas->SetTransparentBackground(false);
        canvas->TextOut(layout_.HintPosition(), std::string(120, ' '));
        canvas->TextOut(layout_.HintPosition(), ButtonAt(*pressedButton_).hint);
    }
}

void MainWindow15::XorFeedbackFrame() {
    if (const std::unique_ptr<Canvas> canvas = window_->ImmediateCanvas())
        XorOutline(*canvas, frame_.Corners(), {0, 0});
}

void MainWindow15::PanelPress(IntPoint p) {
    pressedButton_ = layout_.ButtonAt(p);
    panelPressReached_ = false;
    if (!pressedButton_)
        return; // below the last button: nothing there
    const PanelButton& button = ButtonAt(*pressedButton_);
    // The change begins now: the release changes the objects as they were
    // at the press.
    editor_.BeginChange(button.copies == ButtonCopies::WholeDrawing ? ChangeScope::WholeDrawing()
                                                                    : ChangeScope::Selected());
    editor_.Undo().Gray();
    if (modes_.AnyPending())
        return;
    DrawPressedFrame(true);
    redFrameShown_ = true;
    if (!HasWhatItNeeds(button, editor_.Drawing()))
        return;
    editor_.Undo().Enable();
    frame_.Start(editor_.SelectionBounds());
    angleTotal_ = 0.0;
    panelPressReached_ = true;
    if (button.kind == ButtonKind::Mode)
        panelPressReached_ = modes_.Arm(button.mode);
    else if (button.kind == ButtonKind::HoldDown)
        StartStepping();
}

void MainWindow15::StartStepping() {
    ShowFeedbackFrame();
    timerRunning_ = window_->StartTimer(kRepeatTimer, kRepeatPeriodMs);
    if (!timerRunning_)
        records_.desktop.ShowMessage(window_, texts15::kNoTimers, texts15::kTimerCaption,
                                     MessageButtons::Ok, MessageIcon::Stop);
}

void MainWindow15::Timer(int id) {
    if (id != kRepeatTimer || !pressedButton_ || !timerRunning_)
        return;
    RepeatStep();
}

void MainWindow15::RepeatStep() {
    const PanelButton& button = ButtonAt(*pressedButton_);
    const bool fast = records_.state.shiftDown;
    const int step = int(fast ? kShiftStep : kStep);
    const double angle = (fast ? kShiftAngleStepDegrees : kAngleStepDegrees) * DegToRad;
    XorFeedbackFrame(); // off
    const std::optional<CornerSet> changed = button.step(frame_, step, angle);
    if (changed && CornersInside(*changed, layout_.DrawingArea())) {
        frame_.Set(*changed);
        angleTotal_ += button.turn * angle;
    }
    XorFeedbackFrame(); // on, changed or not
}

void MainWindow15::ApplyPanelChange() {
    const int b = *pressedButton_;
    const CornerSet& start = frame_.StartCorners();
    const CornerSet& now = frame_.Corners();
    const Point centre{(start[0].x + start[2].x) / 2.0, (start[0].y + start[2].y) / 2.0};
    std::function<void(DrawingObject&)> change;
    if (b <= 5) {
        // A flat selection keeps its flat axis as it is.
        const double w0 = start[2].x - start[0].x, h0 = start[2].y - start[0].y;
        const double sx = w0 != 0 ? 100.0 * (now[2].x - now[0].x) / w0 : 100.0;
        const double sy = h0 != 0 ? 100.0 * (now[2].y - now[0].y) / h0 : 100.0;
        if (sx == 100.0 && sy == 100.0)
            return;
        const Point c{(now[0].x + now[2].x) / 2.0, (now[0].y + now[2].y) / 2.0};
        change = [=](DrawingObject& o) { o.Scale(sx, sy, c.x, c.y); };
    } else if (b <= 9) {
        const double dx = now[0].x - start[0].x, dy = now[0].y - start[0].y;
        if (dx == 0 && dy == 0)
            return;
        change = [=](DrawingObject& o) { o.Shift(dx, dy); };
    } else if (b <= 11) {
        if (angleTotal_ == 0.0)
            return;
        const double angle = angleTotal_;
        change = [=](DrawingObject& o) { o.Rotate(angle, centre.x, centre.y); };
    } else if (b == 12 || b == 13) {
        const std::int16_t k = b == 12 ? 1 : -1;
        change = [k](DrawingObject& o) { o.AddRemoveMarks(k); };
    } else if (b == 14) {
        change = [](DrawingObject& o) { o.Smooth(1); };
    } else {
        change = [](DrawingObject& o) { o.CurveFit(1); };
    }
    // The change the button began at its press.
    const IntRect before = RoundedInflated(editor_.SelectionBounds(), kRepaintMargin);
    editor_.CompleteChange([&] {
        for (DrawingObject& object : editor_.Drawing())
            if (object.IsSelected())
                change(object);
    });
    const IntRect after = RoundedInflated(editor_.SelectionBounds(), kRepaintMargin);
    const IntRect area = before.Union(after);
    if (!area.IsEmpty())
        window_->Invalidate(area, true);
}

void MainWindow15::ChooseBrush(BrushKind kind) {
    records_.brushes.Choose(kind);
    // The capture area follows the brush's size.
    window_->Invalidate(layout_.DrawingArea(), true);
}

void MainWindow15::PanelRelease() {
    WaitCursor wait(window_);
    const PanelButton* button = pressedButton_ ? &ButtonAt(*pressedButton_) : nullptr;
    if (timerRunning_)
        window_->StopTimer(kRepeatTimer);
    timerRunning_ = false;
    // A mode armed keeps its frame until it is carried out.
    if (button == nullptr || button->kind != ButtonKind::Mode)
        HideFeedbackFrame();
    // A press that stopped early (a mode pending, nothing selected) changes
    // nothing at its release.
    if (panelPressReached_) {
        if (button->kind == ButtonKind::Brush)
            ChooseBrush(button->brush);
        else if (button->kind != ButtonKind::Mode && CountSelected(editor_.Drawing()).Total() > 0)
            ApplyPanelChange();
    }
    if (redFrameShown_) {
        DrawPressedFrame(false);
        // The white frame covers the button's own border: it is painted
        // again whole.
        window_->Invalidate(layout_.Button(*pressedButton_), true);
    }
    redFrameShown_ = false;
    pressedButton_.reset();
    panelPressReached_ = false;
    UpdateMenus();
}

} // namespace zolt
