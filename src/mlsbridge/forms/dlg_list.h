#pragma once
// dlgList: the exchange files found, to confirm before they are converted.
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <vector>

namespace mlsbridge {

class dlgList : public QDialog {
    Q_OBJECT

  public:
    explicit dlgList(QWidget* parent = nullptr);

    // Fills the list (the paths kept with their entries), the caption with the count and the execute
    // button; the list's horizontal extent is the widest path.
    void SetList(const std::vector<std::filesystem::path>& found);
    // True unless 実 行 was pressed.
    bool Cancel() const { return cancel_; }
    // The paths of the list's entries, in list order.
    std::vector<std::filesystem::path> ListedPaths() const;
    int HorizontalExtent() const { return extent_; }

    QListWidget* List1() { return list1_; }
    QPushButton* Execute() { return execute_; }
    QPushButton* CloseButton() { return close_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QListWidget* list1_;
    QPushButton* execute_;
    QPushButton* close_;
    bool cancel_ = true;
    int extent_ = 0;
};

}  // namespace mlsbridge
