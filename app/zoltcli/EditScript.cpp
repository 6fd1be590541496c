/*
 * Turns the text of an edit script into EditAction records, or into the problem of a bad line, and
 * builds the help text of the same language. ParseLine splits off the first word of a line, looks
 * it up in the kActionWords table and calls that row's parser on the rest. The parser checks the
 * arguments and fills the fields its action type uses; a returned text is the problem, nothing
 * means success. The parsers keep no state between lines, so rules across actions, such as an "up"
 * without a "down", are left to the session that plays them.
 */
#include "EditScript.h"

#include "ArgumentValues.h"
#include "ScriptLines.h"
#include "WholeNumber.h"
#include "platform/Window.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace zolt::cli {

namespace {

// What is wrong with a line; nothing when it is fine.
using Problem = std::optional<std::string>;

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsScriptBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsScriptBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The first word of s, and what follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
    std::size_t start = 0;
    while (start < s.size() && IsScriptBlank(s[start]))
        ++start;
    std::size_t end = start;
    while (end < s.size() && !IsScriptBlank(s[end]))
        ++end;
    // The rest keeps the blanks that followed the word. ParseText and ParseFile depend on that: in
    // "type  a" with two blanks, the rest is two blanks and "a", one blank is dropped and the text
    // typed is " a".
    return {s.substr(start, end - start), s.substr(end)};
}

// s up to a "#" that stands outside the quotes of a dialog script.
std::string_view WithoutComment(std::string_view s) {
    // Each quote flips the state, so a doubled quote inside a string flips it twice and changes
    // nothing. From "103 := 'a#b'; OK # note" this keeps "103 := 'a#b'; OK "; after a quote that
    // is never closed, "#" no longer ends the text.
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\'')
            quoted = !quoted;
        else if (s[i] == '#' && !quoted)
            return s.substr(0, i);
    }
    return s;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The characters of UTF-8 text; nothing when it is not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the sequence. 0x80 to 0xC1 also land in the 2 here,
        // but the next test turns them away, as it does leads above 0xF4 and a sequence cut short
        // by the end of the text.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + std::size_t(length) > s.size())
            return std::nullopt;
        // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For C3 A9 that is 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Least code point that needs each length, indexed by length. E0 80 80 decodes to 0, below
        // 0x800, and is refused as overlong; surrogates and values past 0x10FFFF are refused as
        // well.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out += c;
        i += std::size_t(length);
    }
    return out;
}

// ---- the actions ---------------------------------------------------------

Problem ParseCommand(std::string_view rest, EditAction& action) {
    const auto [id, dialog] = SplitWord(WithoutComment(rest));
    if (id.empty())
        return "command expects a menu command ID";
    const auto number = WholeNumberIn<int>(id, 1, 65535);
    if (!number)
        return "menu command ID '" + std::string(id) + "' is not a number from 1 to 65535";
    action.command = *number;
    action.dialog = std::string(TrimBlanks(dialog));
    return std::nullopt;
}

// Serves the left, right and middle button words and the plain move alike. The button itself is
// carried by action.type, set by ParseLine before the call, so this fills in just when, where and
// with which pen.
Problem ParsePointer(std::string_view verb, std::string_view rest, EditAction& action) {
    auto pointer = ParsePointerWords(verb, ScriptWords(rest));
    if (auto* message = std::get_if<std::string>(&pointer))
        return std::move(*message);
    action.tick = std::get<PointerWords>(pointer).tick;
    action.point = std::get<PointerWords>(pointer).point;
    action.pen = std::get<PointerWords>(pointer).pen;
    return std::nullopt;
}

Problem ParseOnOff(std::string_view verb, std::string_view rest, EditAction& action) {
    const std::vector<std::string_view> words = ScriptWords(rest);
    if (words.size() != 1 || (words[0] != "on" && words[0] != "off"))
        return "expected '" + std::string(verb) + " on' or '" + std::string(verb) + " off'";
    action.on = words[0] == "on";
    return std::nullopt;
}

struct NamedKey {
    std::string_view name;
    Key key;
    // Sent as a typed character between key down and key up; 0 means the key types nothing.
    // Return, for one, sends character 13 besides Key::Enter.
    char32_t character;
};

// The keys with names; any other key is the one character it types.
constexpr std::array<NamedKey, 11> kNamedKeys{{
    {"Delete", Key::Delete, 0},
    {"Insert", Key::Insert, 0},
    {"Escape", Key::Escape, 27},
    {"Return", Key::Enter, 13},
    {"Backspace", Key::Backspace, 8},
    {"Tab", Key::Tab, 9},
    {"Space", Key::Other, U' '},
    {"Left", Key::Left, 0},
    {"Right", Key::Right, 0},
    {"Up", Key::Up, 0},
    {"Down", Key::Down, 0},
}};

// Names are tried before characters. They are two letters or longer, so they cannot hide a
// one-character key. A character is one code point: a letter followed by a separate combining
// accent counts as two and is refused.
std::optional<ScriptKey> KeyNamed(std::string_view name) {
    for (const NamedKey& named : kNamedKeys)
        if (EqualsIgnoringCase(name, named.name))
            return ScriptKey{named.key, named.character, false};
    const std::optional<std::u32string> characters = DecodeUtf8(name);
    if (!characters || characters->size() != 1)
        return std::nullopt;
    return ScriptKey{Key::Other, characters->front(), false};
}

std::string KeyNames() {
    std::string names;
    for (const NamedKey& named : kNamedKeys)
        names += std::string(named.name) + ", ";
    return names + "a single character, or alt+, ctrl+ or ctrl+shift+ one of these";
}

// Takes a modifier ("alt+", "ctrl+", "shift+") off the front of name.
bool TakeModifier(std::string_view& name, std::string_view modifier) {
    // A name no longer than the modifier is left alone, so "ctrl++" presses "+" with Ctrl, while a
    // bare "ctrl+" stays whole, names no key and is reported as unknown.
    if (name.size() <= modifier.size() ||
        !EqualsIgnoringCase(name.substr(0, modifier.size()), modifier))
        return false;
    name.remove_prefix(modifier.size());
    return true;
}

Problem ParseKey(std::string_view rest, EditAction& action) {
    // The name is taken as it stands, so "key #" presses "#".
    const auto [name, after] = SplitWord(rest);
    if (name.empty())
        return "key expects a key NAME";
    if (!ScriptWords(after).empty())
        return std::string("key expects one key NAME");
    std::string_view named = name;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    // Modifiers come off in whatever order they are written, so "shift+ctrl+z" equals
    // "ctrl+shift+z". Which combinations are allowed is decided after the loop.
    while (true) {
        if (TakeModifier(named, "alt+"))
            alt = true;
        else if (TakeModifier(named, "ctrl+"))
            ctrl = true;
        else if (TakeModifier(named, "shift+"))
            shift = true;
        else
            break;
    }
    std::optional<ScriptKey> key = KeyNamed(named);
    // Alt stands alone, and Shift counts only together with Ctrl: "alt+ctrl+x" and "shift+a" are
    // refused while "ctrl+shift+z" passes. The message quotes the name as written, modifiers
    // included.
    if (!key || (alt && (ctrl || shift)) || (shift && !ctrl))
        return "unknown key '" + std::string(name) + "' (" + KeyNames() + ")";
    key->alt = alt;
    key->ctrl = ctrl;
    key->shift = shift;
    // Alt or Ctrl with a letter sends that letter as the accelerators list
    // it.
    if ((alt || ctrl) && key->character < 0x80)
        key->character = char32_t(std::tolower(int(key->character)));
    action.key = *key;
    return std::nullopt;
}

Problem ParseText(std::string_view rest, EditAction& action) {
    // One blank separates the word from the text; the text runs to the end
    // of the line.
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    // A script with CRLF line ends may leave the carriage return on the line; it is not part of
    // the text to type. Other blanks at the end are kept.
    if (!rest.empty() && rest.back() == '\r')
        rest.remove_suffix(1);
    if (rest.empty())
        return std::string("type expects TEXT");
    std::optional<std::u32string> text = DecodeUtf8(rest);
    if (!text)
        return std::string("the text is not UTF-8");
    action.text = std::move(*text);
    return std::nullopt;
}

Problem ParseScroll(std::string_view rest, EditAction& action) {
    const std::vector<std::string_view> words = ScriptWords(rest);
    if (words.size() != 2)
        return std::string("scroll expects X Y");
    // The limit is in scroll units, so that a position times the unit still fits in 16 signed
    // bits; with a 50-pixel unit it is 655. Whether the bars reach that far is checked when the
    // action is played.
    const auto x = WholeNumberIn<int>(words[0], 0, 32767 / kScrollUnit);
    const auto y = WholeNumberIn<int>(words[1], 0, 32767 / kScrollUnit);
    if (!x || !y)
        return "scroll positions must be whole numbers from 0 to " +
               std::to_string(32767 / kScrollUnit);
    action.point = {*x, *y};
    return std::nullopt;
}

// X Y NOTCHES: a client point and whole notches, positive away from the
// user.
Problem ParseWheel(std::string_view rest, EditAction& action) {
    const std::vector<std::string_view> words = ScriptWords(rest);
    if (words.size() != 3)
        return std::string("wheel expects X Y NOTCHES");
    const auto x = WholeNumberIn<int>(words[0], -32768, 32767);
    const auto y = WholeNumberIn<int>(words[1], -32768, 32767);
    if (!x || !y)
        return std::string("wheel: X and Y must be whole numbers from -32768 to 32767");
    std::string_view count = words[2];
    // The sign is taken off by hand so that one range covers both directions and 0 is refused.
    // "-3" is read as 3 and negated; "--3" leaves "-3", which is outside 1 to 100.
    const bool negative = !count.empty() && count.front() == '-';
    if (negative)
        count.remove_prefix(1);
    const auto notches = WholeNumberIn<int>(count, 1, 100);
    if (!notches)
        return std::string("wheel: NOTCHES must be a whole number from 1 to 100, or -1 to -100");
    action.point = {*x, *y};
    action.notches = negative ? -*notches : *notches;
    return std::nullopt;
}

Problem ParseWait(std::string_view rest, EditAction& action) {
    const std::vector<std::string_view> words = ScriptWords(rest);
    // The whole unsigned 32-bit range is allowed, as the tick is an absolute time on the clock,
    // not a length of time to wait: "wait 500" after a "down" at 400 passes 100 ms.
    const auto tick =
        words.size() == 1 ? WholeNumberIn<std::uint32_t>(words[0], 0, 0xFFFFFFFFu) : std::nullopt;
    if (!tick)
        return std::string("wait expects T, a whole number of milliseconds on the clock");
    action.tick = *tick;
    return std::nullopt;
}

// W H: the client area's new size in pixels.
Problem ParseSize(std::string_view rest, EditAction& action) {
    const std::vector<std::string_view> words = ScriptWords(rest);
    if (words.size() != 2)
        return std::string("size expects W H");
    const auto w = WholeNumberIn<int>(words[0], 1, kLargestClientSide);
    const auto h = WholeNumberIn<int>(words[1], 1, kLargestClientSide);
    if (!w || !h)
        return "size: W and H must be whole numbers from 1 to " +
               std::to_string(kLargestClientSide);
    action.size = {*w, *h};
    return std::nullopt;
}

Problem ParseAnswer(std::string_view rest, EditAction& action) {
    constexpr std::pair<std::string_view, MessageAnswer> kAnswers[] = {
        {"yes", MessageAnswer::Yes},
        {"no", MessageAnswer::No},
        {"cancel", MessageAnswer::Cancel},
        {"ok", MessageAnswer::Ok},
    };
    const std::vector<std::string_view> words = ScriptWords(rest);
    if (words.size() == 1)
        for (const auto& [word, answer] : kAnswers)
            if (EqualsIgnoringCase(words[0], word)) {
                action.answer = answer;
                return std::nullopt;
            }
    return std::string("expected 'answer yes', 'no', 'cancel' or 'ok'");
}

Problem ParseFile(std::string_view rest, EditAction& action) {
    // The name runs from after one blank to the end of the line.
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (!rest.empty() && rest.back() == '\r')
        rest.remove_suffix(1);
    if (rest.empty())
        return std::string("file expects PATH");
    // The path is kept byte for byte, with "#", quotes and inner blanks, and unlike the text of
    // "type" it is not checked to be UTF-8.
    action.path = std::string(rest);
    return std::nullopt;
}

// One row of the language. ParseLine uses word, type and parse; EditScriptHelp uses word,
// arguments and help, which keeps the two in step. parse gets the verb as well, for parsers that
// several words share.
struct ActionWord {
    std::string_view word;
    std::string_view arguments;
    std::string_view help;
    EditAction::Type type;
    Problem (*parse)(std::string_view verb, std::string_view rest, EditAction& action);
};

template <Problem (*F)(std::string_view, EditAction&)>
Problem WithoutVerb(std::string_view, std::string_view rest, EditAction& action) {
    return F(rest, action);
}

using Type = EditAction::Type;

// Every action word of the language, as --help lists it (each "\n" of the
// help starts another line). A new action is a new row.
constexpr ActionWord kActionWords[] = {
    {"command", "ID [DIALOG]",
     "choose menu command ID (a grayed one prints \"grayed: ID\" and does nothing);\n"
     "DIALOG plays the dialog it opens, steps separated by \";\":\n"
     "  103 := '10'   type into edit 103      200 := 1 (or 0)  set a check box or radio\n"
     "  107 := 4      select item 4 of list   click 200, select 107 4, OK, Cancel\n"
     "a dialog left open is cancelled",
     Type::Command, WithoutVerb<ParseCommand>},
    {"down", "T X Y [P [TX TY]]",
     "press the left button at client point X Y, T milliseconds on the clock\n"
     "(the clock passing T first ticks the timers the window runs, such as the\n"
     "200 ms repeat of a 1.5 panel button held down); with P a pen on a tablet\n"
     "does it, pressing P (0-1) and leaning TX degrees to the right and TY towards\n"
     "the user (-90-90, 0 0 when left out); without P, the mouse",
     Type::Down, ParsePointer},
    {"move", "T X Y [P [TX TY]]", "move the pointer there (a hover while the button is up)",
     Type::Move, ParsePointer},
    {"up", "T X Y [P [TX TY]]", "release the left button there", Type::Up, ParsePointer},
    {"rdown", "T X Y [P [TX TY]]",
     "press the right button there (the 1.5 edition selects by selector)", Type::RightDown,
     ParsePointer},
    {"rup", "T X Y [P [TX TY]]", "release the right button there", Type::RightUp, ParsePointer},
    {"shift", "on|off", "hold or release Shift", Type::Shift, ParseOnOff},
    {"ctrl", "on|off", "hold or release Ctrl for the pointer messages", Type::Ctrl, ParseOnOff},
    {"key", "NAME",
     "press and release a key: Delete, Insert, Escape, Return, Backspace, Tab, Space,\n"
     "Left, Right, Up, Down, one character, alt+x, alt+c, alt+backspace, ctrl+z,\n"
     "ctrl+y, ctrl+shift+z, ctrl+x, ctrl+c, ctrl+v, ctrl+a ...; a key with an\n"
     "accelerator sends its command (nothing while its item is grayed)",
     Type::Key, WithoutVerb<ParseKey>},
    {"type", "TEXT", "type the rest of the line, character by character (\"#\" included)",
     Type::Text, WithoutVerb<ParseText>},
    {"scroll", "X Y",
     "move the scroll bars to positions X Y (50 pixels each; the 1.5 edition has none)",
     Type::Scroll, WithoutVerb<ParseScroll>},
    {"answer", "yes|no|cancel|ok",
     "answer the next message box so (unanswered: OK, or No when it asks)", Type::Answer,
     WithoutVerb<ParseAnswer>},
    {"file", "PATH",
     "answer the next file name dialog with PATH, the rest of the line (unanswered:\n"
     "Cancel)",
     Type::File, WithoutVerb<ParseFile>},
    {"mdown", "T X Y", "press the middle button there (dragging it pans the view)",
     Type::MiddleDown, ParsePointer},
    {"mmove", "T X Y", "move the pointer there with the middle button held", Type::MiddleMove,
     ParsePointer},
    {"mup", "T X Y", "release the middle button there", Type::MiddleUp, ParsePointer},
    {"wheel", "X Y NOTCHES",
     "turn the wheel NOTCHES notches with the pointer at X Y (positive away from the\n"
     "user, negative towards): it scrolls up or down (with Shift left or right);\n"
     "with Ctrl held it zooms a step a notch about the point under the pointer",
     Type::Wheel, WithoutVerb<ParseWheel>},
    {"wait", "T",
     "let the clock run on to T milliseconds with nothing done (the timers tick,\n"
     "recovery copies due by then are written)",
     Type::Wait, WithoutVerb<ParseWait>},
    {"size", "W H",
     "resize the window so that its client area is W x H pixels, as dragging its\n"
     "frame, maximising or restoring it does (the scroll bars follow a zoomed view)",
     Type::Size, WithoutVerb<ParseSize>},
};

// One line's action; nothing for a blank line; the problem of a bad one.
std::variant<std::monostate, EditAction, std::string> ParseLine(std::string_view line) {
    const auto [verb, rest] = SplitWord(line);
    if (verb.empty() || verb.front() == '#')
        return std::monostate{};
    for (const ActionWord& word : kActionWords) {
        // Action words match exactly, case included, unlike key names and answers.
        if (word.word != verb)
            continue;
        // A fresh record per line: fields the parser leaves alone keep their defaults, and line
        // stays 0 here because this function does not know the line number.
        EditAction action;
        action.type = word.type;
        if (Problem problem = word.parse(verb, rest, action))
            return std::move(*problem);
        return action;
    }
    return "unknown action '" + std::string(verb) + "'";
}

} // namespace

std::variant<std::vector<EditAction>, EditScriptError> ParseEditScript(std::string_view text) {
    return ParseScriptLines<EditAction, EditScriptError>(text, ParseLine);
}

std::string EditScriptHelp() {
    std::string help;
    for (const ActionWord& word : kActionWords) {
        help += "  " + std::string(word.word) + " " + std::string(word.arguments) + "\n";
        std::string_view text = word.help;
        while (!text.empty()) {
            // Without a further line break find gives npos, and min turns it into the end of the
            // text. For "a\nb" the first round adds "a" and drops two characters, the second adds
            // "b" and empties the text.
            const std::size_t end = std::min(text.find('\n'), text.size());
            help += "      " + std::string(text.substr(0, end)) + "\n";
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    }
    return help;
}

} // namespace zolt::cli
