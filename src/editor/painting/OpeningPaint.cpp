/*
 * Hands the objects of a drawing to the window's paint-ahead as they are read, then decides
 * whether that paint may stand. The constructor sets ahead_ only if the view allows it; once it is
 * reset, Add and Show just answer false, so one refusal settles the whole read. Show tests the
 * conditions again, since view, tool or drawing may have changed meanwhile.
 */
#include "editor/painting/OpeningPaint.h"

#include "editor/DrawingEditor.h"
#include "platform/NullCanvas.h"
#include "platform/Window.h"

namespace zolt {

OpeningPaint::OpeningPaint(DrawingEditor& editor) : editor_(editor) {
    Window* window = editor_.ScreenWindow();
    if (window != nullptr && WindowPaintsOnlyMarks())
        ahead_ = window->StartPaintAhead();
}

OpeningPaint::~OpeningPaint() = default;

bool OpeningPaint::WindowPaintsOnlyMarks() {
    if (!editor_.Host().PaintsOnlyTheDrawing() || editor_.Records().options.gridVisible)
        return false;
    editor_.SyncScrollOffset();
    const ViewTransform view = editor_.ScreenTransform();
    return view.IsActualSize() && view.scroll == IntPoint{0, 0};
}

bool OpeningPaint::ToolShowsOverlay() {
    NullCanvas probe;
    editor_.CurrentTool().PaintOverlay(probe);
    return probe.Drawn();
}

bool OpeningPaint::Add(DrawingObject& object) {
    if (!ahead_)
        return false;
    if (!object.PaintsOnlyMarks() || object.IsSelected()) {
        Abandon();
        return false;
    }
    ++added_;
    // Both callbacks hold a reference to the object, which must stay at its address until the
    // paint has finished or been abandoned.
    ahead_->Add({object.ClientBounds({0, 0}), [&object] { object.PreparePaint(); },
                 [&object](Canvas& band, const IntRect& update) { object.Paint(band, update); }});
    return true;
}

void OpeningPaint::Abandon() {
    ahead_.reset();
}

bool OpeningPaint::Show() {
    if (!ahead_)
        return false;
    // The drawing must be the objects painted, and nothing else may have
    // come to paint over them.
    if (editor_.Drawing().Count() != added_ || !WindowPaintsOnlyMarks() || ToolShowsOverlay()) {
        Abandon();
        return false;
    }
    const bool shown = ahead_->Finish();
    ahead_.reset();
    return shown;
}

} // namespace zolt
