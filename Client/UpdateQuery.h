#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QUrl>

// Opens a recordset straight from a web address, as the download advisor asks the support
// site: one HTTP(S) GET, waited for in a local event loop, whose answer must be a recordset in
// the XML persistence form. Only the number of rows is kept.
class UpdateQuery
{
public:
    static constexpr int kTimeoutMilliseconds = 15000;
    // An answer larger than this is no recordset of available updates.
    static constexpr qint64 kMaximumAnswerBytes = 1024 * 1024;
    // A persisted recordset nests a handful of levels (its schema the deepest).
    static constexpr int kMaximumDepth = 32;

    // The number of rows of the recordset at `url`, or -1 when the open failed: no answer, an
    // error status, a timeout, an answer above the size limit, an address that is not http or
    // https, or an answer that is not such a document. The download and the reading of the
    // answer share the time limit.
    static int OpenRowCount(const QUrl& url, int timeoutMilliseconds = kTimeoutMilliseconds);

    // The support site's answer to an http address, asked over https first; the address as
    // given is asked only when no HTTP answer came over https (nothing listening, or a site
    // that speaks no TLS).
    static int OpenRowCountSecureFirst(const QUrl& url,
                                       int timeoutMilliseconds = kTimeoutMilliseconds);

    // The z:row elements inside the first rs:data of a persisted recordset, or -1 when
    // `document` is not one, nests deeper than kMaximumDepth or is not read before `deadline`.
    static int CountRows(const QByteArray& document,
                         QDeadlineTimer deadline = QDeadlineTimer::Forever);

private:
    struct Answer
    {
        int rows = -1;
        // An HTTP status line came back.
        bool answered = false;
    };
    static Answer ask(const QUrl& url, int timeoutMilliseconds);
};
