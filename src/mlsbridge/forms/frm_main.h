#pragma once
// frmMain: the converter's window. It searches one folder or every fixed drive for exchange files,
// lists them to confirm, converts them and shows the log of the run.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "mlsbridge/convert_log.h"
#include "mlsbridge/converter_run.h"
#include "mlsbridge/fixed_drives.h"
#include "platform/prompt.h"

namespace mlsbridge {

class dlgList;
class dlgProgress;

struct ConverterContext {
    std::filesystem::path programFolder;  // where Convert.log goes
    std::filesystem::path startFolder;    // txtFolder at start
    platform::Prompt& prompt;
    const FixedDrives& drives;
};

class frmMain : public QWidget {
    Q_OBJECT

  public:
    explicit frmMain(ConverterContext context);
    ~frmMain() override;

    void ChooseSearchFolder();
    // 確 認: asks first when every drive is searched, then searches and shows the result.
    void StartSearch();
    void ShowSearchProgress(const QString& caption, bool close);
    void ShowSearchResult();

    SearchScope Scope() const;
    const std::vector<std::filesystem::path>& FoundList() const { return found_; }
    dlgProgress* Progress() { return progress_.get(); }

    QRadioButton* Option1(int index) { return index == 0 ? all_ : folder_; }
    QLineEdit* txtFolder() { return txtFolder_; }
    QPushButton* cmdFolder() { return cmdFolder_; }
    QPlainTextEdit* txtLog() { return txtLog_; }
    QPushButton* Command1(int index) { return command_[index]; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OptionChanged();
    void SearchJxreFiles();
    void ConvertListedFiles(const std::vector<std::filesystem::path>& files);

    ConverterContext context_;
    QRadioButton* all_;
    QRadioButton* folder_;
    QLineEdit* txtFolder_;
    QPushButton* cmdFolder_;
    QPlainTextEdit* txtLog_;
    QPushButton* command_[3];
    std::unique_ptr<dlgProgress> progress_;
    std::vector<std::filesystem::path> found_;
    ConvertLog log_;
    bool typedFolder_ = false;  // the folder box holds what the user typed
};

}  // namespace mlsbridge
