#pragma once

#include "model/CheckedDialog.h"
#include "model/FieldRange.h"
#include "objects/FontList.h"
#include "objects/TextSettings.h"
#include "platform/Desktop.h"

#include <cstdint>
#include <string>

namespace zolt {

class Canvas;
class DrawingObject;
class Window;

// The ranges the text dialogs accept in their number fields.
inline constexpr FieldRange kTextHeightRange{0, 999};
inline constexpr FieldRange kTextWeightRange{0, 999};
inline constexpr FieldRange kTextColourRange{0, 255};
inline constexpr FieldRange kTextSizeIncrementRange{-99, 99};
inline constexpr FieldRange kTextWeightIncrementRange{-999, 999};
inline constexpr FieldRange kTextColourIncrementRange{-255, 255};
inline constexpr FieldRange kTextRotationRange{-180, 180};

// The transfer record of TEXT_SETUP, in the order its controls are created
// (the face list is not transferred). Kept between uses.
struct TextSetupRecord {
    std::int32_t height = 20;
    std::int16_t normal = 1;
    std::int16_t bold = 0;
    std::int16_t other = 0;
    std::int32_t otherWeight = 400;
    std::int16_t italic = 0;
    std::int16_t underline = 0;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
};

// The transfer record of TEXT_ALTER; every use starts from these values.
struct TextAlterRecord {
    int face = -1; // the face chosen in the list, -1 for none
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t weight = 0;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::int16_t italic = 0;
    std::int16_t underline = 0;
};

// The transfer record of TEXT_MOVE; applied parts return to 0.
struct TextMoveRecord {
    std::int32_t shiftX = 0;
    std::int32_t shiftY = 0;
    std::int32_t rotation = 0; // degrees, clockwise on the screen
};

// TEXT_SETUP. The face list shows every face of the font list. Choosing a
// face copies its description into the current font and its TrueType flag
// into the current flag at once (Cancel does not undo that), and the Italic
// box is enabled only while the current face is TrueType (otherwise it is
// cleared and disabled).
class TextSetupDialog : public CheckedDialog {
public:
    TextSetupDialog(TextSetupRecord& record, const FontList& fonts, TextSettings& current);
};

// OK of TEXT_SETUP: height from the record; width the average character
// width of that font realised on the canvas with width 0; weight 400 for
// Normal, 700 for Bold, the Other field for Other; italic, underline and
// the colour from the record.
void ApplyTextSetup(const TextSetupRecord& record, TextSettings& current, Canvas& canvas);

// TEXT_ALTER: the face list shows every face; choosing one marks it to be
// applied (record.face).
class TextAlterDialog : public CheckedDialog {
public:
    TextAlterDialog(TextAlterRecord& record, const FontList& fonts);
};

// OK of TEXT_ALTER on one text line, realising its font on the window:
//  1. the colour increments, each component held within 0..255;
//  2. a chosen face replaces the face and the TrueType flag;
//  3. height + increment, within 1..32767 (a height of 0, the default
//     size, counts as the height the window realises for it);
//  4. TrueType: width = the realised average character width + increment,
//     within 1..32767; other faces: escapement 0, width kept;
//  5. weight + increment, within 1..999 (a weight of 0, normal, counts as
//     the realised weight);
//  6. italic = TrueType and the Italic box; underline = the Underline box;
//  7. the text is laid out again and its bounds recomputed.
void AlterTextLine(DrawingObject& textLine, const TextAlterRecord& alter, const FontFace* face,
                   Window& window);

// TEXT_MOVE: shifts within plus and minus the screen's width and height,
// the rotation within -180..180 degrees.
class TextMoveDialog : public CheckedDialog {
public:
    TextMoveDialog(TextMoveRecord& record, const ScreenMetrics& screen);
};

// TEXT_EDIT: one text (UTF-8) that must not be empty.
class TextEditDialog : public CheckedDialog {
public:
    explicit TextEditDialog(std::string& text);
};

// TEXT_LOOK: shows a text line's face, the height, average character width
// and weight its font is realised with, the name of the weight and the
// colour.
class TextLookSession : public DialogSession {
public:
    TextLookSession(const LogicalFont& font, const TextMetrics& realised, Colour colour)
        : font_(font), realised_(realised), colour_(colour) {}

    void Start(DialogControls& controls) override;
    bool Accept(DialogControls&) override { return true; }

private:
    LogicalFont font_;
    TextMetrics realised_;
    Colour colour_;
};

// "Weight (normal)" for 400, "Weight (bold)" for 700, "Weight (other)".
std::string_view WeightName(std::int32_t weight);

} // namespace zolt
