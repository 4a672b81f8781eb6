#include "elements/fittings/fitting_scene_rows.h"

#include <memory>

#include "editor/editor.h"
#include "elements/fittings/fitting_cut.h"
#include "elements/fittings/kabe_kaikou.h"
#include "elements/fittings/opening_env.h"
#include "model/scene_builder.h"
#include "summary/engine_db.h"
#include "threed/model/scene_build_context.h"

namespace fittings {
namespace {

// The openings of one build over the fitting catalogue the editor lends; without one the catalogue
// names nothing and openings take the type's picture.
class CatalogueOpenings final : public threed::WallOpenings {
  public:
    CatalogueOpenings(const editor::Editor& e, threed::SceneBuildContext& c, summary::EngineDatabase* lent)
        : openings_({c.scene, c.builds, c.files, lent != nullptr ? *lent : noCatalogue_,
                     e.app.heimen.KabeHalfWidth, e.app.heimen.KabeWidth, e.app.aboSwitch}) {}

    void BuildKabeKaikou(model::FloorIndex floor, model::Point p, model::Point q, int32_t face,
                         int16_t flag) override {
        openings_.BuildKabeKaikou(floor, p, q, face, flag);
    }

  private:
    summary::EngineDatabase noCatalogue_;
    KabeKaikou openings_;
};

}  // namespace

void AddFittingSceneBuilds(editor::Plugins& plugins) {
    // Fresh for each build: the openings count the backing faces and the corner wings they built.
    plugins.AddSceneBuild(
        {model::SceneStage::OpeningsReady, "openings", [](editor::Editor& e, model::SceneBuilder& scene) {
             return threed::WithBuildContext(scene, [&](threed::SceneBuildContext& c) {
                 c.openings =
                     std::make_unique<CatalogueOpenings>(e, c, e.plugins->Lent<summary::EngineDatabase>());
             });
         }});
    // Where the variant asks for it and -abo is not set.
    plugins.AddSceneBuild(
        {model::SceneStage::FittingsCut, "fitting cut", [](editor::Editor& e, model::SceneBuilder& scene) {
             const platform::Result<threed::SceneBuildContext*> context = threed::BuildContextOf(scene);
             if (!context.ok()) return platform::Status(platform::Error(context.error()));
             const threed::SceneBuildContext& c = *context.value();
             if (!c.variant.cutsFittings || e.app.aboSwitch) return platform::Status{};
             return CutFittingFaces({c.scene, c.textures, e.app.heimen.KabeHalfWidth});
         }});
}

}  // namespace fittings
