#pragma once
// The part picker: the parts of one estimation sheet kind from its part master; the caller sets the
// kind, shows the dialog and reads Cancel and BuiID.
#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/result.h"

class QListWidget;
class QPushButton;

namespace design_summary {

class InputDlg : public QDialog {
  public:
    InputDlg(std::filesystem::path engineDbPath, QWidget* parent = nullptr);

    // Types 2-5 set the caption and the part master; the parts are appended to the list (a second
    // type appends again). A type without a master has no table to read and fails.
    platform::Status DialogType(int16_t type);
    int16_t BuiID() const { return buiId_; }
    bool Cancel() const { return cancel_; }

    QListWidget* List() const { return list_; }

  protected:
    // Esc is the キャンセル button.
    void reject() override { Close(true); }

  private:
    void Close(bool cancel);

    std::filesystem::path engineDbPath_;
    std::string table_;
    QListWidget* list_ = nullptr;
    int16_t buiId_ = 0;
    bool cancel_ = true;
};

}  // namespace design_summary
