#include "editor/tools/JoinTool.h"

#include "brush/Stroke.h"
#include "brush/StrokeCutJoin.h"
#include "editor/DrawingEditor.h"
#include "model/Geometry.h"
#include "platform/Window.h"
#include "resources/SharedStrings.h"
#include "resources/StrokeCutJoinTexts.h"

namespace zolt {

namespace {

// A press chooses a stroke whose anchor lies closer than this.
constexpr double kChoosingDistance = 7.0;
// How far beyond the joined stroke's bounds the window is repainted.
constexpr std::int32_t kJoinRepaintMargin = 8;

constexpr Pen kMarkerPen{PenStyle::Dot, 1, Colour{255, 0, 255}};

// The circle of radius 7 around c, drawn as an arc that starts and ends at
// the same point.
void DrawMarker(Canvas& canvas, IntPoint c) {
    const ScopedPen pen(canvas, kMarkerPen);
    const IntPoint top{c.x, c.y - 8};
    canvas.Arc({c.x - 7, c.y - 7, c.x + 7, c.y + 7}, top, top);
}

IntRect MarkerArea(IntPoint c) {
    return IntRect{c.x - 7, c.y - 7, c.x + 7, c.y + 7}.Inflate(2);
}

bool IsChoosable(const DrawingObject& object) {
    return object.IsSelected() && object.GetMarks() != nullptr;
}

} // namespace

DrawingObject* JoinTool::StrokeNear(IntPoint point) {
    for (DrawingObject& object : editor_.Drawing()) {
        if (IsChoosable(object) &&
            Distance(object.anchor.x, object.anchor.y, point.x, point.y) < kChoosingDistance)
            return &object;
    }
    return nullptr;
}

DrawingObject* JoinTool::StillChoosable(const DrawingObject* chosen) {
    if (chosen == nullptr || editor_.Undo().WholeDrawingsTakenBack() != takenBackAtChoice_)
        return nullptr;
    // Compared, not followed: chosen may have been freed since.
    for (DrawingObject& object : editor_.Drawing())
        if (&object == chosen)
            return IsChoosable(object) ? &object : nullptr;
    return nullptr;
}

void JoinTool::ChooseFirst(IntPoint point) {
    DrawingObject* first = StrokeNear(point);
    if (first == nullptr)
        return;
    first_ = first;
    takenBackAtChoice_ = editor_.Undo().WholeDrawingsTakenBack();
    marked_ = RoundPoint(first->anchor);
    Window* window = editor_.HostWindow();
    if (window == nullptr || !markingFirst_)
        return;
    if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas()) {
        canvas->SetWindowOrigin(editor_.ScrollOffset());
        DrawMarker(*canvas, marked_);
    }
}

void JoinTool::Press(IntPoint p, KeyState) {
    const IntPoint point = p + editor_.ScrollOffset();
    if (first_ != nullptr && StillChoosable(first_) == nullptr)
        StartOver();
    if (first_ == nullptr) {
        ChooseFirst(point);
        return;
    }
    if (second_ != nullptr)
        return;
    // The same test as for the first: a press nearest the first stroke's
    // own anchor chooses nothing.
    const DrawingObject* second = StrokeNear(point);
    if (second != nullptr && second != first_)
        second_ = second;
}

void JoinTool::Release(IntPoint, KeyState) {
    if (second_ != nullptr)
        Join();
}

void JoinTool::Join() {
    auto* first = dynamic_cast<Stroke*>(StillChoosable(first_));
    DrawingObject* second = StillChoosable(second_);
    if (first == nullptr || second == nullptr) {
        StartOver();
        return;
    }
    if (!FitsInOneStroke(*first, *second)) {
        StartOver();
        editor_.GetDesktop().ShowMessage(editor_.HostWindow(), texts::kJoinTooManyMarks,
                                         texts::kProgramName, MessageButtons::Ok,
                                         MessageIcon::Exclamation);
        return;
    }
    ObjectCollection& drawing = editor_.Drawing();
    const bool joined = editor_.Edit(ChangeScope::WholeDrawing(), [&] {
        // Both go out first, for the change to keep: the join then takes
        // their marks (and has room, two objects having gone). It cannot
        // refuse them now: they are two, and their marks fit.
        editor_.TakeOutInChange(*second);
        editor_.TakeOutInChange(*first);
        return JoinStrokes(*first, drawing, *second) == JoinOutcome::Joined;
    });
    if (!joined) {
        StartOver();
        return;
    }
    const IntRect area = drawing.Last().bounds.Rounded().Inflate(kJoinRepaintMargin);
    StartOver();
    editor_.SelectionChanged();
    if (Window* window = editor_.HostWindow()) {
        const IntPoint scroll = editor_.ScrollOffset();
        window->Invalidate(area.Offset(-scroll.x, -scroll.y), true);
    }
}

void JoinTool::StartOver() {
    if (first_ != nullptr && markingFirst_) {
        if (Window* window = editor_.HostWindow()) {
            const IntPoint scroll = editor_.ScrollOffset();
            window->Invalidate(MarkerArea(marked_).Offset(-scroll.x, -scroll.y), true);
        }
    }
    first_ = nullptr;
    second_ = nullptr;
}

bool JoinTool::KeyDown(Key key) {
    if (key == Key::Escape)
        StartOver();
    return false;
}

void JoinTool::PaintOverlay(Canvas& canvas) {
    if (markingFirst_ && StillChoosable(first_) != nullptr)
        DrawMarker(canvas, marked_);
}

} // namespace zolt
