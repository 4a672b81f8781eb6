#pragma once
// The type column of the file choosers. Qt guesses a file's type from its first bytes when its
// extension is unknown to the desktop, and a plan file begins as a Windows icon does; a file that one
// of the chooser's filters names by its extension takes that filter's description as its type.
#include <QFileIconProvider>
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class FilterFileTypes : public QFileIconProvider {
  public:
    // filter: "説明|*.a;*.b|説明2|*.c". Only patterns "*.<extension>" name a type; "*.*" names none.
    explicit FilterFileTypes(std::string_view filter);

    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
    // The type a filter gives the file name; empty when none names it.
    QString TypeOf(const QString& fileName) const;

  private:
    std::vector<std::pair<QString, QString>> types_;  // ".ext" in lower case, the type name
};

// The provider of a filter, kept for the rest of the run (on the interface thread): a chooser's model
// asks it from its own thread until the model is gone, which may be after the chooser's destructor ran.
FilterFileTypes& FilterFileTypesOf(std::string_view filter);

}  // namespace platform
