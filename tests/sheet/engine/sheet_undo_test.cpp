/*
 * Checks the single undo point of a sheet page, which is kept as a copy in a layer of its own.
 * Undoing swaps the page with that copy, so a second undo acts as a redo. Saving again replaces
 * the copy, and clearing releases it along with its entities.
 */
#include "sheet/engine/sheet_undo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using sheet_testing::Layer;

// The texts the current page shows, in order.
std::vector<std::string> PageTexts(const model::SheetStore& s) {
    std::vector<std::string> out;
    for (const model::SheetOp& e : sheet_testing::Entries(s, s.CurSheetLayer))
        out.push_back(s.SheetTexts.Records.at(static_cast<size_t>(e.EntityIndex)).Text);
    return out;
}

int LayersNamed(const model::SheetStore& s, std::string_view name) {
    // Slots with a UseCount of 0 are passed over, so a released layer does not count even if its
    // name is still there.
    int n = 0;
    for (model::SheetLayerIndex i{0}; i.value() < s.LayerTable.Count; ++i)
        n += s.LayerTable.At(i).UseCount > 0 && s.LayerTable.At(i).Name == name;
    return n;
}

TEST(SheetUndo, UndoSwapsWithTheSavePointEachTime) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    model::SheetLayerIndex page = s.CurSheetLayer;
    Layer(s, page).Flags = model::kSheetLayerVisible;
    AddSheetText(s, {0, 0}, {1, 1}, "before", {"f", 9}, 0, 0);
    UndoSheet(s);  // no undo point: nothing
    EXPECT_EQ(PageTexts(s), std::vector<std::string>{"before"});

    SaveSheetUndoPoint(s);
    Layer(s, page).Scale = 0.5f;
    AddSheetText(s, {0, 0}, {1, 1}, "edit", {"f", 9}, 0, 0);
    const std::vector<std::string> saved{"before"}, edited{"before", "edit"};
    // The scale travels with the contents in the swap, while the page's name and flags stay with
    // the page.
    struct Step {
        const std::vector<std::string>& texts;
        float scale;
    } steps[] = {{saved, 1.0f}, {edited, 0.5f}, {saved, 1.0f}};
    for (const Step& step : steps) {
        UndoSheet(s);
        EXPECT_EQ(PageTexts(s), step.texts);
        EXPECT_EQ(Layer(s, page).Scale, step.scale);
        EXPECT_EQ(Layer(s, page).Name, "page");
        EXPECT_EQ(Layer(s, page).Flags, model::kSheetLayerVisible);
        EXPECT_EQ(LayersNamed(s, kSheetUndoLayer), 1);
        EXPECT_EQ(LayersNamed(s, kSheetUndoWorkLayer), 0);
    }
}

TEST(SheetUndo, ANewPointFreesTheOldOneAndClearingDropsIt) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    AddSheetText(s, {0, 0}, {1, 1}, "a", {"f", 9}, 0, 0);
    SaveSheetUndoPoint(s);
    EXPECT_EQ(s.SheetTexts.Count, 2);
    SaveSheetUndoPoint(s);
    // The new copy is made before the old one is freed: it takes index 2, then index 1 goes on the
    // free list, and Count stays 3.
    EXPECT_EQ(sheet_testing::FreeList(s.SheetTexts), std::vector<int32_t>{1});
    EXPECT_EQ(s.SheetTexts.Count, 3);
    EXPECT_TRUE(HasSheetUndo(s));

    ClearSheetUndo(s);
    EXPECT_FALSE(HasSheetUndo(s));
    // With both copies gone, the free records at the end are cut off and Count falls back to the
    // one text on the page.
    EXPECT_EQ(s.SheetTexts.Count, 1);
    ClearSheetUndo(s);  // none to drop: made and released at once
    EXPECT_FALSE(HasSheetUndo(s));

    // Saving needs a current page; without one a check ends the process, hence the death test.
    model::SetCurSheetLayer(s, model::kNoSheetLayer);
    EXPECT_DEATH(SaveSheetUndoPoint(s), "check failed");
}

}  // namespace
