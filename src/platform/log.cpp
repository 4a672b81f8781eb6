#include "platform/log.h"

#include <QDateTime>
#include <QMessageLogger>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

namespace platform {

Q_LOGGING_CATEGORY(PlatformLog, "kest.platform")

const QLoggingCategory& LogCategory() {
    return PlatformLog();
}

namespace {

constexpr std::uintmax_t kLogFileLimit = 1 << 20;

// The message handler is one per process, so the sinks it feeds are too.
struct Sinks {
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

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Sinks& s = TheSinks();
    const std::string_view category = context.category != nullptr ? context.category : "";
    if (category.starts_with("kest.")) {
        const std::string line =
            std::string(category) + " " + LevelName(type) + ": " + message.toStdString() + "\n";
        std::lock_guard lock(s.mutex);
        for (auto& [id, sink] : s.sinks) sink(line);
    }
    if (s.previous != nullptr) {
        s.previous(type, context, message);
    } else {
        std::fputs((message.toStdString() + "\n").c_str(), stderr);
    }
}

int AddSink(LogSink sink) {
    Sinks& s = TheSinks();
    std::call_once(s.installed, [&] { s.previous = qInstallMessageHandler(Handle); });
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    Sinks& s = TheSinks();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace

void Log(const QLoggingCategory& category, LogLevel level, std::string_view text) {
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

std::filesystem::path LogFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && *state == '/') return std::filesystem::path(state) / "kestrum";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "state" / "kestrum";
}

Result<std::filesystem::path> StartLogFile(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "kestrum.log";
    if (std::filesystem::file_size(file, ec) > kLogFileLimit && !ec)
        std::filesystem::rename(file, folder / "kestrum.log.1", ec);
    auto out = std::make_shared<std::ofstream>(file, std::ios::app | std::ios::binary);
    if (!*out) return Error{file.string() + ": the log file cannot be opened", ErrorKind::Access};
    AddSink([out](std::string_view line) {
        const std::string stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
        *out << stamp << ' ' << line;
        out->flush();
    });
    return file;
}

// Sinks run under the sinks' lock, so the captured text needs no lock of its own.
LogCapture::LogCapture() : lines_(std::make_shared<std::string>()) {
    id_ = AddSink([lines = lines_](std::string_view line) { lines->append(line); });
}

LogCapture::~LogCapture() {
    RemoveSink(id_);
}

std::string LogCapture::Text() const {
    std::lock_guard lock(TheSinks().mutex);
    return *lines_;
}

}  // namespace platform
