/*
 * Builds the lists for select-all and leaves the toggling to the caller. Each layer is walked once
 * and its matches are appended to one vector, so the result is ordered by layer first and by walk
 * order within it.
 */
#include "editor/selection/select_all.h"

#include <algorithm>
#include <initializer_list>

#include "model/element_chain.h"
#include "model/floor_levels.h"

namespace editor {

namespace {

using model::Plan;
using model::PlanElement;

template <typename Match>
void Collect(const Plan& plan, model::LayerIndex layer, Match match, std::vector<model::ElementIndex>& out) {
    for (model::ElementIndex i : model::LayerElements(plan, layer))
        if (match(model::ElementAt(plan, i))) out.push_back(i);
}

bool OneOf(model::ElementKind kind, std::initializer_list<model::ElementKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

std::vector<model::ElementIndex> FloorSelectAll(const Plan& plan, model::FloorIndex floor,
                                                ExteriorParts exterior) {
    using namespace model;
    std::vector<model::ElementIndex> out;
    // Adds the test for having no parent to a match. Toggling a ring's head toggles its members as
    // well, so listing a member beside its head would switch the ring on and then off again.
    auto topOf = [](auto match) {
        return [match](const PlanElement& e) { return e.GroupParent == model::kNoElement && match(e); };
    };
    Collect(plan, KaiToRoomLayer(floor), topOf([](const PlanElement& e) {
                return OneOf(e.Kind(),
                             {KindRoom, KindBihin, KindKaidan, KindLine, KindSunpou, KindKabeatu, KindGroup});
            }),
            out);
    Collect(plan, KaiToTateguLayer(floor), topOf([](const PlanElement& e) { return e.Kind() == KindTategu; }),
            out);
    Collect(plan, KaiToGaisyuLayer(floor),
            topOf([](const PlanElement& e) { return e.Kind() == KindKabe && e.SubType == 0; }), out);
    if (exterior == ExteriorParts::Include)
        Collect(plan, LayerGaikou,
                topOf([](const PlanElement& e) { return e.Kind() == KindGaikouPart && e.SubType == 0; }),
                out);
    return out;
}

std::vector<model::ElementIndex> RoofSelectAll(const Plan& plan, model::FloorIndex floor) {
    using namespace model;
    std::vector<model::ElementIndex> out;
    // The roof layers are fixed, unlike the rooms layer, which is chosen by floor. The floor
    // therefore has to be tested on each element, through its subtype.
    Collect(
        plan, LayerYane,
        [floor](const PlanElement& e) {
            return e.SubTypeFloor() == floor && OneOf(e.Kind(), {KindYaneFace, KindNokiBase});
        },
        out);
    Collect(
        plan, LayerYaneParts,
        [floor](const PlanElement& e) {
            return e.SubTypeFloor() == floor && OneOf(e.Kind(), {KindDouma, KindEntotu, KindRoofWindow});
        },
        out);
    return out;
}

}  // namespace editor
