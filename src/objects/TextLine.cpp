#include "objects/TextLine.h"

#include "model/BoundsAccumulator.h"
#include "model/ObjectCollection.h"
#include "model/Round.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zolt {

void TextLine::SetText(const std::string& newText) {
    const std::size_t n = std::min(newText.size(), kMaxCharacters);
    std::memcpy(text.data(), newText.data(), n);
    text[n] = '\0';
}

std::string TextLine::GetText() const {
    const auto zero = std::find(text.begin(), text.end(), '\0');
    return std::string(text.begin(), zero);
}

void TextLine::RecomputeBounds() {
    BoundsAccumulator box;
    for (const RealPoint& c : corners)
        box.Add(c.x, c.y);
    bounds = box.Get();
    CentreOnBounds();
}

void TextLine::Paint(Canvas& canvas, const IntRect& update) {
    (void)update;
    Draw(canvas, 1);
}

void TextLine::Draw(Canvas& canvas, std::int32_t printScale) {
    (void)printScale;
    canvas.SelectFont(font);
    canvas.SetTextColour(colour);
    canvas.TextOut(RoundPoint(anchor), GetText());
}

bool TextLine::DuplicateInto(ObjectCollection& collection, std::int16_t offset) {
    (void)offset;
    return collection.Append(std::make_unique<TextLine>(*this));
}

} // namespace zolt
