#include "elements/fittings/tategu_kosyou.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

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

// Whether the point lies further than `reach` outside the box of the outline's corners.
bool OutsideBox(std::span<const model::Point> outline, double reach, model::Point m) {
    if (outline.empty()) return true;
    double left = outline[0].x, right = left, top = outline[0].y, bottom = top;
    for (const model::Point p : outline) {
        left = std::min(left, double(p.x));
        right = std::max(right, double(p.x));
        top = std::min(top, double(p.y));
        bottom = std::max(bottom, double(p.y));
    }
    return m.x < left - reach || m.x > right + reach || m.y < top - reach || m.y > bottom + reach;
}

// Whether the grown outline's corners leave the point outside their box, which no region of theirs
// then holds; a failing offset builds no region either.
bool OutsideGrownBox(std::span<const model::Point> outline, int16_t margin, model::Point m,
                     std::vector<model::Point>& clean, std::vector<model::Point>& grown) {
    int16_t n = 0;
    try {
        model::CleanPolygonCopy(outline, clean, n);
        model::OffsetPolygon(std::span(clean.data(), size_t(n)), grown, margin);
    } catch (const model::GeometryError&) {
        return true;
    }
    if (n == 0) return true;
    int32_t left = grown[0].x, right = grown[0].x, top = grown[0].y, bottom = grown[0].y;
    for (size_t i = 1; i < size_t(n); ++i) {
        left = std::min(left, grown[i].x);
        right = std::max(right, grown[i].x);
        top = std::min(top, grown[i].y);
        bottom = std::max(bottom, grown[i].y);
    }
    return m.x < left || m.x > right || m.y < top || m.y > bottom;
}

int16_t RoomsBeside(const model::Plan& plan, model::LayerIndex rooms, model::Point m, int16_t kabeHalfWidth) {
    const auto margin = static_cast<int16_t>(-kabeHalfWidth);
    const double reach = model::LargestCornerShift(margin);
    std::vector<model::Point> clean;
    std::vector<model::Point> grown;
    int16_t count = 0;
    for (model::ElementIndex i : model::LayerElements(plan, rooms)) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != model::KindRoom || (el.SubType & kRoomUncounted) != 0) continue;
        const std::span<const model::Point> outline = model::ElementVertices(el);
        // Most rooms of a floor are far from the fitting: their corners tell it without a region.
        if (OutsideBox(outline, reach, m) || OutsideGrownBox(outline, margin, m, clean, grown)) continue;
        const platform::PolygonRegion region = model::MakePolygonRegion(outline, margin);
        if (model::PointInRegion(region, m.x, m.y)) ++count;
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
