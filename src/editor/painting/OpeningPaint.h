#pragma once

#include "platform/PaintAhead.h"

#include <cstdint>
#include <memory>

namespace zolt {

class DrawingEditor;
class DrawingObject;

// The first paint of a drawing being read into its window, made by the
// window's paint threads while the rest of the file is read
// (Window::StartPaintAhead), so that it is on the screen soon after the
// read. It stands only while the editor's paint of the window would be the
// erase and the brush marks of the objects read, in their order: the window
// paints no more than the editor's drawing, at actual size, scrolled to the
// origin, without the grid; every object only paints marks and none is
// selected (no handles); the tool in use shows nothing over the drawing.
// Anything else (a text line or shape, a selected object, a band's canvas
// that declines a mark, a stream error) abandons it, and the window is then
// invalidated and painted as usual.
//
//     OpeningPaint opening(editor);       // before the read
//     opening.Add(object);                // each object the read keeps
//     opening.Abandon();                  // the read failed
//     if (!opening.Show()) window.InvalidateAll(true);
class OpeningPaint {
public:
    // Starts painting when the editor's window would paint the drawing's
    // marks alone and can paint ahead.
    explicit OpeningPaint(DrawingEditor& editor);
    ~OpeningPaint();
    OpeningPaint(const OpeningPaint&) = delete;
    OpeningPaint& operator=(const OpeningPaint&) = delete;

    bool Painting() const { return ahead_ != nullptr; }

    // The next object the read kept (complete, never changed after), which
    // is painted ahead: false when it is not (the paint is over, or this
    // object ends it), and the object's quadrilaterals are then nobody's
    // to make yet.
    bool Add(DrawingObject& object);
    void Abandon();

    // After the read: true when the window now shows the drawing as its
    // paint would and counts as painted; false when it is to be
    // invalidated and painted as usual.
    bool Show();

private:
    // Whether the editor's paint of its window is the erase and the marks of
    // the drawing's objects, as far as the view and the options go.
    bool WindowPaintsOnlyMarks();
    // Whether the tool in use would draw something over the drawing.
    bool ToolShowsOverlay();

    DrawingEditor& editor_;
    std::unique_ptr<PaintAhead> ahead_;
    std::int32_t added_ = 0;
};

} // namespace zolt
