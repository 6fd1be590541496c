#pragma once

#include <string>
#include <vector>

namespace zolt::cli {

// Each command gets its arguments after the command word and answers the
// exit code: 0 done, 1 usage error, 2 file or stream error.
using Arguments = std::vector<std::string>;

int RunDump(const Arguments& args);
int RunResave(const Arguments& args);
int RunEps(const Arguments& args);
int RunReplay(const Arguments& args);
int RunRender(const Arguments& args);

} // namespace zolt::cli
