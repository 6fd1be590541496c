#pragma once

#include "editor/tools/Tool.h"

namespace zolt {

// Places a line of text where it is clicked (typing arrives with the text
// lines; until then the tool only shows the I-beam).
class TextTool final : public Tool {
public:
    CursorId Cursor() const override { return CursorId::IBeam; }
};

} // namespace zolt
