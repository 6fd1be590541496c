#pragma once

#include "platform/Canvas.h"

namespace zolt {

// Draws panel button b inside r: a raised border and a small line drawing
// of what the button does.
void DrawButtonFace(Canvas& canvas, const IntRect& r, int b);

} // namespace zolt
