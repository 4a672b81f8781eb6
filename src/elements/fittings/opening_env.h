#pragma once
// What the builders of doors and windows in 3-D share: the scene with its part identity and textures,
// the model files of fittings, the fitting catalogue, the wall thickness and the face kinds and surface
// slots of openings.
#include <cstdint>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "model/indices.h"
#include "model/point.h"
#include "model/records/kind_record_types.h"
#include "model/scene_builder.h"
#include "summary/engine_db.h"
#include "threed/model/model_files.h"
#include "threed/model/scene_store.h"

namespace fittings {

inline constexpr int16_t PartKindBayBottom = 12;
inline constexpr int16_t PartKindOpening = 20;
inline constexpr int16_t PartKindHisashi = 22;
inline constexpr int16_t PartKindAmado = 23;
inline constexpr int16_t PartKindShutterAmado = 24;
inline constexpr int16_t PartKindBayEave = 26;
inline constexpr int16_t PartKindSidePanel = 42;
inline constexpr int16_t PartKindOpeningBack = 43;
inline constexpr int16_t PartKindMenKousi = 45;

// Beside the slots of part_builders.h and wall_faces.h.
inline constexpr int16_t kHisashiRoofSlot = 13;       // surface "庇屋根"
inline constexpr int16_t kHisashiFasciaSlot = 14;     // "庇鼻隠し"
inline constexpr int16_t kBayRoofSlot = 15;           // "出窓庇屋根"
inline constexpr int16_t kBayFasciaSlot = 16;         // "出窓鼻隠し"
inline constexpr int16_t kAmadoSlot = 17;             // "雨戸"
inline constexpr int16_t kAmadoSideSlot = 18;         // "雨戸側面"
inline constexpr int16_t kShutterAmadoSlot = 19;      // "Ｓ雨戸"
inline constexpr int16_t kShutterAmadoSideSlot = 20;  // "Ｓ雨戸側面"
inline constexpr int16_t kMenKousiSlot = 24;          // "面格子"
inline constexpr int16_t kMenKousiSideSlot = 25;      // "面格子側面"
inline constexpr int16_t kKariKaikouSlot = 26;        // "仮開口"

// The picture of a plain hole in the wall: without a folder where a model stands in the hole, under
// the fitting pictures where a bay window leaves its wall.
inline constexpr const char* kKaikouPicture = "開口.bmp";
inline constexpr const char* kBayKaikouPicture = "建具\\開口.bmp";

// Bits of TateguRecord::Flags.
inline constexpr int16_t kTateguAmadoBit = 2;
inline constexpr int16_t kTateguHisashiBit = 4;
inline constexpr int16_t kTateguShutterBit = 16;
inline constexpr int16_t kTateguKousiBit = 32;

struct OpeningBuildEnv {
    threed::Scene& scene;         // the plan is the scene's
    model::SceneBuilder& builds;  // textures and marks
    threed::PartFiles& files;     // fitting models: their bounds, their reading and the data folder
    summary::EngineDatabase& db;  // the fitting catalogue
    int16_t KabeHalfWidth = 60;
    int16_t KabeWidth = 120;
    bool AboSwitch = false;
};

// The record of a fitting element, or none.
const model::TateguRecord* TateguOf(const model::Plan& plan, model::ElementIndex fitting);

// The top of the opening above the floor level: the record's, else 2000 for a fitting lower than 1800
// and the fitting's height for a taller one.
int32_t OpeningTop(const model::TateguRecord& record);

// The surface slot's texture.
int16_t OpeningSlotTexture(const OpeningBuildEnv& env, int16_t slot);

// Local points (x along u from the origin, height above base, z out along n) placed in the plan: turned
// by the direction and moved to the origin and the base.
std::vector<model::Vertex3> PlaceLocalPoints(std::vector<model::ScenePoint> local, double ux, double uy,
                                             model::Point origin, int32_t base);

}  // namespace fittings
