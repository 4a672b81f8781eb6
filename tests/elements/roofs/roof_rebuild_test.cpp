// The roof rebuilt as a whole: automatic faces per floor, the user's faces and eaves bases kept, the model
// roof cut at the upper floor, roof-side walls at height steps, and a second run that changes nothing.
#include "elements/roofs/roof_rebuild.h"

#include <gtest/gtest.h>

#include "elements/roofs/roof_face_plane.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/records/kind_records.h"
#include "roof_rebuild_fixture.h"
#include "roofs_fixture.h"
#include "support/boost_geometry.h"

namespace {

using model::Point;
using roofs_testing::RebuildFixture;
namespace bg = boost::geometry;

// Adds an eaves base as a user would have left it, with its record. Element and record must point
// at each other, through KindIndex and Owner, for the rebuild to find the height, slope and
// overhang. A negative node asks for no roof over the base.
model::ElementIndex UserNokiBase(model::Plan& plan, std::vector<Point> outline, int32_t height, int32_t node,
                                 model::FloorIndex floor = model::kFloor1) {
    const auto e = model_testing::AddElement(plan, model::LayerYane, model::KindNokiBase, std::move(outline),
                                             floor.value());
    const auto r = model::NewNokiBaseRecord(plan);
    // The reference is taken only after the new record exists, since making one can grow the pool
    // and move its records.
    model::NokiBaseRecord& rec = plan.records.NokiBaseRecords[r];
    rec.Owner = e;
    rec.NokiHeight = height;
    rec.NokiKoubai = 4;
    rec.NokiNode = node;
    plan.elements.At(e).KindIndex = r;
    return e;
}

// Two outlines can overlap in several separate pieces, so the result is a multi polygon and the
// areas are summed. Outlines that are apart or only touch give 0.
double OverlapArea(const std::vector<Point>& a, const std::vector<Point>& b) {
    bg::model::multi_polygon<roofs_testing::BoostPolygon> out;
    bg::intersection(roofs_testing::ToBoost(a), roofs_testing::ToBoost(b), out);
    return bg::area(out);
}

TEST(RoofRebuild, TwoStoreysSharingAWallGiveEavesVergesAndAModelRoofStoppingAtTheUpperFloor) {
    RebuildFixture f;
    // The upper room shares the wall x = 0 with the lower one and lies inside it on the other
    // three sides, so the lower roof has to end against it there.
    const std::vector<Point> lower = roofs_testing::RectR(), upper = area_test::Box(0, 910, 3640, 4550);
    f.Room(model::kFloor1, lower);
    f.Room(model::kFloor2, upper);
    const auto log = f.Remake();
    EXPECT_TRUE(log.ok()) << (log.failures.empty() ? "" : log.failures.front());
    EXPECT_EQ(f.Of(model::LayerYane, model::KindKeraba, model::kFloor1).size(), 3u);
    // Generated is -1 on what the rebuild makes by itself and 0 on what comes from the user. The
    // rebuild goes by this mark when it decides what to replace.
    for (const auto e : f.Of(model::LayerYane, model::KindKeraba, model::kFloor1))
        EXPECT_EQ(f.plan.elements.At(e).Generated, -1);
    for (model::FloorIndex floor : {model::kFloor1, model::kFloor2}) {
        SCOPED_TRACE(floor);
        const auto faces = f.Of(model::LayerYane, model::KindYaneFace, floor);
        EXPECT_GE(faces.size(), 4u);
        for (const auto face : faces) EXPECT_EQ(f.plan.elements.At(face).Generated, -1);
    }
    const auto models = f.Of(model::LayerYaneModel, model::KindYaneFace, model::kFloor1);
    ASSERT_FALSE(models.empty());
    double modelArea = 0, faceArea = 0;
    for (const auto m : models) {
        const model::PlanElement& e = f.plan.elements.At(m);
        EXPECT_EQ(e.Generated, -1);
        // A model face has no record of its own. Its slope and height are reached through Link,
        // which names the roof face it was cut from.
        EXPECT_EQ(e.KindIndex, model::kNoRecord);
        EXPECT_EQ(f.plan.elements.At(e.Link).Kind(), model::KindYaneFace) << "the face it was cut from";
        EXPECT_EQ(e.Extra, f.plan.elements.At(e.Link).Extra);
        // Compared with 1.0 and not with zero, because cut corners are rounded to whole units and
        // can leave a sliver of overlap.
        EXPECT_LT(OverlapArea(f.Points(m), upper), 1.0) << "model faces stop at the upper outline";
        modelArea += roofs_testing::Area(f.Points(m));
    }
    for (const auto face : f.Of(model::LayerYane, model::KindYaneFace, model::kFloor1)) {
        faceArea += roofs_testing::Area(f.Points(face));
        // Adds back the part of each face that the upper floor covers. Model faces plus covered
        // parts must equal the full faces, so a piece lost or counted twice shows up as a
        // difference.
        modelArea += OverlapArea(f.Points(face), upper);
    }
    // The tolerance grows with the roof: for a total of 50,000,000 it is 50 + 100 = 150 square
    // units.
    EXPECT_NEAR(modelArea, faceArea, faceArea * 1e-6 + 100.0) << "only what the upper floor covers is cut";
    // The upper floor's model faces are its faces, the roof lines join faces of one floor.
    EXPECT_EQ(f.Of(model::LayerYaneModel, model::KindYaneFace, model::kFloor2).size(),
              f.Of(model::LayerYane, model::KindYaneFace, model::kFloor2).size());
    EXPECT_FALSE(f.Of(model::LayerYaneModel, model::KindYaneLine, model::kFloor2).empty());
}

TEST(RoofRebuild, ASecondRunGivesTheSameElements) {
    RebuildFixture f;
    f.plan.wide.AutoYaneType = 4;
    f.Room(model::kFloor1, roofs_testing::ShapeL());
    f.Room(model::kFloor2, area_test::Box(0, 0, 3640, 3640));
    ASSERT_TRUE(f.Remake().ok());
    // A snapshot is sorted and leaves out element indices, so the second run may store the same
    // roof in other slots or another order. Links and records are not compared.
    const auto yane = f.Snapshot(model::LayerYane);
    const auto modelRoof = f.Snapshot(model::LayerYaneModel);
    ASSERT_TRUE(f.Remake().ok());
    EXPECT_EQ(f.Snapshot(model::LayerYane), yane);
    EXPECT_EQ(f.Snapshot(model::LayerYaneModel), modelRoof);
}

TEST(RoofRebuild, ModeNoneRoofsOnlyTheUsersEavesBases) {
    RebuildFixture f;
    // With type 0 no roof is generated. Floor 1 has a room but no eaves base and stays bare, while
    // the base on floor 2 still gets its four faces.
    f.plan.wide.AutoYaneType = 0;
    f.Room(model::kFloor1, roofs_testing::RectR());
    f.Room(model::kFloor2, area_test::Box(0, 0, 3640, 3640));
    UserNokiBase(f.plan, area_test::Box(0, 0, 3640, 3640), model::GetKaiLevel(f.plan, model::kFloor2), 600,
                 model::kFloor2);
    ASSERT_TRUE(f.Remake().ok());
    EXPECT_TRUE(f.Of(model::LayerYane, model::KindYaneFace, model::kFloor1).empty());
    const auto faces = f.Of(model::LayerYane, model::KindYaneFace, model::kFloor2);
    EXPECT_EQ(faces.size(), 4u);
    // Faces built on a user's base carry 0, unlike the -1 of automatic ones.
    for (const auto face : faces) EXPECT_EQ(f.plan.elements.At(face).Generated, 0);
}

TEST(RoofRebuild, AUserEavesBaseIsKeptAndANegativeOverhangGivesNoRoof) {
    // The same base is tried with an overhang of 600, which gives four faces, and of -1, which
    // gives none. The base itself stays in both cases.
    for (const int32_t node : {600, -1}) {
        SCOPED_TRACE(node);
        RebuildFixture f;
        f.Room(model::kFloor1, roofs_testing::RectR());
        const auto base =
            UserNokiBase(f.plan, roofs_testing::RectR(), model::GetKaiLevel(f.plan, model::kFloor1), node);
        ASSERT_TRUE(f.Remake().ok());
        // The list must hold exactly this base, so the rebuild may not add a generated one beside
        // it.
        EXPECT_EQ(f.Of(model::LayerYane, model::KindNokiBase, model::kFloor1),
                  std::vector<model::ElementIndex>{base});
        const auto faces = f.Of(model::LayerYane, model::KindYaneFace, model::kFloor1);
        EXPECT_EQ(faces.size(), node < 0 ? 0u : 4u);
        // Extra holds the index of the eaves base a face was made from.
        for (const auto face : faces) EXPECT_EQ(f.plan.elements.At(face).Extra, base.value());
    }
}

TEST(RoofRebuild, ASingleFaceKeepsItsFloorFromRegenerationButNotFromMakeYaneForKai) {
    RebuildFixture f;
    f.Room(model::kFloor1, roofs_testing::RectR());
    roofs::YaneOneFaceInput in;
    const auto outline = roofs_testing::RectR();
    in.points = outline;
    in.eavesHeight = model::GetKaiLevel(f.plan, model::kFloor1);
    in.slope = 4;
    in.first = {0, 0};
    in.second = {0, 5460};
    const auto face = roofs::MakeYaneOneFace(f.plan, in);
    ASSERT_TRUE(face.ok());
    // The floor already has a face made by hand, so the full rebuild leaves it as it is and
    // generates nothing there.
    ASSERT_TRUE(f.Remake().ok());
    EXPECT_EQ(f.Of(model::LayerYane, model::KindYaneFace, model::kFloor1),
              std::vector<model::ElementIndex>{face.value()});
    roofs::YaneRebuildLog log;
    // Called directly, the per-floor function does not spare the single face: it is replaced by
    // the four generated ones.
    roofs::MakeYaneForKai(f.plan, f.rows, model::kFloor1, log);
    const auto faces = f.Of(model::LayerYane, model::KindYaneFace, model::kFloor1);
    EXPECT_EQ(faces.size(), 4u);
    for (const auto e : faces) EXPECT_EQ(f.plan.elements.At(e).Generated, -1) << "the single face is gone";
}

// Two single faces side by side falling the same way, the second `step` higher.
std::vector<model::ElementIndex> StepFaces(RebuildFixture& f, int32_t step) {
    std::vector<model::ElementIndex> faces;
    // The lower face comes first and the raised one second. The wall test relies on this order
    // when it subtracts faces[0] from faces[1].
    for (const auto& [box, rise] : {std::pair{area_test::Box(0, 0, 4550, 5460), 0},
                                    std::pair{area_test::Box(4550, 0, 9100, 5460), step}}) {
        roofs::YaneOneFaceInput in;
        in.points = box;
        in.eavesHeight = model::GetKaiLevel(f.plan, model::kFloor1) + rise;
        in.slope = 4;
        // Both faces take their direction along y, from 5460 to 0, so they slope alike and the
        // height difference along their common edge x = 4550 is the same from end to end.
        in.first = {box[0].x, 5460};
        in.second = {box[0].x, 0};
        const auto face = roofs::MakeYaneOneFace(f.plan, in);
        EXPECT_TRUE(face.ok());
        faces.push_back(face.value());
    }
    return faces;
}

TEST(RoofRebuild, ARoofSideWallRunsAlongAStepAndNoneWhereFacesMeetLevel) {
    // The second pass, with step 0, is the counterpart: the faces meet at equal height and no wall
    // may appear.
    for (const int32_t step : {300, 0}) {
        SCOPED_TRACE(step);
        RebuildFixture f;
        f.Room(model::kFloor1, roofs_testing::RectR());
        const auto faces = StepFaces(f, step);
        ASSERT_TRUE(f.Remake().ok());
        const auto walls = f.Of(model::LayerYane, model::KindYaneKabe, model::kFloor1);
        if (step == 0) {
            EXPECT_TRUE(walls.empty());
            continue;
        }
        ASSERT_EQ(walls.size(), 1u);
        const auto p = f.Points(walls[0]);
        EXPECT_EQ(p[0].x, 4550);
        EXPECT_EQ(p[1].x, 4550);
        // The wall has to cover the whole shared edge, 5460 long. The absolute value lets it run
        // in either direction.
        EXPECT_EQ(std::abs(p[0].y - p[1].y), 5460);
        EXPECT_EQ(f.plan.elements.At(walls[0]).Generated, -1);
        // Confirms that the faces still differ by the step after the rebuild, so the wall really
        // stands at a 300 drop.
        EXPECT_NEAR(roofs::GetYanePointHeight(f.plan, faces[1], {4550, 0}) -
                        roofs::GetYanePointHeight(f.plan, faces[0], {4550, 0}),
                    300, 1);
    }
}

TEST(RoofRebuild, AOneStoreyHouseGetsItsFacesAsTheModelRoofAndNoWalls) {
    RebuildFixture f;
    f.Room(model::kFloor1, roofs_testing::ShapeT());
    ASSERT_TRUE(f.Remake().ok());
    // No upper floor cuts the roof, so each face is carried over whole and the two counts agree.
    EXPECT_EQ(f.Of(model::LayerYaneModel, model::KindYaneFace, model::kFloor1).size(),
              f.Of(model::LayerYane, model::KindYaneFace, model::kFloor1).size());
    EXPECT_TRUE(f.Of(model::LayerYane, model::KindYaneKabe, model::kFloor1).empty());
}

}  // namespace
