#pragma once

#include "BenchmarkDrawing.h"
#include "platform/IntGeometry.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <vector>

namespace zolt::qt::testing {

// What QPainter makes of the quadrilaterals, filled aliased and odd-even on
// white, each corner taken to the image by toImage (as they are, unless
// given): the pixels the program's own filler must match.
inline QImage PainterReference(
    const std::vector<bench::MarkQuadrilateral>& quads, QSize size,
    const std::function<IntPoint(IntPoint)>& toImage = [](IntPoint p) { return p; }) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (const bench::MarkQuadrilateral& q : quads) {
        QPoint points[4];
        for (int k = 0; k < 4; ++k) {
            const IntPoint p = toImage(q.corners[std::size_t(k)]);
            points[k] = QPoint(p.x, p.y);
        }
        painter.setBrush(QColor(q.colour.red, q.colour.green, q.colour.blue));
        painter.drawPolygon(points, 4, Qt::OddEvenFill);
    }
    return image;
}

} // namespace zolt::qt::testing
