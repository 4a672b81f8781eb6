// The file choosers as the prompt shows them: filter, folder, proposed name and the save checks.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QThread>
#include <filesystem>

#include "platform/forms/filter_file_types.h"
#include "platform/forms/qt_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

TEST(FileChoosers, TheSaveChooserProposesTheNameAndAddsTheFiltersExtension) {
    testing_support::WidgetApp gui;
    testing_support::TempDir dir;
    platform::SaveChoice choice;
    choice.title = "保存";
    const std::string folder = dir.path().string();
    const std::string name = (dir / "邸").string();
    choice.folder = folder;
    choice.fileName = name;
    choice.filter = "図面データ (*.jxz)|*.jxz";
    const auto dialog = platform::MakeSaveDialog(nullptr, choice);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"図面データ (*.jxz) (*.jxz)"});
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(),
              QDir(QString::fromStdString(folder)).canonicalPath());
    EXPECT_EQ(dialog->defaultSuffix(), "jxz");
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().first()).fileName(), "邸.jxz");

    choice.askOverwrite = false;
    choice.filter = "全て|*.*";
    const auto quiet = platform::MakeSaveDialog(nullptr, choice);
    EXPECT_TRUE(quiet->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(quiet->defaultSuffix(), "");  // "*.*" names no extension

    const auto open = platform::MakeOpenDialog(nullptr, "開く", folder, "図面データ (*.jxz)|*.jxz");
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
}

// A plan file begins as a Windows icon does (a 16-bit 0, then 1): the chooser's type column names it by
// the filter that lists it, not by a guess from its first bytes. Other files keep the desktop's type.
TEST(FileChoosers, AFileTheFilterNamesCarriesTheFiltersTypeName) {
    testing_support::WidgetApp gui;
    testing_support::TempDir dir;
    const std::filesystem::path plan = dir / "邸.jxz";
    std::filesystem::copy_file(
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz", plan);
    const auto open =
        platform::MakeOpenDialog(nullptr, "開く", dir.path().string(), "図面データ (*.jxz)|*.jxz");
    open->setViewMode(QFileDialog::Detail);
    open->show();
    auto* model = open->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex file = model->index(QString::fromStdString(plan.string()));
    // The model learns the types on a thread of its own.
    QElapsedTimer waited;
    waited.start();
    while (model->type(file) != "図面データ" && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(model->type(file).toStdString(), "図面データ");

    const platform::FilterFileTypes types("図面データ (*.jxz)|*.jxz|部品|*.jxp;*.JXB|全て|*.*");
    EXPECT_EQ(types.TypeOf("邸.JXZ"), "図面データ");
    EXPECT_EQ(types.TypeOf("棚.jxb"), "部品");
    EXPECT_EQ(types.TypeOf("棚.jxp"), "部品");
    EXPECT_EQ(types.TypeOf(".jxz"), "");      // no name before the extension
    EXPECT_EQ(types.TypeOf("メモ.txt"), "");  // "*.*" names no type
    EXPECT_EQ(types.TypeOf("邸.jxz.bak"), "");
}

}  // namespace
