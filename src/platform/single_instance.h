#pragma once
// One running copy of a program per user: a lock file marks the copy that runs, and a local socket
// beside it lets a later copy ask that one to come to the front, or another program of the user's ask it
// to open a file. Both lie in a folder that only the user can enter, so no other user can see or answer
// the requests. A request is one line of at most kMaxRequestBytes: "raise", or "open " and the file's
// URL as QUrl encodes it, so no CR or LF of a name reaches the line.
#include <filesystem>
#include <functional>
#include <memory>

class QByteArray;
class QLocalServer;
class QLockFile;

namespace platform {

class SingleInstance {
  public:
    // A folder of the program's own in the user's runtime folder, else beside the user's settings; empty
    // when the user has neither, and then the copy runs alone.
    static std::filesystem::path DefaultFolder();

    explicit SingleInstance(std::filesystem::path folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Claim { First, AnotherRuns };
    // First when this copy now holds the lock and listens for requests; a lock and a socket left by a
    // copy that was killed are taken over. AnotherRuns when a living copy holds the lock. When the
    // folder cannot be used at all the copy runs as First, alone: refusing to start would be worse.
    Claim TryClaim();
    // From a later copy: asks the running one to raise its window. False when it did not take the
    // request (it may still be starting).
    bool RequestRaise();
    // In the running copy: called from the event loop for each raise request.
    void SetRaiseHandler(std::function<void()> handler);
    // In the running copy: called from the event loop with the local path of each open request.
    void SetOpenHandler(std::function<void(const std::filesystem::path&)> handler);

    static constexpr int kMaxRequestBytes = 4096;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path SocketPath() const;

  private:
    void Listen();
    void Take(const QByteArray& line);

    std::filesystem::path folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> raise_;
    std::function<void(const std::filesystem::path&)> open_;
};

}  // namespace platform
