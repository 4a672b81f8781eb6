/*
 * Cuts a wall polygon by height and adds the pieces to the scene as textured faces. EmitKabeFace
 * splits at the height DouHeight and, when DouSasi is not 0, again at the top of that band. Each
 * piece gets a plane from AddWallFace and a serial and mark from Keyed; the pieces outside the
 * band then have their texture scaled by FitWallTextureToStorey. Serials are drawn in the order of
 * emission, so reordering the pieces renumbers them.
 */
#include "threed/model/wall_faces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/textures/texture_marks.h"
#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace threed {

namespace {

using model::Vertex3;

// The heights of a and b must differ, or this divides by zero; SplitFaceAtHeight calls it just for
// edges that strictly cross h. With a at height 0 and x 0, b at height 300 and x 100, a cut at 150
// has t = 0.5 and x = 50.
Vertex3 Crossing(const Vertex3& a, const Vertex3& b, int32_t h) {
    const double t = static_cast<double>(h - a.height) / static_cast<double>(b.height - a.height);
    return {platform::Round32(a.x + t * (b.x - a.x)), h, platform::Round32(a.z + t * (b.z - a.z))};
}

// Newell's sums: a polygon whose sums all vanish spans no area.
bool SpansArea(const WallPolygon& p) {
    if (p.size() < 3) return false;
    // Summed in double, since products of two coordinate sums would overflow 32 bits.
    double nx = 0, ny = 0, nz = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vertex3& a = p[i];
        const Vertex3& b = p[(i + 1) % p.size()];
        nx += (static_cast<double>(a.height) - b.height) * (static_cast<double>(a.z) + b.z);
        ny += (static_cast<double>(a.z) - b.z) * (static_cast<double>(a.x) + b.x);
        nz += (static_cast<double>(a.x) - b.x) * (static_cast<double>(a.height) + b.height);
    }
    return nx != 0 || ny != 0 || nz != 0;
}

// One wall face with the texture spanning `extentV` upward unless the texture gives its size; -1 when the
// store refuses it.
int32_t AddWallFace(const WallBuildEnv& env, const WallPolygon& polygon, int16_t slot, int32_t extentV) {
    auto count = static_cast<int16_t>(polygon.size());
    const auto texture = static_cast<int16_t>(SlotTexture(env, slot));
    const platform::Result<int32_t> face =
        AddFittedPlane(env.scene, polygon, count, -1, texture, 0, extentV, 0);
    return face.ok() ? face.value() : -1;
}

// Draws a serial even for a face of -1, so a refused face does not shift the numbers of those
// after it. The result is the mark that FitWallTextureToStorey expects.
int32_t Keyed(const WallBuildEnv& env, int32_t face, int16_t kind) {
    const int32_t serial = env.builds.NextPartSerial();
    return env.builds.ApplyTextureMark(env.builds.GetPartSource(), kind, serial, face);
}

}  // namespace

int32_t SlotTexture(const WallBuildEnv& env, int16_t slot) {
    return env.builds.LoadTexture(env.builds.SurfaceTextureFile(slot), "");
}

bool HasNormal(const Scene& scene, int32_t plane) {
    // Also turns away the -1 of a refused face, so callers can pass a result unchecked.
    if (plane < Scene::PlaneBase || plane >= scene.PlaneCount) return false;
    const Plane3& p = scene.PlaneAt(plane);
    return std::abs(p.NormalX) + std::abs(p.NormalY) + std::abs(p.NormalZ) > 0.00001;
}

// Walks the edges from prev to cur, beginning with the closing edge, and keeps the corner order in
// both halves. A rectangle from 0 to 400 cut at 100 yields two rectangles that share the two
// crossing points. The outputs must not be the input polygon, as they are cleared before it is
// read.
void SplitFaceAtHeight(const WallPolygon& polygon, int32_t height, WallPolygon& below, WallPolygon& above) {
    below.clear();
    above.clear();
    if (polygon.empty()) return;
    const Vertex3* prev = &polygon.back();
    for (const Vertex3& cur : polygon) {
        if (prev->height <= height) below.push_back(*prev);
        if (prev->height >= height) above.push_back(*prev);
        // Strict on both ends: a vertex on the level has already gone to both sides, and a
        // crossing there would double it.
        if ((prev->height < height && cur.height > height) ||
            (prev->height > height && cur.height < height)) {
            const Vertex3 x = Crossing(*prev, cur, height);
            below.push_back(x);
            above.push_back(x);
        }
        prev = &cur;
    }
    // A polygon that merely touches the level leaves a point or an edge on the far side, which is
    // dropped here.
    if (!SpansArea(below)) below.clear();
    if (!SpansArea(above)) above.clear();
}

int32_t EmitKabeFace(const WallBuildEnv& env, model::FloorIndex floor, WallPolygon& polygon) {
    const model::Plan& plan = env.scene.plan();
    // The first floor's height is the starting extent whatever floor is asked for; the later fit
    // puts in the height of the floor itself where it applies.
    const int32_t storey = model::GetKaiHeight(plan, model::kFloor1);
    const int32_t dou = plan.BukkenData.DouHeight;
    const int32_t sasi = plan.BukkenData.DouSasi;
    int32_t main = -1;
    WallPolygon lower, upper;
    SplitFaceAtHeight(polygon, dou, lower, upper);
    if (!lower.empty()) {
        const int32_t face = AddWallFace(env, lower, kGaiheki1Slot, storey);
        if (HasNormal(env.scene, face)) main = face;
        FitWallTextureToStorey(env, floor, face, Keyed(env, face, PartKindKabeFace));
    }
    if (!upper.empty()) {
        if (sasi != 0) {
            WallPolygon band;
            // Reads the copy in upper, so the caller's polygon can take the result. With dou 2900
            // and sasi 200 the band runs from 2900 to 3100 and polygon keeps what lies above 3100.
            SplitFaceAtHeight(upper, dou + sasi, band, polygon);
            if (!band.empty()) Keyed(env, AddWallFace(env, band, kBorderSlot, sasi), PartKindBorderFace);
            if (!polygon.empty()) {
                const int32_t face = AddWallFace(env, polygon, kGaiheki2Slot, storey);
                FitWallTextureToStorey(env, floor, face, Keyed(env, face, PartKindKabeFace));
                // On the second floor the part above the band stands for the wall; on other floors
                // it does so just when the lower part gave no usable face.
                if (face != -1 && (floor == model::kFloor2 || main == -1)) main = face;
            }
        } else {
            const int32_t face = AddWallFace(env, upper, kGaiheki2Slot, storey);
            FitWallTextureToStorey(env, floor, face, Keyed(env, face, PartKindKabeFace));
            if (HasNormal(env.scene, face)) main = face;
        }
    }
    // A polygon without area uses up one serial here, as a single face would.
    if (env.AboSwitch && lower.empty() && upper.empty()) env.builds.NextPartSerial();
    return main;
}

void FitWallTextureToStorey(const WallBuildEnv& env, model::FloorIndex floor, int32_t plane, int32_t mark) {
    Scene& scene = env.scene;
    model::Plan& plan = scene.plan();
    auto& marks = plan.textureMarks.TextureMarks;
    if (mark < 0 || static_cast<size_t>(mark) >= marks.size()) return;
    if (plane < Scene::PlaneBase || plane >= scene.PlaneCount) return;
    model::TextureMark& m = marks[static_cast<size_t>(mark)];
    const auto& entries = plan.textures.TextureEntries;
    if (m.TextureIndex < 0 || static_cast<size_t>(m.TextureIndex) >= entries.size()) return;
    const model::TextureEntry& t = entries[static_cast<size_t>(m.TextureIndex)];
    // A picture not read yet has no height to divide by; its face keeps the builder's texels.
    if (t.SizeGiven != 0 || t.Height <= 0) return;
    Plane3& p = scene.PlaneAt(plane);
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (int16_t k = 0; k < p.CornerCount; ++k)
        lowest = std::min(lowest, scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)]).height);
    // Without corners, lowest would still be the largest int32_t and the offset meaningless.
    if (p.CornerCount == 0) return;
    // Storey height per picture row, scaled by 32768: a storey of 2800 and a picture 256 high give
    // 358400, which is 10.9375 units a row. The offset is the distance from the face's lowest
    // corner up to the storey's level, taken in 64 bits. If either value does not fit its field,
    // face and mark both stay unchanged.
    const double texel = static_cast<double>(model::GetKaiHeight(plan, floor)) * 32768.0 / t.Height;
    const int64_t offset = int64_t{model::GetKaiLevel(plan, floor)} - lowest;
    if (std::abs(texel) > std::numeric_limits<int32_t>::max() ||
        offset < std::numeric_limits<int16_t>::min() || offset > std::numeric_limits<int16_t>::max())
        return;
    p.TexelSizeV = platform::Round32(texel);
    p.TextureOffsetV = static_cast<int16_t>(offset);
    m.TexelSizeV = p.TexelSizeV;
    m.TextureOffsetV = p.TextureOffsetV;
}

}  // namespace threed
