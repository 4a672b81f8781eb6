// The hidden holder of the current perspective: never shown, its Picture1 takes a whole render.
#include "threed/render/forms/view_form.h"

#include <gtest/gtest.h>

#include <QImage>

#include "render_fixture.h"
#include "support/widget_app.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/renderer.h"

namespace {

TEST(ViewForm, Picture1TakesARenderAtItsSize) {
    // Qt needs its application object before the first widget is built, so this stays ahead of the
    // form.
    testing_support::WidgetApp app;
    threed::render::ViewForm form;
    EXPECT_EQ(form.windowTitle(), "DummyForm");
    // The size must be set before the picture is attached, because the viewport takes its right
    // and bottom from it.
    form.SizePicture1(QSize(640, 480));
    render_testing::RenderFixture f;
    threed::render::RastelBinding rastel(KEST_PROGRAM_FOLDER);
    f.renderer.Rastel = &rastel;
    ASSERT_TRUE(f.renderer.AttachRenderTarget(&form.Picture1()).ok());
    EXPECT_EQ(f.renderer.Viewport.ViewRight, 640);
    EXPECT_EQ(f.renderer.Viewport.ViewBottom, 480);
    f.renderer.RenderModelView(0);
    const QImage& image = form.Picture1Canvas().Image();
    ASSERT_EQ(image.size(), QSize(640, 480));
    // The mask drops the alpha byte. Opposite corners are read to show that the render reaches the
    // whole picture.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFFu, 0x6496C8u);
    EXPECT_EQ(image.pixel(639, 479) & 0xFFFFFFu, 0x33C797u);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
