/*
 * Turns the frame about its rounded centre by the difference between the pointer's direction now
 * and at the press. Follow stores that angle, and Transform gives the objects the same angle and
 * centre.
 */
#include "editor/frames/RotateFrame.h"

#include "model/Geometry.h"
#include "model/Round.h"

#include <cmath>

namespace zolt {

void RotateFrame::Started(IntPoint press, IntPoint scroll) {
    const CornerSet& s = StartCorners();
    centreX_ = Round((s[0].x + s[2].x) / 2.0);
    centreY_ = Round((s[0].y + s[2].y) / 2.0);
    startAngle_ =
        std::atan2(double(press.y + scroll.y - centreY_), double(press.x + scroll.x - centreX_));
    angle_ = 0.0;
}

CornerSet RotateFrame::Follow(IntPoint pointer, const FrameContext& context) {
    // The difference is not wrapped: from 170 to -170 degrees it is -340, the same turn as 20.
    double angle = std::atan2(double(pointer.y + context.scroll.y - centreY_),
                              double(pointer.x + context.scroll.x - centreX_)) -
                   startAngle_;
    if (context.AngleSnaps())
        angle = context.SnapAngle(angle);
    angle_ = angle;
    const Point centre{double(centreX_), double(centreY_)};
    // Starts from the original corners on each move, so rounding errors do not add up.
    CornerSet turned = StartCorners();
    for (Point& corner : turned)
        corner = RotateAbout(centre, corner, angle);
    return turned;
}

void RotateFrame::Transform(DrawingObject& object) const {
    object.Rotate(angle_, centreX_, centreY_);
}

} // namespace zolt
