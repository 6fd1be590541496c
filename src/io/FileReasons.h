#pragma once

#include <string>

namespace zolt {

// Why a file cannot be read or written, as one int: the system's errno
// value, or one of the program's own reasons below, which lie far above
// every errno value. The program's reasons say that a path names something
// other than a regular file: such a thing is never read (a pipe would wait
// for a writer, a device may never end) and never replaced (replacing
// /dev/null with a file would break the system).
inline constexpr int kReasonIsFolder = 1001;
inline constexpr int kReasonIsPipe = 1002;
inline constexpr int kReasonIsDevice = 1003;
inline constexpr int kReasonIsSocket = 1004;

// 0 when the file mode (st_mode) is that of a regular file, else the reason
// above that fits it.
int NotRegularFileReason(unsigned mode);

// The reason in plain words: the system's words for an errno value ("No
// space left on device"), or the program's own ("it is a pipe (FIFO), not
// a file").
std::string FileReasonText(int reason);

} // namespace zolt
