#include "model/element_store.h"

#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "model/textures/texture_marks.h"

namespace model {

namespace {

void LinkAtLayerHead(ElementStore& s, ElementIndex index, LayerIndex layer) {
    ElementLayerHead& head = s.LayerHeads[layer];
    PlanElement& e = s.At(index);
    e.LayerPrev = kNoElement;
    e.LayerNext = head.Head;
    if (head.Head != kNoElement) s.At(head.Head).LayerPrev = index;
    head.Head = index;
    s.Grid.Relinked(layer);
}

void UnlinkFromLayer(ElementStore& s, ElementIndex index, LayerIndex layer) {
    ElementLayerHead& head = s.LayerHeads[layer];
    const PlanElement& e = s.At(index);
    if (head.Count == 1) {
        head.Head = kNoElement;
    } else {
        if (e.LayerNext != kNoElement) s.At(e.LayerNext).LayerPrev = e.LayerPrev;
        if (e.LayerPrev == kNoElement) {
            head.Head = e.LayerNext;
        } else {
            s.At(e.LayerPrev).LayerNext = e.LayerNext;
        }
    }
    --head.Count;
    s.Grid.Relinked(layer);
}

}  // namespace

ElementIndex AllocElementSlot(Plan& plan) {
    ElementStore& s = plan.elements;
    ElementLayerHead& free = s.LayerHeads[LayerFree];
    if (free.Head != kNoElement) {
        const ElementIndex index = free.Head;
        free.Head = s.At(index).LayerNext;
        return index;
    }
    if (s.ElementCapacity > kElementCapacityLimit) return kNoElement;
    if (s.ElementCapacity == free.Count) {
        s.ElementCapacity = static_cast<int16_t>(s.ElementCapacity + kElementGrowth);
        // Past the first growth the storage is taken once for the largest pool, so later steps of a
        // hundred neither move the elements nor touch fresh memory each time.
        s.ElementPool.reserve(static_cast<size_t>(kElementCapacityLimit + kElementGrowth) + 1);
        s.ElementPool.resize(static_cast<size_t>(s.ElementCapacity) + 1);
    }
    return ElementIndex{free.Count++};
}

int32_t FreeElementSlots(const Plan& plan, int32_t upTo) {
    const ElementStore& s = plan.elements;
    int32_t free = 0;
    for (ElementIndex i : LayerElements(plan, LayerFree)) {
        static_cast<void>(i);
        if (free >= upTo) break;
        ++free;
    }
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

ElementIndex NewElement(Plan& plan, LayerIndex layer) {
    const ElementIndex index = AllocElementSlot(plan);
    if (index == kNoElement) return kNoElement;
    BumpChangeStamp(plan, TagElements);
    ElementStore& s = plan.elements;
    if (layer == kNoLayer) {
        s.At(index).LayerNext = kNoElement;
        s.At(index).LayerPrev = kNoElement;
    } else {
        LinkAtLayerHead(s, index, layer);
    }
    PlanElement& e = s.At(index);
    e.GroupParent = kNoElement;
    e.GroupNext = kNoElement;
    e.KindIndex = kNoRecord;
    e.Layer = layer;
    e.Flags = FlagHidden;
    e.Generated = 0;
    if (layer != kNoLayer) ++s.LayerHeads[layer].Count;
    return index;
}

platform::Status DeleteElement(Plan& plan, SheetRowStore& rows, ElementIndex index) {
    if (index == kNoElement) return {};
    ElementStore& s = plan.elements;
    if (s.At(index).Generated == 0) BumpChangeStamp(plan, TagElements);
    const LayerIndex layer = s.At(index).Layer;
    DeleteTextureMarksOf(plan, index);
    // Deletion alone ignores the hidden bit: a hidden element still gives back its record and its use.
    const ElementKind kind = s.At(index).StoredKind();
    if (kind == KindBihin) ChangeBihinUseCount(plan, s.At(index).SubType, BihinUse::Remove);
    // Released while still linked: a release that walks the layer still sees this element.
    platform::Status released;
    if (s.At(index).KindIndex != kNoRecord)
        released = FreeKindRecord(plan, rows, s.At(index).KindIndex, kind);
    if (layer != kNoLayer) UnlinkFromLayer(s, index, layer);
    ElementLayerHead& free = s.LayerHeads[LayerFree];
    s.At(index).LayerNext = free.Head;
    free.Head = index;
    return released;
}

}  // namespace model
