#include "io/StreamErrorMessage.h"

#include "platform/Desktop.h"

#include <cstdio>

namespace zolt {

std::string StreamErrorCaption(ProgramEdition edition) {
    return edition == ProgramEdition::Zolt15 ? "ZOLT" : "ZOLT - stream error";
}

std::string StreamErrorText(ProgramEdition edition, const StreamError& error) {
    char figures[64];
    std::snprintf(figures, sizeof figures, "%2d, ErrorInfo = %6ld", int(error.code),
                  long(error.information));
    const char* lead =
        edition == ProgramEdition::Zolt15 ? "Stream error, error code = " : "Error code = ";
    return std::string(lead) + figures;
}

void StreamErrorReporter::Report(const StreamError& error) {
    if (reported_)
        return;
    reported_ = true;
    desktop_.ShowMessage(nullptr, StreamErrorText(edition_, error), StreamErrorCaption(edition_),
                         MessageButtons::Ok, MessageIcon::Exclamation);
}

} // namespace zolt
