// The Display menu: the zoom items by the zoom, the floor check marks, and the two switches kept per
// user as "-1" and "0".
#include "shell/display_menu.h"

#include <gtest/gtest.h>

#include "plan_window_fixture.h"

namespace {

using shell_test::PlanWindowFixture;

TEST(DisplayMenu, OffersZoomingOnlyWithinItsLimitsAndChecksTheCurrentFloor) {
    struct Case {
        double zoom;
        bool zoomIn;
        bool zoomOut;
    };
    const Case cases[] = {{40, true, false}, {39.9, true, true}, {10, false, true}, {27, true, true}};
    for (const Case& c : cases) {
        PlanWindowFixture f;
        f.planView.zoom = c.zoom;
        f.editor.CurKai = model::kFloor2;
        shell::mnuDisp_Click(f.window);
        EXPECT_EQ(f.planView.ItemEnabled("mnuZoomIn"), c.zoomIn) << c.zoom;
        EXPECT_EQ(f.planView.ItemEnabled("mnuZoomOut"), c.zoomOut) << c.zoom;
        EXPECT_FALSE(f.planView.ItemChecked("mnuInputKai_1"));
        EXPECT_TRUE(f.planView.ItemChecked("mnuInputKai_2"));
        EXPECT_FALSE(f.planView.ItemChecked("mnuInputKai_3"));
    }
}

TEST(DisplayMenu, TheSwitchesAreStoredAsMinusOneAndZeroAndReadBack) {
    PlanWindowFixture f;
    f.planView.SetItemVisible("mnuTateguKosyou", false);
    shell::ReadDisplaySwitches(f.window);
    EXPECT_FALSE(f.window.gDispSunpouFlag);       // stored nowhere: off
    EXPECT_TRUE(f.window.gDispTateguKosyouFlag);  // stored nowhere: on

    shell::mnuDispSunpou_Click(f.window);
    shell::mnuTateguKosyou_Click(f.window);
    EXPECT_EQ(f.settings.Get("BRASKO2", "Zumen", "DispHeimenSunpou", "?"), "-1");
    EXPECT_EQ(f.settings.Get("BRASKO2", "Zumen", "DispTateguKosyou", "?"), "0");
    EXPECT_TRUE(f.planView.ItemChecked("mnuDispSunpou"));
    EXPECT_FALSE(f.planView.ItemChecked("mnuTateguKosyou"));

    PlanWindowFixture next;
    ASSERT_TRUE(next.settings.Save("BRASKO2", "Zumen", "DispHeimenSunpou", "-1"));
    ASSERT_TRUE(next.settings.Save("BRASKO2", "Zumen", "DispTateguKosyou", "x"));  // no number: its default
    next.planView.SetItemVisible("mnuTateguKosyou", false);
    shell::ReadDisplaySwitches(next.window);
    EXPECT_TRUE(next.window.gDispSunpouFlag);
    EXPECT_TRUE(next.window.gDispTateguKosyouFlag);

    // While the labels' item is offered, they start hidden whatever was stored.
    PlanWindowFixture offered;
    offered.planView.SetItemVisible("mnuTateguKosyou", true);
    shell::ReadDisplaySwitches(offered.window);
    EXPECT_FALSE(offered.window.gDispTateguKosyouFlag);
}

}  // namespace
