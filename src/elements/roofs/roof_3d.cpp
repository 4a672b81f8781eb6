/*
 * Builds the scene planes of the dormers, chimneys and roof windows. MakeYaneParts3D walks the
 * roof-parts layer and sends each element to its builder, which reads the kind record, takes a
 * frame from the first two points, lays out corners in local axes (x along the line, then height,
 * then depth), places them with PlaceYane3D and adds the planes. The roof faces must already be in
 * the scene, since a roof window cuts its hole into one, and dormers and roof windows must already
 * be linked.
 */
#include "elements/roofs/roof_3d.h"

#include <array>
#include <cmath>

#include "elements/roofs/roof_face_plane.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/rotate_points_3d.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace roofs {

using model::ElementIndex;
using model::Point;
using model::ScenePoint;

namespace {

constexpr double kYane3DMinLength = 0.001;
constexpr double kDoumaMinKoubai = 0.0001;
constexpr double kYaneRoofTextureScale = 8.0;
constexpr double kYaneWallTextureHeight = 3000.0;
constexpr double kRoofWindLift = 200.0;

int32_t Yane3DRound(double v) {
    return platform::Round32(v);
}

// The part's frame: its first point, direction and length.
struct Yane3DFrame {
    Point p;
    double c = 0, s = 0, length = 0;
};

// False for fewer than two points or a length below the minimum, which keeps the divisions away
// from zero. A true result also vouches for the two points that Yane3DMid reads unchecked, so the
// builders call this first.
bool Yane3DFrameOf(const model::PlanElement& e, Yane3DFrame& frame) {
    const auto v = model::ElementVertices(e);
    if (v.size() < 2) return false;
    const double dx = double(v[1].x) - v[0].x, dy = double(v[1].y) - v[0].y;
    frame.length = std::hypot(dx, dy);
    if (frame.length < kYane3DMinLength) return false;
    frame.p = v[0];
    frame.c = dx / frame.length;
    frame.s = -dy / frame.length;
    return true;
}

Point Yane3DMid(const model::PlanElement& e) {
    const auto v = model::ElementVertices(e);
    return {Yane3DRound((double(v[0].x) + v[1].x) / 2), Yane3DRound((double(v[0].y) + v[1].y) / 2)};
}

// Turned into the plan, moved onto the first point and lifted by the base.
template <size_t N>
void PlaceYane3D(std::array<ScenePoint, N>& points, const Yane3DFrame& f, int32_t base) {
    model::RotatePoints3D(points, f.s, f.c);
    for (ScenePoint& q : points) {
        q.x += f.p.x;
        q.y += f.p.y;
        q.height += base;
    }
}

enum class YaneFaceLook { Roof, Wall, Plain };

// Adds the face, fits its texture by its look and keys it; its plane index.
struct YanePartFaces {
    model::SceneBuilder& scene;
    ElementIndex element;

    // The corner count picks the kind of plane: three, four, or else five. Scaling applies only
    // where the texture has no size of its own, and Plain gets none. The mark is set last, once
    // the plane and its default fit exist.
    template <size_t N>
    int32_t Add(const std::array<ScenePoint, N>& p, int32_t texture, YaneFaceLook look, int16_t kind,
                int32_t serial) const {
        int32_t plane = 0;
        if constexpr (N == 3)
            plane = scene.AddTrianglePlane(p, texture);
        else if constexpr (N == 4)
            plane = scene.AddQuadPlane(p, texture, false);
        else
            plane = scene.AddPentagonPlane(p, texture);
        if (!scene.TextureHasSize(texture)) {
            if (look == YaneFaceLook::Roof)
                scene.SetPlaneTextureScale(plane, kYaneRoofTextureScale, kYaneRoofTextureScale);
            if (look == YaneFaceLook::Wall) scene.FitPlaneTextureV(plane, kYaneWallTextureHeight);
        }
        scene.ApplyTextureMark(element, kind, serial, plane);
        return plane;
    }
};

int32_t YaneTexture(model::SceneBuilder& scene, int16_t slot) {
    return scene.LoadTexture(scene.SurfaceTextureFile(slot), "");
}

// A link of -1 stops at the sign test before the store is asked. True means that the face's record
// can be read by index.
bool LinkedFace(const model::Plan& plan, int16_t face) {
    const ElementIndex f{face};
    return face >= 0 && plan.elements.Holds(f) && plan.elements.At(f).Kind() == model::KindYaneFace &&
           plan.records.YaneFaceRecords.Holds(plan.elements.At(f).KindIndex);
}

}  // namespace

// Worked example: width 2000, wall height 500, own pitch 5 in ten, on a roof rising 0.5. The gable
// rises f = 500, so the ridge stands 1000 above the base and runs h = 2000 back before it meets
// the roof, while the wall tops meet it at depth 1000. The rise of the roof is a divisor here, so
// a nearly flat face is refused along with a missing one.
void MakeDouma3D(const model::Plan& plan, const Roof3DEnv& env, ElementIndex element) {
    const model::PlanElement& e = plan.elements.At(element);
    if (!plan.records.DoumaRecords.Holds(e.KindIndex)) return;
    const model::DoumaRecord& r = plan.records.DoumaRecords[e.KindIndex];
    const double k = r.YaneKoubai;
    Yane3DFrame frame;
    if (k < kDoumaMinKoubai || !LinkedFace(plan, r.YaneFace) || !Yane3DFrameOf(e, frame)) return;
    const int32_t w = r.Width, hw = r.Height, half = Yane3DRound(w / 2.0);
    const int32_t f = Yane3DRound(r.Koubai * (w / 2.0) / 10);
    const int32_t h = Yane3DRound((hw + f) / k);
    const float q = static_cast<float>(double(h) / (hw + f));
    const int32_t depth = Yane3DRound(hw * double(q));
    // The base is the roof's upper surface under the middle of the front line: the face's height
    // plus the thickness measured upright.
    const int32_t z0 = Yane3DRound(plan.roofThickness.DefaultYaneAtumi * std::sqrt(k * k + 1) +
                                   GetYanePointHeight(plan, ElementIndex{r.YaneFace}, Yane3DMid(e)));
    model::SceneBuilder& scene = env.scene;
    const int32_t roof = YaneTexture(scene, kYaneRoofSlot);
    const int32_t wall = YaneTexture(scene, z0 < plan.BukkenData.DouHeight ? kYaneWallSlot1 : kYaneWallSlot2);
    const YanePartFaces faces{scene, element};
    const auto R = YaneFaceLook::Roof;
    const auto W = YaneFaceLook::Wall;
    if (hw > 0) {
        const int32_t e6 = h > 0 ? depth : 0;
        std::array<ScenePoint, 10> p{ScenePoint{w, 0, 0}, {0, 0, 0},        {0, 0, h},   {w, 0, h},
                                     {w, hw, 0},          {0, hw, 0},       {0, hw, e6}, {w, hw, e6},
                                     {half, hw + f, 0},   {half, hw + f, h}};
        PlaceYane3D(p, frame, z0);
        // Corners 5 and 6 are the front and back ends of a wall top; the side walls are triangles
        // because the slope of the roof forms their lower edge.
        faces.Add(std::array{p[6], p[5], p[1]}, wall, W, PartKindDoumaWall, 0);
        faces.Add(std::array{p[5], p[6], p[9], p[8]}, roof, R, PartKindDoumaRoof, 1);
        faces.Add(std::array{p[4], p[7], p[0]}, wall, W, PartKindDoumaWall, 2);
        faces.Add(std::array{p[7], p[4], p[8], p[9]}, roof, R, PartKindDoumaRoof, 3);
        const int32_t front =
            faces.Add(std::array{p[0], p[1], p[5], p[8], p[4]}, wall, W, PartKindDoumaWall, 4);
        // The same outline again under its own serial, set as a hole over the whole front, so that
        // front and filling carry separate marks.
        const int32_t child =
            faces.Add(std::array{p[0], p[1], p[5], p[8], p[4]}, wall, W, PartKindDoumaWall, 5);
        scene.AddPlaneHole(front, child);
        return;
    }
    // Without walls the eaves start at the base, so each roof half is a triangle running back to
    // the ridge's end. The serials follow their own numbering, 0 to 3.
    std::array<ScenePoint, 6> p{ScenePoint{w, 0, 0}, {0, 0, 0},         {0, 0, h},
                                {w, 0, h},           {half, hw + f, 0}, {half, hw + f, h}};
    PlaceYane3D(p, frame, z0);
    faces.Add(std::array{p[5], p[4], p[1]}, roof, R, PartKindDoumaRoof, 0);
    faces.Add(std::array{p[4], p[5], p[0]}, roof, R, PartKindDoumaRoof, 1);
    const int32_t front = faces.Add(std::array{p[0], p[1], p[4]}, wall, W, PartKindDoumaWall, 2);
    const int32_t child = faces.Add(std::array{p[0], p[1], p[4]}, wall, W, PartKindDoumaWall, 3);
    scene.AddPlaneHole(front, child);
}

void MakeEntotu3D(const model::Plan& plan, const Roof3DEnv& env, ElementIndex element) {
    const model::PlanElement& e = plan.elements.At(element);
    if (!plan.records.EntotuRecords.Holds(e.KindIndex)) return;
    const model::EntotuRecord& r = plan.records.EntotuRecords[e.KindIndex];
    Yane3DFrame frame;
    if (!Yane3DFrameOf(e, frame)) return;
    ElementIndex face = model::kNoElement;
    // With the switch on, the face under the middle of the line, on the chimney's own floor,
    // carries it. With it off, the foot stays at height 0.
    if (env.aboSwitch) {
        face = FindYaneFaceAt(plan, Yane3DMid(e), model::ElementKai(plan, element));
        if (face == model::kNoElement) return;
    }
    // A quarter of the size is left as a rim on each side: size 600 gives d = 150 and a flue 300
    // square. The division drops the remainder.
    const int32_t s = r.Size, ht = r.Height, d = s / 4;
    std::array<ScenePoint, 12> p{ScenePoint{0, 0, 0}, {0, 0, s},      {s, 0, s},          {s, 0, 0},
                                 {0, ht, 0},          {0, ht, s},     {s, ht, s},         {s, ht, 0},
                                 {d, ht, d},          {d, ht, s - d}, {s - d, ht, s - d}, {s - d, ht, d}};
    PlaceYane3D(p, frame, 0);
    if (face != model::kNoElement) {
        const double k = plan.records.YaneFaceRecords[plan.elements.At(face).KindIndex].Koubai;
        // Only the four foot corners are moved, each to the roof height at its own place, so the
        // foot follows the slope while the top stays level at Height. The corners must be placed
        // in the plan first, as the lookup uses their plan position.
        for (size_t i = 0; i < 4; ++i)
            p[i].height = Yane3DRound(plan.roofThickness.DefaultYaneAtumi * std::sqrt(k * k + 1) +
                                      model::YaneFaceHeightAt(plan, {p[i].x, p[i].y}, face));
    }
    model::SceneBuilder& scene = env.scene;
    const int32_t wall = YaneTexture(scene, kYaneWallSlot1);
    const YanePartFaces faces{scene, element};
    const auto W = YaneFaceLook::Wall;
    faces.Add(std::array{p[5], p[4], p[0], p[1]}, wall, W, PartKindEntotu, 0);
    faces.Add(std::array{p[6], p[5], p[1], p[2]}, wall, W, PartKindEntotu, 1);
    faces.Add(std::array{p[7], p[6], p[2], p[3]}, wall, W, PartKindEntotu, 2);
    faces.Add(std::array{p[4], p[7], p[3], p[0]}, wall, W, PartKindEntotu, 3);
    const int32_t top = faces.Add(std::array{p[7], p[4], p[5], p[6]}, wall, W, PartKindEntotu, 4);
    const int32_t flue =
        faces.Add(std::array{p[8], p[9], p[10], p[11]}, wall, YaneFaceLook::Plain, PartKindEntotu, 5);
    scene.AddPlaneHole(top, flue);
}

void MakeRoofWind3D(const model::Plan& plan, const Roof3DEnv& env, ElementIndex element) {
    const model::PlanElement& e = plan.elements.At(element);
    if (!plan.records.RoofWindowRecords.Holds(e.KindIndex)) return;
    const model::RoofWindowRecord& r = plan.records.RoofWindowRecords[e.KindIndex];
    // A face of the model roof stands for the face it was cut from.
    ElementIndex face{r.YaneFace};
    if (plan.elements.Holds(face) && plan.elements.At(face).Layer == model::LayerYaneModel)
        face = plan.elements.At(face).Link;
    Yane3DFrame frame;
    // An unlinked roof window has no face to stand on.
    if (!LinkedFace(plan, face.value()) || !Yane3DFrameOf(e, frame)) return;
    const double k = r.YaneKoubai, slope = std::sqrt(k * k + 1);
    // Height runs along the slope and is split into run a and rise d: with k = 0.75 and Height
    // 1000 the slope factor is 1.25, a is 800 and d is 600.
    const int32_t a = Yane3DRound(r.Height / slope), d = Yane3DRound(k * r.Height / slope);
    const int32_t base = Yane3DRound(kRoofWindLift * slope + GetYanePointHeight(plan, face, Yane3DMid(e)));
    std::array<ScenePoint, 4> p{ScenePoint{0, 0, 0}, {0, d, a}, {r.Width, d, a}, {r.Width, 0, 0}};
    PlaceYane3D(p, frame, base);
    model::SceneBuilder& scene = env.scene;
    const int32_t pane =
        scene.AddQuadPlane(std::array{p[3], p[0], p[1], p[2]}, YaneTexture(scene, kYaneSkylightSlot), false);
    scene.SetPlaneFlag(pane, kYanePaneFlag);
    scene.FitPlaneTextureUV(pane, r.Width, r.Height);
    scene.ApplyTextureMark(element, PartKindRoofWindow, 0, pane);
    // The hole goes into the roof face's own plane, so PlaneIndex has to come from the same scene
    // build.
    scene.AddPlaneHole(plan.records.YaneFaceRecords[plan.elements.At(face).KindIndex].PlaneIndex, pane);
}

void MakeYaneParts3D(const model::Plan& plan, const Roof3DEnv& env) {
    for (ElementIndex i = plan.elements.LayerHeads[model::LayerYaneParts].Head; i != model::kNoElement;
         i = plan.elements.At(i).LayerNext) {
        switch (plan.elements.At(i).Kind()) {
            case model::KindDouma:
                MakeDouma3D(plan, env, i);
                break;
            case model::KindEntotu:
                MakeEntotu3D(plan, env, i);
                break;
            case model::KindRoofWindow:
                MakeRoofWind3D(plan, env, i);
                break;
            default:
                break;
        }
    }
}

}  // namespace roofs
