#pragma once

namespace zolt {
class Window;
}

namespace zolt::qt {

// Puts a window's backing image, its client area as it is shown (without
// the caret, which the window draws over the image), on the system's
// clipboard. The image is the window's own, so another window lying over
// it on the screen does not matter. False when the window has no backing
// image (not a Qt window) or there is no clipboard.
bool CopyBackingImageToClipboard(const Window& window);

} // namespace zolt::qt
