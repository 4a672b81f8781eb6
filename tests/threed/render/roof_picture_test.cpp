// The roof builders' slabs rendered to look at: a flat roof, and gable roofs with side faces, with level
// soffits and verge boards, and with eaves slabs, then a face of 40 edges with stepped eaves.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "support/picture_check.h"
#include "support/roof_house_fixture.h"

namespace {

using render_testing::FrameFixture;
using testing_support::RoofHouse;

// Surface slots 0-30 as flat colours at the same indices, so that the builders' slot textures show.
void SlotColours(FrameFixture& f) {
    for (int16_t slot = 0; slot <= 30; ++slot) {
        const uint32_t colour = slot == 0   ? 0x505868   // 屋根
                                : slot == 1 ? 0xE8E8E0   // 鼻隠し
                                : slot == 2 ? 0xC8A878   // 軒裏
                                : slot == 4 ? 0x60A048   // 地面
                                            : 0xD0C8B8;  // walls
        f.Texture(colour);
    }
}

// The built scene into the renderer's: the planes keep their slot textures, not the marks of the plan
// they were built on.
void Show(const RoofHouse& house, FrameFixture& f) {
    threed::Scene& s = f.scene;
    s.Vertices = house.scene.Vertices;
    s.VertexCount = house.scene.VertexCount;
    s.VertexCapacity = house.scene.VertexCapacity;
    s.Planes = house.scene.Planes;
    s.PlaneCount = house.scene.PlaneCount;
    s.PlaneCapacity = house.scene.PlaneCapacity;
    s.ModelMinX = house.scene.ModelMinX;
    s.ModelMinY = house.scene.ModelMinY;
    s.ModelMinZ = house.scene.ModelMinZ;
    s.ModelMaxX = house.scene.ModelMaxX;
    s.ModelMaxY = house.scene.ModelMaxY;
    s.ModelMaxZ = house.scene.ModelMaxZ;
    for (threed::Plane3& p : s.Planes) p.MarkIndex = -1;
    f.Textured({{-9000, 0, -6000}, {9000, 0, -6000}, {9000, 0, 6000}, {-9000, 0, 6000}}, 0, 1, 0, 4);
}

// A gable pair over x0..x0+w, its ridge along x at y = 0, 600 over walls 1000 out from the ridge.
void Gable(RoofHouse& h, int32_t x0, int32_t w, int16_t option) {
    const std::vector<model::ElementIndex> faces{
        h.Face({{x0, -1600}, {x0 + w, -1600}, {x0 + w, 0}, {x0, 0}}, {x0, -1600}, {x0 + w, -1600}, 0.4,
               {x0, 0}, option),
        h.Face({{x0 + w, 1600}, {x0, 1600}, {x0, 0}, {x0 + w, 0}}, {x0 + w, 1600}, {x0, 1600}, 0.4, {x0, 0},
               option),
    };
    for (model::ElementIndex face : faces) h.Build(face);
}

TEST(RoofPicture, FlatAndGableRoofsOfEachForm) {
    RoofHouse house;
    const model::ElementIndex flat =
        house.Face({{-8400, -1600}, {-5400, -1600}, {-5400, 1600}, {-8400, 1600}}, {-8400, -1600},
                   {-5400, -1600}, 0, {-8400, 1600});
    house.Build(flat);
    Gable(house, -4600, 3600, 0);
    Gable(house, -400, 3600, 1);
    Gable(house, 3800, 3600, 2);
    FrameFixture f(QSize(400, 240));
    SlotColours(f);
    Show(house, f);
    // From the eaves' height, so that the fascias, boards and soffits show along the front.
    f.renderer.SetNaikanMode(0);
    f.renderer.Camera.LookAt = {0, 3900, 0};
    f.renderer.Camera.EyeDistance = 16000;
    f.renderer.Camera.ViewAngleX = 0.1;
    f.renderer.SetShadingMode(-1);
    f.renderer.RenderModelView(330);
    EXPECT_TRUE(testing_support::MatchesPicture(f.canvas.Image(), "threed/render/pictures/roof_forms.png"));
}

TEST(RoofPicture, AFaceOfFortyEdgesWithSteppedEaves) {
    RoofHouse house;
    house.plan.BukkenData.Noki1 = 0;
    std::vector<model::Point> points;
    for (int32_t p = 0; p < 9; ++p) {
        const int32_t x = -3800 + 800 * p;
        points.insert(points.end(), {{x, -1500}, {x + 400, -1500}, {x + 400, -1200}, {x + 800, -1200}});
    }
    points.insert(points.end(), {{3400, -1500}, {3800, -1500}, {3800, 1500}, {-3800, 1500}});
    ASSERT_EQ(points.size(), 40u);
    house.Build(house.Face(points, {-3800, -1500}, {3800, -1500}, 0.4, {0, 1500}, 1));
    FrameFixture f(QSize(400, 240));
    SlotColours(f);
    Show(house, f);
    f.renderer.Camera.LookAt = {0, 300, 0};
    f.renderer.SetNaikanMode(0);
    f.renderer.Camera.EyeDistance = 11000;
    f.renderer.Camera.ViewAngleX = 0.3;
    f.renderer.SetShadingMode(-1);
    f.renderer.RenderModelView(160);
    EXPECT_TRUE(
        testing_support::MatchesPicture(f.canvas.Image(), "threed/render/pictures/roof_forty_edges.png"));
}

}  // namespace
