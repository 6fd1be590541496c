// Draws the icons the desktop shows for the programs and their drawing
// files into the hicolor theme's layout under the folder given:
//
//   SIZExSIZE/apps/zolt.png                           the program
//   SIZExSIZE/mimetypes/application-x-zolt-drawing.png a drawing file
//   scalable/apps/zolt.svg, scalable/mimetypes/application-x-zolt-drawing.svg
//
// The pictures are the program's own icons (the calligraphic ribbon on a
// blue tile, and on a sheet of paper for a drawing), drawn as in
// src/qt/images/draw_images.cpp on the same 64-unit grid. Run by the build:
//
//   QT_QPA_PLATFORM=offscreen zolt_draw_icons OUT_DIR
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QTransform>
#include <cstdio>

namespace {

// Each size gives two PNG files, so a full run writes sixteen of them and two SVG files.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The painter and the SVG text both take their colours from these constants, which keeps the two
// forms of a picture alike.
const QColor kTileTop(70, 140, 230);
const QColor kTileBottom(25, 70, 160);
const QColor kTileEdge(20, 50, 120);
const QColor kInkTop(30, 90, 200);
const QColor kInkBottom(20, 30, 80);
const QColor kSheetEdge(90, 100, 120);

// The ribbon on the 64-unit grid.
QPainterPath Ribbon() {
    // The outline runs from the lower left along the upper edge to (52, 16), across the short end
    // to (56, 20), and back along the lower edge; closing it draws the other short end, from (20,
    // 48) to (14, 44).
    QPainterPath path;
    path.moveTo(14, 44);
    path.cubicTo(20, 22, 32, 18, 38, 30);
    path.cubicTo(42, 38, 46, 30, 52, 16);
    path.lineTo(56, 20);
    path.cubicTo(50, 36, 42, 46, 34, 34);
    path.cubicTo(30, 28, 24, 30, 20, 48);
    path.closeSubpath();
    return path;
}

QPainterPath Tile() {
    QPainterPath path;
    // The inset of 2 leaves room for the 1.5-wide edge, which reaches 0.75 beyond the rectangle.
    // ProgramSvg writes the same rectangle out as literal numbers, so a change here must be made
    // there too.
    path.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    return path;
}

QPainterPath Sheet() {
    QPainterPath path;
    path.moveTo(12, 4);
    path.lineTo(42, 4);
    path.lineTo(54, 16);
    path.lineTo(54, 60);
    path.lineTo(12, 60);
    path.closeSubpath();
    return path;
}

QPainterPath Fold() {
    // These are the two inner sides of the corner that Sheet cuts off. The path stays open, as the
    // sheet's own edge draws the third side. DrawingFileSvg repeats the three points literally.
    QPainterPath path;
    path.moveTo(42, 4);
    path.lineTo(42, 16);
    path.lineTo(54, 16);
    return path;
}

// Where the ribbon sits on the sheet.
QTransform RibbonOnSheet() {
    // Qt applies the last call to a point first: move by (4, 2), scale, then move by (-2, 6). So x
    // becomes 0.85x + 1.4 and y becomes 0.85y + 7.7, and the ribbon's start (14, 44) lands at
    // (13.3, 45.1), inside the sheet.
    return QTransform::fromTranslate(-2, 6).scale(0.85, 0.85).translate(4, 2);
}

// One picture, on the 64-unit grid, painted through p.
void PaintProgram(QPainter& p) {
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, kTileTop);
    tile.setColorAt(1, kTileBottom);
    p.fillPath(Tile(), tile);
    p.strokePath(Tile(), QPen(kTileEdge, 1.5));
    p.fillPath(Ribbon(), Qt::white);
}

void PaintDrawingFile(QPainter& p) {
    p.fillPath(Sheet(), Qt::white);
    p.strokePath(Sheet(), QPen(kSheetEdge, 2));
    p.strokePath(Fold(), QPen(kSheetEdge, 1.5));
    // The argument true combines this with the scale SavePng has set; replacing that scale would
    // draw the ribbon at its 64-pixel size in every image. The transform stays on the painter, so
    // the sheet and fold must come first.
    p.setTransform(RibbonOnSheet(), true);
    QLinearGradient ink(0, 20, 0, 48);
    ink.setColorAt(0, kInkTop);
    ink.setColorAt(1, kInkBottom);
    p.fillPath(Ribbon(), ink);
}

bool SavePng(const QString& path, int size, void (*paint)(QPainter&)) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor is a double because a whole-number division would give 0 for sizes below 64;
    // size 16 gives 0.25.
    p.scale(size / 64.0, size / 64.0);
    paint(p);
    // Painting must be finished before the image is saved.
    p.end();
    return image.save(path, "PNG");
}

// The path as SVG path data; the grid's numbers are written as Qt writes
// a double in the C locale.
QString PathData(const QPainterPath& path) {
    QString data;
    QTextStream out(&data);
    // Qt stores a cubic curve as one CurveToElement and two CurveToDataElements, so the ribbon
    // begins "M14 44 C20 22,32 18,38 30".
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            out << (i ? " M" : "M");
            break;
        case QPainterPath::LineToElement:
            out << " L";
            break;
        case QPainterPath::CurveToElement:
            out << " C";
            break;
        case QPainterPath::CurveToDataElement:
            out << ",";
            break;
        }
        out << QString::number(e.x, 'g', 6) << ' ' << QString::number(e.y, 'g', 6);
    }
    // One Z is enough because the paths passed in, Ribbon and Sheet, have a single subpath each.
    out << " Z";
    return data;
}

QString Colour(const QColor& c) {
    // HexRgb gives #rrggbb without alpha, so kTileTop becomes #468ce6.
    return c.name(QColor::HexRgb);
}

QString ProgramSvg() {
    return QString(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="64" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="%1"/>
      <stop offset="1" stop-color="%2"/>
    </linearGradient>
  </defs>
  <rect x="2" y="2" width="60" height="60" rx="12" ry="12" fill="url(#tile)" stroke="%3" stroke-width="1.5"/>
  <path d="%4" fill="#ffffff"/>
</svg>
)svg")
        .arg(Colour(kTileTop), Colour(kTileBottom), Colour(kTileEdge), PathData(Ribbon()));
}

QString DrawingFileSvg() {
    // The transform only scales and moves, so the matrix in the text has fixed zeros for its two
    // middle terms. The first arg call fills %1 to %5 together; each later one fills the lowest
    // number left, so m11, m22, dx and dy must keep this order.
    const QTransform t = RibbonOnSheet();
    return QString(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs>
    <linearGradient id="ink" x1="0" y1="20" x2="0" y2="48" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="%1"/>
      <stop offset="1" stop-color="%2"/>
    </linearGradient>
  </defs>
  <path d="%3" fill="#ffffff" stroke="%4" stroke-width="2"/>
  <path d="M42 4 L42 16 L54 16" fill="none" stroke="%4" stroke-width="1.5"/>
  <path d="%5" fill="url(#ink)" transform="matrix(%6 0 0 %7 %8 %9)"/>
</svg>
)svg")
        .arg(Colour(kInkTop), Colour(kInkBottom), PathData(Sheet()), Colour(kSheetEdge),
             PathData(Ribbon()))
        .arg(t.m11())
        .arg(t.m22())
        .arg(t.dx())
        .arg(t.dy());
}

bool SaveText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

} // namespace

int main(int argc, char** argv) {
    // The application comes before the argument check because it removes the options Qt itself
    // understands from argc and argv.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zolt_draw_icons OUT_DIR\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int size : kSizes) {
        const QString folder = QString("%1x%1").arg(size);
        // Once a step fails, ok stays false and the && skips all later work, so the loop runs out
        // without writing more.
        ok = ok && out.mkpath(folder + "/apps") && out.mkpath(folder + "/mimetypes");
        ok = ok && SavePng(out.filePath(folder + "/apps/zolt.png"), size, PaintProgram);
        ok = ok && SavePng(out.filePath(folder + "/mimetypes/application-x-zolt-drawing.png"), size,
                           PaintDrawingFile);
    }
    ok = ok && out.mkpath("scalable/apps") && out.mkpath("scalable/mimetypes");
    ok = ok && SaveText(out.filePath("scalable/apps/zolt.svg"), ProgramSvg());
    ok = ok && SaveText(out.filePath("scalable/mimetypes/application-x-zolt-drawing.svg"),
                        DrawingFileSvg());
    if (!ok) {
        std::fprintf(stderr, "zolt_draw_icons: cannot write the icons into %s\n", argv[1]);
        return 2;
    }
    return 0;
}
