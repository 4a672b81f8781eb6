#pragma once
// The run of a 3-D model build from the plan, shared by the perspective build and the whole-model build:
// the kinds' rows of the registry at their stages (model::SceneStage), in a fixed order, with the
// progress points between them. What the two builds do differently comes from their row of
// kBuildVariants.
#include <cstdint>
#include <functional>

#include "editor/editor.h"
#include "platform/result.h"
#include "threed/model/scene_builds.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"
#include "threed/scene_assembly/build_variants.h"

namespace threed::build {

struct BuildRun {
    editor::Editor& e;
    Scene& scene;
    SceneBuilds& builds;  // the scene the kinds' rows build into
    TextureLoader& textures;
    const BuildVariant& variant;
    // Progress point k: 1 to 10, then the variant's progressMaximum before the ground.
    std::function<void(int16_t k)> progress;
};

// Every stage's rows with their progress points, then Model3DReady; the scene is emptied first and the
// texture marks purged once the roofs and handrails are placed. A row that throws or fails ends the
// build there with its reason, which names the row; Model3DReady stays 0.
platform::Status RunBuildSteps(BuildRun& run);

}  // namespace threed::build
