#pragma once

#include "editor/frames/FrameGeometry.h"
#include "platform/Canvas.h"

namespace zolt {

class DrawingObject;
class FeedbackFrame;
class PanelLayout;

// What the panel's modes need of the 1.5 main window: where the drawing
// area is, the selectors, and the feedback frame a drag moves.
class PanelModeHost {
public:
    virtual const PanelLayout& Layout() const = 0;
    virtual bool SelectorsDisplayed() const = 0;
    // Draws a selector at once, keeping the panel whole.
    virtual void DrawSelector(Canvas& canvas, const DrawingObject& object) = 0;
    // What was drawn at once in drawn is painted over where it reached the
    // panel or the strip below the drawing area.
    virtual void KeepPanelWhole(const IntRect& drawn) = 0;

    // The outline of the selection a drag moves (dotted, XOR).
    virtual const FeedbackFrame& Frame() const = 0;
    virtual void ShowFeedbackFrame() = 0;
    // Takes the outline off the screen, if it is shown.
    virtual void HideFeedbackFrame() = 0;
    virtual void MoveFeedbackFrame(const CornerSet& corners) = 0;
    // The drag starts from where the frame stands now; applying it moves
    // the selected objects by as much as the frame moved since.
    virtual void StartDrag() = 0;
    virtual void ApplyDrag() = 0;

protected:
    ~PanelModeHost() = default;
};

} // namespace zolt
