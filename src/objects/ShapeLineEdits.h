#pragma once

#include "model/ObjectParameters.h"
#include "model/Point.h"
#include "model/Real48.h"
#include "platform/Colour.h"

#include <cstdint>
#include <optional>

// What shapes and lines share of their editing operations.
namespace zolt::shapeline {

// The line size after an Alter: size + increment, stopping at 0. With no
// increment the size stays as it is (even a size below 0 from a file).
Real48 AlteredLineSize(Real48 size, std::int16_t increment);

// The line size a scaling by sx and sy percent gives, size * (|sx| + |sy|)
// / 2 / 100; nothing when that pen would be wider than the scaled bounds
// or higher than them (the object then refuses the scaling).
std::optional<double> ScaledLineSize(double size, const RealRect& bounds, double sx, double sy);

} // namespace zolt::shapeline
