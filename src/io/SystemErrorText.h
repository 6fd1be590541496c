#pragma once

#include <string>

namespace zolt {

// The system's words for an errno value ("No such file or directory"), in
// English whatever the user's locale, like every other text of the program.
std::string SystemErrorText(int error);

} // namespace zolt
