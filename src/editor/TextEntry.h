#pragma once

#include "objects/FontList.h"
#include "objects/TextSettings.h"
#include "platform/Font.h"
#include "platform/IntGeometry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zolt {

// Typing text lines, for the whole program: the installed faces, the
// current text settings, and the line being typed (whether one is, is the
// interaction state's textEntryActive).
struct TextEntry {
    // A typed line holds as many characters as a text line keeps: nothing
    // typed is dropped when the line becomes a text line.
    static constexpr std::size_t kMaxLine = 150;
    static constexpr std::int32_t kCaretWidth = 2;

    TextEntry() : current(TextSettings::Initial(fonts)) { caretSize = InitialCaret(current); }

    // Builds the font list (once, at start-up) and starts the current text
    // settings from its first face.
    void LoadFonts(const std::vector<FontFace>& installed) {
        fonts = FontList(installed);
        current = TextSettings::Initial(fonts);
        caretSize = InitialCaret(current);
    }

    FontList fonts;
    TextSettings current;
    std::string line; // Windows character set
    IntPoint start;   // client pixels: where the line starts
    IntPoint caret;   // client pixels
    IntSize caretSize;

private:
    // Until a window realises the font, the caret is as high as the font asks.
    static IntSize InitialCaret(const TextSettings& settings) {
        const std::int32_t h = settings.font.height;
        return {kCaretWidth, h < 0 ? -h : h};
    }
};

} // namespace zolt
