#include "UpdateQuery.h"

#include <QDomDocument>
#include <QDomElement>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

const QString kRowsetNamespace = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString kRowNamespace = QStringLiteral("#RowsetSchema");

bool isElement(const QDomNode& node, const QString& nameSpace, const QString& localName)
{
    return node.isElement() && node.namespaceURI() == nameSpace && node.localName() == localName;
}

} // namespace

int UpdateQuery::CountRows(const QByteArray& document)
{
    QDomDocument dom;
    if (!dom.setContent(document, true))
        return -1;
    const QDomElement root = dom.documentElement();
    if (root.localName() != QLatin1String("xml"))
        return -1;
    for (QDomNode data = root.firstChild(); !data.isNull(); data = data.nextSibling()) {
        if (!isElement(data, kRowsetNamespace, QStringLiteral("data")))
            continue;
        int rows = 0;
        for (QDomNode row = data.firstChild(); !row.isNull(); row = row.nextSibling())
            if (isElement(row, kRowNamespace, QStringLiteral("row")))
                ++rows;
        return rows;
    }
    return -1;
}

int UpdateQuery::OpenRowCount(const QUrl& url, int timeoutMilliseconds)
{
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return -1;
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // A redirect is not an answer of the support site's query pages.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    // The whole answer must arrive within the limit, however slowly it trickles in.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > kMaximumAnswerBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(timeoutMilliseconds);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    int rows = -1;
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
        rows = CountRows(reply->readAll());
    delete reply;
    return rows;
}
