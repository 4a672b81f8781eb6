// The real frame started in link mode over a temporary program folder: the link folder's plan open,
// and the File menu without open and save-as but with "参照(&R)".
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <filesystem>

#include "forms_fixture.h"
#include "shell/forms/frame_startup.h"
#include "shell/forms/plan_menus.h"
#include "shell/startup.h"
#include "summary/engine_template.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(LinkFrame, TheLinkPlanOpensAndTheFileMenuOffersTheReference) {
    shell_forms_test::App();
    testing_support::TempDir dir;
    // DATA names the folder below the program folder in which the engine template is built next.
    testing_support::WriteFile(dir / "heimen.ini", "[Program]\r\nDATA=data\r\n");
    const fs::path sql = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
    fs::create_directories(dir / "data");
    // The template has to exist before Main runs. The schema and the rooms script are enough for
    // this start.
    ASSERT_TRUE(summary::BuildEngineTemplate({sql / "00_schema.sql", sql / "10_rooms.sql"},
                                             dir / "data" / "jx_Engine3.ebf"));
    const fs::path link = dir / "link";
    fs::create_directories(link);
    // The sample is copied under the name zumen.jxz, the one PlanFileName must report after the
    // start.
    fs::copy_file(fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz",
                  link / "zumen.jxz");
    // Main gets an empty string below, so link mode comes from this file in the program folder.
    // Path points to the folder holding the copied plan.
    testing_support::WriteFile(dir / "link.ini",
                               "[Output]\r\nPath=" + link.string() + "\r\nWithEMF=False\r\n");
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings(dir / "settings.ini");
    shell::EditorRun run(prompt, settings);
    run.app.programFolder = dir.path();
    shell::FrameStartup windows(run);
    platform::SingleInstance instance(dir / "instance");
    ASSERT_EQ(shell::Main(run, "", windows, instance), shell::StartOutcome::Interactive);
    // The scripted prompt records what it was asked to show, so an empty list means the start
    // raised no message.
    EXPECT_TRUE(prompt.shown.empty());

    EXPECT_EQ(windows.PlanFileName(), (link / "zumen.jxz").string());
    shell::ZumenForm* zumen = windows.PlanWindow();
    ASSERT_NE(zumen, nullptr);
    EXPECT_FALSE(zumen->MenuItem("mnuOpenFile")->isEnabled());
    EXPECT_FALSE(zumen->MenuItem("mnuFileSaveAs")->isEnabled());
    EXPECT_TRUE(zumen->MenuItem("mnuFile_Refer")->isVisible());
    EXPECT_FALSE(zumen->Button("kOpenFile")->isEnabled());

    QMenu* file = zumen->Menus().Menu("mnuFile");
    ASSERT_NE(file, nullptr);
    // popup() returns at once, unlike exec(), so the test goes on while the menu is open. The
    // events are processed so that the menu is laid out before the grab, and it is hidden before
    // the comparison, so a mismatch does not leave it open.
    file->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    const QImage picture = file->grab().toImage();
    file->hide();
    EXPECT_TRUE(testing_support::MatchesPicture(picture, "shell/forms/pictures/link_file_menu.png", {16, 8}));
}

}  // namespace
