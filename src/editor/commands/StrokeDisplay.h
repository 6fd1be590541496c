#pragma once

#include <cstdint>

namespace zolt {

class DrawingEditor;

// Gives every selected object the display step (paint every n-th mark) and
// the frame-only flag of the Options dialog; kinds other than brush strokes
// ignore them. An object whose display really changes marks the drawing
// modified and is repainted; the answer says whether any did.
bool GiveSelectedStrokeDisplay(DrawingEditor& editor, std::uint8_t displayStep, bool frameOnly);

} // namespace zolt
