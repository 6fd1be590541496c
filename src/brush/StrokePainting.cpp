#include "brush/Stroke.h"

namespace zolt {

// Painting comes with the brush-mark rendering.
void Stroke::Paint(Canvas& canvas, const IntRect& update) {
    (void)canvas;
    (void)update;
}

void Stroke::Draw(Canvas& canvas, std::int32_t printScale) {
    (void)canvas;
    (void)printScale;
}

} // namespace zolt
