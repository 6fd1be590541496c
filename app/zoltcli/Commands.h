#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolt::cli {

// Each command gets its arguments after the command word and answers the
// exit code: 0 done, 1 usage error, 2 file or stream error; look answers 1
// too when no brush mark lies under the point.
using Arguments = std::vector<std::string>;

// The usage line of each command (after "zoltcli "), printed by the command
// on a usage error and listed by --help.
inline constexpr std::string_view kDumpUsage = "dump FILE.zld [--edition 15]";
inline constexpr std::string_view kResaveUsage = "resave IN.zld OUT.zld [--edition 15]";
inline constexpr std::string_view kEpsUsage = "eps IN.zld OUT.eps [--date YYYY-MM-DD]";
inline constexpr std::string_view kRenderUsage =
    "render IN.zld OUT.png [--size WxH] [--scroll X,Y] [--background INDEX]";
inline constexpr std::string_view kEditUsage =
    "edit IN.zld OUT.zld SCRIPT [--size WxH] [--edition 15]";
inline constexpr std::string_view kPrintUsage =
    "print IN.zld OUT.pdf [--scaling N] [--page A4|Letter]";
inline constexpr std::string_view kLookUsage = "look IN.zld X Y [--edition 15]";
inline constexpr std::string_view kThumbnailUsage = "thumbnail IN.zld OUT.png SIZE";
// replay's full usage, with every option, is kReplayUsage (ReplayOptions.h),
// shown by "zoltcli replay --help" and on a usage error.
inline constexpr std::string_view kReplayShortUsage = "replay SCRIPT OUT.zld [options]";

int RunDump(const Arguments& args);
int RunResave(const Arguments& args);
int RunEps(const Arguments& args);
int RunReplay(const Arguments& args);
int RunRender(const Arguments& args);
int RunEdit(const Arguments& args);
int RunPrint(const Arguments& args);
int RunLook(const Arguments& args);
int RunThumbnail(const Arguments& args);

} // namespace zolt::cli
