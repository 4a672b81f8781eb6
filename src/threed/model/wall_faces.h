#pragma once
// What the wall builders share: the scene they build into with its part identity, the face kinds and
// surface slots of walls, and the emitter that turns one vertical wall polygon into its faces split at
// the house's decorative band.
#include <cstdint>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "model/indices.h"
#include "model/point.h"
#include "model/scene_builder.h"
#include "threed/model/part_builders.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"

namespace threed {

inline constexpr int16_t PartKindKabeTop = 7;
inline constexpr int16_t PartKindSagarikabeUnder = 9;
inline constexpr int16_t PartKindYagiri = 11;
inline constexpr int16_t PartKindKabeFace = 12;
inline constexpr int16_t PartKindBorderFace = 13;
inline constexpr int16_t PartKindUnderside = 14;
inline constexpr int16_t PartKindTesuri = 25;
inline constexpr int16_t PartKindKabeBottom = 44;

// Beside the slots of part_builders.h.
inline constexpr int16_t kNokiuraSlot = 2;  // surface "軒裏"
inline constexpr int16_t kTesuriSlot = 9;   // "手摺"
inline constexpr int16_t kBorderSlot = 11;  // "ボーダー"
inline constexpr int16_t kYagiriSlot = 12;  // "ヤギリ"

// The cut of wall faces for doors and windows; the wall builders call it for the faces it names.
class WallOpenings {
  public:
    virtual ~WallOpenings() = default;
    virtual void BuildKabeKaikou(model::FloorIndex floor, model::Point p, model::Point q, int32_t face,
                                 int16_t flag) = 0;
};

struct WallBuildEnv {
    Scene& scene;                 // the plan is the scene's
    model::SceneBuilder& builds;  // textures, part identity and marks
    int16_t KabeHalfWidth = 60;
    bool AboSwitch = false;
    WallOpenings* openings = nullptr;  // none: nothing is cut
};

using WallPolygon = std::vector<model::Vertex3>;

// Clips the polygon by the level: a vertex on it goes to both sides; a side that spans no area is empty.
void SplitFaceAtHeight(const WallPolygon& polygon, int32_t height, WallPolygon& below, WallPolygon& above);

// The faces of the wall polygon below, in and above the band, each keyed under the current source. With
// a band the polygon keeps only its part above the band. The face that stands for the wall, or -1.
int32_t EmitKabeFace(const WallBuildEnv& env, model::FloorIndex floor, WallPolygon& polygon);

// Repeats a wall texture without a size of its own once per storey height from the storey's level, in
// the face and in its mark.
void FitWallTextureToStorey(const WallBuildEnv& env, model::FloorIndex floor, int32_t plane, int32_t mark);

// The surface slot's texture.
int32_t SlotTexture(const WallBuildEnv& env, int16_t slot);
// Whether the face's normal is usable (its components are not all about zero).
bool HasNormal(const Scene& scene, int32_t plane);

}  // namespace threed
