/*
 * Prints a drawing on one page by giving each object a window mapping and then calling its own
 * Draw. PrintDrawing clamps the scaling before PrintPageMapping divides by it, so the divisor is
 * never zero. The job is asked to continue before each object and once more before Finish.
 */
#include "io/Printing.h"

#include "model/DrawingObject.h"
#include "model/ObjectCollection.h"
#include "model/Round.h"
#include "platform/PrintJob.h"

#include <algorithm>

namespace zolt {

std::int32_t PrintPageMapping::WindowExtent() const {
    return Round(800.0 / (scaling / 100.0));
}

std::int32_t PrintPageMapping::StrokePrecisionFactor() const {
    // At 100 % this is round(38.91) = 39, giving strokes a window of 800 * 39 = 31200. At 1 % the
    // product rounds to 0 and is lifted to 1.
    return std::max(1, Round(32767.0 / 800.0 * scaling / 100.0 * 0.95));
}

std::int32_t PrintPageMapping::StrokeWindowExtent() const {
    return WindowExtent() * StrokePrecisionFactor();
}

PrintResult PrintDrawing(ObjectCollection& drawing, std::int32_t scaling, PrintJob& job) {
    const PrintPageMapping page{std::clamp(scaling, kLeastPrintScaling, kMostPrintScaling)};
    const IntSize area = job.PrintableArea();
    const std::int32_t factor = page.StrokePrecisionFactor();
    const std::int32_t extent = page.WindowExtent();
    const std::int32_t strokeExtent = page.StrokeWindowExtent();

    Canvas& canvas = job.Page();
    canvas.SetTransparentBackground(true);
    for (DrawingObject& object : drawing) {
        if (!job.Continue())
            return {PrintOutcome::Cancelled, {}};
        const std::int32_t e = IsStroke(object) ? strokeExtent : extent;
        canvas.SetIsotropicMapping({{e, e}, area});
        object.Draw(canvas, factor);
    }
    // The last object may have been the one the user waited for to cancel.
    if (!job.Continue())
        return {PrintOutcome::Cancelled, {}};
    if (std::optional<std::string> failure = job.Finish())
        return {PrintOutcome::Failed, std::move(*failure)};
    return {};
}

} // namespace zolt
