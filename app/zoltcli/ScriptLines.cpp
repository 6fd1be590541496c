/*
 * Reads script files and breaks their lines into words and pointer values. ReadScriptFile bounds
 * how much is taken into memory, ScriptWords cuts a line into views, and ParsePointerWords turns
 * the words after a verb into numbers. Failures come back as values holding the message, so the
 * caller decides what to print.
 */
#include "ScriptLines.h"

#include "CliMessages.h"
#include "WholeNumber.h"
#include "io/FileHandle.h"
#include "io/FileReasons.h"
#include "model/NumberText.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt::cli {

namespace {

ScriptFileProblem CannotRead(const std::string& path, int reason) {
    return {"zoltcli: cannot read " + path + ": " + FileReasonText(reason), kFileError};
}

ScriptFileProblem TooLarge(const std::string& path) {
    return {path + ": the script is larger than " + NumberText(std::int32_t(kMostScriptBytes)) +
                " bytes (4 MB), the most a script may hold",
            kUsageError};
}

} // namespace

std::variant<std::string, ScriptFileProblem> ReadScriptFile(const std::string& path) {
    int reason = 0;
    const FileHandle file = FileHandle::OpenForReading(path, reason);
    if (!file.IsOpen())
        return CannotRead(path, reason);
    struct stat st {};
    // This spares reading a file already known to be too large. If fstat fails, the limit is still
    // kept by the count after the loop.
    if (::fstat(file.Get(), &st) == 0 && std::uint64_t(st.st_size) > kMostScriptBytes)
        return TooLarge(path);
    // Read one byte past the limit, so that a file grown since is caught too.
    std::string text(kMostScriptBytes + 1, '\0');
    std::size_t have = 0;
    while (have < text.size()) {
        // A read may deliver less than asked for, so it is repeated, each time behind the bytes
        // already held, until the end of the file or a full buffer.
        const ssize_t got = ::read(file.Get(), text.data() + have, text.size() - have);
        // A signal interrupted the call before any data came, which is no error of the file.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return CannotRead(path, errno);
        if (got == 0)
            break;
        have += std::size_t(got);
    }
    if (have > kMostScriptBytes)
        return TooLarge(path);
    text.resize(have);
    return text;
}

// The words are views into the caller's text, which must outlive them. A "#" cuts the line even
// inside a word: "up#1 2" gives just "up".
std::vector<std::string_view> ScriptWords(std::string_view line) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsScriptBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsScriptBlank(line[i]))
            ++i;
        // Blanks at the end of the line leave start and i equal, and no empty word is added.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::variant<PointerWords, std::string> ParsePointerWords(std::string_view verb,
                                                          std::span<const std::string_view> words) {
    // Five words are refused, because a TX without its TY is no complete tilt.
    if (words.size() != 3 && words.size() != 4 && words.size() != 6)
        return std::string(verb) + " expects T X Y [P [TX TY]]";
    // Read as long long, as the upper limit does not fit a signed 32-bit number; after the check
    // the cast to 32 bits loses nothing.
    const auto tick = WholeNumberIn<long long>(words[0], 0, 4294967295LL);
    if (!tick)
        return "time '" + std::string(words[0]) + "' is not a millisecond count (0-4294967295)";
    const auto x = WholeNumberIn<int>(words[1], -32768, 32767);
    const auto y = WholeNumberIn<int>(words[2], -32768, 32767);
    if (!x || !y)
        return std::string("X and Y must be whole numbers between -32768 and 32767");
    PointerWords pointer{std::uint32_t(*tick), {*x, *y}, std::nullopt};
    if (words.size() == 3)
        return pointer;
    const auto pressure = DecimalIn(words[3], 0.0, 1.0);
    if (!pressure)
        return "pressure '" + std::string(words[3]) + "' is not a number from 0 to 1";
    // The pen takes the same position as the pointer, and a tilt of 0 unless both angles follow.
    PenState pen{double(*x), double(*y), *pressure, 0.0, 0.0};
    if (words.size() == 6) {
        const auto tiltX = DecimalIn(words[4], -90.0, 90.0);
        const auto tiltY = DecimalIn(words[5], -90.0, 90.0);
        if (!tiltX || !tiltY)
            return std::string("TX and TY must be degrees from -90 to 90");
        pen.tiltX = *tiltX;
        pen.tiltY = *tiltY;
    }
    pointer.pen = pen;
    return pointer;
}

} // namespace zolt::cli
