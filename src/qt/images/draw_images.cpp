// Draws the cursor and icon images of the Qt adapter into the current
// directory. It is not part of the build: the PNGs it makes are kept in the
// tree. To redraw them:
//
//   g++ -std=c++20 -fPIC draw_images.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw_images
//   QT_QPA_PLATFORM=offscreen ./draw_images
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

constexpr int kCursor = 32;

// Every cursor is black ink with a white rim, so it shows on any drawing.
void Ink(QPainter& p, const QPainterPath& path, const QBrush& fill = Qt::black, double rim = 3.0) {
    // The rim goes underneath. At 3.0 it reaches 1.5 pixels out from the path, and the black
    // outline covers half a pixel of that, which leaves one pixel of white.
    p.strokePath(path, QPen(Qt::white, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
    p.strokePath(path, QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Stroke(QPainter& p, const QPainterPath& path, double width = 1.6) {
    // The white pen is 2.4 wider, so 1.2 pixels show on either side of the black line: at width
    // 1.6 it is 4.0 wide.
    p.strokePath(path, QPen(Qt::white, width + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A small cross whose centre is the hot spot of the shape tools.
void Cross(QPainter& p, QPointF c) {
    // Each arm reaches 6 pixels from the centre. At (7, 7) the cross spans 1 to 13, which leaves
    // the lower right of the image for the shape's sign.
    QPainterPath path;
    path.moveTo(c.x() - 6, c.y());
    path.lineTo(c.x() + 6, c.y());
    path.moveTo(c.x(), c.y() - 6);
    path.lineTo(c.x(), c.y() + 6);
    Stroke(p, path, 1.2);
}

// The nib: a slanted bar centred on the hot spot (16, 16).
QPainterPath Nib() {
    // The corners average to the hot spot: (8 + 20 + 24 + 12) / 4 = 16 across and (22 + 8 + 10 +
    // 24) / 4 = 16 down. Moving one corner shifts that centre.
    QPainterPath path;
    path.moveTo(8, 22);
    path.lineTo(20, 8);
    path.lineTo(24, 10);
    path.lineTo(12, 24);
    path.closeSubpath();
    return path;
}

QBrush VariableFill() {
    // The gradient runs between two opposite corners of the nib, so these points have to follow if
    // the nib's corners change.
    QLinearGradient g(QPointF(8, 22), QPointF(24, 10));
    g.setColorAt(0.0, Qt::black);
    g.setColorAt(1.0, QColor(170, 170, 170));
    return g;
}

// A curved arrow round the nib: the nib follows the path.
void SwivelArrow(QPainter& p) {
    QPainterPath arc;
    // arcMoveTo puts the start on the arc; otherwise arcTo would first draw a line from the
    // origin. Angles run counter-clockwise from three o'clock, so this arc goes from 200 to 310
    // degrees, through the bottom.
    arc.arcMoveTo(QRectF(3, 3, 26, 26), 200);
    arc.arcTo(QRectF(3, 3, 26, 26), 200, 110);
    Stroke(p, arc, 1.6);
    // The arc ends at 200 + 110 = 310 degrees on a radius of 13 round (16, 16). The sine is
    // negated because y grows downwards, which puts the tip near (24.4, 26). A changed sweep needs
    // a changed angle here.
    const QPointF tip(QRectF(3, 3, 26, 26).center() +
                      QPointF(13 * std::cos(310 * M_PI / 180), -13 * std::sin(310 * M_PI / 180)));
    QPainterPath head;
    head.moveTo(tip + QPointF(-5, -1));
    head.lineTo(tip + QPointF(1, 1));
    head.lineTo(tip + QPointF(-1, -6));
    head.closeSubpath();
    Ink(p, head, Qt::black, 2.0);
}

void UniformConst(QPainter& p) {
    Ink(p, Nib());
}
void UniformFollow(QPainter& p) {
    Ink(p, Nib());
    SwivelArrow(p);
}
void VariableConst(QPainter& p) {
    Ink(p, Nib(), VariableFill());
}
void VariableFollow(QPainter& p) {
    Ink(p, Nib(), VariableFill());
    SwivelArrow(p);
}

void RectCursor(QPainter& p) {
    Cross(p, {7, 7});
    QPainterPath path;
    // Corners on half pixels centre the thin edges on a pixel row or column: 14.5 to 28.5 across,
    // 16.5 to 26.5 down.
    path.addRect(QRectF(14.5, 16.5, 14, 10));
    Stroke(p, path, 1.4);
}

void RoundRectCursor(QPainter& p) {
    Cross(p, {7, 7});
    QPainterPath path;
    path.addRoundedRect(QRectF(14.5, 16.5, 14, 10), 4, 4);
    Stroke(p, path, 1.4);
}

void EllipseCursor(QPainter& p) {
    Cross(p, {7, 7});
    QPainterPath path;
    path.addEllipse(QRectF(14.5, 16.5, 14, 10));
    Stroke(p, path, 1.4);
}

void LineCursor(QPainter& p) {
    Cross(p, {7, 7});
    QPainterPath path;
    path.moveTo(14, 28);
    path.lineTo(29, 15);
    Stroke(p, path, 1.6);
}

void SkewCursor(QPainter& p) {
    Cross(p, {7, 7});
    QPainterPath path;
    // Top and bottom edges are both 11 long, with the bottom one shifted 4 to the left.
    path.moveTo(18.5, 16.5);
    path.lineTo(29.5, 16.5);
    path.lineTo(25.5, 28.5);
    path.lineTo(14.5, 28.5);
    path.closeSubpath();
    Stroke(p, path, 1.4);
}

void HandCursor(QPainter& p) {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 14, 15, 13), 5, 5);
    // The fingers stand 3.8 apart and are 3.6 wide. The outer two start 3 pixels lower, at y = 8
    // instead of 5, and all four run down into the palm.
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(9 + i * 3.8, 5 + (i == 0 || i == 3 ? 3 : 0), 3.6, 14), 1.8, 1.8);
    QPainterPath thumb;
    thumb.moveTo(10, 20);
    thumb.lineTo(4, 15);
    thumb.lineTo(6, 13);
    thumb.lineTo(12, 17);
    thumb.closeSubpath();
    hand.addPath(thumb);
    // Palm, fingers and thumb overlap. The default odd-even rule would leave holes there, so the
    // winding rule must be set before simplified() merges them into one outline; otherwise Ink
    // would also stroke the edges inside the hand.
    hand.setFillRule(Qt::WindingFill);
    hand = hand.simplified();
    Ink(p, hand, Qt::white, 3.0);
}

void RotaterCursor(QPainter& p) {
    QPainterPath arc;
    arc.arcMoveTo(QRectF(5, 5, 22, 22), 100);
    // The sweep goes from 100 degrees by 290 to 390, which is 30, so a gap of 70 degrees stays
    // open at the upper right. The head sits at the start of the arc and points into that gap.
    arc.arcTo(QRectF(5, 5, 22, 22), 100, 290);
    Stroke(p, arc, 2.0);
    QPainterPath head;
    head.moveTo(16, 0.5);
    head.lineTo(22, 6);
    head.lineTo(15, 10);
    head.closeSubpath();
    Ink(p, head, Qt::black, 2.0);
    QPainterPath dot;
    dot.addEllipse(QPointF(16, 16), 1.6, 1.6);
    Ink(p, dot, Qt::black, 2.0);
}

void HatchetCursor(QPainter& p) {
    QPainterPath handle;
    handle.moveTo(14, 14);
    handle.lineTo(28, 28);
    // The handle is drawn first so that the blade covers its upper end.
    Stroke(p, handle, 3.0);
    QPainterPath blade;
    blade.moveTo(3, 13);
    blade.quadTo(5, 4, 13, 2);
    blade.lineTo(19, 9);
    blade.lineTo(10, 18);
    blade.closeSubpath();
    Ink(p, blade, QColor(200, 200, 200));
}

void MagGlassCursor(QPainter& p) {
    QPainterPath handle;
    handle.moveTo(18, 18);
    handle.lineTo(28, 28);
    Stroke(p, handle, 3.5);
    QPainterPath lens;
    lens.addEllipse(QPointF(12, 12), 8, 8);
    // The half-transparent white lets the drawing show through the lens. The ring is then stroked
    // again at 2.0, since Ink's own outline is only one pixel wide.
    Ink(p, lens, QColor(255, 255, 255, 150), 3.0);
    p.strokePath(lens, QPen(Qt::black, 2.0));
}

void JoinCursor(QPainter& p) {
    QPainterPath left;
    left.addRoundedRect(QRectF(3, 11, 15, 10), 5, 5);
    QPainterPath right;
    right.addRoundedRect(QRectF(14, 11, 15, 10), 5, 5);
    // The links overlap from x = 14 to 18. The right one comes second, and its white rim cuts
    // through the left one, so it seems to lie in front.
    Stroke(p, left, 2.0);
    Stroke(p, right, 2.0);
}

void NoGoCursor(QPainter& p) {
    QPainterPath ring;
    ring.addEllipse(QPointF(16, 16), 11, 11);
    Stroke(p, ring, 3.0);
    QPainterPath bar;
    // The bar's ends lie about 10.6 from the centre, just within the ring's radius of 11, so the
    // strokes join.
    bar.moveTo(8.5, 8.5);
    bar.lineTo(23.5, 23.5);
    Stroke(p, bar, 3.0);
}

void SaveCursor(const char* name, const std::function<void(QPainter&)>& draw) {
    QImage image(kCursor, kCursor, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // The painter has to let go of the image before it is saved.
    p.end();
    image.save(QString("cursor_%1.png").arg(name));
}

// The program's icon: a calligraphic ribbon on a blue tile; the drawing
// window's icon: the ribbon on a sheet of paper.
QPainterPath Ribbon(double s) {
    // The path follows the upper edge to the right and the lower edge back; the changing distance
    // between them makes the thick and thin parts. Coordinates are on a grid of 64, scaled by s.
    QPainterPath path;
    path.moveTo(14 * s, 44 * s);
    path.cubicTo(20 * s, 22 * s, 32 * s, 18 * s, 38 * s, 30 * s);
    path.cubicTo(42 * s, 38 * s, 46 * s, 30 * s, 52 * s, 16 * s);
    path.lineTo(56 * s, 20 * s);
    path.cubicTo(50 * s, 36 * s, 42 * s, 46 * s, 34 * s, 34 * s);
    path.cubicTo(30 * s, 28 * s, 24 * s, 30 * s, 20 * s, 48 * s);
    path.closeSubpath();
    return path;
}

void SaveIcon(const char* name, int size, bool child) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 64 by 64 grid. At size 16, s is 0.25 and the sheet's left
    // edge at 12 lands on pixel 3.
    const double s = size / 64.0;
    if (child) {
        QPainterPath sheet;
        sheet.moveTo(12 * s, 4 * s);
        sheet.lineTo(42 * s, 4 * s);
        sheet.lineTo(54 * s, 16 * s);
        sheet.lineTo(54 * s, 60 * s);
        sheet.lineTo(12 * s, 60 * s);
        sheet.closeSubpath();
        p.fillPath(sheet, Qt::white);
        p.strokePath(sheet, QPen(QColor(90, 100, 120), 2 * s));
        QPainterPath fold;
        fold.moveTo(42 * s, 4 * s);
        fold.lineTo(42 * s, 16 * s);
        fold.lineTo(54 * s, 16 * s);
        p.strokePath(fold, QPen(QColor(90, 100, 120), 1.5 * s));
        // The last call acts on the points first, so x becomes 0.85 * (x + 4s) - 2s. The ribbon's
        // 14 to 56 turns into about 13.3 to 49, inside the sheet's 12 to 54.
        p.translate(-2 * s, 6 * s);
        p.scale(0.85, 0.85);
        p.translate(4 * s, 2 * s);
        QLinearGradient ink(0, 20 * s, 0, 48 * s);
        ink.setColorAt(0, QColor(30, 90, 200));
        ink.setColorAt(1, QColor(20, 30, 80));
        p.fillPath(Ribbon(s), ink);
    } else {
        QLinearGradient tile(0, 0, 0, size);
        tile.setColorAt(0, QColor(70, 140, 230));
        tile.setColorAt(1, QColor(25, 70, 160));
        QPainterPath back;
        back.addRoundedRect(QRectF(2 * s, 2 * s, 60 * s, 60 * s), 12 * s, 12 * s);
        p.fillPath(back, tile);
        p.strokePath(back, QPen(QColor(20, 50, 120), 1.5 * s));
        p.fillPath(Ribbon(s), Qt::white);
    }
    p.end();
    image.save(QString("icon_%1_%2.png").arg(name).arg(size));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    SaveCursor("uniform_const", UniformConst);
    SaveCursor("uniform_follow", UniformFollow);
    SaveCursor("variable_const", VariableConst);
    SaveCursor("variable_follow", VariableFollow);
    SaveCursor("rect", RectCursor);
    SaveCursor("round_rect", RoundRectCursor);
    SaveCursor("ellipse", EllipseCursor);
    SaveCursor("line", LineCursor);
    SaveCursor("hand", HandCursor);
    SaveCursor("rotater", RotaterCursor);
    SaveCursor("skew", SkewCursor);
    SaveCursor("hatchet", HatchetCursor);
    SaveCursor("mag_glass", MagGlassCursor);
    SaveCursor("join_symbol", JoinCursor);
    SaveCursor("no_go", NoGoCursor);
    // Each size is drawn afresh from the paths instead of being scaled down, which gives six
    // files, such as icon_zolt_16.png.
    for (int size : {16, 32, 64}) {
        SaveIcon("zolt", size, false);
        SaveIcon("zolt_child", size, true);
    }
    return 0;
}
