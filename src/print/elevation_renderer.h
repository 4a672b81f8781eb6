#pragma once
// What an elevation figure asks of the 3-D renderer: the scene's box and the renderer's settings in
// the order a render sets them. The 3-D plug lends the run's renderer to the registry as this; tests
// fake it. Without one the plan has no model to show.
#include <cstdint>

#include "model/plan.h"
#include "platform/canvas_painter.h"

namespace print {

// Model millimetres, y up.
struct SceneBox {
    int32_t minX = 0, minY = 0, minZ = 0;
    int32_t maxX = 0, maxY = 0, maxZ = 0;
};

class ElevationRenderer {
  public:
    virtual ~ElevationRenderer() = default;
    // The renderer of the plan's scene; false when the plan has none.
    virtual bool Open(model::Plan& plan) = 0;
    virtual SceneBox GetSceneBounds() = 0;
    virtual void SetDepthEffect(int16_t on, int32_t begin, int32_t distance) = 0;
    // 0 parallel.
    virtual void SetParallelProjection(int16_t perspective) = 0;
    virtual void SetShadingMode(int16_t on) = 0;
    // Both return the mode in force before.
    virtual int16_t SetNaikanMode(int16_t mode) = 0;
    virtual int16_t SetBackgroundPictureMode(int16_t mode) = 0;
    virtual void AttachRenderTarget(platform::ImageCanvas& picture) = 0;
    virtual void SetEyeHeight(int32_t height) = 0;
    virtual void SetViewAngleX(double degrees) = 0;
    // Pixels per model millimetre.
    virtual void SetParallelScale(double scale) = 0;
    // False when a stop request ended the render early.
    virtual bool RenderModelView(int16_t angleDegrees) = 0;
    // The stop request (Esc in the sheet window): the render under way ends at its next row.
    virtual void StopRendering() {}
    // The renderer's view kept (the image export's perspective and elevation); false when it has
    // none to keep.
    virtual bool SaveRenderView() { return false; }
    // The kept view onto the picture, the view adapted to the picture's size.
    virtual void RestoreRenderView(platform::ImageCanvas& picture) { AttachRenderTarget(picture); }
    // The kept view's angle, radians.
    virtual double SavedViewAngle() const { return 0; }
};

}  // namespace print
