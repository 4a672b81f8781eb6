/*
 * Runs the option menu's commands on a plan window fixture, with a callback in place of the
 * settings dialog. The callback edits the ini file as the dialog would and returns true for OK or
 * false for Cancel. After OK the settings are read again and the registered steps receive the
 * earlier values; after Cancel the view is redrawn and memory keeps what it had. The fittings
 * command is looked up among the plugins at each click, so it can be registered later.
 */
#include "shell/option_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_window_fixture.h"
#include "platform/ini_file.h"

namespace {

struct SeenStep {
    std::string beforeSet;
    std::string beforeUnit;
    std::string unitNow;
};

// A subsystem's settings step that notes what it was handed and what the run's settings hold then.
std::vector<SeenStep>& RecordSettingsSteps(shell_test::PlanWindowFixture& f) {
    // The plugins own the vector, so the reference captured by the step stays valid after this
    // function returns and the test sees the same entries.
    auto& seen = f.run.plugins.Keep<std::vector<SeenStep>>();
    f.run.plugins.AddSettingsStep([&seen](editor::Editor& e, const editor::EnvironmentBefore& before) {
        seen.push_back({before.HeyaZokuseiFile, before.JouUnit, e.app.env.EnvJouUnit});
    });
    return seen;
}

TEST(OptionEnvironment, OkReadsTheSettingsAndHandsTheStepsWhatTheyWere) {
    shell_test::PlanWindowFixture f;
    std::vector<SeenStep>& seen = RecordSettingsSteps(f);
    const std::filesystem::path ini = f.dir / "kestrum.ini";
    const int redraws = f.view.redraws;
    shell::mnuOption_Env_Click(f.window, [&] {
        // The change is made while the dialog is open, so the step must see 帖 as the value before
        // and 畳 as the current one.
        EXPECT_TRUE(platform::IniSet(ini, "EnvRoomZokusei", "Jou", "畳"));
        return true;
    });
    EXPECT_EQ(f.run.app.env.EnvJouUnit, "畳");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].beforeUnit, "帖");
    EXPECT_EQ(seen[0].beforeSet, "日本語.hzf");
    EXPECT_EQ(seen[0].unitNow, "畳");
    EXPECT_GT(f.view.redraws, redraws);
}

// The fittings' settings step: the fitting palette draws its pictures again after OK only.
TEST(OptionEnvironment, OkHasTheFittingPaletteDrawItsPicturesAgain) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        shell_test::PlanWindowFixture f;
        shell::mnuOption_Env_Click(f.window, [ok] { return ok; });
        EXPECT_EQ(f.windows.log.Called("ReLoad"),
                  ok ? std::vector<std::string>{"TateguSelectForm"} : std::vector<std::string>{});
    }
}

TEST(OptionEnvironment, CancelOnlyRedraws) {
    shell_test::PlanWindowFixture f;
    std::vector<SeenStep>& seen = RecordSettingsSteps(f);
    const int redraws = f.view.redraws;
    shell::mnuOption_Env_Click(f.window, [&] {
        // The file changed (as "規定値に戻す" did once), yet the settings in memory stay.
        EXPECT_TRUE(platform::IniSet(f.dir / "kestrum.ini", "EnvRoomZokusei", "Jou", "畳"));
        return false;
    });
    EXPECT_EQ(f.run.app.env.EnvJouUnit, "帖");
    EXPECT_TRUE(seen.empty());
    // Exactly one redraw here, whereas OK is only required to cause at least one.
    EXPECT_EQ(f.view.redraws, redraws + 1);
}

TEST(OptionMenu, FittingSettingsRunTheFittingsStepWhenRegistered) {
    shell_test::PlanWindowFixture f;
    f.editor.plugins = &f.run.plugins;
    shell::mnuTateguProp_Click(f.window);  // nothing registered: nothing runs
    int runs = 0;
    f.run.plugins.AddCommand(std::string(shell::kTateguZokusei), [&runs](editor::Editor&) { ++runs; });
    shell::mnuTateguProp_Click(f.window);
    EXPECT_EQ(runs, 1);
}

}  // namespace
