/*
 * Turns chains of stairs parts into scene planes. MakeKaidan3DAll picks, floor by floor, the
 * chains with a part centred outside the shrunken outline and passes each one's first part to
 * MakeKaidan3D. That function works out the rise of one step from the whole chain, then walks the
 * parts in climbing order with a running height z and sends each to BuildRun or BuildLanding. Both
 * place their points through a PartFrame and put the high walls only on sides whose middle lies
 * outside the grown outline.
 */
#include "elements/stairs/kaidan_3d.h"

#include <cmath>
#include <set>
#include <vector>

#include "model/element_chain.h"
#include "model/floor_height_at.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/floor_outline.h"
#include "platform/numbers.h"

namespace stairs {
namespace {

constexpr int16_t kStairsChoiceMargin = 90;  // the outline shrunk by this chooses which stairs are built
constexpr int16_t kStairsWallMargin = -90;   // grown by this, it tells which sides get walls
constexpr int32_t kStairsUnderside = 200;
constexpr int32_t kStairsWallHeight = 1700;
constexpr int32_t kStairsBoxHalf = 50;
constexpr int32_t kStairsBoxExtend = 50;
// A wall higher than 1000 at both ends is split into stacked bands with tops 1000 below, 100 below
// and at the full height: 1700 gives 700, 1600 and 1700.
constexpr int32_t kStairsBandLow = 1000;
constexpr int32_t kStairsBandHigh = 100;

int32_t Round3D(double v) {
    return platform::Round32(v);
}

// A part's frame: origin P0, u along P0P1, w to its right on the plan.
struct PartFrame {
    model::Point origin;
    double ux = 1, uy = 0;
    model::ScenePoint At(double u, int32_t z, double w) const {
        return {Round3D(origin.x + u * ux - w * uy), z, Round3D(origin.y + u * uy + w * ux)};
    }
};

bool OutsideRegion(const platform::PolygonRegion& region, const model::ScenePoint& a,
                   const model::ScenePoint& b) {
    // The middle of the edge decides for the whole edge, so a side that crosses the outline is
    // wholly open or wholly closed.
    const model::Point mid{Round3D((double(a.x) + b.x) / 2), Round3D((double(a.y) + b.y) / 2)};
    return !model::PointInRegion(region, mid.x, mid.y);
}

struct PartBuild {
    model::SceneBuilder& scene;
    int32_t stepTexture;
    int32_t undersideTexture;
    int32_t wallTexture;

    void Quad(const std::array<model::ScenePoint, 4>& p, int32_t texture, int16_t kind) const {
        const int32_t plane = scene.AddQuadPlane(p, texture, false);
        scene.ApplyTextureMark(scene.GetPartSource(), kind, scene.NextPartSerial(), plane);
    }
    void Triangle(const std::array<model::ScenePoint, 3>& p) const {
        const int32_t plane = scene.AddTrianglePlane(p, stepTexture);
        scene.ApplyTextureMark(scene.GetPartSource(), PartKindKaidan, scene.NextPartSerial(), plane);
    }
    void Box(const KaidanWallBox& box) const { AddKaidanWallBox(scene, box, wallTexture); }
};

KaidanWallBox Wall(model::ScenePoint p, model::ScenePoint q, bool capStart, bool capEnd, bool extendEnd,
                   int32_t heightStart, int32_t heightEnd) {
    KaidanWallBox b;
    b.p = p;
    b.q = q;
    b.capStart = capStart;
    b.capEnd = capEnd;
    b.extendEnd = extendEnd;
    b.heightStart = heightStart;
    b.heightEnd = heightEnd;
    return b;
}

void BuildRun(const PartBuild& b, const PartFrame& f, const platform::PolygonRegion& q, double length,
              int32_t width, int32_t n, int32_t z, int32_t h, int16_t code, int16_t halfWall) {
    // Each step is a riser at its front and a tread on top. A length of 1200 with n = 4, z = 0 and
    // h = 200 gives treads 300 deep, the first at height 200 and the last at 800, which is where
    // the next part starts.
    const double g = length / n;
    for (int32_t j = 0; j < n; ++j) {
        const double u0 = j * g, u1 = (j + 1) * g;
        const int32_t z0 = z + j * h, z1 = z + (j + 1) * h;
        b.Quad({f.At(u0, z0, 0), f.At(u0, z0, width), f.At(u0, z1, width), f.At(u0, z1, 0)}, b.stepTexture,
               PartKindKaidan);
        b.Quad({f.At(u0, z1, 0), f.At(u0, z1, width), f.At(u1, z1, width), f.At(u1, z1, 0)}, b.stepTexture,
               PartKindKaidan);
    }
    // The underside is one sloped plane 200 below the line of the steps; with z = 0, n = 4 and h =
    // 200 it goes from -200 to 600.
    const int32_t low = z - kStairsUnderside, high = z - kStairsUnderside + n * h;
    const std::array<model::ScenePoint, 4> under{f.At(0, low, 0), f.At(0, low, width),
                                                 f.At(length, high, width), f.At(length, high, 0)};
    b.Quad({under[3], under[2], under[1], under[0]}, b.undersideTexture, PartKindKaidan);
    const bool openA = OutsideRegion(q, under[0], under[3]);
    const bool openB = OutsideRegion(q, under[1], under[2]);
    if (openA) b.Box(Wall(under[0], under[3], true, false, false, kStairsWallHeight, kStairsWallHeight));
    if (openB) b.Box(Wall(under[1], under[2], true, false, false, kStairsWallHeight, kStairsWallHeight));
    // Only code 0 gets the level wall pieces that reach back by halfWall before the run's foot.
    if (code != 0) return;
    if (openA)
        b.Box(Wall(f.At(-halfWall, low, 0), under[0], true, false, false, kStairsWallHeight,
                   kStairsWallHeight));
    if (openB)
        b.Box(Wall(f.At(-halfWall, low, width), under[1], true, false, false, kStairsWallHeight,
                   kStairsWallHeight));
}

// The square of a landing: u along the entry edge 0..W, w along the walk 0..C; the pivot is the inner
// corner of the turn.
void BuildLanding(const PartBuild& b, const PartFrame& f, const platform::PolygonRegion& q, double c,
                  int32_t width, int32_t n, int32_t z, int32_t h, int32_t nextRise, int16_t code) {
    const double w = width;
    const bool b5 = code == 5;
    // Code 5 turns about the corner at u = W, code 6 about the one at u = 0; the outer side is the
    // other one.
    const double pivotU = b5 ? w : 0, outerU = b5 ? 0 : w;
    b.Quad({f.At(w, z, 0), f.At(0, z, 0), f.At(0, z + h, 0), f.At(w, z + h, 0)}, b.stepTexture,
           PartKindKaidan);
    b.Quad({f.At(w, z + h, 0), f.At(0, z + h, 0), f.At(0, z + h, c), f.At(w, z + h, c)}, b.stepTexture,
           PartKindKaidan);
    const int32_t low = z - kStairsUnderside;
    b.Quad({f.At(w, low, 0), f.At(w, low, c), f.At(0, low, c), f.At(0, low, 0)}, b.undersideTexture,
           PartKindKaidan);
    // The wall under the exit side rises from low by n * h, so it ends at z + n * h - 200, the
    // height at which the underside of a following run begins.
    KaidanWallBox exit =
        b5 ? Wall(f.At(pivotU, low, c), f.At(pivotU, low, 0), true, true, true, n * h, n * h)
           : Wall(f.At(pivotU, low, 0), f.At(pivotU, low, c), true, true, true, n * h, n * h);
    exit.extendStart = true;
    b.Box(exit);
    const bool openOuter = OutsideRegion(q, f.At(outerU, low, 0), f.At(outerU, low, c));
    const bool openFar = OutsideRegion(q, f.At(0, low, c), f.At(w, low, c));
    if (openOuter)
        b.Box(Wall(f.At(outerU, low, 0), f.At(outerU, low, c), false, true, true, kStairsWallHeight,
                   kStairsWallHeight));
    // The far wall climbs toward the pivot: nextRise 2 and h 200 give tops 1700 and 2100 above
    // low. A nextRise of 0 keeps it level.
    if (openFar)
        b.Box(Wall(f.At(outerU, low, c), f.At(pivotU, low, c), false, false, false, kStairsWallHeight,
                   kStairsWallHeight + nextRise * h));

    // Winder steps as drawn for a landing pivoting on P1; the other hand mirrors u and reverses the order
    // so that its faces keep the same side outward.
    auto at = [&](double u, int32_t zz, double ww) { return f.At(b5 ? u : w - u, zz, ww); };
    auto quad = [&](std::array<model::ScenePoint, 4> p) {
        if (!b5) p = {p[3], p[2], p[1], p[0]};
        b.Quad(p, b.stepTexture, PartKindKaidan);
    };
    auto triangle = [&](std::array<model::ScenePoint, 3> p) {
        if (!b5) p = {p[2], p[1], p[0]};
        b.Triangle(p);
    };
    // Two steps part the square on the diagonal from the pivot: the riser stands on it and the
    // triangle beyond is the upper tread.
    if (n == 2) {
        quad({at(w, z + h, 0), at(0, z + h, c), at(0, z + 2 * h, c), at(w, z + 2 * h, 0)});
        triangle({at(0, z + 2 * h, c), at(w, z + 2 * h, c), at(w, z + 2 * h, 0)});
    } else if (n == 3) {
        // Three steps put the risers from the pivot to the middle of the outer side and to the
        // middle of the far side.
        quad({at(w, z + h, 0), at(0, z + h, c / 2), at(0, z + 2 * h, c / 2), at(w, z + 2 * h, 0)});
        quad({at(0, z + 2 * h, c / 2), at(0, z + 2 * h, c), at(w, z + 2 * h, c), at(w, z + 2 * h, 0)});
        quad({at(w, z + 2 * h, 0), at(w / 2, z + 2 * h, c), at(w / 2, z + 3 * h, c), at(w, z + 3 * h, 0)});
        triangle({at(w / 2, z + 3 * h, c), at(w, z + 3 * h, c), at(w, z + 3 * h, 0)});
    }
}

const model::KaidanRecord* RecordOf(const model::Plan& plan, const model::PlanElement& el) {
    return plan.records.KaidanRecords.Holds(el.KindIndex) ? &plan.records.KaidanRecords[el.KindIndex]
                                                          : nullptr;
}

bool HasCorners(const model::PlanElement& el) {
    return el.Points.size() >= 4;
}

}  // namespace

// The middle of the edge where the walk enters: P0 to P1 on a turn (codes 5 and 6), P0 to P3 on
// other parts, so P0 (0, 0) and P3 (0, 900) give (0, 450). With fewer than four points it falls
// back to the first point, or to a default Point when there are none.
model::Point GetKaidanStartPoint(const model::Plan& plan, model::ElementIndex part) {
    const model::PlanElement& el = model::ElementAt(plan, part);
    if (!HasCorners(el)) return el.Points.empty() ? model::Point{} : el.Points[0];
    const int16_t code = el.SubType & 0xF;
    const model::Point other = code == 5 || code == 6 ? el.Points[1] : el.Points[3];
    return {Round3D((double(el.Points[0].x) + other.x) / 2), Round3D((double(el.Points[0].y) + other.y) / 2)};
}

// Builds a bar along p to q, 50 to either side of the line. It stands on the heights of p and q,
// which may differ, so the bar can slope with the stairs.
void AddKaidanWallBox(model::SceneBuilder& scene, const KaidanWallBox& box, int32_t texture) {
    const double dx = double(box.q.x) - box.p.x, dy = double(box.q.y) - box.p.y;
    const double len = std::hypot(dx, dy);
    if (len < 0.0001) return;
    const PartFrame f{{box.p.x, box.p.y}, dx / len, dy / len};
    const double ds = box.extendStart ? -kStairsBoxExtend : 0, de = box.extendEnd ? kStairsBoxExtend : 0;
    const double ca = std::cos(box.angleStart), sa = std::sin(box.angleStart);
    const double cb = std::cos(box.angleEnd), sb = std::sin(box.angleEnd);
    const double half = kStairsBoxHalf;
    // Local corners, with each end's cut turned by its angle about p or q. With both angles 0 they
    // are (ds, -50), (ds, 50), (len + de, 50) and (len + de, -50).
    const std::array<std::array<int32_t, 2>, 4> corner{{
        {Round3D(ds * ca + half * sa), Round3D(ds * sa - half * ca)},
        {Round3D(ds * ca - half * sa), Round3D(ds * sa + half * ca)},
        {Round3D(len + de * cb - half * sb), Round3D(de * sb + half * cb)},
        {Round3D(len + de * cb + half * sb), Round3D(de * sb - half * cb)},
    }};
    std::vector<std::array<int32_t, 2>> tops;  // band tops above the base, at the p end and the q end
    // At 1000 or less on either end the lowest band would have no height there, so the wall stays
    // one piece.
    if (box.heightStart <= kStairsBandLow || box.heightEnd <= kStairsBandLow) {
        tops.push_back({box.heightStart, box.heightEnd});
    } else {
        tops.push_back({box.heightStart - kStairsBandLow, box.heightEnd - kStairsBandLow});
        tops.push_back({box.heightStart - kStairsBandHigh, box.heightEnd - kStairsBandHigh});
        tops.push_back({box.heightStart, box.heightEnd});
    }
    std::array<int32_t, 2> bottom{0, 0};
    for (const auto& top : tops) {
        // Corners 0 and 1 stand at the p end, 2 and 3 at the q end.
        auto at = [&](int k, bool upper) {
            const bool pEnd = k < 2;
            const int32_t base = pEnd ? box.p.height : box.q.height;
            const int32_t rise = upper ? top[pEnd ? 0 : 1] : bottom[pEnd ? 0 : 1];
            return f.At(corner[size_t(k)][0], base + rise, corner[size_t(k)][1]);
        };
        auto face = [&](const std::array<model::ScenePoint, 4>& p) {
            const int32_t plane = scene.AddQuadPlane(p, texture, false);
            scene.ApplyTextureMark(scene.GetPartSource(), PartKindKaidanWall, scene.NextPartSerial(), plane);
        };
        face({at(1, false), at(2, false), at(2, true), at(1, true)});
        face({at(3, false), at(0, false), at(0, true), at(3, true)});
        if (box.capStart) face({at(0, false), at(1, false), at(1, true), at(0, true)});
        if (box.capEnd) face({at(2, false), at(3, false), at(3, true), at(2, true)});
        face({at(3, false), at(2, false), at(1, false), at(0, false)});
        face({at(0, true), at(1, true), at(2, true), at(3, true)});
        bottom = top;
    }
}

void MakeKaidan3D(const model::Plan& plan, const Kaidan3DEnv& env, model::ElementIndex firstPart,
                  model::FloorIndex floor) {
    if (firstPart == model::kNoElement || !plan.elements.Holds(firstPart)) return;
    const model::ElementIndex outline = model::FindGaisyuElement(plan, floor);
    if (outline == model::kNoElement) return;
    const platform::PolygonRegion q =
        model::MakePolygonRegion(model::ElementVertices(model::ElementAt(plan, outline)), kStairsWallMargin);
    model::SceneBuilder& scene = env.scene;
    const PartBuild b{scene, scene.LoadTexture(scene.SurfaceTextureFile(kKaidanStepSlot), ""),
                      scene.LoadTexture(scene.SurfaceTextureFile(kKaidanWallSlot), ""),
                      scene.LoadTexture(scene.SurfaceTextureFile(kKaidanWallSlot), "")};
    // Set before any plane is added, since the marks read the source back through GetPartSource.
    scene.SetPartSource(firstPart);

    std::vector<model::ElementIndex> ring;
    std::set<int16_t> seen;
    int32_t stepSum = 0;
    // seen ends the walk when the GroupNext links close into a ring, and also when they loop back
    // to a later part.
    for (model::ElementIndex i = firstPart;
         i != model::kNoElement && plan.elements.Holds(i) && seen.insert(i.value()).second;
         i = model::ElementAt(plan, i).GroupNext) {
        ring.push_back(i);
        const model::PlanElement& el = model::ElementAt(plan, i);
        const model::KaidanRecord* r = RecordOf(plan, el);
        if (r != nullptr && HasCorners(el) && !model::PointsEqual(el.Points[0], el.Points[1]))
            stepSum += r->StepCount;
    }
    // After the first part the links run against the climb: A, B, C, D are built as A, D, C, B.
    // The ring holds at least firstPart, so rend() - 1 is valid.
    std::vector<model::ElementIndex> order{firstPart};
    order.insert(order.end(), ring.rbegin(), ring.rend() - 1);

    const model::KaidanRecord* first = RecordOf(plan, model::ElementAt(plan, firstPart));
    if (first == nullptr) return;
    const model::LayerIndex layer = model::KaiToRoomLayer(floor);
    int32_t start = first->StartHeight;
    model::ElementIndex room;
    // A stored 0 means no height of its own: the start is then the floor height at the entry edge,
    // the end the storey's level.
    if (start == 0)
        start = model::GetYukaHeightAt(plan, GetKaidanStartPoint(plan, firstPart), layer, floor, room);
    int32_t end = first->EndHeight;
    if (end == 0) end = model::GetKaiLevel(plan, floor);
    // One rise more than the counted steps, since the last one leads from the top tread to the end
    // level: 2800 over 13 steps gives h = 200 and a top tread at 2600.
    const int32_t h = Round3D(double(end - start) / (stepSum + 1));
    int32_t z = start;
    for (size_t i = 0; i < order.size(); ++i) {
        const model::PlanElement& el = model::ElementAt(plan, order[i]);
        const model::KaidanRecord* r = RecordOf(plan, el);
        if (r == nullptr || !HasCorners(el)) continue;
        int32_t n = r->StepCount;
        // A part without steps is a flat piece level with the tread before it. With z = 1000 and h
        // = 200, z drops to 800, the single step puts the surface at 1000, and z is back at 1000
        // afterwards.
        if (n == 0) {
            z -= h;
            n = 1;
        }
        int32_t nextRise = n;
        if (i + 1 < order.size()) {
            const model::KaidanRecord* next = RecordOf(plan, model::ElementAt(plan, order[i + 1]));
            // A flat part next means no climb, so the landing's far wall stays level.
            if (next != nullptr && next->StepCount == 0) nextRise = 0;
        }
        const int16_t code = el.SubType & 0xF;
        const double length = model::DistanceDouble(el.Points[0], el.Points[1]);
        if (length <= 1) continue;
        const model::DirectionAndLength u = model::UnitVectorAndLength(el.Points[0], el.Points[1]);
        const PartFrame f{el.Points[0], u.dx, u.dy};
        if (code == 5 || code == 6)
            BuildLanding(b, f, q, length, r->Width, n, z, h, nextRise, code);
        else
            BuildRun(b, f, q, length, r->Width, n, z, h, code, env.KabeHalfWidth);
        z += n * h;
    }
}

void MakeKaidan3DAll(const model::Plan& plan, const Kaidan3DEnv& env) {
    for (model::FloorIndex floor : model::kStoreys) {
        const model::ElementIndex outline = model::FindGaisyuElement(plan, floor);
        if (outline == model::kNoElement) continue;
        // Stairs well inside the outline are left out; with the shrunken outline, a part centred
        // within 90 of the edge still counts as reaching outside.
        const platform::PolygonRegion r = model::MakePolygonRegion(
            model::ElementVertices(model::ElementAt(plan, outline)), kStairsChoiceMargin);
        std::set<int16_t> built;
        for (model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
            const model::PlanElement& el = model::ElementAt(plan, i);
            if (el.Kind() != model::KindKaidan || !HasCorners(el) || built.count(i.value()) != 0) continue;
            const model::Point c{Round3D((double(el.Points[0].x) + el.Points[2].x) / 2),
                                 Round3D((double(el.Points[0].y) + el.Points[2].y) / 2)};
            if (model::PointInRegion(r, c.x, c.y)) continue;
            // One part outside is enough to build the whole chain, started from its parent so that
            // the order and the rise come out the same whichever part was met.
            const model::ElementIndex first = el.GroupParent == model::kNoElement ? i : el.GroupParent;
            // The chain's own set stops a looped chain; built keeps its other parts from starting
            // it again.
            std::set<int16_t> chain;
            for (model::ElementIndex k = first;
                 k != model::kNoElement && plan.elements.Holds(k) && chain.insert(k.value()).second;
                 k = model::ElementAt(plan, k).GroupNext)
                built.insert(k.value());
            MakeKaidan3D(plan, env, first, floor);
        }
    }
}

}  // namespace stairs
