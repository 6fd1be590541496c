#pragma once

#include "objects/FontList.h"
#include "platform/Colour.h"
#include "platform/Font.h"

#include <string_view>

namespace zolt {

// The face new text is typed in when the desktop lists no face at all.
inline constexpr std::string_view kDefaultFaceName = "System";
inline constexpr std::int16_t kDefaultFaceHeight = 20;

// The font, TrueType flag and colour new text lines are typed with (one set
// for the program). Text Setup changes them; text lines already made keep
// their own.
struct TextSettings {
    LogicalFont font;
    bool trueType = false;
    Colour colour = kBlack;

    // What a run starts with: a copy of the first face of the list with
    // weight 400, italic and underline off, in black. With no face listed,
    // the default face at height 20, not TrueType.
    static TextSettings Initial(const FontList& fonts);
};

} // namespace zolt
