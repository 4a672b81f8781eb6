#pragma once
// Walking a plan that was just read, for the upgrade steps. Links, counts and record indices come
// from the file, so each is checked before it is followed or used; a damaged file fails the read.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/plan.h"
#include "platform/result.h"

namespace model {

bool InElementPool(const ElementStore& s, ElementIndex i);

// f(index, element) for each element of the layer in list order; f returns a Status and a failure
// ends the walk. A head or link outside the pool, or a chain longer than the pool, is an error.
template <typename F>
platform::Status ForEachOfLayer(Plan& plan, LayerIndex layer, F f) {
    ElementStore& s = plan.elements;
    ElementIndex i = s.LayerHeads[layer].Head;
    for (int steps = 0; i != kNoElement; ++steps) {
        if (!InElementPool(s, i) || steps > s.ElementCapacity)
            return platform::Error{"layer " + std::to_string(layer.value()) +
                                   ": the element links run out of the pool"};
        PlanElement& e = s.At(i);
        const ElementIndex next = e.LayerNext;
        if (platform::Status st = f(i, e); !st) return st;
        i = next;
    }
    return {};
}

// The rooms, fittings and walls layers of floors 1 to 3.
inline constexpr std::array<LayerIndex, 3> kRoomLayers{LayerRoom1, LayerRoom2, LayerRoom3};
inline constexpr std::array<LayerIndex, 3> kTateguLayers{LayerTategu1, LayerTategu2, LayerTategu3};
inline constexpr std::array<LayerIndex, 3> kGaisyuLayers{LayerGaisyu1, LayerGaisyu2, LayerGaisyu3};

// f(index, element) for each element of the kind (hidden elements have none) on the layers in turn.
template <typename F>
platform::Status ForEachOfKind(Plan& plan, std::span<const LayerIndex> layers, ElementKind kind, F f) {
    for (LayerIndex layer : layers) {
        platform::Status s =
            ForEachOfLayer(plan, layer, [&](ElementIndex i, PlanElement& e) -> platform::Status {
                if (e.Kind() != kind) return {};
                return f(i, e);
            });
        if (!s) return s;
    }
    return {};
}

enum class RecordNeed { Optional, Required };

// The record the element's KindIndex names, or nullptr for -1 when the record is optional. An index
// outside the table is an error.
template <typename Record>
platform::Result<Record*> KindRecordOf(RecordPool<Record>& pool, ElementIndex element, const PlanElement& e,
                                       RecordNeed need) {
    const RecordIndex k = e.KindIndex;
    if (k == kNoRecord && need == RecordNeed::Optional) return static_cast<Record*>(nullptr);
    if (!pool.Holds(k) || k.value() > pool.Header.Capacity)
        return platform::Error{"element " + std::to_string(element.value()) + ": kind record " +
                               std::to_string(k.value()) + " lies outside its table"};
    return &pool[k];
}

// Each element of the kind on the layers becomes the owner of its record, where it has one.
template <typename Record>
platform::Status SetRecordOwners(Plan& plan, std::span<const LayerIndex> layers, ElementKind kind,
                                 RecordPool<Record>& pool) {
    return ForEachOfKind(plan, layers, kind,
                         [&pool](ElementIndex i, const PlanElement& e) -> platform::Status {
                             platform::Result<Record*> r = KindRecordOf(pool, i, e, RecordNeed::Optional);
                             if (!r) return r.error();
                             if (r.value() != nullptr) r.value()->Owner = i;
                             return {};
                         });
}

// Points 0..Count-1 of the element; an error when Count does not fit its points or is below least.
platform::Result<std::span<const Point>> OutlineOf(ElementIndex element, const PlanElement& e, int least);

// Puts an element of the walked layer on that layer's pick list, once it is known that deleting it
// stays inside the plan: its layer, its links and its kind record.
platform::Status PickForDeletion(Plan& plan, LayerIndex layer, ElementIndex element);

}  // namespace model
