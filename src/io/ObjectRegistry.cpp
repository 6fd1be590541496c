/*
 * Builds the table that maps a stream identifier to its load and store routines, one table for
 * each edition. The factories fill it through Register, which keeps one entry per identifier, and
 * Find scans it in order. Entries made from an identifier alone keep null routines, so a caller
 * has to test the routine as well as the pointer.
 */
#include "io/ObjectRegistry.h"

#include "io/ObjectRecords.h"

#include <algorithm>

namespace zolt {

namespace {

constexpr std::uint16_t Id(ObjectKind kind) {
    return std::uint16_t(kind);
}

} // namespace

ObjectRegistry ObjectRegistry::Edition20() {
    ObjectRegistry r;
    r.Register({Id(ObjectKind::Collection)});
    r.Register({Id(ObjectKind::Stroke), LoadStroke, StoreStroke});
    r.Register({Id(ObjectKind::BrushMark)});
    r.Register({Id(ObjectKind::Rectangle), LoadRectShape, StoreShape});
    r.Register({Id(ObjectKind::RoundRectangle), LoadRoundRectShape, StoreShape});
    r.Register({Id(ObjectKind::Ellipse), LoadEllipseShape, StoreShape});
    r.Register({Id(ObjectKind::Line), LoadLine, StoreLine});
    r.Register({Id(ObjectKind::TextLine), LoadTextLine, StoreTextLine});
    return r;
}

ObjectRegistry ObjectRegistry::Edition15() {
    ObjectRegistry r;
    r.Register({Id(ObjectKind::Collection)});
    r.Register({Id(ObjectKind::Stroke), LoadStroke, StoreStroke});
    r.Register({Id(ObjectKind::BrushMark)});
    r.Register({Id(ObjectKind::TextLine), LoadTextLine, StoreTextLine});
    return r;
}

void ObjectRegistry::Register(const StreamKind& kind) {
    const auto it = std::find_if(kinds_.begin(), kinds_.end(),
                                 [&](const StreamKind& k) { return k.id == kind.id; });
    if (it != kinds_.end())
        *it = kind;
    else
        kinds_.push_back(kind);
}

// The pointer leads into kinds_, so a later Register that adds an entry may leave it dangling.
const StreamKind* ObjectRegistry::Find(std::uint16_t id) const {
    for (const StreamKind& k : kinds_)
        if (k.id == id)
            return &k;
    return nullptr;
}

} // namespace zolt
