/*
 * Cross-casts a window's desktop window to reach its Qt widget, passing on null for anything else.
 */
#include "qt/QtWindowOwner.h"

#include "platform/Window.h"

namespace zolt::qt {

QWidget* OwnerWidgetOf(const Window* window) {
    const auto* owner =
        dynamic_cast<const QtWindowOwner*>(window ? window->DesktopWindow() : nullptr);
    return owner ? owner->OwnerWidget() : nullptr;
}

} // namespace zolt::qt
