/*
 * Checks the fixture that is added to a plan for a room: it lies along the first edge of the
 * room's outline, takes its size from its catalogue code and raises the use count of that code's
 * record. Each test builds a new plan with one room and two catalogue entries, so the counts start
 * afresh.
 */
#include "elements/placed_parts/room_bihin.h"

#include <gtest/gtest.h>

#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_record_types.h"

namespace {

using model::Point;

struct RoomBihinPlan {
    model::Plan plan;
    model::ElementIndex room;

    RoomBihinPlan() {
        room = model_testing::AddElement(plan, model::LayerIndex{int16_t(2)}, model::KindRoom,
                                         {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
        Entry(200, "汎用収納");
        Entry(201, "洗面台");
    }
    void Entry(int16_t code, std::string name) {
        const int16_t i = model::AllocBihin(plan);
        plan.bihin.BihinTable[i].Code = code;
        plan.bihin.BihinTable[i].Name = std::move(name);
    }
    // The looked-up index is used unchecked, so the code must have been given to Entry first.
    int32_t Uses(int16_t code) { return plan.bihin.BihinTable[model::FindBihinByCode(plan, code)].Uses; }
};

TEST(RoomBihin, StandsOnTheFirstEdgeWithItsSize) {
    struct Case {
        int16_t code;
        int32_t size;
    };
    // Code 200 gets 1000 for both width and depth, while 201 is placed with 0 for both.
    for (const Case c : {Case{200, 1000}, Case{201, 0}}) {
        SCOPED_TRACE(c.code);
        RoomBihinPlan p;
        const model::ElementIndex f = fixtures::AddRoomBihin(p.plan, model::kFloor2, c.code, p.room, 7);
        ASSERT_NE(f, model::kNoElement);
        const model::PlanElement& el = model::ElementAt(p.plan, f);
        EXPECT_EQ(el.Kind(), model::KindBihin);
        EXPECT_EQ(el.Layer, model::LayerIndex{int16_t(2)});
        EXPECT_EQ(el.SubType, c.code);
        ASSERT_EQ(el.Count, 2);
        EXPECT_EQ(el.Points[0], (Point{0, 0}));
        EXPECT_EQ(el.Points[1], (Point{3640, 0}));
        const model::BihinPlaceRecord& r = p.plan.records.BihinPlaceRecords[el.KindIndex];
        EXPECT_EQ(r.Owner, f);
        EXPECT_EQ(r.Width, c.size);
        EXPECT_EQ(r.Depth, c.size);
        EXPECT_EQ(r.SheetId, 7);
        EXPECT_EQ(p.Uses(c.code), 1);
    }
}

TEST(RoomBihin, ARoomWithoutAnEdgeGetsNone) {
    RoomBihinPlan p;
    // One point makes no edge, so no element may come back and the use count must stay 0.
    model::ElementAt(p.plan, p.room).Count = 1;
    EXPECT_EQ(fixtures::AddRoomBihin(p.plan, model::kFloor2, 200, p.room, 0), model::kNoElement);
    EXPECT_EQ(p.Uses(200), 0);
}

}  // namespace
