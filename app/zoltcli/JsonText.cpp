/*
 * Writes a JSON value as one line of text by walking it recursively. JsonText starts with an empty
 * string, and Append chooses a branch by the value's type and adds to the end of that same string,
 * calling itself for members and items with the same Decimals. Names and string values share one
 * escaping routine. Numbers go through std::to_chars, whose output does not depend on the locale.
 */
#include "JsonText.h"

#include <charconv>
#include <cstdint>

namespace zolt::cli {

namespace {

void AppendString(const std::string& text, std::string& out) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        // Unsigned, because a plain char may be negative and a UTF-8 byte would then count as less
        // than 0x20.
        const auto b = std::uint8_t(ch);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += ch;
        } else if (b < 0x20 || b == 0x7F) {
            out += "\\u00";
            out += kHexDigits[b >> 4];
            out += kHexDigits[b & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
}

template <typename... Format> void AppendNumber(std::string& out, Format... format) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, format...);
    out.append(text, result.ptr);
}

// The value 90.0 gives "90" as Shortest and "90.0" as One.
void AppendDouble(double value, Decimals decimals, std::string& out) {
    if (decimals == Decimals::One)
        AppendNumber(out, value, std::chars_format::fixed, 1);
    else
        AppendNumber(out, value);
}

void Append(const Json& value, Decimals decimals, std::string& out) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [name, member] : value.items()) {
            out += first ? "" : ", ";
            first = false;
            AppendString(name, out);
            out += ": ";
            Append(member, decimals, out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json& item : value) {
            out += first ? "" : ", ";
            first = false;
            Append(item, decimals, out);
        }
        out += ']';
        break;
    }
    case Json::value_t::string:
        AppendString(value.get_ref<const std::string&>(), out);
        break;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_integer:
        AppendNumber(out, value.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        AppendNumber(out, value.get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        AppendDouble(value.get<double>(), decimals, out);
        break;
    // Covers null itself and the kinds that have no JSON text, such as binary.
    default:
        out += "null";
        break;
    }
}

} // namespace

std::string JsonText(const Json& value, Decimals decimals) {
    std::string out;
    Append(value, decimals, out);
    return out;
}

} // namespace zolt::cli
