// The picture save box on a temporary output folder, driven offscreen.
#include "elements/placed_parts/forms/gazo_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/temp_trash.h"
#include "support/widget_app.h"

namespace gazo_dialog_test {

namespace fs = std::filesystem;

QDateTime At(int h, int m, int s, int ms = 0) {
    return QDateTime(QDate(2024, 3, 5), QTime(h, m, s, ms));
}

void WriteJpeg(const fs::path& file, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "JPG"));
}

void ClickItem(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
}

TEST(dlgGazoDialog, ProposesTheDateAndTimeAsTheName) {
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    fixtures::dlgGazoDialog first(dir.path(), prompt, [] { return At(14, 7, 9, 10); });
    fixtures::dlgGazoDialog second(dir.path(), prompt, [] { return At(14, 7, 9, 990); });
    EXPECT_EQ(first.windowTitle(), "名前を付けて保存");
    EXPECT_EQ(first.FileTitle(), "2024_03_05_14_07_09.jpg");
    EXPECT_EQ(second.FileTitle(), first.FileTitle());
    EXPECT_TRUE(first.Cancel());
}

TEST(dlgGazoDialog, SaveChecksOnlyTheCharacters) {
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {{"", true}, {"画像", true}, {"a/b.jpg", false}, {"..", false}, {"a:b", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        testing_support::ScriptedPrompt prompt;
        fixtures::dlgGazoDialog box(dir.path(), prompt);
        box.show();
        box.NameBox()->setText(QString::fromUtf8(c.typed));
        box.findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(box.Cancel(), !c.accepted);
        EXPECT_EQ(box.isVisible(), !c.accepted);
        EXPECT_EQ(prompt.shown.size(), c.accepted ? 0u : 1u);
        EXPECT_EQ(box.FileName(), dir.path().string() + "/" + c.typed);
    }
    testing_support::ScriptedPrompt prompt;
    fixtures::dlgGazoDialog box(dir.path(), prompt);
    box.show();
    box.NameBox()->setText("x/y");
    box.findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "ファイル名には次の文字は使えません。\r\n\\/:,;*?\"<>|");
    box.findChild<QPushButton*>("Command2")->click();
    EXPECT_TRUE(box.Cancel());
    EXPECT_FALSE(box.isVisible());
}

TEST(GazoPreview, KeepsTheProportionsCentred) {
    testing_support::TempDir dir;
    WriteJpeg(dir / "square.jpg", {40, 40}, Qt::black);
    WriteJpeg(dir / "tall.jpg", {20, 80}, Qt::black);
    WriteJpeg(dir / "wide.jpg", {80, 20}, Qt::black);
    testing_support::WriteFile(dir / "broken.jpg", "no picture");
    struct Case {
        const char* file;
        QRect drawn;
    } cases[] = {
        {"square.jpg", {0, 0, 160, 160}}, {"tall.jpg", {60, 0, 40, 160}}, {"wide.jpg", {0, 60, 160, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage shown = fixtures::GazoPreview(dir / c.file, {160, 160});
        ASSERT_EQ(shown.size(), QSize(160, 160));
        QRect dark;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x)
                if (qGray(shown.pixel(x, y)) < 128) dark |= QRect(x, y, 1, 1);
        EXPECT_EQ(dark, c.drawn);
    }
    EXPECT_TRUE(fixtures::GazoPreview(dir / "broken.jpg", {160, 160}).isNull());
    EXPECT_TRUE(fixtures::GazoPreview(dir / "missing.jpg", {160, 160}).isNull());
}

TEST(dlgGazoDialog, AClickPreviewsAndARightReleaseOffersTheTrash) {
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    testing_support::TempTrash trash(dir / "share");
    fs::create_directories(dir / "out");
    WriteJpeg(dir / "out" / "a.jpg", {64, 48}, QColor(0, 0, 200));
    testing_support::WriteFile(dir / "out" / "b.jpg", "no picture");
    testing_support::WriteFile(dir / "out" / "c.bmp", "");
    testing_support::ScriptedPrompt prompt;
    fixtures::dlgGazoDialog box(dir / "out", prompt, [] { return At(14, 7, 9); });
    box.show();
    ASSERT_EQ(box.FileList()->count(), 2);
    ClickItem(box.FileList(), 0);
    EXPECT_EQ(box.FileTitle(), "a.jpg");
    EXPECT_FALSE(box.PopupMenu()->isVisible());
    EXPECT_TRUE(testing_support::MatchesPicture(box.PreviewBox()->grab().toImage(),
                                                "elements/placed_parts/forms/pictures/gazo_preview.png",
                                                {0, 24}));
    ClickItem(box.FileList(), 1);
    EXPECT_EQ(box.FileTitle(), "b.jpg");
    EXPECT_TRUE(box.PreviewBox()->pixmap().isNull());
    ClickItem(box.FileList(), 0, Qt::RightButton);
    ASSERT_TRUE(box.PopupMenu()->isVisible());
    ASSERT_TRUE(box.DeleteItem()->isEnabled());
    box.DeleteItem()->trigger();
    EXPECT_TRUE(fs::exists(trash.File("a.jpg")));
    EXPECT_TRUE(fs::exists(trash.Info("a.jpg")));
    ASSERT_EQ(box.FileList()->count(), 1);
    EXPECT_EQ(box.FileList()->item(0)->text(), "b.jpg");
}

}  // namespace gazo_dialog_test
