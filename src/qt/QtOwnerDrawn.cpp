/*
 * Paints colour bars for a list and a single swatch, asking the dialog's session for the colour at
 * every paint, so no colour is stored here. After a colour changes in the session, a repaint is
 * enough to show it.
 */
#include "qt/QtOwnerDrawn.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zolt::qt {

namespace {

QColor ToQColor(Colour c) {
    return QColor(c.red, c.green, c.blue);
}

} // namespace

// The session is kept by reference and has to outlive the delegate.
ColourItemDelegate::ColourItemDelegate(const DialogSession& session, ControlId id, QSize itemSize,
                                       QObject* parent)
    : QStyledItemDelegate(parent), session_(session), id_(id), itemSize_(itemSize) {}

void ColourItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The view uses one painter for many items, so the pen and brush set here are put back at the
    // end.
    painter->save();
    const QRect item = option.rect;
    // For an item size 20 high the bar starts 4 pixels down and is 16 high, ending level with the
    // item's bottom.
    const QRect bar(item.left(), item.top() + 4, itemSize_.width(), itemSize_.height() - 4);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(ToQColor(session_.OwnerDrawnColour(id_, index.row())));
    // A rectangle drawn with a one-pixel pen covers one pixel more than its width and height; the
    // -1 keeps the frame inside the bar.
    painter->drawRect(bar.adjusted(0, 0, -1, -1));
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the part common to all style options, such as state and palette; the
        // rectangle is then set to the whole item, not the bar.
        focus.QStyleOption::operator=(option);
        focus.rect = item;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
    }
    painter->restore();
}

QSize ColourItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return itemSize_;
}

SwatchButton::SwatchButton(const DialogSession& session, ControlId id, QWidget* parent)
    : QAbstractButton(parent), session_(session), id_(id) {
    setFocusPolicy(Qt::NoFocus);
}

void SwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // A button has no rows, so -1 goes in place of an item index.
    painter.setBrush(ToQColor(session_.OwnerDrawnColour(id_, -1)));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zolt::qt
