/*
 * Passes the calls of elevation output on to one renderer, kept for as long as the plan's scene
 * stays the same object. Open has to succeed before the bounds, the settings or AttachRenderTarget
 * are used, since these reach the renderer without a check. A picture is then attached and
 * rendered; saving and restoring the view lets a caller borrow the renderer in between.
 */
#include "threed/scene_assembly/output_elevations.h"

#include <numbers>
#include <utility>

namespace threed::build {

OutputElevations::OutputElevations(SceneHome& scenes, std::filesystem::path programFolder)
    : scenes_(scenes), rastel_(std::move(programFolder)) {}

bool OutputElevations::Open(model::Plan& plan) {
    Scene* scene = scenes_.Of(plan);
    if (scene == nullptr) return false;
    if (!renderer_ || &renderer_->scene() != scene) {
        // A new renderer starts without a target, so the old one is dropped too and
        // RenderModelView returns false until a picture is attached. Settings made on the former
        // renderer are not carried over.
        target_.reset();
        renderer_ = std::make_unique<render::Renderer>(*scene);
        renderer_->Rastel = &rastel_;
    }
    return true;
}

print::SceneBox OutputElevations::GetSceneBounds() {
    const render::SceneBounds b = renderer_->GetSceneBounds();
    return {b.MinX, b.MinY, b.MinZ, b.MaxX, b.MaxY, b.MaxZ};
}

void OutputElevations::SetDepthEffect(int16_t on, int32_t begin, int32_t distance) {
    renderer_->SetDepthEffect(on, begin, distance);
}

void OutputElevations::SetParallelProjection(int16_t perspective) {
    renderer_->SetParallelProjection(perspective);
}

void OutputElevations::SetShadingMode(int16_t on) {
    renderer_->SetShadingMode(on);
}

int16_t OutputElevations::SetNaikanMode(int16_t mode) {
    return renderer_->SetNaikanMode(mode);
}

int16_t OutputElevations::SetBackgroundPictureMode(int16_t mode) {
    return renderer_->SetBackgroundPictureMode(mode);
}

void OutputElevations::AttachRenderTarget(platform::ImageCanvas& picture) {
    target_ = std::make_unique<render::ImageCanvasTarget>(picture);
    // A picture too large for the renderer keeps the target it had: the render then draws nothing new.
    if (!renderer_->AttachRenderTarget(target_.get()).ok()) target_.reset();
}

void OutputElevations::SetEyeHeight(int32_t height) {
    renderer_->SetEyeHeight(height);
}

void OutputElevations::SetViewAngleX(double degrees) {
    // The camera works in radians: 90 degrees become about 1.571.
    renderer_->Camera.ViewAngleX = degrees * std::numbers::pi / 180;
}

void OutputElevations::SetParallelScale(double scale) {
    static_cast<void>(renderer_->SetParallelScale(scale));
}

bool OutputElevations::RenderModelView(int16_t angleDegrees) {
    // False here means no picture was accepted; false below means the rendering was stopped
    // midway. The caller cannot tell the two apart.
    if (!target_) return false;
    renderer_->RenderModelView(angleDegrees);
    return renderer_->Status.RenderStopped == 0;
}

void OutputElevations::StopRendering() {
    if (renderer_) renderer_->StopRendering();
}

bool OutputElevations::SaveRenderView() {
    if (!renderer_) return false;
    // There is one saved view, so a second save overwrites the first.
    renderer_->SaveRenderView(saved_);
    return true;
}

void OutputElevations::RestoreRenderView(platform::ImageCanvas& picture) {
    if (!renderer_) return;
    // The target must exist before the view is restored onto it, and the resize comes last so that
    // it acts on the restored view. Without an earlier save, saved_ is still as it was
    // constructed.
    target_ = std::make_unique<render::ImageCanvasTarget>(picture);
    renderer_->RestoreRenderView(target_.get(), saved_);
    // A view the picture's size cannot take keeps its own viewport, as a refused resize leaves it.
    static_cast<void>(renderer_->ResizeRenderTarget(target_.get()));
}

double OutputElevations::SavedViewAngle() const {
    return saved_.ViewAngle;
}

}  // namespace threed::build
