#pragma once

#include <string_view>

namespace zolt {

// The string table entries the drawing windows of both editions load.
inline constexpr int kStringUntitled = 2;
inline constexpr int kStringSaveQuestion = 11;

// The text of a string table entry; empty for an unknown id.
std::string_view LoadSharedString(int id);

// The program's window titles and message texts.
namespace texts {
inline constexpr std::string_view kProgramName = "ZOLT";
inline constexpr std::string_view kUntitled = "   <untitled>";
inline constexpr std::string_view kSaveQuestion = "Do you want to save?";
inline constexpr std::string_view kOverwriteQuestion = "This file already exists - overwrite it?";
inline constexpr std::string_view kDrawingFull =
    "The drawing is full: it holds 16380 objects, the most a drawing can hold. The last object "
    "was not added.";
inline constexpr std::string_view kAboutCaption = "ZOLT - about";
// "The preferences file " PATH " could not be read (" REASON "): ..."
inline constexpr std::string_view kPreferencesNotRead = "The preferences file ";
inline constexpr std::string_view kPreferencesNotReadWhy = " could not be read (";
inline constexpr std::string_view kPreferencesNotReadThen = "): the default preferences are used.";
// "The preferences could not be saved in " PATH " (" REASON "): ..."
inline constexpr std::string_view kPreferencesNotSaved = "The preferences could not be saved in ";
inline constexpr std::string_view kPreferencesNotSavedThen = "): they hold until the program ends.";
} // namespace texts

} // namespace zolt
