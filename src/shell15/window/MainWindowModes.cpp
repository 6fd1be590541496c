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

// The six panel modes, carried out in the drawing area, and Escape.

void MainWindow15::ModePress(PanelMode mode, IntPoint p, KeyState keys) {
    std::int16_t& counter = modes_.Counter(mode);
    if (counter != 1 && !(mode == PanelMode::Join && counter == 2))
        return;
    switch (mode) {
    case PanelMode::Drag:
        counter = 2;
        dragStart_ = frame_.Corners();
        dragGrab_ = {p.x - Round(frame_.Corners()[0].x), p.y - Round(frame_.Corners()[0].y)};
        break;
    case PanelMode::GroupSelect:
        counter = 2;
        rubber_.Start(p, {0, 0});
        break;
    case PanelMode::Join: {
        // The first press chooses the first stroke, the next one the second.
        auto& join = static_cast<JoinTool&>(editor_.ToolOf(ToolKind::JoinStrokes));
        join.SetMarkingFirst(selectorsDisplayed_);
        join.Press(p, keys);
        if (counter == 1 && join.FirstChosen() != nullptr) {
            counter = 2;
            if (selectorsDisplayed_)
                KeepPanelWhole(SelectorAreaAt(join.FirstChosen()->anchor));
        } else if (counter == 2 && join.SecondChosen() != nullptr)
            counter = 3;
        break;
    }
    default:
        counter = 2;
        break;
    }
}

void MainWindow15::ModeMove(PanelMode mode, IntPoint p) {
    if (modes_.Counter(mode) != 2)
        return;
    if (mode == PanelMode::Drag) {
        const IntRect area = layout_.DrawingArea();
        double x = p.x - dragGrab_.x, y = p.y - dragGrab_.y;
        const FrameContext context{{0, 0}, records_.options, false};
        if (records_.options.gridSnap) {
            x = context.SnapToGrid(x);
            y = context.SnapToGrid(y);
        }
        const double w = frame_.Width(), h = frame_.Height();
        x = std::clamp(x, double(area.left + 1),
                       std::max(double(area.left + 1), area.right - 1 - w));
        y = std::clamp(y, double(area.top + 1),
                       std::max(double(area.top + 1), area.bottom - 1 - h));
        XorFeedbackFrame();
        frame_.Set(CornersOf(x, y, x + w, y + h));
        XorFeedbackFrame();
    } else if (mode == PanelMode::GroupSelect) {
        if (const std::unique_ptr<Canvas> canvas = window_->ImmediateCanvas())
            rubber_.Track(*canvas, p, {{0, 0}, records_.options, false});
    }
}

void MainWindow15::ModeRelease(PanelMode mode, IntPoint p, KeyState keys) {
    std::int16_t& counter = modes_.Counter(mode);
    const bool act = !escaping_;
    switch (mode) {
    case PanelMode::TextPosition:
        // A line being typed ends; typing starts again at the point.
        if (act && counter == 2) {
            EndText();
            editor_.ToolOf(ToolKind::Text).Press(p, keys);
        }
        break;
    case PanelMode::Cut:
        if (act && counter == 2)
            editor_.ToolOf(ToolKind::CutStroke).Release(p, keys);
        break;
    case PanelMode::Look:
        if (act && counter == 2)
            editor_.ToolOf(ToolKind::LookAtMark).Release(p, keys);
        break;
    case PanelMode::Join: {
        auto& join = static_cast<JoinTool&>(editor_.ToolOf(ToolKind::JoinStrokes));
        if (!act) {
            join.Cancel();
            break;
        }
        if (counter == 3) {
            join.Release(p, keys);
            break; // done
        }
        // Still choosing: with fewer than two objects selected there is
        // nothing to join, and the mode ends.
        if (counter == 1 && CountSelected(editor_.Drawing()).Total() < 2) {
            join.Cancel();
            counter = 0;
        }
        return;
    }
    case PanelMode::Drag:
        if (frameShown_) {
            XorFeedbackFrame();
            frameShown_ = false;
        }
        if (act && counter == 2)
            ApplyDrag();
        break;
    case PanelMode::GroupSelect:
        if (act && counter == 2)
            SelectInsideRubber();
        else
            rubber_.Finish(editor_, 0);
        break;
    default:
        break;
    }
    counter = PanelModes::DoneValue(mode);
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

void MainWindow15::SelectInsideRubber() {
    const IntPoint a = rubber_.Anchor(), b = rubber_.MovingCorner();
    const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    rubber_.Finish(editor_, 0);
    // A selection change: the undo copies no longer match it.
    editor_.EmptyUndoCopies();
    editor_.Undo().Gray();
    const std::unique_ptr<Canvas> canvas = window_->ImmediateCanvas();
    for (DrawingObject& object : editor_.Drawing()) {
        const double x = object.anchor.x, y = object.anchor.y;
        if (object.IsSelected() || !(x > left && x < right && y > top && y < bottom))
            continue;
        object.SetSelected(true);
        if (canvas && selectorsDisplayed_)
            DrawSelector(*canvas, object);
    }
    editor_.SelectionChanged();
}

// Escape quits the modes that wait for the drawing area, and a join at any
// stage before it is done (its first stroke chosen, or both).
bool MainWindow15::EscapeQuits(PanelMode mode) const {
    const std::int16_t counter = modes_.Counter(mode);
    if (mode == PanelMode::Join)
        return counter >= 1 && counter <= 3;
    return counter == 1;
}

void MainWindow15::Escape() {
    bool any = false;
    for (int i = 0; i < kPanelModeCount; ++i) {
        const PanelMode mode = PanelMode(i);
        if (!EscapeQuits(mode))
            continue;
        std::int16_t& counter = modes_.Counter(mode);
        any = true;
        counter = std::int16_t(mode == PanelMode::Join ? 3 : 2);
        escaping_ = true;
        ModeRelease(mode, {}, {});
        escaping_ = false;
    }
    if (any)
        host_.EnableMenuItem(kCut, false);
}

void MainWindow15::EndModes() {
    if (frameShown_) {
        XorFeedbackFrame();
        frameShown_ = false;
    }
    modes_.ClearAll();
}

} // namespace zolt
