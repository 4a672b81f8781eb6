// The download against scripted servers on 127.0.0.1 and against Python's http.server as an outside
// peer; temp.dat compared with the served file by cmp.
#include "peers/http_download.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <memory>
#include <string>

#include "support/gui_app.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The downloads run in the test's own thread against servers on the loopback address, and are
// judged by the returned flag, the file at `HttpDownloadFile()` and the request received.
// `ScriptedServer` sends exact bytes, and `DownloadRig` gives each case a fresh folder. A server
// has to listen before its port can be handed to the download, so that order returns in each test.
// The separator conversion tested first is seen again in the request lines.
TEST(UnixPath, JoinsTheSegmentsBySlashes) {
    // Empty segments vanish, so a leading or doubled backslash leaves no extra slash, but one at
    // the end stays as a slash.
    struct Case {
        const char* path;
        const char* unix;
    } cases[] = {
        {"textures\\wood\\oak.bmp", "textures/wood/oak.bmp"},
        {"\\a\\\\b", "a/b"},
        {"a\\", "a/"},
        {"abc", "abc"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(peers::UnixPath(c.path), c.unix) << c.path;
}

// Answers each connection's request with the scripted bytes, keeping the connection open or closing
// it after them; records the requests it read.
class ScriptedServer {
  public:
    ScriptedServer(QByteArray reply, bool close) : reply_(std::move(reply)), close_(close) {
        // Without a port given, the system picks a free one, which `port()` then reports.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // A request may arrive in several pieces, so each connection has its own buffer,
                // kept alive by the lambda that holds it.
                auto request = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                    request->append(socket->readAll());
                    // The blank line ends the request's head. The property stops a second reply
                    // when more bytes come on the same connection.
                    if (!request->contains("\r\n\r\n") || socket->property("answered").toBool()) return;
                    socket->setProperty("answered", true);
                    requests.push_back(*request);
                    socket->write(reply_);
                    // Qt still sends the bytes waiting to be written before it closes, so the
                    // reply is not cut short.
                    if (close_) socket->disconnectFromHost();
                });
            }
        });
    }
    uint16_t port() const { return server_.serverPort(); }
    std::vector<QByteArray> requests;

  private:
    QTcpServer server_;
    QByteArray reply_;
    bool close_;
};

struct DownloadRig {
    // The folder must come before the download, whose path is made from it.
    TempDir dir;
    peers::HttpDownload download{dir / "private"};
};

TEST(HttpDownload, TakesOnlyAWholeReplyOfStatus200) {
    testing_support::GuiApp app;
    // `body` is what the file holds afterwards: "before" where the old content must survive a
    // failure. An empty reply that succeeds does replace it, with an empty file. The chunked reply
    // joins 5 and 6 bytes into "hello world".
    struct Case {
        const char* name;
        QByteArray reply;
        bool close;
        bool ok;
        std::string body;
    } cases[] = {
        {"keep-alive, length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, true, "hello"},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", false,
         true, "hello world"},
        {"1.0 to the close", "HTTP/1.0 200 OK\r\n\r\nold server", true, true, "old server"},
        {"empty with close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", true, true, ""},
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nnop", false, false, "before"},
        {"version 2", "HTTP/2 200 OK\r\nContent-Length: 3\r\n\r\nabc", true, false, "before"},
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/x\r\nContent-Length: 0\r\n\r\n",
         false, false, "before"},
    };
    for (const Case& c : cases) {
        DownloadRig d;
        WriteFile(d.download.HttpDownloadFile(), "before");
        ScriptedServer server(c.reply, c.close);
        d.download.port = server.port();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(d.download.WWWLoadBitmap("127.0.0.1", "tex\\a.bmp"), c.ok) << c.name;
        // Cases that keep the connection open would hang if the end were taken from the close; the
        // bound shows it is found by the length, the last chunk or the status.
        EXPECT_LT(clock.elapsed(), 5000) << c.name;
        EXPECT_EQ(ReadFile(d.download.HttpDownloadFile()), c.body) << c.name;
        // Qt's client asks again when a status line does not parse; every request is the same one.
        ASSERT_GE(server.requests.size(), 1u) << c.name;
        EXPECT_TRUE(server.requests[0].startsWith("GET /tex/a.bmp HTTP/1.1\r\n")) << c.name;
    }
}

TEST(HttpDownload, APathCannotAddALineToTheRequest) {
    testing_support::GuiApp app;
    DownloadRig d;
    ScriptedServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", false);
    d.download.port = server.port();
    // Sent as it stands, the line break would end the request line and start a header of its own.
    // It has to arrive as %0D%0A, and the blank as %20.
    EXPECT_TRUE(d.download.WWWLoadBitmap("127.0.0.1", "a\r\nX-Injected: b"));
    ASSERT_EQ(server.requests.size(), 1u);
    const QList<QByteArray> lines = server.requests[0].split('\n');
    EXPECT_TRUE(lines[0].startsWith("GET /a%0D%0AX-Injected:%20b HTTP/1.1")) << lines[0].toStdString();
    for (const QByteArray& line : lines) EXPECT_FALSE(line.startsWith("X-Injected"));
}

TEST(HttpDownload, ARefusedConnectionFailsAtOnce) {
    testing_support::GuiApp app;
    DownloadRig d;
    {
        // The server takes a free port and gives it up at the end of the block, so nobody listens
        // there when the download connects.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        d.download.port = closed.serverPort();
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(d.download.WWWLoadBitmap("127.0.0.1", "a.bmp"));
    EXPECT_LT(clock.elapsed(), 5000);
    // A failure leaves no empty file behind.
    EXPECT_FALSE(std::filesystem::exists(d.download.HttpDownloadFile()));
}

// A link planted at temp.dat, even one to a file the user may write: the download takes the link's
// place and the file it named stays as it was.
TEST(HttpDownload, ALinkAtTheFileIsReplacedNotWrittenThrough) {
    testing_support::GuiApp app;
    DownloadRig d;
    WriteFile(d.dir / "victim", "precious");
    // The link's folder has to exist before the link can be planted in it.
    std::filesystem::create_directories(d.dir / "private");
    std::filesystem::create_symlink(d.dir / "victim", d.download.HttpDownloadFile());
    ScriptedServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false);
    d.download.port = server.port();
    EXPECT_TRUE(d.download.WWWLoadBitmap("127.0.0.1", "a.bmp"));
    EXPECT_EQ(ReadFile(d.dir / "victim"), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(d.download.HttpDownloadFile()));
    EXPECT_EQ(ReadFile(d.download.HttpDownloadFile()), "hello");
}

TEST(HttpDownload, ABodyPastTheCapKeepsTheOldFile) {
    testing_support::GuiApp app;
    // 65 << 20 is 68157440 bytes, 65 MiB.
    const QByteArray body(static_cast<qsizetype>(65) << 20, 'x');
    // With a length announced, the reply's head already tells that it is too big; without one,
    // only counting the arriving bytes can.
    for (const bool announced : {false, true}) {
        DownloadRig d;
        WriteFile(d.download.HttpDownloadFile(), "old texture");
        QByteArray reply = "HTTP/1.1 200 OK\r\n";
        if (announced) reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        ScriptedServer server(reply + "\r\n" + body, true);
        d.download.port = server.port();
        EXPECT_FALSE(d.download.WWWLoadBitmap("127.0.0.1", "big.bmp")) << announced;
        EXPECT_EQ(ReadFile(d.download.HttpDownloadFile()), "old texture") << announced;
    }
}

// Python's http.server answers with HTTP/1.0 and closes; the file comes over byte for byte.
TEST(HttpDownload, TakesAFileFromPythonsServer) {
    testing_support::GuiApp app;
    TempDir served;
    std::string bytes;
    // 7919 is odd, so the pattern runs through all 256 byte values, line ends and zero among them,
    // before it repeats. The product reaches 2375692081, past a 32-bit `int`, hence the `L`.
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>((i * 7919L) % 256);
    WriteFile(served / "textures" / "wood" / "oak.bmp", bytes);
    uint16_t port = 0;
    {
        // Listening briefly finds a free port, which is released before Python is told to use it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }
    QProcess python;
    python.start("python3", {"-m", "http.server", "--bind", "127.0.0.1", "--directory",
                             QString::fromStdString(served.path().string()), QString::number(port)});
    ASSERT_TRUE(python.waitForStarted(10000));
    bool listening = false;
    // A started process is not yet a listening one, so the port is tried up to 100 times before
    // the download.
    for (int i = 0; i < 100 && !listening; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        listening = probe.waitForConnected(100);
        if (!listening) QThread::msleep(100);
    }
    ASSERT_TRUE(listening);
    DownloadRig d;
    d.download.port = port;
    EXPECT_TRUE(d.download.WWWLoadBitmap("127.0.0.1", "textures\\wood\\oak.bmp"));
    // `cmp` prints nothing for equal files, so empty output means equal bytes.
    EXPECT_EQ(testing_support::RunProgram({"cmp", d.download.HttpDownloadFile().string(),
                                           (served / "textures" / "wood" / "oak.bmp").string()}),
              "");
    EXPECT_EQ(std::filesystem::file_size(d.download.HttpDownloadFile()), bytes.size());
    python.terminate();
    // The process should have ended before its `QProcess` object goes away.
    python.waitForFinished(5000);
}

}  // namespace
