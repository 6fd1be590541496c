#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zolt::qt {

// --help and --version, answered before anything of the desktop starts so
// that they work where there is no display: the exit code when one of them
// was asked for, nothing otherwise. versionLine is printed as it stands.
std::optional<int> AnswerWithoutTheDesktop(int argc, char** argv, const char* usage,
                                           const std::string& versionLine);

// The application object's name, version and style as both editions set
// them; the program, not the last window closing, decides when it ends.
void SetUpApplication(const char* version);

// The arguments after the program's name as the system encodes names,
// decoded by Qt, as UTF-8 (Qt's own options already taken out).
std::vector<std::string> FileArguments();

} // namespace zolt::qt
