#pragma once

#include <QWidget>

namespace zolt::qt {

// The 20-pixel line along the bottom of the frame: three empty panels, the
// first two 150 pixels wide, the third up to the right edge.
class QtStatusLine final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 20;

    explicit QtStatusLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zolt::qt
