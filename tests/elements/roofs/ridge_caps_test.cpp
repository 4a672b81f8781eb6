// Ridge caps: a level ridge and a rising hip, the five faces with their fixed serials, the thickness they
// sit on, and the walk over the model roof's lines, each its own part source.
#include "elements/roofs/ridge_caps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/geometry/geometry_planes.h"
#include "model/outline/mune_line.h"
#include "support/roof_house_fixture.h"

namespace {

using model::Vertex3;
using testing_support::RoofHouse;

std::vector<Vertex3> CapPoints(RoofHouse& f) {
    // Side 4-0-1-5 then top 7-4-5-6: points 0, 1, 4, 5 from the first, 6 and 7 from the second.
    const std::vector<Vertex3> side = f.Corners(threed::Scene::PlaneBase);
    const std::vector<Vertex3> top = f.Corners(threed::Scene::PlaneBase + 1);
    return {side[1], side[2], side[0], side[3], top[3], top[0]};  // 0, 1, 4, 5, 6, 7
}

TEST(BuildMuneCap, ALevelRidgeGetsACapOfItsLengthWhoseTopLies70AboveTheRoof) {
    for (const int16_t option : {0, 1}) {
        SCOPED_TRACE(option);
        RoofHouse f;
        f.Face({{0, 0}, {6000, 0}, {6000, 2000}, {0, 2000}}, {0, 0}, {6000, 0}, 0.4, {0, 2000}, option, 120);
        f.builds.SetPartSource(model::ElementIndex{9});
        roofs::BuildMuneCap(f.env, {0, 2000}, {6000, 2000}, f.origin, testing_support::kRoofLevel);
        ASSERT_EQ(f.Faces(), 5);
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(f.MarkOf(threed::Scene::PlaneBase + i).PartKind, roofs::PartKindMuneCap);
            EXPECT_EQ(f.MarkOf(threed::Scene::PlaneBase + i).PartSerial, i);
            EXPECT_EQ(f.MarkOf(threed::Scene::PlaneBase + i).PartSource, 9);
        }
        const std::vector<Vertex3> p = CapPoints(f);
        const double t = option == 0 ? 200 * std::sqrt(1.16) : 120;
        const model::FacePlane plane{f.Record(f.origin).Plane[0], f.Record(f.origin).Plane[1],
                                     f.Record(f.origin).Plane[2], f.Record(f.origin).Plane[3]};
        const double surface = model::PlaneZAt(plane, {0, 2000}) + testing_support::kRoofLevel + t;
        EXPECT_EQ(p[1].x - p[0].x, 6000);
        EXPECT_NEAR(p[2].height - surface, 70, 0.5);
        EXPECT_NEAR(p[0].height - surface, -30, 0.5);
        EXPECT_EQ(p[0].z - p[5].z, 100);  // point 0 at 60 across, point 7 at -40
    }
}

TEST(BuildMuneCap, AHipRisingFollowsItsSlope) {
    RoofHouse f;
    // A face rising along x by 0.5: the hip from (0, 0) to (3000, 0) rises 1500.
    f.Face({{0, -1000}, {3000, -1000}, {3000, 1000}, {0, 1000}}, {0, 1000}, {0, -1000}, 0.5, {3000, 0});
    f.builds.SetPartSource(model::ElementIndex{4});
    roofs::BuildMuneCap(f.env, {0, 0}, {3000, 0}, f.origin, testing_support::kRoofLevel);
    const std::vector<Vertex3> p = CapPoints(f);
    const double dx = p[1].x - p[0].x, dh = p[1].height - p[0].height, dz = p[1].z - p[0].z;
    EXPECT_NEAR(std::sqrt(dx * dx + dh * dh + dz * dz), 3354, 1);
    EXPECT_NEAR(dh / dx, 0.5, 0.001);
    EXPECT_EQ(dz, 0);
    // The top stands square to the hip: 100 up its normal.
    EXPECT_NEAR(p[2].x - p[0].x, -100 * 1500 / 3354.1, 1);
    EXPECT_NEAR(p[2].height - p[0].height, 100 * 3000 / 3354.1, 1);
}

TEST(BuildMuneCap, ALineWithoutPlanLengthGetsNoCap) {
    RoofHouse f;
    f.Face({{0, 0}, {6000, 0}, {6000, 2000}, {0, 2000}}, {0, 0}, {6000, 0}, 0.4, {0, 2000});
    roofs::BuildMuneCap(f.env, {100, 2000}, {100, 2000}, f.origin, testing_support::kRoofLevel);
    EXPECT_EQ(f.Faces(), 0);
}

TEST(BuildMuneCaps, EveryLineOfTheModelRoofIsItsOwnSource) {
    RoofHouse f;
    const model::ElementIndex north =
        f.Face({{0, 0}, {6000, 0}, {6000, 2000}, {0, 2000}}, {0, 0}, {6000, 0}, 0.4, {0, 2000});
    const model::ElementIndex northOrigin = f.origin;
    f.Face({{0, 2000}, {6000, 2000}, {6000, 4000}, {0, 4000}}, {0, 4000}, {6000, 4000}, 0.4, {0, 2000});
    static_cast<void>(north);
    const model::ElementIndex ridge =
        model::MakeMuneLine(f.plan, {0, 2000}, {6000, 2000}, northOrigin, f.origin, model::kFloor1);
    // The eaves of one face against the ridge of the other: an axis-parallel step, no line.
    EXPECT_EQ(model::MakeMuneLine(f.plan, {0, 0}, {6000, 0}, northOrigin, f.origin, model::kFloor1),
              model::kNoElement);
    ASSERT_NE(ridge, model::kNoElement);
    roofs::BuildMuneCaps(f.env);
    ASSERT_EQ(f.Faces(), 5);
    EXPECT_EQ(f.MarkOf(threed::Scene::PlaneBase).PartSource, ridge.value());
    EXPECT_EQ(CapPoints(f)[1].x - CapPoints(f)[0].x, 6000);
}

}  // namespace
