/*
 * Turns a file dialog filter of alternating names and patterns, split by "|", into a list of
 * suffixes with type names. Files that match show that name and the plain file icon; everything
 * else, folders included, falls through to QFileIconProvider.
 */
#include "platform/forms/filter_file_types.h"

#include <QFileInfo>
#include <QStringList>
#include <map>
#include <memory>

#include "platform/qt_string.h"

namespace platform {

FilterFileTypes::FilterFileTypes(std::string_view filter) {
    const QStringList parts = ToQString(filter).split('|');
    // Steps over name and pattern pairs; a last name without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // "図面データ (*.jxz)" is shown with its patterns; the type is the name before them.
        QString name = parts[i].trimmed();
        // The last " (" is taken, so "Plan (old) (*.abc)" keeps "Plan (old)".
        if (const qsizetype open = name.lastIndexOf(" ("); open > 0 && name.endsWith(')'))
            name = name.left(open).trimmed();
        for (const QString& pattern : parts[i + 1].split(';')) {
            const QString p = pattern.trimmed();
            // Only plain suffixes pass: "*.abc" is stored as ".abc", while "*.*", "*." and "*.a?c"
            // are skipped.
            if (!p.startsWith("*.") || p.size() < 3 || p.mid(1).contains('*') || p.contains('?')) continue;
            types_.emplace_back(p.mid(1).toLower(), name);
        }
    }
}

QString FilterFileTypes::TypeOf(const QString& fileName) const {
    const QString lower = fileName.toLower();
    // The first match in filter order wins. The name must be longer than the suffix, so "A.ABC"
    // matches ".abc" but a file named just ".abc" does not.
    for (const auto& [suffix, name] : types_)
        if (lower.size() > suffix.size() && lower.endsWith(suffix)) return name;
    return {};
}

QIcon FilterFileTypes::icon(const QFileInfo& info) const {
    if (info.isFile() && !TypeOf(info.fileName()).isEmpty()) return QFileIconProvider::icon(File);
    return QFileIconProvider::icon(info);
}

QString FilterFileTypes::type(const QFileInfo& info) const {
    if (info.isFile())
        if (QString name = TypeOf(info.fileName()); !name.isEmpty()) return name;
    return QFileIconProvider::type(info);
}

// One provider is kept for each distinct filter text, and the returned reference stays valid until
// the process ends.
FilterFileTypes& FilterFileTypesOf(std::string_view filter) {
    // Never destroyed: the icons a provider caches must not outlive the application object.
    static auto* kept = new std::map<std::string, std::unique_ptr<FilterFileTypes>, std::less<>>;
    auto found = kept->find(filter);
    if (found == kept->end())
        found = kept->emplace(std::string(filter), std::make_unique<FilterFileTypes>(filter)).first;
    return *found->second;
}

}  // namespace platform
