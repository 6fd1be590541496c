/*
 * Cuts the stroke under the pointer when the button is released. The point is turned into drawing
 * units, the stroke is looked up, and the cut and the removal of the original run inside one edit.
 * Each check before the edit returns with the drawing unchanged.
 */
#include "editor/tools/CutTool.h"

#include "brush/QuadHitTest.h"
#include "brush/Stroke.h"
#include "brush/StrokeCutJoin.h"
#include "editor/DrawingEditor.h"
#include "platform/Window.h"
#include "resources/SharedStrings.h"
#include "resources/StrokeCutJoinTexts.h"

namespace zolt {

namespace {

// How far beyond the cut stroke's bounds the window is repainted.
constexpr std::int32_t kCutRepaintMargin = 8;

// The first stroke, in drawing order, whose rounded bounds hold p and
// whose ribbon lies under p (drawing units).
Stroke* StrokeToCut(ObjectCollection& drawing, IntPoint p) {
    for (std::int32_t i = 0; i < drawing.Count(); ++i) {
        auto* stroke = dynamic_cast<Stroke*>(&drawing.At(i));
        // The bounds test spares the ribbon test for strokes nowhere near p.
        if (stroke != nullptr && stroke->bounds.Rounded().Contains(p) &&
            MarkQuadUnder(stroke->marks, p))
            return stroke;
    }
    return nullptr;
}

} // namespace

void CutTool::Release(IntPoint p, KeyState) {
    Window* window = editor_.HostWindow();
    if (window == nullptr)
        return;
    const IntPoint scroll = editor_.ScrollOffset();
    const IntPoint point = p + scroll;
    ObjectCollection& drawing = editor_.Drawing();
    Stroke* source = StrokeToCut(drawing, point);
    if (source == nullptr)
        return;
    if (!HasRoomForCut(drawing)) {
        editor_.GetDesktop().ShowMessage(window, texts::kCutNeedsRoom, texts::kProgramName,
                                         MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // Taken before the edit, while the source stroke is still in the drawing.
    const IntRect area = source->bounds.Rounded().Inflate(kCutRepaintMargin);
    const bool cut = editor_.Edit(ChangeScope::WholeDrawing(), [&] {
        // The source is taken out only once the cut has succeeded; a refused cut leaves it in
        // place and the edit reports false.
        if (CutStroke(*source, drawing, point) != CutOutcome::Cut)
            return false;
        editor_.TakeOutInChange(*source);
        return true;
    });
    if (!cut)
        return;
    editor_.SelectionChanged();
    // The area is in drawing units and the window wants client ones: scrolled down by 100, it
    // moves up by 100.
    window->Invalidate(area.Offset(-scroll.x, -scroll.y), true);
    window->UpdateNow();
}

} // namespace zolt
