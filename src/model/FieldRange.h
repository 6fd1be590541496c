#pragma once

#include <cstdint>

namespace zolt {

// The whole numbers a dialog's number field accepts: lo to hi, both
// included.
struct FieldRange {
    std::int32_t lo;
    std::int32_t hi;
};

} // namespace zolt
