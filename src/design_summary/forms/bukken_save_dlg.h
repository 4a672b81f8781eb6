#pragma once
// "初期設定ファイルの保存": a name for the construction settings, checked against the folder's files.
// It stores nothing; the caller reads its members.
#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/prompt.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace design_summary {

class BukkenSaveDlg : public QDialog {
  public:
    // methodFolder: the settings folder of the plan's construction method, used while FilePath is empty.
    BukkenSaveDlg(int16_t method, std::filesystem::path methodFolder, platform::Prompt& prompt,
                  QWidget* parent = nullptr);

    bool Cancel() const { return cancel_; }
    std::string FileTitle() const;
    void SetFileTitle(const std::string& title);
    const std::filesystem::path& FilePath() const { return filePath_; }
    void SetFilePath(std::filesystem::path folder);
    bool SetDefault() const;

    QLineEdit* NameBox() const { return name_; }
    QListWidget* FileList() const { return files_; }
    QPushButton* SaveButton() const { return save_; }

  protected:
    void reject() override;

  private:
    void Save();
    void FillFileList();

    std::filesystem::path methodFolder_;
    std::filesystem::path filePath_;
    platform::Prompt& prompt_;
    QLineEdit* name_ = nullptr;
    QListWidget* files_ = nullptr;
    QGroupBox* listFrame_ = nullptr;
    QCheckBox* setDefault_ = nullptr;
    QPushButton* save_ = nullptr;
    bool cancel_ = true;
};

}  // namespace design_summary
