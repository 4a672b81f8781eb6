/*
 * Runs the selection, chain and extent functions on small hand-built layers and reads the outcome
 * back as counts, ranges, boxes or a Picture string. Each test starts from StoreWithPage, and an
 * entry's number is its place in the order of the Put calls. In a Picture, L, A and G stand for
 * line, area and group header, followed by * for a group member, s for selected and x for deleted.
 * A group is a header with its member count and the members after it, while a chain is a run of
 * neighbours tied by a flag.
 */
#include "sheet/engine/sheet_selection.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/geometry/geometry_boxes.h"
#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_op_flags.h"
#include "sheet_edit_fixture.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using namespace sheet_testing;
using model::Point;

// Set on an entry that is tied to the one after it, so the last entry of a chain goes without it.
constexpr int16_t kChained = model::kSheetOpChained;

TEST(SheetSelection, GroupsAreFoundAndCountedOnceThroughTheirHeader) {
    model::SheetStore s = StoreWithPage();
    PutLine(s, {0, 0}, {1, 1}, kMem | kSel);  // a member no selected header speaks for
    PutHeader(s, 4, kSel);
    for (int i = 0; i < 4; ++i) PutLine(s, {0, 0}, {1, 1}, kMem | kSel);
    PutLine(s, {0, 0}, {1, 1}, kSel);
    // The three are the stray member, the header with its four members taken as one, and the last
    // line.
    EXPECT_EQ(CountSheetSelection(s), 3);
    EXPECT_EQ(GetFirstSheetSelection(s), model::SheetEntryIndex{0});

    model::SheetStore t = StoreWithPage();
    PutHeader(t, 2);
    PutLine(t, {0, 0}, {1, 1}, kMem | kSel);
    PutLine(t, {0, 0}, {1, 1}, kMem);
    model::SheetEntryIndex gone = PutLine(t, {0, 0}, {1, 1}, kSel);
    EntryOf(t, gone).OpCode |= model::kSheetOpDeleted;
    // Entry 1 is selected but its header is not, and the other selected line is deleted, so
    // neither is found or counted.
    EXPECT_EQ(GetFirstSheetSelection(t), model::kNoSheetEntry);
    EXPECT_EQ(CountSheetSelection(t), 0);
}

TEST(SheetSelection, SingleEntriesIgnoreIndicesOutsideTheList) {
    model::SheetStore s = StoreWithPage();
    PutLine(s, {0, 0}, {1, 1});
    model::SheetEntryIndex gone = PutLine(s, {0, 0}, {1, 1});
    EntryOf(s, gone).OpCode |= model::kSheetOpDeleted;
    // The list holds entries 0 and 1. No entry, one past the end (2) and far past it (5) must all
    // leave the picture alone.
    SelectSheetElement(s, model::kNoSheetEntry, OnOff::On);
    SelectSheetElement(s, model::SheetEntryIndex{2}, OnOff::On);
    ToggleSheetElement(s, model::SheetEntryIndex{5});
    EXPECT_EQ(Picture(s), "L Lx");
    ToggleSheetElement(s, model::SheetEntryIndex{0});
    EXPECT_EQ(Picture(s), "Ls Lx");
    SelectSheetElement(s, model::SheetEntryIndex{0}, OnOff::Off);
    SelectAllSheetLayer(s, s.CurSheetLayer);
    // Selecting the whole layer marks the deleted entry too, and the clearing below takes that
    // mark off again.
    EXPECT_EQ(Picture(s), "Ls Lsx");
    UnselectSheetLayer(s, model::kNoSheetLayer);
    ClearSheetSelection(s);
    EXPECT_EQ(Picture(s), "L Lx");
}

TEST(SheetSelection, FindNextSelectedOpVisitsEachOnce) {
    model::SheetStore s = StoreWithPage();
    PutLine(s, {0, 0}, {1, 1}, kSel);
    PutArea(s, {0, 0}, {1, 1}, kSel);
    PutLine(s, {0, 0}, {1, 1});
    PutHeader(s, 1, kSel);
    PutLine(s, {0, 0}, {1, 1}, kSel | kMem);
    // Each call searches from `start` and moves it past the hit, which is what lets the loop end.
    // The area, the unselected line and the selected header are passed over, while the member at 4
    // is found in its own right and leaves `start` at 5.
    model::SheetEntryIndex start{0};
    std::vector<int16_t> found;
    for (model::SheetEntryIndex e = FindNextSelectedOp(s, model::SheetOpLine, start);
         e != model::kNoSheetEntry; e = FindNextSelectedOp(s, model::SheetOpLine, start))
        found.push_back(e.value());
    EXPECT_EQ(found, (std::vector<int16_t>{0, 4}));
    EXPECT_EQ(start.value(), 5);
}

TEST(SheetSelection, WindowSelectsWhatLiesWhollyInsideWithRightAndBottomOutside) {
    // The line ends at (100, 50). A window ending there misses it, one ending at (101, 51) takes
    // it, and the order of the corners makes no difference. The left and top edges count as
    // inside, so starting at x 0 works and x 1 does not.
    struct Case {
        Point corner1, corner2;
        const char* picture;
    } cases[] = {
        {{0, 0}, {100, 50}, "L"},
        {{0, 0}, {101, 51}, "Ls"},
        {{101, 51}, {0, 0}, "Ls"},
        {{1, 0}, {101, 51}, "L"},
    };
    for (const Case& c : cases) {
        model::SheetStore s = StoreWithPage();
        PutLine(s, {0, 0}, {100, 50});
        SelectSheetWindow(s, c.corner1, c.corner2);
        EXPECT_EQ(Picture(s), c.picture) << c.corner2.x;
    }
}

TEST(SheetSelection, WindowTogglesGroupsAndChainsWhole) {
    model::SheetStore s = StoreWithPage();
    PutHeader(s, 2);
    PutLine(s, {0, 0}, {10, 10}, kMem);
    PutLine(s, {0, 0}, {500, 10}, kMem);  // sticks out
    PutHeader(s, 2);
    PutLine(s, {0, 0}, {10, 10}, kMem);
    PutArea(s, {5, 5}, {20, 20}, kMem);
    // Two flagged lines and the unflagged one after them form a single chain of three.
    PutLine(s, {0, 0}, {10, 0}, kChained);
    PutLine(s, {10, 0}, {10, 10}, kChained);
    PutLine(s, {10, 10}, {0, 10});
    model::SheetEntryIndex gone = PutLine(s, {0, 0}, {1, 1});
    EntryOf(s, gone).OpCode |= model::kSheetOpDeleted;

    SelectSheetWindow(s, {-1, -1}, {100, 100});
    // The member reaching x 500 keeps its whole group out, including the line that fits. The
    // second group changes together with its header, and the deleted line stays as it was.
    EXPECT_EQ(Picture(s), "G2 L* L* G2s L*s A*s Ls Ls Ls Lx");
    SelectSheetWindow(s, {-1, -1}, {100, 100});  // a second drag deselects
    EXPECT_EQ(Picture(s), "G2 L* L* G2 L* A* L L L Lx");
}

TEST(SheetSelection, ChainRangesFromAnyEntry) {
    model::SheetStore s = StoreWithPage();
    for (int i = 0; i < 3; ++i) PutLine(s, {0, 0}, {1, 1});
    PutLine(s, {0, 0}, {1, 0}, kChained);
    PutText(s, {0, 0}, {1, 1}, kChained);
    PutLine(s, {0, 0}, {1, 0}, kChained);
    PutLine(s, {0, 0}, {1, 0});
    PutLine(s, {0, 0}, {1, 1});
    // A range is the first entry and a length, so entries 3 to 6 give {3, 4} from wherever the
    // question starts. Entry 6 has no flag but belongs because entry 5 has one. Outside a chain
    // the answer is the entry itself with length 1, even for -1.
    struct Case {
        int16_t entry;
        bool chained;
        SheetRange range;
    } cases[] = {{3, true, {3, 4}},  {4, true, {3, 4}},  {5, true, {3, 4}},   {6, true, {3, 4}},
                 {7, false, {7, 1}}, {2, false, {2, 1}}, {-1, false, {-1, 1}}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsSheetElementChained(s, model::SheetEntryIndex{c.entry}), c.chained) << c.entry;
        EXPECT_EQ(GetSheetChainRange(s, model::SheetEntryIndex{c.entry}), c.range) << c.entry;
    }
    // The counts are added to what is passed in: 1 plus the chain's three lines makes 4, and its
    // text makes 1. The second call adds nothing, as entry 7 is in no chain.
    int16_t lines = 1, texts = 0;
    CountSheetChainKinds(s, model::SheetEntryIndex{5}, lines, texts);
    CountSheetChainKinds(s, model::SheetEntryIndex{7}, lines, texts);
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(texts, 1);

    // A deleted entry stops the walk back but not the walk forward.
    EntryOf(s, 4).OpCode |= model::kSheetOpDeleted;
    // From 6 the walk back reaches 5 and stops at the deleted 4, giving {5, 2}. From 3 the walk
    // forward passes through 4 and still counts it, giving {3, 4}.
    EXPECT_EQ(GetSheetChainRange(s, model::SheetEntryIndex{6}), (SheetRange{5, 2}));
    EXPECT_EQ(GetSheetChainRange(s, model::SheetEntryIndex{3}), (SheetRange{3, 4}));

    // Here the chain fills the list, so the walks have to stop at its first and last entry.
    model::SheetStore two = StoreWithPage();
    PutLine(two, {0, 0}, {1, 1}, kChained);
    PutLine(two, {0, 0}, {1, 1});
    EXPECT_EQ(GetSheetChainRange(two, model::SheetEntryIndex{1}), (SheetRange{0, 2}));
    EXPECT_EQ(GetSheetChainRange(two, model::SheetEntryIndex{0}), (SheetRange{0, 2}));
}

TEST(SheetSelection, Extents) {
    model::SheetStore s = StoreWithPage();
    // With nothing selected the box is inside out, so the first real extent can replace both
    // corners. The maximum starts one above the lowest int32_t.
    model::BoundingBox none = GetSheetSelectionExtent(s);
    EXPECT_EQ(none.min, (Point{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}));
    EXPECT_EQ(none.max, (Point{-2147483647, -2147483647}));

    // An empty layer leaves the caller's box untouched, so a caller who wants the layer alone
    // passes a fresh box, as further down.
    model::BoundingBox kept{{1, 2}, {3, 4}};
    GetSheetLayerExtent(s, s.CurSheetLayer, kept);
    EXPECT_EQ(kept.min, (Point{1, 2}));
    EXPECT_EQ(kept.max, (Point{3, 4}));

    PutLine(s, {10, 20}, {30, 5}, kSel);
    PutHeader(s, 2);
    PutArea(s, {0, 0}, {5, 5}, kMem);
    PutPolygon(s, {{-5, 0}, {0, 40}, {5, 0}}, model::kSheetPolyClosed, kMem);
    PutSunpou(s, {1000, 2000}, 3000, 500, 0);
    model::SheetEntryIndex gone = PutArea(s, {-900, -900}, {0, 0});
    EntryOf(s, gone).OpCode |= model::kSheetOpDeleted;

    // The line's corners are sorted and its maximum lies one beyond it: 30 + 1 and 20 + 1.
    model::BoundingBox selection = GetSheetSelectionExtent(s);
    EXPECT_EQ(selection.min, (Point{10, 5}));
    EXPECT_EQ(selection.max, (Point{31, 21}));

    // Entry 3 is the polygon, so the group is found from a member and not only from its header.
    // Unlike the line, the polygon adds nothing to its maximum.
    model::BoundingBox group = GetSheetGroupExtent(s, model::SheetEntryIndex{3});
    EXPECT_EQ(group.min, (Point{-5, 0}));
    EXPECT_EQ(group.max, (Point{5, 40}));

    model::BoundingBox layer = model::InitBoundingBox();
    GetSheetLayerExtent(s, s.CurSheetLayer, layer);
    // The deleted area at -900 plays no part. The right edge comes from the last live entry, 1000
    // + 3000.
    EXPECT_EQ(layer.min, (Point{-5, 0}));
    EXPECT_EQ(layer.max, (Point{4000, 2000}));

    EXPECT_EQ(RectToPoints({1, 2, 3, 4}), (std::array<Point, 4>{{{1, 2}, {3, 2}, {3, 4}, {1, 4}}}));
}

}  // namespace
