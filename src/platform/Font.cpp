/*
 * Copies a font's face name between its fixed array and a string.
 */
#include "platform/Font.h"

#include <algorithm>
#include <cstring>

namespace zolt {

std::string LogicalFont::FaceName() const {
    const auto end = std::find(faceName.begin(), faceName.end(), '\0');
    return std::string(faceName.begin(), end);
}

void LogicalFont::SetFaceName(const std::string& name) {
    faceName.fill('\0');
    // The last byte stays zero as terminator: a 40-byte name keeps 31.
    const std::size_t n = std::min(name.size(), faceName.size() - 1);
    std::memcpy(faceName.data(), name.data(), n);
}

} // namespace zolt
