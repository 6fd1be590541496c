#pragma once

#include <QString>
#include <QWidget>

namespace zolt::qt {

// The 20-pixel line along the bottom of the frame: three panels, the first
// two 150 pixels wide, the third up to the right edge. The first shows a
// text when there is one (the zoom of the active drawing window).
class QtStatusLine final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 20;

    explicit QtStatusLine(QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace zolt::qt
