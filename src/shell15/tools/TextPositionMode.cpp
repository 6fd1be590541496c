/*
 * Ends the line being typed, then presses the text tool at p.
 */
#include "shell15/tools/TextPositionMode.h"

#include "editor/DrawingEditor.h"
#include "editor/tools/TextTool.h"

namespace zolt {

void TextPositionMode::CarryOut(IntPoint p, KeyState keys) {
    editor_.EndText();
    editor_.Typing().Press(p, keys);
}

} // namespace zolt
