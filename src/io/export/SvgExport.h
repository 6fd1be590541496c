#pragma once

#include "io/export/ExportArea.h"
#include "io/export/ExportResult.h"
#include "platform/Font.h"

#include <functional>
#include <string>

namespace zolt {

// The metrics of a logical font as the screen realises it (a canvas's
// GetTextMetrics after SelectFont), for placing text: a text line's anchor
// is the top-left corner of its character cell, an SVG text's position its
// baseline, and its size the em square. Empty: the metrics are estimated
// from the font's height.
using TextMeasure = std::function<TextMetrics(const LogicalFont& font)>;

// The drawing (every object, or the selected ones) as an SVG 1.1 document:
// the view box is the export area in drawing units, one unit a pixel; the
// objects follow in drawing order: each stroke's runs of one colour as
// filled outlines (MarkOutlines), shapes and lines with their pens and
// fills, text lines as text with their face, size, weight, slant,
// underline, strike-out and turn. The background is left transparent.
// Empty when there is no object to write.
std::string SvgText(const Drawing& drawing, const ExportOptions& options,
                    const TextMeasure& measure = {});

// Writes SvgText to path through the safe replace; nothing is touched when
// there is no object to write.
ExportResult ExportSvg(const Drawing& drawing, const ExportOptions& options,
                       const std::string& path, const TextMeasure& measure = {});

} // namespace zolt
