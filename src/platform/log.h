#pragma once
// The run's log: one Qt logging category per source folder ("kest.platform", "kest.model", ...), each
// declared in the folder's <folder>_log.h. Messages go to stderr as Qt writes them and, once a program
// has started it, to the per-user log file; tests capture them with LogCapture.
#include <QLoggingCategory>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

const QLoggingCategory& LogCategory();

enum class LogLevel { Info, Warning, Critical };

void Log(const QLoggingCategory& category, LogLevel level, std::string_view text);
// A reader's or writer's refusal with its whole reason: what was refused ("plan file x.jxz") and why.
void LogRefusal(const QLoggingCategory& category, std::string_view what, const Error& error);

// $XDG_STATE_HOME/kestrum, else ~/.local/state/kestrum; empty when the user has no home folder.
std::filesystem::path LogFolder();

// Appends every kest.* message to kestrum.log in the folder, made when missing; a file past 1 MiB is
// first kept as kestrum.log.1. A symlink or anything but a regular file in the log's place is refused.
// The programs call it once at start-up.
Result<std::filesystem::path> StartLogFile(const std::filesystem::path& folder);

// Each line logged: "<category> <level>: <text>", a CR or LF of the text written as "\r" or "\n".
using LogSink = std::function<void(std::string_view line)>;

// Collects the kest.* lines logged while it lives, for tests that read what was logged.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Every line so far, each ended by '\n'.
    std::string Text() const;

  private:
    std::shared_ptr<std::string> lines_;
    int id_ = 0;
};

}  // namespace platform
