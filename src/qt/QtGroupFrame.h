#pragma once

#include <QGroupBox>

namespace zolt::qt {

// A dialog's group box as the program's dialogs draw it: an etched frame
// whose caption is its title, written on the frame's top line. The frame
// only groups: the controls in it belong to the dialog.
class QtGroupFrame final : public QGroupBox {
    Q_OBJECT

public:
    QtGroupFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect CaptionRect() const;
};

} // namespace zolt::qt
