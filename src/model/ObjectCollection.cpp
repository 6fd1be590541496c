/*
 * Keeps drawing objects in a vector of owning pointers, so order in the vector is order in the
 * collection. Adding passes the limit check and then the capacity step; removing hands ownership
 * back to the caller, except in FreeAll. Lookups compare addresses, not contents.
 */
#include "model/ObjectCollection.h"

#include <algorithm>

namespace zolt {

void ObjectCollection::MakeRoomForOne() {
    // The capacity is a number kept beside the vector, which manages its own storage. With growth
    // 25, 100 becomes 125 and 16370 stops at 16380; a growth of 0 or less counts as 1.
    if (Count() >= capacity_)
        capacity_ = std::min(capacity_ + std::max(growth_, 1), kMaxItems);
}

bool ObjectCollection::Append(std::unique_ptr<DrawingObject> object) {
    // The parameter still owns the object, so returning here frees it.
    if (IsFull())
        return false;
    MakeRoomForOne();
    items_.push_back(std::move(object));
    return true;
}

bool ObjectCollection::Insert(std::int32_t i, std::unique_ptr<DrawingObject> object) {
    if (IsFull())
        return false;
    MakeRoomForOne();
    items_.insert(items_.begin() + i, std::move(object));
    return true;
}

std::int32_t ObjectCollection::PositionOf(const DrawingObject& object) const {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const auto& p) { return p.get() == &object; });
    return it == items_.end() ? -1 : std::int32_t(it - items_.begin());
}

std::unique_ptr<DrawingObject> ObjectCollection::Detach(const DrawingObject& object) {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const auto& p) { return p.get() == &object; });
    if (it == items_.end())
        return nullptr;
    // Ownership must leave the slot before the erase, which would otherwise destroy the object.
    std::unique_ptr<DrawingObject> detached = std::move(*it);
    items_.erase(it);
    return detached;
}

void ObjectCollection::FreeAll() {
    items_.clear();
}

std::unique_ptr<DrawingObject> ObjectCollection::Replace(std::int32_t i,
                                                         std::unique_ptr<DrawingObject> object) {
    // After the swap the parameter holds the former occupant. The index is not checked, so i must
    // be below Count().
    std::swap(items_[std::size_t(i)], object);
    return object;
}

std::unique_ptr<DrawingObject> ObjectCollection::TakeAt(std::int32_t i) {
    std::unique_ptr<DrawingObject> taken = std::move(items_[std::size_t(i)]);
    items_.erase(items_.begin() + i);
    return taken;
}

std::unique_ptr<DrawingObject> ObjectCollection::TakeFirst() {
    if (items_.empty())
        return nullptr;
    return TakeAt(0);
}

DrawingObject* ObjectCollection::FirstThat(const std::function<bool(const DrawingObject&)>& test) {
    // The search runs from index 0, so among several matches the backmost object wins.
    for (auto& p : items_)
        if (test(*p))
            return p.get();
    return nullptr;
}

void ObjectCollection::SelectAll() {
    for (auto& p : items_)
        p->SetSelected(true);
}

void ObjectCollection::DeselectAll() {
    for (auto& p : items_)
        p->SetSelected(false);
}

void ObjectCollection::ToggleAll() {
    for (auto& p : items_)
        p->ToggleSelected();
}

SelectionCounts CountSelected(const ObjectCollection& objects) {
    SelectionCounts counts;
    for (const DrawingObject& o : objects) {
        if (!o.IsSelected())
            continue;
        switch (o.Kind()) {
        case ObjectKind::Stroke:
            ++counts.strokes;
            break;
        case ObjectKind::TextLine:
            ++counts.textLines;
            break;
        case ObjectKind::Line:
            ++counts.lines;
            break;
        case ObjectKind::Rectangle:
        case ObjectKind::RoundRectangle:
        case ObjectKind::Ellipse:
            ++counts.shapes;
            break;
        // Selected objects of other kinds are not counted, so Total() can be 0 although something
        // is selected.
        default:
            break;
        }
    }
    return counts;
}

} // namespace zolt
