#pragma once

#include "io/ObjectRegistry.h"
#include "io/ObjectStream.h"
#include "io/StreamError.h"
#include "model/ObjectCollection.h"

#include <optional>
#include <string>

namespace zolt {

// Loads a drawing file (.ZLD). The drawing is emptied first, then the file
// is opened for reading only (a read-only file opens) and its objects are
// appended in file order. Returns the stream's first error, if any: a file
// that cannot be opened gives code -2 and leaves the drawing empty, and so
// does a path that names no regular file (a pipe, a device, a folder: see
// FileHandle::OpenForReading), which is never read and never waited on; a
// truncated or damaged file keeps the objects read before the failing
// record. Show the error with a StreamErrorReporter. kept is called with
// each object as it is kept (see ReadObjects).
std::optional<StreamError> LoadDrawingFile(const std::string& path, const ObjectRegistry& registry,
                                           Drawing& drawing, const ObjectKept& kept = {});

// Saves the drawing to path without ever destroying the previous file: the
// records go to a temporary file in the same directory, which is flushed,
// synced and then renamed over path. On any failure the temporary file is
// removed, the previous file stays as it was and the error is returned (the
// caller keeps the drawing marked modified). A file the user may not write
// fails as one that cannot be created (code -2, EACCES), and so does a
// target that is not a regular file (a device, a pipe, a folder), which is
// never replaced; through a symbolic link the file it points to is replaced
// and the link stays.
std::optional<StreamError> SaveDrawingFile(const std::string& path, const ObjectRegistry& registry,
                                           const Drawing& drawing);

} // namespace zolt
