/*
 * Hooks fittings into the editor's per-kind table: AddFittingKindRows registers callbacks for a
 * moved, released, resized, transformed or turned fitting and adds the 3-D build steps. A move or
 * resize goes through the fitting label service and then bumps a change stamp. A transform or turn
 * places the label again directly, and only if the record's flag shows it. Records are looked up
 * in the plan on each call, so no state is kept here.
 */
#include "elements/fittings/fitting_kind_rows.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "editor/element_access.h"
#include "editor/handles/release_walk.h"
#include "editor/plugins.h"
#include "editor/services/fitting_labels.h"
#include "editor/transform_matrix.h"
#include "elements/fittings/fitting_scene_rows.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/edge_pick.h"
#include "model/geometry/geometry.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace fittings {
namespace {

constexpr int16_t kWidestFitting = 32767;
// Tolerance of the host-edge search in pixels (300 tenths).
constexpr int16_t kKosyouEdgePixels = 30;

// A value that does not fit 32 bits becomes INT32_MAX, which the clamp in ResizeTategu then brings
// down to kWidestFitting.
int32_t Rounded(double v) {
    return platform::ToInt32(platform::RoundHalfEven(v)).value_or(INT32_MAX);
}

double PlanZoomX(editor::Editor& e) {
    // The canvas's horizontal scale; zero or a negative scale falls back to 1 so the edge search
    // gets a positive zoom.
    const double zoom =
        e.view.PlanCanvas().ScaleX(1.0, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    return zoom > 0 ? zoom : 1.0;
}

void MoveTategu(editor::Editor& e, model::ElementIndex element) {
    e.services.fittings->UpdateTateguKosyou(e, element, editor::PlaceKosyouInOneRoomOnly(e));
    editor::BumpKindStamp(e.plan, model::KindTategu);
}

void ResizeTategu(editor::Editor& e, model::ElementIndex element, double length) {
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    if (model::TateguRecord* r =
            const_cast<model::TateguRecord*>(editor::KindRecordOf(e.plan.records.TateguRecords, el))) {
        // With the setting at 0 the wall thickness comes off the dragged length: 900 over a 120
        // wall stores 780, and 100 gives -20, which the clamp raises to 1.
        const double width = e.app.heimen.TateguWidthModify != 0 ? length : length - e.app.heimen.KabeWidth;
        // A fitting dragged shorter than the wall, or past the field's range, keeps
        // a width it can store.
        r->Width = static_cast<int16_t>(std::clamp<int32_t>(Rounded(width), 1, kWidestFitting));
    }
    // Runs after the new width is stored, and also when the element has no record.
    e.services.fittings->UpdateTateguKosyou(e, element, editor::PlaceKosyouInOneRoomOnly(e));
    model::BumpChangeStamp(e.plan, model::TagTategu);
}

void PlaceKosyouIfShown(editor::Editor& e, model::ElementIndex element) {
    const model::TateguRecord* r =
        editor::KindRecordOf(e.plan.records.TateguRecords, model::ElementAt(e.plan, element));
    if (r != nullptr && (r->KosyouFlag & 1)) PlaceTateguKosyou(e, element);
}

void RepairTategu(editor::Editor& e, model::ElementIndex element, const editor::TransformMatrix& t) {
    model::PlanElement& el = model::ElementAt(e.plan, element);
    // Pairs the opening sides 0 with 3 and 1 with 2, so mirroring twice restores the first value.
    if (editor::IsMirror(t)) el.SubType = static_cast<int16_t>(3 - el.SubType);
    PlaceKosyouIfShown(e, element);
}

}  // namespace

void AddFittingKindRows(editor::Plugins& plugins) {
    editor::KindBehaviour tategu;
    tategu.moved = MoveTategu;
    tategu.released = editor::ReleaseBaseSegment;
    tategu.resized = ResizeTategu;
    tategu.transformed = RepairTategu;
    tategu.turned = [](editor::Editor& e, model::ElementIndex element, const editor::PointTurn&) {
        PlaceKosyouIfShown(e, element);
    };
    plugins.SetKindBehaviour(model::KindTategu, tategu);
    AddFittingSceneBuilds(plugins);
}

void PlaceTateguKosyou(editor::Editor& e, model::ElementIndex element) {
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    auto& records = e.plan.records.TateguRecords;
    const std::span<const model::Point> v = editor::ElementVertices(el);
    // The index is checked before the record is taken, and two vertices are needed for a midpoint.
    if (!records.Holds(el.KindIndex) || v.size() < 2) return;
    model::TateguRecord* r = &records[el.KindIndex];
    // Summed as double, so two large coordinates cannot overflow before the halving.
    const model::Point m{editor::RoundedCoordinate((double(v[0].x) + v[1].x) / 2),
                         editor::RoundedCoordinate((double(v[0].y) + v[1].y) / 2)};
    // The search starts from the fitting's own ends; whatever a and b hold after it sets the
    // label's direction.
    model::Point a = v[0];
    model::Point b = v[1];
    model::EdgePick pick;
    pick.x = m.x;
    pick.y = m.y;
    pick.side = model::kEdgeSideAny;
    pick.pixels = kKosyouEdgePixels;
    pick.zoomX = PlanZoomX(e);
    const model::FloorIndex floor = model::LayerToKai(el.Layer);
    model::FindNearestRoomOrWallEdge(e.plan, model::KaiToRoomLayer(floor), pick, a, b,
                                     model::WallSearch::RoomsAndWalls);
    const model::DirectionAndLength u = model::UnitVectorAndLength(a, b);
    platform::Canvas& canvas = e.view.PlanCanvas();
    const int32_t tw = editor::RoundedCoordinate(canvas.TextWidth(r->Kosyou));
    const int32_t th = editor::RoundedCoordinate(canvas.TextHeight(r->Kosyou));
    // (dy, -dx) is the edge direction turned a quarter, and the halves centre the text. For u =
    // (1, 0), m = (100, 50), tw = 40 and th = 10 the corner is (80, 35), so the text's centre is
    // (100, 40), one text height off the midpoint.
    r->KosyouPos = {editor::RoundedCoordinate(u.dy * th + m.x - tw / 2),
                    editor::RoundedCoordinate(-u.dx * th + m.y - th / 2)};
}

}  // namespace fittings
