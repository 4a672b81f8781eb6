/*
 * Lays a cap along the ridge and hip lines of the model roof. BuildMuneCaps walks the layer, names
 * each line as the part source and hands its first two points, linked face and floor level to
 * BuildMuneCap. That takes the pitch from the face's plane, shapes eight local corners, turns them
 * with RotateMuneCapPoints, moves them into place and adds five textured quads.
 */
#include "elements/roofs/ridge_caps.h"

#include <array>
#include <cmath>

#include "elements/roofs/roof_planes.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_planes.h"
#include "model/plan.h"
#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace roofs {

namespace {

constexpr int32_t kCapFootHalf = 60;
constexpr int32_t kCapTopHalf = 40;
constexpr int32_t kCapHeight = 100;
constexpr int32_t kCapSink = 30;

}  // namespace

void RotateMuneCapPoints(std::span<model::Vertex3> points, double sinPitch, double cosPitch, double s,
                         double c) {
    for (model::Vertex3& p : points) {
        const double x = p.x, y = p.height, z = p.z;
        p.x = platform::Round32(c * cosPitch * x - c * sinPitch * y + s * z);
        p.height = platform::Round32(sinPitch * x + cosPitch * y);
        p.z = platform::Round32(-s * cosPitch * x + s * sinPitch * y + c * z);
    }
}

void BuildMuneCap(const threed::WallBuildEnv& env, model::Point p, model::Point q, model::ElementIndex face,
                  int32_t level) {
    const model::Plan& plan = env.scene.plan();
    if (!plan.elements.Holds(face)) return;
    const model::RecordIndex record = plan.elements.At(face).KindIndex;
    if (!plan.records.YaneFaceRecords.Holds(record)) return;
    const model::YaneFaceRecord& r = plan.records.YaneFaceRecords[record];
    const model::FacePlane plane{r.Plane[0], r.Plane[1], r.Plane[2], r.Plane[3]};
    // The heights below divide by b, so an upright plane is refused.
    if (plane.b == 0) return;
    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y;
    const double lp = std::sqrt(dx * dx + dy * dy);
    // A line without plan length has no direction to lay a cap along.
    if (lp == 0) return;
    const double c = dx / lp, s = (double(p.y) - q.y) / lp;
    // The plane is a*x + b*height + c*y + d = 0, solved here for the height at each end. Only the
    // difference of the two is used, so the storey level is left out until the lift.
    const double hp = platform::RoundHalfEven(-(plane.a * p.x + plane.c * p.y + plane.d) / plane.b);
    const double hq = platform::RoundHalfEven(-(plane.a * q.x + plane.c * q.y + plane.d) / plane.b);
    const double l = std::sqrt(dx * dx + dy * dy + (hq - hp) * (hq - hp));
    const int32_t lr = platform::Round32(l);
    std::array<model::Vertex3, 8> points{{
        {0, 0, kCapFootHalf},
        {lr, 0, kCapFootHalf},
        {lr, 0, -kCapFootHalf},
        {0, 0, -kCapFootHalf},
        {0, kCapHeight, kCapTopHalf},
        {lr, kCapHeight, kCapTopHalf},
        {lr, kCapHeight, -kCapTopHalf},
        {0, kCapHeight, -kCapTopHalf},
    }};
    RotateMuneCapPoints(points, (hq - hp) / l, lp / l, s, c);
    const auto& thickness = plan.roofThickness;
    // Roof thickness measured upright: the default is square to the slope, so a rise of 0.75
    // stretches 100 to 125. A thickness record of the face is taken as it stands.
    const double t = r.SuiheiNokiUra != 0 && record.slot() < thickness.YaneAtumiRecords.size()
                         ? thickness.YaneAtumiRecords[record.slot()].Atumi
                         : thickness.DefaultYaneAtumi * std::sqrt(r.Koubai * r.Koubai + 1);
    const int32_t h = platform::Round32(model::PlaneZAt(plane, p) + level + t);
    for (model::Vertex3& v : points) {
        v.x += p.x;
        v.height += h - kCapSink;
        v.z += p.y;
    }
    const int32_t texture = threed::SlotTexture(env, kYaneSlot);
    static constexpr std::array<std::array<int16_t, 4>, 5> kFaces{{
        {4, 0, 1, 5},  // side
        {7, 4, 5, 6},  // top
        {3, 7, 6, 2},  // other side
        {3, 0, 4, 7},  // end
        {1, 2, 6, 5},  // other end
    }};
    // The serial is the face's place in the table, so a quad the store refuses leaves the other
    // keys unchanged.
    for (size_t serial = 0; serial < kFaces.size(); ++serial) {
        const auto& f = kFaces[serial];
        const platform::Result<int32_t> plane3 =
            threed::AddQuadPlane(env.scene, points, f[0], f[1], f[2], f[3], texture, false);
        if (plane3.ok())
            env.builds.ApplyTextureMark(env.builds.GetPartSource(), PartKindMuneCap,
                                        static_cast<int32_t>(serial), plane3.value());
    }
}

void BuildMuneCaps(const threed::WallBuildEnv& env) {
    const model::Plan& plan = env.scene.plan();
    for (model::ElementIndex i : model::LayerElements(plan, model::LayerYaneModel)) {
        const model::PlanElement& e = plan.elements.At(i);
        if (e.Kind() != model::KindYaneLine) continue;
        const auto points = model::ElementVertices(e);
        if (points.size() < 2) continue;
        env.builds.SetPartSource(i);
        BuildMuneCap(env, points[0], points[1], e.Link, model::GetKaiLevel(plan, e.SubTypeFloor()));
    }
}

}  // namespace roofs
