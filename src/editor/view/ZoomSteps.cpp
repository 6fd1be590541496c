#include "editor/view/ZoomSteps.h"

#include <algorithm>

namespace zolt {

namespace {

// Steps count as reached within a rounding error, so 3 * (1/3) steps on.
constexpr double kSlack = 1e-9;

} // namespace

double ZoomStepIn(double zoom) {
    for (const double step : kZoomSteps)
        if (step > zoom * (1 + kSlack))
            return step;
    return kMaxZoom;
}

double ZoomStepOut(double zoom) {
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < zoom * (1 - kSlack))
            return *it;
    return kMinZoom;
}

double ClampZoom(double zoom) {
    if (!(zoom == zoom))
        return 1.0;
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

} // namespace zolt
