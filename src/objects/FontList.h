#pragma once

#include "platform/Font.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// The installed font faces the text dialogs offer, built once at start-up
// from what the desktop lists: every face once (of faces with the same name
// the first listed is kept) and sorted by face name in byte order, so
// "Zapf" comes before "abc".
class FontList {
public:
    FontList() = default;
    explicit FontList(const std::vector<FontFace>& installed);

    bool IsEmpty() const { return faces_.empty(); }
    std::size_t Count() const { return faces_.size(); }
    const FontFace& At(std::size_t index) const { return faces_.at(index); }
    const std::vector<FontFace>& Faces() const { return faces_; }

    // The position of the face with this name (Windows character set), or
    // -1.
    int IndexOf(std::string_view faceName) const;

    // The face names in list order, in UTF-8 as a list box shows them.
    std::vector<std::string> DisplayNames() const;

private:
    std::vector<FontFace> faces_;
};

} // namespace zolt
