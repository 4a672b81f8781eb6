/*
 * Builds small plans out of room polygons, lets the model rebuild the outline element of a walls
 * layer, and compares the stored points with outlines worked out by hand. The rooms go straight
 * into the element pool through the helpers, and the result is read back through the same search
 * by storey that the update's users call. The cases cover which rooms count, the vertex order,
 * what survives a rebuild, and what a failed update leaves behind. The expected points depend on
 * order as well as shape, because an outline is compared as a plain list of points.
 */
#include "model/outline/floor_outline.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "model/textures/texture_marks.h"

namespace {

using namespace model;
using Polygon = std::vector<Point>;

// Corners run (x0,y0), (x1,y0), (x1,y1), (x0,y1). Keep this order for all rooms: a wall shared by
// two neighbours is then drawn once in each direction, which is what lets it cancel.
// Rect(0,0,100,100) has (100,0) to (100,100), and Rect(100,0,200,100) closes with (100,100) to
// (100,0).
Polygon Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

ElementIndex AddRoomPolygon(Plan& plan, LayerIndex layer, Polygon points, int16_t subType = 0) {
    const auto i = NewElement(plan, layer);
    PlanElement& e = plan.elements.At(i);
    e.Flags = KindCode(KindRoom);
    e.SubType = subType;
    // Count has to be read before the next statement moves the points away.
    e.Count = static_cast<int16_t>(points.size());
    plan.elements.WritePoints(i) = std::move(points);
    return i;
}

// Copies the first Count points, the part of the vector that belongs to the element. A missing
// outline comes back as an empty polygon, so a comparison fails with a message instead of indexing
// with kNoElement.
Polygon OutlineOf(const Plan& plan, model::FloorIndex storey) {
    const auto i = FindGaisyuElement(plan, storey);
    if (i == kNoElement) return {};
    const PlanElement& e = plan.elements.At(i);
    return Polygon(e.Points.begin(), e.Points.begin() + e.Count);
}

// GoogleTest constructs a new fixture for each TEST_F, so a test starts with an empty plan, but
// state does carry over between the steps inside one test.
class FloorOutline : public ::testing::Test {
  protected:
    // Rooms of floor 1 into walls layer 7.
    platform::Status Update() { return UpdateGaisyuElement(plan, rows, LayerRoom1, LayerGaisyu1); }
    PlanElement& Element(ElementIndex i) { return plan.elements.At(i); }

    Plan plan;
    NoSheetRows rows;
};

TEST_F(FloorOutline, OutlinesOfRoomSets) {
    struct Room {
        Polygon points;
        int16_t subType;
    };
    struct Case {
        const char* name;
        std::vector<Room> rooms;  // in the order drawn
        Polygon outline;
    };
    // In the T-junction case the first room's lower side is cut at (100,100) so that its halves
    // cancel against the tops of the two rooms below. Between those two, the wall x=100 cancels
    // from y=100 to 150 and stays from 150 to 200, which gives the step in the expected outline.
    // In the subtype case 0x20 | 13 is left out just like 12, so the extra bit does not hide the
    // 13.
    const Case cases[] = {
        {"one room", {{Rect(0, 0, 100, 100), 0}}, Rect(0, 0, 100, 100)},
        {"a shared wall goes",
         {{Rect(0, 0, 100, 100), 0}, {Rect(100, 0, 200, 100), 0}},
         Rect(0, 0, 200, 100)},
        {"a T-junction",
         {{Rect(0, 0, 200, 100), 0}, {Rect(0, 100, 100, 200), 0}, {Rect(100, 100, 200, 150), 0}},
         {{0, 0}, {200, 0}, {200, 150}, {100, 150}, {100, 200}, {0, 200}}},
        {"bit 0x80 leaves a room out",
         {{Rect(0, 0, 100, 100), 0}, {Rect(100, 0, 200, 100), 0x80}},
         Rect(0, 0, 100, 100)},
        {"subtypes 12 and 13 are left out",
         {{Rect(0, 0, 100, 100), 12}, {Rect(100, 0, 200, 100), 0x20 | 13}, {Rect(0, 100, 100, 200), 0}},
         Rect(0, 100, 100, 200)},
        // The chain turns at (100,100) onto the first room's edge and closes; the second room is left over.
        {"rooms touching at a corner",
         {{Rect(0, 0, 100, 100), 0}, {Rect(100, 100, 200, 200), 0}},
         Rect(0, 0, 100, 100)},
        // The chain starts at the topmost start that is not right of the current one.
        {"a diamond starts at its left vertex",
         {{{{50, 0}, {100, 50}, {50, 100}, {0, 50}}, 0}},
         {{0, 50}, {50, 0}, {100, 50}, {50, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's plan lives through the whole loop, so it is replaced here; otherwise rooms
        // of earlier cases would join the next outline.
        Plan fresh;
        plan = std::move(fresh);
        for (const Room& r : c.rooms) AddRoomPolygon(plan, LayerRoom1, r.points, r.subType);
        ASSERT_TRUE(Update().ok());
        EXPECT_EQ(OutlineOf(plan, model::kFloor1), c.outline);
        const auto outline = FindGaisyuElement(plan, model::kFloor1);
        // The checks below index the pool with this value, so a missing outline has to end the
        // test here.
        ASSERT_NE(outline, kNoElement);
        EXPECT_EQ(Element(outline).Flags, KindCode(KindGaisyu));
        EXPECT_EQ(Element(outline).Generated, -1);
        EXPECT_EQ(Element(outline).Layer, LayerGaisyu1);
    }
}

// Four rooms form a 2 by 2 block, and three functions pick different ones. The element update
// takes the two upper rooms, giving 200 by 100. RoomsOutlinePoints drops the kRoomNoCeiling room
// at the upper right, and AllRoomsOutlinePoints drops the subtype 12 room at the lower left, so
// both return L shapes with six vertices.
TEST_F(FloorOutline, EachChoiceOfRoomsHasItsOwnOutline) {
    AddRoomPolygon(plan, LayerRoom2, Rect(0, 0, 100, 100));
    AddRoomPolygon(plan, LayerRoom2, Rect(100, 0, 200, 100), kRoomNoCeiling);
    AddRoomPolygon(plan, LayerRoom2, Rect(0, 100, 100, 200), 12);
    AddRoomPolygon(plan, LayerRoom2, Rect(100, 100, 200, 200), kRoomNotInOutline);

    ASSERT_TRUE(UpdateGaisyuElement(plan, rows, LayerRoom2, LayerGaisyu2).ok());
    EXPECT_EQ(OutlineOf(plan, model::kFloor2), Rect(0, 0, 200, 100));
    EXPECT_EQ(FindGaisyuElement(plan, model::kFloor1), kNoElement);

    Polygon polygon;
    int16_t n = -1;
    ASSERT_TRUE(RoomsOutlinePoints(plan, LayerRoom2, polygon, n).ok());
    // Only the first n points are the result, so the comparison cuts the buffer there.
    EXPECT_EQ(Polygon(polygon.begin(), polygon.begin() + n),
              (Polygon{{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}, {0, 200}}));
    ASSERT_TRUE(AllRoomsOutlinePoints(plan, LayerRoom2, polygon, n).ok());
    EXPECT_EQ(Polygon(polygon.begin(), polygon.begin() + n),
              (Polygon{{0, 0}, {200, 0}, {200, 200}, {100, 200}, {100, 100}, {0, 100}}));

    // A layer without rooms is a success with n = 0, not an error. n still holds 6 from the call
    // before, so the check shows that it is written.
    ASSERT_TRUE(RoomsOutlinePoints(plan, LayerRoom3, polygon, n).ok());
    EXPECT_EQ(n, 0);
}

TEST_F(FloorOutline, ALoopOfFewerThanFourVerticesIsPassedOver) {
    // The triangle's start lies above and left of the square's, so it is chained first.
    AddRoomPolygon(plan, LayerRoom1, {{-500, -500}, {-400, -500}, {-400, -400}});
    AddRoomPolygon(plan, LayerRoom1, Rect(0, 0, 100, 100));
    Polygon polygon;
    int16_t n = 0;
    ASSERT_TRUE(RoomsOutlinePoints(plan, LayerRoom1, polygon, n).ok());
    // The triangle gives a loop of three vertices, which is dropped, and the search goes on with
    // the segments that remain instead of reporting no outline.
    EXPECT_EQ(Polygon(polygon.begin(), polygon.begin() + n), Rect(0, 0, 100, 100));
}

TEST_F(FloorOutline, FindGaisyuElementTakesStoreysOneToThree) {
    AddRoomPolygon(plan, LayerRoom3, Rect(0, 0, 100, 100));
    ASSERT_TRUE(UpdateGaisyuElement(plan, rows, LayerRoom3, LayerGaisyu3).ok());
    // Storeys 1 and 2 are valid but have no outline here, while 0, 4 and -1 lie outside the range;
    // both kinds give kNoElement.
    for (int16_t storey : {0, 1, 2, 4, -1})
        EXPECT_EQ(FindGaisyuElement(plan, FloorIndex{storey}), kNoElement) << storey;
    EXPECT_NE(FindGaisyuElement(plan, model::kFloor3), kNoElement);
}

TEST_F(FloorOutline, RebuildsKeepTheElementAndDropTextureSettingsOnlyWhenTheVertexCountChanges) {
    const auto room = AddRoomPolygon(plan, LayerRoom1, Rect(0, 0, 100, 100));
    ASSERT_TRUE(Update().ok());
    const auto outline = FindGaisyuElement(plan, model::kFloor1);
    // LinkTextureMark receives just the slot number, so the owner in PartSource must be filled in
    // before the call.
    auto markOutline = [&] {
        const int16_t m = AllocTextureMark(plan);
        plan.textureMarks.TextureMarks[size_t(m)].PartSource = outline.value();
        plan.textureMarks.TextureMarks[size_t(m)].InUse = -1;
        LinkTextureMark(plan, m);
    };
    auto marked = [&] { return FindTextureMark(plan, outline.value(), 0, 0) != -1; };
    markOutline();

    ASSERT_TRUE(Update().ok());
    EXPECT_EQ(FindGaisyuElement(plan, model::kFloor1), outline);
    EXPECT_TRUE(marked()) << "unchanged rooms";

    plan.elements.WritePoints(room) = Rect(50, 0, 150, 100);
    ASSERT_TRUE(Update().ok());
    EXPECT_EQ(OutlineOf(plan, model::kFloor1), Rect(50, 0, 150, 100));
    EXPECT_TRUE(marked()) << "moved, still four vertices";

    // The new room hangs below the left half of the moved one. The outline gains (100,100) and
    // (100,200), while (50,100) lies on a straight side and is no vertex, so the count goes from 4
    // to 6.
    AddRoomPolygon(plan, LayerRoom1, Rect(50, 100, 100, 200));
    ASSERT_TRUE(Update().ok());
    EXPECT_EQ(FindGaisyuElement(plan, model::kFloor1), outline);
    EXPECT_EQ(Element(outline).Count, 6);
    EXPECT_FALSE(marked()) << "six vertices now";
}

TEST_F(FloorOutline, WithoutCountingRoomsEveryGeneratedElementOfTheWallsLayerGoes) {
    const auto room = AddRoomPolygon(plan, LayerRoom1, Rect(0, 0, 100, 100));
    ASSERT_TRUE(Update().ok());
    const auto generatedWall = NewElement(plan, LayerGaisyu1);
    Element(generatedWall).Flags = KindCode(KindKabe);
    Element(generatedWall).Generated = -1;
    const auto drawnWall = NewElement(plan, LayerGaisyu1);
    Element(drawnWall).Flags = KindCode(KindKabe);

    // Subtype 13 takes the only room out of the count. The two walls differ in Generated alone, so
    // that field decides which one the update removes.
    Element(room).SubType = 13;
    ASSERT_TRUE(Update().ok());
    EXPECT_EQ(FindGaisyuElement(plan, model::kFloor1), kNoElement);
    EXPECT_EQ(plan.elements.LayerHeads[LayerGaisyu1].Head, drawnWall);
    EXPECT_EQ(plan.elements.LayerHeads[LayerGaisyu1].Count, 1);
}

TEST_F(FloorOutline, AFullPoolOrAnOverfullSegmentSetFailsCleanly) {
    AddRoomPolygon(plan, LayerRoom1, Rect(0, 0, 100, 100));
    {
        Plan full = plan;
        // Works on a copy, so that the fixture's plan can still be updated normally below.
        full.elements.ElementCapacity = kElementCapacityLimit + kElementGrowth;  // refuses to grow
        const platform::Status s = UpdateGaisyuElement(full, rows, LayerRoom1, LayerGaisyu1);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(FindGaisyuElement(full, model::kFloor1), kNoElement);
        // The failed update must not leave a half-made element linked into the layer.
        EXPECT_EQ(full.elements.LayerHeads[LayerGaisyu1].Count, 0);
    }

    ASSERT_TRUE(Update().ok());
    Polygon zigzag;
    // 32767 points still fit the int16_t Count, but they make more edges than the 32760 segments a
    // set can hold, so the failure comes from the set and not from the room itself.
    for (int32_t i = 0; i < INT16_MAX; ++i) zigzag.push_back({i * 10, 500 + (i % 2) * 10});
    AddRoomPolygon(plan, LayerRoom1, zigzag);
    EXPECT_FALSE(Update().ok());
    // The outline of the last successful update stays in place when a later one fails.
    EXPECT_EQ(OutlineOf(plan, model::kFloor1), Rect(0, 0, 100, 100));
    Polygon polygon{{1, 1}};
    int16_t n = -1;
    EXPECT_FALSE(RoomsOutlinePoints(plan, LayerRoom1, polygon, n).ok());
    EXPECT_EQ(n, 0);
}

}  // namespace
