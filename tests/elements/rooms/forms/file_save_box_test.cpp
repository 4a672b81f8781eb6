/*
 * Drives the save dialog through its own widgets over temporary folders, while a scripted prompt
 * records the messages and supplies the answers. Each test creates the application object first,
 * because Qt widgets cannot exist without one, and prepares the folder before the dialog is
 * pointed at it. A save either closes the dialog with Cancel() false and the completed name in
 * FileName(), or leaves it open with a message and Cancel() true. The last test takes the other
 * path, from a mouse release over the list through the popup menu to the trash.
 */
#include "elements/rooms/forms/file_save_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "forms_support.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/temp_trash.h"

namespace file_save_box_test {

namespace fs = std::filesystem;

// Looks a child up by type and object name; the name appears in the failure text, so a renamed
// widget is easy to spot.
template <typename T>
T* Find(QWidget& w, const char* name) {
    T* found = w.findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
}

// The prompt is declared before the dialog that is constructed with it, so it is built first and
// destroyed last.
struct Box {
    explicit Box(const fs::path& folder) : box(prompt) {
        box.SetPattern("*.hzf");
        box.SetPath(folder);
        box.show();
    }
    // Showing the dialog again lets a test save more than once, even after an earlier save has
    // closed it. The click goes through the real button rather than calling the save code.
    void Save(const QString& typed) {
        box.show();
        box.NameBox()->setText(typed);
        Find<QPushButton>(box, "cmdSave")->click();
    }
    testing_support::ScriptedPrompt prompt;
    rooms::dlgFileSave box;
};

TEST(dlgFileSave, ListsThePatternAndShowsTheFolderOnTwoLines) {
    rooms_testing::WidgetsApp app;
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "b.hzf", "");
    testing_support::WriteFile(dir / "a.HZF", "");
    testing_support::WriteFile(dir / "c.txt", "");
    Box b(dir.path());
    EXPECT_EQ(b.box.windowTitle(), "保存");
    EXPECT_EQ(Find<QLabel>(b.box, "lblPath")->text().toStdString(), "保存する場所:\n" + dir.path().string());
    // The pattern *.hzf also lists a.HZF, so the listing ignores case, and a comes before b
    // although it was written second.
    ASSERT_EQ(b.box.FileList()->count(), 2);
    EXPECT_EQ(b.box.FileList()->item(0)->text(), "a.HZF");
    // Emitting the signal tests the click handler alone, without the mouse release that would open
    // the popup menu.
    emit b.box.FileList()->itemClicked(b.box.FileList()->item(1));
    EXPECT_EQ(b.box.FileName(), "b.hzf");
}

// The extension is completed by an exact comparison; every new name is tried by creating it.
TEST(dlgFileSave, CompletesTheExtensionAndTriesTheNewFile) {
    rooms_testing::WidgetsApp app;
    testing_support::TempDir dir;
    struct Case {
        const char* typed;
        const char* field;
    } cases[] = {{"abc", "abc.hzf"}, {"abc.HZF", "abc.HZF.hzf"}, {"", ".hzf"}, {"新しい.hzf", "新しい.hzf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Box b(dir.path());
        b.Save(QString::fromUtf8(c.typed));
        EXPECT_EQ(b.box.FileName(), c.field);
        EXPECT_FALSE(b.box.Cancel());
        EXPECT_FALSE(b.box.isVisible());
        EXPECT_TRUE(b.prompt.shown.empty());
        // The probe leaves nothing behind.
        EXPECT_FALSE(fs::exists(dir / c.field));
    }
}

TEST(dlgFileSave, RefusesNamesThatCannotBeWrittenAndStaysOpen) {
    rooms_testing::WidgetsApp app;
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "file", "x");
    // Writing a file inside it makes folder.hzf a directory, so the typed name already carries the
    // extension but cannot be opened as a file. In the first case the folder itself cannot exist,
    // since its parent is a plain file.
    testing_support::WriteFile(dir / "folder.hzf" / "in", "");
    struct Case {
        fs::path folder;
        const char* typed;
        const char* message;
    } cases[] = {
        {dir / "file" / "under", "abc", "ファイル名が不正です。"},
        {dir.path(), "folder.hzf", "ファイル名が不正です。"},
        {dir.path(), "..", "ファイル名が不正です。"},
        {dir.path(), "../x", "ファイル名には次の文字は使えません。\r\n\\/:,;*?\"<>|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Box b(c.folder);
        b.Save(c.typed);
        ASSERT_EQ(b.prompt.shown.size(), 1u);
        EXPECT_EQ(b.prompt.shown[0].text, c.message);
        EXPECT_TRUE(b.box.isVisible());
        // Cancel() stays true until a name is accepted, so closing the dialog after a refusal
        // counts as cancelling.
        EXPECT_TRUE(b.box.Cancel());
    }
}

TEST(dlgFileSave, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    rooms_testing::WidgetsApp app;
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "有る.hzf", "keep");
    Box b(dir.path());
    b.prompt.answers = {platform::PromptAnswer::No};
    b.Save("有る");
    ASSERT_EQ(b.prompt.shown.size(), 1u);
    EXPECT_EQ(b.prompt.shown[0].text, "このファイル名は既に存在します。置き換えますか？");
    EXPECT_EQ(b.prompt.shown[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_TRUE(b.box.isVisible());
    EXPECT_TRUE(b.box.Cancel());
    b.prompt.answers = {platform::PromptAnswer::Yes};
    b.Save("有る");
    EXPECT_FALSE(b.box.Cancel());
    EXPECT_EQ(b.box.FileName(), "有る.hzf");
    // Agreeing to replace only settles the name: the old content is still there, so trying the
    // file must not truncate it, and writing is left to the caller.
    EXPECT_EQ(testing_support::ReadFile(dir / "有る.hzf"), "keep");
}

TEST(dlgFileSave, EscapeLeavesItCancelled) {
    rooms_testing::WidgetsApp app;
    testing_support::TempDir dir;
    Box b(dir.path());
    QTest::keyClick(&b.box, Qt::Key_Escape);
    EXPECT_FALSE(b.box.isVisible());
    EXPECT_TRUE(b.box.Cancel());
}

TEST(dlgFileSave, AReleaseOverTheListOffersToSendTheSelectedFileToTheTrash) {
    rooms_testing::WidgetsApp app;
    testing_support::TempDir dir;
    testing_support::TempTrash trash(dir / "share");
    testing_support::WriteFile(dir / "sets" / "a.hzf", "");
    testing_support::WriteFile(dir / "sets" / "b.hzf", "");
    Box b(dir / "sets");
    QWidget* list = b.box.FileList()->viewport();
    // The point lies below the two rows, so nothing is selected: the menu opens, but with its
    // delete entry disabled.
    QTest::mouseClick(list, Qt::RightButton, {}, {2, 200});
    EXPECT_TRUE(b.box.PopupMenu()->isVisible());
    EXPECT_FALSE(b.box.DeleteItem()->isEnabled());
    // Hidden so that the visibility check after the next click proves that this click opened the
    // menu again.
    b.box.PopupMenu()->hide();
    const QRect first = b.box.FileList()->visualItemRect(b.box.FileList()->item(0));
    // One left click does two things: the selection fills in the file name, and the release opens
    // the menu.
    QTest::mouseClick(list, Qt::LeftButton, {}, first.center());
    EXPECT_EQ(b.box.FileName(), "a.hzf");
    EXPECT_TRUE(b.box.PopupMenu()->isVisible());
    ASSERT_TRUE(b.box.DeleteItem()->isEnabled());
    // The file moves to the trash together with its info entry, and the list is brought up to
    // date, leaving b.hzf as the only row.
    b.box.DeleteItem()->trigger();
    EXPECT_TRUE(fs::exists(trash.File("a.hzf")));
    EXPECT_TRUE(fs::exists(trash.Info("a.hzf")));
    EXPECT_FALSE(fs::exists(dir / "sets" / "a.hzf"));
    ASSERT_EQ(b.box.FileList()->count(), 1);
    EXPECT_EQ(b.box.FileList()->item(0)->text(), "b.hzf");
}

}  // namespace file_save_box_test
