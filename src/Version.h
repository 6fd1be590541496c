/*
 * Holds the program's version strings, 2.0 and 1.5, as constants.
 */
#pragma once

namespace zolt {

inline constexpr const char* kVersion = "2.0";
inline constexpr const char* kVersion15 = "1.5";

} // namespace zolt
