#pragma once

#include "io/export/ExportArea.h"
#include "io/export/ExportResult.h"
#include "platform/Picture.h"

#include <functional>
#include <memory>
#include <string>

namespace zolt {

// Starts a picture on the desktop (Desktop::StartPicture).
using PictureStarter = std::function<std::unique_ptr<Picture>(const PictureRequest& request)>;

// The largest PNG the program makes: each side and the whole.
inline constexpr std::int32_t kMostPictureSide = 32767;
inline constexpr std::int64_t kMostPicturePixels = std::int64_t(1) << 27;

// The pixels of a PNG of the area at a scale: its sides times the scale,
// rounded up.
IntSize PngSize(const ExportArea& area, double scale);

// A picture's bytes, or why there are none.
struct PictureBytes {
    ExportResult result;
    std::string bytes;
};

// Draws the drawing (every object, or the selected ones) on a picture of
// the export area and hands back its bytes; the drawing is not changed.
//
// PNG: at scale 1 each object is painted just as a drawing window
// shows it (its Paint: the same quadrilaterals and the same filler, a
// stroke shown as frames or at a display step as such), on white or on a
// transparent background; at any other scale each object is drawn as
// printing draws it (its Draw), mapped to the scale.
// PDF: one page the size of the area, one drawing unit a point: each run
// of a stroke's marks of one colour as its outline (MarkOutlines), shapes,
// lines and text lines as printing draws them (text as text).
PictureBytes MakePicture(Drawing& drawing, PictureFormat format, const ExportOptions& options,
                         const PictureStarter& start);

// MakePicture written to path through the safe replace.
ExportResult ExportPicture(Drawing& drawing, PictureFormat format, const ExportOptions& options,
                           const std::string& path, const PictureStarter& start);

} // namespace zolt
