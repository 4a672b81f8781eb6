/*
 * Works out the upper edge of a wall face from what lies over it. The wall line is cut recursively
 * in a fixed chain, first at the outline of the floor above, then at roof faces, then at marked
 * rooms, and a piece that nothing cuts any more is recorded as a span. The profile builder then
 * probes one point beside each span's middle and gives the whole span the cover found there.
 * WallSpans is the only state handed between the two halves, and its order must run from the
 * face's end back to its start.
 */
#include "elements/walls/wall_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>

#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/floor_outline.h"
#include "model/records/kind_records.h"
#include "model/yane_face_at.h"
#include "platform/numbers.h"

namespace walls {

using threed::WallBuildEnv;
using threed::WallPolygon;

namespace {

using model::ElementIndex;
using model::FloorIndex;
using model::Point;

constexpr int16_t kOnSegment = 3;
constexpr int32_t kEndClearance = 4;
constexpr int32_t kProbe = 85;
constexpr int16_t kUpperMargin = -90;
constexpr int16_t kMarkedRoomBit = 0x80;

// Both axes must be closer than 4, so an offset of (3, 3) counts as the same place and (4, 0) does
// not.
bool Near(Point a, Point b) {
    return std::abs(int64_t{a.x} - b.x) < kEndClearance && std::abs(int64_t{a.y} - b.y) < kEndClearance;
}

// The first crossing of start-end with an edge of the polygon (the first edge closing it) that lies on
// both and clear of the segment's ends.
std::optional<Point> FirstCrossing(std::span<const Point> polygon, Point start, Point end) {
    // The search follows the polygon's edges, not the segment, so the crossing returned need not
    // be the one nearest to start.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i == 0 ? polygon.size() - 1 : i - 1];
        const Point b = polygon[i];
        Point x;
        if (!model::IntersectLines(a, b, start, end, x)) continue;
        if (!model::PointOnSegment(x, start, end, kOnSegment) || !model::PointOnSegment(x, a, b, kOnSegment))
            continue;
        // Crossings at the segment's own ends are refused because each cut becomes an end of the
        // two halves. Without this the halves would find the same cut again and the recursion
        // would not finish.
        if (Near(x, start) || Near(x, end)) continue;
        return x;
    }
    return std::nullopt;
}

void Append(WallSpans& spans, Point start, Point end) {
    spans.starts.push_back(start);
    spans.ends.push_back(end);
}

ElementIndex LayerHead(const model::Plan& plan, model::LayerIndex layer) {
    return plan.elements.LayerHeads[layer].Head;
}

ElementIndex NextOf(const model::Plan& plan, ElementIndex e) {
    return plan.elements.At(e).LayerNext;
}

// Splits at the first element of the list whose edges cross; the half before the crossing goes on from
// the element after it, the half after from the element itself.
template <typename Takes, typename Next, typename Otherwise>
bool SplitAlong(const model::Plan& plan, ElementIndex listStart, Point start, Point end, Takes takes,
                Next next, Otherwise otherwise) {
    // A piece without length records nothing and reports false.
    if (model::PointsEqual(start, end)) return false;
    for (const ElementIndex g : model::ElementChain(plan, listStart, model::ChainLink::Layer)) {
        const model::PlanElement& e = plan.elements.At(g);
        if (!takes(e)) continue;
        const std::optional<Point> x = FirstCrossing(model::ElementVertices(e), start, end);
        if (!x) continue;
        // The elements before g were already tried on the whole segment without a cut, so neither
        // half goes back to them.
        const bool a = next(NextOf(plan, g), start, *x);
        // Starting again at g lets another edge of the same element cut this half too. Both calls
        // are made before the results are joined, since a short-circuit would lose the second
        // half's spans.
        const bool b = next(g, *x, end);
        return a || b;
    }
    return otherwise(start, end);
}

model::FacePlane PlaneOf(const model::Plan& plan, ElementIndex face) {
    const auto& p = plan.records.YaneFaceRecords[plan.elements.At(face).KindIndex].Plane;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

bool SplitWallAtGaisyu(const model::Plan& plan, WallSpans& spans, ElementIndex outline, FloorIndex floor,
                       Point start, Point end) {
    if (model::PointsEqual(start, end)) return false;
    // A piece the outline no longer cuts starts at the head of the roof layer, so every such piece
    // meets the full list of faces.
    const auto onward = [&](Point s, Point e) {
        return SplitWallAtYaneFaces(plan, spans, LayerHead(plan, model::LayerYane), floor, s, e);
    };
    if (outline == model::kNoElement || !plan.elements.Holds(outline)) return onward(start, end);
    try {
        const std::optional<Point> x =
            FirstCrossing(model::ElementVertices(plan.elements.At(outline)), start, end);
        if (!x) return onward(start, end);
        // The half nearer to start goes first, which keeps the recorded spans in order along the
        // segment. Each half also catches its own arithmetic failure, so the other is still split.
        const bool a = SplitWallAtGaisyu(plan, spans, outline, floor, start, *x);
        const bool b = SplitWallAtGaisyu(plan, spans, outline, floor, *x, end);
        return a || b;
    } catch (const model::GeometryError&) {
        // Beyond the arithmetic's range: the spans recorded so far stand.
        return spans.size() > 0;
    }
}

bool SplitWallAtYaneFaces(const model::Plan& plan, WallSpans& spans, ElementIndex listStart, FloorIndex floor,
                          Point start, Point end) {
    return SplitAlong(
        plan, listStart, start, end,
        [floor](const model::PlanElement& e) {
            // Faces that belong to lower floors cannot cover this wall and are passed over.
            return e.Kind() == model::KindYaneFace && e.SubTypeFloor() >= floor;
        },
        [&](ElementIndex from, Point s, Point e) {
            return SplitWallAtYaneFaces(plan, spans, from, floor, s, e);
        },
        [&](Point s, Point e) {
            // Here no roof face cuts the piece any more, so the rooms one floor up get their turn,
            // from the head of their layer.
            const ElementIndex rooms = LayerHead(plan, model::KaiToRoomLayer(model::FloorAbove(floor)));
            if (!SplitWallAtUpperRooms(plan, spans, rooms, floor, s, e)) Append(spans, s, e);
            return true;
        });
}

bool SplitWallAtUpperRooms(const model::Plan& plan, WallSpans& spans, ElementIndex listStart,
                           FloorIndex floor, Point start, Point end) {
    return SplitAlong(
        plan, listStart, start, end,
        [](const model::PlanElement& e) {
            return e.Kind() == model::KindRoom && (e.SubType & kMarkedRoomBit) != 0;
        },
        [&](ElementIndex from, Point s, Point e) {
            return SplitWallAtUpperRooms(plan, spans, from, floor, s, e);
        },
        [&](Point s, Point e) {
            Append(spans, s, e);
            return true;
        });
}

WallPolygon MakeWallProfile(const WallBuildEnv& env, WallSpans& spans, FloorIndex floor, Point start,
                            Point end, int32_t base, bool highest) {
    const model::Plan& plan = env.scene.plan();
    spans.Clear();
    const ElementIndex above = model::FindGaisyuElement(plan, model::FloorAbove(floor));
    // The line is split from end to start on purpose. The profile lays its base from start to end,
    // and the tops must carry on from there back to start to close the polygon.
    SplitWallAtGaisyu(plan, spans, above, floor, end, start);
    return MakeWallProfileFromSpans(env, spans, floor, start, end, base, highest);
}

WallPolygon MakeWallProfileHighest(const WallBuildEnv& env, WallSpans& spans, FloorIndex floor, Point start,
                                   Point end, int32_t base) {
    return MakeWallProfile(env, spans, floor, start, end, base, true);
}

WallPolygon MakeWallProfileFromSpans(const WallBuildEnv& env, const WallSpans& spans, FloorIndex floor,
                                     Point start, Point end, int32_t base, bool highest) {
    const model::Plan& plan = env.scene.plan();
    WallPolygon profile;
    profile.reserve(2 * spans.size() + 2);
    // The two base corners always hold indices 0 and 1 and the tops follow from index 2; the
    // solids' builders rely on this layout. Without spans the profile is these two points alone.
    profile.push_back({start.x, base, start.y});
    profile.push_back({end.x, base, end.y});

    const double dx = static_cast<double>(end.x) - start.x, dy = static_cast<double>(end.y) - start.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The probe is moved 85 square to the wall, so that it does not fall on an edge running along
    // the line. For a face from (0, 0) to (1000, 0) the offset is (0, -85) and the probe lies at
    // (500, -85). A face shorter than 0.001 is probed at its middle.
    const double ox = length > 0.001 ? dy * kProbe / length : 0;
    const double oy = length > 0.001 ? -dx * kProbe / length : 0;

    const bool capsAbove = floor != model::kFloor3;
    platform::PolygonRegion upper;
    if (capsAbove) {
        const ElementIndex outline = model::FindGaisyuElement(plan, model::FloorAbove(floor));
        if (outline != model::kNoElement)
            upper = model::MakePolygonRegion(model::ElementVertices(plan.elements.At(outline)), kUpperMargin);
    }
    const int32_t level = model::GetKaiLevel(plan, floor);
    const ElementIndex roofs = LayerHead(plan, model::LayerYane);

    for (size_t k = 0; k < spans.size(); ++k) {
        const Point p0 = spans.starts[k], p1 = spans.ends[k];
        const Point m{static_cast<int32_t>(std::trunc(static_cast<double>((int64_t{p0.x} + p1.x) / 2) + ox)),
                      static_cast<int32_t>(std::trunc(static_cast<double>((int64_t{p0.y} + p1.y) / 2) + oy))};
        int32_t t0 = level, t1 = level;
        // A probe inside the upper floor's region leaves both ends at this floor's level; roofs
        // and rooms are looked at only outside it.
        if (!model::PointInRegion(upper, m.x, m.y)) {
            ElementIndex best = model::kNoElement;
            double bestHeight = 0;
            // Each search resumes after the face found last, so all faces over the probe are
            // compared. Of two equal heights the earlier face stays.
            for (ElementIndex f = model::FindYaneFaceAtPoint(plan, roofs, m, floor, 0, false);
                 f != model::kNoElement;
                 f = model::FindYaneFaceAtPoint(plan, NextOf(plan, f), m, floor, 0, false)) {
                const double h = model::PlaneZAt(PlaneOf(plan, f), m) + level;
                if (best == model::kNoElement || (highest ? h > bestHeight : h < bestHeight)) {
                    best = f;
                    bestHeight = h;
                }
            }
            if (best != model::kNoElement) {
                const model::FacePlane plane = PlaneOf(plan, best);
                // The face is chosen at the probe, but its plane is read at the span's two ends,
                // so the top edge follows the roof's slope. Both heights are counted from the
                // floor's level.
                t0 = level + platform::Round32(model::PlaneZAt(plane, p0));
                t1 = level + platform::Round32(model::PlaneZAt(plane, p1));
                if (env.AboSwitch) {
                    // This k is the roof's slope and hides the span index outside. The thickness
                    // is turned from square to the slope into a vertical rise: with a thickness of
                    // 100 and a slope of 0.75 the root is 1.25 and the top goes up by 125.
                    const double k = plan.records.YaneFaceRecords[plan.elements.At(best).KindIndex].Koubai;
                    const auto rise =
                        static_cast<float>(plan.roofThickness.DefaultYaneAtumi * std::sqrt(k * k + 1));
                    t0 = platform::Round32(t0 + static_cast<double>(rise));
                    t1 = platform::Round32(t1 + static_cast<double>(rise));
                }
            }
            if (capsAbove) {
                const model::LayerIndex rooms = model::KaiToRoomLayer(model::FloorAbove(floor));
                // The first room over the probe decides and later ones are not asked. Its floor
                // height can only lower the top, never raise it.
                for (const ElementIndex r :
                     model::ElementChain(plan, LayerHead(plan, rooms), model::ChainLink::Layer)) {
                    const model::PlanElement& e = plan.elements.At(r);
                    if (e.Kind() != model::KindRoom) continue;
                    if (!model::PointInElementPolygon(model::ElementVertices(e), 0, m.x, m.y)) continue;
                    const int32_t cap = level + plan.records.RoomRecords[e.KindIndex].YukaHeight;
                    t0 = std::min(t0, cap);
                    t1 = std::min(t1, cap);
                    break;
                }
            }
        }
        // A span that begins at the height where the last one stopped shares its vertex. If one
        // span ends at 2800 and the next begins at 3000, a second vertex at the same plan point
        // makes the upright step.
        if (profile.back().height != t0) profile.push_back({p0.x, t0, p0.y});
        profile.push_back({p1.x, t1, p1.y});
    }
    return profile;
}

}  // namespace walls
