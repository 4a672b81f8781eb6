/*
 * Drives the part chooser InputDlg and the save dialog BukkenSaveDlg as a user would, with real
 * widgets and, for the chooser, a real engine database. EngineFile builds that database anew for a
 * test, so a test may change its rows without touching the others. The modal runs follow one
 * pattern: a zero timer is queued first, and its key or click ends the exec that comes after it.
 * The last test also shows that RegisterForms adds the save command.
 */
#include "design_summary/forms/design_summary_forms.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "design_summary/forms/bukken_save_dlg.h"
#include "design_summary/forms/input_dlg.h"
#include "editor/command_keys.h"
#include "editor/plugins.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

using testing_support::TempDir;

// Members are built in their written order before the constructor body runs: the application
// first, as widgets need one, and dir before path, which is made from it. Failure is thrown, as
// gtest's ASSERT macros cannot be used in a constructor.
struct EngineFile {
    EngineFile() {
        const std::filesystem::path sources = std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine";
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(sources)) files.push_back(e.path());
        // A directory is listed in no fixed order; sorting gives the build a repeatable sequence.
        std::sort(files.begin(), files.end());
        auto built = summary::BuildEngineTemplate(files, path);
        if (!built) throw std::runtime_error(built.error().message);
    }
    testing_support::WidgetApp app;
    TempDir dir;
    std::filesystem::path path = dir / "jx_Engine3.mfl";
};

// Text and ID by row, so a comparison covers the order as well.
std::vector<std::pair<std::string, int>> Entries(const QListWidget& list) {
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < list.count(); ++i)
        out.emplace_back(list.item(i)->text().toStdString(), list.item(i)->data(Qt::UserRole).toInt());
    return out;
}

TEST(InputDlg, EachTypeListsItsPartMasterWithTheFirstChosen) {
    EngineFile db;
    struct Case {
        int16_t type;
        const char* caption;
        const char* table;
    };
    const Case cases[] = {{2, " 部屋シート部位選択", "部位マスタ部屋"},
                          {3, " 建具シート部位選択", "部位マスタ建具"},
                          {4, " 備品シート部位選択", "部位マスタ備品"},
                          {5, " 外壁仕様変更シート部位選択", "部位マスタ外部"}};
    for (const Case& c : cases) {
        design_summary::InputDlg dlg(db.path);
        // Counts as cancelled from the start, before the user has done anything.
        EXPECT_TRUE(dlg.Cancel());
        ASSERT_TRUE(dlg.DialogType(c.type));
        EXPECT_EQ(dlg.windowTitle().toStdString(), c.caption);
        auto oracle = platform::SqliteDb::Open(db.path).value().Prepare(
            std::string("SELECT 部位, 部位ID FROM ") + c.table + " ORDER BY 部位ID");
        std::vector<std::pair<std::string, int>> expected;
        while (oracle.value().Step().value())
            expected.emplace_back(oracle.value().TextOrEmpty(0), oracle.value().Int16(1));
        // An empty master would match an empty list and prove nothing, and the first row is read
        // below.
        ASSERT_FALSE(expected.empty()) << c.table;
        EXPECT_EQ(Entries(*dlg.List()), expected) << c.table;
        EXPECT_EQ(dlg.BuiID(), expected[0].second);
        // A second type appends again.
        ASSERT_TRUE(dlg.DialogType(c.type));
        EXPECT_EQ(dlg.List()->count(), static_cast<int>(expected.size() * 2));
    }
    design_summary::InputDlg fresh(db.path);
    EXPECT_FALSE(fresh.DialogType(7));
    EXPECT_EQ(fresh.windowTitle().toStdString(), "");
}

TEST(InputDlg, EmptyMasterOkEscAndDoubleClick) {
    EngineFile db;
    {
        // Type 4 reads this table, so its list comes up empty; Return still ends the dialog as
        // accepted, and the ID is 0.
        ASSERT_TRUE(platform::SqliteDb::Open(db.path).value().Exec("DELETE FROM 部位マスタ備品"));
        design_summary::InputDlg dlg(db.path);
        ASSERT_TRUE(dlg.DialogType(4));
        EXPECT_EQ(dlg.List()->count(), 0);
        QTimer::singleShot(0, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Return); });
        dlg.exec();
        EXPECT_FALSE(dlg.Cancel());
        EXPECT_EQ(dlg.BuiID(), 0);
    }
    {
        design_summary::InputDlg dlg(db.path);
        ASSERT_TRUE(dlg.DialogType(2));
        QTimer::singleShot(0, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Escape); });
        dlg.exec();
        EXPECT_TRUE(dlg.Cancel());
    }
    {
        design_summary::InputDlg dlg(db.path);
        ASSERT_TRUE(dlg.DialogType(3));
        // The second row, so that the result cannot come from the first row chosen at the start.
        const int want = dlg.List()->item(1)->data(Qt::UserRole).toInt();
        QTimer::singleShot(0, &dlg, [&dlg] {
            dlg.List()->setCurrentRow(1);
            emit dlg.List()->itemDoubleClicked(dlg.List()->item(1));
        });
        dlg.exec();
        EXPECT_FALSE(dlg.Cancel());
        EXPECT_EQ(dlg.BuiID(), want);
    }
}

TEST(BukkenSaveDlg, SaveEnabledByANameAndTheHiddenItemIsRegistered) {
    testing_support::WidgetApp app;
    TempDir dir;
    testing_support::WriteFile(dir / "在来工法" / "既存.bsd", "");
    testing_support::ScriptedPrompt prompt;
    design_summary::BukkenSaveDlg dlg(1, dir / "在来工法", prompt);
    EXPECT_EQ(dlg.windowTitle().toStdString(), "初期設定ファイルの保存");
    EXPECT_EQ(dlg.FileTitle(), "新規在来設定.bsd");
    EXPECT_TRUE(dlg.Cancel());
    EXPECT_TRUE(dlg.SetDefault());
    ASSERT_EQ(dlg.FileList()->count(), 1);
    dlg.NameBox()->clear();
    EXPECT_FALSE(dlg.SaveButton()->isEnabled());
    // An item view takes its mouse events on the viewport, and visualItemRect is in the viewport's
    // coordinates.
    QTest::mouseClick(dlg.FileList()->viewport(), Qt::LeftButton, {},
                      dlg.FileList()->visualItemRect(dlg.FileList()->item(0)).center());
    EXPECT_EQ(dlg.FileTitle(), "既存.bsd");
    EXPECT_TRUE(dlg.SaveButton()->isEnabled());

    dlg.SetFileTitle("abc");
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.SaveButton()->click(); });
    dlg.exec();
    EXPECT_FALSE(dlg.Cancel());
    // A name given without the extension comes back with it.
    EXPECT_EQ(dlg.FileTitle(), "abc.bsd");
    EXPECT_EQ(dlg.FilePath(), std::filesystem::path());

    editor::Plugins plugins;
    // Null beforehand, so the second look-up proves that RegisterForms put the command in.
    EXPECT_EQ(plugins.FindCommand(editor::keys::kMnuSaveBukkenSheet), nullptr);
    design_summary::RegisterForms(plugins, nullptr);
    EXPECT_NE(plugins.FindCommand(editor::keys::kMnuSaveBukkenSheet), nullptr);
}

}  // namespace
