// An entry of the scale list sets the window's and the current layer's scale, and redraws.
#include "sheet/editor/sheet_scale_list.h"

#include <gtest/gtest.h>

#include "sheet_window_fixture.h"

namespace {

TEST(SheetScaleList, AnEntrySetsTheScalesAndRedraws) {
    sheet_editor_testing::SheetWindowFixture f;
    ASSERT_TRUE(sheet_editor::SelectScaleEntry(f.w, 200));
    EXPECT_EQ(f.state.job.SheetScale, 1.0f / 200);
    EXPECT_EQ(f.plan.sheet.LayerTable.At(f.page).Scale, 1.0f / 200);
    EXPECT_EQ(f.view.redraws, 1);
    ASSERT_TRUE(sheet_editor::SelectScaleEntry(f.w, 0));
    EXPECT_EQ(f.state.job.SheetScale, 1.0f / 200);
    EXPECT_EQ(f.view.redraws, 1);
}

}  // namespace
