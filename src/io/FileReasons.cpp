/*
 * Turns a file mode into a reason code and a reason code into words, so one int can carry either
 * an errno value or one of the program's own reasons.
 */
#include "io/FileReasons.h"

#include "io/SystemErrorText.h"

#include <sys/stat.h>

namespace zolt {

int NotRegularFileReason(unsigned mode) {
    if (S_ISREG(mode))
        return 0;
    if (S_ISDIR(mode))
        return kReasonIsFolder;
    if (S_ISFIFO(mode))
        return kReasonIsPipe;
    if (S_ISSOCK(mode))
        return kReasonIsSocket;
    return kReasonIsDevice; // character and block devices, and anything stranger
}

std::string FileReasonText(int reason) {
    switch (reason) {
    case kReasonIsFolder:
        return "it is a folder, not a file";
    case kReasonIsPipe:
        return "it is a pipe (FIFO), not a file";
    case kReasonIsDevice:
        return "it is a device, not a file";
    case kReasonIsSocket:
        return "it is a socket, not a file";
    default:
        // Every code not listed above is taken as an errno value.
        return SystemErrorText(reason);
    }
}

} // namespace zolt
