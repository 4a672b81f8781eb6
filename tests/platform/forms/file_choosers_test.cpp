// The file choosers as the prompt shows them: filter, folder, proposed name and the save checks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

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

}  // namespace
