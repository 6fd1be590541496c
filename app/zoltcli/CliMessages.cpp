/*
 * Prints captioned messages on standard error, the stream error form passing both its caption and
 * its text through PrintMessage.
 */
#include "CliMessages.h"

#include "io/StreamErrorMessage.h"

#include <cstdio>

namespace zolt::cli {

void PrintMessage(std::string_view caption, std::string_view text) {
    // The precision carries each length, since a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()),
                 text.data());
}

void PrintStreamError(ProgramEdition edition, const StreamError& error, std::string_view path) {
    PrintMessage(StreamErrorCaption(edition), StreamErrorMessage(edition, error, path));
}

} // namespace zolt::cli
