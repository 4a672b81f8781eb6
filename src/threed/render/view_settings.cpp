/*
 * Changes single view settings of the renderer, and copies the whole view state out to a
 * RenderView and back. Saving reads the viewport, camera, effects and shadow groups and changes
 * nothing in the renderer; a few values travel as named text options beside the plain fields.
 * Restoring writes the groups first and then rebuilds what depends on them: the inverse parallel
 * scale, the row buffers, the target size and last the band output. That order matters, since the
 * later steps read the viewport just restored.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/number_text.h"
#include "threed/render/renderer.h"

namespace threed::render {

void Renderer::SetDepthEffect(int16_t on, int32_t begin, int32_t distance) {
    Effects.DepthEffectOn = on;
    Effects.DepthBegin = begin;
    Effects.DepthDistance = distance;
}

// The scale and its inverse change together, for example 0.5 with 2, because the parallel span
// code uses both. A scale of 0 is refused before either field is touched, so the old pair stays in
// force.
platform::Status RenderCamera::SetParallelScale(double scale) {
    if (scale == 0) return platform::Error("a parallel scale of 0 has no inverse");
    ParallelScale = scale;
    ParallelScaleInv = 1 / scale;
    return {};
}

platform::Status Renderer::SetParallelScale(double scale) {
    return Camera.SetParallelScale(scale);
}

// Returns the mode that was set before, so a caller can put it back. Any mode other than 0 also
// stops RecentreAndAngles from moving the look-at point to the middle of the model.
int16_t Renderer::SetNaikanMode(int16_t mode) {
    const int16_t before = Effects.SoftShadeMode;
    Effects.SoftShadeMode = mode;
    return before;
}

int16_t Renderer::SetBackgroundPictureMode(int16_t mode) {
    const int16_t before = Effects.BackPictureMode;
    Effects.BackPictureMode = mode;
    return before;
}

SceneBounds Renderer::GetSceneBounds() const {
    return {scene_.ModelMinX, scene_.ModelMinY, scene_.ModelMinZ,
            scene_.ModelMaxX, scene_.ModelMaxY, scene_.ModelMaxZ};
}

void Renderer::SaveRenderView(RenderView& view) const {
    view.ViewLeft = Viewport.ViewLeft;
    view.ViewTop = Viewport.ViewTop;
    view.ViewRight = Viewport.ViewRight;
    view.ViewBottom = Viewport.ViewBottom;
    view.ViewCentreX = Viewport.ViewCentreX;
    view.ViewCentreY = Viewport.ViewCentreY;
    view.FocalWidth = Viewport.FocalWidth;
    view.LookAtX = Camera.LookAt.x;
    view.LookAtY = Camera.LookAt.y;
    view.LookAtZ = Camera.LookAt.z;
    view.ViewAngle = Camera.ViewAngle;
    view.EyeDistance = Camera.EyeDistance;
    view.PersProjection = Camera.PersProjection;
    view.ParallelScale = Camera.ParallelScale;
    view.DepthEffectOn = Effects.DepthEffectOn;
    view.DepthBegin = Effects.DepthBegin;
    view.DepthDistance = Effects.DepthDistance;
    view.ShadingOn = Effects.ShadingOn;
    for (size_t i = 0; i < 3; ++i) {
        view.LightVector[i] = Effects.LightVector[i];
        view.RotatedLight[i] = Effects.RotatedLight[i];
    }
    view.SoftShadeMode = Effects.SoftShadeMode;
    SetRenderViewOption(view, "DropShadow", OptionText(Shadow.ShadowPassActive != 0));
    SetRenderViewOption(view, "NoDrawMune", OptionText(Effects.RidgeFlag != 0));
    SetRenderViewOption(view, "AngleX", OptionText(Camera.ViewAngleX));
}

void Renderer::RestoreRenderView(RenderTarget* target, const RenderView& view) {
    Viewport.ViewLeft = view.ViewLeft;
    Viewport.ViewTop = view.ViewTop;
    Viewport.ViewRight = view.ViewRight;
    Viewport.ViewBottom = view.ViewBottom;
    Viewport.ViewCentreX = view.ViewCentreX;
    Viewport.ViewCentreY = view.ViewCentreY;
    Viewport.FocalWidth = view.FocalWidth;
    Camera.LookAt = {view.LookAtX, view.LookAtY, view.LookAtZ};
    Camera.ViewAngle = view.ViewAngle;
    Camera.EyeDistance = view.EyeDistance;
    Camera.PersProjection = view.PersProjection;
    Camera.ParallelScale = view.ParallelScale;
    Effects.DepthEffectOn = view.DepthEffectOn;
    Effects.DepthBegin = view.DepthBegin;
    Effects.DepthDistance = view.DepthDistance;
    Effects.ShadingOn = view.ShadingOn;
    for (size_t i = 0; i < 3; ++i) {
        Effects.LightVector[i] = view.LightVector[i];
        Effects.RotatedLight[i] = view.RotatedLight[i];
    }
    Effects.SoftShadeMode = view.SoftShadeMode;
    // Only the exact text "True" sets the flag, to -1; a missing option or any other text clears
    // it.
    Effects.RidgeFlag = GetRenderViewOption(view, "NoDrawMune", "") == "True" ? -1 : 0;
    // A missing option reads as "0.0", and text that yields no number also gives an angle of 0.
    Camera.ViewAngleX = platform::WholeNumberText(GetRenderViewOption(view, "AngleX", "0.0")).value_or(0.0);
    Buffers.Target = target;
    // A saved scale of 0 keeps the inverse in force.
    if (Camera.PersProjection == 0 && Camera.ParallelScale != 0)
        Camera.ParallelScaleInv = 1 / Camera.ParallelScale;
    Buffers.SizeRows(Viewport.Width(), 1);
    if (target != nullptr) {
        Buffers.TargetWidth = target->PixelSize().width();
        Buffers.TargetHeight = target->PixelSize().height();
    } else {
        Buffers.TargetWidth = Viewport.ViewRight;
        Buffers.TargetHeight = Viewport.ViewBottom;
    }
    // An empty view or target still counts as one pixel each way.
    Buffers.TargetWidth = std::max(Buffers.TargetWidth, 1);
    Buffers.TargetHeight = std::max(Buffers.TargetHeight, 1);
    SetupBandOutput();
}

}  // namespace threed::render
