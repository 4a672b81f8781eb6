/*
 * Fetches one file by a blocking HTTP GET, gathering the body in memory and writing it to disk
 * only once it is complete. A nested event loop does the waiting; an oversized reply and the
 * deadline both go through refuse, whose abort makes the reply finish and so ends the loop. Events
 * run during the wait, so running_ turns away a second call made from one of them.
 */
#include "peers/http_download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <string_view>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/qt_string.h"

namespace peers {
namespace {

// Appends what arrived to the body; false once the body passes the cap.
bool TakeBody(QNetworkReply& reply, QByteArray& body) {
    body += reply.readAll();
    // A body of exactly 67108864 bytes still passes; one byte more fails.
    return body.size() <= HttpDownload::kMaxBody;
}

bool AnnouncesTooMuch(const QNetworkReply& reply) {
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    // A reply without a length is let through here; TakeBody then counts the bytes as they come.
    return length.isValid() && length.toLongLong() > HttpDownload::kMaxBody;
}

}  // namespace

std::string UnixPath(std::string_view path) {
    std::string result;
    size_t start = 0;
    for (size_t cut = path.find('\\'); cut != std::string_view::npos; cut = path.find('\\', start)) {
        // An empty segment adds nothing: "\tex\\a.bmp" gives "tex/a.bmp".
        if (cut > start) {
            result.append(path.substr(start, cut - start));
            result += '/';
        }
        start = cut + 1;
    }
    result.append(path.substr(start));
    return result;
}

HttpDownload::HttpDownload(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool HttpDownload::WWWLoadBitmap(std::string_view server, std::string_view path) {
    if (running_) return false;
    QUrl url;
    url.setScheme("http");
    url.setHost(platform::ToQString(server), QUrl::StrictMode);
    url.setPort(port);
    // Decoded mode: QUrl encodes what a path may not hold, CR and LF among it.
    url.setPath(QStringLiteral("/") + platform::ToQString(UnixPath(path)), QUrl::DecodedMode);
    if (!url.isValid() || url.host().isEmpty()) return false;

    std::error_code ec;
    // An error is not reported here; if the folder is still missing, the save at the end fails.
    std::filesystem::create_directories(folder_, ec);

    running_ = true;
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(kQuietMs);
    QNetworkReply* reply = manager.get(request);
    // Limits what the reply holds unread to 1 MiB, so the cap is tested before much more has piled
    // up.
    reply->setReadBufferSize(1 << 20);

    QByteArray body;
    bool bodyGood = true;
    QEventLoop wait;
    const auto refuse = [&] {
        // Set before the abort, because abort can call the handlers below at once and they must
        // see the refusal.
        bodyGood = false;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &wait, [&] {
        if (AnnouncesTooMuch(*reply)) refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &wait, [&] {
        if (bodyGood && !TakeBody(*reply, body)) refuse();
    });
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &wait, refuse);
    deadline.start(kDeadlineMs);
    // For a reply already finished, the quit signal has passed and the loop would wait in vain.
    if (!reply->isFinished()) wait.exec();
    deadline.stop();

    // Takes the bytes still buffered since the last readyRead, under the same cap.
    if (bodyGood && reply->error() == QNetworkReply::NoError) bodyGood = TakeBody(*reply, body);
    // Without an HTTP status this is 0, which fails the test below just as a redirect's status
    // does.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool whole = bodyGood && reply->error() == QNetworkReply::NoError && status == 200;
    reply->deleteLater();
    running_ = false;
    if (!whole) return false;
    // Replaced by a rename: a link planted at temp.dat is replaced, never written through.
    return platform::AtomicSaveBytes(HttpDownloadFile(), std::string_view(body.constData(), body.size()))
        .ok();
}

}  // namespace peers
