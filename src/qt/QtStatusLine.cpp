#include "qt/QtStatusLine.h"

#include <QPainter>

namespace zolt::qt {

namespace {

const QColor kDarkGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);

// One panel from left to right (client pixels; right is outside): a white
// outline round a dark grey inside, and over it, two pixels in, light grey,
// so a dark line shows along the top and left edges.
void PaintPanel(QPainter& painter, int left, int right) {
    // Rectangle(left, 0, right - 1, 18) with the white pen: pixels left..right-2.
    painter.fillRect(QRect(left, 0, right - 1 - left, 18), Qt::white);
    painter.fillRect(QRect(left + 1, 1, right - 3 - left, 16), kDarkGrey);
    // Rectangle(left + 2, 2, right - 1, 18) without a pen: up to right-3, 16.
    painter.fillRect(QRect(left + 2, 2, right - 4 - left, 15), kLightGrey);
}

} // namespace

QtStatusLine::QtStatusLine(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtStatusLine::SetText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    update();
}

void QtStatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A one-pixel border on top; the client area below it is dark grey.
    painter.fillRect(rect(), kDarkGrey);
    painter.fillRect(QRect(0, 0, width(), 1), Qt::black);
    painter.translate(0, 1);
    const int right = width();
    PaintPanel(painter, 0, 150);
    PaintPanel(painter, 151, 300);
    PaintPanel(painter, 301, right);
    if (!text_.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(6, 2, 140, 15), Qt::AlignLeft | Qt::AlignVCenter, text_);
    }
}

} // namespace zolt::qt
