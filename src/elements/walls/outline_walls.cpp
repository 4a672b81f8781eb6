/*
 * Builds the outer wall faces of one floor and of the rooms that stick out past its outline. Each
 * edge is split into spans, the spans are shifted by half a wall with their outer ends on the
 * mitred corners, and the resulting profile is emitted as a face before openings are cut in it.
 * Both edge loops give the split its ends in stored order but run the face the other way. The
 * outline's own faces come first, then the projecting rooms.
 */
#include "elements/walls/outline_walls.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "elements/walls/wall_profile.h"
#include "elements/walls/wall_solids.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/floor_outline.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace walls {

using threed::EmitKabeFace;
using threed::HasNormal;
using threed::kNokiuraSlot;
using threed::PartKindUnderside;
using threed::PartKindYagiri;
using threed::Plane3;
using threed::Scene;
using threed::SlotTexture;
using threed::SplitFaceAtHeight;
using threed::WallBuildEnv;
using threed::WallPolygon;

namespace {

using model::FloorIndex;
using model::Point;

constexpr int16_t kRegionMargin = -5;
constexpr int16_t kNoCeilingBit = 0x100;
constexpr int16_t kSubtypeMask = 0x0F;
constexpr int16_t kFloatingRoom = 12;

Point Moved(Point p, double nx, double ny, int16_t h) {
    return {platform::Round32(p.x + h * nx), platform::Round32(p.y + h * ny)};
}

// The spans put onto the face line: the split segment's own ends go to the mitred corners, every other
// end moves by the half wall along n.
void MoveSpans(WallSpans& spans, Point from, Point fromCorner, Point to, Point toCorner, double nx, double ny,
               int16_t h) {
    // Ends are matched by position: with h 60 and normal (0, 1) an inner end at (500, 0) goes to
    // (500, 60), while an end equal to from takes fromCorner, the mitred corner the profile also
    // uses.
    for (size_t k = 0; k < spans.size(); ++k) {
        Point& s = spans.starts[k];
        Point& e = spans.ends[k];
        s = model::PointsEqual(s, from) ? fromCorner : Moved(s, nx, ny, h);
        e = model::PointsEqual(e, to) ? toCorner : Moved(e, nx, ny, h);
    }
}

// Gives the unit normal, the direction turned a quarter: (0, 0) to (1000, 0) gives (0, 1).
// Coinciding points return false before the division by zero, with nx and ny untouched.
bool Normal(Point from, Point to, double& nx, double& ny) {
    const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
    const double l = std::sqrt(dx * dx + dy * dy);
    if (l == 0) return false;
    nx = -dy / l;
    ny = dx / l;
    return true;
}

// Joins the plate to the main face as a hole and marks its texture. An index of -1 means no plane:
// without a plate nothing happens, without a main face the plate is still marked.
void KeyPlate(const WallBuildEnv& env, int32_t main, int32_t plate) {
    if (plate == -1) return;
    if (main != -1) env.builds.AddPlaneHole(main, plate);
    const int32_t serial = env.builds.NextPartSerial();
    env.builds.ApplyTextureMark(env.builds.GetPartSource(), PartKindYagiri, serial, plate);
}

void CutOutlineOpenings(const WallBuildEnv& env, FloorIndex floor, Point p, Point q, int32_t face) {
    if (env.openings != nullptr && face != -1) env.openings->BuildKabeKaikou(floor, p, q, face, 0);
}

// Each room edge outside the outline gets a wall from the height lower upwards, and a room with at
// least one such edge gets an underside at that height. Rooms with the 0x100 bit are passed over.
void BuildProjectingRooms(const WallBuildEnv& env, FloorIndex floor, std::span<const Point> outline,
                          model::ElementIndex upper) {
    const model::Plan& plan = env.scene.plan();
    const int16_t h = env.KabeHalfWidth;
    const platform::PolygonRegion region = model::MakePolygonRegion(outline, kRegionMargin);
    const model::ElementIndex head = plan.elements.LayerHeads[model::KaiToRoomLayer(floor)].Head;
    WallSpans spans;
    for (const model::ElementIndex r : model::ElementChain(plan, head, model::ChainLink::Layer)) {
        const model::PlanElement& e = plan.elements.At(r);
        if (e.Kind() != model::KindRoom || (e.SubType & kNoCeilingBit) != 0) continue;
        const model::RoomRecord& room = plan.records.RoomRecords[e.KindIndex];
        // The height where the projecting part begins: floor level 500 with KabeHeight 2400 gives
        // 2900. Subtype 12 adds YukaHeight instead.
        const int32_t lower =
            model::GetKaiFloorLevel(plan, floor) +
            ((e.SubType & kSubtypeMask) == kFloatingRoom ? room.YukaHeight : room.KabeHeight);
        const auto vertices = model::ElementVertices(e);
        std::vector<Point> poly(vertices.begin(), vertices.end());
        poly.resize(static_cast<size_t>(model::CleanupPolygon(poly)));
        const size_t m = poly.size();
        if (m < 3) continue;
        bool built = false;
        Point prev = poly[m - 1];
        for (size_t j = 0; j < m; ++j) {
            const Point p0 = poly[j], p1 = poly[(j + 1) % m], p2 = poly[(j + 2) % m];
            // Summed in 64 bits, since two int32 coordinates can overflow. The midpoint catches an
            // edge whose ends are both inside while its middle crosses a recess of the outline.
            const Point mid{static_cast<int32_t>((int64_t{p0.x} + p1.x) / 2),
                            static_cast<int32_t>((int64_t{p0.y} + p1.y) / 2)};
            double nx = 0, ny = 0;
            const bool outside = !model::PointInRegion(region, p1.x, p1.y) ||
                                 !model::PointInRegion(region, p0.x, p0.y) ||
                                 !model::PointInRegion(region, mid.x, mid.y);
            if (outside && Normal(p1, p0, nx, ny)) {
                // One buffer serves every edge, so it is emptied before each split.
                spans.Clear();
                SplitWallAtGaisyu(plan, spans, upper, floor, p0, p1);
                const Point e0 = model::BisectorOffsetPoint(p1, p0, prev, -h);
                const Point s1 = model::BisectorOffsetPoint(p2, p1, p0, -h);
                MoveSpans(spans, p0, e0, p1, s1, nx, ny, h);
                const WallPolygon profile = MakeWallProfileFromSpans(
                    env, spans, floor, s1, e0, model::GetKaiFloorLevel(plan, floor), false);
                WallPolygon below, above;
                // Only the part above lower is emitted; below is dropped. An edge with nothing
                // above still counts as built.
                SplitFaceAtHeight(profile, lower, below, above);
                if (!above.empty()) {
                    const int32_t face = EmitKabeFace(env, floor, above);
                    CutOutlineOpenings(env, floor, p1, p0, face);
                    if (face != -1 && !HasNormal(env.scene, face)) {
                        // A face cut away by its openings takes the plane of its first one.
                        Plane3& f = env.scene.PlaneAt(face);
                        // NextHole is followed only when it is a plane index, from PlaneBase up to
                        // but not including PlaneCount.
                        if (f.NextHole >= Scene::PlaneBase && f.NextHole < env.scene.PlaneCount) {
                            const Plane3& hole = env.scene.PlaneAt(f.NextHole);
                            f.NormalX = hole.NormalX;
                            f.NormalY = hole.NormalY;
                            f.NormalZ = hole.NormalZ;
                            f.PlaneD = hole.PlaneD;
                        }
                    }
                }
                built = true;
            }
            prev = p0;
        }
        if (!built) continue;
        std::vector<Point> inner;
        model::OffsetPolygon(poly, inner, static_cast<int16_t>(-h));
        inner.resize(m);
        WallPolygon under;
        std::vector<int16_t> indices;
        for (const Point& p : inner) {
            indices.push_back(static_cast<int16_t>(under.size()));
            // Plan y becomes the third scene coordinate, with the height in the middle.
            under.push_back({p.x, lower, p.y});
        }
        const platform::Result<int32_t> face =
            AddPolygonPlane(env.scene, under, indices, static_cast<int16_t>(under.size()),
                            static_cast<int16_t>(SlotTexture(env, kNokiuraSlot)));
        const int32_t serial = env.builds.NextPartSerial();
        env.builds.ApplyTextureMark(env.builds.GetPartSource(), PartKindUnderside, serial,
                                    face.ok() ? face.value() : -1);
    }
}

}  // namespace

// Builds nothing when the index is not held or the outline has fewer than three points. An edge of
// no length is skipped, as it has no normal.
void BuildGaisyuKabe(const WallBuildEnv& env, FloorIndex floor, model::ElementIndex outline) {
    const model::Plan& plan = env.scene.plan();
    if (!plan.elements.Holds(outline)) return;
    const auto points = model::ElementVertices(plan.elements.At(outline));
    const size_t count = points.size();
    if (count < 3) return;
    const model::ElementIndex upper = model::FindGaisyuElement(plan, model::FloorAbove(floor));
    const bool hasUpper = upper != model::kNoElement;
    const int16_t h = env.KabeHalfWidth;
    // Walks the outline backwards: with four points, i 0, 1, 2, 3 gives 3, 2, 1, 0 and i 4 wraps
    // to 3. The direction decides the side the normal points to.
    const auto walk = [&](size_t i) { return points[count - 1 - (i % count)]; };
    WallSpans spans;
    Point prev = walk(count - 1);
    for (size_t i = 0; i < count; ++i) {
        const Point cur = walk(i), next = walk(i + 1), next2 = walk(i + 2);
        double nx = 0, ny = 0;
        if (!Normal(cur, next, nx, ny)) {
            prev = cur;
            continue;
        }
        spans.Clear();
        // The ends are swapped so that the split sees the edge in stored order; MoveSpans must
        // pair them the same way, next with e and cur with s.
        SplitWallAtGaisyu(plan, spans, upper, floor, next, cur);
        const Point e = model::BisectorOffsetPoint(cur, next, next2, -h);
        const Point s = model::BisectorOffsetPoint(prev, cur, next, -h);
        MoveSpans(spans, next, e, cur, s, nx, ny, h);
        WallPolygon profile = MakeWallProfileFromSpans(
            env, spans, floor, s, e, model::GetKaiLevel(plan, model::FloorBelow(floor)), false);
        const int32_t main = EmitKabeFace(env, floor, profile);
        KeyPlate(env, main, BuildYagiri(env, floor, profile));
        CutOutlineOpenings(env, floor, cur, next, main);
        // With no outline on the floor above, its openings are cut into this face as well.
        if (!hasUpper) CutOutlineOpenings(env, model::FloorAbove(floor), cur, next, main);
        prev = cur;
    }
    BuildProjectingRooms(env, floor, points, upper);
}

}  // namespace walls
