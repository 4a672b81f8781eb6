/*
 * Hands work to the desktop through Qt and the xdg tools, and reads the kernel's mount table to
 * classify drives. Opening is split in two: LocalFileUrl and WebAddressUrl turn their input into
 * an address or an empty URL, and OpenUrl refuses the empty one, so a rejected address reaches no
 * opener. The default application is found by going from extension to MIME type, to desktop entry,
 * to program. The functions keep no state between calls.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/qt_string.h"

namespace platform {
namespace {

// The program named by a desktop entry's Exec line (its first word, without field codes).
std::string ProgramOfDesktopEntry(const QString& desktopId) {
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // The folders come in order of precedence, the user's own before the system's, so the first
    // entry with an Exec line wins. An entry that cannot be opened or has no such line lets the
    // search go on.
    for (const QString& dir : dirs) {
        QString path = QDir(dir).filePath(desktopId);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        while (!file.atEnd()) {
            QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.startsWith("Exec=")) continue;
            // "Exec=viewer %U" gives the words "viewer" and "%U"; just the first is looked up.
            QStringList words = QProcess::splitCommand(line.mid(5));
            if (words.isEmpty()) return "";
            QString program = QStandardPaths::findExecutable(words.first());
            if (program.isEmpty() && QFile::exists(words.first())) program = words.first();
            return program.toStdString();
        }
    }
    return "";
}

// The folder and those above it that are missing, made for the user alone, as the desktop makes its
// data folders.
Status MakeUserFolders(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path made;
    // The path grows by one part per round, "/", "/home", "/home/u", so that a missing parent is
    // made before its child.
    for (const fs::path& part : folder) {
        made /= part;
        if (fs::is_directory(made, ec)) continue;
        // create_directory also returns false when the folder has appeared since the test above;
        // the second look takes that as success.
        if (!fs::create_directory(made, ec) && !fs::is_directory(made))
            return Error(made.string() + ": the trash folder cannot be made (" + ec.message() + ")",
                         ErrorKind::Access);
        // Reached just for folders made here; those that existed keep their permissions.
        fs::permissions(made, fs::perms::owner_all, ec);
    }
    return {};
}

// Where the window system offers no opener of its own (a run without a desktop session), the desktop's
// opener program takes the address as its one argument.
bool OpenUrl(const QUrl& url) {
    if (url.isEmpty()) return false;
    if (QDesktopServices::openUrl(url)) return true;
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    return !opener.isEmpty() && QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)});
}

}  // namespace

Status MoveToTrash(const std::filesystem::path& path) {
    // Qt makes the home trash only inside an existing data folder, and without one it puts its "files"
    // and "info" folders into the current folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        return Error(path.string() + ": the user has no data folder to keep a trash in", ErrorKind::Access);
    const std::filesystem::path trash = std::filesystem::path(data.toStdString()) / "Trash";
    for (const char* part : {"files", "info"})
        if (Status made = MakeUserFolders(trash / part); !made) return made;
    QFile file(QString::fromStdString(path.string()));
    if (!file.moveToTrash())
        return Error(
            path.string() + ": cannot be moved to the trash (" + file.errorString().toStdString() + ")",
            ErrorKind::Access);
    return {};
}

std::string DefaultApplicationFor(std::string_view extension) {
    if (extension.empty()) return "";
    QMimeDatabase db;
    // The extension brings its dot, so ".pdf" becomes "x.pdf"; the match goes by name alone, and
    // no such file need exist.
    QMimeType mime = db.mimeTypeForFile("x" + ToQString(extension), QMimeDatabase::MatchExtension);
    if (!mime.isValid() || mime.isDefault()) return "";
    QString tool = QStandardPaths::findExecutable("xdg-mime");
    if (tool.isEmpty()) return "";
    QProcess query;
    query.start(tool, {"query", "default", mime.name()});
    // The caller is blocked while the tool runs, for up to five seconds; a timeout counts as no
    // known application.
    if (!query.waitForFinished(5000) || query.exitCode() != 0) return "";
    QString desktopId = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    if (desktopId.isEmpty()) return "";
    return ProgramOfDesktopEntry(desktopId);
}

QUrl LocalFileUrl(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec || path.empty()) return {};
    return QUrl::fromLocalFile(QString::fromStdString(absolute.string()));
}

QUrl WebAddressUrl(std::string_view address) {
    const QUrl url(ToQString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return {};
    return url;
}

bool OpenLocalFile(const std::filesystem::path& path) {
    return OpenUrl(LocalFileUrl(path));
}

bool OpenWebAddress(std::string_view address) {
    return OpenUrl(WebAddressUrl(address));
}

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
}

std::vector<std::string> SystemFontFamilies() {
    std::vector<std::string> out;
    if (!QGuiApplication::instance()) return out;
    for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
    return out;
}

DriveType DriveTypeOf(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return DriveType::NoRootDirectory;
    // Links are resolved first, so a link counts as lying on the drive of its target.
    std::string target = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec).string();
    std::ifstream mounts("/proc/self/mounts");
    std::string line, bestPoint, bestType, bestDevice;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        fields >> device >> point >> type;
        // The slash after the mount point keeps "/mnt/a" from covering "/mnt/ab"; the root needs
        // its own test, as it already ends in that slash.
        bool covers = target == point || point == "/" ||
                      (target.compare(0, point.size(), point) == 0 && target[point.size()] == '/');
        // The longest covering mount point is the nearest one: for "/home/u/x", "/home" beats "/".
        // On equal length the later line wins, since a later mount hides an earlier one on the
        // same point.
        if (covers && point.size() >= bestPoint.size()) {
            bestPoint = point;
            bestType = type;
            bestDevice = device;
        }
    }
    if (bestType.empty()) return DriveType::Unknown;
    for (const char* remote : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs", "9p", "afs"})
        if (bestType == remote) return DriveType::Remote;
    // The filesystem type is tested before the mount place, so a disc mounted under "/media/" is a
    // CdRom, not Removable.
    if (bestType == "iso9660" || bestType == "udf") return DriveType::CdRom;
    if (bestType == "tmpfs" || bestType == "ramfs") return DriveType::RamDisk;
    if (bestPoint.rfind("/media/", 0) == 0 || bestPoint.rfind("/run/media/", 0) == 0)
        return DriveType::Removable;
    return DriveType::Fixed;
}

}  // namespace platform
