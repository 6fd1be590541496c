// zoltcli eps IN.zld OUT.eps [--date YYYY-MM-DD]: the EPS export of the
// selected strokes, titled OUT as given.
#include "CliMessages.h"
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
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace zolt::cli {

namespace {

// The weekday is worked out from the day count, with Sunday as 0 and Saturday as 6, the same
// numbering that tm_wday gives in Today.
CalendarDate FromYearMonthDay(const std::chrono::year_month_day& ymd) {
    const std::chrono::weekday wd{std::chrono::sys_days(ymd)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(wd.c_encoding())};
}

// YYYY-MM-DD, a real calendar day.
bool ParseDate(std::string_view text, CalendarDate& date) {
    unsigned y = 0, m = 0, d = 0;
    // The length is tested first, so the indexing and the substr calls after it stay inside the
    // text. The digits are taken from positions 0 to 3, 5 to 6 and 8 to 9.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !WholeNumber(text.substr(0, 4), y) || !WholeNumber(text.substr(5, 2), m) ||
        !WholeNumber(text.substr(8, 2), d))
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year(int(y)), std::chrono::month(m),
                                          std::chrono::day(d)};
    // Month 13 or day 30 of February passes the digit checks and is refused here. date is written
    // only after this, so a failure leaves it as it was.
    if (!ymd.ok())
        return false;
    date = FromYearMonthDay(ymd);
    return true;
}

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 1 become year 2024 and month 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

struct EpsRequest {
    std::string in;
    std::string out;
    std::optional<CalendarDate> date; // today unless given
};

// The export of the selected strokes on standard output, titled "-".
int ExportToStandardOutput(const Drawing& drawing, const CalendarDate& date) {
    // Tested before the first write, so that an empty selection puts nothing on standard output.
    // The EpsResult is made only to get its message text.
    if (CountSelectedStrokes(drawing) == 0) {
        EpsResult nothing;
        nothing.outcome = EpsOutcome::NoStrokeSelected;
        PrintMessage(kEpsMessageCaption, nothing.MessageText());
        return kFileError;
    }
    int reason = 0;
    WriteEps(drawing, kStandardOutput, date, [&](std::string_view piece) {
        // After the first failed write the remaining pieces are skipped, and reason keeps the
        // cause of that first failure.
        if (reason == 0)
            reason = WriteAll(STDOUT_FILENO, piece);
    });
    if (reason != 0) {
        PrintMessage("zoltcli", "cannot write standard output: " + FileReasonText(reason));
        return kFileError;
    }
    return kDone;
}

int Eps(const EpsRequest& request) {
    const CalendarDate date = request.date.value_or(Today());
    // Checked before the drawing is read, so a clash between the two paths ends the command with
    // nothing loaded or written.
    if (!OutputIsNoInput(request.out, {request.in}))
        return kFileError;

    Drawing drawing;
    if (const auto error = LoadDrawingFile(request.in, ObjectRegistry::Edition20(), drawing)) {
        PrintStreamError(ProgramEdition::Zolt20, *error, request.in);
        return kFileError;
    }
    if (IsStandardOutput(request.out))
        return ExportToStandardOutput(drawing, date);
    const EpsResult result = ExportEps(drawing, request.out, date);
    if (!result.Ok()) {
        PrintMessage(kEpsMessageCaption, result.MessageText());
        return kFileError;
    }
    return kDone;
}

} // namespace

CommandRun AddEpsCommand(CLI::App& program) {
    // Shared because the request must outlive this function: the arguments are stored into it
    // during parsing, and the returned function reads it afterwards.
    auto request = std::make_shared<EpsRequest>();
    CLI::App& command =
        AddCommand(program, "eps",
                   "Writes the selected strokes of IN as Encapsulated PostScript to OUT, titled\n"
                   "with OUT as given, as File > Save (PostScript format) does.\n");
    AddArgument(command, "IN.zld", request->in, "The drawing.");
    AddArgument(command, "OUT.eps", request->out, "The export (\"-\": standard output).");
    AddValueOption(command, "--date", "YYYY-MM-DD",
                   "The creation date written into the file (today unless given).",
                   [request](const std::string& v) {
                       CalendarDate date;
                       // On a bad date the callback answers false and request->date stays empty.
                       if (!ParseDate(v, date))
                           return false;
                       request->date = date;
                       return true;
                   });
    // The fields are still unfilled at this point. Eps reads them only when the returned function
    // is called, which must be after parsing.
    return [request] { return Eps(*request); };
}

} // namespace zolt::cli
