#include "brush/BrushSetupCommands.h"

namespace zolt {

bool SetupUniformBrush(Desktop&, const Window&, BrushSettings&) {
    return false;
}
bool SetupVariableBrush(Desktop&, const Window&, BrushSettings&) {
    return false;
}

} // namespace zolt
