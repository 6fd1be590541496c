// zoltcli thumbnail IN.zld OUT.png SIZE: the drawing as file managers show
// it: every object painted as a drawing window paints it (nothing selected,
// so no handles) on white, the part of the plane the objects cover fitted
// into SIZE x SIZE pixels with its proportions kept.
#include "CliMessages.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "WholeNumber.h"

#include <memory>
#include <string>
#include <string_view>

#ifdef ZOLT_WITH_QT
#include "GuiApplication.h"
#include "PngOutput.h"
#include "editor/WorkingOptions.h"
#include "editor/painting/DrawingPainter.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "model/ObjectCollection.h"
#include "qt/QtCanvas.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#endif

namespace zolt::cli {

namespace {

constexpr int kLargestThumbnail = 4096;

struct ThumbnailRequest {
    std::string in;
    std::string out;
    int size = 0;
};

bool ParseThumbnailSize(std::string_view text, int& size) {
    return WholeNumber(text, size) && size >= 1 && size <= kLargestThumbnail;
}

#ifdef ZOLT_WITH_QT

// The painting is made at most this many pixels on its longer side before
// it is scaled down to the thumbnail.
constexpr int kLargestPainting = 4096;
// Objects are looked for in the plane a drawing window can scroll to and a
// little beyond; a coordinate outside it is not drawn by anyone.
constexpr double kPlaneLimit = 32768.0;

// The whole pixels the drawing's objects cover, or nothing when no object
// covers any: a stroke without marks keeps inverted bounds, which cover
// nothing.
std::optional<IntRect> DrawingExtent(const Drawing& drawing) {
    double left = kPlaneLimit, top = kPlaneLimit, right = -kPlaneLimit, bottom = -kPlaneLimit;
    bool found = false;
    for (const DrawingObject& object : drawing) {
        const double l = object.bounds.left, t = object.bounds.top;
        const double r = object.bounds.right, b = object.bounds.bottom;
        if (!(l <= r && t <= b))
            continue;
        found = true;
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
    if (!found)
        return std::nullopt;
    const auto clamp = [](double v) { return std::clamp(v, -kPlaneLimit, kPlaneLimit); };
    IntRect extent{int(std::floor(clamp(left))), int(std::floor(clamp(top))),
                   int(std::ceil(clamp(right))) + 1, int(std::ceil(clamp(bottom))) + 1};
    // A little white round the objects, so that nothing touches the edge.
    const int margin = std::max(2, std::max(extent.Width(), extent.Height()) / 50);
    return IntRect{extent.left - margin, extent.top - margin, extent.right + margin,
                   extent.bottom + margin};
}

// The objects in extent painted at ratio device pixels per drawing pixel.
QImage PaintExtent(const Drawing& drawing, const IntRect& extent, double ratio) {
    const QSize pixels(std::max(1, int(std::ceil(extent.Width() * ratio))),
                       std::max(1, int(std::ceil(extent.Height() * ratio))));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        qt::QtCanvas canvas(image);
        const WorkingOptions options; // white, no grid
        const DrawingView view{
            {extent.left, extent.top}, {0, 0}, {extent.Width(), extent.Height()}};
        PaintDrawing(canvas, {0, 0, extent.Width(), extent.Height()}, drawing, options, view);
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage Thumbnail(const Drawing& drawing, int size) {
    const std::optional<IntRect> extent = DrawingExtent(drawing);
    if (!extent) {
        QImage blank(size, size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    // Small drawings are painted enlarged by a whole factor, so that lines
    // stay sharp; large ones at their own size, or smaller when even that
    // would be too big to hold.
    const int longer = std::max(extent->Width(), extent->Height());
    double ratio = 1.0;
    if (longer < size)
        ratio = std::min((size + longer - 1) / longer, kLargestPainting / longer);
    else if (longer > kLargestPainting)
        ratio = double(kLargestPainting) / longer;
    const QImage painted = PaintExtent(drawing, *extent, ratio);
    return painted.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int WriteThumbnail(const ThumbnailRequest& request) {
    if (!OutputIsNoInput(request.out, {request.in}))
        return kFileError;

    Drawing drawing;
    if (const auto error = LoadDrawingFile(request.in, ObjectRegistry::Edition20(), drawing)) {
        PrintStreamError(ProgramEdition::Zolt20, *error, request.in);
        return kFileError;
    }
    drawing.DeselectAll();

    const std::unique_ptr<QGuiApplication> application = StartGuiApplication();

    return WritePng(Thumbnail(drawing, request.size), request.out) ? kDone : kFileError;
}

#else

int WriteThumbnail(const ThumbnailRequest&) {
    PrintMessage("zoltcli", "thumbnail needs the Qt adapter, which this build leaves out");
    return kUsageError;
}

#endif

} // namespace

CommandRun AddThumbnailCommand(CLI::App& program) {
    auto request = std::make_shared<ThumbnailRequest>();
    CLI::App& command = AddCommand(
        program, "thumbnail",
        "Writes a thumbnail of the drawing as PNG: its objects painted as a drawing window\n"
        "paints them, with nothing selected, on white, the part of the plane they cover\n"
        "fitted into SIZE x SIZE pixels with its proportions kept. An empty drawing gives\n"
        "a white square.\n");
    AddArgument(command, "IN.zld", request->in, "The drawing.");
    AddArgument(command, "OUT.png", request->out, "The thumbnail (\"-\": standard output).");
    AddArgument(command, "SIZE", "The thumbnail's side in pixels (1-4096).",
                [request](const std::string& v) { return ParseThumbnailSize(v, request->size); });
    return [request] { return WriteThumbnail(*request); };
}

} // namespace zolt::cli
