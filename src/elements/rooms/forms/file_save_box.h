#pragma once
// dlgFileSave: a modal save box over the files of one folder. Its list shows the folder's files of the
// pattern; a click takes a name into the name box and a release over the list offers "削除" (to the
// trash). A confirmed name gets the pattern's extension unless it ends in exactly that one; an existing
// file is replaced only when the user agrees, and a new name is tried by creating and deleting the
// file: one that cannot be written is refused with "ファイル名が不正です。". It writes nothing itself.
#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>

#include "elements/rooms/heya_zokusei_sets.h"
#include "platform/prompt.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;

namespace rooms {

class dlgFileSave : public QDialog {
    Q_OBJECT

  public:
    dlgFileSave(platform::Prompt& prompt, QWidget* parent = nullptr);

    void SetPattern(const std::string& pattern);
    void SetPath(const std::filesystem::path& folder);
    void SetFileName(const std::string& name);
    std::string FileName() const;
    // False only when the user confirmed a name that can be written.
    bool Cancel() const { return cancel_; }

    QListWidget* FileList() const { return files_; }
    QLineEdit* NameBox() const { return name_; }
    // The popup of a release over the list and its one entry "削除".
    QMenu* PopupMenu() const { return popup_; }
    QAction* DeleteItem() const { return delete_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Confirm();
    void FillFileList();
    void DeleteSelected();

    platform::Prompt& prompt_;
    std::string pattern_;
    std::string extension_;
    std::filesystem::path folder_;
    bool cancel_ = true;
    QLabel* place_ = nullptr;
    QListWidget* files_ = nullptr;
    QLineEdit* name_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* delete_ = nullptr;
};

// The FileSaveBox of the room-attribute set save, shown over the given owner.
class FileSaveBoxDialog : public FileSaveBox {
  public:
    FileSaveBoxDialog(platform::Prompt& prompt, QWidget* owner) : prompt_(prompt), owner_(owner) {}
    std::optional<std::string> Show(std::string_view pattern, const std::filesystem::path& folder,
                                    std::string_view fileName) override;

  private:
    platform::Prompt& prompt_;
    QWidget* owner_;
};

}  // namespace rooms
