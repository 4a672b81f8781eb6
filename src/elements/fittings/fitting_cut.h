#pragma once
// Doors and windows cut out of the wall faces they stand in: after a whole-model build every vertical
// fitting face is taken out of the coplanar wall faces, which either get it as a hole or are replaced by
// the fragments left around it. All of it in the 2-D frame of the fitting face.
#include <cstdint>
#include <span>
#include <vector>

#include "model/point.h"
#include "platform/result.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"

namespace fittings {

inline constexpr int16_t PartKindFittingFace = 20;
// The first serial of the extra fragments of a cut wall face.
inline constexpr int16_t kFragmentSerialBase = 10000;

struct FittingCutEnv {
    threed::Scene& scene;
    threed::TextureLoader& textures;  // the fragments' marks
    int16_t KabeHalfWidth = 60;
};

// Every fitting face of a live mark cut out of its wall faces.
platform::Status CutFittingFaces(const FittingCutEnv& env);
// The fitting face p cut out of the wall faces in its plane.
platform::Status CutFittingFace(const FittingCutEnv& env, int32_t p);
// One plane within a thousandth in each normal component and less than a quarter wall apart.
bool IsSamePlane(const threed::Scene& scene, int32_t a, int32_t b, int16_t kabeHalfWidth);
// The planes met from `first` along NextHole, `first` included; empty for -1.
std::vector<int32_t> GetPlaneHoles(const threed::Scene& scene, int32_t first);
// p loses its holes and takes those of the list inside the outline (p's frame); the list keeps the rest.
void ReattachPlaneHoles(threed::Scene& scene, int32_t p, std::span<const model::Point> outline,
                        std::vector<int32_t>& holes);
// Every edge midpoint of a inside b grown by 3.
bool IsPolygonInside(std::span<const model::Point> a, std::span<const model::Point> b);
// The vertices of p become the outline's points (p's frame), in the reverse order.
void SetPlaneOutline2D(threed::Scene& scene, int32_t p, std::span<const model::Point> outline);
bool BoxesOverlap(model::Point min1, model::Point max1, model::Point min2, model::Point max2,
                  int32_t tolerance);

}  // namespace fittings
