#include "shell15/panel/PanelFaces.h"

#include <array>

namespace zolt {

namespace {

constexpr Colour kFace{192, 192, 192};
constexpr Colour kLight{255, 255, 255};
constexpr Colour kShadow{128, 128, 128};
constexpr Colour kInk{0, 0, 0};

// Points of the face in a 16 x 16 grid, scaled into the button.
struct FacePoint {
    int x;
    int y;
};

class Face {
public:
    Face(Canvas& canvas, const IntRect& r) : canvas_(canvas), r_(r.Inflate(-4)) {}

    IntPoint At(FacePoint p) const {
        return {r_.left + p.x * r_.Width() / 16, r_.top + p.y * r_.Height() / 16};
    }
    void Line(FacePoint a, FacePoint b) { canvas_.Line(At(a), At(b)); }
    void Arrow(FacePoint from, FacePoint to) {
        Line(from, to);
        const int dx = to.x > from.x ? -3 : (to.x < from.x ? 3 : 0);
        const int dy = to.y > from.y ? -3 : (to.y < from.y ? 3 : 0);
        if (dx != 0) {
            Line(to, {to.x + dx, to.y - 3});
            Line(to, {to.x + dx, to.y + 3});
        } else {
            Line(to, {to.x - 3, to.y + dy});
            Line(to, {to.x + 3, to.y + dy});
        }
    }
    void Box(FacePoint a, FacePoint b) {
        const IntPoint p = At(a), q = At(b);
        const std::array<IntPoint, 5> box{p, {q.x, p.y}, q, {p.x, q.y}, p};
        canvas_.Polyline(box);
    }
    void Curve(std::initializer_list<FacePoint> points) {
        std::array<IntPoint, 8> run{};
        std::size_t n = 0;
        for (const FacePoint& p : points)
            if (n < run.size())
                run[n++] = At(p);
        canvas_.Polyline(std::span<const IntPoint>(run.data(), n));
    }

private:
    Canvas& canvas_;
    IntRect r_;
};

void DrawRaisedBorder(Canvas& canvas, const IntRect& r) {
    {
        ScopedPen pen(canvas, Pen::Null());
        ScopedBrush brush(canvas, Brush::Solid(kFace));
        canvas.Rectangle(r);
    }
    ScopedPen light(canvas, Pen::Solid(kLight));
    canvas.Line({r.left, r.bottom - 1}, {r.left, r.top});
    canvas.Line({r.left, r.top}, {r.right - 1, r.top});
    ScopedPen shadow(canvas, Pen::Solid(kShadow));
    canvas.Line({r.right - 1, r.top}, {r.right - 1, r.bottom - 1});
    canvas.Line({r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1});
}

void DrawAction(Face& f, int b) {
    switch (b) {
    case 0: f.Arrow({8, 8}, {15, 8}), f.Arrow({8, 8}, {1, 8}); break;
    case 1: f.Arrow({1, 8}, {6, 8}), f.Arrow({15, 8}, {10, 8}); break;
    case 2: f.Arrow({8, 8}, {8, 1}), f.Arrow({8, 8}, {8, 15}); break;
    case 3: f.Arrow({8, 1}, {8, 6}), f.Arrow({8, 15}, {8, 10}); break;
    case 4: f.Box({5, 5}, {11, 11}), f.Box({1, 1}, {15, 15}); break;
    case 5: f.Box({1, 1}, {15, 15}), f.Box({6, 6}, {10, 10}); break;
    case 6: f.Arrow({14, 8}, {2, 8}); break;
    case 7: f.Arrow({2, 8}, {14, 8}); break;
    case 8: f.Arrow({8, 14}, {8, 2}); break;
    case 9: f.Arrow({8, 2}, {8, 14}); break;
    case 10: f.Curve({{12, 12}, {14, 8}, {12, 4}, {8, 2}, {4, 4}}), f.Arrow({6, 2}, {3, 5}); break;
    case 11: f.Curve({{4, 12}, {2, 8}, {4, 4}, {8, 2}, {12, 4}}), f.Arrow({10, 2}, {13, 5}); break;
    case 12: f.Curve({{1, 12}, {5, 6}, {10, 10}, {15, 4}}), f.Line({12, 13}, {12, 15}), f.Line({11, 14}, {13, 14}); break;
    case 13: f.Curve({{1, 12}, {5, 6}, {10, 10}, {15, 4}}), f.Line({11, 14}, {13, 14}); break;
    case 14: f.Curve({{1, 10}, {4, 7}, {8, 8}, {12, 7}, {15, 6}}); break;
    case 15: f.Curve({{1, 12}, {3, 6}, {8, 3}, {13, 6}, {15, 12}}); break;
    case 16: case 18:
        for (int k = 0; k < 4; ++k)
            f.Line({2 + 3 * k, 12}, {6 + 3 * k, 4});
        break;
    case 17: case 19: f.Curve({{1, 12}, {4, 5}, {8, 4}, {12, 8}, {15, 4}}), f.Curve({{1, 14}, {4, 8}, {8, 7}, {12, 11}, {15, 7}}); break;
    case 20: f.Arrow({8, 8}, {14, 8}), f.Arrow({8, 8}, {2, 8}), f.Arrow({8, 8}, {8, 2}), f.Arrow({8, 8}, {8, 14}); break;
    case 21: f.Line({4, 3}, {12, 3}), f.Line({8, 3}, {8, 14}); break;
    case 22: f.Curve({{1, 8}, {6, 8}}), f.Curve({{10, 8}, {15, 8}}), f.Line({8, 2}, {8, 14}); break;
    case 23: f.Curve({{1, 8}, {7, 8}}), f.Curve({{9, 8}, {15, 8}}), f.Box({6, 6}, {10, 10}); break;
    case 24: f.Box({2, 2}, {10, 10}), f.Line({10, 10}, {15, 15}); break;
    case 25: f.Box({1, 1}, {15, 15}), f.Box({4, 4}, {7, 7}), f.Box({9, 9}, {12, 12}); break;
    default: break;
    }
}

} // namespace

void DrawButtonFace(Canvas& canvas, const IntRect& r, int b) {
    DrawRaisedBorder(canvas, r);
    ScopedPen ink(canvas, Pen::Solid(kInk));
    // Variable brushes get a colour bar beneath their nib.
    Face face(canvas, r);
    DrawAction(face, b);
    if (b == 18 || b == 19) {
        ScopedPen red(canvas, Pen::Solid({255, 0, 0}, 2));
        face.Line({2, 15}, {14, 15});
    }
}

} // namespace zolt
