#include "editor/AboutBoxSession.h"
#include "editor/WaitCursor.h"
#include "editor/commands/CommandTable.h"
#include "editor/commands/StrokeDisplay.h"
#include "editor/tools/BrushTool.h"
#include "editor/tools/JoinTool.h"
#include "model/BoundsAccumulator.h"
#include "model/Geometry.h"
#include "model/Round.h"
#include "platform/Desktop.h"
#include "resources/AboutBox20.h"
#include "resources/CommandIds15.h"
#include "resources/Strings15.h"
#include "shell15/panel/PanelButtons.h"
#include "shell15/window/MainWindow15.h"
#include "shell15/window/MainWindowPainter.h"

#include <algorithm>
#include <cmath>

namespace zolt {

using namespace commands15;
using namespace panel;

// The panel of the 1.5 main window: a press on a button, the repeat steps of
// a held one, and what its release changes.

bool MainWindow15::PanelPreconditionsMet(int b) const {
    if (b == 21 || b == 25 || IsBrushButton(b))
        return true;
    const SelectionCounts selected = CountSelected(editor_.Drawing());
    if (b == 22)
        return selected.strokes > 0;
    return selected.Total() > 0;
}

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
        canvas->TextOut(layout_.HintPosition(), PanelHint(*pressedButton_));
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
    const int b = *pressedButton_;
    // The change begins now: the release changes the objects as they were
    // at the press.
    editor_.BeginChange(b == 22 || b == 23 ? ChangeScope::WholeDrawing() : ChangeScope::Selected());
    editor_.Undo().Gray();
    if (modes_.AnyPending())
        return;
    DrawPressedFrame(true);
    redFrameShown_ = true;
    if (!PanelPreconditionsMet(b))
        return;
    editor_.Undo().Enable();
    frame_.Start(editor_.SelectionBounds());
    angleTotal_ = 0.0;
    panelPressReached_ = true;
    if (const std::optional<PanelMode> mode = ModeOfButton(b)) {
        if (*mode == PanelMode::Join && CountSelected(editor_.Drawing()).Total() < 2) {
            panelPressReached_ = false;
            return;
        }
        modes_.Counter(*mode) = 1;
        if (*mode == PanelMode::Drag) {
            XorFeedbackFrame();
            frameShown_ = true;
        }
        return;
    }
    if (IsRepeatButton(b)) {
        XorFeedbackFrame();
        frameShown_ = true;
        timerRunning_ = window_->StartTimer(kRepeatTimer, kRepeatPeriodMs);
        if (!timerRunning_)
            records_.desktop.ShowMessage(window_, texts15::kNoTimers, texts15::kTimerCaption,
                                         MessageButtons::Ok, MessageIcon::Stop);
    }
}

void MainWindow15::Timer(int id) {
    if (id != kRepeatTimer || !pressedButton_ || !timerRunning_)
        return;
    RepeatStep();
}

void MainWindow15::RepeatStep() {
    const int b = *pressedButton_;
    const bool fast = records_.state.shiftDown;
    const int step = int(fast ? kShiftStep : kStep);
    const double angle = (fast ? kShiftAngleStepDegrees : kAngleStepDegrees) * DegToRad;
    XorFeedbackFrame(); // off
    std::optional<CornerSet> changed;
    switch (b) {
    case 0:
        changed = frame_.Widened(step);
        break;
    case 1:
        changed = frame_.Widened(-step);
        break;
    case 2:
        changed = frame_.Heightened(step);
        break;
    case 3:
        changed = frame_.Heightened(-step);
        break;
    case 4:
    case 5: {
        const int w = b == 4 ? step : -step;
        if (const std::optional<CornerSet> wider = frame_.Widened(w)) {
            FeedbackFrame both = frame_;
            both.Set(*wider);
            changed = both.Heightened(w);
        }
        break;
    }
    case 6:
        changed = frame_.Shifted(-step / 2.0, 0);
        break;
    case 7:
        changed = frame_.Shifted(step / 2.0, 0);
        break;
    case 8:
        changed = frame_.Shifted(0, -step / 2.0);
        break;
    case 9:
        changed = frame_.Shifted(0, step / 2.0);
        break;
    case 10:
        changed = frame_.Turned(-angle);
        break;
    case 11:
        changed = frame_.Turned(angle);
        break;
    default:
        break;
    }
    if (changed && CornersInside(*changed, layout_.DrawingArea())) {
        frame_.Set(*changed);
        if (b == 10)
            angleTotal_ -= angle;
        else if (b == 11)
            angleTotal_ += angle;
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

void MainWindow15::ChooseBrush(int b) {
    BrushSettings& brushes = records_.brushes;
    const BrushKind kinds[] = {BrushKind::FixedUniform, BrushKind::SwivelUniform,
                               BrushKind::FixedVariable, BrushKind::SwivelVariable};
    brushes.Choose(kinds[b - 16]);
    // The capture area follows the brush's size.
    window_->Invalidate(layout_.DrawingArea(), true);
}

void MainWindow15::PanelRelease() {
    WaitCursor wait(window_);
    const int b = pressedButton_.value_or(-1);
    if (timerRunning_)
        window_->StopTimer(kRepeatTimer);
    timerRunning_ = false;
    if (frameShown_ && !ModeOfButton(b)) {
        XorFeedbackFrame();
        frameShown_ = false;
    }
    // A press that stopped early (a mode pending, nothing selected) changes
    // nothing at its release.
    if (panelPressReached_) {
        if (IsBrushButton(b))
            ChooseBrush(b);
        else if ((IsRepeatButton(b) || IsOutlineButton(b)) &&
                 CountSelected(editor_.Drawing()).Total() > 0)
            ApplyPanelChange();
    }
    if (redFrameShown_) {
        DrawPressedFrame(false);
        // The white frame covers the button's own border: it is painted
        // again whole.
        window_->Invalidate(layout_.Button(b), true);
    }
    redFrameShown_ = false;
    pressedButton_.reset();
    panelPressReached_ = false;
    UpdateMenus();
}

} // namespace zolt
