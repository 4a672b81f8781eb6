// The quick look that lets the link repair pass stand aside must never pass over damage the repair would
// have set right. A sound plan with a group ring, a shared wall record and free lists of elements and
// records passes; each kind of damage, one at a time, sends the plan through the repair, which notes it
// and leaves a plan the look passes.
#include "model/plan_file/plan_link_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/element_store.h"
#include "model/plan.h"
#include "model/plan_file/plan_link_repair.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "model/sheet_row_store.h"

namespace {

using namespace model;

struct SoundPlan {
    Plan plan;
    std::vector<ElementIndex> rooms, walls, lines;

    SoundPlan() {
        NoSheetRows rows;
        for (int n = 0; n < 4; ++n) {
            const ElementIndex r = NewElement(plan, LayerRoom1);
            plan.elements.At(r).Flags = KindCode(KindRoom);
            plan.elements.At(r).KindIndex = NewRoomRecord(plan, r);
            rooms.push_back(r);
            const ElementIndex w = NewElement(plan, LayerGaisyu1);
            plan.elements.At(w).Flags = KindCode(KindKabe);
            plan.elements.At(w).KindIndex = NewKabeRecord(plan);
            walls.push_back(w);
            const ElementIndex l = NewElement(plan, LayerRoom1);
            plan.elements.At(l).Flags = KindCode(KindLine);
            plan.elements.At(l).KindIndex = AllocLineRecord(plan, l);
            lines.push_back(l);
        }
        // Free lists of elements and of room records.
        EXPECT_TRUE(DeleteElement(plan, rows, rooms.back()).ok());
        rooms.pop_back();
        // A wall record is owned by no one, so two walls may share it.
        plan.elements.At(walls[1]).KindIndex = plan.elements.At(walls[0]).KindIndex;
        // A ring of a room, a wall and a line, headed by the room.
        Link(rooms[0], walls[0], rooms[0]);
        Link(walls[0], lines[0], rooms[0]);
        Link(lines[0], rooms[0], rooms[0]);
        plan.elements.At(rooms[0]).GroupParent = kNoElement;
    }
    void Link(ElementIndex from, ElementIndex to, ElementIndex parent) {
        plan.elements.At(from).GroupNext = to;
        plan.elements.At(from).GroupParent = parent;
    }
    PlanElement& At(ElementIndex i) { return plan.elements.At(i); }
};

TEST(PlanLinkCheck, ASoundPlanPassesAndIsLeftAsItIs) {
    SoundPlan s;
    EXPECT_TRUE(PlanLinksSound(s.plan));
    const std::vector<PlanElement> before = s.plan.elements.ElementPool;
    const PlanLinkRepairs repairs = RepairPlanLinks(s.plan);
    EXPECT_TRUE(repairs.notes.empty());
    EXPECT_TRUE(repairs.dropped.empty());
    ASSERT_EQ(s.plan.elements.ElementPool.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(s.plan.elements.ElementPool[i].LayerNext, before[i].LayerNext);
        EXPECT_EQ(s.plan.elements.ElementPool[i].GroupNext, before[i].GroupNext);
        EXPECT_EQ(s.plan.elements.ElementPool[i].GroupParent, before[i].GroupParent);
    }
}

TEST(PlanLinkCheck, EachDamageGoesThroughTheRepair) {
    struct Case {
        const char* name;
        std::function<void(SoundPlan&)> damage;
        bool noted;  // a lone ring head is set right without a note
    };
    const Case cases[] = {
        {"layer list loops", [](SoundPlan& s) { s.At(s.lines[0]).LayerNext = s.lines[3]; }, true},
        {"layer list leads outside the pool",
         [](SoundPlan& s) { s.At(s.lines[0]).LayerNext = ElementIndex{29000}; }, true},
        {"back link wrong", [](SoundPlan& s) { s.At(s.rooms[1]).LayerPrev = s.rooms[2]; }, true},
        {"element names another layer", [](SoundPlan& s) { s.At(s.walls[2]).Layer = LayerTategu1; }, true},
        {"two layers share a tail", [](SoundPlan& s) { s.At(s.walls[0]).LayerNext = s.lines[0]; }, true},
        {"high-water mark below elements in use",
         [](SoundPlan& s) { s.plan.elements.LayerHeads[LayerFree].Count = 2; }, true},
        {"free list through an element in use",
         [](SoundPlan& s) { s.plan.elements.LayerHeads[LayerFree].Head = s.walls[1]; }, true},
        {"room without its record", [](SoundPlan& s) { s.At(s.rooms[1]).KindIndex = kNoRecord; }, true},
        {"record outside its table", [](SoundPlan& s) { s.At(s.rooms[1]).KindIndex = RecordIndex{900}; },
         true},
        {"room record owned by another",
         [](SoundPlan& s) { s.plan.records.RoomRecords[s.At(s.rooms[1]).KindIndex].Owner = s.walls[3]; },
         true},
        {"record free list through a held record",
         [](SoundPlan& s) { s.plan.records.KabeRecords.Header.FreeHead = s.At(s.walls[2]).KindIndex; }, true},
        {"record free list loops",
         [](SoundPlan& s) {
             RecordPool<RoomRecord>& pool = s.plan.records.RoomRecords;
             pool[pool.Header.FreeHead].Owner = ElementIndex{pool.Header.FreeHead.value()};
         },
         true},
        {"ring cut", [](SoundPlan& s) { s.At(s.lines[0]).GroupNext = kNoElement; }, true},
        {"ring runs through a free slot",
         [](SoundPlan& s) {
             s.At(s.walls[0]).GroupNext = ElementIndex{s.plan.elements.LayerHeads[LayerFree].Head};
         },
         true},
        {"member names a group outside the ring",
         [](SoundPlan& s) { s.At(s.walls[0]).GroupParent = s.rooms[2]; }, true},
        {"element linked into no ring",
         [](SoundPlan& s) {
             s.At(s.lines[2]).GroupNext = s.walls[0];
             s.At(s.lines[2]).GroupParent = s.rooms[0];
         },
         true},
        {"ring of its head alone",
         [](SoundPlan& s) {
             s.At(s.rooms[2]).GroupNext = s.rooms[2];
             s.At(s.rooms[2]).GroupParent = kNoElement;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundPlan s;
        c.damage(s);
        EXPECT_FALSE(PlanLinksSound(s.plan));
        const PlanLinkRepairs repairs = RepairPlanLinks(s.plan);
        EXPECT_EQ(!repairs.notes.empty(), c.noted);
        EXPECT_TRUE(PlanLinksSound(s.plan));
    }
}

}  // namespace
