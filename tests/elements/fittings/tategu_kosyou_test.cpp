/*
 * Checks where the designation label of a fitting is put and when it is shown. A test adds its
 * rooms and then a fitting to the fixture's plan, runs the update, and reads the flag, the text
 * and the position back from the fitting's record. Functions in the fixture stand in for the
 * catalogue and the text measure, so expected positions follow from a text of 400 by 200. A flag
 * value of 1 means shown; tests that expect a hidden label set it first, so that it has to be
 * cleared.
 */
#include "elements/fittings/tategu_kosyou.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/element_builders.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/kind_records.h"

namespace {

using model::Point;

constexpr int16_t kRoomLayer = 1;
constexpr int16_t kTateguLayer = 4;

// Rooms of 3640 square whose outlines run with positive signed area.
const std::vector<Point> kSouthRoom{{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}};    // edge y=0 runs +x
const std::vector<Point> kNorthRoom{{3640, 0}, {0, 0}, {0, -3640}, {3640, -3640}};  // edge y=0 runs -x

struct KosyouFixture {
    KosyouFixture() {
        sources.kabeHalfWidth = 60;
        sources.zoomX = 27;
        // Notes each sheet asked for, which lets a test see whether the catalogue was consulted; 7
        // has a name and other numbers have none. The function captures this, so a copied fixture
        // would write into the original.
        sources.callName = [this](int16_t sheet) {
            asked.push_back(sheet);
            return sheet == 7 ? std::string("WD1") : std::string();
        };
        // Every text 400 wide and 200 high, as a canvas at this zoom would give.
        sources.measure = [](std::string_view) { return fittings::KosyouTextSize{400, 200}; };
    }
    model::ElementIndex Room(const std::vector<Point>& outline, int16_t subType = 0) {
        return model_testing::AddElement(plan, kRoomLayer, model::KindRoom, outline, subType);
    }
    model::ElementIndex Fitting(Point a, Point b, int16_t type = 0, int16_t sheet = 7) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, kTateguLayer, model::KindTategu, {a, b});
        const model::RecordIndex r = model::NewTateguRecord(plan);
        plan.elements.At(e).KindIndex = r;
        plan.records.TateguRecords[r].Owner = e;
        plan.records.TateguRecords[r].Type = type;
        plan.records.TateguRecords[r].SheetID = sheet;
        return e;
    }
    model::TateguRecord& Record(model::ElementIndex e) {
        return plan.records.TateguRecords[plan.elements.At(e).KindIndex];
    }
    void Update(model::ElementIndex e, bool oneRoom) {
        fittings::UpdateTateguKosyou(plan, e, oneRoom, sources);
    }

    model::Plan plan;
    fittings::KosyouSources sources;
    std::vector<int16_t> asked;
};

TEST(TateguKosyou, TheLabelStandsOneTextHeightBesideTheMidpointLeftOfTheHostEdge) {
    struct Case {
        const char* name;
        std::vector<Point> room;
        Point pos;  // the text box's corner: centred on the midpoint (910, 0) moved by one height
    };
    // The centre moves from (910, 0) by the text height of 200, and half the text, 200 and 100,
    // leads to the corner: (710, -300) above or (710, 100) below.
    const Case cases[] = {
        {"edge along +x: above", kSouthRoom, {910 - 200, 0 - 200 - 100}},
        {"edge along -x: below", kNorthRoom, {910 - 200, 0 + 200 - 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KosyouFixture f;
        f.Room(c.room);
        // A fitting of 1820 drawn as its wall runs, either way round.
        const model::ElementIndex e = f.Fitting({1820, 0}, {0, 0});
        // The fitting runs along -x in both cases, so a label that followed the fitting's own
        // direction would stand below in the first.
        f.Update(e, true);
        EXPECT_EQ(f.Record(e).KosyouFlag & 1, 1);
        EXPECT_EQ(f.Record(e).Kosyou, "WD1");
        EXPECT_EQ(f.Record(e).KosyouPos, c.pos);
    }
}

// Sub type 0x80 takes the north room out of the count, so a wall between it and the south room
// counts as an outer one. With the setting off, the number of rooms does not matter.
TEST(TateguKosyou, WithTheOneRoomSettingOnlyAFittingBesideExactlyOneRoomIsLabelled) {
    struct Case {
        const char* name;
        bool south, north, northUncounted;
        bool oneRoom;
        bool labelled;
    };
    const Case cases[] = {
        {"outer wall", true, false, false, true, true},
        {"between two rooms", true, true, false, true, false},
        {"in no room", false, false, false, true, false},
        {"a room marked 0x80 is not counted", true, true, true, true, true},
        {"between two rooms, all labelled", true, true, false, false, true},
        {"in no room, all labelled", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KosyouFixture f;
        if (c.south) f.Room(kSouthRoom);
        if (c.north) f.Room(kNorthRoom, c.northUncounted ? 0x80 : 0);
        const model::ElementIndex e = f.Fitting({0, 0}, {1820, 0});
        f.Record(e).KosyouFlag = 1;
        f.Update(e, c.oneRoom);
        EXPECT_EQ(f.Record(e).KosyouFlag & 1, c.labelled ? 1 : 0);
    }
}

TEST(TateguKosyou, WithNoRoomEdgeNearTheFittingsOwnDirectionOrientsTheLabel) {
    KosyouFixture f;
    f.Room(kSouthRoom);
    // A vertical fitting far out: its direction runs +y, so the label stands on its +x side.
    const model::ElementIndex e = f.Fitting({10000, 0}, {10000, 1820});
    // The setting is off, because a fitting beside no room would otherwise stay unlabelled.
    f.Update(e, false);
    EXPECT_EQ(f.Record(e).KosyouFlag & 1, 1);
    // One height towards +x is 200 and half the text width back is 200, so x stays 10000, while y
    // is 910 - 100 = 810.
    EXPECT_EQ(f.Record(e).KosyouPos, (Point{10000 + 200 - 200, 910 - 0 - 100}));
}

TEST(TateguKosyou, ALabelIsHiddenWhereTheFittingHasNoDesignationOrNoDirection) {
    struct Case {
        const char* name;
        int16_t type;
        int16_t sheet;
        Point b;
        bool asks;  // the catalogue is asked for the designation
    };
    const Case cases[] = {
        {"an opening", 11, 7, {1820, 20000}, false},
        {"no sheet", 0, 0, {1820, 20000}, false},
        {"sheet -1", 0, -1, {1820, 20000}, false},
        {"no designation", 0, 8, {1820, 20000}, true},
        {"no length and no edge near", 0, 7, {0, 20000}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KosyouFixture f;
        const model::ElementIndex e = f.Fitting({0, 20000}, c.b, c.type, c.sheet);
        f.Record(e).KosyouFlag = 1;
        // A position the update would not produce here, to show that a hidden label keeps its old
        // place.
        f.Record(e).KosyouPos = {5, 5};
        f.Update(e, false);
        EXPECT_EQ(f.Record(e).KosyouFlag & 1, 0);
        EXPECT_EQ(f.Record(e).KosyouPos, (Point{5, 5}));
        // A type of 11 and a sheet of 0 or -1 are turned away before the catalogue is asked; a
        // missing direction is noticed after it.
        EXPECT_EQ(f.asked.size(), c.asks ? 1u : 0u);
    }
    KosyouFixture f;
    f.Update(model::kNoElement, false);  // no element: nothing to do
    EXPECT_TRUE(f.asked.empty());
}

}  // namespace
