#include "qt/QtGroupFrame.h"

#include <QPainter>
#include <QRegion>
#include <qdrawutil.h>

namespace zolt::qt {

// The caption starts a character in from the frame's left end, with a
// little room on either side where the line stops.
QRect QtGroupFrame::CaptionRect() const {
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    constexpr int kRoom = 2;
    return {metrics.averageCharWidth(), 0, metrics.horizontalAdvance(title()) + 2 * kRoom,
            metrics.height()};
}

void QtGroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = CaptionRect();
    // The top line runs through the middle of the caption.
    const QRect frame = rect().adjusted(0, caption.height() / 2, 0, 0);
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    qDrawShadeRect(&painter, frame, palette(), /*sunken=*/true, /*lineWidth=*/1);
    painter.restore();
    if (caption.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace zolt::qt
