/*
 * Checks when the floor outlines are rebuilt from the rooms and which outline walls survive a
 * rebuild. Each test fills a plan in memory, runs UpdateGaisyuIfChanged and reads the result back
 * from the plan. The GaisyuStamps object carries what was seen from one call to the next, so a
 * test passes the same one each time. Editing points is not enough to cause a rebuild: a change
 * stamp has to be bumped as well.
 */
#include "editor/gaisyu_refresh.h"

#include <gtest/gtest.h>

#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/outline/floor_outline.h"
#include "model/pick_lists.h"
#include "model/plan_file/block_tags.h"
#include "summary/area_fixture.h"
#include "summary/element_measures.h"

namespace editor_test {
namespace {

using area_test::AddRoom;
using area_test::Box;
using area_test::Living;
using model::Point;

// A floor without an outline counts as 0, so a missing outline fails the area check instead of
// reading a bad index. The geometry call returns twice the area: a 3640 square gives 26499200,
// halved to 13249600.
double OutlineArea(const model::Plan& plan, model::FloorIndex floor) {
    const model::ElementIndex o = model::FindGaisyuElement(plan, floor);
    return o == model::kNoElement
               ? 0
               : model::TwicePolygonArea(summary::ElementVertices(model::ElementAt(plan, o))) / 2;
}

void BumpOutlineSources(model::Plan& plan) {
    for (model::BlockTag tag : {model::TagRooms, model::TagKabe, model::TagYaneFaces})
        model::BumpChangeStamp(plan, tag);
}

TEST(GaisyuRefresh, RebuildsOnlyWhenRoomsWallsOrRoofChanged) {
    model::Plan plan;
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;
    const auto room = AddRoom(plan, model::kFloor1, Box(0, 0, 3640, 3640), Living);
    AddRoom(plan, model::kFloor2, Box(0, 0, 1820, 1820), Living);

    // A plan whose stamps are 0 (new or just read) counts as changed even when the cache says the same.
    ASSERT_TRUE(editor::UpdateGaisyuIfChanged(plan, rows, stamps).ok());
    EXPECT_DOUBLE_EQ(OutlineArea(plan, model::kFloor1), 3640.0 * 3640);
    EXPECT_DOUBLE_EQ(OutlineArea(plan, model::kFloor2), 1820.0 * 1820);

    // Moves the stamps off 0 and lets the cache take them in. Without this step the plan would
    // still count as changed, and the next update would rebuild with nothing bumped.
    BumpOutlineSources(plan);
    ASSERT_TRUE(editor::UpdateGaisyuIfChanged(plan, rows, stamps).ok());
    plan.elements.WritePoints(room) = {{0, 0}, {5460, 0}, {5460, 3640}, {0, 3640}};
    ASSERT_TRUE(editor::UpdateGaisyuIfChanged(plan, rows, stamps).ok());
    EXPECT_DOUBLE_EQ(OutlineArea(plan, model::kFloor1), 3640.0 * 3640) << "nothing bumped: the outline stays";

    // Each stamp is bumped alone, to show that it is enough by itself. The tag is added to the
    // width so that every round expects a different area; with a fixed width, a missed rebuild
    // would pass on the outline of the round before.
    for (model::BlockTag tag : {model::TagRooms, model::TagKabe, model::TagYaneFaces}) {
        model::BumpChangeStamp(plan, tag);
        const int32_t width = 3640 + static_cast<int32_t>(tag);
        plan.elements.WritePoints(room) = {{0, 0}, {width, 0}, {width, 3640}, {0, 3640}};
        ASSERT_TRUE(editor::UpdateGaisyuIfChanged(plan, rows, stamps).ok());
        EXPECT_DOUBLE_EQ(OutlineArea(plan, model::kFloor1), double(width) * 3640) << "stamp " << tag;
    }
}

// Links the wall both ways: the record names its element as Owner, and the element finds the
// record by KindIndex.
model::ElementIndex AddWall(model::Plan& plan, Point a, Point b, int16_t type) {
    const auto e = model_testing::AddElement(plan, model::LayerGaisyu1, model::KindKabe, {a, b});
    const auto r = model::NewKabeRecord(plan);
    plan.records.KabeRecords[r].Owner = e;
    plan.records.KabeRecords[r].Type = type;
    model::ElementAt(plan, e).KindIndex = r;
    return e;
}

// A wall counts as alive while LayerGaisyu1 lists it, so this works only for walls put on that
// layer, as AddWall does.
bool Alive(const model::Plan& plan, model::ElementIndex e) {
    for (model::ElementIndex i : model::LayerElements(plan, model::LayerGaisyu1))
        if (i == e) return true;
    return false;
}

TEST(GaisyuRefresh, OutlineWallsOffTheNewOutlineGo) {
    model::Plan plan;
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;
    AddRoom(plan, model::kFloor1, Box(0, 0, 3640, 3640), Living);
    struct Case {
        const char* wall;
        Point a, b;
        int16_t type;
        bool stays;
    };
    // The outline is the square from 0 to 3640. The wall cutting a corner has both ends on it,
    // (1820,0) on one edge and (3640,1820) on the next, yet goes: the whole wall must follow a
    // single edge. The 2 mm overshoot is within tolerance.
    const Case cases[] = {
        {"on one edge", {0, 0}, {3640, 0}, 2, true},
        {"from a corner along its edge, 2 mm past its end", {0, 3640}, {0, -2}, 2, true},
        {"cutting a corner", {1820, 0}, {3640, 1820}, 2, false},
        {"one end on the outline", {1820, 0}, {1820, 1820}, 2, false},
        {"off the outline", {5000, 0}, {5000, 1000}, 2, false},
        {"a wall of another type off the outline", {5000, 0}, {5000, 1000}, 1, true},
    };
    std::vector<model::ElementIndex> walls;
    for (const Case& c : cases) walls.push_back(AddWall(plan, c.a, c.b, c.type));
    // Same type and just as far off the outline as a wall that goes, so only the pick list can
    // keep it.
    const auto picked = AddWall(plan, {5000, 0}, {6000, 0}, 2);
    EXPECT_TRUE(model::AddToPickList(plan, picked).ok());

    ASSERT_TRUE(editor::UpdateGaisyuIfChanged(plan, rows, stamps).ok());
    for (size_t i = 0; i < walls.size(); ++i)
        EXPECT_EQ(Alive(plan, walls[i]), cases[i].stays) << cases[i].wall;
    EXPECT_TRUE(Alive(plan, picked)) << "a wall on the caller's pick list is the caller's";
}

// With no room there is no outline to compare with, so even a slanting wall of type 2 stays.
TEST(GaisyuRefresh, FloorWithoutOutlineKeepsItsOutlineWalls) {
    model::Plan plan;
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;
    const auto wall = AddWall(plan, {0, 0}, {1000, 1000}, 2);
    ASSERT_TRUE(editor::UpdateGaisyuIfChanged(plan, rows, stamps).ok());
    EXPECT_TRUE(Alive(plan, wall));
}

}  // namespace
}  // namespace editor_test
