// zoltcli eps IN.zld OUT.eps [--date YYYY-MM-DD]: the EPS export of the
// selected strokes, titled OUT as given.
#include "CliMessages.h"
#include "Commands.h"
#include "io/DrawingFile.h"
#include "io/EpsExport.h"
#include "io/ObjectRegistry.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <string_view>

namespace zolt::cli {

namespace {

CalendarDate FromYearMonthDay(const std::chrono::year_month_day& ymd) {
    const std::chrono::weekday wd{std::chrono::sys_days(ymd)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(wd.c_encoding())};
}

// The digits of text, all of them, as a number.
bool Digits(std::string_view text, unsigned& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && text[0] != '-' && result.ec == std::errc() && result.ptr == end;
}

// YYYY-MM-DD, a real calendar day.
bool ParseDate(std::string_view text, CalendarDate& date) {
    unsigned y = 0, m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text.substr(0, 4), y) ||
        !Digits(text.substr(5, 2), m) || !Digits(text.substr(8, 2), d))
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year(int(y)), std::chrono::month(m),
                                          std::chrono::day(d)};
    if (!ymd.ok())
        return false;
    date = FromYearMonthDay(ymd);
    return true;
}

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

} // namespace

int RunEps(const Arguments& args) {
    std::vector<std::string> files;
    CalendarDate date = Today();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--date") {
            if (i + 1 >= args.size() || !ParseDate(args[i + 1], date))
                return UsageError(kEpsUsage);
            ++i;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2)
        return UsageError(kEpsUsage);

    Drawing drawing;
    if (const auto error = LoadDrawingFile(files[0], ObjectRegistry::Edition20(), drawing)) {
        PrintStreamError(ProgramEdition::Zolt20, *error, files[0]);
        return kFileError;
    }
    const EpsResult result = ExportEps(drawing, files[1], date);
    if (!result.Ok()) {
        PrintMessage(kEpsMessageCaption, result.MessageText());
        return kFileError;
    }
    return kDone;
}

} // namespace zolt::cli
