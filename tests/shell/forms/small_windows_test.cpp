/*
 * Checks the two progress windows and the version box: how they turn a count into a percentage,
 * what they do to other windows and how they end. Percentages are cut to whole numbers, and a
 * maximum of 0 gives 0 instead of a division by zero. The wait window acts through its lifetime,
 * disabling the others when built and enabling them when destroyed, so its test puts it in a block
 * of its own.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include "forms_fixture.h"
#include "shell/forms/progress_dlg.h"
#include "shell/forms/version_form.h"
#include "shell/forms/wait_form.h"
#include "shell/version_text.h"

namespace {

TEST(WaitForm, BlocksEveryWindowWhileItExistsAndShowsItself) {
    shell_forms_test::App();
    QMainWindow owner;
    QWidget other;
    QWidget disabledBefore;
    owner.show();
    other.show();
    disabledBefore.show();
    disabledBefore.setEnabled(false);
    {
        shell::WaitForm wait(&owner);
        EXPECT_FALSE(owner.isEnabled());
        EXPECT_FALSE(other.isEnabled());
        EXPECT_FALSE(wait.isEnabled());
        wait.SetMessage(QStringLiteral("３次元データ作成中．．．"));
        EXPECT_EQ(wait.Label2->text(), wait.Label1->text());
        wait.SetMax(3);
        wait.SetValue(1);
        // 1 of 3 is 33.3, shown as 33; after CountUp 2 of 3 is 66.7, shown as 66 and not rounded
        // up.
        EXPECT_EQ(wait.Percent(), 33);
        wait.CountUp();
        EXPECT_EQ(wait.Percent(), 66);
        wait.SetMax(0);
        wait.CountUp();
        EXPECT_EQ(wait.Percent(), 0);
        // Never shown by its caller, it shows itself once events run after its delay.
        EXPECT_FALSE(wait.isVisible());
        QTest::qWait(shell::WaitForm::kShowDelayMs + 200);
        EXPECT_TRUE(wait.isVisible());
    }
    // Every window is enabled again, also one that was disabled before.
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_TRUE(other.isEnabled());
    EXPECT_TRUE(disabledBefore.isEnabled());
}

TEST(ProgressDlg, PercentagesAndAMaximumOfNothing) {
    shell_forms_test::App();
    shell::ProgressDlg dlg;
    EXPECT_EQ(dlg.Label1->text(), "");
    EXPECT_EQ(dlg.ProgPanel->text(), "0 %");
    EXPECT_EQ(dlg.Max(), 1);
    dlg.SetMsg(QStringLiteral("画像出力中..."));
    dlg.SetMax(3);
    dlg.SetValue(1);
    EXPECT_EQ(dlg.ProgPanel->value(), 33);
    EXPECT_EQ(dlg.ProgPanel->text(), "33 %");
    // A new maximum starts the bar at 0 again; a kept value of 1 would show 12 here, from 12.5 cut
    // down.
    dlg.SetMax(8);
    EXPECT_EQ(dlg.ProgPanel->value(), 0);
    dlg.SetValue(1);
    EXPECT_EQ(dlg.ProgPanel->value(), 12);
    dlg.SetMax(0);
    dlg.SetValue(5);
    EXPECT_EQ(dlg.ProgPanel->value(), 0);
    // The value is kept as given even though the bar stays at 0.
    EXPECT_EQ(dlg.Value(), 5);
    {
        // The owner dies at the end of this block, and the dialog must then report no parent
        // rather than a dangling pointer.
        QWidget owner;
        dlg.SetParentForm(&owner);
        EXPECT_EQ(dlg.ParentForm(), &owner);
    }
    EXPECT_EQ(dlg.ParentForm(), nullptr);
}

TEST(VersionForm, ShowsTheBuildsVersionAndAClickEndsIt) {
    shell_forms_test::App();
    shell::VersionForm box;
    EXPECT_EQ(box.Label2->text().toStdString(),
              shell::VersionLabelText(KEST_VERSION_MAJOR, KEST_VERSION_MINOR, KEST_VERSION_PATCH));
    EXPECT_EQ(box.size(), QSize(267, 215));
    // exec blocks until the box closes, so the click is queued to run inside its loop.
    QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(200, 30)); });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
