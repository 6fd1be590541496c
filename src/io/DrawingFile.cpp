/*
 * Connects drawing files to the object stream: loading reads records straight into the drawing,
 * saving writes them through an AtomicFileWriter and commits last. Each step's failure ends the
 * work and is returned as a StreamError.
 */
#include "io/DrawingFile.h"

#include "io/FileHandle.h"
#include "io/ObjectStream.h"
#include "io/StreamReader.h"
#include "io/StreamWriter.h"

#include <cerrno>

namespace zolt {

std::optional<StreamError> LoadDrawingFile(const std::string& path, const ObjectRegistry& registry,
                                           Drawing& drawing, const ObjectKept& kept) {
    drawing.FreeAll();
    int reason = 0;
    FileHandle file = FileHandle::OpenForReading(path, reason);
    if (!file.IsOpen())
        return StreamError{StreamError::kCannotOpen, reason};
    StreamReader reader(file.Get());
    return ReadObjects(reader, registry, drawing, kept);
}

std::optional<StreamError> SaveDrawingFile(const std::string& path, const ObjectRegistry& registry,
                                           const Drawing& drawing) {
    AtomicFileWriter file;
    if (const int error = file.Open(path))
        return StreamError{StreamError::kCannotOpen, error};
    StreamWriter writer(file.Descriptor());
    if (std::optional<StreamError> error = WriteObjects(writer, registry, drawing))
        return error;
    // Flushed before Failed is asked, so that an error in writing the last records is seen before
    // Commit can replace the previous file.
    writer.Flush();
    if (writer.Failed())
        return writer.Error();
    // A full disk or quota is reported as a short write with reason 0; other errors, such as EIO,
    // keep their number.
    if (const int error = file.Commit())
        return StreamError{error == ENOSPC || error == EDQUOT ? StreamError::kShortWrite
                                                              : StreamError::kReadWriteFailed,
                           error == ENOSPC || error == EDQUOT ? 0 : error};
    return std::nullopt;
}

} // namespace zolt
