#include "shell15/window/MainWindow15.h"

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
#include "shell15/window/MainWindowPainter.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

using namespace commands15;

constexpr double kStep = 2.0;
constexpr double kShiftStep = 20.0;
constexpr double kAngleStepDegrees = 0.5;
constexpr double kShiftAngleStepDegrees = 10.0;
constexpr int kPanelMargin = 8;

bool IsRepeatButton(int b) {
    return b >= 0 && b <= 11;
}

bool IsOutlineButton(int b) {
    return b >= 12 && b <= 15;
}

bool IsBrushButton(int b) {
    return b >= 16 && b <= 19;
}

std::optional<PanelMode> ModeOfButton(int b) {
    if (b < 20 || b > 25)
        return std::nullopt;
    return PanelMode(b - 20);
}

bool CornersInside(const CornerSet& corners, const IntRect& area) {
    for (const Point& c : corners)
        if (!(c.x >= area.left && c.x < area.right && c.y >= area.top && c.y < area.bottom))
            return false;
    return true;
}

IntRect RoundedInflated(const RealRect& r, int margin) {
    if (r.left > r.right || r.top > r.bottom)
        return {};
    return r.Rounded().Inflate(margin);
}

} // namespace

const EditionProfile& MainWindow15::Profile() {
    static const EditionProfile profile{ProgramEdition::Zolt15, texts15::kUntitled, kPanelMargin};
    return profile;
}

MainWindow15::MainWindow15(EditorRecords& records, MainWindowHost& host,
                           const CommandTable& commands, Options15Record& options)
    : records_(records), host_(host), options_(options), editor_(records, *this, commands) {}

MainWindow15::~MainWindow15() = default;

void MainWindow15::Open() {
    std::string title(texts15::kProgramTitle);
    title += texts15::kUntitled;
    window_ = &host_.Open(*this, title);
    const IntRect client = window_->ClientRect();
    layout_ = PanelLayout({client.Width(), client.Height()});
    window_->SetBackground(kWhite);
    UpdateMenus();
}

IntRect MainWindow15::CaptureArea() const {
    const BrushSettings& brushes = records_.brushes;
    const double half = brushes.simple ? double(brushes.uniform.applied.halfSize)
                                       : std::max<double>(brushes.variable.applied.halfSizeMin,
                                                          brushes.variable.applied.halfSizeMax);
    return layout_.CaptureArea(half);
}

bool MainWindow15::IsCapturing() const {
    return records_.state.buttonDown && !pressedButton_ && !modes_.AnyPending();
}

// ---- painting -------------------------------------------------------------

void MainWindow15::Paint(Canvas& canvas, const IntRect& update) {
    WaitCursor wait(window_);
    PaintMainWindow(
        canvas, update,
        {layout_, editor_.Drawing(), records_.options, CaptureArea(), selectorsDisplayed_});
}

void MainWindow15::DrawSelector(Canvas& canvas, const DrawingObject& object) const {
    DrawSelectorOf(canvas, object, layout_);
}

void MainWindow15::ShowSelectionChange(Canvas& canvas, const DrawingObject& object) {
    if (!selectorsDisplayed_)
        return;
    ScopedMixMode copy(canvas, MixMode::Copy);
    DrawSelector(canvas, object);
}

// ---- the left button ----------------------------------------------------------

void MainWindow15::LeftButtonDown(KeyState keys) {
    InteractionState& state = records_.state;
    if (window_ == nullptr || state.buttonDown)
        return;
    const IntPoint p = window_->PointerPosition();
    if (layout_.Panel().Contains(p)) {
        state.buttonDown = true;
        window_->CaptureMouse();
        PanelPress(p);
        return;
    }
    if (!layout_.DrawingArea().Contains(p))
        return;
    PanelMode mode;
    if (modes_.Find(mode)) {
        state.buttonDown = true;
        window_->CaptureMouse();
        ModePress(mode, p, keys);
        return;
    }
    auto& brush = static_cast<BrushTool&>(editor_.ToolOf(ToolKind::Brush));
    brush.SetCaptureArea(CaptureArea());
    if (!brush.IsInCaptureArea(p))
        return;
    editor_.ChooseTool(ToolKind::Brush);
    editor_.Press(keys);
}

void MainWindow15::PointerMove(KeyState keys) {
    if (window_ == nullptr)
        return;
    const IntPoint p = window_->PointerPosition();
    if (pressedButton_)
        return;
    PanelMode mode;
    if (records_.state.buttonDown && modes_.Find(mode)) {
        ModeMove(mode, p);
        return;
    }
    editor_.Move(keys);
}

void MainWindow15::LeftButtonUp(KeyState keys) {
    InteractionState& state = records_.state;
    if (window_ == nullptr || !state.buttonDown)
        return;
    const IntPoint p = window_->PointerPosition();
    if (pressedButton_) {
        state.buttonDown = false;
        window_->ReleaseMouse();
        PanelRelease();
        return;
    }
    PanelMode mode;
    if (modes_.Find(mode)) {
        state.buttonDown = false;
        window_->ReleaseMouse();
        ModeRelease(mode, p, keys);
        UpdateMenus();
        return;
    }
    editor_.Release(keys);
}

// ---- the panel ------------------------------------------------------------------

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
    // The copies are taken now: the release changes the objects as they
    // were at the press.
    if (b == 22 || b == 23)
        editor_.Undo().SaveAll(editor_.Drawing());
    else
        editor_.Undo().SaveSelected(editor_.Drawing());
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
    const IntRect before = RoundedInflated(editor_.SelectionBounds(), kPanelMargin);
    for (DrawingObject& object : editor_.Drawing())
        if (object.IsSelected())
            change(object);
    editor_.MarkModified();
    const IntRect after = RoundedInflated(editor_.SelectionBounds(), kPanelMargin);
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
    if (redFrameShown_)
        DrawPressedFrame(false);
    redFrameShown_ = false;
    pressedButton_.reset();
    panelPressReached_ = false;
    UpdateMenus();
}

// ---- the modes ------------------------------------------------------------------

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
        if (counter == 1 && join.FirstChosen() != nullptr)
            counter = 2;
        else if (counter == 2 && join.SecondChosen() != nullptr)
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
    editor_.MarkModified();
    for (DrawingObject& object : editor_.Drawing())
        if (object.IsSelected())
            object.Shift(dx, dy);
    const IntRect a = RoundedBoxOf(dragStart_).Inflate(kPanelMargin);
    const IntRect b = RoundedBoxOf(frame_.Corners()).Inflate(kPanelMargin);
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

void MainWindow15::Escape() {
    bool any = false;
    for (int i = 0; i < kPanelModeCount; ++i) {
        const PanelMode mode = PanelMode(i);
        std::int16_t& counter = modes_.Counter(mode);
        if (counter != 1)
            continue;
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

// ---- the right button -------------------------------------------------------------

void MainWindow15::RightButtonDown(KeyState keys) {
    if (window_ == nullptr || pressedButton_)
        return; // the right button waits while a panel button is held
    const IntPoint p = window_->PointerPosition();
    rightButtonDown_ = true;
    if (IsCapturing()) {
        static_cast<BrushTool&>(editor_.ToolOf(ToolKind::Brush)).StraightPiece(p, keys);
        return;
    }
    if (records_.state.buttonDown || modes_.AnyPending() || !layout_.DrawingArea().Contains(p))
        return;
    ToggleSelectorAt(p);
}

void MainWindow15::RightButtonUp(KeyState) {
    rightButtonDown_ = false;
}

void MainWindow15::ToggleSelectorAt(IntPoint p) {
    for (DrawingObject& object : editor_.Drawing()) {
        if (!(Distance(object.anchor.x, object.anchor.y, p.x, p.y) < 7.0))
            continue;
        object.ToggleSelected();
        editor_.EmptyUndoCopies();
        editor_.Undo().Gray();
        editor_.SelectionChanged();
        editor_.ShowSelectionChange(object);
        UpdateMenus();
        return;
    }
}

void MainWindow15::SetSelectorsDisplayed(bool displayed) {
    if (selectorsDisplayed_ == displayed || modes_.AnyPending())
        return;
    selectorsDisplayed_ = displayed;
    window_->Invalidate(layout_.DrawingArea(), true);
}

// ---- keys and focus ---------------------------------------------------------------

void MainWindow15::Character(char32_t c) {
    editor_.Character(c);
}

void MainWindow15::FocusGained() {
    editor_.FocusGained();
}

void MainWindow15::KeyDown(Key key) {
    if (key == Key::Escape && modes_.AnyPending()) {
        Escape();
        return;
    }
    editor_.KeyDown(key);
}

void MainWindow15::KeyUp(Key key) {
    editor_.KeyUp(key);
}

void MainWindow15::FocusLost() {
    EndText();
    records_.state.shiftDown = false;
    if (records_.state.buttonDown)
        LeftButtonUp({});
}

CursorId MainWindow15::ChooseCursor() {
    if (window_ == nullptr)
        return CursorId::Arrow;
    const IntPoint p = window_->PointerPosition();
    if (!layout_.DrawingArea().Contains(p))
        return CursorId::Arrow;
    PanelMode mode;
    const bool done = modes_.Find(mode) && modes_.IsDone(mode);
    if (!CaptureArea().Contains(p) && !done)
        return CursorId::NO_GO;
    modes_.ForgetDone();
    if (modes_.Find(mode)) {
        switch (mode) {
        case PanelMode::Drag:
            return CursorId::HAND;
        case PanelMode::GroupSelect:
        case PanelMode::TextPosition:
            return CursorId::Arrow;
        case PanelMode::Cut:
            return CursorId::HATCHET;
        case PanelMode::Look:
            return CursorId::MAG_GLASS;
        case PanelMode::Join:
            return CursorId::JOIN_SYMBOL;
        }
    }
    return editor_.ToolOf(ToolKind::Brush).Cursor();
}

// ---- commands ---------------------------------------------------------------------

bool MainWindow15::BlockedByMode(int id) const {
    if (!modes_.AnyPending())
        return false;
    switch (id) {
    case kUndo:
    case kCut:
    case kDelete:
    case kPaste:
    case kOpen:
    case kAlterUniformly:
    case kAlterVariable:
    case kMoveStrokes:
    case kOutline:
    case kOptions:
    case kSelectAll:
    case kDeselectAll:
    case kToggleAll:
    case kDisplaySelectors:
    case kHideSelectors:
    case kAbout:
        return true;
    default:
        return false;
    }
}

bool MainWindow15::Command(int id) {
    if (window_ == nullptr || BlockedByMode(id))
        return true;
    switch (id) {
    case kNew:
        if (!records_.state.buttonDown)
            NewDrawing();
        return true;
    case kOpen:
        if (!records_.state.buttonDown) {
            EndModes();
            editor_.Command(id);
        }
        return true;
    case kDisplaySelectors:
        SetSelectorsDisplayed(true);
        return true;
    case kHideSelectors:
        SetSelectorsDisplayed(false);
        return true;
    case kOptions:
        if (!records_.state.buttonDown)
            RunOptions();
        return true;
    case kAbout:
        ShowAbout();
        return true;
    case kViewManual:
        records_.desktop.StartManualViewer();
        return true;
    case kExit:
        if (MayClose())
            host_.Quit();
        return true;
    default:
        return editor_.Command(id);
    }
}

void MainWindow15::NewDrawing() {
    if (!editor_.MayClose())
        return;
    EndText();
    EndModes();
    editor_.StartNewDrawing();
    window_->Invalidate(layout_.DrawingArea(), true);
}

void MainWindow15::ShowAbout() {
    AboutBoxSession session{std::string(texts15::kVersion)};
    records_.desktop.RunDialog(window_, AboutBox15(), session);
}

void MainWindow15::RunOptions() {
    if (!RunOptions15Dialog(records_.desktop, window_, options_))
        return;
    GiveSelectedStrokeDisplay(editor_, std::uint8_t(options_.displayStep), options_.frameOnly == 1);
    ApplyOptions15(options_, records_.options);
    window_->Invalidate(layout_.DrawingArea(), true);
}

bool MainWindow15::MayClose() {
    return editor_.MayClose();
}

// ---- the host's side ------------------------------------------------------------

void MainWindow15::EndText() {
    editor_.EndText();
}

void MainWindow15::UpdateMenus() {
    for (const auto& [id, enabled] : editor_.Commands().MenuStates(editor_))
        host_.EnableMenuItem(id, enabled);
}

void MainWindow15::ShowFileName(std::string_view name) {
    if (window_ == nullptr)
        return;
    std::string title(texts15::kProgramTitle);
    if (editor_.File().untitled && name == texts15::kUntitled) {
        title += name;
    } else {
        title += "  ";
        title += name;
    }
    window_->SetTitle(title);
}

} // namespace zolt
