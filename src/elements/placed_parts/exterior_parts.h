#pragma once
// What stands around the house: placed 3-D parts read from their model files at their place, turn and
// wanted size, and exterior area slabs (paving, planting) as a prism of the area's outline.
#include <cstdint>
#include <string_view>

#include "model/indices.h"
#include "model/scene_builder.h"
#include "platform/result.h"
#include "threed/model/model_import.h"

namespace fixtures {

inline constexpr int16_t PartKindGaikouTop = 30;
inline constexpr int16_t PartKindGaikouSide = 31;
inline constexpr int16_t PartKindGaikouBottom = 32;

struct GaikouBuildEnv {
    threed::Scene& scene;          // the plan is the scene's
    model::SceneBuilder& builds;   // textures, part identity and marks
    threed::PartReading& reading;  // model files resolve under its data folder
    bool AboSwitch = false;        // area slabs have their top at height 0
};

// The placed part (kind 20) by its model file's extension: jx3, tdd, 3dq (at its own coordinates);
// anything else builds nothing.
// A name that leaves the data folder is refused like a missing file; a reader's error ends that reader
// and keeps what it added. The reason when nothing or not all was read; the driver shows none.
platform::Status BuildGaikouPart(const GaikouBuildEnv& env, model::ElementIndex element);
// The exterior area (kind 23): sides (when thick), top and underside, keyed in that order under the
// current source; nothing, and no serial, for an area marked as not built in 3-D.
void BuildGaikouArea(const GaikouBuildEnv& env, model::ElementIndex element);

}  // namespace fixtures
