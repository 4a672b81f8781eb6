/*
 * Grows a box over the visible elements of the given layers. Each layer's list is walked from its
 * head, and an element is measured by its kind where a symbol, footprint or outline can be made,
 * and by its own vertices otherwise. The functions for the kinds report whether they extended the
 * box, which decides that fallback. Fitting and fixture outlines come from the painters passed in,
 * so the box fits the drawing only if the same painters draw it.
 */
#include "planview/plan_extents.h"

#include <array>
#include <vector>

#include "model/geometry/geometry_boxes.h"
#include "model/geometry/line_rect.h"
#include "model/records/bihin_table.h"
#include "model/records/gaikou_part_outline.h"
#include "model/records/kind_record_types.h"
#include "planview/element_draw.h"
#include "planview/layer_walk.h"
#include "planview/plan_painters.h"

namespace planview {
namespace {

// Light leaves out the fitting symbols and the margin for dimension figures; both kinds then count
// by all their vertices.
enum class Measure { Full, Light };

// A dimension's text and ticks stand above and left of its third point.
constexpr int32_t kSunpouFigureMargin = 300;

void Extend(model::BoundingBox& box, std::span<const model::Point> points) {
    for (const model::Point& p : points) model::ExtendBoundingBox(box, p);
}

// A fixture without a table entry has no catalogue footprint; its placed size still gives one.
std::array<model::Point, 4> BihinFootprint(const model::Plan& plan, PlanPainters& painters, int16_t code,
                                           model::Point p, model::Point q, model::BihinPlacedSize size) {
    if (model::FindBihinByCode(plan, code) >= 0) return painters.MakeBihinOutline(plan, code, p, q, size);
    return model::MakeRectOnLine(p, q, size.width, size.depth);
}

// One element in two forms: the index for the model's lookups and the reference for direct
// reading. Both must name the same element.
struct Counted {
    const model::Plan& plan;
    model::ElementIndex index;
    const model::PlanElement& element;
};

// Each gives false when the element is to count by its own points instead.
bool ExtendByTategu(const Counted& d, PlanPainters& painters, model::BoundingBox& box) {
    const auto ends = FirstTwoPoints(d.element);
    const model::TateguRecord* r = KindRecordOf(d.plan.records.TateguRecords, d.element.KindIndex);
    // Tested before the box is touched, as in the other functions of this group, so false means
    // the box is unchanged.
    if (!ends || r == nullptr) return false;
    // The extent takes the standard insets: the wall pairs are made for drawing only.
    const TateguSymbol symbol{r->Type,  (*ends)[0], (*ends)[1], d.element.SubType,
                              r->Maisu, r->Flags,   r->Width,   model::kNoRecord};
    Extend(box, painters.MakeTateguSymbolPoints(d.plan, symbol));
    return true;
}

bool ExtendByBihin(const Counted& d, PlanPainters& painters, model::BoundingBox& box) {
    const auto ends = FirstTwoPoints(d.element);
    if (!ends) return false;
    const model::BihinPlacedSize size = model::GetBihinPlacedSize(d.plan, d.index);
    Extend(box, BihinFootprint(d.plan, painters, d.element.SubType, (*ends)[0], (*ends)[1], size));
    return true;
}

bool ExtendByGaikouPart(const Counted& d, model::BoundingBox& box) {
    const auto ends = FirstTwoPoints(d.element);
    const model::GaikouPartRecord* r = KindRecordOf(d.plan.records.GaikouPartRecords, d.element.KindIndex);
    // The record is only tested for presence here; MakeGaikouPartOutline finds what it needs from
    // the element's index.
    if (!ends || r == nullptr) return false;
    Extend(box, model::MakeGaikouPartOutline(d.plan, d.index));
    return true;
}

bool ExtendBySunpou(std::span<const model::Point> points, model::BoundingBox& box) {
    if (points.size() < 3) return false;
    Extend(box, points.first(3));
    // A third point at (5000, 2000) also takes in (4700, 1700).
    model::ExtendBoundingBox(box, {points[2].x - kSunpouFigureMargin, points[2].y - kSunpouFigureMargin});
    return true;
}

void ExtendByElement(const Counted& d, PlanPainters& painters, Measure measure, model::BoundingBox& box) {
    const auto points = Vertices(d.element);
    // An element whose points cannot be read is dropped before its kind is looked at, so it does
    // not reach the fallback either.
    if (!points) return;
    const model::ElementKind kind = d.element.Kind();
    const bool full = measure == Measure::Full;
    bool counted = false;
    // An element has one kind, so at most one of these four tests applies. A fitting in the light
    // measure passes none of them and falls through to its vertices.
    if (kind == model::KindTategu && full) counted = ExtendByTategu(d, painters, box);
    if (kind == model::KindBihin) counted = ExtendByBihin(d, painters, box);
    if (kind == model::KindGaikouPart) counted = ExtendByGaikouPart(d, box);
    if (kind == model::KindSunpou && full) counted = ExtendBySunpou(*points, box);
    if (!counted) Extend(box, *points);
}

void ExtendByLayers(const model::Plan& plan, PlanPainters& painters, std::span<const int16_t> layers,
                    Measure measure, model::BoundingBox& box) {
    const auto& heads = plan.elements.LayerHeads;
    for (const int16_t layer : layers) {
        // Layer 0 holds the free elements.
        if (layer <= 0 || static_cast<size_t>(layer) >= heads.size()) continue;
        WalkForward(plan, heads[model::LayerIndex{layer}].Head, [&](model::ElementIndex e) {
            const model::PlanElement& element = plan.elements.At(e);
            // Leaves only the callback for this element; the walk goes on with the next one.
            if ((element.Flags & model::FlagHidden) != 0) return;
            ExtendByElement(Counted{plan, e, element}, painters, measure, box);
        });
    }
}

}  // namespace

void GetZumenRangeFull(const model::Plan& plan, PlanPainters& painters, std::span<const int16_t> layers,
                       model::BoundingBox& box) {
    ExtendByLayers(plan, painters, layers, Measure::Full, box);
}

void GetZumenRange(const model::Plan& plan, PlanPainters& painters, std::span<const int16_t> layers,
                   model::BoundingBox& box) {
    ExtendByLayers(plan, painters, layers, Measure::Light, box);
}

}  // namespace planview
