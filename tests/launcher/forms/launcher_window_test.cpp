/*
 * Drives the launcher window with simulated mouse events and checks what its pages show, which
 * programs it starts and what changes on disk. What the window should find at the outset is laid
 * out before Show; after that the tests go through SSRibbon1 or the top page's areas to a page and
 * click its rows. The fixture's starter records starts instead of running programs. Questions take
 * their replies from prompt.answers, and prompt.shown gathers questions and messages over the
 * whole test, so its expected size grows from step to step. Dialogs are handled by an OnModal
 * function set up before the click that opens them.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>

#include "launcher/bukken_browser.h"
#include "launcher/forms/choice_page.h"
#include "launcher/forms/name_form.h"
#include "launcher/forms/open_page.h"
#include "launcher/forms/sitae_dialog.h"
#include "launcher/launcher_start.h"
#include "launcher_fixture.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace launcher_forms_test {
namespace {

using launcher::frmOpen;

// The point is in viewport coordinates, so clicks go to list->viewport() and not to the list
// itself. The row must exist.
QPoint CentreOf(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

// The same for a top-level row of the plan list; the header lies outside the viewport and needs no
// allowance.
QPoint CentreOf(QTreeWidget* list, int row) {
    return list->visualItemRect(list->topLevelItem(row)).center();
}

std::vector<std::string> Texts(QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

// The pointer moving over a widget with no button down.
void MoveOver(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Qt drops a move without a button for a widget that has no mouse tracking, so the marks under
    // test also depend on tracking being on.
    QApplication::sendEvent(widget, &move);
}

// A press, a release and the double click, as the pointer makes them.
void DoubleClick(QTreeWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOf(list, row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, CentreOf(list, row));
}

// The property list with the sample property chosen.
frmOpen& OpenSample(launcher::mdiMainForm& window) {
    // Ribbon 1 leads to the open page, 0 to the new plan page, and 2 continues the last plan.
    QTest::mouseClick(window.SSRibbon1(1), Qt::LeftButton);
    frmOpen& page = *window.Open();
    // Row 0 is the root item, so the sample is row 1 as long as no other folder is listed ahead of
    // it.
    QTest::mouseClick(page.BukkenList()->viewport(), Qt::LeftButton, {}, CentreOf(page.BukkenList(), 1));
    return page;
}

TEST_F(LauncherFixture, OpensOnTheTopPage) {
    launcher::mdiMainForm& w = Show();
    EXPECT_EQ(w.VisiblePage(), w.frmTop());
    EXPECT_EQ(w.windowTitle(), "Varnello");
    EXPECT_TRUE(w.SSRibbon1(4)->isChecked());
    // No member setting is saved here; TheConverterIsOfferedToMembers saves it and finds the
    // button.
    EXPECT_FALSE(w.cmdConvert()->isVisible());
    EXPECT_EQ(w.frmTop()->Caption(4)->text(), "ソフトウェアのアップデート");
    EXPECT_TRUE(MatchesPicture(w, "top_page.png"));
}

TEST_F(LauncherFixture, ThePointerMarksTheRibbonAndTheChoiceUnderIt) {
    launcher::mdiMainForm& w = Show();
    MoveOver(w.SSRibbon1(1), QPoint(20, 10));
    EXPECT_EQ(w.SSRibbon1(1)->ForeColor(), QColor(Qt::red));
    EXPECT_EQ(w.SSRibbon1(0)->ForeColor(), QColor(Qt::black));
    launcher::ChoicePage& top = *w.frmTop();
    MoveOver(top.Area(2), QPoint(10, 10));
    EXPECT_TRUE(top.Caption(2)->font().underline());
    EXPECT_TRUE(top.Description(2)->font().underline());
    EXPECT_FALSE(top.Caption(0)->font().underline());
    // A corner of the page outside the choices: moving there has to clear both the underline of
    // choice 2 and the red of ribbon 1.
    MoveOver(&top, QPoint(top.width() - 5, top.height() - 5));
    EXPECT_FALSE(top.Caption(2)->font().underline());
    EXPECT_EQ(w.SSRibbon1(1)->ForeColor(), QColor(Qt::black));
}

TEST_F(LauncherFixture, TheConverterIsOfferedToMembers) {
    // Saved before Show, because the button's visibility is checked as soon as the window is up.
    ASSERT_TRUE(settings.Save("Qelmo", "REINS", "member", "1"));
    launcher::mdiMainForm& w = Show();
    EXPECT_TRUE(w.cmdConvert()->isVisible());
    QTest::mouseClick(w.cmdConvert(), Qt::LeftButton);
    // No converter is installed in this program folder.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "プログラムが見つかりません");
    // No program ran, so the window must not be left hidden as it is during a start.
    EXPECT_TRUE(w.isVisible());
}

TEST_F(LauncherFixture, OpenListsTheRootAndTheSampleAndAClickItsPlan) {
    launcher::mdiMainForm& w = Show();
    QTest::mouseClick(w.frmTop()->Area(1), Qt::LeftButton);
    ASSERT_EQ(w.VisiblePage(), w.Open());
    frmOpen& page = *w.Open();
    // The root comes first, shown by its relative text, and the property folders follow.
    EXPECT_EQ(Texts(page.BukkenList()), (std::vector<std::string>{"..\\物件", "サンプル住宅"}));
    EXPECT_EQ(page.PlanList()->topLevelItemCount(), 0);  // the root holds no plan
    // The root is what is chosen at first, and the button does not offer to delete it.
    EXPECT_FALSE(page.DeleteButton()->isEnabled());

    QTest::mouseClick(page.BukkenList()->viewport(), Qt::LeftButton, {}, CentreOf(page.BukkenList(), 1));
    ASSERT_EQ(page.PlanList()->topLevelItemCount(), 1);
    const QTreeWidgetItem* plan = page.PlanList()->topLevelItem(0);
    EXPECT_EQ(plan->text(0), "サンプル住宅.jxz");
    EXPECT_EQ(plan->text(1).toStdString(), launcher::PlanSizeText(fs::file_size(samplePlan)));
    // The time that the fixture set on the sample plan.
    EXPECT_EQ(plan->text(2), "2024/03/02 10:00");
    EXPECT_EQ(page.CurrentFolder(), sampleFolder);
    // Choosing a property folder is enough to enable the button; no plan has been clicked yet.
    EXPECT_TRUE(page.DeleteButton()->isEnabled());
    page.ViewChoice()->setCurrentIndex(1);
    EXPECT_TRUE(MatchesPicture(w, "open_page.png"));
}

TEST_F(LauncherFixture, ADoubleClickStartsTheEditorOnThePlanWhileTheWindowIsHidden) {
    launcher::mdiMainForm& w = Show();
    frmOpen& page = OpenSample(w);
    DoubleClick(page.PlanList(), 0);
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, programFolder / "kestrum");
    EXPECT_EQ(starter.starts[0].arguments, std::vector<std::string>{samplePlan.string()});
    // Recorded inside RunAndWait, that is, while the editor would be running; the next checks see
    // the window after it has ended.
    EXPECT_FALSE(starter.starts[0].windowVisible);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.VisiblePage(), w.frmTop());
}

TEST_F(LauncherFixture, AProgramTheEditorChainsRunsBeforeTheTopPageShowsAgain) {
    launcher::mdiMainForm& w = Show();
    frmOpen& page = OpenSample(w);
    const fs::path other = sampleFolder / "別 案.jxz";
    // Runs during the first start, as if the editor had left chain.dat behind. The second start
    // has no function, writes no file, and so the chain ends there.
    starter.programs = {[this, other] {
        testing_support::WriteFile(
            programFolder / "chain.dat",
            platform::ToCp932("\\kestrum.exe " + platform::WindowsFromNative(other.string()) + "\r\n"));
    }};
    DoubleClick(page.PlanList(), 0);
    ASSERT_EQ(starter.starts.size(), 2u);
    // The path has a space in it and must still arrive as one argument, turned back from its
    // Windows form.
    EXPECT_EQ(starter.starts[1].arguments, std::vector<std::string>{other.string()});
    EXPECT_FALSE(starter.starts[1].windowVisible);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.VisiblePage(), w.frmTop());
    // The file is used up, so a later start does not find the same program again.
    EXPECT_FALSE(fs::exists(programFolder / "chain.dat"));
}

TEST_F(LauncherFixture, SizesSortByBytesAndDatesByTime) {
    // Sizes chosen so that text and number disagree: as text "10 KB" sorts before "9 KB", while
    // 9216 bytes are fewer than 10240.
    testing_support::WriteFile(sampleFolder / "a.jxz", std::string(10 * 1024, 'x'));
    testing_support::WriteFile(sampleFolder / "b.jxz", std::string(9 * 1024, 'x'));
    launcher::mdiMainForm& w = Show();
    frmOpen& page = OpenSample(w);
    // The view with the column header that is clicked below.
    page.ViewChoice()->setCurrentIndex(1);
    // Reads one column from top to bottom in the order now shown.
    const auto order = [&page](int column) {
        std::vector<std::string> names;
        for (int i = 0; i < page.PlanList()->topLevelItemCount(); ++i)
            names.push_back(page.PlanList()->topLevelItem(i)->text(column).toStdString());
        return names;
    };
    QHeaderView* header = page.PlanList()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, 5));
    // One click on the size column puts the smallest first, whereas one on the date column puts
    // the newest first.
    EXPECT_EQ(order(1),
              (std::vector<std::string>{"9 KB", "10 KB", launcher::PlanSizeText(fs::file_size(samplePlan))}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(order(0).back(), "サンプル住宅.jxz");  // descending: the sample of 2024 after today's plans
}

TEST_F(LauncherFixture, ACopyIsRenamedAndMovedToTheTrash) {
    // Copied before Show, so that the page lists two plans when the folder is chosen.
    fs::copy_file(samplePlan, sampleFolder / "コピー.jxz");
    launcher::mdiMainForm& w = Show();
    frmOpen& page = OpenSample(w);
    ASSERT_EQ(page.PlanList()->topLevelItemCount(), 2);
    page.PlanList()->sortItems(0, Qt::AscendingOrder);
    QTreeWidgetItem* copy = page.PlanList()->findItems("コピー.jxz", Qt::MatchExactly).value(0);
    ASSERT_NE(copy, nullptr);

    // Setting the text raises the item's change signal, as finishing an edit in the list does, and
    // the page then tries to rename the file.
    copy->setText(0, "サンプル住宅.jxz");  // taken
    QApplication::processEvents();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "名前を変更できません");
    EXPECT_TRUE(fs::exists(sampleFolder / "コピー.jxz"));
    // The refused name must not stay in the list while the file keeps its old one.
    EXPECT_EQ(page.PlanList()->findItems("コピー.jxz", Qt::MatchExactly).size(), 1);

    // Found again by name, since the pointer in copy need not outlive what the page does to its
    // list after a refusal.
    page.PlanList()->findItems("コピー.jxz", Qt::MatchExactly).value(0)->setText(0, "改名.jxz");
    QApplication::processEvents();
    EXPECT_TRUE(fs::exists(sampleFolder / "改名.jxz"));
    EXPECT_FALSE(fs::exists(sampleFolder / "コピー.jxz"));
    const QList<QTreeWidgetItem*> renamed = page.PlanList()->findItems("改名.jxz", Qt::MatchExactly);
    ASSERT_EQ(renamed.size(), 1);

    const int row = page.PlanList()->indexOfTopLevelItem(renamed[0]);
    QTest::mouseClick(page.PlanList()->viewport(), Qt::LeftButton, {}, CentreOf(page.PlanList(), row));
    // The first press is answered No and leaves the file; the second is answered Yes and moves it.
    prompt.answers = {platform::PromptAnswer::No, platform::PromptAnswer::Yes};
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(sampleFolder / "改名.jxz"));
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(fs::exists(sampleFolder / "改名.jxz"));
    // The fixture points XDG_DATA_HOME at dir / "share", and the trash keeps the moved files under
    // Trash/files there.
    EXPECT_TRUE(fs::exists(dir / "share" / "Trash" / "files" / "改名.jxz"));
    EXPECT_TRUE(page.PlanList()->findItems("改名.jxz", Qt::MatchExactly).isEmpty());
    // Off after the deletion, so one more press cannot go on to something else.
    EXPECT_FALSE(page.DeleteButton()->isEnabled());
    EXPECT_TRUE(fs::exists(samplePlan));
}

// The popup menu as a right-button release shows it, closed again at once.
void ShowAndClosePopup(frmOpen& page, int list) {
    // Queued before the popup opens: a menu that runs its own event loop returns only when closed,
    // and the timer fires inside that loop.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    page.ShowPopup(list, QPoint(10, 10));
}

TEST_F(LauncherFixture, ThePopupMenuActsOnTheSelectedItemOfItsList) {
    launcher::mdiMainForm& w = Show();
    QTest::mouseClick(w.SSRibbon1(1), Qt::LeftButton);
    frmOpen& page = *w.Open();
    ShowAndClosePopup(page, 0);
    EXPECT_FALSE(page.PopupAction(frmOpen::Popup::Rename)->isEnabled());  // the root keeps its name
    EXPECT_TRUE(page.PopupAction(frmOpen::Popup::Delete)->isEnabled());
    QTest::mouseClick(page.BukkenList()->viewport(), Qt::LeftButton, {}, CentreOf(page.BukkenList(), 1));
    // Shown again because the actions are checked as they stand for the newly chosen item; list 0
    // is the property list.
    ShowAndClosePopup(page, 0);
    EXPECT_TRUE(page.PopupAction(frmOpen::Popup::Rename)->isEnabled());

    // Made behind the page's back: Refresh has to read the disk again, giving the root, the sample
    // and this folder, and keep the sample chosen.
    fs::create_directories(programFolder / "物件" / "C 邸");
    page.PopupAction(frmOpen::Popup::Refresh)->trigger();
    EXPECT_EQ(page.BukkenList()->count(), 3);
    ASSERT_EQ(page.BukkenList()->selectedItems().size(), 1);
    EXPECT_EQ(page.BukkenList()->selectedItems()[0]->text(), "サンプル住宅");

    // Looked up by name, so the test does not depend on where the new folder is listed.
    const QList<QListWidgetItem*> added = page.BukkenList()->findItems("C 邸", Qt::MatchExactly);
    ASSERT_EQ(added.size(), 1);
    QTest::mouseClick(page.BukkenList()->viewport(), Qt::LeftButton, {},
                      page.BukkenList()->visualItemRect(added[0]).center());
    prompt.answers = {platform::PromptAnswer::Yes};
    // Acts on the property list, the one the menu was last shown for.
    page.PopupAction(frmOpen::Popup::Delete)->trigger();
    EXPECT_FALSE(fs::exists(programFolder / "物件" / "C 邸"));
    EXPECT_TRUE(page.BukkenList()->findItems("C 邸", Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(fs::exists(samplePlan));
}

// A property folder deleted by the button or by the popup menu: the list is made again with the root
// chosen and the root's plans listed, so that no folder of the page names the one that went.
TEST_F(LauncherFixture, ADeletedPropertyFolderLeavesTheRootChosenWithItsPlans) {
    const fs::path root = programFolder / "物件";
    // A plan directly under the root, so that the root's own list can be told from an empty one
    // after the deletion.
    fs::copy_file(samplePlan, root / "直下.jxz");
    launcher::mdiMainForm& w = Show();
    QTest::mouseClick(w.SSRibbon1(1), Qt::LeftButton);
    frmOpen& page = *w.Open();
    for (const bool byPopup : {false, true}) {
        SCOPED_TRACE(byPopup ? "popup" : "button");
        // Made anew in each round, since the round before deleted it.
        fs::create_directories(root / "C 邸");
        fs::copy_file(samplePlan, root / "C 邸" / "c.jxz");
        // Points the menu handlers at the property list by hand, because no popup is shown in this
        // test.
        page.gViewIndex = 0;
        page.mnuUpdate_Click();
        const QList<QListWidgetItem*> folder = page.BukkenList()->findItems("C 邸", Qt::MatchExactly);
        ASSERT_EQ(folder.size(), 1);
        QTest::mouseClick(page.BukkenList()->viewport(), Qt::LeftButton, {},
                          page.BukkenList()->visualItemRect(folder[0]).center());
        // Stops here if the click chose another folder, before the deletion below could act on
        // that one.
        ASSERT_EQ(page.CurrentFolder(), root / "C 邸");
        ASSERT_EQ(page.PlanList()->topLevelItemCount(), 1);

        prompt.answers = {platform::PromptAnswer::Yes};
        if (byPopup) {
            page.gViewIndex = 0;
            page.PopupAction(frmOpen::Popup::Delete)->trigger();
        } else {
            QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
        }
        EXPECT_FALSE(fs::exists(root / "C 邸"));
        EXPECT_TRUE(page.BukkenList()->findItems("C 邸", Qt::MatchExactly).isEmpty());
        ASSERT_EQ(page.BukkenList()->selectedItems().size(), 1);
        // Compares the items themselves: the chosen one has to be row 0.
        EXPECT_EQ(page.BukkenList()->selectedItems()[0], page.BukkenList()->item(0));  // the root
        EXPECT_EQ(page.CurrentFolder(), root);
        ASSERT_EQ(page.PlanList()->topLevelItemCount(), 1);
        EXPECT_EQ(page.PlanList()->topLevelItem(0)->text(0), "直下.jxz");
        EXPECT_FALSE(page.DeleteButton()->isEnabled());
    }
}

// The trash lies in the user's data folder, made when the home has none; never in the program's or the
// current folder. When it cannot be made the plan stays, in the folder and in the list, and the user
// hears why.
TEST_F(LauncherFixture, ADeletedPlanGoesToTheUsersTrashOrStaysWithTheReason) {
    fs::copy_file(samplePlan, sampleFolder / "コピー.jxz");
    // Neither this folder nor its parents exist yet, so the deletion has to make them.
    const fs::path data = dir / "新しい家" / ".local" / "share";
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
    launcher::mdiMainForm& w = Show();
    frmOpen& page = OpenSample(w);
    // A failed ASSERT inside the lambda leaves only the lambda; the test itself goes on.
    const auto press = [&](const char* name) {
        const QList<QTreeWidgetItem*> item = page.PlanList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(item.size(), 1);
        QTest::mouseClick(page.PlanList()->viewport(), Qt::LeftButton, {},
                          CentreOf(page.PlanList(), page.PlanList()->indexOfTopLevelItem(item[0])));
    };
    press("コピー.jxz");
    prompt.answers = {platform::PromptAnswer::Yes};
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(fs::exists(sampleFolder / "コピー.jxz"));
    EXPECT_TRUE(fs::exists(data / "Trash" / "files" / "コピー.jxz"));
    // Beside the moved file the trash keeps a record under info, named after the file with
    // .trashinfo added.
    EXPECT_TRUE(fs::exists(data / "Trash" / "info" / "コピー.jxz.trashinfo"));
    for (const fs::path& folder : {programFolder, sampleFolder, fs::current_path()})
        for (const char* stray : {"files", "info"})
            EXPECT_FALSE(fs::exists(folder / stray)) << folder / stray;
    EXPECT_EQ(prompt.shown.size(), 1u);  // the question alone

    // A data folder under a file cannot be made, even by root.
    testing_support::WriteFile(dir / "ファイル", "x");
    // Changed while the window is open, so the page must look the data folder up at each deletion
    // and not keep the first one.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "ファイル" / "share").string()));
    press("サンプル住宅.jxz");
    prompt.answers = {platform::PromptAnswer::Yes};
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(samplePlan));
    EXPECT_EQ(page.PlanList()->findItems("サンプル住宅.jxz", Qt::MatchExactly).size(), 1);
    // Entry 0 is the question about the copy, 1 the question about the sample, and 2 the refusal.
    ASSERT_EQ(prompt.shown.size(), 3u);  // the question, then the refusal
    EXPECT_EQ(prompt.shown[2].text, "「サンプル住宅.jxz」をごみ箱に移動できませんでした。");
    EXPECT_EQ(prompt.shown[2].icon, platform::PromptIcon::Error);
    // The detail has to name the path that stood in the way.
    EXPECT_NE(prompt.shown[2].detail.find((dir / "ファイル").string()), std::string::npos)
        << prompt.shown[2].detail;
}

TEST_F(LauncherFixture, ANewPropertyFolderTakesTheNameGivenAndIsChosen) {
    launcher::mdiMainForm& w = Show();
    QTest::mouseClick(w.SSRibbon1(1), Qt::LeftButton);
    frmOpen& page = *w.Open();
    // Set up before the click, which does not return until the dialog is closed.
    OnModal<launcher::NameForm>([](launcher::NameForm& form) {
        // The suggested name is selected whole, so typing replaces it.
        EXPECT_EQ(form.Text1()->selectedText(), form.Text1()->text());
        EXPECT_TRUE(form.Text1()->text().startsWith("新規物件"));
        // Spaces at the ends are dropped and the one inside is kept, which gives "B 邸".
        form.Text1()->setText("  B 邸 ");
        form.CreateButton()->click();
    });
    QTest::mouseClick(page.NewFolderButton(), Qt::LeftButton);
    EXPECT_TRUE(fs::is_directory(programFolder / "物件" / "B 邸"));
    ASSERT_EQ(page.BukkenList()->selectedItems().size(), 1);
    EXPECT_EQ(page.BukkenList()->selectedItems()[0]->text(), "B 邸");
    EXPECT_EQ(page.CurrentFolder(), programFolder / "物件" / "B 邸");

    OnModal<launcher::NameForm>([](launcher::NameForm& form) {
        // The form lets this name through; the refusal comes from making the folder, by way of the
        // prompt.
        form.Text1()->setText("..");
        form.CreateButton()->click();
    });
    QTest::mouseClick(page.NewFolderButton(), Qt::LeftButton);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, launcher::kCannotCreateFolder);
    // The root, the sample and B 邸; the refused name added no row.
    EXPECT_EQ(page.BukkenList()->count(), 3);
}

TEST_F(LauncherFixture, TheNewPlanPageAsksForTheUnderlayAndStartsTheEditorWithItsSwitch) {
    launcher::mdiMainForm& w = Show();
    QTest::mouseClick(w.SSRibbon1(0), Qt::LeftButton);
    ASSERT_EQ(w.VisiblePage(), w.frmNew());
    EXPECT_TRUE(MatchesPicture(w, "new_page.png"));

    // Cancelling the dialog starts nothing and leaves the new plan page showing.
    OnModal<launcher::dlgSitae>([](launcher::dlgSitae& dialog) { dialog.reject(); });
    QTest::mouseClick(w.frmNew()->Area(1), Qt::LeftButton);
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_EQ(w.VisiblePage(), w.frmNew());

    // The second button stands for the switch -ShitaeSL, which is then the editor's sole argument.
    OnModal<launcher::dlgSitae>([](launcher::dlgSitae& dialog) { dialog.Button(1)->click(); });
    QTest::mouseClick(w.frmNew()->Area(1), Qt::LeftButton);
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].arguments, std::vector<std::string>{"-ShitaeSL"});
    EXPECT_EQ(w.VisiblePage(), w.frmTop());
}

TEST_F(LauncherFixture, ContinuingAMovedPlanNamesItAndGoesBackToTheTopPage) {
    const fs::path moved = sampleFolder / "moved.jxz";
    // Names a plan that was never made, in the Windows form of the path that this file holds.
    ASSERT_TRUE(platform::IniSet(programFolder / "kestmenu.ini", "File", "ZumenFile1",
                                 platform::WindowsFromNative(moved.string())));
    launcher::mdiMainForm& w = Show();
    QTest::mouseClick(w.SSRibbon1(2), Qt::LeftButton);
    ASSERT_EQ(prompt.shown.size(), 1u);
    // rfind from position 0 tests the beginning of the text; the message gives the path in its
    // native form.
    EXPECT_EQ(prompt.shown[0].text.rfind("ファイル'" + moved.string() + "'", 0), 0u);
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Warning);
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_EQ(w.VisiblePage(), w.frmTop());
    // The ribbon must not stay pressed for a page that was never opened.
    EXPECT_FALSE(w.SSRibbon1(2)->isChecked());

    // Rewritten with the window open: the next click has to read the file again.
    ASSERT_TRUE(platform::IniSet(programFolder / "kestmenu.ini", "File", "ZumenFile1",
                                 platform::WindowsFromNative(samplePlan.string())));
    QTest::mouseClick(w.SSRibbon1(2), Qt::LeftButton);
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].arguments, std::vector<std::string>{samplePlan.string()});
}

TEST_F(LauncherFixture, TheDialogs) {
    Show();
    launcher::dlgSitae sitae(window.get());
    EXPECT_EQ(sitae.windowTitle(), "下絵読込");
    // Before a button is pressed the dialog counts as cancelled, so closing it otherwise chooses
    // nothing.
    EXPECT_EQ(sitae.Flag(), -1);
    EXPECT_TRUE(sitae.Cancel());
    sitae.show();
    EXPECT_TRUE(MatchesPicture(sitae, "sitae_dialog.png"));

    launcher::NameForm name(window.get());
    // A fixed date keeps the name in the picture the same from day to day.
    name.SetInitText(QString::fromStdString(launcher::NewBukkenName(QDate(2024, 3, 2))));
    name.Guide("物件名を入力してください");
    name.show();
    EXPECT_TRUE(name.CreateButton()->isEnabled());
    EXPECT_TRUE(MatchesPicture(name, "name_form.png"));
    name.Text1()->setText("   ");
    // A name of spaces alone counts as empty.
    EXPECT_FALSE(name.CreateButton()->isEnabled());
    name.Text1()->setText(" 新 邸 ");
    EXPECT_EQ(name.GetText(), "新 邸");
}

}  // namespace
}  // namespace launcher_forms_test
