#pragma once
// The plan symbols of dormers, chimneys and roof windows: outlines in the part's local frame (x from the
// first point toward the second, y square to it into the roof, in mm), drawn white-filled on the target.
#include <vector>

#include "model/point.h"
#include "model/records/kind_record_types.h"
#include "planview/painter_layer.h"
#include "platform/canvas_types.h"

namespace roofs {

using YaneOutline = std::vector<model::Point>;

// The dormer's two halves: triangles without side walls, else quadrilaterals reaching the roof.
std::vector<YaneOutline> DoumaOutlines(const model::DoumaRecord& record);
// The chimney's outer square and its flue.
std::vector<YaneOutline> EntotuOutlines(const model::EntotuRecord& record);
// The roof window's rectangle at its plan depth.
YaneOutline RoofWindOutline(const model::RoofWindowRecord& record);

void DrawDouma(planview::DrawContext& ctx, model::Point p, model::Point q, const model::DoumaRecord& record,
               platform::Color colour);
void DrawEntotu(planview::DrawContext& ctx, model::Point p, model::Point q, const model::EntotuRecord& record,
                platform::Color colour);
void DrawRoofWind(planview::DrawContext& ctx, model::Point p, model::Point q,
                  const model::RoofWindowRecord& record, platform::Color colour);

// The roofs' layer of the program's plan painters: the three roof parts; every other member goes below.
class RoofPainters final : public planview::PainterLayer {
  public:
    explicit RoofPainters(planview::PlanPainters& below) : PainterLayer(below) {}
    void DrawDouma(planview::DrawContext& ctx, model::Point p, model::Point q,
                   const model::DoumaRecord& record, platform::Color colour) override;
    void DrawEntotu(planview::DrawContext& ctx, model::Point p, model::Point q,
                    const model::EntotuRecord& record, platform::Color colour) override;
    void DrawRoofWind(planview::DrawContext& ctx, model::Point p, model::Point q,
                      const model::RoofWindowRecord& record, platform::Color colour) override;
};

}  // namespace roofs
