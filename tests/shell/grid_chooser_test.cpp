/*
 * Checks the grid chooser's quick settings: how they travel through the ini file, and when the
 * full settings dialog follows them. RunGridChooser passes the module to a callback, which may
 * save quick settings and returns whether the full dialog is wanted. The other tests cover values
 * in the file that match no option and the search for a module's line in the grid list.
 */
#include "shell/grid_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_window_fixture.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/env_controls.h"
#include "support/temp_dir.h"

namespace {

TEST(GridChooser, FullSettingsOpenAfterTheQuickOnesAreWrittenAndRead) {
    shell_test::PlanWindowFixture f;
    std::vector<std::string> order;
    // The step notes the unit in force when it runs, so "step 畳" below shows that the file written
    // by the callback had already been read.
    f.run.plugins.AddSettingsStep([&order](editor::Editor& e, const editor::EnvironmentBefore&) {
        order.push_back("step " + e.app.env.EnvJouUnit);
    });
    shell::RunGridChooser(f.window, 910, [&](int16_t module) {
        EXPECT_EQ(module, 910);
        shell::QuickSettings s = shell::LoadQuickSettings(f.dir / "kestrum.ini");
        s.jou = 1;
        EXPECT_TRUE(shell::SaveQuickSettings(f.dir / "kestrum.ini", s));
        return true;
    });
    EXPECT_EQ(f.run.app.env.EnvJouUnit, "畳");
    EXPECT_EQ(order, std::vector<std::string>{"step 畳"});
    EXPECT_TRUE(f.planView.Logged("grid buttons"));
    ASSERT_TRUE(f.planView.Logged("environment dialog"));
    EXPECT_EQ(f.planView.log.back(), "environment dialog");

    shell_test::PlanWindowFixture plain;
    // A callback that returns false ends the matter without the full dialog.
    shell::RunGridChooser(plain.window, 1000, [](int16_t) { return false; });
    EXPECT_FALSE(plain.planView.Logged("environment dialog"));
}

TEST(GridChooser, KeepsNamesNoListHoldsAndWritesNoUnitThatIsNeither) {
    testing_support::TempDir dir;
    const std::filesystem::path ini = dir / "kestrum.ini";
    // The file is written in code page 932, while the values compared below are the decoded texts.
    testing_support::WriteFile(ini,
                               platform::ToCp932("[EnvFontRoom]\r\nFontName=無い書体\r\n[EnvRoomZokusei]\r\n"
                                                 "Jou=坪\r\nByougaType=7\r\nRoomLabel=0\r\n"));
    const shell::QuickSettings s = shell::LoadQuickSettings(ini);
    EXPECT_EQ(s.font, "無い書体");
    EXPECT_EQ(s.set, "日本語.hzf");
    // 坪 matches no option, so none is selected, and saving then leaves the file's 坪 alone.
    // ByougaType differs: 7 falls back to option 0, and that 0 is written over it.
    EXPECT_EQ(s.jou, shell::kEnvNoOption);
    EXPECT_EQ(s.byouga, 0);  // no such option: the first is shown
    EXPECT_EQ(s.roomLabel, 0);
    ASSERT_TRUE(shell::SaveQuickSettings(ini, s));
    EXPECT_EQ(platform::IniGet(ini, "EnvRoomZokusei", "Jou", ""), "坪");
    EXPECT_EQ(platform::IniGet(ini, "EnvRoomZokusei", "ByougaType", ""), "0");
    EXPECT_EQ(platform::IniGet(ini, "EnvFontRoom", "FontName", ""), "無い書体");
}

TEST(GridChooser, TheModuleLineIsTheLastOfItsModule) {
    model::GridState grid;
    grid.GridTypes.resize(4);
    grid.GridTypes[0].BaseSize = 910;
    grid.GridTypes[1].BaseSize = 1000;
    grid.GridTypes[2].BaseSize = 910;
    grid.GridTypes[3].BaseSize = 455;  // the spare record is no line
    grid.GridTypeCount = {3, 3};
    EXPECT_EQ(shell::ModuleLine(grid, 910), 2);
    EXPECT_EQ(shell::ModuleLine(grid, 1000), 1);
    EXPECT_EQ(shell::ModuleLine(grid, 455), -1);
}

}  // namespace
