/*
 * Looks up the shared texts by id; a new entry needs a case here besides its constant.
 */
#include "resources/SharedStrings.h"

namespace zolt {

std::string_view LoadSharedString(int id) {
    switch (id) {
    case kStringUntitled:
        return texts::kUntitled;
    case kStringSaveQuestion:
        return texts::kSaveQuestion;
    default:
        return {};
    }
}

} // namespace zolt
