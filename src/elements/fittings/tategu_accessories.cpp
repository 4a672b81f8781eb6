/*
 * Builds box-shaped additions to an opening in the 3D scene. Each builder takes length and
 * direction from two face points, sets out eight corners in local length, height and depth, has
 * PlaceLocalPoints place them, and adds the faces through Faces::Quad. An opening without length
 * adds nothing. Where a builder tests AboSwitch and finds it set, the depth becomes 0 and only
 * some of the faces are made.
 */
#include "elements/fittings/tategu_accessories.h"

#include <cmath>
#include <optional>
#include <vector>

#include "model/element_store.h"
#include "model/plan.h"
#include "platform/numbers.h"
#include "threed/model/plane_builders.h"
#include "threed/model/wall_faces.h"

namespace fittings {

namespace {

using model::ScenePoint;
using model::Vertex3;

// The frame of an opening on its face.
struct Frame {
    double len = 0;
    double ux = 0;
    double uy = 0;
};

std::optional<Frame> OpeningFrame(model::Point f1, model::Point f2) {
    const double dx = static_cast<double>(f2.x) - f1.x, dy = static_cast<double>(f2.y) - f1.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return std::nullopt;
    return Frame{len, dx / len, dy / len};
}

// Eight corners: four at height 0, then the same four at the top heights given.
std::vector<ScenePoint> BoxCorners(int32_t x0, int32_t x1, int32_t depth, int32_t back, int32_t front) {
    // With this order, quad 1 2 6 5 is the front, 0 1 5 4 and 2 3 7 6 are the ends, 0 3 2 1 is the
    // underside and 5 6 7 4 the top, which slopes when back and front differ.
    return {{x0, 0, 0},    {x0, 0, depth},     {x1, 0, depth},     {x1, 0, 0},
            {x0, back, 0}, {x0, front, depth}, {x1, front, depth}, {x1, back, 0}};
}

// Adds faces over one set of corners. It holds references, so the environment and the points must
// outlive it.
struct Faces {
    const OpeningBuildEnv& env;
    const std::vector<Vertex3>& points;
    model::ElementIndex fitting;
    int16_t kind;

    // The face, fitted (0 for no fit in that direction) and keyed.
    void Quad(int16_t i0, int16_t i1, int16_t i2, int16_t i3, int16_t slot, int16_t serial,
              std::optional<int32_t> fitU, std::optional<int32_t> fitV) const {
        const platform::Result<int32_t> r =
            threed::AddQuadPlane(env.scene, points, i0, i1, i2, i3, OpeningSlotTexture(env, slot), false);
        // A face that could not be added gets neither a fit nor a texture mark, and the builder
        // goes on with the next one.
        if (!r.ok()) return;
        const int32_t plane = r.value();
        // A horizontal fit is made only together with a vertical one. The test is for a value
        // being present, so a fit of 0 still counts as asked for.
        if (fitU && fitV) {
            platform::Discard(threed::FitPlaneTextureUV(env.scene, plane, *fitU, *fitV),
                              "a failed fit keeps the face's default texels");
        } else if (fitV) {
            platform::Discard(threed::FitPlaneTextureV(env.scene, plane, *fitV),
                              "a failed fit keeps the default texels");
        }
        env.builds.ApplyTextureMark(fitting, kind, serial, plane);
    }
};

// A fitting without a record gives 0, and the callers go on with that height; BuildAmado reads the
// record itself and stops instead.
int16_t FittingHeight(const OpeningBuildEnv& env, model::ElementIndex fitting) {
    const model::TateguRecord* r = TateguOf(env.scene.plan(), fitting);
    return r != nullptr ? r->Height : int16_t{0};
}

constexpr std::nullopt_t kNoFit = std::nullopt;

}  // namespace

void BuildHisashi(const OpeningBuildEnv& env, model::Point f1, model::Point f2, int32_t level,
                  model::ElementIndex fitting) {
    const std::optional<Frame> fr = OpeningFrame(f1, f2);
    if (!fr) return;
    // At depth 0 the box collapses onto the face: the front covers heights 0 to 100 and the roof
    // quad stands upright above it, from 100 to 200.
    const int32_t d = env.AboSwitch ? 0 : 400;
    const std::vector<Vertex3> p =
        PlaceLocalPoints(BoxCorners(0, platform::Round32(fr->len), d, 200, 100), fr->ux, fr->uy, f1, level);
    const Faces f{env, p, fitting, PartKindHisashi};
    // A face keeps its serial even when others are skipped, because the texture mark is applied by
    // fitting, kind and serial.
    if (!env.AboSwitch) f.Quad(0, 1, 5, 4, kHisashiFasciaSlot, 0, kNoFit, 200);
    f.Quad(1, 2, 6, 5, kHisashiFasciaSlot, 1, kNoFit, 100);
    if (!env.AboSwitch) {
        f.Quad(2, 3, 7, 6, kHisashiFasciaSlot, 2, kNoFit, 200);
        f.Quad(0, 3, 2, 1, threed::kNokiuraSlot, 3, kNoFit, kNoFit);
    }
    f.Quad(5, 6, 7, 4, kHisashiRoofSlot, 4, kNoFit, kNoFit);
}

void BuildAmado(const OpeningBuildEnv& env, model::Point f1, model::Point f2, int32_t level,
                model::ElementIndex fitting, bool atStart) {
    const std::optional<Frame> fr = OpeningFrame(f1, f2);
    const model::TateguRecord* r = TateguOf(env.scene.plan(), fitting);
    // Maisu divides the width below, so a count of 0 has to stop here.
    if (!fr || r == nullptr || r->Maisu == 0) return;
    const int16_t h = r->Height;
    const int32_t c = platform::Round32(static_cast<double>(r->Width) / r->Maisu);
    const int32_t d = env.AboSwitch ? 0 : 100;
    const int k = atStart ? 0 : 1;
    const int side = env.scene.plan().elements.At(fitting).SubType & 1;
    // The box lies before the opening for atStart with an even SubType, or for the other end with
    // an odd one. With a length of 1800 and c 900 it then spans -900 to 0, otherwise 1800 to 2700.
    const bool before = side == k;
    const int32_t g = before ? -c : platform::Round32(fr->len);
    const int32_t e = before ? 0 : platform::Round32(fr->len + c);
    // Starting h lower brings the top of the box to level, whereas BuildHisashi and
    // BuildShutterAmado build upward from level.
    const std::vector<Vertex3> p = PlaceLocalPoints(BoxCorners(g, e, d, h, h), fr->ux, fr->uy, f1, level - h);
    const Faces f{env, p, fitting, PartKindAmado};
    f.Quad(1, 2, 6, 5, kAmadoSlot, 1, c, h);
    if (env.AboSwitch) return;
    f.Quad(0, 1, 5, 4, kAmadoSideSlot, 0, kNoFit, h);
    f.Quad(2, 3, 7, 6, kAmadoSideSlot, 2, kNoFit, h);
    f.Quad(0, 3, 2, 1, kAmadoSideSlot, 3, kNoFit, kNoFit);
    f.Quad(5, 6, 7, 4, kAmadoSideSlot, 4, kNoFit, kNoFit);
}

void BuildShutterAmado(const OpeningBuildEnv& env, model::Point f1, model::Point f2, int32_t level,
                       model::ElementIndex fitting) {
    const std::optional<Frame> fr = OpeningFrame(f1, f2);
    if (!fr) return;
    const int16_t h = FittingHeight(env, fitting);
    // The top falls from 200 at the wall to 170 at depth 190. At depth 0 just the front is made,
    // 170 high.
    const int32_t d = env.AboSwitch ? 0 : 190;
    const std::vector<Vertex3> p =
        PlaceLocalPoints(BoxCorners(0, platform::Round32(fr->len), d, 200, 170), fr->ux, fr->uy, f1, level);
    const Faces f{env, p, fitting, PartKindShutterAmado};
    // The vertical fit is over the fitting's height, not the box's.
    if (!env.AboSwitch) f.Quad(0, 1, 5, 4, kShutterAmadoSideSlot, 0, kNoFit, h);
    f.Quad(1, 2, 6, 5, kShutterAmadoSideSlot, 1, kNoFit, h);
    if (env.AboSwitch) return;
    f.Quad(2, 3, 7, 6, kShutterAmadoSideSlot, 2, kNoFit, h);
    f.Quad(0, 3, 2, 1, kShutterAmadoSideSlot, 3, kNoFit, kNoFit);
    f.Quad(5, 6, 7, 4, kShutterAmadoSlot, 4, kNoFit, kNoFit);
}

void BuildMenKousi(const OpeningBuildEnv& env, model::Point f1, model::Point f2, int32_t level,
                   model::ElementIndex fitting) {
    const std::optional<Frame> fr = OpeningFrame(f1, f2);
    if (!fr) return;
    const int16_t h = FittingHeight(env, fitting);
    const int32_t x1 = platform::Round32(fr->len + 20);
    // Corners 0 to 3 go round the face at depth 50 and 4 to 7 round the one at depth 10. This is
    // not the order of BoxCorners, so the index sets used there do not fit here.
    const std::vector<ScenePoint> local{{-20, 0, 50}, {-20, h, 50}, {x1, h, 50}, {x1, 0, 50},
                                        {-20, 0, 10}, {-20, h, 10}, {x1, h, 10}, {x1, 0, 10}};
    const std::vector<Vertex3> p = PlaceLocalPoints(local, fr->ux, fr->uy, f1, level - h);
    // The grid reaches 20 past the opening at each end: a length of 1650 spans -20 to 1670, and
    // its faces are fitted over 1690.
    const int32_t e = platform::Round32(fr->len + 40);
    const Faces f{env, p, fitting, PartKindMenKousi};
    f.Quad(0, 3, 2, 1, kMenKousiSlot, 1, e, h);
    // Seen from one side, these corners run the opposite way round from the front's, so the two
    // faces are turned away from each other.
    f.Quad(7, 4, 5, 6, kMenKousiSlot, 2, e, h);
    // The 40 in this and the next three fits is the thickness between depths 10 and 50.
    f.Quad(1, 2, 6, 5, kMenKousiSideSlot, 3, e, 40);
    f.Quad(0, 4, 7, 3, kMenKousiSideSlot, 4, e, 40);
    f.Quad(0, 1, 5, 4, kMenKousiSideSlot, 5, 40, h);
    f.Quad(3, 7, 6, 2, kMenKousiSideSlot, 6, 40, h);
}

}  // namespace fittings
