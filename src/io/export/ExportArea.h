#pragma once

#include "model/DrawingObject.h"
#include "model/ObjectCollection.h"

#include <cstdint>
#include <optional>

namespace zolt {

// The three exports of the whole drawing.
enum class ExportFormat : std::uint8_t { Svg, Png, Pdf };

// What the EXPORT dialog asks (and the command line's options).
struct ExportOptions {
    bool selectedOnly = false;
    // PNG only: picture pixels per drawing unit (the dialog's 1 to 3200 %,
    // the command line's 1/16 to 32).
    double scale = 1.0;
    // PNG only: the background left transparent instead of white.
    bool transparent = false;
};

inline constexpr double kLeastExportScale = 0.01;
inline constexpr double kMostExportScale = 32.0;

// The drawing units of empty border on every side of an export.
inline constexpr std::int32_t kExportMargin = 8;

// Whether an export writes the object: every one, or the selected ones.
inline bool IsExported(const DrawingObject& object, const ExportOptions& options) {
    return !options.selectedOnly || object.IsSelected();
}

// The part of the drawing an export shows, in whole drawing units: the
// bounds of the objects it writes rounded outwards, with the margin. Nothing
// when it writes no object (a stroke without marks has no bounds).
struct ExportArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};
std::optional<ExportArea> AreaToExport(const Drawing& drawing, const ExportOptions& options);

} // namespace zolt
