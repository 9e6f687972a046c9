#pragma once

#include <QByteArray>
#include <QUrl>

// Opens a recordset straight from a web address, as the download advisor asks the support
// site: one plain HTTP GET, waited for in a local event loop, whose answer must be a recordset
// in the XML persistence form. Only the number of rows is kept.
class UpdateQuery
{
public:
    static constexpr int kTimeoutMilliseconds = 15000;
    // An answer larger than this is no recordset of available updates.
    static constexpr qint64 kMaximumAnswerBytes = 1024 * 1024;

    // The number of rows of the recordset at `url`, or -1 when the open failed: no answer, an
    // error status, a timeout, an address that is not http, or an answer that is not such a
    // document.
    static int OpenRowCount(const QUrl& url, int timeoutMilliseconds = kTimeoutMilliseconds);

    // The z:row elements inside rs:data of a persisted recordset, or -1 when `document` is not
    // one.
    static int CountRows(const QByteArray& document);
};
