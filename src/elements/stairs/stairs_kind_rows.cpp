#include "elements/stairs/stairs_kind_rows.h"

#include "editor/editor.h"
#include "elements/stairs/stairs_scene_rows.h"
#include "model/app.h"
#include "model/element_chain.h"
#include "model/plan.h"

namespace stairs {
namespace {

// The cut line's slant is measured from the run, so a mirrored copy slants the other way.
void NegateCutAngle(editor::Editor& e, model::ElementIndex copy) {
    const model::PlanElement& el = model::ElementAt(e.plan, copy);
    auto& steps = e.plan.stairsSteps.KaidanStepRecords;
    if (el.KindIndex == model::kNoRecord || el.KindIndex.slot() >= steps.size()) return;
    float& angle = steps[el.KindIndex.slot()].CutAngle;
    angle = -angle;
}

}  // namespace

void AddStairsKindRows(editor::Plugins& plugins) {
    editor::KindBehaviour kaidan;
    kaidan.transformed = editor::KeepVertexOrder;
    kaidan.mirrored = NegateCutAngle;
    plugins.SetKindBehaviour(model::KindKaidan, kaidan);
    AddStairsSceneBuilds(plugins);
}

}  // namespace stairs
