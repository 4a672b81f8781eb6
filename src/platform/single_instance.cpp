/*
 * Decides by a lock file whether this copy is the running one, and passes one-line requests to
 * that copy over a local socket. TryClaim takes the lock first and only then listens; each
 * connection's complete lines go to Take, which calls the raise handler directly and the open
 * handler through the event loop. A copy that finds the lock held can use RequestRaise, which
 * needs no lock or server of its own.
 */
#include "platform/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QUrl>
#include <cstdlib>
#include <system_error>

#include "platform/settings_store.h"
#include "platform/user_folders.h"

namespace platform {
namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kOpenRequest[] = "open ";
constexpr int kConnectWaitMs = 1000;

QString Native(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

bool MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    // Set on each start, because create_directories leaves the mode of an existing folder as it
    // was.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    return !ec;
}

}  // namespace

std::filesystem::path SingleInstance::DefaultFolder() {
    if (std::filesystem::path runtime = AbsoluteFromEnvironment("XDG_RUNTIME_DIR"); !runtime.empty())
        return runtime / "kestrum";
    const std::filesystem::path settings = SettingsStore::DefaultFile();
    return settings.empty() ? std::filesystem::path() : settings.parent_path() / "instance";
}

SingleInstance::SingleInstance(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Defined here because the header only declares the Qt types that the unique_ptrs delete. Members
// go in reverse order, so the socket closes while the lock is still held.
SingleInstance::~SingleInstance() = default;

std::filesystem::path SingleInstance::SocketPath() const {
    return folder_ / "instance.socket";
}

SingleInstance::Claim SingleInstance::TryClaim() {
    if (folder_.empty() || !MakePrivateFolder(folder_)) return Claim::First;
    lock_ = std::make_unique<QLockFile>(Native(folder_ / "instance.lock"));
    // The lock lasts the whole run; only a holder that no longer lives makes it stale.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        // Other errors mean that the lock file could not be made, which says nothing about another
        // copy.
        const bool held = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        if (held) return Claim::AnotherRuns;
        return Claim::First;
    }
    // Only under the lock: Listen removes the socket file it finds, which could otherwise be a
    // living copy's.
    Listen();
    return Claim::First;
}

void SingleInstance::Listen() {
    // A socket file of a killed copy would refuse the name.
    QLocalServer::removeServer(Native(SocketPath()));
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(Native(SocketPath()))) {
        server_.reset();
        return;
    }
    QLocalServer* server = server_.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            const auto drain = [this, socket] {
                while (socket->canReadLine()) {
                    // The extra byte is for the newline: 4096 bytes and "\n" still pass, one more
                    // comes back without its end.
                    const QByteArray line = socket->readLine(kMaxRequestBytes + 1);
                    // A line longer than a request may be is no request, nor is what follows it.
                    if (!line.endsWith('\n')) {
                        socket->abort();
                        return;
                    }
                    Take(line);
                }
                // What is left here has no newline yet, so this bounds how much an unfinished line
                // can pile up.
                if (socket->bytesAvailable() > kMaxRequestBytes) socket->abort();
            };
            QObject::connect(socket, &QLocalSocket::readyRead, socket, drain);
            // A sender may write and hang up at once, so its last lines are read before the socket
            // goes.
            QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, drain] {
                drain();
                socket->deleteLater();
            });
            // Bytes may have arrived before readyRead was connected, and no further signal need
            // come for them.
            drain();
        }
    });
}

bool SingleInstance::RequestRaise() {
    QLocalSocket socket;
    socket.connectToServer(Native(SocketPath()));
    if (!socket.waitForConnected(kConnectWaitMs)) return false;
    socket.write(kRaiseRequest);
    const bool sent = socket.waitForBytesWritten(kConnectWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::Take(const QByteArray& line) {
    if (line == kRaiseRequest) {
        if (raise_) raise_();
        return;
    }
    if (!line.startsWith(kOpenRequest) || !line.endsWith('\n') || !open_) return;
    const QUrl url = QUrl::fromEncoded(line.mid(5).chopped(1), QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile()) return;
    const std::filesystem::path path = url.toLocalFile().toStdString();
    if (path.empty()) return;
    // Opening may show a dialog, whose event loop must not run inside this socket's handler.
    QMetaObject::invokeMethod(
        server_.get(),
        [this, path] {
            // Looked up again, since the handler may have been changed while the call was queued.
            if (open_) open_(path);
        },
        Qt::QueuedConnection);
}

void SingleInstance::SetOpenHandler(std::function<void(const std::filesystem::path&)> handler) {
    open_ = std::move(handler);
}

void SingleInstance::SetRaiseHandler(std::function<void()> handler) {
    raise_ = std::move(handler);
}

}  // namespace platform
