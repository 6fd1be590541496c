#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace zolt::qt {

// Calls tick every period while the event loop runs (the recovery copies'
// clock in the programs).
class QtTicker final : public QObject {
public:
    QtTicker(int periodMs, std::function<void()> tick) : tick_(std::move(tick)) {
        connect(&timer_, &QTimer::timeout, this, [this] { tick_(); });
        timer_.start(periodMs);
    }

private:
    std::function<void()> tick_;
    QTimer timer_;
};

} // namespace zolt::qt
