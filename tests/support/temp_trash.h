#pragma once
// The user's trash moved into a test's own folder: XDG_DATA_HOME points there while the object lives,
// so that deletions land in <folder>/Trash/files with their info/*.trashinfo.
#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

class TempTrash {
  public:
    explicit TempTrash(const std::filesystem::path& dataHome) : data_(dataHome) {
        if (qEnvironmentVariableIsSet("XDG_DATA_HOME")) old_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome.string()));
    }
    ~TempTrash() {
        if (old_)
            qputenv("XDG_DATA_HOME", *old_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    TempTrash(const TempTrash&) = delete;
    TempTrash& operator=(const TempTrash&) = delete;

    std::filesystem::path File(const std::string& name) const { return data_ / "Trash" / "files" / name; }
    std::filesystem::path Info(const std::string& name) const {
        return data_ / "Trash" / "info" / (name + ".trashinfo");
    }

  private:
    std::filesystem::path data_;
    std::optional<QByteArray> old_;
};

}  // namespace testing_support
