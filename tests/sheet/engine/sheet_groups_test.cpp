/*
 * Exercises grouping on a flat list, where a header's count covers all entries below it, nested
 * headers included, and members carry only a flag. Most tests build a list by hand, run one
 * operation and compare the list's text picture. Entry numbers in the expectations are positions
 * in that list, so adding or moving a builder call shifts them. Deleting only marks an entry, and
 * positions hold until the layer is packed.
 */
#include "sheet/engine/sheet_groups.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/run_time_error.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_op_flags.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet_edit_fixture.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using namespace sheet_testing;
using model::Point;

// Lines 0-4, then group 5 of five members whose first member 6 heads a group of 7 and 8, then the
// members 9 and 10, then line 11 outside.
model::SheetStore NestedExample() {
    model::SheetStore s = StoreWithPage();
    for (int i = 0; i < 5; ++i) PutLine(s, {i, 0}, {i, 1});
    // The count 5 covers entries 6 to 10, and the next header's count 2 covers 7 and 8. The member
    // flag does not say which group an entry is in; only the counts do.
    PutHeader(s, 5);
    PutHeader(s, 2, kMem);
    for (int i = 7; i <= 10; ++i) PutLine(s, {i, 0}, {i, 1}, kMem);
    PutLine(s, {11, 0}, {11, 1});
    return s;
}

TEST(SheetGroups, RangesOfTheNestedExample) {
    model::SheetStore s = NestedExample();
    // A range is the first entry and a length that includes the header, so {5, 6} is header 5 with
    // its five members. Entries outside any group, even -1 and 12 beyond the list, give a range of
    // one.
    struct Case {
        int16_t entry;
        bool inGroup;
        SheetRange outermost;
    } cases[] = {{5, true, {5, 6}},  {6, true, {5, 6}},    {8, true, {5, 6}},    {10, true, {5, 6}},
                 {4, false, {4, 1}}, {11, false, {11, 1}}, {-1, false, {-1, 1}}, {12, false, {12, 1}}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsSheetGroupEntry(s, model::SheetEntryIndex{c.entry}), c.inGroup) << c.entry;
        EXPECT_EQ(GetSheetGroupRange(s, model::SheetEntryIndex{c.entry}), c.outermost) << c.entry;
    }

    // The level count is passed in and the unused rest comes back. From entry 9 with 5 levels,
    // header 6 uses one and header 5 another; 5 holds the entry, so the search stops with 3 left.
    struct LevelCase {
        int16_t entry;
        int16_t levels;
        SheetRange range;
        int16_t levelsAfter;
    } levelCases[] = {
        {6, 1, {6, 3}, 0},                       // a header gives its own group
        {8, 1, {6, 3}, 0},   {9, 1, {6, 3}, 0},  // the nearest header, though its group ends before 9
        {9, 2, {5, 6}, 0},   {9, 5, {5, 6}, 3},  // stops at the first group holding the entry
        {11, 3, {11, 1}, 3},
    };
    for (const LevelCase& c : levelCases) {
        int16_t levels = c.levels;
        EXPECT_EQ(GetSheetGroupRangeEx(s, model::SheetEntryIndex{c.entry}, levels), c.range)
            << c.entry << "/" << c.levels;
        EXPECT_EQ(levels, c.levelsAfter) << c.entry << "/" << c.levels;
    }
}

TEST(SheetGroups, UngroupDissolvesOneLevel) {
    model::SheetStore s = NestedExample();
    SelectSheetElement(s, model::SheetEntryIndex{9}, OnOff::On);
    UngroupSheetGroup(s, model::SheetEntryIndex{8});
    EXPECT_EQ(Picture(s), "L L L L L G5x G2 L* L* Ls L L");
    EXPECT_EQ(GetSheetGroupRange(s, model::SheetEntryIndex{8}), (SheetRange{6, 3}));
    UngroupSheetGroup(s, model::SheetEntryIndex{11});  // not in a group
    EXPECT_EQ(Picture(s), "L L L L L G5x G2 L* L* Ls L L");
}

TEST(SheetGroups, UngroupSelectionLeavesDeletedHeadersUntilThePack) {
    model::SheetStore s = StoreWithPage();
    PutHeader(s, 1, kSel);
    PutLine(s, {0, 0}, {1, 1}, kMem | kSel);
    PutHeader(s, 2);
    PutLine(s, {0, 0}, {1, 1}, kMem);
    PutLine(s, {0, 0}, {1, 1}, kMem);
    PutHeader(s, 3, kSel);
    PutHeader(s, 1, kMem | kSel);
    PutLine(s, {0, 0}, {1, 1}, kMem | kSel);
    PutLine(s, {0, 0}, {1, 1}, kMem | kSel);
    // Only the selected outer groups go. The unselected G2 stays whole, and the G1 nested in G3
    // becomes an outer group that keeps its own member.
    UngroupSheetSelection(s);
    EXPECT_EQ(Picture(s), "G1sx Ls G2 L* L* G3sx G1s L*s Ls");
    PackSheetLayer(s, s.CurSheetLayer, Compaction::Skip);
    EXPECT_EQ(Picture(s), "Ls G2 L* L* G1s L*s Ls");
}

TEST(SheetGroups, GroupingMovesTheSelectionIntoANewGroupAtTheEnd) {
    model::SheetStore s = StoreWithPage();
    PutArea(s, {0, 0}, {1, 1});
    model::SheetEntryIndex line = PutLine(s, {0, 0}, {1, 1}, kSel);
    EntryOf(s, line).AttrCode = 7;
    PutArea(s, {0, 0}, {1, 1});
    PutText(s, {0, 0}, {1, 1}, kSel);
    PutSunpou(s, {0, 0}, 100, 10, 0, kSel);
    PutArea(s, {0, 0}, {1, 1});
    ASSERT_TRUE(GroupSheetSelection(s));
    // The line and the text move behind the new header in their old order, while the dimension
    // stays outside, still selected.
    EXPECT_EQ(Picture(s), "A A Ds A G2s L*s T*s");
    // Entry 5 is the moved line, which has kept its attribute.
    EXPECT_EQ(EntryOf(s, 5).AttrCode, 7);

    // A selected group goes in whole, with its own structure.
    model::SheetStore t = StoreWithPage();
    PutHeader(t, 2, kSel);
    PutLine(t, {0, 0}, {1, 1}, kMem | kSel);
    PutLine(t, {0, 0}, {1, 1}, kMem | kSel);
    PutLine(t, {0, 0}, {1, 1});
    PutLine(t, {0, 0}, {1, 1}, kSel);
    ASSERT_TRUE(GroupSheetSelection(t));
    // 4 is the old header, its two lines and the single line.
    EXPECT_EQ(Picture(t), "L G4s G2*s L*s L*s L*s");

    model::SheetStore none = StoreWithPage();
    PutLine(none, {0, 0}, {1, 1});
    ASSERT_TRUE(GroupSheetSelection(none));
    EXPECT_EQ(Picture(none), "L");
}

// A group nested depth levels deep around one line, all selected.
model::SheetStore NestedTo(int depth) {
    model::SheetStore s = StoreWithPage();
    for (int i = 0; i < depth; ++i) BeginSheetGroup(s);
    // The builder overwrites the entry's flags, so the member flag has to be given again here or
    // the line would fall out of its group.
    PutLine(s, {0, 0}, {1, 1}, kMem);
    for (int i = 0; i < depth; ++i) EndSheetGroup(s);
    SelectAllSheetLayer(s, s.CurSheetLayer);
    return s;
}

TEST(SheetGroups, GroupingRefusesNestingAStoredSheetCannotHold) {
    // Grouping adds one level around the selection, so a depth one below the limit just fits and a
    // depth at the limit must be refused with the list unchanged.
    model::SheetStore fits = NestedTo(kSheetMaxGroupDepth - 1);
    ASSERT_TRUE(GroupSheetSelection(fits));
    EXPECT_EQ(SheetGroupNestingDepth(Entries(fits, fits.CurSheetLayer)), kSheetMaxGroupDepth);

    model::SheetStore deep = NestedTo(kSheetMaxGroupDepth);
    const std::string before = Picture(deep);
    EXPECT_FALSE(GroupSheetSelection(deep));
    EXPECT_EQ(Picture(deep), before);
    EXPECT_FALSE(deep.GroupBuilding);
}

TEST(SheetGroups, GroupingOnAFullListLeavesNoGroupOpen) {
    model::SheetStore s = StoreWithPage();
    // Every thousandth line is selected, 33 in all. With the header, 34 new entries would need
    // positions up to 32773, past the 32767 an int16_t can hold, so the grouping fails part way.
    for (int i = 0; i < 32740; ++i) PutLine(s, {0, 0}, {1, 1}, i % 1000 == 0 ? kSel : 0);
    EXPECT_THROW(GroupSheetSelection(s), platform::RunTimeError);
    EXPECT_FALSE(s.GroupBuilding);
    // What was moved is a whole group; nothing is marked deleted or left behind.
    EXPECT_EQ(SheetGroupNestingDepth(Entries(s, s.CurSheetLayer)), 1);
    for (const model::SheetOp& e : Entries(s, s.CurSheetLayer)) EXPECT_FALSE(e.IsDeleted());
    // Moved lines leave the total as it was; only the new header adds one.
    EXPECT_EQ(Layer(s, s.CurSheetLayer).Count, 32740 + 1);
}

TEST(SheetGroups, CountsAndLookupsByAttribute) {
    model::SheetStore s = StoreWithPage();
    PutHeader(s, 1, 0, 9);
    PutLine(s, {0, 0}, {1, 1}, kMem);
    model::SheetEntryIndex gone = PutHeader(s, 1, kSel, 9);
    // Marking the header by hand leaves its selected member at 3 without a live header, which the
    // count below includes as an element of its own.
    EntryOf(s, gone).OpCode |= model::kSheetOpDeleted;
    PutLine(s, {0, 0}, {1, 1}, kMem | kSel);
    PutHeader(s, 3, kSel, 9);
    PutHeader(s, 1, kMem | kSel, 4);
    PutLine(s, {0, 0}, {1, 1}, kMem | kSel);
    PutLine(s, {0, 0}, {1, 1}, kMem | kSel);
    PutLine(s, {0, 0}, {1, 1}, kSel);
    PutHeader(s, 0, kSel, 4);

    EXPECT_EQ(CountSelectedSheetGroups(s), 3);  // the group at 4, the last header, and the member at 3
    // The header at 0 is not selected and the one at 2 is deleted, so 4 is the first match.
    EXPECT_EQ(FindSelectedSheetGroup(s, 9), model::SheetEntryIndex{4});
    EXPECT_EQ(FindSheetGroupByAttr(s, 9, 0, 0, model::SheetEntryIndex{1}), model::SheetEntryIndex{4});
    EXPECT_EQ(FindSheetGroupByAttr(s, 4, 0, 0, model::SheetEntryIndex{0}),
              model::SheetEntryIndex{5});  // nested headers count too
    // Both headers with attribute 4 are selected, so the flag passed here shuts entries out rather
    // than asking for them.
    EXPECT_EQ(FindSheetGroupByAttr(s, 4, kSel, 0, model::SheetEntryIndex{0}), model::kNoSheetEntry);
}

TEST(SheetGroups, SubGroupsAndLinesComeFromTheMembersOnly) {
    model::SheetStore s = StoreWithPage();
    PutHeader(s, 5);
    PutLine(s, {0, 0}, {100, 0}, kMem);
    PutHeader(s, 1, kMem, 3);
    PutLine(s, {100, 0}, {100, 50}, kMem);
    PutLine(s, {100, 50}, {0, 50}, kMem);
    PutLine(s, {0, 50}, {0, 0}, kMem);
    PutHeader(s, 1, 0, 8);
    PutLine(s, {7, 7}, {8, 8}, kMem);

    // The nested group's line at 3 contributes too. Shared corners appear once, and the last
    // line's return to (0, 0) is not repeated.
    EXPECT_EQ(GetSheetGroupLines(s, model::SheetEntryIndex{0}),
              (std::vector<Point>{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    // Any member can stand for its group; the search is not limited to what follows entry 1 as a
    // header.
    EXPECT_EQ(FindSheetSubGroup(s, model::SheetEntryIndex{1}, 3), model::SheetEntryIndex{2});
    EXPECT_EQ(FindSheetSubGroup(s, model::SheetEntryIndex{0}, 8),
              model::kNoSheetEntry);  // the header after the group is not a member
    EXPECT_EQ(FindSheetSubGroup(s, model::SheetEntryIndex{7}, 3), model::kNoSheetEntry);
    // The list ends at entry 7, so 8 is out of range and yields no points.
    EXPECT_TRUE(GetSheetGroupLines(s, model::SheetEntryIndex{8}).empty());
}

}  // namespace
