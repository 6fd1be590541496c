// zoltcli eps IN.zld OUT.eps [--date YYYY-MM-DD]: the EPS export of the
// selected strokes, titled OUT as given.
#include "CliMessages.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "WholeNumber.h"
#include "io/DrawingFile.h"
#include "io/EpsExport.h"
#include "io/FileHandle.h"
#include "io/FileReasons.h"
#include "io/ObjectRegistry.h"

#include <chrono>
#include <ctime>
#include <string_view>
#include <unistd.h>

namespace zolt::cli {

namespace {

CalendarDate FromYearMonthDay(const std::chrono::year_month_day& ymd) {
    const std::chrono::weekday wd{std::chrono::sys_days(ymd)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(wd.c_encoding())};
}

// YYYY-MM-DD, a real calendar day.
bool ParseDate(std::string_view text, CalendarDate& date) {
    unsigned y = 0, m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !WholeNumber(text.substr(0, 4), y) || !WholeNumber(text.substr(5, 2), m) ||
        !WholeNumber(text.substr(8, 2), d))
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

// The export of the selected strokes on standard output, titled "-".
int ExportToStandardOutput(const Drawing& drawing, const CalendarDate& date) {
    if (CountSelectedStrokes(drawing) == 0) {
        EpsResult nothing;
        nothing.outcome = EpsOutcome::NoStrokeSelected;
        PrintMessage(kEpsMessageCaption, nothing.MessageText());
        return kFileError;
    }
    int reason = 0;
    WriteEps(drawing, kStandardOutput, date, [&](std::string_view piece) {
        if (reason == 0)
            reason = WriteAll(STDOUT_FILENO, piece);
    });
    if (reason != 0) {
        PrintMessage("zoltcli", "cannot write standard output: " + FileReasonText(reason));
        return kFileError;
    }
    return kDone;
}

} // namespace

int RunEps(const Arguments& args) {
    CalendarDate date = Today();
    const auto parsed = ParseFilesAndOptions(
        args, 2, {{"--date", [&](const std::string& v) { return ParseDate(v, date); }}},
        OtherOptions::AreFileNames);
    if (!parsed)
        return UsageError(kEpsUsage);
    const std::vector<std::string>& files = *parsed;

    if (!OutputIsNoInput(files[1], {files[0]}))
        return kFileError;

    Drawing drawing;
    if (const auto error = LoadDrawingFile(files[0], ObjectRegistry::Edition20(), drawing)) {
        PrintStreamError(ProgramEdition::Zolt20, *error, files[0]);
        return kFileError;
    }
    if (IsStandardOutput(files[1]))
        return ExportToStandardOutput(drawing, date);
    const EpsResult result = ExportEps(drawing, files[1], date);
    if (!result.Ok()) {
        PrintMessage(kEpsMessageCaption, result.MessageText());
        return kFileError;
    }
    return kDone;
}

} // namespace zolt::cli
