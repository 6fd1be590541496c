#pragma once

#include <string_view>

// The messages of cutting and joining strokes (caption texts::kProgramName).
namespace zolt::texts {
inline constexpr std::string_view kCutNeedsRoom =
    "The stroke was not cut: the drawing holds too many objects to make room for its two parts "
    "(a drawing holds at most 16380).";
inline constexpr std::string_view kJoinTooManyMarks =
    "The strokes were not joined: together they have more than 16380 brush marks, the most a "
    "stroke can hold.";
} // namespace zolt::texts
