#pragma once

#include "platform/DialogSession.h"

#include <QAbstractButton>
#include <QStyledItemDelegate>

namespace zolt::qt {

// Draws the items of an owner-drawn colour list: each item shows the colour
// the dialog's session supplies, as a black-framed bar of the item's size
// sitting on the bottom of the item (4 pixels free above it). The selected
// item gets no highlight of its own; the current item shows the focus frame.
class ColourItemDelegate : public QStyledItemDelegate {
public:
    ColourItemDelegate(const DialogSession& session, ControlId id, QSize itemSize, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const DialogSession& session_;
    ControlId id_;
    QSize itemSize_;
};

// An owner-drawn button that shows one colour the session supplies, framed
// in black over its whole area.
class SwatchButton : public QAbstractButton {
public:
    SwatchButton(const DialogSession& session, ControlId id, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DialogSession& session_;
    ControlId id_;
};

} // namespace zolt::qt
