#pragma once

#include "io/ObjectRegistry.h"
#include "io/StreamError.h"
#include "model/ObjectCollection.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zolt {

class StreamReader;
class StreamWriter;

// Reads object records up to the end word 0 and appends the objects to the
// drawing in file order; a stroke takes the brush-mark collection record that
// follows it. Stops at the first stream error and returns it: the objects
// read before it stay, the object being read when it happened is dropped.
// A file of more objects than a drawing holds stops with code -7 once the
// drawing is full.
// Counts in the file are never trusted for allocation. kept, when given, is
// called with each object once it is in the drawing, complete; nothing here
// changes it after.
using ObjectKept = std::function<void(DrawingObject&)>;
std::optional<StreamError> ReadObjects(StreamReader& reader, const ObjectRegistry& registry,
                                       Drawing& drawing, const ObjectKept& kept = {});

// Writes every object of the drawing in order (each stroke followed by its
// brush-mark collection record), then the end word 0. An object whose kind
// is not registered stops the writing with code -6. The writer is not
// flushed.
std::optional<StreamError> WriteObjects(StreamWriter& writer, const ObjectRegistry& registry,
                                        const Drawing& drawing);

// The same over bytes in memory.
std::optional<StreamError> ReadDrawing(std::span<const std::uint8_t> bytes,
                                       const ObjectRegistry& registry, Drawing& drawing);
std::optional<StreamError> WriteDrawing(const Drawing& drawing, const ObjectRegistry& registry,
                                        std::vector<std::uint8_t>& bytes);

} // namespace zolt
