#pragma once

#include "io/ProgramEdition.h"
#include "model/DrawingObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zolt {

class StreamReader;
class StreamWriter;

// One registered stream type: its identifier and, for drawing objects, the
// load constructor (reads the record body into a new object; a stroke comes
// back without marks) and the store routine (writes the record body; a
// stroke's marks are not part of it). The collection (50) and the brush
// mark (101) are registered without them: the stroke's collection record
// reads and writes them.
struct StreamKind {
    using LoadConstructor = std::unique_ptr<DrawingObject> (*)(StreamReader& reader);
    using StoreRoutine = void (*)(StreamWriter& writer, const DrawingObject& object);

    std::uint16_t id = 0;
    LoadConstructor load = nullptr;
    StoreRoutine store = nullptr;
};

// The stream types a program knows. Build it once at start-up and pass it to
// every load and save.
class ObjectRegistry {
public:
    // Collection 50, Stroke 100, BrushMark 101, RectShape 103,
    // RoundRectShape 104, EllipseShape 105, Line 106, TextLine 102.
    static ObjectRegistry Edition20();
    // Collection 50, Stroke 100, BrushMark 101, TextLine 102.
    static ObjectRegistry Edition15();
    static ObjectRegistry ForEdition(ProgramEdition edition) {
        return edition == ProgramEdition::Zolt15 ? Edition15() : Edition20();
    }

    // A later registration of the same identifier replaces the earlier one.
    void Register(const StreamKind& kind);
    // The registration of the identifier, or null when it is not registered.
    const StreamKind* Find(std::uint16_t id) const;
    bool IsRegistered(std::uint16_t id) const { return Find(id) != nullptr; }

private:
    std::vector<StreamKind> kinds_;
};

} // namespace zolt
