/*
 * Keeps one sorted list of distinct font faces, whose positions serve as indices for lookups and
 * list boxes alike.
 */
#include "objects/FontList.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace zolt {

FontList::FontList(const std::vector<FontFace>& installed) {
    faces_.reserve(installed.size());
    // IndexOf scans the faces kept so far, so a repeated name finds its earlier entry and is
    // dropped.
    for (const FontFace& face : installed)
        if (IndexOf(face.font.FaceName()) < 0)
            faces_.push_back(face);
    // std::string compares its characters as unsigned bytes.
    std::stable_sort(faces_.begin(), faces_.end(), [](const FontFace& a, const FontFace& b) {
        return a.font.FaceName() < b.font.FaceName();
    });
}

int FontList::IndexOf(std::string_view faceName) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].font.FaceName() == faceName)
            return int(i);
    return -1;
}

// Follows the order of faces_, so the name at position i belongs to At(i).
std::vector<std::string> FontList::DisplayNames() const {
    std::vector<std::string> names;
    names.reserve(faces_.size());
    for (const FontFace& face : faces_)
        names.push_back(Cp1252ToUtf8(face.font.FaceName()));
    return names;
}

} // namespace zolt
