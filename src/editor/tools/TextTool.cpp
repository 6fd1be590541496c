/*
 * Types a line straight onto the window and turns it into a drawing object when it is completed.
 * The text, its start and the caret live in the editor's TextEntry record, not in the tool, so the
 * methods share one entry; Type sends a character on to completing, taking back or appending.
 * Start and caret are window pixels, and the scroll is added only when the object is made.
 */
#include "editor/tools/TextTool.h"

#include "editor/DrawingEditor.h"
#include "editor/TextEntry.h"
#include "model/Round.h"
#include "objects/TextLine.h"
#include "platform/Cp1252.h"
#include "platform/Window.h"

#include <memory>
#include <string_view>

namespace zolt {

namespace {

constexpr char32_t kEnter = 13;
constexpr char32_t kBackspace = 8;
constexpr char32_t kEscape = 27;

// The window's immediate canvas with the current text font selected.
std::unique_ptr<Canvas> TextCanvas(Window& window, const TextEntry& entry) {
    std::unique_ptr<Canvas> canvas = window.ImmediateCanvas();
    if (canvas)
        canvas->SelectFont(entry.current.font);
    return canvas;
}

std::int32_t Width(Canvas& canvas, std::string_view text) {
    return canvas.TextExtent(text).width;
}

} // namespace

TextEntry& TextTool::Entry() {
    return editor_.Records().dialogs.textEntry;
}

void TextTool::Press(IntPoint p, KeyState) {
    Window* window = editor_.HostWindow();
    if (window == nullptr)
        return;
    editor_.State().textEntryActive = true;
    window->ShowCaret();
    // Completes a line still being typed while entry.start is still its own; set first, the new
    // start below would move that line to the click.
    Type(kEnter);
    TextEntry& entry = Entry();
    entry.start = {p.x, p.y - entry.caretSize.height / 2};
    entry.caret = entry.start;
    window->SetCaretPosition(entry.caret);
}

void TextTool::Type(char32_t c) {
    if (c == kEscape)
        return;
    if (c == kEnter) {
        Complete();
    } else if (c == kBackspace) {
        TakeBack();
    } else if (const std::optional<std::uint8_t> byte = TypedCp1252(c)) {
        Append(*byte);
    }
}

void TextTool::Complete() {
    TextEntry& entry = Entry();
    Window* window = editor_.HostWindow();
    if (entry.line.empty() || window == nullptr)
        return;
    const IntPoint scroll = editor_.ScrollOffset();
    auto textLine = std::make_unique<TextLine>();
    textLine->SetAnchor(entry.start.x + scroll.x, entry.start.y + scroll.y);
    textLine->SetText(entry.line);
    textLine->SetFont(entry.current.font);
    textLine->SetColour(entry.current.colour);
    textLine->LayOut(*window);
    textLine->SetTrueType(entry.current.trueType);
    textLine->RecomputeBounds();
    // Cleared before the insertion, so a Complete reached while the object goes in finds an empty
    // line and does not add it twice.
    entry.line.clear();
    editor_.InsertNewObject(std::move(textLine));

    TextMetrics metrics;
    if (const std::unique_ptr<Canvas> canvas = TextCanvas(*window, entry))
        metrics = canvas->GetTextMetrics();
    // The next line starts below this one: a height of 16 and a leading of 4 move the start from
    // 90 to 110, so typing can go on without another click.
    entry.start.y += metrics.height + metrics.externalLeading;
    entry.caret = entry.start;
    window->SetCaretPosition(entry.caret);
    editor_.Undo().Gray();
}

void TextTool::TakeBack() {
    TextEntry& entry = Entry();
    Window* window = editor_.HostWindow();
    if (entry.line.empty() || window == nullptr)
        return;
    std::int32_t w1 = 0;
    std::int32_t w0 = 0;
    std::int32_t height = 0;
    if (const std::unique_ptr<Canvas> canvas = TextCanvas(*window, entry)) {
        // The line is measured before and after its last byte goes. For a line starting at 100
        // with widths 50 and 40, the area from 140 to 152 is repainted and the caret goes back 10.
        const IntSize whole = canvas->TextExtent(entry.line);
        w1 = whole.width;
        height = whole.height;
        entry.line.pop_back();
        w0 = Width(*canvas, entry.line);
    } else {
        // Without a canvas the character still goes, but both widths stay 0, so the caret does not
        // move.
        entry.line.pop_back();
    }
    // A fifth of the character more on the right: what an italic one leans.
    const IntPoint s = entry.start;
    window->Invalidate({s.x + w0, s.y, s.x + w1 + Round(0.2 * (w1 - w0)), s.y + height}, true);
    window->UpdateNow();
    entry.caret.x += w0 - w1;
    window->SetCaretPosition(entry.caret);
}

void TextTool::Append(std::uint8_t byte) {
    TextEntry& entry = Entry();
    Window* window = editor_.HostWindow();
    if (entry.line.size() >= TextEntry::kMaxLine || window == nullptr)
        return;
    // Without a canvas nothing is added, so the line does not gain a character that was not drawn.
    const std::unique_ptr<Canvas> canvas = TextCanvas(*window, entry);
    if (!canvas)
        return;
    const std::int32_t w0 = Width(*canvas, entry.line);
    entry.line.push_back(char(byte));
    const std::size_t n = entry.line.size();
    const std::int32_t w1 = Width(*canvas, entry.line);
    // Extents of italic text hold the lean of the last character once: the
    // next character starts that much to the left of the extent.
    const bool italic = entry.current.font.italic != 0;
    const std::int32_t overhang = italic ? canvas->GetTextMetrics().overhang : 0;
    // The caret is hidden while the character is drawn, so that its blinking does not mix with the
    // drawn pixels.
    window->HideCaret();
    canvas->SetTransparentBackground(true);
    canvas->SetTextColour(entry.current.colour);
    // In an italic font with an overhang of 3 and characters 10 wide, one character measures 13,
    // and the second is drawn at 13 - 3 = 10 from the start. The first has no lean before it to
    // make up for.
    const std::int32_t lean = n > 1 ? overhang : 0;
    canvas->TextOut({entry.start.x + w0 - lean, entry.start.y},
                    std::string_view(&entry.line.back(), 1));
    window->ShowCaret();
    entry.caret.x += w1 - w0;
    // The first character's width brought the overhang into the caret's position; it is taken out
    // once, at the second. In the example above the caret goes from 13 to 20.
    if (n == 2)
        entry.caret.x -= overhang;
    window->SetCaretPosition(entry.caret);
}

void TextTool::MakeCaret() {
    Window* window = editor_.HostWindow();
    if (window == nullptr)
        return;
    TextEntry& entry = Entry();
    if (const std::unique_ptr<Canvas> canvas = TextCanvas(*window, entry))
        entry.caretSize = {TextEntry::kCaretWidth, canvas->GetTextMetrics().height};
    window->CreateCaret(entry.caretSize.width, entry.caretSize.height);
    window->SetCaretPosition(entry.caret);
}

void TextTool::CaretForFocus() {
    MakeCaret();
    Window* window = editor_.HostWindow();
    if (window != nullptr && editor_.State().textEntryActive)
        window->ShowCaret();
}

void TextTool::FontChanged() {
    Window* window = editor_.HostWindow();
    if (window == nullptr)
        return;
    // A caret's height is set when it is created, so a new font height needs a new caret. It is
    // shown again only while text entry is active.
    window->DestroyCaret();
    MakeCaret();
    if (!editor_.State().textEntryActive)
        return;
    TextEntry& entry = Entry();
    if (!entry.line.empty()) {
        if (const std::unique_ptr<Canvas> canvas = TextCanvas(*window, entry)) {
            canvas->SetTransparentBackground(true);
            canvas->SetTextColour(entry.current.colour);
            canvas->TextOut(entry.start, entry.line);
            entry.caret.x = entry.start.x + Width(*canvas, entry.line);
            window->SetCaretPosition(entry.caret);
        }
    }
    window->ShowCaret();
}

} // namespace zolt
