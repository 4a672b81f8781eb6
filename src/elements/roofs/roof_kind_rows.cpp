/*
 * Fills the editor's per-kind table with what happens to roof elements when they are released,
 * transformed, turned or resized, and adds the roofs' steps to the 3-D build. The handlers above
 * AddRoofKindRows do the work and the rows only point to them. Handlers that change a face's
 * position carry its base line along, because its plane is computed from that line, while release
 * and width handlers bump the change stamp of their block.
 */
#include "elements/roofs/roof_kind_rows.h"

#include <cmath>
#include <cstdint>

#include "editor/commands/element_makers.h"
#include "editor/editor.h"
#include "editor/element_access.h"
#include "editor/handles/release_walk.h"
#include "editor/transform_matrix.h"
#include "editor/transform_services.h"
#include "editor/transforms/transform_points.h"
#include "elements/roofs/roof_commands.h"
#include "elements/roofs/roof_scene_rows.h"
#include "model/app.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_records.h"
#include "model/scene_builder.h"
#include "platform/numbers.h"
#include "platform/result.h"

namespace roofs {
namespace {

constexpr double kLeastArea = 0.01;

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. When the conversion yields no
// value the result is INT32_MAX, whatever the sign of v.
int32_t Rounded(double v) {
    return platform::ToInt32(platform::RoundHalfEven(v)).value_or(INT32_MAX);
}

void ReleaseYaneFace(editor::ReleaseWalk& w, model::ElementIndex face) {
    editor::RemoveDraggedVertex(w, face);
    model::BumpChangeStamp(w.e.plan, model::TagYaneFaces);
}

// The stamp is bumped whether or not the base survives. A base dragged flat, with an area under
// kLeastArea in either orientation, is deleted.
void ReleaseNokiBase(editor::ReleaseWalk& w, model::ElementIndex base) {
    model::BumpChangeStamp(w.e.plan, model::TagNokiBase);
    if (std::abs(editor::PolygonNormalize(w.e.plan, base)) < kLeastArea) w.Delete(base);
}

template <typename Record>
void SetWidth(model::Plan& plan, model::RecordPool<Record>& pool, model::ElementIndex element, double length,
              model::StampCode stamp) {
    // The pool is passed in as non-const, so the cast only regains write access to a record it
    // holds. Without a record no width is written, but the stamp is still bumped.
    if (Record* r = const_cast<Record*>(editor::KindRecordOf(pool, model::ElementAt(plan, element))))
        r->Width = Rounded(length);
    model::BumpChangeStamp(plan, stamp);
}

// The base line goes along with the face's points, and the plane is made again from it.
template <typename Move>
void MoveYaneFaceBaseLine(editor::Editor& e, model::ElementIndex face, const Move& move) {
    const model::PlanElement& el = model::ElementAt(e.plan, face);
    auto& faces = e.plan.records.YaneFaceRecords;
    // A face without a held record has no base line to move, and its plane is left alone.
    if (!faces.Holds(el.KindIndex)) return;
    for (model::Point& p : faces[el.KindIndex].BaseLine) p = move(p);
    e.transformServices->CalcYaneFacePlane(e.plan, face);
}

// The order of the points is normalized even for a face without a record. Only the base line is
// put through t here, rounded to whole coordinates.
void RepairYaneFace(editor::Editor& e, model::ElementIndex face, const editor::TransformMatrix& t) {
    editor::NormalizeOrder(e.plan, face);
    if (model::ElementAt(e.plan, face).KindIndex == model::kNoRecord) return;
    MoveYaneFaceBaseLine(e, face, [&t](model::Point p) { return editor::TransformRounded(t, p); });
}

}  // namespace

void AddRoofKindRows(editor::Plugins& plugins) {
    editor::KindBehaviour face;
    face.released = ReleaseYaneFace;
    face.transformed = RepairYaneFace;
    // Turning takes the same path with the turn as the move, but does not normalize the point
    // order.
    face.turned = [](editor::Editor& e, model::ElementIndex element, const editor::PointTurn& turn) {
        MoveYaneFaceBaseLine(e, element, turn);
    };
    plugins.SetKindBehaviour(model::KindYaneFace, face);

    editor::KindBehaviour base;
    base.released = ReleaseNokiBase;
    plugins.SetKindBehaviour(model::KindNokiBase, base);

    editor::KindBehaviour douma;
    douma.released = editor::ReleaseBaseSegment;
    // The new length becomes the record's width; the roof window below does the same with its own
    // pool and stamp.
    douma.resized = [](editor::Editor& e, model::ElementIndex element, double length) {
        SetWidth(e.plan, e.plan.records.DoumaRecords, element, length, model::TagDouma);
    };
    plugins.SetKindBehaviour(model::KindDouma, douma);

    editor::KindBehaviour window;
    window.released = editor::ReleaseBaseSegment;
    window.resized = [](editor::Editor& e, model::ElementIndex element, double length) {
        SetWidth(e.plan, e.plan.records.RoofWindowRecords, element, length, model::TagRoofWindows);
    };
    plugins.SetKindBehaviour(model::KindRoofWindow, window);

    // Verges set no resized handler, so no width is written for them here.
    editor::KindBehaviour keraba;
    keraba.released = editor::ReleaseBaseSegment;
    plugins.SetKindBehaviour(model::KindKeraba, keraba);

    // The 3-D build: the roofs made again before any face (what fails is logged and the rest built),
    // then the roofs' faces.
    plugins.AddSceneBuild(
        {model::SceneStage::RoofsRemade, "roofs", [](editor::Editor& e, model::SceneBuilder&) {
             RemakeAllYaneFor3D(e);
             return platform::Status{};
         }});
    AddRoofSceneBuilds(plugins);
}

}  // namespace roofs
