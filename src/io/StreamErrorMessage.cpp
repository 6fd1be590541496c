#include "io/StreamErrorMessage.h"

#include "model/NumberText.h"
#include "platform/Desktop.h"

namespace zolt {

std::string StreamErrorCaption(ProgramEdition edition) {
    return edition == ProgramEdition::Zolt15 ? "ZOLT" : "ZOLT - stream error";
}

std::string StreamErrorText(ProgramEdition edition, const StreamError& error) {
    const char* lead =
        edition == ProgramEdition::Zolt15 ? "Stream error, error code = " : "Error code = ";
    return lead + NumberTextRightAligned(error.code, 2) +
           ", ErrorInfo = " + NumberTextRightAligned(error.information, 6);
}

void StreamErrorReporter::Report(const StreamError& error) {
    if (reported_)
        return;
    reported_ = true;
    desktop_.ShowMessage(nullptr, StreamErrorText(edition_, error), StreamErrorCaption(edition_),
                         MessageButtons::Ok, MessageIcon::Exclamation);
}

} // namespace zolt
