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
inline model::ElementIndex AddWall(model::Plan& plan, model::LayerIndex layer, int16_t type, model::Point a,
                                   model::Point b) {
    const model::ElementIndex e = AddElement(plan, layer, model::KindKabe, {a, b});
    const model::RecordIndex r = model::NewKabeRecord(plan);
    plan.records.KabeRecords[r].Type = type;
    plan.records.KabeRecords[r].Owner = e;
    plan.elements.At(e).KindIndex = r;
    return e;
}

// A column: its point and the point ten units right of it.
inline model::ElementIndex AddColumn(model::Plan& plan, model::LayerIndex layer, int16_t type,
                                     model::Point at) {
    return AddWall(plan, layer, type, at, {at.x + 10, at.y});
}

// The two fittings of one input ringed as a pair, the first heading the ring.
inline std::pair<model::ElementIndex, model::ElementIndex> AddFittingPair(model::Plan& plan,
                                                                          model::LayerIndex layer,
                                                                          model::Point a, model::Point m,
                                                                          model::Point b) {
    const model::ElementIndex f1 = AddElement(plan, layer, model::KindTategu, {a, m});
    const model::ElementIndex f2 = AddElement(plan, layer, model::KindTategu, {m, b});
    plan.elements.At(f1).GroupNext = f2;
    plan.elements.At(f2).GroupNext = f1;
    plan.elements.At(f2).GroupParent = f1;
    return {f1, f2};
}

using Elements = std::vector<model::ElementIndex>;

// The ring from its head, the head first.
inline Elements Ring(const model::Plan& plan, model::ElementIndex head) {
    Elements out;
    for (model::ElementIndex m : model::GroupRing(plan, head)) out.push_back(m);
    return out;
}

inline Elements Listed(const model::Plan& plan, model::LayerIndex layer) {
    Elements out;
    for (model::ElementIndex m : model::PickedElements(plan, layer)) out.push_back(m);
    return out;
}

inline Elements LayerOrder(const model::Plan& plan, model::LayerIndex layer) {
    Elements out;
    for (model::ElementIndex m : model::LayerElements(plan, layer)) out.push_back(m);
    return out;
}

// Each pick list's count is its length; every listed element is live, listed on its own layer once and
// carries the selected bit; every live element carrying the bit is listed.
inline ::testing::AssertionResult SelectionConsistent(const model::Plan& plan) {
    std::set<model::ElementIndex> live;
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
        for (model::ElementIndex e : LayerOrder(plan, layer)) live.insert(e);
    std::set<model::ElementIndex> listed;
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer) {
        const Elements list = Listed(plan, layer);
        if (static_cast<size_t>(plan.elements.PickHeads[layer].Count) != list.size())
            return ::testing::AssertionFailure()
                   << "layer " << layer << " counts " << plan.elements.PickHeads[layer].Count << " but lists "
                   << list.size();
        for (model::ElementIndex e : list) {
            const model::PlanElement& el = plan.elements.At(e);
            if (!live.count(e)) return ::testing::AssertionFailure() << e << " listed but not live";
            if (el.Layer != layer) return ::testing::AssertionFailure() << e << " listed on another layer";
            if (!(el.Flags & model::FlagSelected))
                return ::testing::AssertionFailure() << e << " listed without the selected bit";
            if (!listed.insert(e).second) return ::testing::AssertionFailure() << e << " listed twice";
        }
    }
    for (model::ElementIndex e : live)
        if ((plan.elements.At(e).Flags & model::FlagSelected) && !listed.count(e))
            return ::testing::AssertionFailure() << e << " selected but not listed";
    return ::testing::AssertionSuccess();
}

}  // namespace editor_testing
