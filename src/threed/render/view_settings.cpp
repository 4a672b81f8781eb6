#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/number_text.h"
#include "threed/render/renderer.h"

namespace threed::render {

void Renderer::SetDepthEffect(int16_t on, int32_t begin, int32_t distance) {
    DepthEffectOn = on;
    DepthBegin = begin;
    DepthDistance = distance;
}

platform::Status Renderer::SetParallelScale(double scale) {
    if (scale == 0) return platform::Error("a parallel scale of 0 has no inverse");
    ParallelScale = scale;
    ParallelScaleInv = 1 / scale;
    return {};
}

int16_t Renderer::SetNaikanMode(int16_t mode) {
    const int16_t before = SoftShadeMode;
    SoftShadeMode = mode;
    return before;
}

int16_t Renderer::SetBackgroundPictureMode(int16_t mode) {
    const int16_t before = BackPictureMode;
    BackPictureMode = mode;
    return before;
}

SceneBounds Renderer::GetSceneBounds() const {
    return {scene_.ModelMinX, scene_.ModelMinY, scene_.ModelMinZ,
            scene_.ModelMaxX, scene_.ModelMaxY, scene_.ModelMaxZ};
}

void Renderer::SaveRenderView(RenderView& view) const {
    view.ViewLeft = ViewLeft;
    view.ViewTop = ViewTop;
    view.ViewRight = ViewRight;
    view.ViewBottom = ViewBottom;
    view.ViewCentreX = ViewCentreX;
    view.ViewCentreY = ViewCentreY;
    view.FocalWidth = FocalWidth;
    view.LookAtX = LookAt.x;
    view.LookAtY = LookAt.y;
    view.LookAtZ = LookAt.z;
    view.ViewAngle = ViewAngle;
    view.EyeDistance = EyeDistance;
    view.PersProjection = PersProjection;
    view.ParallelScale = ParallelScale;
    view.DepthEffectOn = DepthEffectOn;
    view.DepthBegin = DepthBegin;
    view.DepthDistance = DepthDistance;
    view.ShadingOn = ShadingOn;
    for (size_t i = 0; i < 3; ++i) {
        view.LightVector[i] = LightVector[i];
        view.RotatedLight[i] = RotatedLight[i];
    }
    view.SoftShadeMode = SoftShadeMode;
    SetRenderViewOption(view, "DropShadow", OptionText(ShadowPassActive != 0));
    SetRenderViewOption(view, "NoDrawMune", OptionText(RidgeFlag != 0));
    SetRenderViewOption(view, "AngleX", OptionText(ViewAngleX));
}

void Renderer::RestoreRenderView(RenderTarget* target, const RenderView& view) {
    ViewLeft = view.ViewLeft;
    ViewTop = view.ViewTop;
    ViewRight = view.ViewRight;
    ViewBottom = view.ViewBottom;
    ViewCentreX = view.ViewCentreX;
    ViewCentreY = view.ViewCentreY;
    FocalWidth = view.FocalWidth;
    LookAt = {view.LookAtX, view.LookAtY, view.LookAtZ};
    ViewAngle = view.ViewAngle;
    EyeDistance = view.EyeDistance;
    PersProjection = view.PersProjection;
    ParallelScale = view.ParallelScale;
    DepthEffectOn = view.DepthEffectOn;
    DepthBegin = view.DepthBegin;
    DepthDistance = view.DepthDistance;
    ShadingOn = view.ShadingOn;
    for (size_t i = 0; i < 3; ++i) {
        LightVector[i] = view.LightVector[i];
        RotatedLight[i] = view.RotatedLight[i];
    }
    SoftShadeMode = view.SoftShadeMode;
    RidgeFlag = GetRenderViewOption(view, "NoDrawMune", "") == "True" ? -1 : 0;
    ViewAngleX = platform::WholeNumberText(GetRenderViewOption(view, "AngleX", "0.0")).value_or(0.0);
    Target = target;
    // A saved scale of 0 keeps the inverse in force.
    if (PersProjection == 0 && ParallelScale != 0) ParallelScaleInv = 1 / ParallelScale;
    const int32_t width = std::max(ViewRight - ViewLeft, -1);
    DepthRow.assign(static_cast<size_t>(width) + 2, 0);
    PlaneRow.assign(static_cast<size_t>(width) + 1, 0);
    if (target != nullptr) {
        TargetWidth = target->PixelSize().width();
        TargetHeight = target->PixelSize().height();
    } else {
        TargetWidth = ViewRight;
        TargetHeight = ViewBottom;
    }
    TargetWidth = std::max(TargetWidth, 1);
    TargetHeight = std::max(TargetHeight, 1);
    SetupBandOutput();
}

}  // namespace threed::render
