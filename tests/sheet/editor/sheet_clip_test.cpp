// The window's own clipboard "clip": copies that outlive the selection, pastes at the view's top-left
// corner, and cut with its undo.
#include "sheet/editor/sheet_clip.h"

#include <gtest/gtest.h>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"

namespace {

// Checks copy, cut and paste through a clipboard that is itself a layer of the sheet, found by
// kClipLayer. ClipCopy fills that layer from the selection and ClipPaste puts new entries on the
// page, so the tests compare the counts of both layers. Undo and selection belong to the page
// side.
struct ClipFixture : sheet_editor_testing::SheetPointerFixture {
    void Select(model::SheetEntryIndex e) { sheet::SelectSheetElement(plan.sheet, e, sheet::OnOff::On); }
    int16_t Count() const { return plan.sheet.LayerTable.At(page).Count; }
    int16_t ClipCount() const {
        return sheet::GetSheetElementCount(plan.sheet,
                                           model::FindSheetLayer(plan.sheet, sheet_editor::kClipLayer));
    }
};

TEST(SheetClip, TwoPastesGiveTwoCopiesAtTheViewsTopLeftTheSecondSelected) {
    ClipFixture f;
    f.Select(f.Line({3000, 3000}, {5000, 4000}));
    sheet_editor::ClipCopy(f.pw);
    EXPECT_EQ(f.ClipCount(), 1);
    // Copying leaves the page as it was, so there is nothing to undo.
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    // Each redraw takes the view from the scroll bars again, so it is set before each paste.
    for (int paste = 0; paste < 2; ++paste) {
        f.SetView(1.0f, 1000, 500);
        sheet_editor::ClipPaste(f.pw);
    }
    ASSERT_EQ(f.Count(), 3);
    // Entry 0 is the original. The copied line's top-left (3000, 3000) goes to the view corner
    // (1000, 500), a shift of (-2000, -2500), so its end lands on (3000, 1500).
    for (int16_t e : {int16_t{1}, int16_t{2}}) {
        const model::SheetLine& l =
            f.plan.sheet.SheetLines.Records[static_cast<size_t>(f.Op(model::SheetEntryIndex{e}).EntityIndex)];
        EXPECT_EQ(l.P1, (model::Point{1000, 500})) << e;
        EXPECT_EQ(l.P2, (model::Point{3000, 1500})) << e;
    }
    // Each paste makes a line record of its own; with a shared one, editing one copy would change
    // the other.
    EXPECT_NE(f.Op(model::SheetEntryIndex{1}).EntityIndex, f.Op(model::SheetEntryIndex{2}).EntityIndex);
    EXPECT_FALSE(f.Selected(model::SheetEntryIndex{0}));
    EXPECT_FALSE(f.Selected(model::SheetEntryIndex{1}));
    EXPECT_TRUE(f.Selected(model::SheetEntryIndex{2}));
    EXPECT_EQ(f.state.handles.HandleCount, 2);
    // The clipboard is not used up.
    EXPECT_EQ(f.ClipCount(), 1);
}

// Undo brings the page entries back without emptying the clipboard, so the cut lines can still be
// pasted.
TEST(SheetClip, CutThenUndoRestoresAndTheClipboardKeepsThem) {
    ClipFixture f;
    f.Select(f.Line({0, 0}, {1000, 0}));
    f.Select(f.Line({0, 0}, {0, 1000}));
    sheet_editor::ClipCut(f.pw);
    EXPECT_EQ(f.Count(), 0);
    sheet::UndoSheet(f.plan.sheet);
    EXPECT_EQ(f.Count(), 2);
    EXPECT_EQ(f.ClipCount(), 2);
}

// A paste before any copy must leave no undo step that does nothing. A copy with nothing selected
// must not wipe what was copied earlier.
TEST(SheetClip, CopyWithoutSelectionKeepsTheClipAndAnEmptyPasteTakesNoUndoPoint) {
    ClipFixture f;
    sheet_editor::ClipPaste(f.pw);
    EXPECT_EQ(f.Count(), 0);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    f.Select(f.Line({0, 0}, {1000, 0}));
    sheet_editor::ClipCopy(f.pw);
    sheet::ClearSheetSelection(f.plan.sheet);
    sheet_editor::ClipCopy(f.pw);
    EXPECT_EQ(f.ClipCount(), 1);
}

}  // namespace
