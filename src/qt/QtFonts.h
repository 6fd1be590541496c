#pragma once

#include "platform/Font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::qt {

// Text in the Windows character set as Qt holds it, and back (nothing when
// a character has no byte there).
QString Cp1252ToQString(std::string_view text);
std::optional<std::string> QStringToCp1252(const QString& text);

// The family a face name of the font database names: where more than one
// foundry makes a family, the database lists it once for each with the
// foundry in brackets ("C059 [urw]"); asking for the family alone finds it.
QString FamilyOf(const QString& listedName);

// A logical font made real: the face, a positive height as the character
// cell (ascent + descent), a negative one as the character height, 0 as a
// 16-pixel cell; a width other than 0 as a stretch that gives that average
// character width; the weight (0 is normal), italic, underline and
// strike-out. Text is laid out one character at a time, each starting at
// the rounded sum of the advances before it, without kerning or
// ligatures: so text typed character by character lands exactly where the
// whole line is drawn later. Characters are drawn without antialiasing.
class RealisedFont {
public:
    explicit RealisedFont(const LogicalFont& font);

    const QFont& Font() const { return font_; }
    // Tenths of a degree, anticlockwise on the screen.
    std::int16_t Escapement() const { return escapement_; }

    // Where each character of the text starts, from 0.
    std::vector<int> CharacterStarts(std::string_view text) const;
    // The width (including an italic lean once, for any text) and the cell
    // height of the text.
    int Width(std::string_view text) const;
    int CellHeight() const { return metrics_.height; }
    const TextMetrics& Metrics() const { return metrics_; }

private:
    double AdvanceOf(char byte) const;

    QFont font_;
    std::int16_t escapement_ = 0;
    TextMetrics metrics_;
    std::optional<QFontMetricsF> advances_;
};

} // namespace zolt::qt
