#pragma once

class QWidget;

namespace zolt {
class Window;
}

namespace zolt::qt {

// A platform window that is a Qt widget: message boxes and dialogs opened
// for it use the widget as their parent.
class QtWindowOwner {
public:
    virtual ~QtWindowOwner() = default;
    virtual QWidget* OwnerWidget() const = 0;
};

// The widget behind a window, or null (no window, or not a Qt one).
QWidget* OwnerWidgetOf(const Window* window);

} // namespace zolt::qt
