/*
 * Builds small floor plans and checks the estimation figures that UpdateRoomSekisan writes into a
 * room's record: ceiling, floor and wall area, the ceiling lost under open rooms above, and the
 * wall area and length lost to fittings. SekisanPlan fills in the inputs of the calculation, so
 * rooms and fittings are placed first, Update runs next, and the record is read last. Ceiling
 * losses are compared with a polygon intersection computed by Boost. The last tests cover the size
 * threshold read from the settings and the rows inserted into the estimation database.
 */
#include "elements/rooms/room_sekisan.h"

#include <gtest/gtest.h>

#include "elements/rooms/engine_room_sheet_rows.h"
#include "model/geometry/geometry.h"
#include "room_fixture.h"
#include "room_plan_fixture.h"
#include "summary/sheet_row_owners.h"
#include "support/boost_geometry.h"

namespace {

namespace bg = boost::geometry;
using SekisanBgPoint = bg::model::d2::point_xy<double>;
using SekisanBgPolygon = bg::model::polygon<SekisanBgPoint, false>;

using model::Point;
using rooms_testing::Box;
using rooms_testing::RoomPlan;

// Boost expects a closed, counter-clockwise ring for this polygon type. bg::correct repeats the
// first point at the end and reverses the ring where needed; without it an area could come out
// negative and the intersection wrong.
SekisanBgPolygon SekisanToBg(const std::vector<Point>& points) {
    SekisanBgPolygon out;
    for (const Point& p : points) bg::append(out.outer(), SekisanBgPoint(p.x, p.y));
    bg::correct(out);
    return out;
}

// An intersection may fall into several pieces, so their areas are added up. Outlines that are
// apart give no piece and the sum stays 0.
double OverlapArea(const std::vector<Point>& a, const std::vector<Point>& b) {
    std::vector<SekisanBgPolygon> common;
    bg::intersection(SekisanToBg(a), SekisanToBg(b), common);
    double area = 0.0;
    for (const SekisanBgPolygon& p : common) area += bg::area(p);
    return area;
}

struct SekisanPlan : RoomPlan {
    // Sets the record fields by hand that a room refresh would otherwise have to supply: wall
    // height, area and perimeter. The flag goes into both the record and the element's SubType, so
    // the two agree whichever one is read.
    model::ElementIndex Room(std::vector<Point> outline, model::FloorIndex floor, int16_t flag) {
        const model::ElementIndex e = AddRoom(std::move(outline), "洋室", floor);
        room(e).Flag = flag;
        element(e).SubType = flag;
        room(e).KabeHeight = 2400;
        // The parameter was moved from above, so the outline is read back from the plan; this-> is
        // needed because the parameter hides the member function.
        const std::vector<Point> p = this->outline(e);
        // The absolute value makes the area independent of the direction in which the outline
        // runs.
        room(e).Menseki = std::abs(model::TwicePolygonArea(p)) / 2.0;
        room(e).SyuiL = 0.0;
        for (size_t i = 0; i < p.size(); ++i) {
            // The modulo joins the last corner to the first. A 3000 by 4000 box then gives 3000 +
            // 4000 + 3000 + 4000 = 14000; without the closing edge the wall area would be too
            // small.
            const Point a = p[i], b = p[(i + 1) % p.size()];
            room(e).SyuiL += std::hypot(double(b.x - a.x), double(b.y - a.y));
        }
        return e;
    }
    model::ElementIndex Fitting(Point a, Point b, int16_t type, int16_t width, int16_t height) {
        const model::ElementIndex f = AddFitting(a, b);
        model::TateguRecord& t = plan.records.TateguRecords[element(f).KindIndex];
        t.Type = type;
        t.Width = width;
        t.Height = height;
        return f;
    }
    // A null row writer keeps the estimation database out of the area tests. ASSERT_TRUE returns
    // only from this helper, so after a failure the calling test still goes on to its own checks.
    void Update(model::ElementIndex e, double threshold = 0.0) {
        ASSERT_TRUE(rooms::UpdateRoomSekisan(plan, e, {60, threshold, nullptr}));
    }
};

TEST(RoomSekisan, TypeWordBitsClearTheirAreas) {
    struct Case {
        int16_t flag;
        model::FloorIndex floor;
        float tenjo;
        float yuka;
        float kabe;
    };
    const float area = 3000.0f * 4000.0f;
    // Wall height times perimeter: 2400 x 14000 = 33,600,000.
    const float wall = 2400.0f * 14000.0f;
    const Case cases[] = {
        {0x0, model::kFloor1, area, area, wall},    // an ordinary room
        {0x100, model::kFloor1, 0.0f, area, wall},  // no ceiling
        {0x200, model::kFloor2, area, 0.0f, wall},  // no floor upstairs
        {0x200, model::kFloor1, area, area, wall},  // no floor on the ground keeps it
        {0x80, model::kFloor1, area, area, 0.0f},   // no walls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        SekisanPlan p;
        const model::ElementIndex e = p.Room(Box(0, 0, 3000, 4000), c.floor, c.flag);
        p.Update(e);
        EXPECT_FLOAT_EQ(p.room(e).TenjoM, c.tenjo);
        EXPECT_FLOAT_EQ(p.room(e).YukaM, c.yuka);
        EXPECT_FLOAT_EQ(p.room(e).KabeM, c.kabe);
        // There is no room above in these plans, so nothing may be deducted, even where the
        // ceiling itself is absent.
        EXPECT_FLOAT_EQ(p.room(e).TenjoKetujoM, 0.0f);
    }
}

// The door lies on the wall x = 3000 and would give an ordinary room 1,600,000 of area and 800 of
// length. With the 0x80 bit set the update must leave both fields alone, neither adding to them
// nor clearing them, so the values 5 and 7 survive.
TEST(RoomSekisan, NoWallsKeepsTheMissingAreaItHad) {
    SekisanPlan p;
    const model::ElementIndex e = p.Room(Box(0, 0, 3000, 4000), model::kFloor1, 0x80);
    p.room(e).KetujoM = 5.0f;
    p.room(e).KetujoL = 7.0f;
    p.Fitting({3000, 1000}, {3000, 1800}, 6, 800, 2000);
    p.Update(e);
    EXPECT_FLOAT_EQ(p.room(e).KetujoM, 5.0f);
    EXPECT_FLOAT_EQ(p.room(e).KetujoL, 7.0f);
}

TEST(RoomSekisan, CeilingUnderOpenRoomsAboveMatchesTheOverlap) {
    struct Case {
        const char* name;
        std::vector<Point> upper;
        int16_t upperType;
    };
    const std::vector<Point> lower = Box(0, 0, 4000, 3000);
    // Overlaps with the 4000 by 3000 room below, in order: 12,000,000 for the whole, 2000 x 3000 =
    // 6,000,000 for the half, 1000 x 1000 = 1,000,000 for the corner, and 0 outside.
    const Case cases[] = {
        {"wholly under", Box(-1000, -1000, 6000, 5000), 2},
        {"half under", Box(2000, -500, 3000, 4000), 2},
        {"a corner under type 3", Box(3000, 2000, 2000, 2000), 3},
        {"outside", Box(5000, 0, 1000, 1000), 2},
        {"a room of type 1 above", Box(-1000, -1000, 6000, 5000), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SekisanPlan p;
        const model::ElementIndex e = p.Room(lower, model::kFloor1, 0);
        p.Room(c.upper, model::kFloor2, c.upperType);
        p.Update(e);
        // The type 1 room covers the lower one completely, so its expected 0 comes from the type
        // and not from the geometry.
        const double expected = c.upperType == 1 ? 0.0 : OverlapArea(lower, c.upper);
        EXPECT_NEAR(p.room(e).TenjoKetujoM, expected, 1.0);
        // The ceiling area stays whole; the lost part is kept in its own field and not subtracted
        // here.
        EXPECT_FLOAT_EQ(p.room(e).TenjoM, 4000.0f * 3000.0f);
    }
    // Half under, the oracle's own figure.
    EXPECT_DOUBLE_EQ(OverlapArea(lower, Box(2000, -500, 3000, 4000)), 2000.0 * 3000.0);
}

// The stored area of a room is not always its outline's; an open room above that is nowhere near still
// deducts nothing, and the element store's grid finds what the walk of the layers finds.
TEST(RoomSekisan, OnlyOpenRoomsAndFittingsThatReachTheRoomCount) {
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid);
        SekisanPlan p;
        p.plan.elements.Grid.Enable(grid);
        const model::ElementIndex e = p.Room(Box(0, 0, 4000, 3000), model::kFloor1, 0);
        // Makes the stored area differ from the outline's 12,000,000. The surplus of 500 must
        // appear once in the deduction, caused by the overlapping room, and not again for the two
        // rooms that share no area with this one.
        p.room(e).Menseki += 500.0;
        p.Room(Box(9000, 0, 3000, 3000), model::kFloor2, 2);
        p.Room(Box(4000, 0, 3000, 3000), model::kFloor2, 2);  // touching along an edge
        p.Room(Box(3000, 1000, 3000, 1000), model::kFloor2, 3);
        p.Fitting({1000, 0}, {1800, 0}, 6, 800, 2000);
        p.Fitting({9000, 0}, {9800, 0}, 6, 800, 2000);
        p.Fitting({0, 500}, {0, 2190}, 0, 1690, 1100);
        p.Update(e);
        // The type 3 room covers x 3000 to 4000 and y 1000 to 2000, which is 1,000,000, plus the
        // surplus of 500.
        EXPECT_NEAR(p.room(e).TenjoKetujoM, 1000.0 * 1000.0 + 500.0, 1.0);
        EXPECT_FLOAT_EQ(p.room(e).KetujoL, 800.0f);
        // The door's 1,600,000 and the window's 1,859,000 add up; the door at x = 9000 is out of
        // reach. Only the door adds to the length above, since the window is 1100 high.
        EXPECT_FLOAT_EQ(p.room(e).KetujoM, 1'600'000.0f + 1690.0f * 1100.0f);
    }
}

// Two reasons for a zero: a room on floor 3, and a room with the no-ceiling bit, which gets no
// deduction although an open room covers it fully.
TEST(RoomSekisan, TopFloorAndNoCeilingDeductNothing) {
    SekisanPlan p;
    const model::ElementIndex top = p.Room(Box(0, 0, 3000, 3000), model::kFloor3, 0);
    const model::ElementIndex open = p.Room(Box(0, 0, 3000, 3000), model::kFloor1, 0x100);
    p.Room(Box(0, 0, 3000, 3000), model::kFloor2, 2);
    p.Update(top);
    p.Update(open);
    EXPECT_FLOAT_EQ(p.room(top).TenjoKetujoM, 0.0f);
    EXPECT_FLOAT_EQ(p.room(open).TenjoKetujoM, 0.0f);
    // A floor number past the top one must still yield a value, namely zero, and not an empty
    // result.
    EXPECT_EQ(rooms::CalcTenjoDeduct(p.plan, model::FloorIndex{4}, 1.0, p.outline(top)).value(), 0.0);
}

TEST(RoomSekisan, FittingsOnTheOutlineGiveMissingAreaAndLength) {
    struct Case {
        const char* name;
        int16_t type;
        int16_t width;
        int16_t height;
        float area;
        float length;
    };
    // Every case adds width times height to the area, but the length depends on type and height.
    // The window counts its 1690 at height 1800 and not at 1100, the shutter counts at only 1000,
    // and the type 11 opening of that same height does not.
    const Case cases[] = {
        {"door", 6, 800, 2000, 1'600'000.0f, 800.0f},
        {"window", 0, 1690, 1100, 1690.0f * 1100.0f, 0.0f},
        {"tall window", 0, 1690, 1800, 1690.0f * 1800.0f, 1690.0f},
        {"shutter", 10, 1600, 1000, 1'600'000.0f, 1600.0f},
        {"type 11 opening, low", 11, 900, 1000, 900'000.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SekisanPlan p;
        const model::ElementIndex e = p.Room(Box(0, 0, 3000, 4000), model::kFloor1, 0);
        p.Fitting({1000, 0}, {1000 + c.width, 0}, c.type, c.width, c.height);
        // Beyond half a wall from the outline: not this room's.
        p.Fitting({1000, -200}, {1800, -200}, 6, 800, 2000);
        // The second door lies 200 from the wall while Update passes a reach of 60, so the
        // expected figures hold the first fitting alone.
        p.Update(e);
        EXPECT_FLOAT_EQ(p.room(e).KetujoM, c.area);
        EXPECT_FLOAT_EQ(p.room(e).KetujoL, c.length);
    }
}

TEST(RoomSekisan, DoorBetweenTwoRoomsCountsForBoth) {
    SekisanPlan p;
    const model::ElementIndex west = p.Room(Box(0, 0, 3000, 4000), model::kFloor1, 0);
    const model::ElementIndex east = p.Room(Box(3000, 0, 3000, 4000), model::kFloor1, 0);
    const model::ElementIndex door = p.Fitting({3000, 1000}, {3000, 1800}, 6, 800, 2000);
    p.Fitting({6000, 1000}, {6000, 1800}, 6, 800, 2000);
    EXPECT_EQ(rooms::CollectRoomOpenings(p.plan, west, 60), std::vector<model::ElementIndex>{door});
    // The east room has the shared door at x = 3000 and its own at x = 6000, hence twice 1,600,000
    // in its missing area below.
    EXPECT_EQ(rooms::CollectRoomOpenings(p.plan, east, 60).size(), 2u);
    p.Update(west);
    p.Update(east);
    EXPECT_FLOAT_EQ(p.room(west).KetujoM, 1'600'000.0f);
    EXPECT_FLOAT_EQ(p.room(east).KetujoM, 3'200'000.0f);
    EXPECT_FLOAT_EQ(p.room(west).KetujoL, 800.0f);
}

TEST(RoomSekisan, ThresholdDropsSmallOpenings) {
    // Declared before the settings store so that it is destroyed after it; the settings file lives
    // in this directory.
    testing_support::TempDir dir;
    platform::SettingsStore settings(dir / "settings.ini");
    EXPECT_EQ(rooms::GetKetujoThreshold(settings), 0.0);
    ASSERT_TRUE(settings.Save("BRASKO2", "TateguZokusei", "KetujoMenseki", "0.5"));
    const double threshold = rooms::GetKetujoThreshold(settings);
    // The setting is in square metres and the areas are in square millimetres: 0.5 x 1,000,000 =
    // 500,000. Before the key was saved, the threshold was 0.
    EXPECT_DOUBLE_EQ(threshold, 500'000.0);

    SekisanPlan p;
    const model::ElementIndex e = p.Room(Box(0, 0, 3000, 4000), model::kFloor1, 0);
    p.Fitting({500, 0}, {1300, 0}, 0, 800, 500);    // 0.4 m²: out
    p.Fitting({1500, 0}, {2500, 0}, 0, 1000, 500);  // 0.5 m²: in
    p.Update(e, threshold);
    // An opening exactly at the threshold counts: 1000 x 500 = 500,000 stays, 800 x 500 = 400,000
    // is dropped.
    EXPECT_FLOAT_EQ(p.room(e).KetujoM, 500'000.0f);

    // Text that is not wholly a number gives 0, even when it starts with one, as "0.5m" does.
    for (const char* text : {"abc", "", "0.5m"}) {
        ASSERT_TRUE(settings.Save("BRASKO2", "TateguZokusei", "KetujoMenseki", text));
        EXPECT_EQ(rooms::GetKetujoThreshold(settings), 0.0) << text;
    }
}

TEST(RoomSekisan, EstimationRowsAreInsertedOncePerRoom) {
    rooms_testing::RoomFixture f;
    rooms::EngineRoomSheetRows rows(f.db);
    SekisanPlan p;
    const model::ElementIndex a = p.Room(Box(0, 0, 3000, 4000), model::kFloor1, 0);
    const model::ElementIndex b = p.Room(Box(3000, 0, 3000, 4000), model::kFloor1, 0);
    p.room(a).SheetID = 1;
    p.room(b).SheetID = 5;
    // Read before the first update, so that the later comparison shows that the updates changed
    // it.
    const int32_t stamp = p.plan.stamps.ChangeStamps[2];
    // Repeated updates must find the row they inserted earlier. Three passes over two rooms still
    // leave one row for each.
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(rooms::UpdateRoomSekisan(p.plan, a, {60, 0.0, &rows}));
        ASSERT_TRUE(rooms::UpdateRoomSekisan(p.plan, b, {60, 0.0, &rows}));
    }
    EXPECT_EQ(p.room(a).HasSheet, -1);
    EXPECT_NE(p.plan.stamps.ChangeStamps[2], stamp);
    // The number appended to the query is the element index, not the SheetID set above, so rows
    // are looked up by the room's place in the plan.
    const std::string count = "SELECT count(*) FROM 物件シート WHERE 種別=2 AND シートNo=";
    const std::filesystem::path file = f.db.EngineDbPath;
    EXPECT_EQ(rooms_testing::Sqlite3(file, count + std::to_string(a.value())), "1\n");
    EXPECT_EQ(rooms_testing::Sqlite3(file, count + std::to_string(b.value())), "1\n");
}

}  // namespace
