/*
 * Turns the calls that set up, run, save and restore a render into short strings in call order, so
 * that a test can compare a whole sequence with an expected list. AttachRenderTarget or
 * RestoreRenderView chooses the picture that a later RenderModelView fills; with no picture set, a
 * render is only logged and counted. Open, GetSceneBounds and SavedViewAngle return what the test
 * put into the public fields and leave no entry in the list.
 */
#pragma once
// A renderer for elevation tests: a scene box of the test's choosing, every call written down, the
// picture of each render filled with one colour, and a stop request that ends the next render.
#include <QSize>
#include <string>
#include <vector>

#include "print/elevation_renderer.h"

namespace print_testing {

class FakeElevationRenderer final : public print::ElevationRenderer {
  public:
    bool Open(model::Plan&) override { return opens; }
    print::SceneBox GetSceneBounds() override { return box; }
    void SetDepthEffect(int16_t on, int32_t begin, int32_t distance) override {
        calls.push_back("depth " + std::to_string(on) + " " + std::to_string(begin) + " " +
                        std::to_string(distance));
    }
    void SetParallelProjection(int16_t p) override { calls.push_back("parallel " + std::to_string(p)); }
    void SetShadingMode(int16_t on) override { calls.push_back("shading " + std::to_string(on)); }
    int16_t SetNaikanMode(int16_t mode) override {
        calls.push_back("naikan " + std::to_string(mode));
        return 0;
    }
    int16_t SetBackgroundPictureMode(int16_t mode) override {
        calls.push_back("background " + std::to_string(mode));
        // The previous mode goes back to the caller, which needs it to restore the background
        // after the render.
        const int16_t before = background;
        background = mode;
        return before;
    }
    void AttachRenderTarget(platform::ImageCanvas& picture) override {
        // The picture is borrowed, not owned, so it must outlive every render that follows.
        target = &picture;
        attached.push_back(QSize(picture.PixelWidth(), picture.PixelHeight()));
        calls.push_back("attach");
    }
    void SetEyeHeight(int32_t h) override { calls.push_back("eye " + std::to_string(h)); }
    void SetViewAngleX(double d) override {
        // The log keeps whole degrees only: 12.9 is recorded as 12.
        calls.push_back("angleX " + std::to_string(static_cast<int>(d)));
    }
    void SetParallelScale(double s) override {
        // The exact value stays out of the log and is kept here for comparison within a tolerance.
        scale = s;
        calls.push_back("scale");
    }
    bool RenderModelView(int16_t angle) override {
        calls.push_back("render " + std::to_string(angle));
        ++renders;
        if (target != nullptr)
            target->Box(0, 0, target->ScaleWidth(), target->ScaleHeight(), fill, platform::BoxFill::Filled);
        // A stop works once: this render still fills the picture and counts but reports false, and
        // the next one completes.
        const bool completed = !stopNext;
        stopNext = false;
        return completed;
    }

    bool SaveRenderView() override {
        calls.push_back("save");
        return hasView;
    }
    void RestoreRenderView(platform::ImageCanvas& picture) override {
        target = &picture;
        calls.push_back("restore " + std::to_string(picture.PixelWidth()) + "x" +
                        std::to_string(picture.PixelHeight()));
    }
    double SavedViewAngle() const override { return savedAngle; }

    bool opens = true;
    bool hasView = true;
    double savedAngle = 0;
    print::SceneBox box;
    std::vector<std::string> calls;
    std::vector<QSize> attached;
    platform::ImageCanvas* target = nullptr;
    platform::Color fill = 0xFFFFFF;
    int16_t background = 7;
    double scale = 0;
    int renders = 0;
    bool stopNext = false;
};

}  // namespace print_testing
