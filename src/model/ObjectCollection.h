#pragma once

#include "model/DrawingObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zolt {

// An ordered, growable collection of drawing objects that owns them: the
// drawing (back to front: index 0 is painted first), the undo copies and the
// paste buffer. It holds at most 16,380 objects; it keeps the capacity and
// growth step the drawing file knows collections by.
class ObjectCollection {
public:
    static constexpr std::int32_t kMaxItems = 16380;

    explicit ObjectCollection(std::int32_t capacity = 100, std::int32_t growth = 25)
        : capacity_(capacity), growth_(growth) {}

    ObjectCollection(ObjectCollection&&) = default;
    ObjectCollection& operator=(ObjectCollection&&) = default;

    // Takes the object; false (and the object is freed) when the collection
    // already holds the most it can.
    [[nodiscard]] bool Append(std::unique_ptr<DrawingObject> object);
    // Takes the object and puts it at position i (0 to Count()), the objects
    // from i on moving up one; refused as Append refuses, and the capacity
    // grows as it does for Append.
    [[nodiscard]] bool Insert(std::int32_t i, std::unique_ptr<DrawingObject> object);
    bool IsFull() const { return Count() >= kMaxItems; }

    std::int32_t Count() const { return std::int32_t(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    std::int32_t Capacity() const { return capacity_; }
    std::int32_t Growth() const { return growth_; }

    DrawingObject& At(std::int32_t i) { return *items_[std::size_t(i)]; }
    const DrawingObject& At(std::int32_t i) const { return *items_[std::size_t(i)]; }
    DrawingObject& Last() { return *items_.back(); }
    // Where object stands, or -1 when the collection does not hold it.
    std::int32_t PositionOf(const DrawingObject& object) const;

    // Removes the object and gives it back to the caller (null if absent).
    std::unique_ptr<DrawingObject> Detach(const DrawingObject& object);
    // Removes and frees every object.
    void FreeAll();
    // Puts object in place of the one at i and gives that one back.
    std::unique_ptr<DrawingObject> Replace(std::int32_t i, std::unique_ptr<DrawingObject> object);
    // Removes the object at i and gives it back.
    std::unique_ptr<DrawingObject> TakeAt(std::int32_t i);
    // Removes the first object and gives it back (null when empty).
    std::unique_ptr<DrawingObject> TakeFirst();

    DrawingObject* FirstThat(const std::function<bool(const DrawingObject&)>& test);

    // Iteration yields DrawingObject& in order.
    struct Iterator {
        std::vector<std::unique_ptr<DrawingObject>>::const_iterator it;
        DrawingObject& operator*() const { return **it; }
        Iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return it != o.it; }
    };
    Iterator begin() const { return {items_.begin()}; }
    Iterator end() const { return {items_.end()}; }

    // Selection helpers.
    void SelectAll();
    void DeselectAll();
    void ToggleAll();

private:
    // One growth step when an object arrives at a full capacity.
    void MakeRoomForOne();

    std::vector<std::unique_ptr<DrawingObject>> items_;
    std::int32_t capacity_;
    std::int32_t growth_;
};

using Drawing = ObjectCollection;

// How many selected objects of each kind a collection holds.
struct SelectionCounts {
    std::int32_t strokes = 0;
    std::int32_t shapes = 0; // rectangles, rounded rectangles and ellipses
    std::int32_t lines = 0;
    std::int32_t textLines = 0;

    std::int32_t Total() const { return strokes + shapes + lines + textLines; }
};

SelectionCounts CountSelected(const ObjectCollection& objects);

} // namespace zolt
