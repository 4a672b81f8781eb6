/*
 * Builds the bodies of walls: full walls, hanging walls, handrail panels and gable walls with
 * their plate under the apex. A wall line is widened to a rectangle, and each side wanted gets a
 * profile from the roof-following code, is clamped where needed, and is emitted as a face. Tops
 * and undersides are pieced together from the same profiles, so they meet the sides exactly.
 * Openings are cut into a face only after it exists, and one WallSpans serves as scratch space for
 * all sides of a wall. Faces are marked under the part source the caller has set.
 */
#include "elements/walls/wall_solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/floor_outline.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/yane_face_at.h"
#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace walls {

using threed::EmitKabeFace;
using threed::kGaiheki1Slot;
using threed::kGaiheki2Slot;
using threed::kTesuriSlot;
using threed::kYagiriSlot;
using threed::PartKindKabeBottom;
using threed::PartKindKabeTop;
using threed::PartKindSagarikabeUnder;
using threed::PartKindTesuri;
using threed::PartKindYagiri;
using threed::SlotTexture;
using threed::WallBuildEnv;
using threed::WallPolygon;

namespace {

using model::FloorIndex;
using model::Point;
using model::ScenePoint;
using model::Vertex3;

// A difference of 50 is still too flat for a plate, 51 is enough.
constexpr int32_t kMinApexRise = 51;
constexpr int32_t kYagiriWidth = 1000;
constexpr int32_t kYagiriHeight = 500;

// A face through the points with repeated neighbours dropped, keyed under the current source; the store
// may keep nothing, and the face still takes its serial.
void KeyedPolygon(const WallBuildEnv& env, const WallPolygon& points, int16_t slot, int16_t kind) {
    // The points are used in the order given, so the caller decides which way the face looks by
    // turning the list.
    std::vector<int16_t> indices(points.size());
    for (size_t k = 0; k < points.size(); ++k) indices[k] = static_cast<int16_t>(k);
    const platform::Result<int32_t> face =
        AddPolygonPlane(env.scene, points, indices, static_cast<int16_t>(points.size()),
                        static_cast<int16_t>(SlotTexture(env, slot)));
    const int32_t serial = env.builds.NextPartSerial();
    env.builds.ApplyTextureMark(env.builds.GetPartSource(), kind, serial, face.ok() ? face.value() : -1);
}

// Does nothing when the build has no openings or the wall face was not stored, so callers may pass
// the face on unchecked.
void CutOpenings(const WallBuildEnv& env, FloorIndex floor, Point p, Point q, int32_t face, int16_t flag) {
    if (env.openings != nullptr && face != -1) env.openings->BuildKabeKaikou(floor, p, q, face, flag);
}

// The tops of a profile, from its start corner to its end corner.
void AppendTops(const WallPolygon& profile, WallPolygon& to) {
    // Profile tops run from end to start, so they are read from the back: a profile of five points
    // gives 4, 3, 2 and leaves out the base corners 0 and 1. Done for each side in turn, this
    // yields one ring around the wall.
    for (size_t k = profile.size(); k-- > 2;) to.push_back(profile[k]);
}

}  // namespace

// Compares the place in plan only; two points one above the other count as the same.
bool SameXZ(const Vertex3& a, const Vertex3& b) {
    return a.x == b.x && a.z == b.z;
}

// A difference of exactly 4 still counts as near, on each axis separately.
bool NearVertex3(const Vertex3& a, const Vertex3& b) {
    return std::abs(int64_t{a.x} - b.x) <= 4 && std::abs(int64_t{a.height} - b.height) <= 4 &&
           std::abs(int64_t{a.z} - b.z) <= 4;
}

void BuildKabeSolid(const WallBuildEnv& env, FloorIndex floor, Point p, Point q, int32_t height, int32_t lift,
                    int32_t extraLift, int16_t openingsFlag) {
    const model::Plan& plan = env.scene.plan();
    // A wall without a height of its own reaches the eaves level and so meets a sloped roof over it.
    if (height == 0) height = model::GetKaiLevel(plan, floor);
    std::array<Point, 4> c{};
    if (!model::MakeWallRectangle(p, q, c, env.KabeHalfWidth)) return;
    const int32_t low = model::GetKaiLevel(plan, model::FloorBelow(floor));
    // Takes effect only if the eaves level was 0 as well.
    if (height == 0) height = model::GetKaiHeight(plan, floor);
    // The lift moves foot and top together, while extraLift moves the foot alone. With low 500,
    // height 2400, lift 300 and extraLift 100 the wall runs from 900 to 3200.
    const int32_t base = low + lift + extraLift;
    const int32_t cap = low + height + lift;
    WallSpans spans;
    WallPolygon top, bottom;
    for (size_t i = 0; i < 4; ++i) {
        WallPolygon profile = MakeWallProfileHighest(env, spans, floor, c[i], c[(i + 1) % 4], base);
        // The profile reaches up to the cover; the wall's own height then cuts off what stands
        // above the cap. A roof lower than the cap keeps its slope.
        for (Vertex3& v : profile) v.height = std::min(v.height, cap);
        AppendTops(profile, top);
        bottom.push_back(profile[0]);
        const int32_t main = EmitKabeFace(env, floor, profile);
        // Sides 0 and 2 are the long ones, along the wall line; the two narrow ends get no
        // openings.
        if (i % 2 == 0) CutOpenings(env, floor, c[i], c[(i + 1) % 4], main, openingsFlag);
    }
    KeyedPolygon(env, top, low + height < plan.BukkenData.DouHeight ? kGaiheki1Slot : kGaiheki2Slot,
                 PartKindKabeTop);
    // The base corners were gathered in the same turning direction as the top, so they are
    // reversed to make the bottom look the other way.
    std::reverse(bottom.begin(), bottom.end());
    KeyedPolygon(env, bottom, kGaiheki2Slot, PartKindKabeBottom);
}

void BuildSagarikabe(const WallBuildEnv& env, FloorIndex floor, Point p, Point q, int32_t height) {
    const model::Plan& plan = env.scene.plan();
    std::array<Point, 4> c{};
    if (!model::MakeWallRectangle(p, q, c, env.KabeHalfWidth)) return;
    const int32_t floorLevel = model::GetKaiFloorLevel(plan, floor);
    // The height hangs down from the floor above: with that floor at 3300 and a height of 400 the
    // foot is at 2900.
    const int32_t foot = model::GetKaiFloorLevel(plan, model::FloorAbove(floor)) - height;
    WallSpans spans;
    WallPolygon under;
    for (size_t i = 0; i < 4; ++i) {
        WallPolygon profile = MakeWallProfileHighest(env, spans, floor, c[i], c[(i + 1) % 4], floorLevel);
        // The profile starts from the floor level, and raising every lower point to the foot turns
        // the full side into the hanging part. Tops above the foot stay as the cover left them.
        for (Vertex3& v : profile) v.height = std::max(v.height, foot);
        AppendTops(profile, under);
        const int32_t main = EmitKabeFace(env, floor, profile);
        if (i % 2 == 0) CutOpenings(env, floor, c[i], c[(i + 1) % 4], main, 0);
    }
    // The ring of tops is used only for its plan positions; flattened to the foot and reversed, it
    // becomes the underside.
    for (Vertex3& v : under) v.height = foot;
    std::reverse(under.begin(), under.end());
    KeyedPolygon(env, under, floorLevel + height < plan.BukkenData.DouHeight ? kGaiheki1Slot : kGaiheki2Slot,
                 PartKindSagarikabeUnder);
}

void BuildTesuriPanel(const WallBuildEnv& env, Point p, Point q, int32_t bottom, int32_t height) {
    const ScenePoint v0{p.x, bottom, p.y}, v1{q.x, bottom, q.y};
    const ScenePoint v2{q.x, bottom + height, q.y}, v3{p.x, bottom + height, p.y};
    const int32_t texture = SlotTexture(env, kTesuriSlot);
    // The panel has no thickness. The second quad has the same corners in the opposite turning
    // direction, so the panel shows from both sides.
    for (const std::array<ScenePoint, 4>& quad : {std::array{v0, v1, v2, v3}, std::array{v1, v0, v3, v2}}) {
        const int32_t face = env.builds.AddQuadPlane(quad, texture, false);
        if (face != -1) env.builds.FitPlaneTextureV(face, height);
        // The serial is drawn even if the quad was not stored, which keeps the numbering of later
        // parts the same.
        const int32_t serial = env.builds.NextPartSerial();
        env.builds.ApplyTextureMark(env.builds.GetPartSource(), PartKindTesuri, serial, face);
    }
}

void BuildYaneSideKabe(const WallBuildEnv& env, FloorIndex floor, Point p, Point q) {
    const model::Plan& plan = env.scene.plan();
    platform::PolygonRegion region;
    const model::ElementIndex outline = model::FindGaisyuElement(plan, floor);
    if (outline != model::kNoElement)
        region = model::MakePolygonRegion(model::ElementVertices(plan.elements.At(outline)),
                                          static_cast<int16_t>(-(env.KabeHalfWidth - 5)));
    // The foot starts at the floor's level and sinks to the lowest NokiHeight among this floor's
    // KindNokiBase elements, if one lies below it.
    int32_t base = model::GetKaiLevel(plan, floor);
    for (const model::ElementIndex e : model::ElementChain(
             plan, plan.elements.LayerHeads[model::LayerYane].Head, model::ChainLink::Layer)) {
        const model::PlanElement& el = plan.elements.At(e);
        if (el.Kind() != model::KindNokiBase || el.SubTypeFloor() != floor) continue;
        if (!plan.records.NokiBaseRecords.Holds(el.KindIndex)) continue;
        base = std::min(base, plan.records.NokiBaseRecords[el.KindIndex].NokiHeight);
    }
    std::array<Point, 4> c{};
    if (!model::MakeWallRectangle(p, q, c, env.KabeHalfWidth)) return;
    WallSpans spans;
    WallPolygon profile = MakeWallProfile(env, spans, floor, c[0], c[1], base, true);
    const int32_t main = EmitKabeFace(env, floor, profile);
    // The plate is derived from the finished profile. It is marked first and then set as a hole in
    // the wall face, so the wall does not also fill the plate's area.
    const int32_t plate = BuildYagiri(env, floor, profile);
    if (plate != -1) {
        const int32_t serial = env.builds.NextPartSerial();
        env.builds.ApplyTextureMark(env.builds.GetPartSource(), PartKindYagiri, serial, plate);
        if (main != -1) env.builds.AddPlaneHole(main, plate);
    }
    // The wall rises above this floor's level, so its openings are looked up under the floor
    // above.
    CutOpenings(env, model::FloorAbove(floor), c[0], c[1], main, -1);
    // Only the narrow ends are treated here, and the long side from c[2] to c[3] gets no face. An
    // end whose middle lies inside the outline's region is left out.
    for (const auto& [a, b] : {std::pair{c[1], c[2]}, std::pair{c[3], c[0]}}) {
        const Point m = model::Midpoint(a, b);
        if (model::PointInRegion(region, m.x, m.y)) continue;
        WallPolygon end = MakeWallProfile(env, spans, floor, a, b, base, true);
        EmitKabeFace(env, floor, end);
    }
}

int32_t BuildYagiri(const WallBuildEnv& env, FloorIndex floor, const WallPolygon& polygon) {
    const size_t n = polygon.size();
    if (n == 0) return -1;
    // With several points at the greatest height the first one counts as the apex.
    size_t apex = 0;
    for (size_t k = 1; k < n; ++k)
        if (polygon[k].height > polygon[apex].height) apex = k;
    const Vertex3 a = polygon[apex];
    size_t j = apex, k = apex;
    size_t steps = 0;
    // Points crowded around the apex say nothing about the slope, so both searches walk past them.
    // The step count ends the first search if the whole polygon lies within the tolerance; the
    // second needs none, because by then a distant point is known to exist.
    do {
        j = (j + n - 1) % n;
    } while (NearVertex3(polygon[j], a) && ++steps < n);
    if (steps >= n) return -1;
    do {
        k = (k + 1) % n;
    } while (NearVertex3(polygon[k], a));
    const Vertex3 vj = polygon[j], vk = polygon[k];
    // A neighbour straight below the apex means an upright edge, not a roof slope, and there is no
    // gable to fill.
    if (SameXZ(a, vj) || SameXZ(a, vk)) return -1;
    if (a.height - vk.height < kMinApexRise || a.height - vj.height < kMinApexRise) return -1;

    const int32_t texture = SlotTexture(env, kYagiriSlot);
    const model::Plan& plan = env.scene.plan();
    const auto& entries = plan.textures.TextureEntries;
    const model::TextureEntry* t = texture >= 0 && static_cast<size_t>(texture) < entries.size()
                                       ? &entries[static_cast<size_t>(texture)]
                                       : nullptr;
    const bool sized = t != nullptr && t->SizeGiven != 0;
    // Each measure falls back by itself: a texture that gives a width but a height of 0 keeps its
    // width and takes 500 for the height.
    const int32_t w = sized && t->SizeX != 0 ? t->SizeX : kYagiriWidth;
    const int32_t h = sized && t->SizeY != 0 ? t->SizeY : kYagiriHeight;
    const int32_t half = platform::Round32(w / 2.0);

    double ux = static_cast<double>(vj.x) - vk.x, uz = static_cast<double>(vj.z) - vk.z;
    const double length = std::sqrt(ux * ux + uz * uz);
    if (length < 1e-9) return -1;
    ux /= length;
    uz /= length;
    // With AboSwitch off the plate stands one unit off the wall, so the two do not share a plane.
    // If vj lies in the +x direction from vk, the shift is one unit towards +z.
    const double out = env.AboSwitch ? 0 : 1;
    const double nx = -uz * out, nz = ux * out;
    const auto at = [&](double along, int32_t height) {
        return ScenePoint{platform::Round32(a.x + along * ux + nx), height,
                          platform::Round32(a.z + along * uz + nz)};
    };
    const ScenePoint p0 = at(half, a.height - h);
    const ScenePoint p1 = at(-half, a.height - h);
    const ScenePoint p3 = at(0, a.height);
    // ScenePoint's y is the plan's y, which Vertex3 calls z. The upper corner takes the roof's
    // height above the lower one but never drops under it. With an apex at 5000 and h 500 the
    // lower corner is at 4500; a roof at 4800 gives 4800, a roof at 4300 leaves 4500.
    const auto underRoof = [&](const ScenePoint& s) {
        const Point plan2{s.x, s.y};
        const model::ElementIndex face = model::FindHighestYaneFaceAt(plan, plan2, floor);
        const int32_t roof =
            face != model::kNoElement ? model::YaneFaceHeightAt(plan, plan2, face) : s.height;
        return ScenePoint{s.x, std::max(roof, s.height), s.y};
    };
    const ScenePoint p4 = underRoof(p0);
    const ScenePoint p2 = underRoof(p1);
    const int32_t face = env.builds.AddPentagonPlane({p1, p0, p4, p3, p2}, texture);
    // The width fitted is twice the rounded half, which is what was built, and not w, which may be
    // odd.
    if (face != -1) env.builds.FitPlaneTextureUV(face, 2.0 * half, h);
    return face;
}

bool IsKabeOutsideRegion(const platform::PolygonRegion* region, const model::Plan& plan,
                         model::ElementIndex element) {
    // With no region to test against, or no line to test, the wall counts as outside and is kept.
    if (region == nullptr) return true;
    const auto points = model::ElementVertices(plan.elements.At(element));
    if (points.size() < 2) return true;
    // The middle alone decides, so a wall that crosses the outline goes with the side its middle
    // lies on. The sums are taken in 64 bits so that large coordinates cannot overflow.
    const auto x = static_cast<int32_t>((int64_t{points[0].x} + points[1].x) / 2);
    const auto y = static_cast<int32_t>((int64_t{points[0].y} + points[1].y) / 2);
    return !model::PointInRegion(*region, x, y);
}

}  // namespace walls
