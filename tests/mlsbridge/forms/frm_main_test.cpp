/*
 * Drives the converter's main window and its two dialogs as a user would, with clicks and keys, on
 * a small set of folders that play the part of drives. The fixture builds the files, the prompt's
 * prepared answers and the window; a test then starts a search, deals with the result list while
 * it is open, and checks the files, log and prompts afterwards. Prompts are recorded in
 * `prompt.shown`, which grows through a test, so its size tells whether a step asked or refused
 * anything. Looks are compared with stored pictures.
 */
#include "mlsbridge/forms/frm_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "../jxre_fixture.h"
#include "mlsbridge/forms/dlg_list.h"
#include "mlsbridge/forms/dlg_progress.h"
#include "support/on_modal.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace mlsbridge_test {
namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

// Answers with the roots the fixture stores, so that a search of every drive stays inside the
// temporary folder.
class FakeDrives : public mlsbridge::FixedDrives {
  public:
    std::vector<fs::path> FixedDriveRoots() const override { return roots; }
    std::vector<fs::path> roots;
};

using testing_support::OnModal;

::testing::AssertionResult MatchesPicture(QWidget& widget, const std::string& name) {
    // Lets pending layout and paint events run first; otherwise the grab could show an unfinished
    // state.
    QApplication::processEvents();
    return testing_support::MatchesPicture(widget.grab().toImage(), "mlsbridge/forms/pictures/" + name,
                                           {16, 8});
}

// Sets up two drive roots, disk1 and disk2, and a folder "outside" that is under neither. disk1
// holds one good and one damaged file and disk2 one good file, three in all.
class ConverterWindow : public ::testing::Test {
  protected:
    ConverterWindow() {
        drives.roots = {dir / "disk1", dir / "disk2"};
        fs::create_directories(dir / "program");
        fs::create_directories(dir / "outside");
        MakeJxre(dir / "disk1" / "物件" / "A邸.jxre", 40);
        // Claims 12 bytes for a payload of 40, so its conversion fails as damaged.
        MakeJxre(dir / "disk1" / "物件" / "壊れ.jxre", 40, {"--n", "12"});
        MakeJxre(dir / "disk2" / "B邸.jxre", 40);
        WriteFile(dir / "disk2" / "plan.jxz", "not searched for");
    }
    // Builds and shows the window with `start` as its first folder. The reference is good until
    // the next call or the end of the test, as `window` owns the object.
    mlsbridge::frmMain& Show(const fs::path& start) {
        window = std::make_unique<mlsbridge::frmMain>(
            mlsbridge::ConverterContext{dir / "program", start, prompt, drives});
        window->show();
        QApplication::processEvents();
        return *window;
    }

    // The order of the members matters. Widgets need a living application, so `app` comes first,
    // and `window` comes last so that it is destroyed before the folder, prompt and drives it was
    // given.
    testing_support::WidgetApp app;
    TempDir dir;
    testing_support::ScriptedPrompt prompt;
    FakeDrives drives;
    std::unique_ptr<mlsbridge::frmMain> window;
};

TEST_F(ConverterWindow, StartsWithTheFolderSearchAtTheStartFolder) {
    // A fixed path rather than the temporary one, because the box is part of the picture compared
    // below. It is shown as given, without a test that it is on a fixed drive.
    mlsbridge::frmMain& w = Show("/home/user");
    EXPECT_EQ(w.windowTitle(), "レインズVarnello データ変換ツール");
    // Option 1 is the search of one folder, option 0 the search of every drive.
    EXPECT_TRUE(w.Option1(1)->isChecked());
    EXPECT_EQ(w.txtFolder()->text(), "/home/user");
    EXPECT_FALSE(w.txtFolder()->isReadOnly());
    EXPECT_TRUE(w.txtFolder()->isEnabled());
    EXPECT_TRUE(w.txtLog()->isReadOnly());
    EXPECT_FALSE(w.Command1(0)->isVisible());
    EXPECT_TRUE(MatchesPicture(w, "frm_main.png"));

    // The search of every drive has no use for a folder, so both the box and its button are
    // switched off until the other option returns.
    w.Option1(0)->click();
    EXPECT_FALSE(w.txtFolder()->isEnabled());
    EXPECT_FALSE(w.cmdFolder()->isEnabled());
    w.Option1(1)->click();
    EXPECT_TRUE(w.cmdFolder()->isEnabled());

    // Esc is 閉じる.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ConverterWindow, AFolderSearchListsConvertsAndLogsTheFilesOfTheFolder) {
    mlsbridge::frmMain& w = Show(dir / "outside");
    // Queues the chooser's answer before the click that opens it.
    prompt.chosenPaths.push_back((dir / "disk1" / "物件").string());
    QTest::mouseClick(w.cmdFolder(), Qt::LeftButton);
    ASSERT_EQ(w.txtFolder()->text().toStdString(), (dir / "disk1" / "物件").string());

    std::vector<std::string> listed;
    // The handler has to be in place before the click: the list is modal, so the click comes back
    // only after the dialog has closed. The conversion is started from inside.
    OnModal<mlsbridge::dlgList>([&](mlsbridge::dlgList& list) {
        EXPECT_EQ(list.windowTitle(), "検索結果:2");
        EXPECT_TRUE(list.Execute()->isEnabled());
        for (int i = 0; i < list.List1()->count(); ++i)
            listed.push_back(list.List1()->item(i)->text().toStdString());
        QTest::mouseClick(list.Execute(), Qt::LeftButton);
    });
    QTest::mouseClick(w.Command1(1), Qt::LeftButton);
    ASSERT_EQ(listed.size(), 2u);
    // Unlike the search of every drive, this one asks no question first.
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_TRUE(fs::exists(dir / "disk1" / "物件" / "A邸.jxz"));
    // A converted exchange file is removed, while the damaged one stays where it was.
    EXPECT_FALSE(fs::exists(dir / "disk1" / "物件" / "A邸.jxre"));
    EXPECT_TRUE(fs::exists(dir / "disk1" / "物件" / "壊れ.jxre"));
    EXPECT_TRUE(fs::exists(dir / "disk2" / "B邸.jxre"));  // another folder
    const std::string log = w.txtLog()->toPlainText().toStdString();
    EXPECT_NE(log.find("'" + (dir / "disk1" / "物件" / "A邸.jxre").string() + "' 変換に成功しました｡"),
              std::string::npos);
    EXPECT_NE(log.find("ファイルが破損しています。"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "program" / "Convert.log"));
    // The window accepts input again after the run.
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(ConverterWindow, TheAllDrivesSearchAsksFirstAndSearchesEveryFixedRoot) {
    mlsbridge::frmMain& w = Show(dir / "outside");
    w.Option1(0)->click();
    // Refusing the question ends the matter before any search, which is why the found list stays
    // empty.
    prompt.answers = {platform::PromptAnswer::No};
    QTest::mouseClick(w.Command1(1), Qt::LeftButton);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, mlsbridge::kAllSearchQuestion);
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Question);
    EXPECT_EQ(prompt.shown[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_TRUE(w.FoundList().empty());

    prompt.answers = {platform::PromptAnswer::Yes};
    // Starts at -1 so that a dialog that never opened is not mistaken for an empty list.
    int count = -1;
    OnModal<mlsbridge::dlgList>([&](mlsbridge::dlgList& list) {
        count = list.List1()->count();
        list.close();  // the close box converts nothing
    });
    QTest::mouseClick(w.Command1(1), Qt::LeftButton);
    // Two files from disk1 and one from disk2; plan.jxz does not fit the pattern.
    EXPECT_EQ(count, 3);
    // Closing the list without converting does not clear what was found.
    EXPECT_EQ(w.FoundList().size(), 3u);
    EXPECT_TRUE(fs::exists(dir / "disk2" / "B邸.jxre"));
    EXPECT_FALSE(fs::exists(dir / "program" / "Convert.log"));
}

TEST_F(ConverterWindow, NothingFoundOffersNothingAndWritesNoLog) {
    mlsbridge::frmMain& w = Show(dir / "outside");
    // An earlier log shows whether the file is touched: a search without a conversion must not
    // replace it.
    WriteFile(dir / "program" / "Convert.log", "earlier run");
    OnModal<mlsbridge::dlgList>([&](mlsbridge::dlgList& list) {
        EXPECT_EQ(list.windowTitle(), "検索結果:0");
        // The list still opens with nothing found, but its convert button cannot be used.
        EXPECT_FALSE(list.Execute()->isEnabled());
        QTest::mouseClick(list.CloseButton(), Qt::LeftButton);
    });
    QTest::mouseClick(w.Command1(1), Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadFile(dir / "program" / "Convert.log"), "earlier run");
    EXPECT_TRUE(w.txtLog()->toPlainText().isEmpty());
}

TEST_F(ConverterWindow, AFolderOffTheFixedDrivesIsRefused) {
    mlsbridge::frmMain& w = Show(dir / "disk1");
    // "outside" exists but is under neither root, so the refusal is about the drive and not about
    // a missing folder.
    prompt.chosenPaths.push_back((dir / "outside").string());
    QTest::mouseClick(w.cmdFolder(), Qt::LeftButton);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, mlsbridge::kNotFixedDrive);
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::None);
    // The box keeps its former folder after a refusal.
    EXPECT_EQ(w.txtFolder()->text().toStdString(), (dir / "disk1").string());
    // A cancelled chooser changes nothing.
    QTest::mouseClick(w.cmdFolder(), Qt::LeftButton);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(w.txtFolder()->text().toStdString(), (dir / "disk1").string());
}

// A path typed into the folder box is the folder searched, once it passes the chooser's test.
TEST_F(ConverterWindow, ATypedFolderIsSearchedAndABadOneRefused) {
    mlsbridge::frmMain& w = Show(dir / "disk1");
    // Replaces the box's text with key events, the way a user edits it, instead of setting it
    // directly.
    const auto type = [&w](const fs::path& folder) {
        w.txtFolder()->selectAll();
        QTest::keyClick(w.txtFolder(), Qt::Key_Delete);
        QTest::keyClicks(w.txtFolder(), QString::fromStdString(folder.string()));
    };
    type(dir / "outside");
    // A typed path is judged only now, when the search is started.
    QTest::mouseClick(w.Command1(1), Qt::LeftButton);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, mlsbridge::kNotFixedDrive);
    // By its name this folder is under a root, but it does not exist, and that gets a message of
    // its own.
    type(dir / "disk1" / "missing");
    QTest::mouseClick(w.Command1(1), Qt::LeftButton);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].text, mlsbridge::kNoSuchFolder);
    EXPECT_TRUE(w.FoundList().empty());

    type(dir / "disk2");
    std::vector<std::string> listed;
    OnModal<mlsbridge::dlgList>([&](mlsbridge::dlgList& list) {
        for (int i = 0; i < list.List1()->count(); ++i)
            listed.push_back(list.List1()->item(i)->text().toStdString());
        list.close();
    });
    QTest::mouseClick(w.Command1(1), Qt::LeftButton);
    EXPECT_EQ(listed, (std::vector<std::string>{(dir / "disk2" / "B邸.jxre").string()}));
    // Still the two earlier refusals, so the good folder was taken without a prompt.
    EXPECT_EQ(prompt.shown.size(), 2u);
}

TEST_F(ConverterWindow, TheProgressWindowNamesEachFolderAboveTheMainWindow) {
    mlsbridge::frmMain& w = Show("/home/user");
    // False opens or updates the progress window; the call with true further down closes it.
    w.ShowSearchProgress("検索中...", false);
    mlsbridge::dlgProgress* progress = w.Progress();
    ASSERT_NE(progress, nullptr);
    // Being a tool window with the main window as parent is what keeps it above that window.
    EXPECT_EQ(progress->parentWidget(), &w);
    EXPECT_TRUE(progress->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(progress->windowTitle(), "検索中...");
    // The path is too long for one line, so the picture also shows how it wraps.
    progress->ShowFolder("/home/user/物件/サンプル住宅/とても長いフォルダの名前/さらに下のフォルダ");
    EXPECT_TRUE(progress->lblStatus()->wordWrap());
    EXPECT_TRUE(MatchesPicture(*progress, "dlg_progress.png"));
    // From here on Progress() gives null, and the pointer taken above is not used again.
    w.ShowSearchProgress({}, true);
    EXPECT_EQ(w.Progress(), nullptr);
}

TEST_F(ConverterWindow, TheResultListSizesToItsWidestPathAndFollowsTheDialogsSize) {
    mlsbridge::dlgList list;
    // Three entries, the last one empty: it is not counted, so the title says 2.
    list.SetList(
        {"/home/user/物件/A邸/A邸.jxre", "/home/user/物件/とても長い名前のフォルダ/B邸の図面.jxre", ""});
    EXPECT_EQ(list.windowTitle(), "検索結果:2");
    const QFontMetrics metrics(list.font());
    // The extent is the plain text width of the longest path in the dialog's font, with no margin
    // added.
    EXPECT_EQ(
        list.HorizontalExtent(),
        metrics.horizontalAdvance(QStringLiteral("/home/user/物件/とても長い名前のフォルダ/B邸の図面.jxre")));
    list.resize(500, 300);
    list.show();
    QApplication::processEvents();
    // The list takes the full width and leaves a strip of 56 below it, so it is 244 high here. The
    // button sits 14 into that strip, at 258.
    EXPECT_EQ(list.List1()->geometry(), QRect(0, 0, 500, 300 - 56));
    EXPECT_EQ(list.Execute()->y(), 300 - 56 + 14);
    EXPECT_TRUE(MatchesPicture(list, "dlg_list.png"));
    // The same sums would give a list of 50 by 4; it is held at 100 by 100 instead, even though it
    // no longer fits the dialog.
    list.resize(50, 60);
    QApplication::processEvents();
    EXPECT_EQ(list.List1()->geometry().size(), QSize(100, 100));
}

}  // namespace
}  // namespace mlsbridge_test
