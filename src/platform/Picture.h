#pragma once

#include "platform/Canvas.h"
#include "platform/IntGeometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

enum class PictureFormat : std::uint8_t { Png, Pdf };

// A picture file the desktop makes from what is drawn on its canvas.
struct PictureRequest {
    PictureFormat format = PictureFormat::Png;
    // PNG: the image in pixels; PDF: the one page in points, one device
    // unit of the canvas a point.
    IntSize size;
    // PNG: the background left transparent instead of white.
    bool transparent = false;
};

// One picture being drawn. Nothing is written anywhere: Finish hands back
// the file's bytes, which the caller writes through the safe replace.
class Picture {
public:
    virtual ~Picture() = default;

    // The canvas in device units (pixels, or points), background already
    // there: white, or transparent.
    virtual Canvas& Page() = 0;
    // Ends the drawing; the file's bytes, or nothing when the device failed.
    virtual std::optional<std::string> Finish() = 0;
};

} // namespace zolt
