#pragma once

// The drawing the Qt paint benchmarks repaint, and the quadrilaterals a
// full repaint fills, for the benchmarks and for the test that the canvas
// fills them as the painter does. Header only: it is shared by programs
// that link different libraries.
#include "brush/MarkQuads.h"
#include "brush/Stroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace zolt::bench {

constexpr int kDrawingWidth = 1920;
constexpr int kDrawingHeight = 1080;
constexpr int kDrawingMarks = 1'000'000;

// A small deterministic generator, so every run paints the same drawing.
class Generator {
public:
    std::uint32_t Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state_ >> 33);
    }
    // Uniform in [lo, hi).
    double Between(double lo, double hi) { return lo + (hi - lo) * (Next() / 2147483648.0); }

private:
    std::uint64_t state_ = 0x5eed;
};

// The nib of the drawing's strokes: half its length and the distance from
// one mark to the next, each held within its bounds.
struct BenchmarkNib {
    double halfSizeMin;
    double halfSizeMax;
    double stepMin;
    double stepMax;
};

// A nib 2-12 px long moving 1-4 px a mark: most quadrilaterals cover a few
// pixels.
constexpr BenchmarkNib kVaryingNib{1, 6, 1, 4};
// A nib 49 px long, marks 3 px apart: filling outweighs the work per mark.
constexpr BenchmarkNib kLargeNib{24.5, 24.5, 3, 3};

// Strokes of 16,380 marks (the last one shorter) wandering over the window:
// the nib turns slowly, the path turns and bounces off the window's sides,
// and the colour changes every few hundred to few thousand marks.
inline std::vector<std::unique_ptr<Stroke>> MakeStrokes(const BenchmarkNib& nib = kVaryingNib,
                                                        int totalMarks = kDrawingMarks) {
    Generator g;
    std::vector<std::unique_ptr<Stroke>> strokes;
    for (int left = totalMarks; left > 0; left -= MarkCollection::kMaxMarks) {
        auto stroke = std::make_unique<Stroke>();
        double x = g.Between(0, kDrawingWidth), y = g.Between(0, kDrawingHeight);
        double heading = g.Between(0, 2 * kPi);
        double nibAngle = g.Between(0, kPi);
        double halfSize = std::clamp(g.Between(1, 6), nib.halfSizeMin, nib.halfSizeMax);
        Colour colour;
        int runLeft = 0;
        const int count = std::min(left, int(MarkCollection::kMaxMarks));
        for (int i = 0; i < count; ++i) {
            if (runLeft-- <= 0) {
                colour = {std::uint8_t(g.Next()), std::uint8_t(g.Next()), std::uint8_t(g.Next())};
                runLeft = int(g.Between(200, 3000));
            }
            heading += g.Between(-0.3, 0.3);
            nibAngle += g.Between(-0.1, 0.1);
            halfSize =
                std::clamp(halfSize + g.Between(-0.5, 0.5), nib.halfSizeMin, nib.halfSizeMax);
            const double step = std::clamp(g.Between(1, 4), nib.stepMin, nib.stepMax);
            x += step * std::cos(heading);
            y += step * std::sin(heading);
            if (x < 0 || x > kDrawingWidth)
                heading = kPi - heading;
            if (y < 0 || y > kDrawingHeight)
                heading = -heading;
            x = std::clamp(x, 0.0, double(kDrawingWidth));
            y = std::clamp(y, 0.0, double(kDrawingHeight));
            const double dx = halfSize * std::cos(nibAngle), dy = halfSize * std::sin(nibAngle);
            stroke->AddMark(BrushMark(x - dx, y - dy, x + dx, y + dy, colour));
        }
        stroke->RecomputeBounds();
        stroke->SetSelected(false);
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

// A quadrilateral a full repaint fills, as the baselines draw it.
struct MarkQuadrilateral {
    std::array<IntPoint, 4> corners;
    Colour colour;
};

// The quadrilaterals of the strokes in painting order.
inline std::vector<MarkQuadrilateral>
QuadrilateralsOf(const std::vector<std::unique_ptr<Stroke>>& strokes) {
    std::vector<MarkQuadrilateral> quads;
    for (const auto& stroke : strokes) {
        NibEnds previous = stroke->marks[0].GetEnds();
        for (int i = 1; i < stroke->MarkCount(); ++i) {
            const BrushMark& mark = stroke->marks[i];
            quads.push_back({MarkQuad(previous, mark), mark.GetColour()});
            previous = mark.GetEnds();
        }
    }
    return quads;
}

} // namespace zolt::bench
