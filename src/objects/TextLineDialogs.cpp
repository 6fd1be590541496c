/*
 * Builds the text dialogs from bindings between controls and record fields, and applies the filled
 * records to the current settings or to a text line. The face lists are not bound: they are filled
 * on start, and a selection handler uses the item index as an index into the font list. Setup
 * writes the chosen face into the shared settings at once, while alter just notes the index in its
 * record. The behaviours hold references, so the font list, record and settings must outlive the
 * dialog.
 */
#include "objects/TextLineDialogs.h"

#include "model/DialogMessages.h"
#include "model/DrawingObject.h"
#include "model/NumberText.h"
#include "objects/TextDialogControls.h"
#include "platform/Cp1252.h"
#include "platform/Window.h"

#include <algorithm>
#include <memory>

namespace zolt {

namespace {

// Fills a face list with the names of the font list, nothing selected.
class FillFaceList : public DialogBehaviour {
public:
    FillFaceList(ControlId list, const FontList& fonts) : list_(list), fonts_(fonts) {}
    void Run(DialogControls& controls) override {
        // The selection handlers pass the item index straight to the font list, so the items must
        // stay in the order of that list.
        controls.SetListItems(list_, fonts_.DisplayNames());
    }

private:
    ControlId list_;
    const FontList& fonts_;
};

// Italic is only offered for TrueType faces.
void GateItalic(DialogControls& controls, bool trueType) {
    namespace id = textdialogs::setup;
    // The tick is cleared as well as disabled, because ApplyTextSetup takes italic from the record
    // without looking at the face.
    if (!trueType)
        controls.SetChecked(id::kItalic, false);
    controls.Enable(id::kItalic, trueType);
}

class GateItalicOnStart : public DialogBehaviour {
public:
    explicit GateItalicOnStart(const TextSettings& current) : current_(current) {}
    void Run(DialogControls& controls) override { GateItalic(controls, current_.trueType); }

private:
    const TextSettings& current_;
};

// The chosen face becomes the current font at once.
class ChooseSetupFace : public DialogBehaviour {
public:
    ChooseSetupFace(const FontList& fonts, TextSettings& current)
        : fonts_(fonts), current_(current) {}
    void Run(DialogControls& controls) override {
        const int chosen = controls.SelectedItem(textdialogs::setup::kFaceList);
        // The negative case, no selection, is tested before the cast, which would turn it into a
        // huge index.
        if (chosen < 0 || std::size_t(chosen) >= fonts_.Count())
            return;
        // This replaces the whole description, sizes and weight included; ApplyTextSetup later
        // sets height, width, weight, italic and underline from the record.
        current_.font = fonts_.At(std::size_t(chosen)).font;
        current_.trueType = fonts_.At(std::size_t(chosen)).trueType;
        GateItalic(controls, current_.trueType);
    }

private:
    const FontList& fonts_;
    TextSettings& current_;
};

class ChooseAlterFace : public DialogBehaviour {
public:
    ChooseAlterFace(const FontList& fonts, TextAlterRecord& record)
        : fonts_(fonts), record_(record) {}
    void Run(DialogControls& controls) override {
        const int chosen = controls.SelectedItem(textdialogs::alter::kFaceList);
        // Without a valid selection the record keeps the face it had, -1 if none was ever chosen.
        if (chosen >= 0 && std::size_t(chosen) < fonts_.Count())
            record_.face = chosen;
    }

private:
    const FontList& fonts_;
    TextAlterRecord& record_;
};

TransferBinding SetupBinding(TextSetupRecord& r) {
    namespace id = textdialogs::setup;
    TransferBinding binding;
    binding.Number(id::kHeight, r.height, kTextHeightRange);
    // Normal, Bold and Other are three separate fields, but ApplyTextSetup tests just bold and
    // other and treats whatever is left as normal.
    binding.Check(id::kNormal, r.normal);
    binding.Check(id::kBold, r.bold);
    binding.Check(id::kOther, r.other);
    binding.Number(id::kOtherWeight, r.otherWeight, kTextWeightRange);
    binding.Check(id::kItalic, r.italic);
    binding.Check(id::kUnderline, r.underline);
    binding.Number(id::kRed, r.red, kTextColourRange);
    binding.Number(id::kGreen, r.green, kTextColourRange);
    binding.Number(id::kBlue, r.blue, kTextColourRange);
    return binding;
}

TransferBinding AlterBinding(TextAlterRecord& r) {
    namespace id = textdialogs::alter;
    TransferBinding binding;
    binding.Number(id::kHeight, r.height, kTextSizeIncrementRange);
    binding.Number(id::kWidth, r.width, kTextSizeIncrementRange);
    binding.Number(id::kWeight, r.weight, kTextWeightIncrementRange);
    binding.Number(id::kRed, r.red, kTextColourIncrementRange);
    binding.Number(id::kGreen, r.green, kTextColourIncrementRange);
    binding.Number(id::kBlue, r.blue, kTextColourIncrementRange);
    binding.Check(id::kItalic, r.italic);
    binding.Check(id::kUnderline, r.underline);
    return binding;
}

TransferBinding MoveBinding(TextMoveRecord& r, const ScreenMetrics& screen) {
    namespace id = textdialogs::move;
    TransferBinding binding;
    // The limits follow the screen: a width of 1024 allows shifts from -1024 to 1024.
    binding.Number(id::kShiftX, r.shiftX, -screen.width, screen.width);
    binding.Number(id::kShiftY, r.shiftY, -screen.height, screen.height);
    binding.Number(id::kRotation, r.rotation, kTextRotationRange);
    return binding;
}

// A text field whose text must hold at least one character a text line
// keeps (a printable one of the Windows character set): a text of nothing
// else would make an empty text line.
class TextLineField : public TextField {
public:
    using TextField::TextField;
    bool IsValid(DialogControls& controls) const override {
        if (!Utf8ToTypedCp1252(controls.Text(Id())).empty())
            return true;
        ShowDataError(controls, texts::kTextEmptyMessage);
        controls.SelectAllText(Id());
        controls.SetFocus(Id());
        return false;
    }
};

TransferBinding EditBinding(std::string& text) {
    TransferBinding binding;
    binding.Add<TextLineField>(textdialogs::edit::kText, text);
    return binding;
}

// Clamps in 32 bits before narrowing, so 33000 held within 1..32767 gives 32767 and does not wrap.
// Both limits must themselves fit in 16 bits.
std::int16_t Within(std::int32_t value, std::int32_t lo, std::int32_t hi) {
    return std::int16_t(std::clamp(value, lo, hi));
}

// The font as the window realises it.
TextMetrics Realised(Window& window, const LogicalFont& font) {
    const std::unique_ptr<Canvas> canvas = window.ImmediateCanvas();
    // With no canvas to measure on, the caller gets default metrics.
    if (!canvas)
        return {};
    canvas->SelectFont(font);
    return canvas->GetTextMetrics();
}

} // namespace

TextSetupDialog::TextSetupDialog(TextSetupRecord& record, const FontList& fonts,
                                 TextSettings& current)
    : CheckedDialog(SetupBinding(record)) {
    OnStart(std::make_unique<FillFaceList>(textdialogs::setup::kFaceList, fonts));
    OnStart(std::make_unique<GateItalicOnStart>(current));
    // The face list is not part of the binding, so this handler is the one way a selection reaches
    // the settings.
    On(textdialogs::setup::kFaceList, ControlEvent::SelectionChanged,
       std::make_unique<ChooseSetupFace>(fonts, current));
}

void ApplyTextSetup(const TextSetupRecord& record, TextSettings& current, Canvas& canvas) {
    LogicalFont& font = current.font;
    font.height = Within(record.height, kTextHeightRange.lo, kTextHeightRange.hi);
    // Width 0 lets the system pick the natural width for the height. It must be set before the
    // font is selected, or the old width would shape the measurement; the measured average then
    // becomes the fixed width.
    font.width = 0;
    canvas.SelectFont(font);
    font.width = Within(canvas.GetTextMetrics().averageCharWidth, 0, 32767);
    // Bold wins if both bold and other are set.
    if (record.bold != 0)
        font.weight = 700;
    else if (record.other != 0)
        font.weight = Within(record.otherWeight, kTextWeightRange.lo, kTextWeightRange.hi);
    else
        font.weight = 400;
    font.italic = record.italic != 0 ? 1 : 0;
    font.underline = record.underline != 0 ? 1 : 0;
    current.colour = ClampedColour(record.red, record.green, record.blue);
}

TextAlterDialog::TextAlterDialog(TextAlterRecord& record, const FontList& fonts)
    : CheckedDialog(AlterBinding(record)) {
    OnStart(std::make_unique<FillFaceList>(textdialogs::alter::kFaceList, fonts));
    On(textdialogs::alter::kFaceList, ControlEvent::SelectionChanged,
       std::make_unique<ChooseAlterFace>(fonts, record));
}

void AlterTextLine(DrawingObject& textLine, const TextAlterRecord& alter, const FontFace* face,
                   Window& window) {
    // The narrowing loses nothing for increments the dialog accepts, which lie within -255..255.
    textLine.AlterColour(std::int16_t(alter.red), std::int16_t(alter.green),
                         std::int16_t(alter.blue));
    if (face != nullptr) {
        textLine.SetFontFace(face->font);
        textLine.SetTrueType(face->trueType);
    }
    // This is a copy, taken after the face change so that it includes the new face. Edits to it
    // reach the text line only through SetFont below.
    LogicalFont font = textLine.GetFont();
    // The default size and weight (0) are what the window makes of them:
    // adding to 0 would give a 1-pixel or hairline text.
    const TextMetrics before = Realised(window, font);
    // A height of 0 realised as 16, with an increment of 4, gives 20. A negative height is
    // replaced by the realised one too.
    const std::int32_t height = font.height > 0 ? font.height : before.height;
    font.height = Within(height + alter.height, 1, 32767);
    const bool trueType = textLine.IsTrueType();
    // The font is realised a second time because its height has just changed, and the average
    // width must belong to the new height.
    if (trueType)
        font.width = Within(Realised(window, font).averageCharWidth + alter.width, 1, 32767);
    else
        font.escapement = 0;
    const std::int32_t weight = font.weight > 0 ? font.weight : before.weight;
    font.weight = Within(weight + alter.weight, 1, 999);
    // Italic and underline are set outright, not added to: an unticked box removes the style from
    // the text line.
    font.italic = trueType && alter.italic != 0 ? 1 : 0;
    font.underline = alter.underline != 0 ? 1 : 0;
    // The order matters: LayOut measures with the stored font, and RecomputeBounds reads the
    // corners LayOut has set.
    textLine.SetFont(font);
    textLine.LayOut(window);
    textLine.RecomputeBounds();
}

TextMoveDialog::TextMoveDialog(TextMoveRecord& record, const ScreenMetrics& screen)
    : CheckedDialog(MoveBinding(record, screen)) {}

TextEditDialog::TextEditDialog(std::string& text) : CheckedDialog(EditBinding(text)) {}

void TextLookSession::Start(DialogControls& controls) {
    namespace id = textdialogs::look;
    controls.SetText(id::kFace, Cp1252ToUtf8(font_.FaceName()));
    // These figures come from the realised metrics, so a font with the default height 0 shows the
    // size it really gets.
    controls.SetText(id::kHeight, NumberText(realised_.height));
    controls.SetText(id::kWidth, NumberText(realised_.averageCharWidth));
    controls.SetText(id::kWeight, NumberText(realised_.weight));
    controls.SetText(id::kWeightName, WeightName(realised_.weight));
    controls.SetText(id::kRed, NumberText(colour_.red));
    controls.SetText(id::kGreen, NumberText(colour_.green));
    controls.SetText(id::kBlue, NumberText(colour_.blue));
}

std::string_view WeightName(std::int32_t weight) {
    // Only exact values are named: 401 or 900 counts as other.
    if (weight == 400)
        return "Weight (normal)";
    if (weight == 700)
        return "Weight (bold)";
    return "Weight (other)";
}

} // namespace zolt
