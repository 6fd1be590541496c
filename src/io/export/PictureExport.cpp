/*
 * Draws a drawing onto a picture and hands back the bytes or writes them to a file. MakePicture
 * works out the area, asks the starter for a picture of the right size, and draws by one of three
 * ways: DrawPage for PDF, PaintAsShown for PNG at scale 1, DrawScaled for PNG at other scales. The
 * bytes come from Finish, which has to follow the drawing. ExportPicture passes them on to
 * WriteExportFile, and only when they were made, so a failure before that leaves the file at the
 * path alone.
 */
#include "io/export/PictureExport.h"

#include "io/export/MarkOutlines.h"
#include "model/Round.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zolt {

namespace {

// The mapping of a scale: this many logical units to its device pixels.
constexpr std::int32_t kScaleUnits = 10000;

// Strokes drawn to a picture at any scale but 1, and the outlines of a
// PDF, keep sixteenths of a drawing unit.
constexpr std::int32_t kStrokePrecision = 16;

ExportFormat FormatOf(PictureFormat format) {
    return format == PictureFormat::Png ? ExportFormat::Png : ExportFormat::Pdf;
}

PictureBytes Failure(PictureFormat format, ExportOutcome outcome, std::string reason = {}) {
    PictureBytes made;
    made.result.format = FormatOf(format);
    made.result.outcome = outcome;
    made.result.reason = std::move(reason);
    return made;
}

void PaintAsShown(Drawing& drawing, const ExportOptions& options, const ExportArea& area,
                  Canvas& canvas, IntSize size) {
    // The area's corner becomes pixel 0,0, and the update rectangle covers the whole picture.
    canvas.SetWindowOrigin({area.left, area.top});
    const IntRect update{0, 0, size.width, size.height};
    for (DrawingObject& object : drawing) {
        if (!IsExported(object, options))
            continue;
        object.PreparePaint();
        object.Paint(canvas, update);
    }
}

void DrawScaled(Drawing& drawing, const ExportOptions& options, const ExportArea& area,
                Canvas& canvas, double scale) {
    // A scale of 0.5 maps 10000 units to 5000 pixels; whole numbers thus hold the scale to one
    // part in ten thousand.
    const std::int32_t pixels = std::max(1, Round(scale * kScaleUnits));
    for (DrawingObject& object : drawing) {
        if (!IsExported(object, options))
            continue;
        // Coordinates and mapping grow by the same factor, so the size stays and only the rounding
        // gets finer. At scale 2 a stroke maps 160000 units to 20000 pixels: one drawing unit, 16
        // logical ones, still covers 2 pixels.
        const std::int32_t factor = IsStroke(object) ? kStrokePrecision : 1;
        // The origin counts in logical units, so it takes the factor too, and is set anew for each
        // object because the factor may change from one to the next.
        canvas.SetWindowOrigin({area.left * factor, area.top * factor});
        canvas.SetIsotropicMapping(
            {{kScaleUnits * factor, kScaleUnits * factor}, {pixels, pixels}});
        object.Draw(canvas, factor);
    }
}

void FillOutline(Canvas& canvas, const MarkOutline& outline) {
    std::vector<IntPoint> points;
    std::vector<std::int32_t> sizes;
    // The rings go to one PolyPolygon call, each size telling how many of the points are its own.
    // Filled one by one, the rings of holes would be painted over instead of left bare.
    for (const OutlineRing& ring : outline.rings) {
        sizes.push_back(std::int32_t(ring.size()));
        for (const Point& p : ring)
            points.push_back({Round(p.x * kStrokePrecision), Round(p.y * kStrokePrecision)});
    }
    const ScopedBrush brush(canvas, Brush::Solid(outline.colour));
    canvas.PolyPolygon(points, sizes);
}

void DrawPage(Drawing& drawing, const ExportOptions& options, const ExportArea& area,
              Canvas& canvas) {
    // Without a pen the outlines are filled only; a line along the edge would make the strokes
    // wider.
    const ScopedPen noPen(canvas, Pen::Null());
    const std::vector<std::vector<MarkOutline>> outlines = DrawingOutlines(
        drawing, [&options](const DrawingObject& object) { return IsExported(object, options); });
    std::size_t at = 0;
    for (DrawingObject& object : drawing) {
        // The list has a place for each object, exported or not, so the index must move on before
        // the skip below.
        const std::vector<MarkOutline>& strokeOutlines = outlines[at++];
        if (!IsExported(object, options))
            continue;
        if (object.GetMarks() != nullptr) {
            canvas.SetWindowOrigin({area.left * kStrokePrecision, area.top * kStrokePrecision});
            // Sixteen logical units to one page unit, matching the factor FillOutline multiplies
            // by.
            canvas.SetIsotropicMapping({{kStrokePrecision, kStrokePrecision}, {1, 1}});
            for (const MarkOutline& outline : strokeOutlines)
                FillOutline(canvas, outline);
            continue;
        }
        // Set back for each object, since a stroke before it leaves the mapping at sixteenths.
        canvas.SetWindowOrigin({area.left, area.top});
        canvas.SetIsotropicMapping({{1, 1}, {1, 1}});
        object.Draw(canvas, 1);
    }
}

} // namespace

IntSize PngSize(const ExportArea& area, double scale) {
    const auto side = [scale](std::int32_t units) {
        // The small allowance absorbs floating-point error: 100 units at 1.1 come to
        // 110.00000000000001, which would otherwise round up to 111.
        const double pixels = std::ceil(double(units) * scale - 1e-9);
        // The upper bound is one past the limit, so the conversion stays in range while
        // MakePicture can still see that the side is too large.
        return std::int32_t(std::clamp(pixels, 1.0, double(kMostPictureSide + 1)));
    };
    return {side(area.width), side(area.height)};
}

PictureBytes MakePicture(Drawing& drawing, PictureFormat format, const ExportOptions& options,
                         const PictureStarter& start) {
    const std::optional<ExportArea> area = AreaToExport(drawing, options);
    if (!area)
        return Failure(format, ExportOutcome::NothingToExport);
    const double scale = std::clamp(options.scale, kLeastExportScale, kMostExportScale);

    PictureRequest request{format, {area->width, area->height}, options.transparent};
    if (format == PictureFormat::Png) {
        request.size = PngSize(*area, scale);
        const std::int64_t pixels = std::int64_t(request.size.width) * request.size.height;
        // Both limits are needed: a picture 32767 pixels wide stays within the total only up to
        // 4096 high.
        if (request.size.width > kMostPictureSide || request.size.height > kMostPictureSide ||
            pixels > kMostPicturePixels)
            return Failure(format, ExportOutcome::TooLarge,
                           "the picture would be larger than " +
                               std::to_string(kMostPicturePixels / 1000000) +
                               " million pixels or " + std::to_string(kMostPictureSide) +
                               " pixels on a side; choose a smaller scale");
    } else {
        // A PDF's page keeps the area's own size and takes neither the scale nor the transparency
        // from the options.
        request.transparent = true;
    }

    // Calling an empty starter would throw, so it counts as a picture that could not be made.
    std::unique_ptr<Picture> picture = start ? start(request) : nullptr;
    if (!picture)
        return Failure(format, ExportOutcome::CannotMake, "the picture could not be made");
    Canvas& canvas = picture->Page();
    canvas.SetTransparentBackground(true);
    if (format == PictureFormat::Pdf)
        DrawPage(drawing, options, *area, canvas);
    else if (scale == 1.0)
        PaintAsShown(drawing, options, *area, canvas, request.size);
    else
        DrawScaled(drawing, options, *area, canvas, scale);

    std::optional<std::string> bytes = picture->Finish();
    if (!bytes)
        return Failure(format, ExportOutcome::CannotMake, "the picture could not be made");
    // The outcome stays at Written here, which so far means only that the bytes exist.
    PictureBytes made;
    made.result.format = FormatOf(format);
    made.bytes = std::move(*bytes);
    return made;
}

ExportResult ExportPicture(Drawing& drawing, PictureFormat format, const ExportOptions& options,
                           const std::string& path, const PictureStarter& start) {
    PictureBytes made = MakePicture(drawing, format, options, start);
    if (!made.result.Ok()) {
        // MakePicture knows no path, but the message names the file.
        made.result.path = path;
        return made.result;
    }
    return WriteExportFile(FormatOf(format), path, made.bytes);
}

} // namespace zolt
