/*
 * Runs shell::cmdShitae on a fixture window and checks what follows when the underlay editor
 * reports finished or cancelled. The flag underlayFinished scripts the editor's result; the
 * effects are then read from the window flag, the menu check, the editor state and the two logs.
 */
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "plan_window_fixture.h"
#include "shell/command_keys.h"
#include "shell/waiting_commands.h"

namespace {

TEST(CmdShitae, AFinishedEditShowsTheUnderlayAndTheSitePlanGoesOnToExteriorBoxes) {
    struct Case {
        const char* name;
        int16_t slot;
        bool finished;
        bool shown;
        bool exterior;
    };
    const Case cases[] = {
        {"site plan finished", 0, true, true, true},
        {"floor 2 finished", 2, true, true, false},
        {"site plan cancelled", 0, false, false, false},
        {"floor 1 cancelled", 1, false, false, false},
    };
    for (const Case& c : cases) {
        shell_test::PlanWindowFixture f;
        f.editor.plugins = &f.run.plugins;
        f.planView.underlayFinished = c.finished;
        f.editor.CurState = editor::EditorState::StateSelect;
        shell::cmdShitae(f.window, "", c.slot);
        EXPECT_TRUE(f.planView.Logged("underlay editor '' " + std::to_string(c.slot))) << c.name;
        EXPECT_EQ(f.window.ShitaeDispFlag, c.shown) << c.name;
        EXPECT_EQ(f.planView.ItemChecked(shell::keys::kMnuDisp_Shitae), c.shown) << c.name;
        EXPECT_EQ(f.planView.Logged("mode ribbon 3"), c.exterior) << c.name;
        // Both outcomes are visible because the state was set to StateSelect before the call: slot
        // 0 finished moves it to StateGaikouBox, while slot 2 finished leaves it alone.
        EXPECT_EQ(f.editor.CurState,
                  c.exterior ? editor::EditorState::StateGaikouBox : editor::EditorState::StateSelect)
            << c.name;
        EXPECT_FALSE(f.view.log.empty()) << c.name;
        EXPECT_EQ(f.view.log.back(), "DrawZumen") << c.name;
    }
}

}  // namespace
