#include "platform/HttpTransfer.h"

#include "platform/PlatformInternal.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>

namespace orvanta {

namespace {

// Made again after endAllTransfers.
QNetworkAccessManager*& managerSlot()
{
    static QNetworkAccessManager* m = nullptr;
    return m;
}

QNetworkAccessManager& manager()
{
    QNetworkAccessManager*& m = managerSlot();
    if (!m) {
        m = new QNetworkAccessManager;
        // However the process ends, its transfers are aborted before Qt's host lookups are waited
        // for at exit: an aborted lookup then ends without delivering to a network thread that is
        // already gone. Making the lookup manager now puts its end after ours.
        static const bool endsAtExit = [] {
            QHostInfo::abortHostLookup(-1);
            return std::atexit(endAllTransfers) == 0;
        }();
        (void)endsAtExit;
    }
    return *m;
}

// Allocated once and never destroyed, so it can still be used while other statics are being torn
// down at exit.
std::map<TransferId, QPointer<QNetworkReply>>& transfers()
{
    static auto* t = new std::map<TransferId, QPointer<QNetworkReply>>;
    return *t;
}

// Starts at 1 because the start functions return 0 when nothing was started.
TransferId gNextTransfer = 1;

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Only a literal IP address parses here; any other name gives a null address and is refused
    // without a lookup.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// What a reply may hold before the network thread stops reading: a body that comes faster than
// the program takes it waits in the socket, not in memory.
constexpr qint64 kReadBufferBytes = 1024 * 1024;

// timeoutMs without data, and deadlineMs in all, end the transfer.
QNetworkReply* startGet(const QUrl& url, int timeoutMs, int deadlineMs)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = manager().get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    QTimer::singleShot(deadlineMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    // A redirect keeps to the rules of the first address and never leaves https.
    const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, secure](const QUrl& target) {
        const bool keepsHttps =
            !secure || target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        if (keepsHttps && isAllowedTransferUrl(target.toString().toStdString()))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    return reply;
}

// The reply of transfer id when it still runs as that transfer.
bool stillRunning(TransferId id, QNetworkReply* reply)
{
    // The reply is compared as well as the id, because a download's id passes on to its digest
    // fetch.
    const auto it = transfers().find(id);
    return it != transfers().end() && it->second == reply;
}

int httpStatus(QNetworkReply* reply)
{
    // Gives 0 when no response arrived, since an unset attribute converts to 0.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

struct Download {
    std::unique_ptr<QSaveFile> file;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    std::int64_t received = 0;
    std::function<void(bool)> done;
};

// The fetch runs as transfer id, which may be the id of a transfer that ended just before.
void fetchAs(TransferId id, const QUrl& url, int timeoutMs, std::size_t maxBytes,
             std::function<void(const FetchResult&)> done)
{
    QNetworkReply* reply = startGet(url, timeoutMs, timeoutMs);
    transfers()[id] = reply;
    auto body = std::make_shared<QByteArray>();
    auto tooLong = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLong, maxBytes] {
        body->append(reply->read(qint64(maxBytes) + 1 - body->size()));
        if (std::size_t(body->size()) > maxBytes) {
            *tooLong = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [id, reply, body, tooLong, maxBytes, done] {
        reply->deleteLater();
        if (!stillRunning(id, reply))
            return;
        transfers().erase(id);
        if (!*tooLong)
            body->append(reply->read(qint64(maxBytes) + 1 - body->size()));
        FetchResult result;
        result.status = httpStatus(reply);
        result.ok = reply->error() == QNetworkReply::NoError && std::size_t(body->size()) <= maxBytes;
        result.body = body->toStdString();
        done(result);
    });
}

} // namespace

std::string digestOfText(const std::string& body)
{
    const QByteArray text = QByteArray::fromStdString(body).trimmed();
    // The name may follow spaces or a tab.
    qsizetype end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    return text.left(end).toLower().toStdString();
}

bool isAllowedTransferUrl(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    const bool loopback = isLoopbackHost(parsed.host());
    if (platform::hooks().loopbackOnly && !loopback)
        return false;
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && loopback);
}

TransferId startTextFetch(const std::string& url, int timeoutMs, std::size_t maxBytes,
                          std::function<void(const FetchResult&)> done)
{
    if (!isAllowedTransferUrl(url))
        return 0;
    const TransferId id = gNextTransfer++;
    fetchAs(id, QUrl(QString::fromStdString(url)), timeoutMs, maxBytes, std::move(done));
    return id;
}

TransferId startVerifiedDownload(const std::string& url, const std::string& path, int timeoutMs,
                                 int deadlineMs, std::int64_t maxBytes,
                                 std::function<void(std::int64_t, std::int64_t)> progress,
                                 std::function<void(bool)> done)
{
    if (!isAllowedTransferUrl(url))
        return 0;
    auto download = std::make_shared<Download>();
    download->file = std::make_unique<QSaveFile>(QString::fromStdString(path));
    if (!download->file->open(QIODevice::WriteOnly))
        return 0;
    download->done = std::move(done);
    QNetworkReply* reply = startGet(QUrl(QString::fromStdString(url)), timeoutMs, deadlineMs);
    const TransferId id = gNextTransfer++;
    transfers()[id] = reply;
    // A body without end (or larger than any archive) must not fill the user's disk: the bytes are
    // counted as they arrive.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, download, maxBytes] {
        const QByteArray piece = reply->read(maxBytes + 1 - download->received);
        download->received += piece.size();
        download->hash.addData(piece);
        if (download->file->write(piece) != piece.size() || download->received > maxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [progress](qint64 received, qint64 total) { progress(received, total); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [id, reply, download, url, timeoutMs, maxBytes] {
        reply->deleteLater();
        if (!stillRunning(id, reply))
            return;
        transfers().erase(id);
        const QByteArray rest = reply->read(maxBytes + 1 - download->received);
        download->received += rest.size();
        download->hash.addData(rest);
        const bool complete = reply->error() == QNetworkReply::NoError && httpStatus(reply) == 200 &&
                              download->received <= maxBytes && download->file->write(rest) == rest.size();
        if (!complete) {
            download->file->cancelWriting();
            download->done(false);
            return;
        }
        // The digest runs under the same id, so that an abort reaches it too.
        fetchAs(id, QUrl(QString::fromStdString(url + ".sha256")), timeoutMs, 1024,
                [download](const FetchResult& r) {
                    const bool match = r.ok && r.status == 200 &&
                                       digestOfText(r.body) == download->hash.result().toHex().toStdString();
                    if (!match)
                        download->file->cancelWriting();
                    download->done(match && download->file->commit());
                });
    });
    return id;
}

void abortTransfer(TransferId id)
{
    const auto it = transfers().find(id);
    if (it == transfers().end())
        return;
    QPointer<QNetworkReply> reply = it->second;
    // Erased before abort(), which emits finished; with the entry still there, the handler would
    // call done.
    transfers().erase(it);
    if (reply)
        reply->abort();
}

void endAllTransfers()
{
    std::map<TransferId, QPointer<QNetworkReply>> running;
    // Swapped out so that handlers set off by abort() find no entry and the map being looped over
    // does not change.
    running.swap(transfers());
    for (auto& [id, reply] : running)
        if (reply)
            reply->abort();
    // The manager's thread stops with it; it must not still be connecting while exit destroys the
    // network library's statics.
    delete managerSlot();
    managerSlot() = nullptr;
}

std::string downloadsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Downloads");
    QDir().mkpath(folder);
    return folder.toStdString();
}

void moveToTrash(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    if (!QFile::exists(file))
        return;
    // Without the user's trash folders Qt 6.4 makes "files" and "info" in the current folder.
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    QDir().mkpath(trash + QStringLiteral("/files"));
    QDir().mkpath(trash + QStringLiteral("/info"));
    QFile::moveToTrash(file);
}

bool internetAvailable()
{
    if (const std::optional<bool> forced = platform::hooks().reachable)
        return *forced;
    // NetworkManager's overall state, read passively from the system bus. Asked directly rather
    // than through QNetworkInformation, whose plugin scan also loads GLib's network monitor and
    // the GIO stack (about 3 MiB resident) for an answer that comes from the same property.
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/org/freedesktop/NetworkManager"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.NetworkManager") << QStringLiteral("State");
    // Blocks the caller for up to one second.
    const QDBusMessage reply = QDBusConnection::systemBus().call(get, QDBus::Block, 1000);
    // With no bus, no such service or no answer in time, the network is taken to be up, so a
    // machine without NetworkManager does not count as offline.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return true;
    bool known = false;
    // Get returns the property wrapped in a variant, which has to be unwrapped before it reads as
    // a number.
    const uint nmState = reply.arguments().first().value<QDBusVariant>().variant().toUInt(&known);
    if (!known)
        return true;
    // Asleep, disconnected, disconnecting, and connected only to the local network or a site.
    switch (nmState) {
    case 10:
    case 20:
    case 30:
    case 50:
    case 60:
        return false;
    default:
        return true;
    }
}

} // namespace orvanta
