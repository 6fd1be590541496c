#pragma once

#include <cstdint>

namespace zolt {

// Which of the two programs is running: the kinds its drawing files know and
// the wording of its stream error message depend on it.
enum class ProgramEdition : std::uint8_t { Zolt20, Zolt15 };

} // namespace zolt
