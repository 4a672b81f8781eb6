// A window's own prompt over the program's: its boxes and choosers stand over that window for the
// time of the question, the nearer window wins over one further out, and the program's prompt stands
// over its frame again afterwards. Another prompt (a test's) is asked as it is.
#include "platform/forms/owned_prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "platform/forms/qt_prompt.h"
#include "support/scripted_prompt.h"
#include "support/widget_app.h"

namespace {

// The owner of the next modal box or chooser, which is then closed.
template <typename Modal>
void NoteOwner(QWidget*& owner) {
    QTimer::singleShot(0, [&owner] {
        auto* shown = qobject_cast<Modal*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        owner = shown->parentWidget();
        shown->reject();
    });
}

TEST(OwnedPrompt, BoxesAndChoosersStandOverTheWindowThatAsked) {
    testing_support::WidgetApp gui;
    QWidget frame;
    QWidget window;
    QWidget dialog;
    platform::QtPrompt program(&frame);
    platform::OwnedPrompt windows(program, &window);
    platform::OwnedPrompt dialogs(windows, &dialog);

    QWidget* owner = nullptr;
    NoteOwner<QMessageBox>(owner);
    windows.Message("箱", platform::PromptIcon::Warning);
    EXPECT_EQ(owner, &window);
    NoteOwner<QFileDialog>(owner);
    EXPECT_EQ(windows.ChooseOpenFile("", "", "印刷ﾌｫｰﾑ (*.jxp)|*.jxp"), "");
    EXPECT_EQ(owner, &window);
    NoteOwner<QFileDialog>(owner);
    platform::SaveChoice choice;
    choice.filter = "図面データ (*.jxp)|*.jxp";
    EXPECT_EQ(dialogs.ChooseSaveFile(choice), "");
    EXPECT_EQ(owner, &dialog);
    EXPECT_EQ(program.Owner(), &frame);
}

TEST(OwnedPrompt, AnotherPromptIsAskedAsItIs) {
    testing_support::ScriptedPrompt scripted;
    QWidget* none = nullptr;
    platform::OwnedPrompt owned(scripted, none);
    scripted.chosenPaths.push_back("a.jxp");
    EXPECT_EQ(owned.ChooseOpenFile("", "", "x|*.jxp"), "a.jxp");
    owned.MessageWithDetail("読めません", "line 3", platform::PromptIcon::Error);
    ASSERT_EQ(scripted.shown.size(), 1u);
    EXPECT_EQ(scripted.shown[0].text, "読めません");
}

}  // namespace
