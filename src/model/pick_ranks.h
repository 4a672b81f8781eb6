#pragma once
// Each element's place in its layer's pick list, so that ordering a few listed elements (the rooms under
// the pointer) reads no list. Derived from the lists, never stored: a writer of a pick list marks the
// layer relisted and the layer is ranked afresh from its walk on the next question; a whole pool read or
// restored drops every layer. A layer whose head or count differs from what it was ranked with is ranked
// afresh as well. A copy of the store (an undo snapshot) carries none of it.
#include <array>
#include <cstdint>
#include <vector>

#include "model/indices.h"

namespace model {

struct Plan;

class PickRanks {
  public:
    PickRanks() = default;
    PickRanks(const PickRanks&) {}
    PickRanks& operator=(const PickRanks& other) {
        if (this != &other) *this = PickRanks();
        return *this;
    }
    PickRanks(PickRanks&&) = default;
    PickRanks& operator=(PickRanks&&) = default;

    // The layer's pick list changed: membership, order or head.
    void Relisted(LayerIndex layer);
    // The whole pool changed (read, restored).
    void Reset();

    // The element's place in the walk of the layer's pick list (0 the head), or -1 where the walk does
    // not meet it. An element met twice (a list closed into a ring) keeps its first place.
    int32_t Rank(const Plan& plan, LayerIndex layer, ElementIndex i) const;

  private:
    struct Layer {
        bool ranked = false;
        ElementIndex head = kNoElement;
        int16_t count = 0;
        std::vector<int32_t> rank;  // by slot; -1: not listed
        std::vector<ElementIndex> listed;
    };

    void RankLayer(const Plan& plan, LayerIndex layer) const;

    mutable std::array<Layer, 16> layers_{};
};

}  // namespace model
