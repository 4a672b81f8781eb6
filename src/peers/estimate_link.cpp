/*
 * Delivers numbered one-line requests over a local socket and blocks for the reply, handling Qt
 * events meanwhile. SendReadCommandToMitumori owns the socket and lets SendMessageToMitumori
 * connect and write; it must then read from that same socket. The counter in the link ties an
 * answer to its request.
 */
#include "peers/estimate_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <string>

#include "platform/text_codec.h"

namespace peers {
namespace {

constexpr int kAttemptWaitMs = 10;
constexpr int kReadWaitMs = 30;

bool TimeLeft(const EstimateLink& link, const QElapsedTimer& clock) {
    return clock.elapsed() < link.timeoutMs;
}

// True when the line is "S" + n or "E" + n for exactly this n; `busy` tells which.
bool Answers(const std::string& line, const std::string& n, bool& busy) {
    if (line.size() < 2 || (line[0] != 'S' && line[0] != 'E')) return false;
    // The whole rest must match, so "S12" does not answer request 1, and a late answer to an
    // earlier request is passed over.
    if (line.compare(1, std::string::npos, n) != 0) return false;
    busy = line[0] == 'E';
    return true;
}

// Trailing line ends go before the comparison, so "S12\r\n" becomes "S12".
std::string WithoutLineEnd(QByteArray bytes) {
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    return platform::FromCp932(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace

platform::Status SendMessageToMitumori(EstimateLink& link, QLocalSocket& socket, std::string_view message) {
    const QString server = QString::fromStdString(link.ServerPath().string());
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Drops what the previous attempt left, so that the socket is free to connect again.
        socket.abort();
        socket.connectToServer(server);
        if (socket.waitForConnected(kAttemptWaitMs)) break;
        QThread::msleep(kAttemptWaitMs);
        QCoreApplication::processEvents();
        // Checked after an attempt, so one attempt is made even when the program no longer runs.
        if (!link.running() || !TimeLeft(link, clock))
            return platform::Error(
                "the estimate program took no connection: " + socket.errorString().toStdString(),
                platform::ErrorKind::Failed);
    }
    const std::string line = platform::ToCp932(message) + "\n";
    socket.write(line.data(), static_cast<qint64>(line.size()));
    if (!socket.waitForBytesWritten(link.timeoutMs))
        return platform::Error("the estimate program took no message: " + socket.errorString().toStdString(),
                               platform::ErrorKind::Failed);
    return {};
}

bool SendReadCommandToMitumori(EstimateLink& link) {
    // Stays within int16_t: 31999 + 1 gives 0, which the next line turns into 1, so 0 is never
    // sent.
    link.EstimateRequestCounter = static_cast<int16_t>((link.EstimateRequestCounter + 1) % 32000);
    if (link.EstimateRequestCounter == 0) link.EstimateRequestCounter = 1;
    const std::string n = std::to_string(link.EstimateRequestCounter);
    QLocalSocket socket;
    QElapsedTimer clock;
    // Started before delivery, so the time spent connecting shortens the wait for the answer.
    clock.start();
    if (SendMessageToMitumori(link, socket, "R" + n).ok()) {
        while (link.running() && TimeLeft(link, clock)) {
            QCoreApplication::processEvents();
            // A short wait, so that events, the program's end and the time limit are looked at
            // between reads.
            socket.waitForReadyRead(kReadWaitMs);
            bool busy = false;
            bool answered = false;
            // A partly received line stays buffered until its LF comes; lines that answer another
            // number are dropped.
            while (!answered && socket.canReadLine())
                answered = Answers(WithoutLineEnd(socket.readLine()), n, busy);
            if (answered) {
                // A busy reply is still an answer: the user is told and the result is true.
                if (busy)
                    link.prompt.Message(
                        "見積書が処理中のため積算結果を渡すことができません。\r見積書の処理が終わった後に再度"
                        "実行してください。",
                        platform::PromptIcon::Warning);
                return true;
            }
            // A closed connection brings no answer.
            if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0) break;
        }
    }
    link.prompt.Message("見積書が応答しません。", platform::PromptIcon::Error);
    return false;
}

}  // namespace peers
