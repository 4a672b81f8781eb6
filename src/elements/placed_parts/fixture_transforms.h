#pragma once
// The fixtures' member of the program's transform services: a mirrored fixture's footprint width. The
// other members are the inner object's.
#include "editor/transform_services.h"
#include "elements/placed_parts/fixture_state.h"

namespace fixtures {

class FixtureTransforms final : public editor::TransformServices {
  public:
    FixtureTransforms(editor::TransformServices& inner, FixtureState& state) : inner_(inner), state_(state) {}
    void CalcYaneFacePlane(model::Plan& plan, model::ElementIndex face) override {
        inner_.CalcYaneFacePlane(plan, face);
    }
    // From the fixture's footprint (GetBihinRect) while its plan is the plan window's; else the inner
    // object's answer.
    int32_t BihinFootprintWidth(const model::Plan& plan, model::ElementIndex element) override;
    void MoveAllHojyo(model::Plan& plan, int32_t dx, int32_t dy) override {
        inner_.MoveAllHojyo(plan, dx, dy);
    }

  private:
    editor::TransformServices& inner_;
    FixtureState& state_;
};

}  // namespace fixtures
