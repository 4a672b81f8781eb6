/*
 * Tests compaction of the entity tables in a sheet store, along with the dimension records kept in
 * one of them. A slot stays taken while a live entry of a layer in use refers to it; compaction
 * links the other slots into the table's free list and, for some tables, cuts off the unused end.
 * Surviving records keep their index, so entries need no renumbering. The tests allocate slots,
 * refer to some of them from a page, compact, and then look at count, capacity, free list and
 * record contents.
 */
#include "sheet/engine/sheet_compact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <numeric>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using sheet_testing::FreeList;
using sheet_testing::StoreWithPage;

// In a new store the slots come out as 0, 1, 2 and so on, which CompactAfter counts on when it
// refers to slots by number. An op code without a case gives -1.
int32_t Alloc(model::SheetStore& s, int16_t op) {
    switch (op) {
        case model::SheetOpLine:
            return AllocSheetLine(s);
        case model::SheetOpText:
            return AllocSheetText(s);
        case model::SheetOpPolygon:
            return AllocSheetPolygon(s);
        case model::SheetOpArea:
            return AllocSheetArea(s);
        case model::SheetOpImage:
            return AllocSheetImage(s);
        case model::SheetOpSunpou:
            return AllocSheetSunpou(s);
        case model::SheetOpObject:
            return AllocSheetObject(s);
    }
    return -1;
}

// The order of freeList is part of the comparison, since it decides which slot is handed out next.
struct TableState {
    int32_t count;
    int32_t capacity;
    std::vector<int32_t> freeList;

    bool operator==(const TableState&) const = default;
};

template <typename Record>
TableState StateOf(const model::SheetTable<Record>& t) {
    return {t.Count, t.Capacity, FreeList(t)};
}

TableState StateOf(const model::SheetStore& s, int16_t op) {
    switch (op) {
        case model::SheetOpLine:
            return StateOf(s.SheetLines);
        case model::SheetOpText:
            return StateOf(s.SheetTexts);
        case model::SheetOpPolygon:
            return StateOf(s.SheetPolygons);
        case model::SheetOpArea:
            return StateOf(s.SheetAreas);
        case model::SheetOpImage:
            return StateOf(s.SheetImages);
        case model::SheetOpSunpou:
            return StateOf(s.SheetSunpous);
        case model::SheetOpObject:
            return StateOf(s.SheetObjects);
    }
    return {};
}

// Half open: Range(4, 12) gives 4 to 11.
std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> v(static_cast<size_t>(to - from));
    std::iota(v.begin(), v.end(), from);
    return v;
}

std::vector<int32_t> Reversed(std::vector<int32_t> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Hands out `slots` slots of the table of op, refers to `used` from the page, then compacts.
TableState CompactAfter(int16_t op, int32_t slots, const std::vector<int32_t>& used) {
    model::SheetStore s = StoreWithPage();
    for (int32_t i = 0; i < slots; ++i) Alloc(s, op);
    // Slots not listed in used stay allocated without an entry, which makes them the ones
    // compaction has to find.
    for (int32_t i : used) AppendSheetOp(s, op, i);
    CompactSheetTables(s);
    return StateOf(s, op);
}

// Texts with 0 and 3 used end at count 4, and capacity falls to 4 + 10 = 14. With 12 used as well
// the count is 13 and capacity stays 20, as 13 + 10 would exceed it. Lines are trimmed with 16
// free at the end, but not with 7, nor when no line is used at all. Areas and dimensions keep
// their count even with a long free end.
TEST(SheetCompact, EachTableKeepsItsOwnTrimAndFreeListRules) {
    // The free lists differ in direction too: lines, texts, polygons and areas run upwards,
    // images, objects and dimensions downwards. With 25 dimensions and 0, 2 and 4 used, the list
    // is 24 down to 5, then 3, 1.
    struct Case {
        const char* name;
        int16_t op;
        int32_t slots;
        std::vector<int32_t> used;
        TableState expected;
    } cases[] = {
        {"texts", model::SheetOpText, 20, {0, 3}, {4, 14, {1, 2}}},
        {"lines", model::SheetOpLine, 20, {0, 3}, {4, 14, {1, 2}}},
        {"lines with 7 free at the end",
         model::SheetOpLine,
         20,
         {0, 3, 12},
         {20, 20, Join(Join({1, 2}, Range(4, 12)), Range(13, 20))}},
        {"texts up to 12", model::SheetOpText, 20, {0, 3, 12}, {13, 20, Join({1, 2}, Range(4, 12))}},
        {"no line used", model::SheetOpLine, 20, {}, {20, 20, Range(0, 20)}},
        {"no text used", model::SheetOpText, 20, {}, {0, 10, {}}},
        {"polygons", model::SheetOpPolygon, 20, {0, 3}, {4, 14, {1, 2}}},
        {"areas", model::SheetOpArea, 20, {0, 3}, {20, 20, Join({1, 2}, Range(4, 20))}},
        {"images", model::SheetOpImage, 5, {0, 2, 4}, {5, 10, {3, 1}}},
        {"objects", model::SheetOpObject, 5, {0, 2, 4}, {5, 10, {3, 1}}},
        {"dimensions", model::SheetOpSunpou, 25, {0, 2, 4}, {25, 30, Join(Reversed(Range(5, 25)), {3, 1})}},
        {"areas trimmed", model::SheetOpArea, 21, {0}, {21, 30, Range(1, 21)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompactAfter(c.op, c.slots, c.used), c.expected);
    }
}

TEST(SheetCompact, FreedRecordsAreEmptied) {
    model::SheetStore s = StoreWithPage();
    for (int i = 0; i < 4; ++i) {
        AddSheetText(s, {0, 0}, {1, 1}, "t" + std::to_string(i), {"f", 9}, 0, 0);
        int32_t image = AllocSheetImage(s);
        s.SheetImages.Records[static_cast<size_t>(image)].Pixels = {1, 2, 3};
        AppendSheetOp(s, model::SheetOpImage, image);
    }
    model::SheetLayer& page = sheet_testing::Layer(s, 0);
    for (int i : {2, 3})
        page.Ops[static_cast<size_t>(i)].OpCode |= model::kSheetOpDeleted;  // text 1, image 1
    // Text 3 and image 3 are still referred to, so the freed slots lie inside the tables and their
    // records can be examined afterwards.
    CompactSheetTables(s);
    EXPECT_EQ(s.SheetTexts.Records[1].Text, "");
    EXPECT_EQ(s.SheetTexts.Records[2].Text, "t2");
    EXPECT_TRUE(s.SheetImages.Records[1].Pixels.empty());
    EXPECT_EQ(s.SheetImages.Records[2].Pixels.size(), 3u);
}

TEST(SheetCompact, OnlyLiveEntriesOfLayersInUseKeepRecords) {
    model::SheetStore s = StoreWithPage();
    for (int i = 0; i < 4; ++i) AddSheetLine(s, {0, 0}, {i, 1}, 1, 0, 0);
    sheet_testing::Layer(s, 0).Ops[0].OpCode |= model::kSheetOpDeleted;  // line 0: deleted entry only
    auto scratch = model::NewTempSheetLayer(s);
    AppendSheetOp(s, model::SheetOpLine, 1, scratch);  // line 1: also held by a scratch layer
    sheet_testing::Layer(s, 0).Ops[1].OpCode |= model::kSheetOpDeleted;
    auto gone = model::NewSheetLayer(s, "gone");
    AppendSheetOp(s, model::SheetOpLine, 2, gone);  // line 2: only a released layer
    sheet_testing::Layer(s, 0).Ops[2].OpCode |= model::kSheetOpDeleted;
    model::ReleaseSheetLayer(s, gone);
    AppendSheetOp(s, model::SheetOpLine, 99);  // outside the table: skipped
    CompactSheetTables(s);
    EXPECT_EQ(FreeList(s.SheetLines), (std::vector<int32_t>{0, 2}));
}

TEST(SheetCompact, PackingDropsDeletedEntriesInOrder) {
    model::SheetStore s = StoreWithPage();
    for (int i = 0; i < 25; ++i) AddSheetLine(s, {0, 0}, {i, 1}, 1, 0, 0);
    model::SheetLayer& page = sheet_testing::Layer(s, 0);
    for (int i = 0; i < 25; ++i)
        if (i % 5 != 1) page.Ops[static_cast<size_t>(i)].OpCode |= model::kSheetOpDeleted;
    // Skip packs the entry list only. Five of the 25 entries remain, capacity becomes 5 + 10 = 15
    // and the array holds one more, 16. The line table is not touched, so its free list stays
    // empty.
    PackSheetLayer(s, model::SheetLayerIndex{0}, Compaction::Skip);
    std::vector<int32_t> kept;
    for (const model::SheetOp& e : sheet_testing::Entries(s, 0)) kept.push_back(e.EntityIndex);
    EXPECT_EQ(kept, (std::vector<int32_t>{1, 6, 11, 16, 21}));
    EXPECT_EQ(page.Capacity, 15);
    EXPECT_EQ(page.Ops.size(), 16u);
    EXPECT_EQ(s.SheetLines.FreeHead, -1);
    PackSheetLayer(s, model::SheetLayerIndex{0}, Compaction::Run);
    EXPECT_EQ(s.SheetLines.Count, 25);  // only 3 unreferenced at the end: not trimmed
    EXPECT_EQ(FreeList(s.SheetLines).size(), 20u);
}

TEST(SheetSunpou, SlotsGrowByTenAndComeBackAfterCompaction) {
    model::SheetStore s = StoreWithPage();
    for (int32_t i = 0; i < 11; ++i) {
        int32_t d = AllocSheetSunpou(s);
        EXPECT_EQ(d, i);
        // Slot 4 gets no entry, so from there on the entries lag by one: dimension 7 is entry 6.
        if (i != 4) AppendSheetOp(s, model::SheetOpSunpou, d);
    }
    EXPECT_EQ(s.SheetSunpous.Count, 11);
    EXPECT_EQ(s.SheetSunpous.Capacity, 20);
    // Filled by hand so that the checks can see compaction empty a freed record.
    s.SheetSunpous.Records[4].ItemCount = 3;
    s.SheetSunpous.Records[4].Items.resize(3);
    CompactSheetTables(s);
    EXPECT_EQ(FreeList(s.SheetSunpous), std::vector<int32_t>{4});
    EXPECT_TRUE(s.SheetSunpous.Records[4].Items.empty());
    sheet_testing::Layer(s, 0).Ops[6].OpCode |= model::kSheetOpDeleted;  // dimension 7
    CompactSheetTables(s);
    EXPECT_EQ(FreeList(s.SheetSunpous), (std::vector<int32_t>{7, 4}));
    // Allocation takes the head of the free list before using new slots, so 7 comes first and then
    // 4.
    EXPECT_EQ(AllocSheetSunpou(s), 7);
    EXPECT_EQ(AllocSheetSunpou(s), 4);
    EXPECT_EQ(s.SheetSunpous.Records[4].ItemCount, 0);
}

TEST(SheetSunpou, CornersFollowTheAngle) {
    model::SheetStore s;
    int32_t d = AllocSheetSunpou(s);
    model::SheetSunpou& r = s.SheetSunpous.Records[static_cast<size_t>(d)];
    r.Origin = {1000, 2000};
    r.BoxWidth = 3000;
    r.BoxHeight = 500;
    // Without items there are no corners, even though width and height are set.
    EXPECT_TRUE(GetSheetSunpouCorners(s, d).empty());
    r.ItemCount = 1;
    // At angle 0 the width runs to x 1000 + 3000 = 4000 and the height towards smaller y, 2000 -
    // 500 = 1500. A quarter turn sends the width to y 5000 and the height to x 1500. The float
    // angle is not exactly half of pi, so the corners match only if such tiny errors are rounded
    // away.
    struct Case {
        float angle;
        std::vector<model::Point> corners;
    } cases[] = {
        {0.0f, {{1000, 2000}, {4000, 2000}, {4000, 1500}, {1000, 1500}}},
        {static_cast<float>(std::numbers::pi / 2), {{1000, 2000}, {1000, 5000}, {1500, 5000}, {1500, 2000}}},
    };
    for (const Case& c : cases) {
        r.Angle = c.angle;
        EXPECT_EQ(GetSheetSunpouCorners(s, d), c.corners);
    }
}

}  // namespace
