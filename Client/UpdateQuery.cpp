/*
 * Sends one HTTP GET, waits for it, and turns the reply into a row count, with -1 for every kind
 * of failure. ask() runs a local event loop while BoundedBody drains the reply under a size cap,
 * then hands the finished body to CountRows(), which walks the XML token by token. One deadline,
 * started before the request, covers both stages. OpenRowCountSecureFirst() reads the `answered`
 * flag apart from the row count to decide whether a second, plain request is made.
 */
#include "UpdateQuery.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

const QString kRowsetNamespace = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString kRowNamespace = QStringLiteral("#RowsetSchema");
// How many tokens are read between two looks at the clock.
constexpr int kTokensPerDeadlineCheck = 1024;

bool isSpokenScheme(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// Collects a reply's body up to the size limit; an answer announced or grown beyond it is
// aborted before it is held in memory.
class BoundedBody
{
public:
    // The lambdas capture this object, so it must outlive the reply; ask() deletes the reply while
    // the body still exists.
    explicit BoundedBody(QNetworkReply* reply) : m_reply(reply)
    {
        m_reply->setReadBufferSize(64 * 1024);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] {
            const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
            // A reply without a Content-Length passes here and is limited by the counting in
            // take() alone.
            if (length.isValid() && length.toLongLong() > UpdateQuery::kMaximumAnswerBytes)
                refuse();
        });
        QObject::connect(reply, &QIODevice::readyRead, reply, [this] { take(); });
    }
    void take()
    {
        // ask() calls take() once more after the loop, and a refused body must not start filling
        // again.
        if (m_tooLarge)
            return;
        while (m_reply->bytesAvailable() > 0) {
            // Reads at most one byte past the limit: with 1,000,000 bytes held, up to 48,577 more.
            // That extra byte tells a body of exactly the limit, which is accepted, from a larger
            // one.
            m_body += m_reply->read(UpdateQuery::kMaximumAnswerBytes + 1 - m_body.size());
            if (m_body.size() > UpdateQuery::kMaximumAnswerBytes) {
                refuse();
                return;
            }
        }
    }
    bool tooLarge() const { return m_tooLarge; }
    const QByteArray& body() const { return m_body; }

private:
    void refuse()
    {
        // The flag is set before abort(), which itself makes the reply emit finished().
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }

    QNetworkReply* m_reply;
    QByteArray m_body;
    bool m_tooLarge = false;
};

} // namespace

int UpdateQuery::CountRows(const QByteArray& document, QDeadlineTimer deadline)
{
    // A streaming read: nesting costs no stack, and the clock is looked at as it goes.
    QXmlStreamReader xml(document);
    xml.setNamespaceProcessing(true);
    int depth = 0;
    // Stays -1 until the data element opens, so well-formed XML of another kind fails, while a
    // recordset without rows gives 0.
    int rows = -1;
    bool dataRead = false;
    bool inData = false;
    for (int tokens = 1; !xml.atEnd(); ++tokens) {
        if (tokens % kTokensPerDeadlineCheck == 0 && deadline.hasExpired())
            return -1;
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The root is depth 1, the data element 2 and its rows 3, so two row elements directly
            // inside the data take `rows` from 0 to 2; a row nested deeper is not counted.
            if (++depth > kMaximumDepth)
                return -1;
            if (depth == 1 && xml.name() != QLatin1String("xml"))
                return -1;
            if (depth == 2 && !dataRead && xml.namespaceUri() == kRowsetNamespace &&
                xml.name() == QLatin1String("data")) {
                inData = true;
                rows = 0;
            } else if (depth == 3 && inData && xml.namespaceUri() == kRowNamespace &&
                       xml.name() == QLatin1String("row")) {
                ++rows;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && inData) {
                inData = false;
                dataRead = true;
            }
            --depth;
        }
    }
    // A truncated document also ends the loop; its partial count is dropped.
    if (xml.hasError())
        return -1;
    return rows;
}

UpdateQuery::Answer UpdateQuery::ask(const QUrl& url, int timeoutMilliseconds)
{
    Answer answer;
    if (!url.isValid() || !isSpokenScheme(url) || url.host().isEmpty())
        return answer;
    const QDeadlineTimer deadline(timeoutMilliseconds);
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // A redirect is not an answer of the support site's query pages.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    BoundedBody body(reply);
    QEventLoop loop;
    // The whole answer must arrive within the limit, however slowly it trickles in.
    QTimer limit;
    limit.setSingleShot(true);
    // Aborting emits finished() too, so a timeout leaves the loop by the same path as a complete
    // answer.
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(timeoutMilliseconds);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    body.take();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An error status such as 404 counts as answered with -1 rows; a timeout before any header
    // leaves this false.
    answer.answered = status.isValid();
    if (reply->error() == QNetworkReply::NoError && !body.tooLarge() && status.toInt() >= 200 &&
        status.toInt() < 300)
        answer.rows = CountRows(body.body(), deadline);
    delete reply;
    return answer;
}

int UpdateQuery::OpenRowCount(const QUrl& url, int timeoutMilliseconds)
{
    return ask(url, timeoutMilliseconds).rows;
}

int UpdateQuery::OpenRowCountSecureFirst(const QUrl& url, int timeoutMilliseconds)
{
    if (url.scheme() != QLatin1String("http"))
        return OpenRowCount(url, timeoutMilliseconds);
    QUrl secure(url);
    secure.setScheme(QStringLiteral("https"));
    const Answer answer = ask(secure, timeoutMilliseconds);
    // An error status over https is final. When nothing answered, the second request gets a full
    // time limit of its own, so the defaults can add up to 30 seconds.
    return answer.answered ? answer.rows : OpenRowCount(url, timeoutMilliseconds);
}
