#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace zolt::testing {

// Runs the code under test in a German locale, where numbers are written with
// a decimal comma: both the C locale (what the C library's formatting and
// reading follow; the Qt adapter sets it from the environment) and the global C++
// locale (what new streams take). Both come back when the guard goes.
// Active() is false when the system has no such locale; tests then skip.
class CommaLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";

    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return active_; }

private:
    std::string previousC_;
    std::locale previousGlobal_;
    bool active_ = false;
};

} // namespace zolt::testing
