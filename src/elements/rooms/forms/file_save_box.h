#pragma once
// dlgFileSave: a modal save box over the files of one folder. Its list shows the folder's files of the
// pattern; a click takes a name into the name box; a confirmed name gets the pattern's extension when
// it lacks it, and a name that cannot be written is refused with "ファイル名が不正です。".
#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>

#include "elements/rooms/heya_zokusei_sets.h"
#include "platform/prompt.h"

class QLabel;
class QLineEdit;
class QListWidget;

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

  private:
    void Confirm();
    void FillFileList();

    platform::Prompt& prompt_;
    std::string pattern_;
    std::filesystem::path folder_;
    bool cancel_ = true;
    QLabel* place_ = nullptr;
    QListWidget* files_ = nullptr;
    QLineEdit* name_ = nullptr;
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
