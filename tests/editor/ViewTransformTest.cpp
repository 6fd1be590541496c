#include "editor/view/ViewTransform.h"

#include "editor/view/ZoomSteps.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace zolt {
namespace {

// "Zoom1Over16", "Zoom2Over3", "Zoom1", "Zoom3Over2", "Zoom32".
std::string StepName(const ::testing::TestParamInfo<double>& info) {
    for (int d = 1; d <= 16; ++d) {
        const double n = info.param * d;
        if (std::abs(n - std::round(n)) < 1e-9) {
            const std::string top = "Zoom" + std::to_string(int(std::round(n)));
            return d == 1 ? top : top + "Over" + std::to_string(d);
        }
    }
    return "Zoom";
}

class EveryZoomStep : public ::testing::TestWithParam<double> {};

// Drawing units to screen pixels and back, with the window scrolled: from 1
// up every drawing point comes back from the pixel it lands on; below 1
// every screen pixel comes back from the drawing point it shows.
TEST_P(EveryZoomStep, MapsThePointerToTheDrawingAndBack) {
    const double z = GetParam();
    for (const IntPoint scroll : {IntPoint{0, 0}, IntPoint{350, -27}, IntPoint{-4001, 12345}}) {
        const ViewTransform view{z, scroll};
        for (int x = -40; x <= 40; ++x) {
            const IntPoint d{x, 3 * x - 7};
            const Point exact = view.ToDrawing(view.ToScreen(Point{double(d.x), double(d.y)}));
            EXPECT_NEAR(exact.x, d.x, 1e-9);
            EXPECT_NEAR(exact.y, d.y, 1e-9);
            if (z >= 1) {
                EXPECT_EQ(view.ToDrawingPixel(view.ToScreenPixel(d)), d) << x;
            } else {
                const IntPoint s = d;
                const IntPoint back = view.ToScreenPixel(view.ToDrawingPixel(s));
                EXPECT_EQ(back, s) << x;
            }
        }
    }
}

// A screen pixel shows the drawing unit whose square holds its centre, and
// the drawing rectangle that covers a screen rectangle maps back over it.
TEST_P(EveryZoomStep, RectanglesCoverWhatTheyMapFrom) {
    const ViewTransform view{GetParam(), {123, -45}};
    const IntRect screen{10, 20, 300, 200};
    const IntRect drawing = view.ToDrawingRect(screen);
    const IntRect back = view.ToScreenRect(drawing);
    EXPECT_LE(back.left, screen.left);
    EXPECT_LE(back.top, screen.top);
    EXPECT_GE(back.right, screen.right);
    EXPECT_GE(back.bottom, screen.bottom);
    for (const IntPoint s : {IntPoint{10, 20}, IntPoint{299, 199}, IntPoint{150, 100}})
        EXPECT_TRUE(drawing.Contains(view.ToDrawingPixel(s))) << s.x << ", " << s.y;
}

// Zooming about a point keeps the drawing point under it where it is.
TEST_P(EveryZoomStep, ZoomAboutAPointKeepsItsDrawingPointThere) {
    const ViewTransform before{GetParam(), {200, 100}};
    for (const double next : {ZoomStepIn(GetParam()), ZoomStepOut(GetParam()), 1.0, 7.3}) {
        for (const Point pointer : {Point{0, 0}, Point{317, 211}, Point{639, 479}}) {
            const ViewTransform after = before.ZoomedAbout(pointer, next);
            EXPECT_EQ(after.zoom, next);
            const Point shown = after.ToScreen(before.ToDrawing(pointer));
            EXPECT_NEAR(shown.x, pointer.x, 0.5);
            EXPECT_NEAR(shown.y, pointer.y, 0.5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryZoomStep, ::testing::ValuesIn(kZoomSteps), StepName);

TEST(ZoomSteps, InAndOutGoToTheNeighbouringStepAndStopAtTheEnds) {
    for (std::size_t i = 0; i + 1 < kZoomSteps.size(); ++i) {
        EXPECT_EQ(ZoomStepIn(kZoomSteps[i]), kZoomSteps[i + 1]);
        EXPECT_EQ(ZoomStepOut(kZoomSteps[i + 1]), kZoomSteps[i]);
    }
    EXPECT_EQ(ZoomStepIn(32), 32);
    EXPECT_EQ(ZoomStepOut(1.0 / 16), 1.0 / 16);
    // A zoom between steps (Zoom to Drawing) goes to the steps beside it.
    EXPECT_EQ(ZoomStepIn(1.7), 2);
    EXPECT_EQ(ZoomStepOut(1.7), 1.5);
    EXPECT_EQ(ZoomStepIn(0.05), 1.0 / 16);
    EXPECT_EQ(ZoomStepOut(40), 32);
    EXPECT_EQ(ClampZoom(100), 32);
    EXPECT_EQ(ClampZoom(0), 1.0 / 16);
    EXPECT_EQ(ClampZoom(0.0 / 0.0), 1);
}

// Far out at 32 times near the limit of device coordinates nothing wraps:
// screen pixels are held at the limit, and actual size stays the plain
// offset.
TEST(ViewTransform, FarCoordinatesAtTheLargestZoomAreHeldAtTheLimit) {
    constexpr std::int32_t kFar = kDeviceCoordinateLimit;
    const ViewTransform view{32, {kFar, -kFar}};
    for (const IntPoint d : {IntPoint{kFar, kFar}, IntPoint{-kFar, -kFar}, IntPoint{kFar, -kFar}}) {
        const IntPoint s = view.ToScreenPixel(d);
        EXPECT_LE(std::abs(std::int64_t(s.x)), kFar);
        EXPECT_LE(std::abs(std::int64_t(s.y)), kFar);
        const IntRect r = view.ToScreenRect({d.x - 10, d.y - 10, d.x, d.y});
        EXPECT_LE(std::abs(std::int64_t(r.right)), kFar);
        const IntPoint back = view.ToDrawingPixel(s);
        EXPECT_LE(std::abs(std::int64_t(back.x)), kFar);
    }
    const ViewTransform actual{1, {500, 700}};
    EXPECT_EQ(actual.ToScreenPixel(IntPoint{-kFar, kFar}), (IntPoint{-kFar - 500, kFar - 700}));
}

} // namespace
} // namespace zolt
