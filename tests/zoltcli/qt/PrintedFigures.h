#pragma once

#include "model/ObjectCollection.h"
#include "support/Figures.h"

#include <QColor>
#include <cstdlib>
#include <string>

namespace zolt::qt {

// What the tests of zoltcli's printed and exported pictures draw with.
constexpr Colour kRed{220, 20, 30};
constexpr Colour kTeal{0, 128, 128};
constexpr Colour kYellow{255, 230, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kPurple{128, 0, 160};

inline int RunQuietly(const std::string& command) {
    return std::system((command + " > /dev/null 2>&1").c_str());
}

inline QRgb Rgb(Colour c) {
    return qRgb(c.red, c.green, c.blue);
}

// A filled rectangle, a filled ellipse, a hollow round rectangle and a line,
// inside 400 x 400 units, after whatever d holds.
inline void AppendShapesAndLine(Drawing& d) {
    using zolt::testing::Figure;
    (void)d.Append(Figure(ObjectKind::Rectangle, {40, 120, 160, 220}, 4, kBlue, kYellow));
    (void)d.Append(Figure(ObjectKind::Ellipse, {200, 110, 360, 230}, 3, kRed, kTeal));
    (void)d.Append(Figure(ObjectKind::RoundRectangle, {260, 260, 380, 370}, 5, kTeal, {}));
    (void)d.Append(zolt::testing::StraightLine({20, 380}, {240, 250}, 6, kBlue));
}

} // namespace zolt::qt
