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
    const PanelButton& button = ButtonAt(*pressedButton_);
    if (button.apply == nullptr)
        return;
    const ObjectChange change =
        button.apply({frame_.StartCorners(), frame_.Corners(), angleTotal_});
    if (!change)
        return;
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
