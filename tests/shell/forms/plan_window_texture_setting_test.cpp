// "ﾃｸｽﾁｬ設定" of the real plan window, with the 3-D settings registered as the plug registers them:
// the initial-textures dialog over the open plan, its slot chosen in the texture browser the wiring
// hands it, and InitPers.dat written in the data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "elements/placed_parts/forms/texture_select_form.h"
#include "forms_fixture.h"
#include "model/textures/texture_marks.h"
#include "platform/text_codec.h"
#include "started_editor.h"
#include "threed/scene_assembly/forms/set_texture_form.h"
#include "threed/scene_assembly/forms/texture_setting_command.h"

namespace {

namespace fs = std::filesystem;

TEST(PlanWindowTextureSetting, TheMenuItemOpensTheDialogAndItsBrowser) {
    shell_forms_test::App();
    shell_forms_test::StartedEditor w;
    testing_support::WriteFile(w.dir / "heimen.ini", "[Program]\r\nDATA=data\r\nTEXT=text\r\n");
    testing_support::WriteFile(w.dir / "data" / "Heimen.ini",
                               platform::ToCp932("[TextureFolder]\r\nFolder1=外観\r\n"));
    fs::create_directories(w.dir / "text" / "外観" / "屋根");
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(QColor(120, 60, 40));
    ASSERT_TRUE(
        tile.save(QString::fromStdString((w.dir / "text" / "外観" / "屋根" / "tile.bmp").string()), "BMP"));
    ASSERT_TRUE(w.Start());
    threed::RegisterTextureSettingForms(w.run.plugins);
    // The sample plan's own face textures would bring the question about them.
    model::ClearTextureMarks(w.run.plan);
    bool browsed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<threed::SetTextureForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QTimer::singleShot(0, [&] {
            auto* browser = qobject_cast<fixtures::TextureSelectForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(browser);
            QTreeWidgetItem* folder = browser->Tree()->topLevelItem(0)->child(0);
            ASSERT_EQ(folder->text(0), "屋根");
            browser->Tree()->setCurrentItem(folder->child(0));
            browser->OkButton()->click();
            browsed = true;
        });
        QTest::mouseClick(dialog->Picture(0), Qt::LeftButton);
        dialog->OkButton()->click();
    });
    w.zumen().MenuItem("mnuPersSetting")->trigger();
    ASSERT_TRUE(browsed);
    EXPECT_EQ(w.run.plan.exteriorTextures.SurfaceTextures[0], "外観\\屋根\\tile.bmp");
    const std::string text =
        platform::FromCp932(testing_support::ReadFile(w.run.app.dataFolder / "InitPers.dat"));
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "\"外観\\屋根\\tile.bmp\"");
    EXPECT_TRUE(w.prompt.shown.empty());
}

}  // namespace
