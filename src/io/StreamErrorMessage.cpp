/*
 * Turns a StreamError into the caption and text of a message box. The text has two lines: the
 * figures from StreamErrorText, then the file's name with a reason in plain words. The edition
 * alters the caption and the opening words, and through its registry decides whether a misplaced
 * type means damage or an object it cannot read. StreamErrorReporter puts the parts together and
 * shows them once.
 */
#include "io/StreamErrorMessage.h"

#include "io/FileReasons.h"
#include "io/ObjectRegistry.h"
#include "model/NumberText.h"
#include "model/ObjectCollection.h"
#include "platform/Desktop.h"

namespace zolt {

namespace {

// The name of the file itself, without its directories.
std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    // A path that ends in a slash has no last part and is returned whole; "a/b.zld" gives "b.zld".
    if (slash == std::string_view::npos || slash + 1 == path.size())
        return path;
    return path.substr(slash + 1);
}

// Whether the identifier is the stream type of anything the program writes
// in either edition.
bool IsProgramStreamType(std::int32_t id) {
    // A range test: it relies on the identifiers from Stroke to Line being one run, and a kind
    // numbered outside it would be reported as "not a drawing file".
    return id == std::int32_t(ObjectKind::Collection) ||
           (id >= std::int32_t(ObjectKind::Stroke) && id <= std::int32_t(ObjectKind::Line));
}

std::string Reason(ProgramEdition edition, const StreamError& error) {
    switch (error.code) {
    case StreamError::kReadWriteFailed:
    case StreamError::kCannotOpen:
        return FileReasonText(int(error.information));
    case StreamError::kEndOfFile:
        return "the file is incomplete or damaged";
    case StreamError::kShortWrite:
        return "the disk is full";
    case StreamError::kUnregisteredType:
        // Foreign identifiers are sorted out before the cast to 16 bits below, which could turn a
        // larger number into a registered one.
        if (!IsProgramStreamType(error.information))
            return "not a drawing file";
        // A type this edition knows, but not where it stands.
        if (ObjectRegistry::ForEdition(edition).IsRegistered(std::uint16_t(error.information)))
            return "the file is damaged";
        return "it holds objects this edition cannot read";
    case StreamError::kUnregisteredKind:
        return "it holds objects this edition cannot write";
    case StreamError::kTooManyObjects:
        return "too many objects";
    default:
        return "stream error";
    }
}

} // namespace

std::string StreamErrorCaption(ProgramEdition edition) {
    return edition == ProgramEdition::Zolt15 ? "ZOLT" : "ZOLT - stream error";
}

std::string StreamErrorText(ProgramEdition edition, const StreamError& error) {
    // This code gets a sentence instead of figures; the number in it is the limit itself, not
    // error.information.
    if (error.code == StreamError::kTooManyObjects) {
        const std::string most = NumberText(ObjectCollection::kMaxItems);
        return "The drawing holds more than " + most + " objects; only the first " + most +
               " were read.";
    }
    const char* lead =
        edition == ProgramEdition::Zolt15 ? "Stream error, error code = " : "Error code = ";
    // A code of -2 fills its two places exactly, while an information of 2 gets five spaces before
    // it.
    return lead + NumberTextRightAligned(error.code, 2) +
           ", ErrorInfo = " + NumberTextRightAligned(error.information, 6);
}

std::string StreamErrorFileLine(ProgramEdition edition, const StreamError& error,
                                std::string_view path) {
    return std::string(FileNameOf(path)) + ": " + Reason(edition, error);
}

std::string StreamErrorMessage(ProgramEdition edition, const StreamError& error,
                               std::string_view path) {
    return StreamErrorText(edition, error) + "\n" + StreamErrorFileLine(edition, error, path);
}

void StreamErrorReporter::Report(const StreamError& error) {
    if (reported_)
        return;
    // Set before the box is shown, so that a report arriving while it is open stays silent.
    reported_ = true;
    desktop_.ShowMessage(nullptr, StreamErrorMessage(edition_, error, path_),
                         StreamErrorCaption(edition_), MessageButtons::Ok,
                         MessageIcon::Exclamation);
}

} // namespace zolt
