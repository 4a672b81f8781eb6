#pragma once
// The plan's element pool: every drawn thing is one PlanElement, addressed by a 16-bit index (-1 none),
// chained in one doubly linked list per layer. Free slots chain through LayerNext as layer 0.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/element_grid.h"
#include "model/element_kind.h"
#include "model/element_points.h"
#include "model/indices.h"
#include "model/pick_ranks.h"
#include "model/point.h"
#include "model/point_list.h"
#include "platform/check.h"
#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

// Flags word.
inline constexpr int16_t KindMask = 0x1F;
inline constexpr int16_t FlagSelected = 0x20;
inline constexpr int16_t FlagHidden = 0x40;
inline constexpr int16_t FlagMark = 0x80;
inline constexpr int16_t FlagDeleteMark = 0x100;
// Kind tests keep the hidden bit, so a hidden element matches no kind.
inline constexpr int16_t KindTestMask = 0x5F;

inline constexpr int kLayerHeadCount = 16;

struct PlanElement {
    // Provided, so that a new element is not cleared as a whole before its fields are set.
    PlanElement() noexcept {}

    ElementPoints Points;
    int16_t Count = 0;
    ElementIndex Link;
    ElementIndex GroupNext;
    ElementIndex GroupParent;
    ElementIndex LayerNext;
    ElementIndex LayerPrev;
    ElementIndex PickNext;
    LayerIndex Layer;
    int16_t Flags = 0;
    int16_t SubType = 0;
    int16_t Generated = 0;
    RecordIndex KindIndex;
    int32_t Work = 0;
    int16_t Extra = 0;

    // A hidden element's kind keeps the hidden bit and so is none of the named kinds.
    ElementKind Kind() const { return static_cast<ElementKind>(Flags & KindTestMask); }
    // The kind whether hidden or not.
    ElementKind StoredKind() const { return static_cast<ElementKind>(Flags & KindMask); }
    // Elements of the roof layers, the roof-side walls and the generated ones keep their floor in SubType.
    FloorIndex SubTypeFloor() const { return FloorIndex{SubType}; }
    void SetSubTypeFloor(FloorIndex floor) { SubType = floor.value(); }
};

// The first Count points, never more than the element holds: a file may give a vertex count beyond its
// points.
inline std::span<const Point> ElementVertices(const PlanElement& e) {
    return {e.Points.data(), std::min(static_cast<size_t>(std::max<int16_t>(e.Count, 0)), e.Points.size())};
}

struct ElementLayerHead {
    ElementIndex Head = kNoElement;
    // For the free list (entry 0): the high-water mark, the next never-used index.
    int16_t Count = 0;

    friend bool operator==(const ElementLayerHead&, const ElementLayerHead&) = default;
};

// The heads of the 16 layer lists (or pick lists), indexed by layer; an index outside 0..15 is a
// program fault.
struct LayerHeadTable {
    std::array<ElementLayerHead, kLayerHeadCount> Heads{};

    ElementLayerHead& operator[](LayerIndex layer) {
        KEST_CHECK(layer.value() >= 0 && layer.value() < kLayerHeadCount);
        return Heads[layer.slot()];
    }
    const ElementLayerHead& operator[](LayerIndex layer) const {
        KEST_CHECK(layer.value() >= 0 && layer.value() < kLayerHeadCount);
        return Heads[layer.slot()];
    }
    static constexpr size_t size() { return kLayerHeadCount; }
    auto begin() { return Heads.begin(); }
    auto end() { return Heads.end(); }
    auto begin() const { return Heads.begin(); }
    auto end() const { return Heads.end(); }
};

// Entry 15 is never used; a new plan leaves it at zero.
inline LayerHeadTable NewPlanLayerHeads() {
    LayerHeadTable heads;
    heads.Heads[kLayerHeadCount - 1] = ElementLayerHead{ElementIndex{0}, 0};
    return heads;
}

inline constexpr int16_t kNewPlanElementCapacity = 1000;
inline constexpr int16_t kElementGrowth = 100;
// The pool refuses to grow once its capacity is past this.
inline constexpr int16_t kElementCapacityLimit = 30000;

struct ElementStore {
    std::vector<PlanElement> ElementPool = std::vector<PlanElement>(kNewPlanElementCapacity + 1);
    int16_t ElementCapacity = kNewPlanElementCapacity;  // the upper index bound of the pool
    LayerHeadTable LayerHeads = NewPlanLayerHeads();
    LayerHeadTable PickHeads = NewPlanLayerHeads();
    // Kept by the store's own operations: WritePoints, the layer links, and Grid.Reset() where the pool
    // is replaced as a whole.
    ElementGrid Grid;
    // Kept by every writer of a pick list (Relisted), and Reset() where the pool is replaced as a whole.
    PickRanks Ranks;

    // The one way to the element behind an index: an index outside the pool (-1 among them) is a
    // program fault, never a quiet read of another slot.
    PlanElement& At(ElementIndex i) {
        KEST_CHECK(Holds(i));
        return ElementPool[i.slot()];
    }
    const PlanElement& At(ElementIndex i) const {
        KEST_CHECK(Holds(i));
        return ElementPool[i.slot()];
    }
    // The points of an element for writing, written before the next search: the grid re-files the
    // element on that search.
    PointList& WritePoints(ElementIndex i) {
        PointList& points = At(i).Points.list_;
        Grid.Moved(i);
        return points;
    }
    // The first Count points of an element for writing (see ElementVertices), on the same terms.
    std::span<Point> WriteVertices(ElementIndex i) {
        PlanElement& e = At(i);
        Grid.Moved(i);
        return {e.Points.list_.data(), ElementVertices(e).size()};
    }
    // For walks that stop at a damaged link instead of failing on it.
    bool Holds(ElementIndex i) const { return i.value() >= 0 && i.slot() < ElementPool.size(); }
};

// A slot for a new element, or kNoElement when the pool is full.
ElementIndex AllocElementSlot(Plan& plan);
// How many elements AllocElementSlot would still hand out, counted up to `upTo` at most: a command
// that makes several elements checks this first, so that it never stops half-way.
int32_t FreeElementSlots(const Plan& plan, int32_t upTo);
// A new hidden element linked at the head of `layer` (unlinked for kNoLayer), or kNoElement when the
// pool is full.
ElementIndex NewElement(Plan& plan, LayerIndex layer);
// Deletes one element with its kind record, texture marks and fixture use; kNoElement is ignored. The
// caller takes the element off every pick list first. The element is gone even when its estimation rows
// could not be deleted; that failure is returned.
platform::Status DeleteElement(Plan& plan, SheetRowStore& rows, ElementIndex index);

}  // namespace model
