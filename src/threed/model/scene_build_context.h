#pragma once
// What one 3-D build lends the kinds' rows beside model::SceneBuilder: the scene store itself (normals,
// holes and texture marks of the wall and roof builders), its textures, the variant of the build, the
// part files' readers, and the state rows hand on to later stages.
#include <memory>

#include "model/scene_builder.h"
#include "platform/result.h"
#include "threed/model/model_files.h"
#include "threed/model/model_import.h"
#include "threed/model/scene_builds.h"
#include "threed/model/scene_store.h"
#include "threed/model/scene_variant.h"
#include "threed/model/texture_loader.h"
#include "threed/model/wall_faces.h"

namespace threed {

struct SceneBuildContext {
    Scene& scene;
    TextureLoader& textures;
    SceneBuilds& builds;
    const SceneVariant& variant;
    PartFiles& files;    // fitting and part models, with the prompt of a failed load
    PartReading& parts;  // placed parts' model files
    // Made by the doors' and windows' row for this build (it counts what it built); none: the walls are
    // not cut.
    std::unique_ptr<WallOpenings> openings;
    bool exteriorAreaBuilt = false;  // an exterior area was built, so no ground is laid unless asked
};

// The build behind a builder the 3-D build lent; an error for any other (a test's recorder).
platform::Result<SceneBuildContext*> BuildContextOf(model::SceneBuilder& builder);

// Runs `build` on the build's context, for a row that needs more than model::SceneBuilder.
template <typename Build>
platform::Status WithBuildContext(model::SceneBuilder& builder, Build&& build) {
    const platform::Result<SceneBuildContext*> context = BuildContextOf(builder);
    if (!context.ok()) return platform::Error(context.error());
    build(*context.value());
    return {};
}

}  // namespace threed
