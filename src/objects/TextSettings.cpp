/*
 * Builds the settings for new text from the first listed face, or from a default face when the
 * list is empty.
 */
#include "objects/TextSettings.h"

#include <string>

namespace zolt {

TextSettings TextSettings::Initial(const FontList& fonts) {
    TextSettings settings;
    if (fonts.IsEmpty()) {
        settings.font.SetFaceName(std::string(kDefaultFaceName));
        settings.font.height = kDefaultFaceHeight;
        settings.trueType = false;
    } else {
        settings.font = fonts.At(0).font;
        settings.trueType = fonts.At(0).trueType;
    }
    // Set after both branches, so the copied face's own weight and styles are overridden.
    settings.font.weight = 400;
    settings.font.italic = 0;
    settings.font.underline = 0;
    settings.colour = kBlack;
    return settings;
}

} // namespace zolt
