#include "elements/fittings/tategu_kosyou.h"

#include <cmath>
#include <span>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/edge_pick.h"
#include "model/geometry/polygon_offset.h"
#include "platform/numbers.h"

namespace fittings {
namespace {

constexpr int16_t kKaikou = 11;                // an opening without a fitting carries no designation
constexpr int16_t kRoomUncounted = 0x80;       // a room the labels do not count
constexpr int16_t kHostEdgeTenthPixels = 300;  // thirty pixels

using platform::RoundHalfEven;

int16_t RoomsBeside(const model::Plan& plan, model::LayerIndex rooms, model::Point m, int16_t kabeHalfWidth) {
    int16_t count = 0;
    for (model::ElementIndex i : model::LayerElements(plan, rooms)) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != model::KindRoom || (el.SubType & kRoomUncounted) != 0) continue;
        const platform::PolygonRegion grown =
            model::MakePolygonRegion(model::ElementVertices(el), static_cast<int16_t>(-kabeHalfWidth));
        if (model::PointInRegion(grown, m.x, m.y)) ++count;
    }
    return count;
}

}  // namespace

void UpdateTateguKosyou(model::Plan& plan, model::ElementIndex element, bool requireSingleRoom,
                        const KosyouSources& sources) {
    if (!model::IsElementSlot(plan, element)) return;
    const model::PlanElement& el = model::ElementAt(plan, element);
    if (el.Kind() != model::KindTategu || el.Points.size() < 2) return;
    if (!plan.records.TateguRecords.Holds(el.KindIndex)) return;
    model::TateguRecord* r = &plan.records.TateguRecords[el.KindIndex];
    r->KosyouFlag = static_cast<int16_t>(r->KosyouFlag & ~1);
    if (r->Type == kKaikou || r->SheetID == 0 || r->SheetID == -1) return;
    r->Kosyou = sources.callName ? sources.callName(r->SheetID) : std::string();
    if (r->Kosyou.empty()) return;

    const model::LayerIndex rooms = model::KaiToRoomLayer(model::LayerToKai(el.Layer));
    const model::Point p0 = el.Points[0];
    const model::Point p1 = el.Points[1];
    const model::Point m{static_cast<int32_t>(RoundHalfEven((static_cast<double>(p0.x) + p1.x) / 2)),
                         static_cast<int32_t>(RoundHalfEven((static_cast<double>(p0.y) + p1.y) / 2))};
    if (requireSingleRoom && RoomsBeside(plan, rooms, m, sources.kabeHalfWidth) != 1) return;

    model::EdgePick pick;
    pick.x = m.x;
    pick.y = m.y;
    pick.side = model::kEdgeSideAny;
    pick.pixels = kHostEdgeTenthPixels;
    pick.zoomX = sources.zoomX;
    model::Point a = p0;
    model::Point b = p1;
    model::Point ea;
    model::Point eb;
    if (model::FindNearestRoomOrWallEdge(plan, rooms, pick, ea, eb, model::WallSearch::RoomsOnly) !=
        model::kNoElement) {
        a = ea;
        b = eb;
    }
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    // A fitting of no length beside no edge has no direction to stand beside.
    if (len == 0) return;
    const double ux = dx / len;
    const double uy = dy / len;
    const KosyouTextSize size = sources.measure ? sources.measure(r->Kosyou) : KosyouTextSize{};
    const double w = RoundHalfEven(size.width);
    const double t = RoundHalfEven(size.height);
    // Integer halves of the text box, as the label's corner is a whole unit.
    const double halfW = std::trunc(w / 2);
    const double halfT = std::trunc(t / 2);
    r->KosyouPos = {platform::Round32(m.x + t * uy - halfW), platform::Round32(m.y - t * ux - halfT)};
    r->KosyouFlag = static_cast<int16_t>(r->KosyouFlag | 1);
}

}  // namespace fittings
