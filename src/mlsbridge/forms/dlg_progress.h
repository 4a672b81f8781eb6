#pragma once
// dlgProgress: the small tool window above the main window that names the folder being searched.
#include <QDialog>
#include <QLabel>

namespace mlsbridge {

class dlgProgress : public QDialog {
    Q_OBJECT

  public:
    // The owner keeps the window above it.
    explicit dlgProgress(QWidget* parentForm);

    // Names the folder and repaints the label at once: no events run while the search does.
    void ShowFolder(const QString& folder);
    QLabel* lblStatus() { return status_; }

  private:
    QLabel* status_;
};

}  // namespace mlsbridge
