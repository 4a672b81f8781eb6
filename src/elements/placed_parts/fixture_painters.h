#pragma once
// The fixtures' layer of the program's plan painters: placed fixtures, texts and parts, and the
// corners of placed fixtures. Every other member goes to the layer below.
#include "elements/placed_parts/fixture_state.h"
#include "model/app.h"
#include "planview/painter_layer.h"

namespace fixtures {

class FixturePainters final : public planview::PainterLayer {
  public:
    FixturePainters(planview::PlanPainters& others, const model::App& app, FixtureState& state)
        : PainterLayer(others), app_(app), state_(state) {}

    void DrawBihin(planview::DrawContext& ctx, const model::Plan& plan, int16_t code, model::Point p,
                   model::Point q, platform::Color colour, model::BihinPlacedSize size) override;
    void DrawGaikouPart(planview::DrawContext& ctx, const model::Plan& plan, model::Point p, model::Point q,
                        const model::GaikouPartRecord& record, platform::Color colour) override;
    std::array<model::Point, 4> MakeBihinOutline(const model::Plan& plan, int16_t code, model::Point p,
                                                 model::Point q, model::BihinPlacedSize size) override;

  private:
    const model::App& app_;
    FixtureState& state_;
};

}  // namespace fixtures
