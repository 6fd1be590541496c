#pragma once

#include "platform/Picture.h"

#include <memory>

namespace zolt::qt {

// A PNG (an image of RGB32 pixels on white, or premultiplied ARGB32 on
// transparent black, painted through a QtCanvas as a window's backing image
// is) or a one-page PDF (a QPdfWriter at 72 dots an inch, so that one device
// unit is a point, without margins, text kept as text) made in memory.
// Null when the image cannot be had (too large for the memory there is) or
// the page cannot be begun.
std::unique_ptr<Picture> StartQtPicture(const PictureRequest& request);

} // namespace zolt::qt
