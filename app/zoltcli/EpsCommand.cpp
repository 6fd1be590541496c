// zoltcli eps IN.zld OUT.eps [--date YYYY-MM-DD]: the EPS export of the
// selected strokes, titled OUT as given.
#include "CliMessages.h"
#include "Commands.h"
#include "io/DrawingFile.h"
#include "io/EpsExport.h"
#include "io/ObjectRegistry.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace zolt::cli {

namespace {

CalendarDate FromYearMonthDay(const std::chrono::year_month_day& ymd) {
    const std::chrono::weekday wd{std::chrono::sys_days(ymd)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(wd.c_encoding())};
}

// YYYY-MM-DD, a real calendar day.
bool ParseDate(const std::string& text, CalendarDate& date) {
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3)
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(m),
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
        PrintStreamError(ProgramEdition::Zolt20, *error);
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
