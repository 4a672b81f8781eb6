/*
 * Feeds the kest.* messages of Qt's logging to a process-wide table of sinks, then passes messages
 * of any category on to the handler that was there before, or to stderr. The first AddSink call
 * installs Handle as Qt's message handler; StartLogFile and LogCapture both register through it,
 * one with a sink that appends to a file, the other with one that appends to a string. The table's
 * mutex is held while sinks run, so adding, removing and reading captured text all wait for a
 * message in progress.
 */
#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QMessageLogger>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/user_folders.h"

namespace platform {

Q_LOGGING_CATEGORY(PlatformLog, "kest.platform")

const QLoggingCategory& LogCategory() {
    return PlatformLog();
}

namespace {

// Compared with ">", so a file of exactly 1,048,576 bytes is still appended to. The size is looked
// at in StartLogFile alone, and a long run can grow the file past it.
constexpr std::uintmax_t kLogFileLimit = 1 << 20;

// The message handler is one per process, so the sinks it feeds are too.
struct Sinks {
    // Not recursive and held while sinks run: a sink that logs a kest.* message, or adds or
    // removes a sink, would lock it a second time on the same thread.
    std::mutex mutex;
    std::map<int, LogSink> sinks;
    int nextId = 1;
    QtMessageHandler previous = nullptr;
    std::once_flag installed;
};

Sinks& TheSinks() {
    static Sinks* sinks = new Sinks;  // never destroyed: messages may come during exit
    return *sinks;
}

const char* LevelName(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
            return "debug";
        case QtInfoMsg:
            return "info";
        case QtWarningMsg:
            return "warning";
        case QtCriticalMsg:
            return "critical";
        case QtFatalMsg:
            return "fatal";
    }
    return "?";
}

// A name logged (a plan's, a file's) may hold line ends; escaped, it cannot start a line of its own.
std::string OneLine(const QString& message) {
    // Backslashes already in the text are not doubled, so a typed "\n" and an escaped line end
    // look alike in the log.
    std::string line;
    for (char c : message.toStdString()) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Sinks& s = TheSinks();
    const std::string_view category = context.category != nullptr ? context.category : "";
    // Other categories, Qt's own among them, skip the sinks but still reach the previous handler
    // below.
    if (category.starts_with("kest.")) {
        // Built before the lock is taken, to hold it for the sinks alone. A line reads
        // "kest.platform warning: plan file x.jxz refused: ..." and ends in '\n'.
        const std::string line =
            std::string(category) + " " + LevelName(type) + ": " + OneLine(message) + "\n";
        std::lock_guard lock(s.mutex);
        for (auto& [id, sink] : s.sinks) sink(line);
    }
    // The lock was released with the block above, so the previous handler runs outside it and gets
    // the message unescaped.
    if (s.previous != nullptr) {
        s.previous(type, context, message);
    } else {
        std::fputs((message.toStdString() + "\n").c_str(), stderr);
    }
}

int AddSink(LogSink sink) {
    Sinks& s = TheSinks();
    // Once only: a second installation would return Handle itself as the previous handler, and
    // Handle would then call itself without end.
    std::call_once(s.installed, [&] { s.previous = qInstallMessageHandler(Handle); });
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer sink.
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

// Waits for the mutex that Handle holds while calling sinks; once this returns, the sink is
// neither running nor called again. An unknown id is ignored.
void RemoveSink(int id) {
    Sinks& s = TheSinks();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace

void Log(const QLoggingCategory& category, LogLevel level, std::string_view text) {
    // A string_view need not end in a NUL, which "%s" requires. Passing the text as an argument
    // keeps a '%' in it from being read as a format.
    const std::string owned(text);
    switch (level) {
        case LogLevel::Info:
            QMessageLogger().info(category, "%s", owned.c_str());
            break;
        case LogLevel::Warning:
            QMessageLogger().warning(category, "%s", owned.c_str());
            break;
        case LogLevel::Critical:
            QMessageLogger().critical(category, "%s", owned.c_str());
            break;
    }
}

void LogRefusal(const QLoggingCategory& category, std::string_view what, const Error& error) {
    Log(category, LogLevel::Warning, std::string(what) + " refused: " + error.message);
}

void LogDiscarded(const Error& error, std::string_view why) {
    Log(LogCategory(), LogLevel::Info, "dropped (" + std::string(why) + "): " + error.message);
}

std::filesystem::path LogFolder() {
    if (std::filesystem::path state = AbsoluteFromEnvironment("XDG_STATE_HOME"); !state.empty())
        return state / "kestrum";
    // An empty home is returned as it is: appending to it would give the relative path
    // ".local/state/kestrum", under whatever the current folder is.
    const std::filesystem::path home = HomeFolder();
    return home.empty() ? home : home / ".local" / "state" / "kestrum";
}

Result<std::filesystem::path> StartLogFile(const std::filesystem::path& folder) {
    if (folder.empty()) return Error{"the log has no folder: the user has no home folder", ErrorKind::Access};
    std::error_code ec;
    // The error is not examined here; a folder that could not be made shows up when the open below
    // fails.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "kestrum.log";
    // For a missing file file_size returns the largest uintmax_t, which exceeds the limit, so the
    // test of ec is what prevents the rename. The rename replaces an earlier kestrum.log.1.
    if (std::filesystem::file_size(file, ec) > kLogFileLimit && !ec)
        std::filesystem::rename(file, folder / "kestrum.log.1", ec);
    // A link in the log's place is refused, not followed: the log never writes into another file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return Error{file.string() + ": the log file cannot be opened: " + std::strerror(errno),
                     ErrorKind::Access};
    // O_NOFOLLOW rules out links only; devices and the like are caught here, on the opened
    // descriptor, so the name cannot change between check and use.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Error{file.string() + ": the log file is no regular file", ErrorKind::Access};
    }
    // The descriptor lives as long as the process: messages may come during exit.
    AddSink([fd](std::string_view line) {
        const std::string text =
            QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString() + ' ' + std::string(line);
        // write may take only part of the text, so the loop goes on from where it stopped. An
        // interrupted call is repeated; any other failure drops the rest of the line.
        for (size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    });
    return file;
}

// Sinks run under the sinks' lock, so the captured text needs no lock of its own.
LogCapture::LogCapture() : lines_(std::make_shared<std::string>()) {
    // The lambda has its own share of the string, so the sink does not depend on the LogCapture
    // object's address or members.
    id_ = AddSink([lines = lines_](std::string_view line) { lines->append(line); });
}

LogCapture::~LogCapture() {
    RemoveSink(id_);
}

std::string LogCapture::Text() const {
    // The mutex Handle holds while the sink appends, so the copy never ends in half a line.
    std::lock_guard lock(TheSinks().mutex);
    return *lines_;
}

}  // namespace platform
