// Drop shadows: which faces cast, the volumes a caster adds, and the shade of a shadowed pixel.
#include "threed/render/drop_shadows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/plan.h"
#include "support/slot_number_textures.h"
#include "threed/model/scene_builds.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_mark_apply.h"
#include "threed/render/renderer.h"

namespace {

struct ShadowScene {
    ShadowScene() { testing_support::FillLoadedTextures(plan, 30); }
    // A horizontal square at height 1000, facing up or down.
    int32_t Square(bool down, int16_t kind, bool marked = true) {
        std::vector<model::ScenePoint> c{{0, 1000, 0}, {1000, 1000, 0}, {1000, 1000, 1000}, {0, 1000, 1000}};
        if (!down) std::swap(c[1], c[3]);
        const int32_t plane = builds.AddPolygonFace(c, 1);
        if (marked) threed::ApplyTextureMark(scene, textures, 3, kind, 1, plane);
        return plane;
    }
    // The volume planes made for the scene.
    int32_t Volumes() {
        const int32_t before = scene.PlaneCount;
        shadows.MakeShadowVolumes();
        return scene.PlaneCount - before;
    }
    model::Plan plan;
    threed::Scene scene{plan};
    testing_support::SlotNumberTextures textures;
    threed::SceneBuilds builds{scene, textures};
    threed::render::Renderer renderer{scene};
    threed::render::DropShadows shadows{renderer};
};

// The light (-2, 3, 3) comes from above: a face turned down is turned away from it.
TEST(DropShadows, ACasterTurnedAwayFromTheLightAddsItsCornersPlusTwoPlanes) {
    ShadowScene down;
    const int32_t d = down.Square(true, 12);
    ASSERT_LT(down.scene.PlaneAt(d).NormalY, 0);
    EXPECT_EQ(down.Volumes(), 4 + 2);
    for (int32_t i = d + 1; i < down.scene.PlaneCount; ++i) {
        EXPECT_EQ(down.scene.PlaneAt(i).Flags, threed::TwoSided);
        EXPECT_EQ(down.scene.PlaneAt(i).ParentPlane, i);
    }
    ShadowScene up;
    up.Square(false, 12);
    EXPECT_EQ(up.Volumes(), 0);
}

TEST(DropShadows, OnlyMarkedFacesOfCastingKindsCast) {
    struct Case {
        int16_t kind;
        bool marked;
        bool soft;
        int32_t planes;
    };
    for (const Case& c : std::vector<Case>{{12, true, false, 6},
                                           {3, true, false, 0},
                                           {44, true, false, 6},
                                           {12, false, false, 0},
                                           {12, true, true, 0},
                                           {3, true, true, 6}}) {
        SCOPED_TRACE(c.kind);
        ShadowScene s;
        s.renderer.Effects.SoftShadeMode = c.soft ? 1 : 0;
        s.Square(true, c.kind, c.marked);
        EXPECT_EQ(s.Volumes(), c.planes);
    }
    for (int16_t k : {1, 2, 4, 5, 6, 8, 9, 10, 12, 16, 20, 22, 23, 24, 26, 29, 44})
        EXPECT_TRUE(threed::render::CastsShadow(k)) << k;
    for (int16_t k : {0, 3, 7, 11, 21, 25, 27, 28, 30, 43, 45})
        EXPECT_FALSE(threed::render::CastsShadow(k)) << k;
}

TEST(DropShadows, AShadowedShadeMovesHalfwayToward200) {
    EXPECT_EQ(threed::render::ShadowedShade(1024), 612);
    EXPECT_EQ(threed::render::ShadowedShade(0), 100);
    EXPECT_EQ(threed::render::ShadowedShade(200), 200);
}

// A column with as many front as back volume faces in front of its surface stays lit.
TEST(DropShadows, FrontAndBackFacesInFrontOfTheSurfaceCancel) {
    ShadowScene s;
    threed::render::Renderer& r = s.renderer;
    r.Projection.RenderRight = 9;
    r.Projection.RenderCentreX = 5;
    r.Projection.RenderCentreY = 5;
    r.Projection.FocalDistance = 10;
    r.Projection.DepthScale = 512;
    r.Projection.InvDepthScale = 32768000.0f;
    r.Buffers.DepthRow.assign(12, 0x3FFFFFFF);
    r.Shadow.ShadowRow.assign(12, 0);
    r.Edges.ScanEdges.assign(4, {});
    r.Edges.ScanEdges[0].X = 0;
    r.Edges.ScanEdges[1].X = 10;
    // Two faces parallel to the screen at one depth, one facing the eye and one turned away.
    s.scene.ReservePlanes(2);
    for (int32_t k = 0; k < 2; ++k) {
        threed::Plane3& p = s.scene.PlaneAt(s.scene.PlaneCount + k);
        p.Frame.ViewNormalZ = -1;
        p.Frame.ViewPlaneD = 1000;
        p.Flags = static_cast<uint16_t>(threed::TwoSided | (k == 1 ? threed::BackFacing : 0));
    }
    const int32_t front = s.scene.PlaneCount, back = s.scene.PlaneCount + 1;
    s.scene.PlaneCount += 2;
    s.shadows.DrawShadowSpan(front, 5, 0, 1);
    EXPECT_EQ(r.Shadow.ShadowRow[3], -1);
    s.shadows.DrawShadowSpan(back, 5, 0, 1);
    EXPECT_EQ(r.Shadow.ShadowRow[3], 0);
    // Behind the visible surface a face counts nothing.
    r.Buffers.DepthRow.assign(12, 0);
    s.shadows.DrawShadowSpan(back, 5, 0, 1);
    EXPECT_EQ(r.Shadow.ShadowRow[3], 0);
}

}  // namespace
