#pragma once

#include <array>

namespace zolt {

// The zoom factors Zoom In and Zoom Out step through, and the bounds of any
// zoom a window may have.
inline constexpr std::array<double, 17> kZoomSteps{
    1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3, 1.0,  3.0 / 2, 2.0,
    3.0,      4.0,     6.0,     8.0,     12.0,    16.0,    24.0, 32.0};
inline constexpr double kMinZoom = kZoomSteps.front();
inline constexpr double kMaxZoom = kZoomSteps.back();

// The next step above (below) zoom; a zoom between two steps goes to the
// neighbouring one, the last step stays.
double ZoomStepIn(double zoom);
double ZoomStepOut(double zoom);
// zoom held within kMinZoom..kMaxZoom (a zoom that is no number is 1).
double ClampZoom(double zoom);

} // namespace zolt
