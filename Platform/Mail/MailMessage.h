#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace Mail {

// One plain-text mail with files attached, and its MIME form. Header texts are put on one
// line when the message is built, so a line break typed into a subject starts no header.
class MailMessage
{
public:
    QString fromAddress;
    QString fromName;
    // The To header; the envelope may name more (blind copies).
    QStringList to;
    QString subject;
    QString body;
    // Full paths; each file goes as one part named after its file name.
    QStringList attachments;

    // Every address of the message that is not a plain address; empty when all are.
    QStringList invalidAddresses() const;
    // The message as sent after DATA (lines end with CR LF, no dot-stuffing yet); nothing
    // when an attachment cannot be read, and `error` says which.
    std::optional<QByteArray> toMime(QString& error) const;
};

} // namespace Mail
