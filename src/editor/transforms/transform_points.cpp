#include "editor/transforms/transform_points.h"

#include <algorithm>
#include <span>

#include "editor/element_access.h"
#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/edge_pick.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"

namespace editor {
namespace {

// What a kind keeps beside its points.
enum class Repair { Room, Tategu, YaneFace, Bihin, KeepOrder, Normalize };

// Stairs and dimensions carry meaning in their vertex order; the other kinds without a repair of their
// own are normalised.
Repair RepairOf(model::ElementKind kind) {
    switch (kind) {
        case model::KindRoom:
            return Repair::Room;
        case model::KindTategu:
            return Repair::Tategu;
        case model::KindYaneFace:
            return Repair::YaneFace;
        case model::KindBihin:
            return Repair::Bihin;
        case model::KindKaidan:
        case model::KindSunpou:
            return Repair::KeepOrder;
        case model::KindYaneOutline:
        case model::KindKabe:
        case model::KindDouma:
        case model::KindNokiBase:
        case model::KindNokiLine:
        case model::KindKeraba:
        case model::KindYaneKabe:
        case model::KindGaisyu:
        case model::KindEntotu:
        case model::KindRoofWindow:
        case model::KindKiso:
        case model::KindYaneLine:
        case model::KindGaikouPart:
        case model::KindGaikouArea:
        case model::KindLine:
        case model::KindKabeatu:
        case model::KindGroup:
            return Repair::Normalize;
    }
    return Repair::Normalize;
}

// Tolerance of the host-edge search in pixels (300 tenths).
constexpr int16_t kKosyouEdgePixels = 30;
constexpr int16_t kBihinShiftedByHalfWall = static_cast<int16_t>(0x8000);

// The element's vertices for writing through the store.
std::span<model::Point> ElementPoints(model::Plan& plan, model::ElementIndex element) {
    return plan.elements.WriteVertices(element);
}

double PlanZoomX(Editor& e) {
    const double zoom =
        e.view.PlanCanvas().ScaleX(1.0, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    return zoom > 0 ? zoom : 1.0;
}

void RepairYaneFace(Editor& e, model::ElementIndex element, const TransformMatrix& t) {
    NormalizeOrder(e.plan, element);
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    if (el.KindIndex == model::kNoRecord) return;
    auto& faces = e.plan.records.YaneFaceRecords;
    if (!faces.Holds(el.KindIndex)) return;
    for (model::Point& p : faces[el.KindIndex].BaseLine) p = TransformRounded(t, p);
    e.transformServices->CalcYaneFacePlane(e.plan, element);
}

// A mirrored fixture draws its symbol the other way round, and its base line keeps the placed width.
void MirrorBihin(Editor& e, model::ElementIndex element) {
    const int32_t footprint = e.transformServices->BihinFootprintWidth(e.plan, element);
    model::PlanElement& el = model::ElementAt(e.plan, element);
    int32_t length = footprint;
    auto& places = e.plan.records.BihinPlaceRecords;
    if (places.Holds(el.KindIndex)) {
        model::BihinPlaceRecord& place = places[el.KindIndex];
        place.Depth = -place.Depth;
        if (place.Width != 0) length = place.Width;
    }
    const int16_t record = model::FindBihinByCode(e.plan, el.SubType);
    if (record >= 0 && (e.plan.bihin.BihinTable[static_cast<size_t>(record)].Flags & kBihinShiftedByHalfWall))
        length += e.app.heimen.KabeWidth;
    const std::span<model::Point> v = ElementPoints(e.plan, element);
    if (v.size() < 2) return;
    const model::DirectionAndLength u = model::UnitVectorAndLength(v[0], v[1]);
    v[1] = {RoundedCoordinate(v[0].x + length * u.dx), RoundedCoordinate(v[0].y + length * u.dy)};
}

void RepairTategu(Editor& e, model::ElementIndex element, const TransformMatrix& t) {
    model::PlanElement& el = model::ElementAt(e.plan, element);
    if (IsMirror(t)) el.SubType = static_cast<int16_t>(3 - el.SubType);
    const model::TateguRecord* r = KindRecordOf(e.plan.records.TateguRecords, el);
    if (r != nullptr && (r->KosyouFlag & 1)) PlaceTateguKosyou(e, element);
}

}  // namespace

void NormalizeOrder(model::Plan& plan, model::ElementIndex element) {
    const std::span<model::Point> v = ElementPoints(plan, element);
    if (model::TwicePolygonArea(v) < 0) model::ReversePoints(v);
}

void ConvPoints(Editor& e, model::ElementIndex element, const TransformMatrix& t) {
    model::PlanElement& el = model::ElementAt(e.plan, element);
    for (model::Point& p : ElementPoints(e.plan, element)) p = TransformFloored(t, p);
    switch (RepairOf(el.Kind())) {
        case Repair::Room:
            NormalizeOrder(e.plan, element);
            e.roomServices->UpdateRoomInfo(element);
            return;
        case Repair::Tategu:
            RepairTategu(e, element, t);
            return;
        case Repair::YaneFace:
            RepairYaneFace(e, element, t);
            return;
        case Repair::Bihin:
            if (IsMirror(t)) MirrorBihin(e, element);
            return;
        case Repair::KeepOrder:
            return;
        case Repair::Normalize:
            NormalizeOrder(e.plan, element);
            return;
    }
}

void ConvSelectData(Editor& e, const TransformMatrix& t) {
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex i : model::PickedElements(e.plan, layer)) ConvPoints(e, i, t);
}

void PlaceTateguKosyou(Editor& e, model::ElementIndex element) {
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    auto& records = e.plan.records.TateguRecords;
    const std::span<const model::Point> v = ElementVertices(el);
    if (!records.Holds(el.KindIndex) || v.size() < 2) return;
    model::TateguRecord* r = &records[el.KindIndex];
    const model::Point m{RoundedCoordinate((double(v[0].x) + v[1].x) / 2),
                         RoundedCoordinate((double(v[0].y) + v[1].y) / 2)};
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
    const int32_t tw = RoundedCoordinate(canvas.TextWidth(r->Kosyou));
    const int32_t th = RoundedCoordinate(canvas.TextHeight(r->Kosyou));
    r->KosyouPos = {RoundedCoordinate(u.dy * th + m.x - tw / 2),
                    RoundedCoordinate(-u.dx * th + m.y - th / 2)};
}

}  // namespace editor
