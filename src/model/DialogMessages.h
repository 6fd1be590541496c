#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class DialogControls;

// The messages of the checked dialog fields. Each is shown in a message box
// captioned "Data error" with the warning icon and an OK button.
namespace texts {
inline constexpr std::string_view kDataErrorCaption = "Data error";
inline constexpr std::string_view kNumberRangeMessage = "Number must be between %ld and %ld";
inline constexpr std::string_view kTextEmptyMessage = "Text must have at least 1 character";
inline constexpr std::string_view kMinMaxMessage =
    "Maximum value must be greater than minimum value";
} // namespace texts

// "Number must be between lo and hi".
std::string NumberRangeMessage(std::int32_t lo, std::int32_t hi);

// Shows one of the messages above over the running dialog.
void ShowDataError(DialogControls& controls, std::string_view message);

} // namespace zolt
