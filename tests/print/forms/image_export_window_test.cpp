// The image export window on the real plan window, driven offscreen: Ctrl+Q opens it with the stored
// options, OK writes through the scripted chooser (a picture name's ending deciding its format), the link
// file leaves the typed size and JPG alone, Esc answered Yes mid-save leaves no file and the window open, and
// the plan keeps its elements and undo. The window's picture is held against its reference.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/element_chain.h"
#include "platform/ini_file.h"
#include "print/forms/pers_save_form.h"
#include "shell/forms/started_editor.h"
#include "support/picture_check.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

// The widget application is the binary's (plan_copy_test.cpp holds it for every test here).

int ElementCount(const model::Plan& plan) {
    int n = 0;
    for (int16_t layer = 0; layer < model::kLayerHeadCount; ++layer)
        for (model::ElementIndex i : model::LayerElements(plan, model::LayerIndex{layer})) {
            static_cast<void>(i);
            ++n;
        }
    return n;
}

// Ctrl+Q on the plan window, the window driven by `drive` while it is shown; false when none opened.
bool WithExportWindow(shell_forms_test::StartedEditor& s,
                      const std::function<void(print::PersSaveForm&)>& drive) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<print::PersSaveForm*>(QApplication::activeModalWidget());
        if (form == nullptr) return;
        opened = true;
        drive(*form);
        if (form->isVisible()) form->Command1[1]->click();
    });
    s.Key(Qt::Key_Q, Qt::ControlModifier);
    return opened;
}

std::string Identify(const std::filesystem::path& file) {
    return testing_support::RunProgram({"identify", "-format", "%m %wx%h", file.string()});
}

TEST(ImageExportWindow, CtrlQOpensWithTheStoredOptionsAndOkWritesThroughTheChooser) {
    shell_forms_test::StartedEditor s;
    testing_support::WriteFile(s.dir / "kestrum.ini",
                               "[GazouOut]\r\nKaizoudo=4\r\nFileType=1\r\nCustomW=640\r\nCustomH=480\r\n"
                               "DispSunppou=1\r\n");
    ASSERT_TRUE(s.Start());
    const int elements = ElementCount(s.run.plan);
    const model::UndoRing undo = s.run.undo;
    s.prompt.chosenPaths.push_back((s.dir / "plan.jpg").string());
    bool checked = false;
    ASSERT_TRUE(WithExportWindow(s, [&](print::PersSaveForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("画像形式で保存"));
        EXPECT_TRUE(form.Option1[4]->isChecked());
        EXPECT_TRUE(form.Option2[1]->isChecked());
        EXPECT_EQ(form.Text1[0]->text(), QStringLiteral("640"));
        EXPECT_TRUE(form.Check1[1]->isChecked());
        EXPECT_TRUE(form.SSRibbon1->isHidden());
        EXPECT_TRUE(testing_support::MatchesPicture(form.grab().toImage(),
                                                    "print/forms/pictures/image_export_window.png"));
        form.Command1[0]->click();
        checked = true;
        EXPECT_FALSE(form.isVisible());
    }));
    EXPECT_TRUE(checked);
    ASSERT_EQ(s.prompt.choosers.size(), 1u);
    EXPECT_EQ(s.prompt.choosers[0].filter, "ビットマップ (*.bmp)|*.bmp");
    // BMP is the type, but the name typed is a JPEG's: written as JPEG under it.
    EXPECT_FALSE(std::filesystem::exists(s.dir / "plan.bmp"));
    EXPECT_EQ(Identify(s.dir / "plan.jpg"), "JPEG 640x480");
    EXPECT_EQ(s.prompt.shown.size(), 0u);
    // The plan keeps its generated elements and its undo.
    EXPECT_EQ(ElementCount(s.run.plan), elements);
    EXPECT_EQ(s.run.undo.UndoPosition, undo.UndoPosition);
    EXPECT_EQ(s.run.undo.RedoCount, undo.RedoCount);
}

// The preview keeps the typed size's proportions in its square box as the sizes are typed and swapped.
TEST(ImageExportWindow, ThePreviewKeepsTheTypedSizesProportions) {
    shell_forms_test::StartedEditor s;
    testing_support::WriteFile(s.dir / "link.ini", "[Output]\r\nWidth=280\r\nHeight=280\r\n");
    ASSERT_TRUE(s.Start());
    std::vector<QSize> seen;
    ASSERT_TRUE(WithExportWindow(s, [&](print::PersSaveForm& form) {
        ASSERT_TRUE(form.Option1[4]->isChecked());
        const auto preview = [&form] { return form.Lead1->pixmap().size(); };
        seen.push_back(preview());
        for (int i = 0; i < 2; ++i) {
            form.Text1[static_cast<size_t>(i)]->selectAll();
            QTest::keyClicks(form.Text1[static_cast<size_t>(i)], i == 0 ? "600" : "300");
        }
        seen.push_back(preview());
        QTest::mouseClick(form.SSRibbon1, Qt::LeftButton);
        seen.push_back(preview());
    }));
    EXPECT_EQ(seen, (std::vector<QSize>{QSize(186, 186), QSize(186, 93), QSize(93, 186)}));
}

TEST(ImageExportWindow, TheLinkFileLeavesTheTypedSizeAndJpgAndShowsTheSwap) {
    shell_forms_test::StartedEditor s;
    testing_support::WriteFile(s.dir / "link.ini", "[Output]\r\nWidth=320\r\nHeight=200\r\nFile=house\r\n");
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(WithExportWindow(s, [&](print::PersSaveForm& form) {
        EXPECT_TRUE(form.Option1[4]->isChecked());
        for (int i = 0; i < print::kSizeOptions; ++i) EXPECT_EQ(form.Option1[i]->isEnabled(), i == 4) << i;
        EXPECT_TRUE(form.Option2[0]->isChecked());
        EXPECT_FALSE(form.Option2[1]->isEnabled());
        EXPECT_FALSE(form.Option2[2]->isEnabled());
        EXPECT_FALSE(form.Check2[0]->isChecked());
        EXPECT_TRUE(form.Check2[3]->isChecked());
        EXPECT_FALSE(form.SSRibbon1->isHidden());
        form.SSRibbon1->click();
        EXPECT_EQ(form.Text1[0]->text(), QStringLiteral("200"));
        EXPECT_EQ(form.Text1[1]->text(), QStringLiteral("320"));
    }));
}

TEST(ImageExportWindow, EscAnsweredYesMidSaveLeavesNoFileAndTheWindowOpen) {
    shell_forms_test::StartedEditor s;
    ASSERT_TRUE(s.Start());
    s.prompt.chosenPaths.push_back((s.dir / "stopped.jpg").string());
    s.prompt.answers.push_back(platform::PromptAnswer::Yes);
    ASSERT_TRUE(WithExportWindow(s, [&](print::PersSaveForm& form) {
        // Esc waits in the queue and is seen once the progress panel shows.
        QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        form.Command1[0]->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.ProgressShown());
    }));
    ASSERT_EQ(s.prompt.shown.size(), 1u);
    EXPECT_EQ(s.prompt.shown[0].text, "中止しますか？");
    EXPECT_FALSE(std::filesystem::exists(s.dir / "stopped.jpg"));
    // Cancel stored nothing, OK stored the options before the file was chosen.
    EXPECT_TRUE(platform::IniGetRaw(s.dir / "kestrum.ini", "GazouOut", "Kaizoudo").has_value());
}

TEST(ImageExportWindow, CancelStoresNothing) {
    shell_forms_test::StartedEditor s;
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(WithExportWindow(s, [](print::PersSaveForm&) {}));
    EXPECT_FALSE(platform::IniGetRaw(s.dir / "kestrum.ini", "GazouOut", "Kaizoudo").has_value());
}

TEST(ImageExportWindow, OkWithACancelledChooserStoresTheOptionsAndStays) {
    shell_forms_test::StartedEditor s;
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(WithExportWindow(s, [](print::PersSaveForm& form) {
        form.Command1[0]->click();  // the chooser answers nothing
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.ProgressShown());
    }));
    EXPECT_EQ(platform::IniGetRaw(s.dir / "kestrum.ini", "GazouOut", "Kaizoudo"),
              std::optional<std::string>("0"));
    EXPECT_TRUE(s.prompt.shown.empty());
}

}  // namespace
