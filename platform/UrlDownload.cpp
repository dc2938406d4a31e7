/*
 * Fetches one URL into a file through a shared network manager, running a local event loop until
 * the reply finishes. DownloadFile checks the address and opens a FileReplacement for the target.
 * It then feeds each arriving chunk into a byte count, a SHA-256 hash and the file. Redirect,
 * header, deadline and size checks all stop the transfer through one Transfer record, whose first
 * reason wins. The file is committed only after the status, error, length and checksum checks
 * pass, and CancelDownload reaches the running transfer through a static pointer that DownloadFile
 * sets and restores around its loop.
 */
#include "platform/UrlDownload.h"

#include "platform/FileReplacement.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// Given to Qt as the redirect ceiling; past it the reply ends with TooManyRedirectsError, which
// DownloadFile reports as too many redirects.
constexpr int kMaxRedirects = 5;

bool IsThisMachine(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A host that is not an IP literal gives a null address, so no name other than localhost
    // counts as this machine.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString Seconds(int milliseconds)
{
    // Rounds up so any part of a second counts as a whole one: 1500 ms gives (1500 + 999) / 1000 =
    // 2 seconds, and 1 ms gives 1 second.
    const int seconds = (milliseconds + 999) / 1000;
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

// The transfer under way, for CancelDownload.
struct Transfer {
    // A QPointer, so stop() sees null rather than a dangling object if the reply is deleted.
    QPointer<QNetworkReply> reply;
    // The first reason the transfer was stopped; stop() never overwrites it, so later aborts keep
    // the original cause.
    QString problem;
    bool cancelled = false;

    void stop(const QString& why)
    {
        if (problem.isEmpty())
            problem = why;
        // Aborting makes the reply emit finished, which ends the event loop in DownloadFile.
        if (reply && reply->isRunning())
            reply->abort();
    }
};

// One manager for the program's run. Qt's HTTP thread cleans up a finished transfer with calls
// queued to itself; a manager made per download stops that thread as soon as the download returns,
// and whatever it had not yet run was never freed.
QNetworkAccessManager& Network()
{
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

// Points to the Transfer of the DownloadFile call now waiting in its event loop, or null; it is
// returned by reference so DownloadFile can swap it.
Transfer*& Current()
{
    static Transfer* current = nullptr;
    return current;
}

// What is wrong with a body that arrived to its end, or an empty text.
QString CheckWhole(const DownloadLimits& limits, const QVariant& declared, qint64 received, const QByteArray& sha256)
{
    // Content-Length was announced but not reached: a header of 1000 with 600 bytes received gives
    // "only 600 of the 1000 bytes announced arrived."
    if (declared.isValid() && declared.toLongLong() != received)
        return QStringLiteral("only %1 of the %2 bytes announced arrived.").arg(received).arg(declared.toLongLong());
    if (limits.expectedSize >= 0 && limits.expectedSize != received)
        return QStringLiteral("%1 bytes arrived where %2 were expected.").arg(received).arg(limits.expectedSize);
    if (!limits.expectedSha256.isEmpty() && limits.expectedSha256 != sha256)
        return QStringLiteral("the file does not match its SHA-256 checksum.");
    if (limits.lengthRequired && received == 0)
        return QStringLiteral("the file is empty.");
    // With lengthRequired, a body is accepted only when some length, announced or expected, has
    // been checked against it.
    if (limits.lengthRequired && !declared.isValid() && limits.expectedSize < 0)
        return QStringLiteral("the server did not say how long the file is, so it cannot be known to be whole.");
    return {};
}

} // namespace

bool IsDownloadableAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    // Plain http is allowed only to localhost or a loopback address; every other scheme is
    // refused.
    return scheme == QStringLiteral("https") || (scheme == QStringLiteral("http") && IsThisMachine(url.host()));
}

void CancelDownload()
{
    // Does nothing when no download is running.
    if (Transfer* transfer = Current()) {
        transfer->cancelled = true;
        transfer->stop(QStringLiteral("the transfer was cancelled."));
    }
}

DownloadOutcome DownloadFile(const QUrl& url, const QString& fileName, const DownloadLimits& limits)
{
    DownloadOutcome outcome;
    const QString address = url.toDisplayString();
    // Every failure goes through here so the message starts with the address; the returned outcome
    // keeps done false.
    const auto fail = [&](const QString& why) {
        outcome.problem = address + QStringLiteral(": ") + why;
        return outcome;
    };
    if (!IsDownloadableAddress(url))
        return fail(QStringLiteral("only https addresses, or http on this computer, are fetched."));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return fail(QStringLiteral("the folder of %1 cannot be created.").arg(fileName));
    // The body is written through this and committed only after every check below passes.
    FileReplacement part(fileName);
    const auto writeFailure = [&] {
        return QStringLiteral("%1 cannot be written: %2.").arg(fileName, part.errorString());
    };
    if (!part.open())
        return fail(writeFailure());

    QNetworkRequest request(url);
    // Qt aborts the reply when no data moves for this long, which shows up later as
    // OperationCanceledError with no problem recorded.
    request.setTransferTimeout(limits.stallMilliseconds);
    // Each redirect waits for redirectAllowed, so the handler below can vet the target before it
    // is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // The reply is owned here and deleted when the function returns, which also drops its
    // connections to the lambdas that capture this frame.
    const std::unique_ptr<QNetworkReply> reply(Network().get(request));

    Transfer transfer;
    transfer.reply = reply.get();
    // Saves the outer transfer so that a download started from within this loop restores it
    // afterwards, and CancelDownload reaches the innermost one.
    Transfer* const outer = std::exchange(Current(), &transfer);
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    qint64 received = 0;

    int redirects = 0;
    // Counted even when refused, so a redirect chain that ends without a final status is
    // recognised below.
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl& target) {
        ++redirects;
        if (IsDownloadableAddress(target))
            emit reply->redirectAllowed();
        else
            transfer.stop(QStringLiteral("the server sent the transfer on to %1, which is neither https nor this computer.")
                              .arg(target.toDisplayString()));
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        // Refuses early on the announced length; with no header, the check is left to take().
        if (declared.isValid() && declared.toLongLong() > limits.maxBytes)
            transfer.stop(QStringLiteral("the file announced is %1 bytes long, more than the %2 allowed.")
                              .arg(declared.toLongLong())
                              .arg(limits.maxBytes));
    });
    const auto take = [&] {
        // An aborted reply is closed, so reading it is skipped.
        if (!reply->isOpen())
            return; // aborted
        const QByteArray chunk = reply->readAll();
        // Once the transfer is stopped, further data is dropped, so the count and hash stay as
        // they were at the stop.
        if (chunk.isEmpty() || !transfer.problem.isEmpty())
            return;
        // Checked before adding, so received never exceeds maxBytes: with maxBytes 100, received
        // 90 and a 20-byte chunk, the transfer stops.
        if (received + chunk.size() > limits.maxBytes) {
            transfer.stop(QStringLiteral("the file is longer than the %1 bytes allowed.").arg(limits.maxBytes));
            return;
        }
        received += chunk.size();
        sha256.addData(chunk);
        if (!part.write(chunk))
            transfer.stop(writeFailure());
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    QTimer deadline;
    deadline.setSingleShot(true);
    // The reply is the context object, so the timeout cannot run into this frame once the reply is
    // gone.
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&] {
        transfer.stop(QStringLiteral("the transfer did not end within %1.").arg(Seconds(limits.deadlineMilliseconds)));
    });
    deadline.start(limits.deadlineMilliseconds);

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // exec is skipped when the reply has already finished, since the quit it waits for would not
    // come.
    if (!reply->isFinished())
        loop.exec();
    // Reads whatever arrived after the last readyRead, so the count and hash cover the whole body.
    take();
    // Restored before any return below, so CancelDownload never reaches this frame's Transfer
    // after it ends.
    Current() = outer;

    outcome.cancelled = transfer.cancelled;
    // A recorded problem outranks the reply's own error, which after an abort is only
    // OperationCanceledError.
    if (!transfer.problem.isEmpty())
        return fail(transfer.problem);
    // Only the stall timer aborts a transfer without saying why.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return fail(QStringLiteral("nothing arrived for %1.").arg(Seconds(limits.stallMilliseconds)));
    // A transfer sent round in a circle ends with no error and no final answer of its own.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A missing status reads as 0 and counts as unanswered, as does a 3xx left over after
    // redirects.
    const bool unanswered = status.toInt() < 200 || (status.toInt() >= 300 && status.toInt() < 400);
    if (reply->error() == QNetworkReply::TooManyRedirectsError || (redirects > 0 && unanswered))
        return fail(QStringLiteral("the server redirected the transfer too often."));
    // Any status other than 200, such as 204 or 206, is a failure; when there is no status at all,
    // the reply's error decides.
    if (status.isValid() && status.toInt() != 200)
        return fail(QStringLiteral("the server answered %1 %2.")
                        .arg(status.toInt())
                        .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
    if (reply->error() != QNetworkReply::NoError)
        return fail(reply->errorString());
    // The digest is lowercase hex, so expectedSha256 must be written the same way to match.
    const QString incomplete = CheckWhole(limits, reply->header(QNetworkRequest::ContentLengthHeader), received,
                                          sha256.result().toHex());
    if (!incomplete.isEmpty())
        return fail(incomplete);
    if (!part.commit())
        return fail(writeFailure());
    outcome.done = true;
    return outcome;
}
