#include "io/SystemErrorText.h"

#include <cstring>
#include <locale.h>

namespace zolt {

namespace {

// The C locale as a handle of its own, freed when it goes.
class ClassicLocale {
public:
    ClassicLocale() : locale_(::newlocale(LC_ALL_MASK, "C", locale_t(0))) {}
    ~ClassicLocale() {
        if (locale_ != locale_t(0))
            ::freelocale(locale_);
    }
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

    locale_t Get() const { return locale_; }

private:
    locale_t locale_;
};

} // namespace

std::string SystemErrorText(int error) {
    const ClassicLocale classic;
    if (classic.Get() == locale_t(0))
        return std::strerror(error);
    return ::strerror_l(error, classic.Get());
}

} // namespace zolt
