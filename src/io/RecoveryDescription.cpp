/*
 * Turns a recovery description into lines of text and back. Formatting escapes the name so that it
 * stays on one line; parsing first splits the text into key and value views, then checks each
 * field and copies it into the result only when it is in range. Any failed check gives up the
 * whole description, so a caller never gets a partly filled one. The parser accepts the fields in
 * any order and ignores keys it does not know.
 */
#include "io/RecoveryDescription.h"

#include <array>
#include <charconv>
#include <ctime>
#include <limits>
#include <vector>

namespace zolt {

namespace {

constexpr std::string_view kFirstLine = "ZOLT recovery copy 1";
constexpr std::size_t kLongestName = 4096;

// A raw newline would end the name's line early, and a raw "%" would read as the start of an
// escape. Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable.
bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '%';
}

// For example "a%b" becomes "a%25b" and a newline becomes "%0A". "=" needs no escape because the
// parser splits a line at its first one.
std::string Escaped(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            // Escaped never leaves such a byte bare, so text holding one was not written by it.
            if (NeedsEscape(static_cast<unsigned char>(text[i])))
                return std::nullopt;
            out += text[i];
            continue;
        }
        // Two digits must follow the "%": in "%4" the test is 0 + 2 >= 2 and fails the text, while
        // "%41" has size 3 and gives 4 * 16 + 1 = 65, "A".
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

// The text must be a number from end to end: from_chars skips no blanks, takes no "+", and reports
// a value too large for the type as an error. Twenty characters hold the longest 64-bit values,
// signed or unsigned.
template <typename Number> std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <typename Number> std::string NumberText(Number value) {
    // No 64-bit integer needs more than 20 characters, so to_chars cannot run out of room and its
    // error code is not looked at.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

// One to 64 hex digits or hyphens. The identifier is written without escaping, so nothing that
// could break a line is accepted back.
bool IsBootId(std::string_view text) {
    if (text.empty() || text.size() > 64)
        return false;
    for (const char c : text)
        if (!(HexValue(c) >= 0 || c == '-'))
            return false;
    return true;
}

} // namespace

std::string_view EditionName(ProgramEdition edition) {
    return edition == ProgramEdition::Zolt15 ? "1.5" : "2.0";
}

std::string FormatRecoveryDescription(const RecoveryDescription& d) {
    std::string text(kFirstLine);
    text += "\nname=" + Escaped(d.name);
    text += "\nuntitled=" + std::string(d.untitled ? "1" : "0");
    text += "\nedition=" + std::string(EditionName(d.edition));
    text += "\ntime=" + NumberText(d.time);
    text += "\nobjects=" + NumberText(d.objects);
    text += "\npid=" + NumberText(d.processId);
    text += "\nstarted=" + NumberText(d.processStart);
    text += "\nboot=" + d.bootId;
    text += "\n";
    return text;
}

// The views in fields point into the caller's text; only the name and the boot identifier are
// copied, as strings, into the result.
std::optional<RecoveryDescription> ParseRecoveryDescription(std::string_view text) {
    std::vector<std::pair<std::string_view, std::string_view>> fields;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // every line ends: a cut file is no description
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (first) {
            if (line != kFirstLine)
                return std::nullopt;
            first = false;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = line.substr(0, equals);
        // A repeated key is refused, since otherwise which of the two values counts would depend
        // on the search order.
        for (const auto& field : fields)
            if (field.first == key)
                return std::nullopt;
        fields.emplace_back(key, line.substr(equals + 1));
    }
    // Empty text never enters the loop and is caught here.
    if (first)
        return std::nullopt;
    auto value = [&](std::string_view key) -> std::optional<std::string_view> {
        for (const auto& field : fields)
            if (field.first == key)
                return field.second;
        return std::nullopt;
    };

    RecoveryDescription d;
    const auto name = value("name");
    const auto untitled = value("untitled");
    const auto edition = value("edition");
    const auto time = value("time");
    const auto objects = value("objects");
    const auto pid = value("pid");
    const auto started = value("started");
    const auto boot = value("boot");
    if (!name || !untitled || !edition || !time || !objects || !pid || !started || !boot)
        return std::nullopt;
    const auto unescaped = Unescaped(*name);
    if (!unescaped || unescaped->size() > kLongestName)
        return std::nullopt;
    d.name = *unescaped;
    if (*untitled != "0" && *untitled != "1")
        return std::nullopt;
    d.untitled = *untitled == "1";
    // Only an untitled drawing may have an empty name.
    if (!d.untitled && d.name.empty())
        return std::nullopt;
    if (*edition == "2.0")
        d.edition = ProgramEdition::Zolt20;
    else if (*edition == "1.5")
        d.edition = ProgramEdition::Zolt15;
    else
        return std::nullopt;
    const auto seconds = WholeNumber<std::int64_t>(*time);
    const auto count = WholeNumber<std::int32_t>(*objects);
    const auto processId = WholeNumber<std::int64_t>(*pid);
    const auto processStart = WholeNumber<std::uint64_t>(*started);
    // The process id must be positive and fit 32 bits because OwnerIsAlive narrows it to pid_t and
    // hands it to kill, where 0 or a negative number would address a group of processes.
    if (!seconds || !count || !processId || !processStart || *count < 0 || *processId <= 0 ||
        *processId > std::numeric_limits<std::int32_t>::max() || !IsBootId(*boot))
        return std::nullopt;
    d.time = *seconds;
    d.objects = *count;
    d.processId = *processId;
    d.processStart = *processStart;
    d.bootId = std::string(*boot);
    return d;
}

std::string UtcTimeText(std::int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm parts{};
    // gmtime_r fails when the year does not fit its int field; the epoch then stands in, so the
    // result is never empty.
    if (::gmtime_r(&t, &parts) == nullptr)
        return "1970-01-01T00:00:00Z";
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, length);
}

} // namespace zolt
