#include "ArgumentValues.h"

#include "WholeNumber.h"

namespace zolt::cli {

namespace {

constexpr int kLargestSide = 16384;

} // namespace

bool ParseEdition(const std::string& value, ProgramEdition& edition) {
    if (value == "15") {
        edition = ProgramEdition::Zolt15;
        return true;
    }
    if (value == "20") {
        edition = ProgramEdition::Zolt20;
        return true;
    }
    return false;
}

bool ParsePair(std::string_view text, char separator, int& a, int& b) {
    const std::size_t at = text.find(separator);
    return at != std::string_view::npos && WholeNumber(text.substr(0, at), a) &&
           WholeNumber(text.substr(at + 1), b);
}

std::optional<IntSize> ParseSize(std::string_view text) {
    int w = 0, h = 0;
    if (!ParsePair(text, 'x', w, h) || w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
        return std::nullopt;
    return IntSize{w, h};
}

} // namespace zolt::cli
