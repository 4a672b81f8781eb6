// The plan window at work in its frame: the sample plan opened by start-up, an edit undone and redone
// by the keyboard, the floor tabs, and a save by Ctrl+S that a second save after reopening repeats
// byte for byte. The window's picture is written beside the build (shell_plan_window.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <stdexcept>

#include "forms_fixture.h"
#include "model/last_input.h"
#include "model/pick_lists.h"
#include "model/undo_ring.h"
#include "shell/file_commands.h"
#include "shell/forms/frame_startup.h"
#include "shell/startup.h"
#include "summary/engine_template.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;

const fs::path kSample = fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

struct StartedEditor {
    StartedEditor() : settings(dir / "settings.ini"), run(prompt, settings), windows(run) {
        testing_support::WriteFile(dir / "heimen.ini", "[Program]\r\nDATA=data\r\n");
        // The plan file carries its estimation rows, so saving needs the tables of the database.
        const fs::path schema = fs::path(KEST_SOURCE_DIR) / "data" / "engine" / "00_schema.sql";
        fs::create_directories(dir / "data");
        if (!summary::BuildEngineTemplate({schema}, dir / "data" / "jx_Engine3.ebf"))
            throw std::runtime_error("schema");
        fs::create_directories(plan.parent_path());
        fs::copy_file(kSample, plan);
        run.app.programFolder = dir.path();
        run.app.env.AutoSaveInterval = model::kAutoSaveOff;
    }
    bool Start() {
        platform::SingleInstance instance(dir / "instance");
        if (shell::Main(run, plan.string(), windows, instance) != shell::StartOutcome::Interactive)
            return false;
        frame().showNormal();
        frame().resize(1000, 700);
        frame().activateWindow();
        return QTest::qWaitForWindowActive(&frame());
    }
    shell::mdiMainForm& frame() { return windows.Frame(); }
    shell::ZumenForm& zumen() { return *windows.PlanWindow(); }
    shell::PlanWindow& window() { return windows.Host()->Window(); }
    QImage Canvas() { return zumen().mainCanvas->Canvas().Image().copy(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(zumen().mainCanvas, static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
    }

    testing_support::TempDir dir;
    fs::path plan = dir / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    shell::EditorRun run;
    shell::FrameStartup windows;
};

// What an editing command does once its input is complete: the plan changed, the undo point, the
// redraw. Deleting the first floor's walls changes the picture plainly.
void DeleteWallsOfFloor1(StartedEditor& e) {
    model::Plan& plan = e.run.plan;
    model::PickKind(plan, model::LayerGaisyu1, model::KindKabe);
    model::DeleteSelectedElements(plan, e.run.sheetRows, e.run.editor->LastInput, model::LayerGaisyu1);
    e.run.editor->view.UndoPoint();
    e.run.editor->view.DrawZumen();
}

TEST(PlanWindow, UndoRedoFloorTabsAndSaveByTheKeyboard) {
    shell_forms_test::App();
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    EXPECT_TRUE(e.prompt.shown.empty());
    EXPECT_EQ(e.window().planPath, e.plan.string());
    EXPECT_EQ(e.zumen().windowTitle(), "サンプル住宅.jxz");

    e.zumen().Button("kDispFit")->trigger();
    const QImage before = e.Canvas();
    ASSERT_TRUE(e.frame().grab().save(
        QString::fromStdString((fs::current_path() / "shell_plan_window.png").string())));
    EXPECT_FALSE(e.zumen().Button("kUndo")->isEnabled());
    DeleteWallsOfFloor1(e);
    const QImage after = e.Canvas();
    ASSERT_NE(before, after);
    EXPECT_TRUE(e.zumen().Button("kUndo")->isEnabled());

    e.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(model::CanRedo(e.run.undo));
    EXPECT_EQ(e.Canvas(), before);
    EXPECT_TRUE(e.zumen().Button("kRedo")->isEnabled());
    e.Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(e.Canvas(), after);

    // Another floor starts its own history.
    QTabBar* tabs = e.zumen().SSTab1;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(e.run.editor->CurKai, 2);
    EXPECT_TRUE(e.zumen().KaisuBtn[1]->isChecked());
    EXPECT_FALSE(model::CanUndo(e.run.undo));
    EXPECT_FALSE(e.zumen().Button("kUndo")->isEnabled());
    EXPECT_FALSE(e.zumen().MenuItem("mnuUndo2")->isEnabled());

    const std::string sample = ReadFile(e.plan);
    e.Key(Qt::Key_S, Qt::ControlModifier);
    const std::string saved = ReadFile(e.plan);
    EXPECT_TRUE(saved != sample);
    for (const auto& m : e.prompt.shown) ADD_FAILURE() << m.text;

    shell::CmdOpenFile(e.window(), e.plan.string());
    e.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(e.plan), saved);
    EXPECT_TRUE(e.prompt.shown.empty());
}

TEST(PlanWindow, TheWindowsOwnKeysRunTheirButtonsOnly) {
    shell_forms_test::App();
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    const double zoom = e.run.ZoomX;
    e.Key(Qt::Key_Up);
    EXPECT_LT(e.run.ZoomX, zoom);
    e.Key(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(e.run.ZoomX, zoom);
    e.zumen().Button("kZoomUp")->setEnabled(false);
    e.Key(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(e.run.ZoomX, zoom);
    e.Key(Qt::Key_Up, Qt::ShiftModifier);  // not the window's key
    EXPECT_DOUBLE_EQ(e.run.ZoomX, zoom);
}

}  // namespace
