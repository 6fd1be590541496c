#pragma once

#include <string_view>

namespace zolt {

// The texts of the 1.5 edition.
namespace texts15 {
inline constexpr std::string_view kProgramTitle = "ZOLT";
inline constexpr std::string_view kUntitled = "   <untitled>";
inline constexpr std::string_view kNoTimers = "No more system timers available";
inline constexpr std::string_view kTimerCaption = "ERROR";
inline constexpr std::string_view kStartCaption = "Application Execution Error";
inline constexpr std::string_view kBadColourDepth =
    "No valid value detected for bits per pixel on graphics card";
inline constexpr std::string_view kVersion = "1.5 ";
// The anchor of this edition's section in the manual, where View Manual opens it.
inline constexpr std::string_view kManualSection = "zolt15";
} // namespace texts15

// The hint of panel button b (0..25), string table entries 48 + b; empty for
// any other b.
std::string_view PanelHint(int button);

} // namespace zolt
