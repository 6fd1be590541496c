#pragma once

#include "editor/tools/Tool.h"

#include <cstdint>

namespace zolt {

class DrawingEditor;
struct TextEntry;

// Places a line of text where it is clicked and types it: the characters
// are drawn one by one on the window, on a transparent background, in the
// current text font and colour, and become a text line of the drawing when
// the line is completed (Enter, or the end of text that any press, scroll
// or loss of focus brings). Choosing another tool does not end a line.
class TextTool final : public Tool {
public:
    explicit TextTool(DrawingEditor& editor) : editor_(editor) {}

    // Starts typing at the click, raised by half the caret height; a line
    // still being typed is completed first.
    void Press(IntPoint p, KeyState keys) override;
    CursorId Cursor() const override { return CursorId::IBeam; }

    // A character typed while a line is being typed: 13 completes the line,
    // 8 takes the last character back, 27 is ignored; any other character
    // of the Windows character set is added, up to 150 (control characters
    // and characters outside the set are not typed).
    void Type(char32_t c);

    // The window got the focus: the caret is made as high as the current
    // font and placed, and shown while a line is being typed.
    void CaretForFocus();
    // The current font changed (Text Setup): the caret is made again, and
    // the line being typed is drawn again in the new font.
    void FontChanged();

private:
    TextEntry& Entry();
    void Complete();
    void TakeBack();
    void Append(std::uint8_t byte);
    // The caret as high as the current font on the window.
    void MakeCaret();

    DrawingEditor& editor_;
};

} // namespace zolt
