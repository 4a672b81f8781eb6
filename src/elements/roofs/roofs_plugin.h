#pragma once
// The roofs plugged into the editor: the single roof face and the face under the pointer of the canvas
// inputs, the roof window's floor values and change mode, and a face's plane after a transform moved
// its base line.
#include "editor/plugins.h"
#include "editor/services/roof_inputs.h"
#include "editor/transform_services.h"

namespace roofs {

class PlanRoofInputs final : public editor::RoofInputs {
  public:
    void MakeYaneOneFace(editor::Editor& e, const editor::YaneOneFace& face) override;
    model::ElementIndex FindYaneFaceAt(const editor::Editor& e, model::Point p,
                                       model::FloorIndex floor) override;
    void ApplyPendingYane(editor::Editor& e) override;
    void mnuNokiChange_Click(editor::Editor& e) override;
    void CmdChangeYane(editor::Editor& e) override;
    void RereadFloorValues(editor::Editor& e) override;
    void EndNokiChange(editor::Editor& e) override;
};

// The roofs' member of the program's transform services; the others are the inner object's.
class RoofTransforms final : public editor::TransformServices {
  public:
    explicit RoofTransforms(editor::TransformServices& inner) : inner_(inner) {}
    void CalcYaneFacePlane(model::Plan& plan, model::ElementIndex face) override;
    int32_t BihinFootprintWidth(const model::Plan& plan, model::ElementIndex element) override {
        return inner_.BihinFootprintWidth(plan, element);
    }
    void MoveAllHojyo(model::Plan& plan, int32_t dx, int32_t dy) override {
        inner_.MoveAllHojyo(plan, dx, dy);
    }

  private:
    editor::TransformServices& inner_;
};

void Register(editor::Plugins& plugins);

}  // namespace roofs
