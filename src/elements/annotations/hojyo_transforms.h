#pragma once
// The auxiliary lines' member of the program's transform services: the whole-plan shift moves every
// line. The other members are the inner object's.
#include "editor/transform_services.h"

namespace annotations {

class HojyoTransforms final : public editor::TransformServices {
  public:
    explicit HojyoTransforms(editor::TransformServices& inner) : inner_(inner) {}
    void CalcYaneFacePlane(model::Plan& plan, model::ElementIndex face) override {
        inner_.CalcYaneFacePlane(plan, face);
    }
    int32_t BihinFootprintWidth(const model::Plan& plan, model::ElementIndex element) override {
        return inner_.BihinFootprintWidth(plan, element);
    }
    void MoveAllHojyo(model::Plan& plan, int32_t dx, int32_t dy) override;

  private:
    editor::TransformServices& inner_;
};

}  // namespace annotations
