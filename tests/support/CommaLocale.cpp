#include "support/CommaLocale.h"

#include <cstring>
#include <stdexcept>

namespace zolt::testing {

CommaLocale::CommaLocale() : previousC_(std::setlocale(LC_ALL, nullptr)) {
    if (!std::setlocale(LC_ALL, kName))
        return;
    try {
        previousGlobal_ = std::locale::global(std::locale(kName));
    } catch (const std::runtime_error&) {
        std::setlocale(LC_ALL, previousC_.c_str());
        return;
    }
    active_ = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

CommaLocale::~CommaLocale() {
    // Setting the global C++ locale sets the C locale as well: restore it last.
    std::locale::global(previousGlobal_);
    std::setlocale(LC_ALL, previousC_.c_str());
}

} // namespace zolt::testing
