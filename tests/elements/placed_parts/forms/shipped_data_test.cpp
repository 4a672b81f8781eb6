// The fixture library and the textures as the build lays them out in the program folder. The palette
// lists symbols under every category ribbon, every folder shipped under 備品 is a category the palette
// lists, and every catalogue item names a symbol file in its kind's category folder. A new plan's 30
// exterior textures name shipped pictures, which the texture browser lists. Pictures:
// pictures/bihin_palette_kitchen.png (the palette on the I-shaped kitchens) and
// pictures/texture_select_form_shipped.png (the browser on the tatami).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/bihin_categories.h"
#include "elements/placed_parts/fixture_data.h"
#include "elements/placed_parts/fixtures_test_env.h"
#include "elements/placed_parts/forms/bihin_select_form.h"
#include "elements/placed_parts/forms/texture_select_form.h"
#include "elements/placed_parts/forms/thumbnail_control.h"
#include "model/ini_helpers.h"
#include "model/new_plan.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "platform/paths.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;
using fixtures::kBihinCategories;

bool IsCategory(std::string_view name) {
    return std::find(kBihinCategories.begin(), kBihinCategories.end(), name) != kBihinCategories.end();
}

struct ShippedRun : fixtures_testing::FixtureRun {
    ShippedRun() {
        app.programFolder = KEST_PROGRAM_FOLDER;
        app.dataFolder = app.programFolder / "data";
        const std::string text =
            model::ReadIniString("Program", "TEXT", "", app.programFolder / "heimen.ini");
        app.textFolder = app.programFolder / text;
    }
};

TEST(ShippedLibrary, EveryFolderUnderTheLibraryIsAPaletteCategoryAndEveryItemLiesInItsKindsFolder) {
    // What the build writes, written afresh: a build folder may keep folders of older builds.
    fixtures_testing::FixtureRun written;
    ASSERT_TRUE(fixtures::WriteFixtureData(written.app.programFolder, written.app.dataFolder).ok());
    const fs::path library = written.app.dataFolder / std::string(fixtures::kBihinLibraryFolder);
    for (const fs::directory_entry& entry : fs::directory_iterator(library)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(entry.is_directory() && IsCategory(name)) << name << " is listed by no category";
    }
    ShippedRun run;
    EXPECT_EQ(testing_support::ReadFile(run.app.dataFolder / "bihin.ini"),
              testing_support::ReadFile(written.app.dataFolder / "bihin.ini"));
    fixtures::InitBihinCatalog(run.plan, run.app, run.outlines);
    EXPECT_TRUE(run.prompt.shown.empty());
    const model::BihinKindTables& kinds = run.plan.bihinKinds;
    ASSERT_GT(kinds.BihinKindCount, 0);
    for (int16_t k = 0; k < kinds.BihinKindCount; ++k) {
        const model::BihinKind& kind = kinds.BihinKinds[static_cast<size_t>(k)];
        SCOPED_TRACE(kind.Section);
        EXPECT_TRUE(IsCategory(kind.Folder)) << kind.Folder;
        for (int16_t m = 0; m < kind.MemberCount; ++m) {
            const model::BihinRecord& r =
                run.plan.bihin.BihinTable[static_cast<size_t>(kind.Members[static_cast<size_t>(m)])];
            const std::string prefix = kind.Folder + "\\";
            ASSERT_EQ(r.Symbol.rfind(prefix, 0), 0u) << r.Symbol;
            EXPECT_TRUE(fs::is_regular_file(fixtures::BihinCategoryFolder(run.app.dataFolder, kind.Folder) /
                                            r.Symbol.substr(prefix.size())))
                << r.Symbol;
        }
    }
}

TEST(ShippedLibrary, EachCategoryRibbonOfThePaletteListsTheSymbolsOfItsFolder) {
    testing_support::WidgetApp widgets;
    ShippedRun run;
    fixtures::InitBihinCatalog(run.plan, run.app, run.outlines);
    fixtures::BihinPaletteState state;
    fixtures::BihinSelectForm form(state, run.Env(), fixtures::BihinFormHost{});
    form.show();
    for (int i = 0; i < static_cast<int>(kBihinCategories.size()); ++i) {
        SCOPED_TRACE(i);
        QTest::mouseClick(form.Category(i), Qt::LeftButton);
        EXPECT_EQ(state.category, kBihinCategories[static_cast<size_t>(i)]);
        const fixtures::SumbnailControl& list = *form.Thumbnails();
        EXPECT_GT(list.ListCount(), 0) << state.category;
        for (int32_t k = 0; k < list.ListCount(); ++k)
            EXPECT_TRUE(list.FileName(k).endsWith(QStringLiteral(".jxp"))) << list.FileName(k).toStdString();
    }
    QTest::mouseClick(form.Category(0), Qt::LeftButton);
    QApplication::processEvents();
    platform::HighlightPaletteButton(form, &form);
    EXPECT_TRUE(testing_support::MatchesPicture(
        form.grab().toImage(), "elements/placed_parts/forms/pictures/bihin_palette_kitchen.png", {16, 8}));
}

// The picture files under a tree node, by their path from the root joined by "\\".
void CollectPictures(const QTreeWidgetItem* node, const std::string& path, std::vector<std::string>& out) {
    const std::string here =
        path.empty() ? node->text(0).toStdString() : path + "\\" + node->text(0).toStdString();
    if (node->childCount() == 0 && fixtures::IsTexturePicture(here)) out.push_back(here);
    for (int i = 0; i < node->childCount(); ++i) CollectPictures(node->child(i), here, out);
}

TEST(ShippedTextures, ANewPlanNamesShippedPicturesWhichTheBrowserListsWithTheirNames) {
    testing_support::WidgetApp widgets;
    ShippedRun run;
    sheet::SheetEngineServices sheet;
    model::ResetPlanData(run.app, run.plan, sheet);
    const std::vector<std::string>& names = run.plan.exteriorTextures.SurfaceTextures;
    ASSERT_GE(names.size(), 30u);

    fixtures::TextureSelectForm browser(model::GetTextureFolders(run.app), run.app.textFolder);
    std::vector<std::string> listed;
    for (int i = 0; i < browser.Tree()->topLevelItemCount(); ++i)
        CollectPictures(browser.Tree()->topLevelItem(i), "", listed);
    EXPECT_GE(listed.size(), 6u);
    std::vector<std::string> named;
    for (size_t slot = 0; slot < 30; ++slot) {
        SCOPED_TRACE(slot);
        const std::string& name = names[slot];
        const fs::path file = run.app.textFolder / platform::NativeFromWindows(name);
        EXPECT_TRUE(fs::is_regular_file(file)) << name;
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
        if (std::find(named.begin(), named.end(), name) == named.end()) named.push_back(name);
    }
    EXPECT_GE(named.size(), 6u) << "roof, walls, ground, porch and more have textures of their own";
    // ImageMagick reads every shipped picture as the square the texture loader takes whole.
    for (const std::string& name : listed) {
        const fs::path file = run.app.textFolder / platform::NativeFromWindows(name);
        const std::string command = "identify -format '%w %h' '" + file.string() + "'";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        char line[64] = {};
        ASSERT_TRUE(pipe && fgets(line, sizeof line, pipe.get())) << command;
        EXPECT_STREQ(line, "128 128") << name;
    }
    for (const std::string& name : listed) {
        SCOPED_TRACE(name);
        browser.SetInitName(name);
        EXPECT_EQ(browser.GetFileName(), name);
        EXPECT_TRUE(browser.OkButton()->isEnabled()) << "the picture reads";
        EXPECT_FALSE(browser.DisplayName()->toPlainText().isEmpty());
    }
    browser.SetInitName("床\\畳.bmp");
    browser.show();
    QApplication::processEvents();
    EXPECT_TRUE(testing_support::MatchesPicture(
        browser.grab().toImage(), "elements/placed_parts/forms/pictures/texture_select_form_shipped.png",
        {40, 16}));
}

}  // namespace
