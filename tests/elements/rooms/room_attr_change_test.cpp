/*
 * Checks that changing a room's attributes writes them to its record and its element, marks the
 * plan as modified and refreshes the view. Each test starts from a square room with known values
 * and counts calls on a fake room service and a test view.
 */
#include "elements/rooms/room_attr_change.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/fake_rooms.h"
#include "model/change_stamps.h"
#include "model/element_builders.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_records.h"

namespace {

struct RoomAttrFixture : editor_testing::EditorFixture {
    RoomAttrFixture() {
        editor.roomServices = &rooms;
        room = model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom,
                                         {{0, 0}, {1820, 0}, {1820, 1820}, {0, 1820}});
        // Record() looks the room up through KindIndex, so the record has to be created and linked
        // before the values below are set.
        el(room).KindIndex = model::NewRoomRecord(plan, room);
        Record().SizeDisp = 1;
        Record().Flag = 0x200 | 3;
        el(room).SubType = 0x200 | 3;
    }
    model::PlanElement& el(model::ElementIndex e) { return plan.elements.At(e); }
    model::RoomRecord& Record() { return plan.records.RoomRecords[el(room).KindIndex]; }
    editor_testing::FakeRooms rooms{plan};
    model::ElementIndex room = model::kNoElement;
};

// Every value lands in the room, the flag word in SubType too, and the rooms count as changed.
TEST(ChangeRoomAttr, StoresTheValuesAndBumpsTheRooms) {
    RoomAttrFixture f;
    const int32_t before = f.plan.stamps.ChangeStamps[model::TagRooms];
    // The values go in as 8 + 2 = 10 and 0x40 | 5 = 0x45. The flag word is replaced and not
    // merged, so the 0x200 set by the fixture is gone afterwards.
    rooms::ChangeRoomAttr(f.editor, f.room, {8 + 2, 0x0080FF, 1, 0x40 | 5});
    EXPECT_EQ(f.Record().Style, 10);
    EXPECT_EQ(f.Record().Color, 0x0080FF);
    EXPECT_EQ(f.Record().SizeDisp, 1);
    EXPECT_EQ(f.Record().Flag, 0x45);
    EXPECT_EQ(f.el(f.room).SubType, 0x45);
    EXPECT_NE(f.plan.stamps.ChangeStamps[model::TagRooms], before);
    EXPECT_TRUE(model::IsPlanModified(f.plan));
}

// The label is rebuilt only when the name display changed; the plan is redrawn either way.
TEST(ChangeRoomAttr, RefreshesTheRoomOnlyWhenTheNameDisplayChanged) {
    struct Case {
        int16_t sizeDisp;
        size_t refreshes;
    };
    // The fixture's name display is 1, so passing 1 again needs no refresh and passing 3 needs
    // one.
    for (const Case c : {Case{1, 0}, Case{3, 1}}) {
        RoomAttrFixture f;
        const int redraws = f.view.redraws;
        rooms::ChangeRoomAttr(f.editor, f.room, {6, 0xFFFFFF, c.sizeDisp, 0x203});
        EXPECT_EQ(f.rooms.refreshed.size(), c.refreshes) << c.sizeDisp;
        EXPECT_EQ(f.view.redraws, redraws + 1) << c.sizeDisp;
        EXPECT_EQ(f.view.displayChanges, 1) << c.sizeDisp;
    }
}

}  // namespace
