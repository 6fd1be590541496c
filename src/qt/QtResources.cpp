/*
 * Gives out icons and cursors from the images compiled into the program. LoadIcon and the
 * QtCursorSet constructor both register the images first, so callers need no order between them.
 * The cursor set is filled once, indexed by CursorId, and Get only looks up.
 */
#include "qt/QtResources.h"

#include <QPixmap>
#include <QString>
#include <mutex>

// The resource initialiser must be called from outside any namespace.
static void InitialiseZoltQtResources() {
    Q_INIT_RESOURCE(zolt_qt);
}

namespace zolt::qt {

namespace {

// A cursor picture and its hot spot, the pixel that counts as the pointer's position, from the
// picture's top left corner.
struct CursorImage {
    CursorId id;
    const char* file;
    int hotX;
    int hotY;
};

// The brushes paint where the middle of the nib is; the shape tools where
// their cross is; the others at the middle of their picture.
constexpr CursorImage kCursorImages[] = {
    {CursorId::UNIFORM_CONST, "uniform_const", 16, 16},
    {CursorId::UNIFORM_FOLLOW, "uniform_follow", 16, 16},
    {CursorId::VARIABLE_CONST, "variable_const", 16, 16},
    {CursorId::VARIABLE_FOLLOW, "variable_follow", 16, 16},
    {CursorId::RECT, "rect", 7, 7},
    {CursorId::ROUND_RECT, "round_rect", 7, 7},
    {CursorId::ELLIPSE, "ellipse", 7, 7},
    {CursorId::LINE, "line", 7, 7},
    {CursorId::HAND, "hand", 16, 16},
    {CursorId::ROTATER, "rotater", 16, 16},
    {CursorId::SKEW, "skew", 7, 7},
    {CursorId::HATCHET, "hatchet", 5, 14},
    {CursorId::MAG_GLASS, "mag_glass", 12, 12},
    {CursorId::JOIN_SYMBOL, "join_symbol", 16, 16},
    {CursorId::NO_GO, "no_go", 16, 16},
};

// Adds one picture for each size, such as icon_zolt_16.png for "zolt" at 16, so that Qt can pick
// the nearest fit.
QIcon LoadIcon(const char* name) {
    LoadImageResources();
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addFile(QString(":/zolt/images/icon_%1_%2.png").arg(name).arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace

void LoadImageResources() {
    // Later calls do nothing, and a call from another thread waits until the first is done.
    static std::once_flag once;
    std::call_once(once, InitialiseZoltQtResources);
}

QIcon FrameIcon() {
    return LoadIcon("zolt");
}
QIcon ChildIcon() {
    return LoadIcon("zolt_child");
}

QtCursorSet::QtCursorSet() {
    LoadImageResources();
    // Writes without a range check: the array ends at NO_GO, so an id numbered above it must not
    // be added without enlarging the array.
    auto set = [this](CursorId id, const QCursor& cursor) { cursors_[std::size_t(id)] = cursor; };
    set(CursorId::None, QCursor(Qt::ArrowCursor));
    set(CursorId::Arrow, QCursor(Qt::ArrowCursor));
    set(CursorId::IBeam, QCursor(Qt::IBeamCursor));
    set(CursorId::Wait, QCursor(Qt::WaitCursor));
    set(CursorId::SizeNESW, QCursor(Qt::SizeBDiagCursor));
    set(CursorId::SizeNS, QCursor(Qt::SizeVerCursor));
    set(CursorId::SizeNWSE, QCursor(Qt::SizeFDiagCursor));
    set(CursorId::SizeWE, QCursor(Qt::SizeHorCursor));
    for (const CursorImage& image : kCursorImages) {
        // A picture that cannot be loaded gives a null pixmap, and the cross stands in for it.
        // Pixmaps need the application object to exist already.
        const QPixmap pixmap(QString(":/zolt/images/cursor_%1.png").arg(image.file));
        set(image.id,
            pixmap.isNull() ? QCursor(Qt::CrossCursor) : QCursor(pixmap, image.hotX, image.hotY));
    }
}

const QCursor& QtCursorSet::Get(CursorId id) const {
    const auto index = std::size_t(id);
    // An id outside the array falls back to slot 0 instead of reading past the end.
    return cursors_[index < cursors_.size() ? index : 0];
}

} // namespace zolt::qt
