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
// corner of its first character cell at the anchor. The font's escapement
// turns the text about the anchor; only a text in a TrueType face turns and
// scales, any other text is only carried along.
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
    // Measures the text in its font on the window: corners := the anchor and
    // the text's width and height from it, turned about the anchor with the
    // escapement when the face is TrueType.
    void LayOut(Window& window) override;
    void SetTrueType(bool flag) override { trueType = flag; }
    bool IsTrueType() const override { return trueType; }
    void SetColour(Colour c) override { colour = c; }
    Colour GetColour() const override { return colour; }
    // Each component plus its increment, held within 0..255.
    void AlterColour(std::int16_t dr, std::int16_t dg, std::int16_t db) override;
    void SetFont(const LogicalFont& f) override { font = f; }
    LogicalFont GetFont() const override { return font; }
    // Takes the face (character set, precisions, quality, pitch and family,
    // face name) of the description; sizes, weight, escapement and the
    // italic, underline and strike-out flags stay.
    void SetFontFace(const LogicalFont& face) override;

    // bounds := the smallest rectangle holding the four corners; centre :=
    // its middle.
    void RecomputeBounds() override;

    // The base shift, and the corners by the same amounts.
    void Shift(double dx, double dy) override;
    // Only a TrueType text with escapement 0 scales, and only by positive
    // percentages: the base scale, the font's height and width (a width of
    // 0 stays 0) and the corners about the pivot. A text whose height or
    // width would leave 1..32767 pixels keeps its size; so does a text of
    // the default height 0, whose size is the window's to choose.
    void Scale(double sx, double sy, double px, double py) override;
    // TrueType: the anchor and corners turn about the pivot and the
    // escapement turns with them (kept within -3599..3599 tenths of a
    // degree). Other faces: the text is carried round the pivot without
    // turning.
    void Rotate(double angle, double px, double py) override;
    // Moves horizontally by the skew displacement at the anchor's height.
    void Skew(const SkewParameters& skew) override;

    // Selects the font, sets the text colour and writes the text at the
    // rounded anchor. The caller has set a transparent background. Paint
    // ignores the update rectangle.
    void Paint(Canvas& canvas, const IntRect& update) override;
    void Draw(Canvas& canvas, std::int32_t printScale) override;

    // An exact copy, selected flag included; the offset is not used.
    bool DuplicateInto(ObjectCollection& collection, std::int16_t offset) override;

    // A hit is a point inside the outline (the corners rounded to pixels):
    // the outline is then dotted on the window and TEXT_LOOK shows the font
    // as the window realises it.
    bool Look(Window& window, const LookDialogs& dialogs, double x, double y) override;
    // Whether the point lies inside the outline (corners rounded).
    bool OutlineContains(double x, double y) const;

    bool trueType = false;
    Colour colour = kBlack;
    // The outline of the text: top-left, top-right, bottom-right,
    // bottom-left, turned with the text.
    std::array<RealPoint, 4> corners{};
    // Up to 150 characters and a zero, exactly as the drawing file holds them.
    std::array<char, kMaxCharacters + 1> text{};
    LogicalFont font;
};

// The escapement after a turn by angle radians (clockwise on the screen),
// within -3599..3599 tenths of a degree.
std::int16_t TurnedEscapement(std::int16_t escapement, double angle);

} // namespace zolt
