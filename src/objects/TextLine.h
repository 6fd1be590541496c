#pragma once

#include "model/DrawingObject.h"
#include "model/Point.h"
#include "platform/Colour.h"
#include "platform/Font.h"

#include <array>
#include <cstdint>
#include <string>

namespace zolt {

// One line of text drawn in a logical font and colour with the top-left
// corner of its first character cell at the anchor.
class TextLine final : public DrawingObject {
public:
    static constexpr std::size_t kMaxCharacters = 150;

    TextLine() = default;

    ObjectKind Kind() const override { return ObjectKind::TextLine; }

    // Copies at most 150 characters and the terminating zero; the bytes after
    // the zero keep what they held, as the drawing file stores them.
    void SetText(const std::string& newText) override;
    // The characters up to the first zero (Windows character set).
    std::string GetText() const override;
    void SetTrueType(bool flag) override { trueType = flag; }
    bool IsTrueType() const override { return trueType; }
    void SetColour(Colour c) override { colour = c; }
    Colour GetColour() const override { return colour; }
    void SetFont(const LogicalFont& f) override { font = f; }
    LogicalFont GetFont() const override { return font; }

    // bounds := the smallest rectangle holding the four corners; centre :=
    // its middle.
    void RecomputeBounds() override;

    // Selects the font, sets the text colour and writes the text at the
    // rounded anchor. The caller has set a transparent background. Paint
    // ignores the update rectangle.
    void Paint(Canvas& canvas, const IntRect& update) override;
    void Draw(Canvas& canvas, std::int32_t printScale) override;

    // An exact copy, selected flag included; the offset is not used.
    bool DuplicateInto(ObjectCollection& collection, std::int16_t offset) override;

    bool trueType = false;
    Colour colour = kBlack;
    // The outline of the text: top-left, top-right, bottom-right,
    // bottom-left, turned with the text.
    std::array<RealPoint, 4> corners{};
    // Up to 150 characters and a zero, exactly as the drawing file holds them.
    std::array<char, kMaxCharacters + 1> text{};
    LogicalFont font;
};

} // namespace zolt
