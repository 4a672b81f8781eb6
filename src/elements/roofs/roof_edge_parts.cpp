/*
 * Adds the trim along the edges of one roof face: verge boards on sloping edges, fascias on level
 * and concave ones, and a soffit or slab under level eaves. BuildYaneEdgeParts walks the edges in
 * order, lets Classify choose by the heights of the two ends and the corner at the lower one, and
 * calls the matching builder. The face's option picks between two forms of verge and underside.
 * The overhang f.O may shrink on the way and stays shrunk for the edges that follow, so the order
 * of the walk matters.
 */
#include "elements/roofs/roof_edge_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "elements/roofs/eaves_slab.h"
#include "elements/roofs/roof_planes.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/geometry/rotate_points_3d.h"
#include "model/plan.h"
#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace roofs {

namespace {

using model::Point;

constexpr int32_t kLevelRise = 100;    // an edge rising at most this much is level
constexpr int32_t kSquareFascia = 10;  // ends this close take the face's own thickness
constexpr int32_t kSlabReach = 200;    // the eaves slab reaches this far beyond the overhang

enum class EdgeClass { Level, Rising, Falling, Concave };

// A rise of 100 is still level, 101 is rising. A sloping edge is then judged at its lower corner,
// i when rising and j when falling, crossing the next edge with the previous one; a negative cross
// makes it Concave, which gets a fascia but no verge board.
EdgeClass Classify(const YaneFaceBuild& f, size_t i) {
    const size_t n = f.size(), j = (i + 1) % n, prev = (i + n - 1) % n, next = (j + 1) % n;
    const int32_t dh = f.tops[j] - f.tops[i];
    if (dh >= -kLevelRise && dh <= kLevelRise) return EdgeClass::Level;
    if (dh > kLevelRise)
        return CornerCross(f.points[i], f.points[j], f.points[prev]) >= 0 ? EdgeClass::Rising
                                                                          : EdgeClass::Concave;
    return CornerCross(f.points[j], f.points[next], f.points[i]) >= 0 ? EdgeClass::Falling
                                                                      : EdgeClass::Concave;
}

void VergeBoard(const threed::WallBuildEnv& env, const YaneFaceBuild& f, size_t i, bool rising) {
    const size_t j = (i + 1) % f.size();
    const model::DirectionAndLength e = model::UnitVectorAndLength(f.points[i], f.points[j]);
    // The cross product shrinks as the edge turns towards the base line, so O / s is the length
    // along the edge that covers the overhang: O 600 and s 0.5 give 1200.
    const double s = std::abs(f.Xb * e.dy - e.dx * f.Zb);
    // Past 16 bits (an edge nearly along the base line) the width stays at the largest.
    const int16_t width = s > 0 ? ClampToInt16(f.O / s) : std::numeric_limits<int16_t>::max();
    // Boards are laid out from the lower end, which on a falling edge is j; the flag tells the
    // builder which way the edge runs.
    const size_t start = rising ? i : j, end = rising ? j : i;
    const double thick = f.T * std::sqrt(f.k * f.k + 1);
    if (f.option == 1)
        MakeHafu3D(env, f.points[start], f.points[end], f.tops[start], f.tops[end], !rising, width, thick,
                   f.A);
    else
        BuildKerabaBoard(env, f.points[start], f.points[end], f.tops[start], f.tops[end], !rising, width,
                         thick, f.A);
}

void Fascia(const threed::WallBuildEnv& env, const YaneFaceBuild& f, size_t i) {
    const size_t j = (i + 1) % f.size();
    // The drop is A when the ends are level within 10, or else the thickness measured upright, so
    // T = 100 and k = 0.75 give 125.
    const double dz =
        std::abs(f.tops[i] - f.tops[j]) <= kSquareFascia ? -f.A : -f.T * std::sqrt(f.k * f.k + 1);
    const std::array<int32_t, 4> v{RaiseVertex3(env.scene, f.topVertices[i], dz), f.topVertices[i],
                                   f.topVertices[j], RaiseVertex3(env.scene, f.topVertices[j], dz)};
    EmitRoofPlane(env, v, 0, kHanakakusiSlot, v[0], v[3], PartKindHanakakusi);
}

// The strip under the overhang of an eaves edge and the face closing its inner side up to the sloped
// underside; the corners go to the mitre point where the adjacent edge's line leaves the walls.
void LevelSoffitStrip(const threed::WallBuildEnv& env, const YaneFaceBuild& f, size_t i) {
    const size_t n = f.size(), j = (i + 1) % n, prev = (i + n - 1) % n, next = (j + 1) % n;
    const Point pi = f.points[i], pj = f.points[j];
    // The corner is first slid along the neighbouring edge's line; if that misses the wall region,
    // both edges are offset by O, which gives the mitre.
    Point c0 = model::OffsetCornerPoint(pi, f.points[prev], pj, 0, f.O);
    if (!model::PointInRegion(f.wallRegion, c0.x, c0.y))
        c0 = model::OffsetCornerPoint(pi, f.points[prev], pj, f.O, f.O);
    Point c1 = model::OffsetCornerPoint(pj, pi, f.points[next], f.O, 0);
    if (!model::PointInRegion(f.wallRegion, c1.x, c1.y))
        c1 = model::OffsetCornerPoint(pj, pi, f.points[next], f.O, f.O);
    // The strip lies V below the eaves top, so the closing face has height only if the underside
    // at c0 is above that: with a top of 2800 and V 120, above 2680.
    if (!(f.level + f.HeightAt(c0.x, c0.y) + f.V > f.tops[i])) return;
    threed::Scene& scene = env.scene;
    const int32_t hi = platform::Round32(f.tops[i] - f.V), hj = platform::Round32(f.tops[j] - f.V);
    scene.ReservePlanes(2);
    const std::array<int32_t, 4> strip{scene.AddVertex(pi.x, hi, pi.y), scene.AddVertex(pj.x, hj, pj.y),
                                       scene.AddVertex(c1.x, hj, c1.y), scene.AddVertex(c0.x, hi, c0.y)};
    EmitRoofPlane(env, strip, kRoofSurfaceFlag, threed::kNokiuraSlot, strip[0], strip[1],
                  threed::PartKindUnderside);
    const std::array<int32_t, 4> closing{
        strip[3], strip[2], scene.AddVertex(c1.x, platform::Round32(f.level + f.HeightAt(c1.x, c1.y)), c1.y),
        scene.AddVertex(c0.x, platform::Round32(f.level + f.HeightAt(c0.x, c0.y)), c0.y)};
    EmitRoofPlane(env, closing, kRoofSurfaceFlag, threed::kNokiuraSlot, closing[0], closing[1],
                  threed::PartKindUnderside);
}

void EavesSlab(const threed::WallBuildEnv& env, const YaneFaceBuild& f, size_t i) {
    const size_t n = f.size(), j = (i + 1) % n, prev = (i + n - 1) % n, next = (j + 1) % n;
    const Point pi = f.points[i], pj = f.points[j];
    const Point c0 = model::OffsetCornerPoint(pi, f.points[prev], pj, 0, f.O + kSlabReach);
    const Point c1 = model::OffsetCornerPoint(pj, pi, f.points[next], f.O + kSlabReach, 0);
    if (!(f.level + f.HeightAt(c0.x, c0.y) + f.V > f.tops[i])) return;
    // A level edge may still differ by up to 100 between its ends, and the slab gets one height,
    // so tops 3000 and 3100 give 3050.
    const int32_t top = platform::Round32((static_cast<double>(f.tops[i]) + f.tops[j]) / 2);
    BuildNokiuraSlab(env, f.floor, f.record, {pi, pj, c1, c0}, top, f.V);
}

}  // namespace

// Sine of the turn from the ray p-a to the ray p-b: a along x and b along y give 1, swapped they
// give -1, and a straight line gives 0.
float CornerCross(Point p, Point a, Point b) {
    model::Vector u, v;
    model::UnitDirection(p, a, u);
    model::UnitDirection(p, b, v);
    return static_cast<float>(u.dx * v.dy - u.dy * v.dx);
}

int32_t RaiseVertex3(threed::Scene& scene, int32_t vertex, double dz) {
    const model::Vertex3 v = scene.VertexAt(vertex);
    return scene.AddVertex(v.x, platform::Round32(v.height + dz), v.z);
}

void MakeHafu3D(const threed::WallBuildEnv& env, Point start, Point end, int32_t startTop, int32_t endTop,
                bool forward, int16_t width, double thick, int32_t foot) {
    static_cast<void>(thick);
    const double dx = double(end.x) - start.x, dy = double(end.y) - start.y, dh = double(endTop) - startTop;
    const double l2 = std::sqrt(dx * dx + dy * dy), l3 = std::sqrt(dx * dx + dy * dy + dh * dh);
    const double h = env.scene.plan().roofThickness.DefaultYaneAtumi;
    int32_t w = width;
    if (l2 < w) w = platform::Round32(l2);
    const double cosine = l2 / l3;
    const int32_t u = platform::Round32(l2);
    // A level foot of width w, then the sloping underside, then the top line. For plan length
    // 4000, rise 3000, h 80 and w 800, the cosine is 0.8 and the third corner is at (480 - 80) /
    // 0.8 = 500, which is the top line's 600 there less 100 of upright thickness.
    const std::array<model::ScenePoint, 6> outline{{
        {0, -foot, 0},
        {w, -foot, 0},
        {w, platform::Round32((w * dh / l3 - h) / cosine), 0},
        {u, platform::Round32(dh - h / cosine), 0},
        {u, platform::Round32(dh), 0},
        {0, 0, 0},
    }};
    std::array<model::ScenePoint, 6> points = outline;
    if (!forward) std::reverse(points.begin(), points.end());
    model::RotatePoints3D(points, -dy / l2, dx / l2);
    std::array<model::Vertex3, 6> placed;
    for (size_t k = 0; k < points.size(); ++k)
        placed[k] = {points[k].x + start.x, points[k].height + startTop, points[k].y + start.y};
    static constexpr std::array<int16_t, 6> kOrder{0, 1, 2, 3, 4, 5};
    const auto texture = static_cast<int16_t>(threed::SlotTexture(env, kHanakakusiSlot));
    const platform::Result<int32_t> plane = threed::AddPolygonPlane(env.scene, placed, kOrder, 6, texture);
    // The serial is taken even when the store drops the board.
    const int32_t serial = env.builds.NextPartSerial();
    if (plane.ok())
        env.builds.ApplyTextureMark(env.builds.GetPartSource(), PartKindKeraba, serial, plane.value());
}

void BuildYaneEdgeParts(const threed::WallBuildEnv& env, YaneFaceBuild& f) {
    for (size_t i = 0; i < f.size(); ++i) {
        const EdgeClass kind = Classify(f, i);
        if (kind == EdgeClass::Rising || kind == EdgeClass::Falling) {
            VergeBoard(env, f, i, kind == EdgeClass::Rising);
            continue;
        }
        Fascia(env, f, i);
        // Cuts the overhang to the plan run over which the face rises: rise 300 at k 0.5 allows
        // 600, so O 900 becomes 600. Concave edges take this step too.
        if (f.rise / f.k < f.O) f.O = ClampToInt16(f.rise / f.k);
        if (kind != EdgeClass::Level) continue;
        if (f.option == 1)
            LevelSoffitStrip(env, f, i);
        else
            EavesSlab(env, f, i);
    }
}

}  // namespace roofs
