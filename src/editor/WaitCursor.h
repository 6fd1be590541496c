#pragma once

#include "platform/Window.h"

namespace zolt {

// Shows the hourglass for the lifetime of the guard, then the cursor that
// was shown before. A null window shows nothing.
class WaitCursor {
public:
    explicit WaitCursor(Window* window) : window_(window) {
        if (window_ != nullptr) {
            previous_ = window_->ShownCursor();
            window_->SetCursor(CursorId::Wait);
        }
    }
    ~WaitCursor() {
        if (window_ != nullptr)
            window_->SetCursor(previous_);
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Window* window_;
    CursorId previous_ = CursorId::Arrow;
};

} // namespace zolt
