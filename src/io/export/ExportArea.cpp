#include "io/export/ExportArea.h"

#include "model/BoundsAccumulator.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

// Far enough for any drawing the programs make, near enough that the
// area's sides and their products stay exact in 32 bits.
constexpr double kFarthest = 1 << 24;

std::int32_t Held(double value) {
    return std::int32_t(std::clamp(value, -kFarthest, kFarthest));
}

} // namespace

std::optional<ExportArea> AreaToExport(const Drawing& drawing, const ExportOptions& options) {
    BoundsAccumulator box;
    bool any = false;
    for (const DrawingObject& object : drawing) {
        if (!IsExported(object, options))
            continue;
        const RealRect& b = object.bounds;
        if (!(b.left <= b.right && b.top <= b.bottom))
            continue;
        box.Add(b);
        any = true;
    }
    if (!any)
        return std::nullopt;
    const std::int32_t left = Held(std::floor(box.minX)) - kExportMargin;
    const std::int32_t top = Held(std::floor(box.minY)) - kExportMargin;
    const std::int32_t right = Held(std::ceil(box.maxX)) + kExportMargin;
    const std::int32_t bottom = Held(std::ceil(box.maxY)) + kExportMargin;
    return ExportArea{left, top, right - left, bottom - top};
}

} // namespace zolt
