/*
 * Sends a package document as XML to the recipe service and turns the reply into success or an
 * error text. The address is checked first, then the post is made and a local event loop waits for
 * it to finish. Success takes both an HTTP 200 and a body that reads as yes.
 */
#include "PackagePublisher.h"

#include "PackageDocument.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace ImpExp {

namespace {

const QString PublishPath = QStringLiteral("recipe_publish_add");

// No name is resolved: apart from "localhost", only a literal loopback IP counts. Another host
// name gives a null QHostAddress and so false.
bool isThisMachine(const QUrl& address)
{
    const QString host = address.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

} // namespace

QUrl PackagePublisher::publishAddress(const QString& serviceAddress)
{
    const QString base = serviceAddress.trimmed();
    if (base.isEmpty())
        return {};
    // The path is appended as it is, so the configured address must end in a slash: "/api" would
    // become "/apirecipe_publish_add". Strict mode rejects a malformed address instead of
    // repairing it.
    const QUrl address(base + PublishPath, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty())
        return {};
    // Whole recipes travel in the post: never in the clear beyond this machine.
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https") ||
        (scheme == QLatin1String("http") && isThisMachine(address)))
        return address;
    return {};
}

// Text that is neither a boolean word nor a number counts as no, and so does an empty body. "1" is
// yes, "0.0" is no.
bool PackagePublisher::answerIsYes(const QByteArray& body)
{
    const QString text = QString::fromUtf8(body).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool number = false;
    const double value = text.toDouble(&number);
    return number && value != 0;
}

bool PackagePublisher::publish(PackageDocument& package, const QString& serviceAddress,
                               QString& error, int timeoutMs)
{
    const QUrl address = publishAddress(serviceAddress);
    if (!address.isValid()) {
        error = QCoreApplication::translate(
            "PackagePublisher", "No https address of the online recipe service is set.");
        return false;
    }
    package.removeEmptySections();
    QNetworkAccessManager network;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("text/xml; charset=utf-8"));
    // A redirect comes back as its own status, which is not 200, so it ends as a failure and the
    // recipes are not sent on.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QPointer<QNetworkReply> reply = network.post(request, package.document().toByteArray());
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // A reply that has already finished would not emit `finished` again, and the loop would then
    // wait for a quit that never comes. User input is held back while waiting.
    if (reply->isRunning())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    // The pointer turns null if the reply is destroyed while the loop runs.
    if (!reply)
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool answered = reply->error() == QNetworkReply::NoError && status == 200;
    const QByteArray body = answered ? reply->readAll() : QByteArray();
    if (!answered)
        error = reply->error() == QNetworkReply::NoError
                    ? QCoreApplication::translate("PackagePublisher",
                                                  "The online recipe service answered %1.")
                          .arg(status)
                    : reply->errorString();
    else if (!answerIsYes(body))
        error = QCoreApplication::translate("PackagePublisher",
                                            "The online recipe service did not take the recipes.");
    delete reply;
    return answered && answerIsYes(body);
}

} // namespace ImpExp
