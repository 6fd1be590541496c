/*
 * Builds the range message from its template and shows data errors in one common form.
 */
#include "model/DialogMessages.h"

#include "model/NumberText.h"
#include "platform/DialogSession.h"

namespace zolt {

std::string NumberRangeMessage(std::int32_t lo, std::int32_t hi) {
    std::string text(texts::kNumberRangeMessage);
    const std::string_view placeholder = "%ld";
    // The template must hold both placeholders, as replace throws when find has found nothing.
    const std::size_t first = text.find(placeholder);
    text.replace(first, placeholder.size(), NumberText(lo));
    // With 1 and 50, the text now reads "between 1 and %ld", so this finds the upper limit's
    // place.
    const std::size_t second = text.find(placeholder, first);
    text.replace(second, placeholder.size(), NumberText(hi));
    return text;
}

void ShowDataError(DialogControls& controls, std::string_view message) {
    controls.ShowMessage(message, texts::kDataErrorCaption, MessageButtons::Ok,
                         MessageIcon::Exclamation);
}

} // namespace zolt
