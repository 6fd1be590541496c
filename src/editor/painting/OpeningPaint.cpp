#include "editor/painting/OpeningPaint.h"

#include "editor/DrawingEditor.h"
#include "platform/Window.h"

#include <utility>

namespace zolt {

namespace {

// A canvas that only notes whether anything was drawn on it.
class DrawnProbe final : public Canvas {
public:
    bool Drawn() const { return drawn_; }

    Pen SelectPen(const Pen& pen) override { return std::exchange(pen_, pen); }
    Brush SelectBrush(const Brush& brush) override { return std::exchange(brush_, brush); }
    MixMode SetMixMode(MixMode mode) override { return std::exchange(mix_, mode); }
    void SetTransparentBackground(bool) override {}
    void Polygon(std::span<const IntPoint>) override { drawn_ = true; }
    void Polyline(std::span<const IntPoint>) override { drawn_ = true; }
    void Line(IntPoint, IntPoint) override { drawn_ = true; }
    void Rectangle(const IntRect&) override { drawn_ = true; }
    void RoundRectangle(const IntRect&, std::int32_t, std::int32_t) override { drawn_ = true; }
    void Ellipse(const IntRect&) override { drawn_ = true; }
    void Arc(const IntRect&, IntPoint, IntPoint) override { drawn_ = true; }
    void SelectFont(const LogicalFont&) override {}
    void SetTextColour(Colour) override {}
    void TextOut(IntPoint, std::string_view) override { drawn_ = true; }
    IntSize TextExtent(std::string_view) override { return {}; }
    TextMetrics GetTextMetrics() override { return {}; }
    IntPoint WindowOrigin() const override { return origin_; }
    void SetWindowOrigin(IntPoint origin) override { origin_ = origin; }

private:
    Pen pen_;
    Brush brush_;
    MixMode mix_ = MixMode::Copy;
    IntPoint origin_;
    bool drawn_ = false;
};

} // namespace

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
    DrawnProbe probe;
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
