#include "threed/scene_assembly/build_steps.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "editor/plugins.h"
#include "model/textures/texture_marks.h"
#include "threed/model/model_files.h"
#include "threed/model/model_import.h"
#include "threed/model/scene_build_context.h"

namespace threed::build {

namespace {

using model::SceneStage;

// The stages after the purge of the texture marks, each with the progress point that follows it (0:
// none; -1: the variant's maximum).
struct StagePoint {
    SceneStage stage;
    int16_t progress;
};
constexpr std::array<StagePoint, 16> kStages{{
    {SceneStage::OpeningsReady, 0},
    {SceneStage::RoofFaces, 1},
    {SceneStage::RoofSideWalls, 2},
    {SceneStage::Porches, 3},
    {SceneStage::Floor2Balconies, 4},
    {SceneStage::Floor3Balconies, 5},
    {SceneStage::Foundation, 6},
    {SceneStage::Floor1Walls, 7},
    {SceneStage::Floor2Walls, 8},
    {SceneStage::Floor3Walls, 9},
    {SceneStage::RoofAttachments, 10},
    {SceneStage::RidgeCaps, 0},
    {SceneStage::Stairs, 0},
    {SceneStage::Exterior, -1},
    {SceneStage::Ground, 0},
    {SceneStage::FittingsCut, 0},
}};

// The kinds' rows of the stage in their order; the first that fails or throws ends the build, named.
platform::Status RunSceneRows(BuildRun& run, SceneStage stage) {
    for (const editor::SceneBuildRow* row : run.e.plugins->SceneBuildsOf(stage)) {
        platform::Status built;
        try {
            built = row->build(run.e, run.builds);
        } catch (const std::exception& failure) {
            throw std::runtime_error(row->name + ": " + failure.what());
        }
        if (!built.ok()) return platform::Error(row->name + ": " + built.error().message);
    }
    return {};
}

// The store serves the build's context only while the build runs.
class LentContext {
  public:
    LentContext(SceneBuilds& builds, SceneBuildContext& context) : builds_(builds) {
        builds_.SetContext(&context);
    }
    ~LentContext() { builds_.SetContext(nullptr); }
    LentContext(const LentContext&) = delete;
    LentContext& operator=(const LentContext&) = delete;

  private:
    SceneBuilds& builds_;
};

platform::Status RunStages(BuildRun& run) {
    run.scene.Reset3DScene();
    KEST_TRY(RunSceneRows(run, SceneStage::RoofsRemade));
    KEST_TRY(RunSceneRows(run, SceneStage::HandrailsPlaced));
    model::PurgeTextureMarks(run.e.plan);
    for (const StagePoint& s : kStages) {
        KEST_TRY(RunSceneRows(run, s.stage));
        const int16_t k = s.progress == -1 ? run.variant.progressMaximum : s.progress;
        if (k != 0 && run.progress) run.progress(k);
    }
    return {};
}

}  // namespace

platform::Status RunBuildSteps(BuildRun& run) {
    const model::App& app = run.e.app;
    ModelImport import;
    PartFiles files{run.scene, run.textures, import, app.prompt, app.dataFolder, app.programFolder};
    PartReading reading{run.scene, run.textures, import, app.dataFolder, app.programFolder};
    SceneBuildContext context{run.scene, run.textures, run.builds, run.variant.scene, files, reading, {}};
    const LentContext lent(run.builds, context);
    platform::Status built;
    try {
        built = RunStages(run);
    } catch (const std::exception& failure) {
        built = platform::Error(std::string("3-D build: ") + failure.what());
    }
    run.scene.MirrorPlaneCount();
    if (built.ok()) run.e.plan.wide.Model3DReady = -1;
    return built;
}

}  // namespace threed::build
