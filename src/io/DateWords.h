#pragma once

#include "platform/Clock.h"

#include <string>

namespace zolt {

// The date as the EPS header writes it: "Monday, the 21st. of Dec., 2026."
// (weekday name, ", the ", day and ordinal suffix, " of ", month
// abbreviation, ", ", the year right-aligned in 4, ".").
std::string DateInWords(const CalendarDate& date);

// "st.", "nd.", "rd." or "th." for a day of the month (11 to 19 take "th.").
const char* OrdinalSuffix(int day);

} // namespace zolt
