#include "shell20/window/DrawingWindow.h"

#include "brush/BrushSetupCommands.h"
#include "model/BoundsAccumulator.h"
#include "resources/BrushDialogs.h"
#include "resources/CommandIds20.h"
#include "resources/Strings20.h"
#include "shell20/BackgroundColours.h"
#include "shell20/files/DrawingFileCommands.h"
#include "shell20/tools/BrushTool.h"
#include "shell20/tools/LineTool.h"
#include "shell20/tools/PointerTool.h"
#include "shell20/tools/ShapeTools.h"
#include "shell20/tools/SkewTool.h"
#include "shell20/tools/TextTool.h"
#include "shell20/tools/ToolCommands.h"
#include "shell20/window/DrawingPainter.h"
#include "shell20/window/WaitCursor.h"

namespace zolt {

DrawingWindow::DrawingWindow(ShellRecords& records, FrameMessages& frame)
    : records_(records), frame_(frame), fileName_(LoadString20(kStringUntitled)) {
    tools_[std::size_t(ToolKind::Pointer)] = std::make_unique<PointerTool>(*this);
    tools_[std::size_t(ToolKind::Skew)] = std::make_unique<SkewTool>();
    tools_[std::size_t(ToolKind::Brush)] =
        std::make_unique<BrushTool>(*this, records_.desktop.GetClock());
    tools_[std::size_t(ToolKind::Rectangle)] = std::make_unique<RectangleTool>();
    tools_[std::size_t(ToolKind::RoundedRectangle)] = std::make_unique<RoundedRectangleTool>();
    tools_[std::size_t(ToolKind::Ellipse)] = std::make_unique<EllipseTool>();
    tools_[std::size_t(ToolKind::Line)] = std::make_unique<LineTool>();
    tools_[std::size_t(ToolKind::Text)] = std::make_unique<TextTool>();
    files_ = std::make_unique<DrawingFileCommands>(*this);

    // A new window starts the program-wide gesture afresh, with the simple
    // brush and its calligraphic or normal nib as last chosen.
    records_.state.ResetForNewWindow();
    records_.brushes.simple = true;
}

DrawingWindow::~DrawingWindow() = default;

void DrawingWindow::Attach(Window& window) {
    window_ = &window;
    window.SetScrollRange(kInitialScrollRange);
    window.SetBackground(BackgroundColour(records_.options.backgroundIndex));
    window.SetCursor(CursorId::Arrow);
    window.SetTitle(fileName_);
}

void DrawingWindow::SyncScrollOffset() {
    if (window_ == nullptr)
        return;
    const IntPoint position = window_->ScrollPosition();
    records_.state.scrollX = std::int16_t(position.x * kScrollUnit);
    records_.state.scrollY = std::int16_t(position.y * kScrollUnit);
}

void DrawingWindow::Paint(Canvas& canvas, const IntRect& update) {
    if (window_ == nullptr)
        return;
    WaitCursor wait(window_);
    SyncScrollOffset();
    const IntRect client = window_->ClientRect();
    PaintDrawing(canvas, update, drawing_, records_.options,
                 {ScrollOffset(), window_->ScrollRange(), {client.Width(), client.Height()}});
}

void DrawingWindow::LeftButtonDown(KeyState keys) {
    InteractionState& state = records_.state;
    if (window_ == nullptr || state.buttonDown)
        return;
    state.buttonDown = true;
    SyncScrollOffset();
    const IntPoint p = window_->PointerPosition();
    window_->CaptureMouse();
    frame_.EndText();
    CurrentTool().Press(p, keys);
}

void DrawingWindow::PointerMove(KeyState keys) {
    if (window_ == nullptr)
        return;
    SyncScrollOffset();
    const IntPoint p = window_->PointerPosition();
    if (records_.state.buttonDown)
        CurrentTool().Move(p, keys);
    else
        CurrentTool().Hover(p);
}

void DrawingWindow::LeftButtonUp(KeyState keys) {
    if (window_ == nullptr)
        return;
    WaitCursor wait(window_);
    const IntPoint p = window_->PointerPosition();
    InteractionState& state = records_.state;
    if (!state.buttonDown)
        return;
    state.buttonDown = false;
    CurrentTool().Release(p, keys);
    frame_.UpdateMenus();
    window_->ReleaseMouse();
}

void DrawingWindow::NonClientButtonDown() {
    frame_.EndText();
}

void DrawingWindow::KeyDown(Key key) {
    if (key == Key::Shift)
        records_.state.shiftDown = true;
}

void DrawingWindow::KeyUp(Key key) {
    if (key == Key::Shift)
        records_.state.shiftDown = false;
}

void DrawingWindow::FocusGained() {
    SyncScrollOffset();
    frame_.SetActive(*this);
    frame_.UpdateMenus();
}

void DrawingWindow::FocusLost() {
    frame_.EndText();
}

void DrawingWindow::Scrolled(ScrollBar, ScrollAction) {
    SyncScrollOffset();
    if (window_ != nullptr)
        window_->InvalidateAll(true);
    frame_.EndText();
}

bool DrawingWindow::ChooseTool(int command) {
    const std::optional<ToolChoice> choice = ToolChoiceOf(command);
    if (!choice)
        return false;
    records_.state.currentTool = choice->tool;
    if (choice->brush)
        records_.brushes.Choose(*choice->brush);
    return true;
}

bool DrawingWindow::Command(int id) {
    using namespace commands;
    if (ChooseTool(id))
        return true;
    switch (id) {
    case kSelectAll:
        SelectAll();
        return true;
    case kDeselectAll:
        DeselectAll();
        return true;
    case kToggleAll:
        ToggleAll();
        return true;
    case kSetupBrushSimple:
    case kSetupBrushComplex:
        SetUpBrush(id == kSetupBrushSimple);
        return true;
    default:
        return files_->Command(id);
    }
}

void DrawingWindow::MarkModified() {
    modified_ = true;
    records_.state.drawingModified = true;
}

void DrawingWindow::MarkUnmodified() {
    modified_ = false;
    records_.state.drawingModified = false;
}

void DrawingWindow::SetUntitled(bool untitled) {
    untitled_ = untitled;
    records_.state.drawingUntitled = untitled;
}

void DrawingWindow::SetEpsUntitled(bool untitled) {
    epsUntitled_ = untitled;
    records_.state.epsUntitled = untitled;
}

void DrawingWindow::SetUpBrush(bool simple) {
    // The dialogs wait while a gesture holds the button.
    if (window_ == nullptr || records_.state.buttonDown)
        return;
    const bool chosen = simple ? SetupUniformBrush(records_.desktop, *window_, StrokeSetupUniform(),
                                                   records_.brushes)
                               : SetupVariableBrush(records_.desktop, *window_,
                                                    StrokeSetupVariable(), records_.brushes);
    if (chosen)
        records_.state.currentTool = ToolKind::Brush;
}

bool DrawingWindow::MayClose() {
    if (!modified_)
        return true;
    const MessageAnswer answer =
        records_.desktop.ShowMessage(window_, LoadString20(kStringSaveQuestion), fileName_,
                                     MessageButtons::YesNoCancel, MessageIcon::None);
    if (answer == MessageAnswer::Cancel)
        return false;
    // Yes closes only once the drawing is safely in its file: a cancelled
    // file dialog or a failed save keeps the window open.
    if (answer == MessageAnswer::Yes)
        return files_->Save();
    return true;
}

CursorId DrawingWindow::ChooseCursor() {
    const InteractionState& state = records_.state;
    CursorId cursor = CurrentTool().Cursor(records_.brushes);
    switch (state.hoverHandle) {
    case 0:
    case 2:
        cursor = CursorId::SizeNWSE;
        break;
    case 1:
    case 3:
        cursor = CursorId::SizeNESW;
        break;
    case 4:
    case 6:
        cursor = CursorId::SizeNS;
        break;
    case 5:
    case 7:
        cursor = CursorId::SizeWE;
        break;
    default:
        if (state.dragging)
            cursor = CursorId::HAND;
        else if (state.rotating)
            cursor = CursorId::ROTATER;
        break;
    }
    records_.state.currentCursor = cursor;
    return cursor;
}

void DrawingWindow::LoadFile(const std::string& path) {
    files_->Load(path);
}

std::unique_ptr<Canvas> DrawingWindow::HandleCanvas() {
    if (window_ == nullptr)
        return nullptr;
    std::unique_ptr<Canvas> canvas = window_->ImmediateCanvas();
    if (canvas) {
        canvas->SetWindowOrigin(ScrollOffset());
        canvas->SetMixMode(MixMode::Xor);
    }
    return canvas;
}

void DrawingWindow::XorHandles(const DrawingObject& object) {
    if (const std::unique_ptr<Canvas> canvas = HandleCanvas())
        object.DrawHandles(*canvas);
}

void DrawingWindow::AddNewObject(DrawingObject& object) {
    MarkModified();
    DeselectAllOthers(&object);
    object.SetSelected(true);
    XorHandles(object);
    frame_.UpdateMenus();
}

bool DrawingWindow::InsertNewObject(std::unique_ptr<DrawingObject> object) {
    DrawingObject* added = object.get();
    if (!drawing_.Append(std::move(object)))
        return false;
    added->RecomputeBounds();
    AddNewObject(*added);
    return true;
}

void DrawingWindow::DeselectAllOthers(const DrawingObject* keep) {
    EmptyUndoCopies();
    const std::unique_ptr<Canvas> canvas = HandleCanvas();
    for (DrawingObject& object : drawing_) {
        if (&object != keep && object.IsSelected()) {
            object.SetSelected(false);
            if (canvas)
                object.DrawHandles(*canvas);
        }
    }
    frame_.UpdateMenus();
}

void DrawingWindow::DeselectAll() {
    DeselectAllOthers(nullptr);
}

void DrawingWindow::SelectAll() {
    EmptyUndoCopies();
    const std::unique_ptr<Canvas> canvas = HandleCanvas();
    for (DrawingObject& object : drawing_) {
        if (!object.IsSelected()) {
            object.SetSelected(true);
            if (canvas)
                object.DrawHandles(*canvas);
        }
    }
    frame_.UpdateMenus();
}

void DrawingWindow::ToggleAll() {
    EmptyUndoCopies();
    const std::unique_ptr<Canvas> canvas = HandleCanvas();
    for (DrawingObject& object : drawing_) {
        object.ToggleSelected();
        if (canvas)
            object.DrawHandles(*canvas);
    }
    frame_.UpdateMenus();
}

RealRect DrawingWindow::SelectionBounds(bool all) const {
    BoundsAccumulator extent;
    for (const DrawingObject& object : drawing_) {
        if (all || object.IsSelected()) {
            extent.Add(object.bounds.left, object.bounds.top);
            extent.Add(object.bounds.right, object.bounds.bottom);
        }
    }
    return extent.Get();
}

void DrawingWindow::EmptyUndoCopies() {
    if (!undoCopies_.IsEmpty())
        undoCopies_.FreeAll();
}

void DrawingWindow::GrayUndo() {
    frame_.SetUndoEnabled(false);
}

} // namespace zolt
