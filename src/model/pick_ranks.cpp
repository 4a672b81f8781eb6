/*
 * Answers where an element stands on its layer's pick list from ranks kept per layer. Rank
 * compares the kept head, count and pool size with the store, has RankLayer walk the list again
 * when one differs or Relisted cleared the flag, and then reads one slot.
 */
#include "model/pick_ranks.h"

#include "model/element_chain.h"
#include "model/plan.h"

namespace model {

// A reorder that keeps head and count shows only through this call, as Rank compares nothing else
// of the list.
void PickRanks::Relisted(LayerIndex layer) {
    if (layer.value() < 0 || layer.value() >= static_cast<int16_t>(layers_.size())) return;
    layers_[layer.slot()].ranked = false;
}

void PickRanks::Reset() {
    for (Layer& l : layers_) l = Layer{};
}

void PickRanks::RankLayer(const Plan& plan, LayerIndex layer) const {
    const ElementStore& store = plan.elements;
    Layer& l = layers_[layer.slot()];
    // Only the slots ranked last time go back to -1, so this step costs the length of the old
    // list, not of the pool.
    for (ElementIndex i : l.listed)
        if (i.slot() < l.rank.size()) l.rank[i.slot()] = -1;
    l.listed.clear();
    l.rank.resize(store.ElementPool.size(), -1);
    int32_t place = 0;
    for (ElementIndex i : PickedElements(plan, layer)) {
        if (l.rank[i.slot()] < 0) {
            l.rank[i.slot()] = place;
            l.listed.push_back(i);
        }
        ++place;
    }
    const ElementLayerHead& pick = store.PickHeads[layer];
    l.ranked = true;
    l.head = pick.Head;
    l.count = pick.Count;
}

int32_t PickRanks::Rank(const Plan& plan, LayerIndex layer, ElementIndex i) const {
    if (layer.value() < 0 || layer.value() >= static_cast<int16_t>(layers_.size())) return -1;
    const ElementStore& store = plan.elements;
    const Layer& l = layers_[layer.slot()];
    const ElementLayerHead& pick = store.PickHeads[layer];
    if (!l.ranked || l.head != pick.Head || l.count != pick.Count ||
        l.rank.size() != store.ElementPool.size())
        RankLayer(plan, layer);
    if (!store.Holds(i)) return -1;
    return l.rank[i.slot()];
}

}  // namespace model
