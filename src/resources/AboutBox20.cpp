#include "resources/AboutBox20.h"

#include "Version.h"
#include "resources/Strings20.h"

namespace zolt {

std::string AboutBoxTexts::AsMessage() const {
    return heading + "\n" + label + " " + version + "\n" + betaNote;
}

AboutBoxTexts AboutBox20() {
    return {std::string(texts::kAboutCaption), "ZOLT", "Version", kVersion, "(Early Beta version)"};
}

} // namespace zolt
