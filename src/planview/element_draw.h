#pragma once
// What the arms of the element drawing share: the element being drawn, whether it is faint, its
// standard colour, and checked access to its points and kind record. An arm that finds its element
// damaged (too few points, a kind record outside its table) draws no more of it and returns; the
// entry restores the target.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "model/element_store.h"
#include "model/plan.h"
#include "model/records/record_pool.h"
#include "planview/draw_context.h"

namespace planview {

enum class Strength { Full, Faint };

struct ElementDraw {
    DrawContext& ctx;
    const model::Plan& plan;
    model::ElementIndex index;
    const model::PlanElement& element;
    // Faint: the target was dotted on entry, which is how the redraw asks for another floor.
    Strength strength;

    bool Faint() const { return strength == Strength::Faint; }
    bool Selected() const { return (element.Flags & model::FlagSelected) != 0; }
    // Selected, or drawn as the highlight.
    bool Marked() const { return Selected() || ctx.drawMode == ZumenDrawMode::Highlight; }
    platform::Canvas& Target() const { return ctx.target; }
};

// Black, grey when faint, red when selected or highlighted (the selection wins over grey).
platform::Color StandardColor(const ElementDraw& d);

// The element's vertices, none when its count does not fit its points.
std::optional<std::span<const model::Point>> Vertices(const model::PlanElement& e);
// The first and second point, none when the element has fewer than two.
std::optional<std::array<model::Point, 2>> FirstTwoPoints(const model::PlanElement& e);

// The element's record in a kind table, none when its index lies outside the table.
template <typename Record>
const Record* KindRecordOf(const model::RecordPool<Record>& pool, model::RecordIndex index) {
    return pool.Holds(index) ? &pool[index] : nullptr;
}

}  // namespace planview
