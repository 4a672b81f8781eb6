/*
 * Keeps the recorded elements with their flag, and deletes a layer's picked elements using the
 * same list as scratch. Recording adds to the list, and DeleteSelectedElements empties it and
 * clears the flag.
 */
#include "model/last_input.h"

#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/plan.h"

namespace model {
namespace {

// Appends at Count, growing by three when full. A list that cannot grow past 16 bits keeps what it has.
void Append(LastInputList& list, ElementIndex element) {
    if (list.Count >= list.Capacity) {
        // Checked before adding, so Capacity cannot overflow: 32764 may still grow to 32767, 32765
        // may not.
        if (list.Capacity > INT16_MAX - kLastInputGrowth) return;
        list.Capacity = static_cast<int16_t>(list.Capacity + kLastInputGrowth);
        list.Elements.resize(static_cast<size_t>(list.Capacity) + 1);
    }
    list.Elements[static_cast<size_t>(list.Count)] = element;
    ++list.Count;
}

}  // namespace

void RecordLastInput(LastInputList& list, ElementIndex element) {
    // This call leaves the list alone, so successive records accumulate.
    ClearLastInput(list);
    list.LastInputFlag = 1;
    Append(list, element);
}

bool IsLastInputRecorded(const LastInputList& list) {
    return list.LastInputFlag != 0;
}

void ClearLastInput(LastInputList&) {}

platform::Status DeleteSelectedElements(Plan& plan, SheetRowStore& rows, LastInputList& list,
                                        LayerIndex layer) {
    list.Count = 0;
    ElementStore& s = plan.elements;
    ElementLayerHead& pick = s.PickHeads[layer];
    // The picks are copied out before the head is reset, so the deletions below run from the copy.
    for (ElementIndex i : PickedElements(plan, layer)) Append(list, i);
    pick = ElementLayerHead{kNoElement, 0};
    s.Ranks.Relisted(layer);
    platform::Status deleted;
    // The loop has no early exit: each listed element is tried, and the outcomes are joined into
    // one status.
    for (int16_t k = 0; k < list.Count; ++k)
        deleted.Join(DeleteElement(plan, rows, list.Elements[static_cast<size_t>(k)]));
    list.Elements.clear();
    list.Count = 0;
    list.Capacity = 0;
    list.LastInputFlag = 0;
    return deleted;
}

}  // namespace model
