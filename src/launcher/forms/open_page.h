#pragma once
// frmOpen, the property browser: the property folders on the left, the plans of the chosen one on the
// right with size and date. A double click opens a plan in the editor; the page also makes, renames
// and deletes (to the trash) folders and plans, opens a folder on the desktop and lists afresh.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>

#include "platform/canvas_painter.h"

namespace launcher {

class mdiMainForm;

class frmOpen : public QWidget {
    Q_OBJECT

  public:
    enum class Popup { Rename, Explorer, Refresh, Delete };
    static constexpr int kTagRole = Qt::UserRole;
    static constexpr int kNameRole = Qt::UserRole + 1;
    static constexpr int kSortRole = Qt::UserRole + 2;

    frmOpen(mdiMainForm& window, QWidget* parent);

    void MakeBukkenList();
    void MakeFolderList(const std::filesystem::path& folder);
    // Lists `gViewIndex` afresh and selects again the item of the name selected before.
    void mnuUpdate_Click();
    // The selected item of list 0 (properties) or 1 (plans): a folder's plans listed, a plan opened.
    void OpenBrowserItem(int list);
    void NewFolder();
    void DeleteCurrent();
    // The list's view style: 0 large icons, 3 report.
    void SetViewStyle(int style);

    int gViewIndex = 0;

    QListWidget* BukkenList() { return bukkenList_; }
    QTreeWidget* PlanList() { return planList_; }
    QPushButton* NewFolderButton() { return newFolder_; }
    QPushButton* DeleteButton() { return delete_; }
    QComboBox* ViewChoice() { return viewChoice_; }
    QAction* PopupAction(Popup entry);
    // Shows the popup menu of a list as a right-button release does; the menu runs until closed.
    void ShowPopup(int list, const QPoint& at);
    const std::filesystem::path& CurrentFolder() const { return currentFolder_; }
    // The hidden preview and remarks of the plan pressed last.
    platform::ImageCanvas& Preview() { return preview_; }
    QString Remarks() const { return remarks_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PressAt(int list, const QPoint& at);
    void Renamed(int list, const QString& oldName, const QString& newName, const QString& tag);
    void PrepareMenu(int list);
    void RunPopup(Popup entry);
    void ClearPreview();
    QString SelectedText(int list) const;
    void SelectByText(int list, const QString& text);
    std::filesystem::path PathOf(const QString& tag, const QString& name) const;

    mdiMainForm& window_;
    QPushButton* newFolder_;
    QPushButton* delete_;
    QComboBox* viewChoice_;
    QListWidget* bukkenList_;
    QTreeWidget* planList_;
    QMenu* popup_;
    std::array<QAction*, 4> actions_{};
    std::filesystem::path currentFolder_;
    int currentList_ = -1;  // the list of CurrentItem; -1 none
    QString currentText_;
    QString currentTag_;
    Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
    platform::ImageCanvas preview_{QSize(204, 204)};
    QString remarks_;
    bool filling_ = false;
};

}  // namespace launcher
