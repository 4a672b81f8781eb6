#pragma once
// The steps of a 3-D model build from the plan, shared by the perspective build and the whole-model
// build: each named for what it builds, run in a fixed order, with the progress points between them.
// What the two builds do differently comes from their row of kBuildVariants.
#include <cstdint>
#include <functional>

#include "editor/editor.h"
#include "model/indices.h"
#include "platform/result.h"
#include "threed/model/model_import.h"
#include "threed/model/scene_builds.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"
#include "threed/model/wall_faces.h"
#include "threed/scene_assembly/build_variants.h"

namespace threed::build {

inline constexpr int16_t kPorchTextureSlot = 6;     // surface "ポーチ"
inline constexpr int16_t kVerandaTextureSlot = 21;  // "ベランダ"

struct BuildRun {
    editor::Editor& e;
    Scene& scene;
    SceneBuilds& builds;  // the scene the kinds' rows build into
    TextureLoader& textures;
    const BuildVariant& variant;
    // Progress point k: 1 to 10, then the variant's progressMaximum before the ground.
    std::function<void(int16_t k)> progress;
    bool exteriorAreaBuilt = false;
    // Set by RunBuildSteps for its run: the openings of the walls (fresh per build, as they count the
    // backing faces and the corner wings built) and the reading of placed parts' model files.
    WallOpenings* openings = nullptr;
    PartReading* parts = nullptr;
};

// Empties the scene, runs the rows that rebuild the roofs and place the automatic handrails, and purges
// the texture marks.
platform::Status PrepareScene(BuildRun& run);
void BuildRoofFaces(BuildRun& run);
void BuildRoofSideWalls(BuildRun& run);
void BuildPorches(BuildRun& run);
// The balconies of floor 2 or 3.
void BuildBalconies(BuildRun& run, model::FloorIndex floor);
void BuildFoundation(BuildRun& run);
void BuildFloorWalls(BuildRun& run, model::FloorIndex floor);
// The rows of the parts on the roof faces, then those of the stairs.
platform::Status BuildRoofAttachments(BuildRun& run);
void BuildRidgeCapsStep(BuildRun& run);
platform::Status BuildStairs(BuildRun& run);
void BuildExterior(BuildRun& run);
void LayGround(BuildRun& run);
// The fitting faces cut out of the wall faces, where the variant asks for it and -abo is not set.
platform::Status CutFittings(BuildRun& run);

// Steps 1 to 15 but the display: every step with its progress point, then Model3DReady. A step or row
// that throws or fails ends the build there with its reason (a row's names it); Model3DReady stays 0.
platform::Status RunBuildSteps(BuildRun& run);

}  // namespace threed::build
