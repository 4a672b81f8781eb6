/*
 * Checks two things about a layer: its place within a book, and whether its entries are
 * consistent. The consistency check walks the entries from the first one, stepping over groups by
 * their member counts, and gives the first entry that fails together with the stray members met so
 * far. A default result means that nothing was found, and -1 stands for no failed entry.
 */
#include "sheet/engine/sheet_page_numbers.h"

#include <gtest/gtest.h>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_layer_check.h"
#include "sheet/engine/sheet_op_flags.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet_edit_fixture.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using namespace sheet_testing;

TEST(SheetPageNumbers, PlaceOfTheCurrentLayerInItsBook) {
    model::SheetStore s = StoreWithPage();
    model::SheetLayerIndex loose = s.CurSheetLayer;
    model::SheetBookIndex book = GetSheetBook(s, "平面図");
    auto second = model::NewSheetLayer(s, "平面図:ページ2");
    auto third = model::NewSheetLayer(s, "平面図:ページ3");
    AddSheetPage(s, book, second);
    AddSheetPage(s, book, third);

    // Page numbers count from 0, so the third page is 2 of 3. The book already has its first page
    // before the two are added. A layer in no book, or no layer, gives 0 and 0.
    struct Case {
        model::SheetLayerIndex layer;
        int16_t pageNo, pageCount;
    } cases[] = {{third, 2, 3}, {second, 1, 3}, {loose, 0, 0}, {model::kNoSheetLayer, 0, 0}};
    for (const Case& c : cases) {
        model::SetCurSheetLayer(s, c.layer);
        EXPECT_EQ(GetSheetPageNo(s).value(), c.pageNo) << c.layer;
        EXPECT_EQ(GetSheetPageCount(s), c.pageCount) << c.layer;
    }
}

TEST(SheetLayerCheck, StopsAtTheFirstInconsistentEntry) {
    model::SheetStore s = StoreWithPage();
    PutLine(s, {0, 0}, {1, 1});
    model::SheetEntryIndex bad = PutLine(s, {0, 0}, {1, 1});
    EXPECT_EQ(CheckSheetLayer(s, s.CurSheetLayer), SheetLayerCheck{});
    PutLine(s, {0, 0}, {1, 1}, kMem);                  // a stray member the walk does not reach
    EntryOf(s, bad).EntityIndex = s.SheetLines.Count;  // one past the table
    EXPECT_EQ(CheckSheetLayer(s, s.CurSheetLayer), (SheetLayerCheck{bad.value(), {}}));

    // The index is valid again, so the deleted mark alone makes the entry fail.
    EntryOf(s, bad).EntityIndex = s.SheetLines.Count - 1;
    EntryOf(s, bad).OpCode |= model::kSheetOpDeleted;  // not yet packed away
    EXPECT_EQ(CheckSheetLayer(s, s.CurSheetLayer), (SheetLayerCheck{bad.value(), {}}));

    auto unused = model::NewSheetLayer(s, "free");
    model::ReleaseSheetLayer(s, unused);
    EXPECT_EQ(CheckSheetLayer(s, unused), SheetLayerCheck{});
}

// The header at entry 1 counts 6 entries, nested ones included: the line at 2, the header at 3,
// its three members at 4 to 6, and the line at 7. That leaves entries 0 and 8 as strays, which are
// noted without failing the layer.
TEST(SheetLayerCheck, FollowsGroupDepthsAndNotesStrayMembers) {
    model::SheetStore s = StoreWithPage();
    PutLine(s, {0, 0}, {1, 1}, kMem);  // stray, before any group
    PutHeader(s, 6);
    PutLine(s, {0, 0}, {1, 1}, kMem);
    PutHeader(s, 3, kMem);
    for (int i = 0; i < 4; ++i) PutLine(s, {0, 0}, {1, 1}, kMem);  // three nested, then the outer's last
    PutLine(s, {0, 0}, {1, 1}, kMem);                              // past the outer group
    PutLine(s, {0, 0}, {1, 1});
    EXPECT_EQ(CheckSheetLayer(s, s.CurSheetLayer), (SheetLayerCheck{-1, {0, 8}}));
}

TEST(SheetLayerCheck, NestingBeyondWhatAStoredSheetHoldsFails) {
    model::SheetStore s = StoreWithPage();
    // Both loops run once more than the limit. The headers are entries 0 up to the limit, so the
    // innermost header is the one that fails.
    for (int i = 0; i <= kSheetMaxGroupDepth; ++i) BeginSheetGroup(s);
    PutLine(s, {0, 0}, {1, 1}, kMem);
    for (int i = 0; i <= kSheetMaxGroupDepth; ++i) EndSheetGroup(s);
    EXPECT_EQ(CheckSheetLayer(s, s.CurSheetLayer).failedEntry, kSheetMaxGroupDepth);
}

}  // namespace
