#pragma once
// The passes that draw the rooms and the fixtures of a layer in their stacking order, oldest first:
// rooms without walls under the others and rooms of type 13 on top; fixtures filtered by their kind.
#include <cstdint>

#include "model/plan.h"
#include "planview/draw_context.h"
#include "planview/layer_walk.h"

namespace planview {

inline constexpr int16_t kRoomTypeOnTop = 13;

// Calls visit(e) for the rooms of the layer in their drawing order: three walks oldest first, rooms
// without walls, then the others, then rooms of type 13 again on top of all.
template <typename Visit>
void VisitLayerRooms(const model::Plan& plan, model::LayerIndex layer, Visit&& visit) {
    auto roomsWhere = [&](auto&& wanted) {
        WalkOldestFirst(plan, layer, [&](model::ElementIndex e) {
            const model::PlanElement& el = plan.elements.At(e);
            if (el.Kind() == model::KindRoom && wanted(el.SubType)) visit(e);
        });
    };
    roomsWhere([](int16_t sub) { return (sub & model::kRoomFlagNoKabe) != 0; });
    roomsWhere([](int16_t sub) { return (sub & model::kRoomFlagNoKabe) == 0; });
    roomsWhere([](int16_t sub) { return (sub & 0xF) == kRoomTypeOnTop; });
}

void DrawLayerRooms(DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer);
// Texts are left out when the target draws faint, so that another floor's texts do not show.
void DrawLayerBihin(DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer);

}  // namespace planview
