/*
 * Shows a line from the press to the pointer by XOR. Start sets both ends, Track replaces the
 * shown line on each move, and Finish removes it and invalidates the area the new line will cover.
 */
#include "editor/frames/RubberLine.h"

#include "editor/DrawingEditor.h"
#include "model/Round.h"
#include "platform/Window.h"

#include <algorithm>
#include <cmath>

namespace zolt {

void RubberLine::Start(IntPoint press) {
    start_ = end_ = press;
    firstDraw_ = true;
}

void RubberLine::Track(Canvas& canvas, IntPoint pointer, const FrameContext& context) {
    if (firstDraw_) {
        firstDraw_ = false;
        // Drawn once so that the removal below has something to remove.
        XorLine(canvas, start_, end_);
    }
    XorLine(canvas, start_, end_);
    end_ = pointer;
    if (context.AngleSnaps()) {
        const double dx = end_.x - start_.x;
        const double dy = end_.y - start_.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        const double angle = context.SnapAngle(std::atan2(dy, dx));
        // With 45 degree steps, a pointer 100 right and 10 down snaps to angle 0; the length of
        // about 100.5 rounds to 100, so the end lies 100 right and level with the start.
        end_ = {start_.x + Round(length * std::cos(angle)),
                start_.y + Round(length * std::sin(angle))};
    }
    XorLine(canvas, start_, end_);
}

void RubberLine::Finish(DrawingEditor& editor, double lineSize) {
    Window* window = editor.HostWindow();
    if (window == nullptr)
        return;
    // If Track never ran, nothing is on the window, and an XOR here would draw a line.
    if (!firstDraw_)
        if (const std::unique_ptr<Canvas> canvas = window->ImmediateCanvas())
            XorLine(*canvas, start_, end_);
    const double half = lineSize / 2.0;
    const int margin = editor.Host().Edition().repaintMargin;
    window->Invalidate({Round(std::min(start_.x, end_.x) - half) - margin,
                        Round(std::min(start_.y, end_.y) - half) - margin,
                        Round(std::max(start_.x, end_.x) + half) + margin,
                        Round(std::max(start_.y, end_.y) + half) + margin},
                       true);
}

} // namespace zolt
