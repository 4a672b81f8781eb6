#pragma once
// Plans for the selection and search tests: element builders with kind records, a ring reader and the
// selection invariant every step of a selection test is checked against.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/plan.h"
#include "model/records/kind_records.h"

namespace editor_testing {

using model_testing::AddElement;

inline std::vector<model::Point> Box(int32_t x, int32_t y, int32_t w, int32_t h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// A wall line of the type with its record, in a walls layer.
inline int16_t AddWall(model::Plan& plan, int16_t layer, int16_t type, model::Point a, model::Point b) {
    const int16_t e = AddElement(plan, layer, model::KindKabe, {a, b});
    const int16_t r = model::NewKabeRecord(plan);
    plan.records.KabeRecords[r].Type = type;
    plan.records.KabeRecords[r].Owner = e;
    plan.elements.ElementPool[size_t(e)].KindIndex = r;
    return e;
}

// A column: its point and the point ten units right of it.
inline int16_t AddColumn(model::Plan& plan, int16_t layer, int16_t type, model::Point at) {
    return AddWall(plan, layer, type, at, {at.x + 10, at.y});
}

// The two fittings of one input ringed as a pair, the first heading the ring.
inline std::pair<int16_t, int16_t> AddFittingPair(model::Plan& plan, int16_t layer, model::Point a,
                                                  model::Point m, model::Point b) {
    const int16_t f1 = AddElement(plan, layer, model::KindTategu, {a, m});
    const int16_t f2 = AddElement(plan, layer, model::KindTategu, {m, b});
    auto& pool = plan.elements.ElementPool;
    pool[size_t(f1)].GroupNext = f2;
    pool[size_t(f2)].GroupNext = f1;
    pool[size_t(f2)].GroupParent = f1;
    return {f1, f2};
}

// The ring from its head, the head first.
inline std::vector<int16_t> Ring(const model::Plan& plan, int16_t head) {
    std::vector<int16_t> out;
    for (int16_t m : model::GroupRing(plan, head)) out.push_back(m);
    return out;
}

inline std::vector<int16_t> Listed(const model::Plan& plan, int16_t layer) {
    std::vector<int16_t> out;
    for (int16_t m : model::PickedElements(plan, layer)) out.push_back(m);
    return out;
}

inline std::vector<int16_t> LayerOrder(const model::Plan& plan, int16_t layer) {
    std::vector<int16_t> out;
    for (int16_t m : model::LayerElements(plan, layer)) out.push_back(m);
    return out;
}

// Each pick list's count is its length; every listed element is live, listed on its own layer once and
// carries the selected bit; every live element carrying the bit is listed.
inline ::testing::AssertionResult SelectionConsistent(const model::Plan& plan) {
    std::set<int16_t> live;
    for (int16_t layer = 1; layer <= 14; ++layer)
        for (int16_t e : LayerOrder(plan, layer)) live.insert(e);
    std::set<int16_t> listed;
    for (int16_t layer = 1; layer <= 14; ++layer) {
        const std::vector<int16_t> list = Listed(plan, layer);
        if (static_cast<size_t>(plan.elements.PickHeads[size_t(layer)].Count) != list.size())
            return ::testing::AssertionFailure()
                   << "layer " << layer << " counts " << plan.elements.PickHeads[size_t(layer)].Count
                   << " but lists " << list.size();
        for (int16_t e : list) {
            const model::PlanElement& el = plan.elements.ElementPool[size_t(e)];
            if (!live.count(e)) return ::testing::AssertionFailure() << e << " listed but not live";
            if (el.Layer != layer) return ::testing::AssertionFailure() << e << " listed on another layer";
            if (!(el.Flags & model::FlagSelected))
                return ::testing::AssertionFailure() << e << " listed without the selected bit";
            if (!listed.insert(e).second) return ::testing::AssertionFailure() << e << " listed twice";
        }
    }
    for (int16_t e : live)
        if ((plan.elements.ElementPool[size_t(e)].Flags & model::FlagSelected) && !listed.count(e))
            return ::testing::AssertionFailure() << e << " selected but not listed";
    return ::testing::AssertionSuccess();
}

}  // namespace editor_testing
