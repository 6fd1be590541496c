#pragma once

#include <string>

namespace zolt {

// The texts of the ABOUT_BOX dialog: its caption, the static texts around
// the version, and the whole as one message while no dialog engine shows
// the template.
struct AboutBoxTexts {
    std::string caption;  // "ZOLT - about"
    std::string heading;  // "ZOLT"
    std::string label;    // "Version"
    std::string version;  // control 200: "2.0"
    std::string betaNote; // "(Early Beta version)"

    std::string AsMessage() const;
};

AboutBoxTexts AboutBox20();

} // namespace zolt
