// Saved views: the options a save writes and keeps, a restore onto a target or onto none, the
// setters that hand back the mode before them, and the refused parallel scale.
#include "threed/render/render_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_fixture.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::RenderFixture;
using render_testing::SizedTarget;
using threed::render::GetRenderViewOption;
using threed::render::RenderView;
using threed::render::SetRenderViewOption;

TEST(RenderView, SavingTwiceKeepsThreeOptionsAndACallersOwn) {
    RenderFixture f;
    RenderView view;
    // The caller's option is set before the first save, so it must keep its place at the front as
    // well as its value.
    SetRenderViewOption(view, "Mine", "7");
    f.renderer.Shadow.ShadowPassActive = -1;
    f.renderer.Camera.ViewAngleX = 0.25;
    f.renderer.SaveRenderView(view);
    // All three saved settings change between the saves, so an option appended a second time or
    // left stale would show in the list.
    f.renderer.Shadow.ShadowPassActive = 0;
    f.renderer.Effects.RidgeFlag = -1;
    f.renderer.Camera.ViewAngleX = -1.5;
    f.renderer.SaveRenderView(view);
    // One option of the caller's and three from the save; the second save replaced its own entries
    // in place.
    EXPECT_EQ(view.OptionCount, 4);
    RenderView plain;
    f.renderer.SaveRenderView(plain);
    f.renderer.SaveRenderView(plain);
    EXPECT_EQ(plain.Options,
              (std::vector<std::string>{"DropShadow=False", "NoDrawMune=True", "AngleX=-1.5"}));
    EXPECT_EQ(view.Options,
              (std::vector<std::string>{"Mine=7", "DropShadow=False", "NoDrawMune=True", "AngleX=-1.5"}));
}

TEST(RenderView, OptionsAreFoundByTheKeyBeforeTheirFirstEquals) {
    RenderView view;
    // An entry without an equals sign is no option, so "Angle" yields the default. The value ends
    // at a second equals sign, so "1=2" reads as "1". An empty value is returned as it is, not
    // replaced by the default, and keys are case-sensitive.
    view.Options = {"Angle", "AngleX=1=2", "Key=", "key=lower"};
    view.OptionCount = 4;
    struct Case {
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{"Angle", "dflt"}, Case{"AngleX", "1"}, Case{"Key", ""}, Case{"key", "lower"},
                          Case{"Missing", "dflt"}}) {
        EXPECT_EQ(GetRenderViewOption(view, c.key, "dflt"), c.value) << c.key;
    }
    // Setting an existing key rewrites its entry where it stands, so the index and the count
    // remain.
    SetRenderViewOption(view, "Key", "v");
    EXPECT_EQ(view.Options[2], "Key=v");
    EXPECT_EQ(view.OptionCount, 4);
}

TEST(RenderView, ARecordWithoutOptionsRestoresTheirDefaults) {
    RenderFixture f;
    // Both settings start away from their defaults, so the restore has something to reset.
    f.renderer.Effects.RidgeFlag = -1;
    f.renderer.Camera.ViewAngleX = 0.7;
    RenderView view;
    view.ViewRight = 300;
    view.ViewBottom = 200;
    view.FocalWidth = 300;
    f.renderer.RestoreRenderView(nullptr, view);
    EXPECT_EQ(f.renderer.Effects.RidgeFlag, 0);
    EXPECT_EQ(f.renderer.Camera.ViewAngleX, 0);
    // Without a target the bands follow the view's own viewport.
    EXPECT_EQ(f.renderer.Buffers.Target, nullptr);
    EXPECT_EQ(f.renderer.Buffers.TargetWidth, 300);
    EXPECT_EQ(f.renderer.Buffers.TargetHeight, 200);
    // Width 300 would allow 31999 / 300 = 106 rows, which the limit cuts to 100.
    EXPECT_EQ(f.renderer.Buffers.BandRows, 100);
    EXPECT_EQ(f.renderer.Buffers.DepthRow.size(), 302u);
    // On this path the plane row has one entry more than the width and the depth row two, whereas
    // an attach gives both two.
    EXPECT_EQ(f.renderer.Buffers.PlaneRow.size(), 301u);
}

TEST(RenderView, ARestoreRightAfterASaveChangesNothing) {
    RenderFixture f;
    f.scene.AddVertex(100, 0, 100);
    SizedTarget target(QSize(640, 480));
    ASSERT_TRUE(f.renderer.AttachRenderTarget(&target).ok());
    threed::render::Renderer& r = f.renderer;
    r.SetEyeHeight(1600);
    r.SetDepthEffect(-1, 3000, 7000);
    r.SetParallelProjection(0);
    ASSERT_TRUE(r.SetParallelScale(0.05).ok());
    r.SetShadingMode(-1);
    r.Effects.LightVector = {1, 2, 3};
    // This is deliberately not the normalised LightVector, so a restore that recomputed the
    // rotated light would give different numbers.
    r.Effects.RotatedLight = {0.5, 0.25, 0.125};
    r.SetNaikanMode(-1);
    r.Effects.RidgeFlag = -1;
    r.Camera.ViewAngleX = 0.1;
    RenderView first;
    r.SaveRenderView(first);
    r.RestoreRenderView(&target, first);
    RenderView second;
    r.SaveRenderView(second);
    // The eye height is stored as the y of the point looked at.
    EXPECT_EQ(second.LookAtY, 1600);
    EXPECT_EQ(second.ParallelScale, 0.05);
    EXPECT_EQ(second.Options, first.Options);
    EXPECT_EQ(std::vector<double>(second.LightVector.begin(), second.LightVector.end()),
              std::vector<double>(first.LightVector.begin(), first.LightVector.end()));
    EXPECT_EQ(second.RotatedLight, first.RotatedLight);
    // The inverse must agree with the scale after a restore.
    EXPECT_EQ(r.Camera.ParallelScaleInv, 1 / 0.05);
    EXPECT_EQ(r.Effects.RidgeFlag, -1);
    EXPECT_EQ(r.Camera.ViewAngleX, 0.1);
    EXPECT_EQ(r.Effects.DepthBegin, 3000);
    EXPECT_EQ(r.Effects.SoftShadeMode, -1);
    // The restore sets up the bands for the target again: 640 pixels wide gives 49 rows.
    EXPECT_EQ(r.Buffers.BandRows, 49);
}

TEST(RenderView, TheSettersHandBackTheModeBefore) {
    RenderFixture f;
    // Modes are -1 for on and 0 for off, and each call returns the mode it replaced.
    EXPECT_EQ(f.renderer.SetNaikanMode(-1), 0);
    EXPECT_EQ(f.renderer.SetNaikanMode(0), -1);
    EXPECT_EQ(f.renderer.SetBackgroundPictureMode(-1), 0);
    EXPECT_EQ(f.renderer.SetBackgroundPictureMode(0), -1);
    // A new scene turns the background-picture mode off.
    f.renderer.SetBackgroundPictureMode(-1);
    f.scene.Reset3DScene();
    EXPECT_EQ(f.renderer.Effects.BackPictureMode, 0);
}

TEST(RenderView, AParallelScaleOfZeroIsRefused) {
    RenderFixture f;
    ASSERT_TRUE(f.renderer.SetParallelScale(0.5).ok());
    // Zero has no inverse, so the call fails and both the scale and its inverse keep the values of
    // the last accepted call, 0.5 and 1 / 0.5 = 2.
    EXPECT_FALSE(f.renderer.SetParallelScale(0).ok());
    EXPECT_EQ(f.renderer.Camera.ParallelScale, 0.5);
    EXPECT_EQ(f.renderer.Camera.ParallelScaleInv, 2);
}

TEST(RenderView, TheSceneBoundsAreTheStoresBox) {
    RenderFixture f;
    f.scene.AddVertex(-5, 6, 7);
    f.scene.AddVertex(8, -9, 10);
    // Each axis takes its extremes independently: the lowest y comes from the second vertex and
    // the lowest x from the first. A smallest z of 7 also shows that the box does not start out
    // containing the origin.
    const threed::render::SceneBounds b = f.renderer.GetSceneBounds();
    EXPECT_EQ(b.MinX, -5);
    EXPECT_EQ(b.MinY, -9);
    EXPECT_EQ(b.MinZ, 7);
    EXPECT_EQ(b.MaxX, 8);
    EXPECT_EQ(b.MaxY, 6);
    EXPECT_EQ(b.MaxZ, 10);
}

}  // namespace
