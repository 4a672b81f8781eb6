#include "model/element_store.h"

#include "model/change_stamps.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "model/textures/texture_marks.h"

namespace model {

namespace {

PlanElement& At(Plan& plan, int16_t index) {
    return plan.elements.ElementPool[static_cast<size_t>(index)];
}

void LinkAtLayerHead(Plan& plan, int16_t index, int16_t layer) {
    ElementLayerHead& head = plan.elements.LayerHeads[static_cast<size_t>(layer)];
    PlanElement& e = At(plan, index);
    e.LayerPrev = -1;
    e.LayerNext = head.Head;
    if (head.Head != -1) At(plan, head.Head).LayerPrev = index;
    head.Head = index;
}

void UnlinkFromLayer(Plan& plan, int16_t index, int16_t layer) {
    ElementLayerHead& head = plan.elements.LayerHeads[static_cast<size_t>(layer)];
    const PlanElement& e = At(plan, index);
    if (head.Count == 1) {
        head.Head = -1;
    } else {
        if (e.LayerNext != -1) At(plan, e.LayerNext).LayerPrev = e.LayerPrev;
        if (e.LayerPrev == -1) {
            head.Head = e.LayerNext;
        } else {
            At(plan, e.LayerPrev).LayerNext = e.LayerNext;
        }
    }
    --head.Count;
}

}  // namespace

int16_t AllocElementSlot(Plan& plan) {
    ElementStore& s = plan.elements;
    ElementLayerHead& free = s.LayerHeads[LayerFree];
    if (free.Head != -1) {
        int16_t index = free.Head;
        free.Head = At(plan, index).LayerNext;
        return index;
    }
    if (s.ElementCapacity > kElementCapacityLimit) return -1;
    if (s.ElementCapacity == free.Count) {
        s.ElementCapacity = static_cast<int16_t>(s.ElementCapacity + kElementGrowth);
        // Past the first growth the storage is taken once for the largest pool, so later steps of a
        // hundred neither move the elements nor touch fresh memory each time.
        s.ElementPool.reserve(static_cast<size_t>(kElementCapacityLimit + kElementGrowth) + 1);
        s.ElementPool.resize(static_cast<size_t>(s.ElementCapacity) + 1);
    }
    return free.Count++;
}

int32_t FreeElementSlots(const Plan& plan, int32_t upTo) {
    const ElementStore& s = plan.elements;
    int32_t free = 0;
    size_t steps = 0;
    for (int16_t i = s.LayerHeads[LayerFree].Head; i >= 0 && static_cast<size_t>(i) < s.ElementPool.size() &&
                                                   steps < s.ElementPool.size() && free < upTo;
         i = s.ElementPool[static_cast<size_t>(i)].LayerNext, ++steps)
        ++free;
    // The high-water mark goes on as AllocElementSlot moves it: the pool grows while its capacity is
    // within the limit.
    int32_t capacity = s.ElementCapacity;
    int32_t count = s.LayerHeads[LayerFree].Count;
    while (free < upTo && capacity <= kElementCapacityLimit) {
        if (capacity == count) capacity += kElementGrowth;
        ++count;
        ++free;
    }
    return free;
}

int16_t NewElement(Plan& plan, int16_t layer) {
    int16_t index = AllocElementSlot(plan);
    if (index == -1) return -1;
    BumpChangeStamp(plan, TagElements);
    if (layer == -1) {
        At(plan, index).LayerNext = -1;
        At(plan, index).LayerPrev = -1;
    } else {
        LinkAtLayerHead(plan, index, layer);
    }
    PlanElement& e = At(plan, index);
    e.GroupParent = -1;
    e.GroupNext = -1;
    e.KindIndex = -1;
    e.Layer = layer;
    e.Flags = FlagHidden;
    e.Generated = 0;
    if (layer != -1) ++plan.elements.LayerHeads[static_cast<size_t>(layer)].Count;
    return index;
}

platform::Status DeleteElement(Plan& plan, SheetRowStore& rows, int16_t index) {
    if (index == -1) return {};
    if (At(plan, index).Generated == 0) BumpChangeStamp(plan, TagElements);
    const int16_t layer = At(plan, index).Layer;
    DeleteTextureMarksOf(plan, index);
    // Deletion alone ignores the hidden bit: a hidden element still gives back its record and its use.
    const int16_t kind = static_cast<int16_t>(At(plan, index).Flags & KindMask);
    if (kind == KindBihin) ChangeBihinUseCount(plan, At(plan, index).SubType, BihinUse::Remove);
    // Released while still linked: a release that walks the layer still sees this element.
    platform::Status released;
    if (At(plan, index).KindIndex != -1)
        released = FreeKindRecord(plan, rows, At(plan, index).KindIndex, kind);
    if (layer != -1) UnlinkFromLayer(plan, index, layer);
    ElementLayerHead& free = plan.elements.LayerHeads[LayerFree];
    At(plan, index).LayerNext = free.Head;
    free.Head = index;
    return released;
}

}  // namespace model
