#include "qt/QtDialogUnits.h"

#include <QFontMetricsF>

namespace zolt::qt {

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    // The average width of the 52 letters, rounded as the desktop rounds it.
    const double letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseWidth_ = (static_cast<int>(letters / 26) + 1) / 2;
    baseHeight_ = static_cast<int>(metrics.height() + 0.5);
    if (baseWidth_ < 1)
        baseWidth_ = 1;
    if (baseHeight_ < 1)
        baseHeight_ = 1;
}

} // namespace zolt::qt
