#pragma once
// The scanner's two windows: the device chooser of TWAIN機器の選択(&L) and the small wait shown while a
// page is read, whose キャンセル ends the read.
#include <QDialog>
#include <string>
#include <vector>

#include "underlay/scanner.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace underlay {

class ScanSourceDialog final : public QDialog {
    Q_OBJECT

  public:
    ScanSourceDialog(const std::vector<ScanDevice>& devices, const std::string& current,
                     QWidget* owner = nullptr);
    // The marked device's name; "" with none.
    std::string Chosen() const;

    QListWidget* lstDevices = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};

class ScanWaitDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit ScanWaitDialog(QWidget* owner = nullptr);
    bool Cancelled() const { return cancelled_; }

    QLabel* lblWait = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void reject() override { cancelled_ = true; }

  private:
    bool cancelled_ = false;
};

// The window's side of a scan: the chooser, and the read with window events running behind the wait.
class QtScanWindow final : public ScanWindow {
  public:
    explicit QtScanWindow(QWidget* owner) : owner_(owner) {}
    std::string ChooseDevice(const std::vector<ScanDevice>& devices, const std::string& current) override;
    ScanOutcome AcquireWaiting(Scanner& scanner, const std::string& device) override;
    void SetOwner(QWidget* owner) { owner_ = owner; }

  private:
    QWidget* owner_;
};

}  // namespace underlay
