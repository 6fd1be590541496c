#pragma once

#include "platform/DialogTemplate.h"

#include <QFont>
#include <QRect>
#include <QSize>

namespace zolt::qt {

// Dialog units of a font: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const { return Scale(units, baseWidth_, 4); }
    int Y(int units) const { return Scale(units, baseHeight_, 8); }
    QRect ToPixels(const DialogRect& r) const {
        return {X(r.x), Y(r.y), X(r.x + r.width) - X(r.x), Y(r.y + r.height) - Y(r.y)};
    }
    QSize ToPixels(int width, int height) const { return {X(width), Y(height)}; }

    int BaseWidth() const { return baseWidth_; }
    int BaseHeight() const { return baseHeight_; }

private:
    // units * base / divisor, rounded to the nearest pixel.
    static int Scale(int units, int base, int divisor) {
        const long long n = static_cast<long long>(units) * base;
        return static_cast<int>(n >= 0 ? (n + divisor / 2) / divisor : (n - divisor / 2) / divisor);
    }

    int baseWidth_;
    int baseHeight_;
};

} // namespace zolt::qt
