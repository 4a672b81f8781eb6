#include "elements/walls/wall_kind_rows.h"

#include "editor/editor.h"
#include "editor/element_access.h"
#include "editor/handles/release_walk.h"
#include "elements/walls/tesuri_auto.h"
#include "elements/walls/wall_scene_rows.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "model/scene_builder.h"

namespace walls {
namespace {

void ResizeKabe(editor::Editor& e, model::ElementIndex element, double) {
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    const model::KabeRecord* r = editor::KindRecordOf(e.plan.records.KabeRecords, el);
    // A column is drawn from its point and one ten units to its right.
    if (r != nullptr && model::IsHasiraKind(r->Type, model::HasiraQuery::AllColumns))
        e.plan.elements.WritePoints(element)[1] = {el.Points[0].x + 10, el.Points[0].y};
    model::BumpChangeStamp(e.plan, model::TagKabe);
}

}  // namespace

void AddWallKindRows(editor::Plugins& plugins) {
    editor::KindBehaviour kabe;
    kabe.moved = [](editor::Editor& e, model::ElementIndex) {
        editor::BumpKindStamp(e.plan, model::KindKabe);
    };
    kabe.released = editor::ReleaseBaseSegment;
    kabe.resized = ResizeKabe;
    plugins.SetKindBehaviour(model::KindKabe, kabe);

    editor::KindBehaviour kabeatu;
    kabeatu.released = editor::ReleaseBaseSegment;
    plugins.SetKindBehaviour(model::KindKabeatu, kabeatu);
    // The 3-D build: the automatic handrails placed once the roofs are made again, before any face;
    // then the walls' faces.
    plugins.AddSceneBuild(
        {model::SceneStage::HandrailsPlaced, "handrails", [](editor::Editor& e, model::SceneBuilder&) {
             AutoTesuriFor3D(e);
             return platform::Status{};
         }});
    AddWallSceneBuilds(plugins);
}

}  // namespace walls
