// The Display menu: the zoom items by the zoom, the floor check marks, and the two switches kept per
// user as "-1" and "0".
#include "shell/display_menu.h"

#include <gtest/gtest.h>

#include "editor/command_keys.h"
#include "editor/editor_state.h"
#include "plan_window_fixture.h"
#include "shell/command_keys.h"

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

// The Edit menu's underlay items run the underlay's commands: a finished edit shows the underlay with
// the Display item checked (which then switches it off again), and the site plan's goes on to the
// exterior ribbon and its box input.
TEST(DisplayMenu, AFinishedUnderlayEditShowsTheUnderlayAndTheSitePlanGoesOnToExteriorBoxes) {
    struct Case {
        const char* name;
        std::string_view item;
        bool finished;
        bool exterior;
    };
    const Case cases[] = {
        {"site plan finished", editor::keys::kMnuEdit_Shitaes_0, true, true},
        {"floor finished", editor::keys::kMnuEdit_Shitaes_1, true, false},
        {"site plan cancelled", editor::keys::kMnuEdit_Shitaes_0, false, false},
    };
    for (const Case& c : cases) {
        PlanWindowFixture f;
        f.editor.plugins = &f.run.plugins;
        shell::PlanUnderlayDisplay display(f.window);
        f.run.plugins.Lend<editor::UnderlayDisplay>(&display);
        f.planView.underlayFinished = c.finished;
        f.editor.CurState = editor::EditorState::StateSelect;
        f.editor.CurKai = model::kFloor2;
        EXPECT_TRUE(editor::RunPlugged(f.editor, c.item)) << c.name;
        EXPECT_TRUE(f.planView.Logged(c.item == editor::keys::kMnuEdit_Shitaes_0 ? "underlay editor '' 0"
                                                                                 : "underlay editor '' 2"))
            << c.name;
        EXPECT_EQ(f.window.ShitaeDispFlag, c.finished) << c.name;
        EXPECT_EQ(f.planView.ItemChecked(shell::keys::kMnuDisp_Shitae), c.finished) << c.name;
        EXPECT_EQ(f.planView.Logged("mode ribbon 3"), c.exterior) << c.name;
        EXPECT_EQ(f.editor.CurState,
                  c.exterior ? editor::EditorState::StateGaikouBox : editor::EditorState::StateSelect)
            << c.name;
        EXPECT_EQ(f.view.log.back(), "DrawZumen") << c.name;
        if (!c.finished) continue;
        shell::mnuDisp_Shitae_Click(f.window);
        EXPECT_FALSE(f.window.ShitaeDispFlag) << c.name;
        EXPECT_FALSE(f.planView.ItemChecked(shell::keys::kMnuDisp_Shitae)) << c.name;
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
