#pragma once
// The run's renderer as the elevation figures of sheets ask for it, over the scene of the plan a
// window draws; made anew when the scene is another. Lent to the registry while a plan window lives.
#include <filesystem>
#include <memory>

#include "print/elevation_renderer.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/render_target.h"
#include "threed/render/render_view.h"
#include "threed/render/renderer.h"
#include "threed/scene_home.h"

namespace threed::build {

class OutputElevations final : public print::ElevationRenderer {
  public:
    OutputElevations(SceneHome& scenes, std::filesystem::path programFolder);

    bool Open(model::Plan& plan) override;
    print::SceneBox GetSceneBounds() override;
    void SetDepthEffect(int16_t on, int32_t begin, int32_t distance) override;
    void SetParallelProjection(int16_t perspective) override;
    void SetShadingMode(int16_t on) override;
    int16_t SetNaikanMode(int16_t mode) override;
    int16_t SetBackgroundPictureMode(int16_t mode) override;
    void AttachRenderTarget(platform::ImageCanvas& picture) override;
    void SetEyeHeight(int32_t height) override;
    void StopRendering() override;
    void SetViewAngleX(double degrees) override;
    void SetParallelScale(double scale) override;
    bool RenderModelView(int16_t angleDegrees) override;
    bool SaveRenderView() override;
    void RestoreRenderView(platform::ImageCanvas& picture) override;
    double SavedViewAngle() const override;

    // The renderer of the scene opened last; none before.
    render::Renderer* Current() { return renderer_.get(); }

  private:
    SceneHome& scenes_;
    render::RastelBinding rastel_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<render::ImageCanvasTarget> target_;
    render::RenderView saved_;
};

}  // namespace threed::build
