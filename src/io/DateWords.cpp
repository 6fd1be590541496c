/*
 * Builds a date sentence from name tables, the day with its suffix, and the year.
 */
#include "io/DateWords.h"

#include "model/NumberText.h"

namespace zolt {

namespace {

constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                   "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};

} // namespace

const char* OrdinalSuffix(int day) {
    if (day >= 11 && day <= 19)
        return "th.";
    // The second remainder brings negative days into 0 to 9 as well: -1 gives 9, so "th.".
    switch (((day % 10) + 10) % 10) {
    case 1:
        return "st.";
    case 2:
        return "nd.";
    case 3:
        return "rd.";
    default:
        return "th.";
    }
}

std::string DateInWords(const CalendarDate& date) {
    // Weekdays count from 0 and months from 1; a number outside its table leaves the word empty
    // rather than reading past the end.
    const char* weekday = date.weekday >= 0 && date.weekday <= 6 ? kWeekdays[date.weekday] : "";
    const char* month = date.month >= 1 && date.month <= 12 ? kMonths[date.month - 1] : "";
    return std::string(weekday) + ", the " + NumberText(date.day) + OrdinalSuffix(date.day) +
           " of " + month + ", " + NumberTextRightAligned(date.year, 4) + ".";
}

} // namespace zolt
