/*
 * Checks deletion and reordering on a page, with the entries read back as a string by Picture. In
 * it a letter stands for the kind, G is followed by its member count, * marks a group member, s a
 * selected entry and x a deleted one. DeleteSheetElement only marks entries, so later positions
 * stay valid, while DeleteSheetSelection removes the entries and frees their records. The later an
 * entry stands in the list, the nearer the front it is.
 */
#include "sheet/engine/sheet_delete_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_op_flags.h"
#include "sheet_edit_fixture.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using namespace sheet_testing;

constexpr int16_t kChain = model::kSheetOpChained;

TEST(SheetDeleteOrder, DeletingAnEntryTakesItsWholeGroupOrTheNextChainedEntry) {
    model::SheetStore s = StoreWithPage();
    PutLine(s, {0, 0}, {1, 1});
    // The count of 3 covers the entries after the header, nested ones included: the inner header
    // at 2, its line at 3 and the line at 4.
    PutHeader(s, 3);
    PutHeader(s, 1, kMem);
    PutLine(s, {0, 0}, {1, 1}, kMem);
    PutLine(s, {0, 0}, {1, 1}, kMem);
    PutLine(s, {0, 0}, {1, 0}, kChain);
    PutLine(s, {1, 0}, {1, 1}, kChain);
    PutLine(s, {1, 1}, {0, 1});
    DeleteSheetElement(s, model::SheetEntryIndex{3});  // a member of the nested group
    EXPECT_EQ(Picture(s), "L G3x G1*x L*x L*x L L L");
    // Entry 6 goes along with 5, as both carry the chain flag; entry 7 has no such flag and stays.
    DeleteSheetElement(s, model::SheetEntryIndex{5});
    EXPECT_EQ(Picture(s), "L G3x G1*x L*x L*x Lx Lx L");
    DeleteSheetElement(s, model::SheetEntryIndex{7});
    EXPECT_EQ(Picture(s), "L G3x G1*x L*x L*x Lx Lx Lx");
}

TEST(SheetDeleteOrder, DeletingTheSelectionPacksAndFreesTheRecords) {
    model::SheetStore s = StoreWithPage();
    PutLine(s, {0, 0}, {1, 1});
    PutLine(s, {0, 0}, {2, 2}, kSel);
    PutHeader(s, 2, kSel);
    PutText(s, {0, 0}, {1, 1}, kMem | kSel);
    PutLine(s, {0, 0}, {3, 3}, kMem | kSel);
    PutArea(s, {0, 0}, {1, 1});
    DeleteSheetSelection(s);
    EXPECT_EQ(Picture(s), "L A");
    // Line records 1 and 2 belonged to the selected line and to the group's line. Record 0 is
    // still used by the remaining entry.
    EXPECT_EQ(FreeList(s.SheetLines), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(s.SheetTexts.Count, 0);

    model::SheetStore none = StoreWithPage();
    PutLine(none, {0, 0}, {1, 1});
    DeleteSheetSelection(none);
    EXPECT_EQ(Picture(none), "L");
}

// Selected entries keep their order among themselves, and so do the others, although the selection
// starts out in two separate pieces.
TEST(SheetDeleteOrder, FrontAndBackMoveTheSelectionWhole) {
    struct Case {
        void (*move)(model::SheetStore&);
        const char* picture;
    } cases[] = {
        {BringSheetSelectionFront, "A L G2s T*s L*s Ls"},
        {SendSheetSelectionBack, "G2s T*s L*s Ls A L"},
    };
    for (const Case& c : cases) {
        model::SheetStore s = StoreWithPage();
        PutArea(s, {0, 0}, {1, 1});
        PutHeader(s, 2, kSel);
        PutText(s, {0, 0}, {1, 1}, kMem | kSel);
        PutLine(s, {0, 0}, {5, 5}, kMem | kSel);
        PutLine(s, {0, 0}, {1, 1});
        PutLine(s, {0, 0}, {6, 6}, kSel);
        // Taken before the move, this count is the index of the slot that the scratch layer will
        // use.
        const int16_t layers = s.LayerTable.Count;
        c.move(s);
        EXPECT_EQ(Picture(s), c.picture);
        EXPECT_EQ(s.LayerTable.Layers.at(static_cast<size_t>(layers)).UseCount,
                  0);  // the scratch layer is gone
        // The moved entries keep their entities.
        for (int16_t i = 0; i < sheet::CurrentSheetLayer(s).Count; ++i) {
            const model::SheetOp& e = EntryOf(s, i);
            if (e.OpCode == model::SheetOpLine) {
                EXPECT_LT(e.EntityIndex, s.SheetLines.Count);
            }
        }
    }
    model::SheetStore none = StoreWithPage();
    PutLine(none, {0, 0}, {1, 1});
    BringSheetSelectionFront(none);
    SendSheetSelectionBack(none);
    EXPECT_EQ(Picture(none), "L");
}

}  // namespace
