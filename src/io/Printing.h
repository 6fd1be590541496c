#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class ObjectCollection;
class PrintJob;

// The print scaling the user may ask for, in percent.
inline constexpr std::int32_t kLeastPrintScaling = 1;
inline constexpr std::int32_t kMostPrintScaling = 999;

// How the drawing lands on the page at a print scaling (percent). At 100 %
// a square of 800 drawing units fills the shorter side of the printable
// area; 200 % halves that square. Strokes are drawn with their coordinates
// multiplied by the stroke precision factor and a window extent as many
// times larger, so the page scale is the same for every kind while brush
// marks keep fractions of a unit. Everything is 32-bit: no scaling and no
// page size overflows, and the factor is never below 1.
struct PrintPageMapping {
    std::int32_t scaling = 100;

    // round(800 / (scaling / 100)) logical units in each direction.
    std::int32_t WindowExtent() const;
    // round(32767 / 800 * scaling / 100 * 0.95), at least 1.
    std::int32_t StrokePrecisionFactor() const;
    // The window extent of a stroke: WindowExtent() * StrokePrecisionFactor().
    std::int32_t StrokeWindowExtent() const;
};

enum class PrintOutcome : std::uint8_t { Printed, Cancelled, Failed };

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Printed;
    std::string failure; // Failed: why, in plain words
};

// Draws every object of the drawing, selected or not, in drawing order on
// the job's one page at the scaling, each through its own Draw, with a
// transparent background; then finishes the job. A scaling outside
// 1..999 is held at the nearer end. The user may cancel
// before each object: the job is then left unfinished, and nothing of it
// is printed once the caller drops it.
PrintResult PrintDrawing(ObjectCollection& drawing, std::int32_t scaling, PrintJob& job);

} // namespace zolt
