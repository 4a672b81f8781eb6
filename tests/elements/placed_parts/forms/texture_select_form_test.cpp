// The texture browser offscreen on temporary texture folders: the folders heimen.ini names, the
// pictures listed, the preselection of a name, the name returned and the state of "ＯＫ".
// Picture: pictures/texture_select_form.png.
#include "elements/placed_parts/forms/texture_select_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "model/app.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;

// Saves an 8 x 8 picture, making its folders first. The format is passed explicitly, so the
// content doesn't follow the name: an extension of exactly ".jpeg" gives JPEG data and anything
// else gives a bitmap. The assertion ends only this helper, so after a failed save the calling
// test runs on without the file.
void SavePicture(const fs::path& file, QColor colour) {
    fs::create_directories(file.parent_path());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    const std::string ext = file.extension().string();
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), ext == ".jpeg" ? "JPG" : "BMP"));
}

// The members depend on their order: the application exists before any widget, and root is built
// from dir, so dir comes first. The constructor body then fills root. A form declared after the
// fixture is destroyed before the folders and the application go.
struct TextureFixture {
    TextureFixture() {
        SavePicture(root / "床" / "wood.bmp", QColor(160, 110, 60));
        SavePicture(root / "床" / "Tile.TIF", QColor(200, 200, 200));  // a bitmap, whatever its name
        SavePicture(root / "床" / "stone.jpeg", QColor(90, 90, 100));
        // Carries a listed extension, so only the leading dot can keep it out of the expected
        // lists.
        SavePicture(root / "床" / ".hidden.bmp", QColor(0, 0, 0));
        SavePicture(root / "床" / "和室" / "tatami.bmp", QColor(180, 190, 90));
        testing_support::WriteFile(root / "床" / "notes.txt", "x");
        // Shares its stem with stone.jpeg and is written in CP932; the name in it is what the
        // preselection test expects in the display name box.
        testing_support::WriteFile(root / "床" / "stone.jatd",
                                   platform::ToCp932("[Attribute]\nname=御影石\n"));
        SavePicture(root / "壁" / "plaster.bmp", QColor(240, 240, 230));
        SavePicture(root / "背景" / "sky.bmp", QColor(120, 170, 240));
    }
    // Returns the children in tree order, so comparing with a vector checks the sorting as well as
    // the contents.
    static std::vector<std::string> Texts(const QTreeWidgetItem* parent) {
        std::vector<std::string> texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts.push_back(parent->child(i)->text(0).toStdString());
        return texts;
    }
    static std::vector<std::string> Roots(const QTreeWidget* tree) {
        std::vector<std::string> texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.push_back(tree->topLevelItem(i)->text(0).toStdString());
        return texts;
    }

    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    fs::path root = dir / "text";
};

TEST(TextureSelectForm, ListsTheNamedFoldersPicturesByExtensionAndNoDotFiles) {
    TextureFixture f;
    // Folder3 without Folder2 is not read; two entries of one root give it once.
    fixtures::TextureSelectForm form({"床\\和室,x", "壁", "床", ""}, f.root);
    // 壁 comes first although the list of folders opens with an entry under 床.
    EXPECT_EQ(f.Roots(form.Tree()), (std::vector<std::string>{"壁", "床"}));
    const QTreeWidgetItem* floor = form.Tree()->topLevelItem(1);
    // Files sort without regard to case, with the subfolder after them: a comparison by character
    // code would put "Tile.TIF" before "stone.jpeg". The text file, the companion and the dot file
    // are missing from the list.
    EXPECT_EQ(f.Texts(floor), (std::vector<std::string>{"stone.jpeg", "Tile.TIF", "wood.bmp", "和室"}));
    EXPECT_EQ(f.Texts(floor->child(3)), std::vector<std::string>{"tatami.bmp"});
    EXPECT_FALSE(form.OkButton()->isEnabled());
}

TEST(TextureSelectForm, HeimenIniFoldersUpToTheFirstMissingOneWhateverTheCaseOfItsName) {
    TextureFixture f;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings(f.dir / "settings.ini");
    model::App app(prompt, settings);
    app.dataFolder = f.dir / "data";
    app.textFolder = f.root;
    // Folder2 is left out on purpose, so the reading has to stop after Folder1 and 壁 must not
    // become a root.
    testing_support::WriteFile(app.dataFolder / "HEIMEN.INI",
                               platform::ToCp932("[TextureFolder]\nFolder1=床\nFolder3=壁\n"));
    bool shown = false;
    // ChooseTexture returns only when its dialog ends, so the checks are queued beforehand and run
    // inside the dialog's event loop. The flag shown proves afterwards that they did run.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<fixtures::TextureSelectForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        shown = true;
        EXPECT_EQ(f.Roots(form->Tree()), std::vector<std::string>{"床"});
        EXPECT_EQ(form->GetFileName(), "床\\和室\\tatami.bmp");
        form->OkButton()->click();
    });
    // The name asked for differs in case and extension; the one returned is spelled as on disk.
    EXPECT_EQ(fixtures::ChooseTexture(nullptr, app, "床\\和室\\TATAMI.jpg"), "床\\和室\\tatami.bmp");
    EXPECT_TRUE(shown);
    // This dialog is closed without "ＯＫ", so the result is empty even though wood.bmp was asked
    // for and exists.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(fixtures::ChooseTexture(nullptr, app, "床\\wood.bmp"), std::nullopt) << "closing cancels";
}

TEST(TextureSelectForm, ANamePreselectsItsNodeRegardlessOfExtension) {
    TextureFixture f;
    fixtures::TextureSelectForm form({"床", "壁", "背景"}, f.root);
    // Only the stem counts, compared without case: "STONE.bmp" finds stone.jpeg.
    form.SetInitName("床\\STONE.bmp");
    EXPECT_EQ(form.GetFileName(), "床\\stone.jpeg");
    EXPECT_EQ(form.NameBox()->currentText(), "床\\stone.jpeg");
    EXPECT_EQ(form.DisplayName()->toPlainText(), "御影石") << "from the .jatd companion";
    EXPECT_TRUE(form.OkButton()->isEnabled());
    // Accepting hides the form but keeps the object, so its answers and its picture can still be
    // taken below.
    form.OkButton()->click();
    EXPECT_TRUE(form.OK());
    EXPECT_TRUE(form.isHidden());
    EXPECT_TRUE(testing_support::MatchesPicture(
        form.grab().toImage(), "elements/placed_parts/forms/pictures/texture_select_form.png", {40, 16}));
}

TEST(TextureSelectForm, FoldersAndMissingNamesSelectNothing) {
    TextureFixture f;
    {
        fixtures::TextureSelectForm form({"床", "背景"}, f.root);
        // A name ending in the separator stands for the folder itself: its node opens, but no file
        // is chosen.
        form.SetInitName("背景\\");
        EXPECT_TRUE(form.Tree()->topLevelItem(1)->isExpanded());
        EXPECT_EQ(form.GetFileName(), "");
        EXPECT_FALSE(form.OkButton()->isEnabled());
        form.SetInitName("gone\\wood.bmp");
        EXPECT_FALSE(form.OkButton()->isEnabled());
        // A folder chosen after a picture keeps the picture's preview and "ＯＫ".
        form.SetInitName("床\\wood.bmp");
        ASSERT_TRUE(form.OkButton()->isEnabled());
        // The tree and the name box part here: GetFileName follows the current node and gives the
        // folder, while the box keeps the last picture.
        form.Tree()->setCurrentItem(form.Tree()->topLevelItem(0));
        EXPECT_TRUE(form.OkButton()->isEnabled());
        EXPECT_EQ(form.NameBox()->currentText(), "床\\wood.bmp");
        EXPECT_EQ(form.GetFileName(), "床");
    }
    // With no folders at all the tree stays empty, and setting a name must still work.
    fixtures::TextureSelectForm none({}, f.root);
    none.SetInitName("床\\wood.bmp");
    EXPECT_EQ(none.Tree()->topLevelItemCount(), 0);
    EXPECT_FALSE(none.OkButton()->isEnabled());
    EXPECT_FALSE(none.OK());
}

TEST(TextureSelectForm, APictureThatCannotBeReadDisablesOk) {
    TextureFixture f;
    testing_support::WriteFile(f.root / "壁" / "broken.bmp", "not a picture");
    fixtures::TextureSelectForm form({"壁"}, f.root);
    // Starts from a readable picture, so that "ＯＫ" is enabled and the step to the broken one is
    // what disables it. That file is child 0 because "broken" sorts before "plaster".
    form.SetInitName("壁\\plaster.bmp");
    ASSERT_TRUE(form.OkButton()->isEnabled());
    form.Tree()->setCurrentItem(form.Tree()->topLevelItem(0)->child(0));
    EXPECT_EQ(form.GetFileName(), "壁\\broken.bmp");
    EXPECT_FALSE(form.OkButton()->isEnabled());
}

}  // namespace
