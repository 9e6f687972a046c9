#include "MailMessage.h"

#include "MailAddress.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>
#include <cstdlib>

namespace Mail {

namespace {

constexpr int kBase64LineLength = 76;

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    lines.reserve(encoded.size() + encoded.size() / kBase64LineLength * 2 + 2);
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength)
        lines += encoded.mid(at, kBase64LineLength) + "\r\n";
    return lines;
}

// Every line break of the text as CR LF.
QByteArray crlfText(const QString& text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normal.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return normal.toUtf8();
}

QByteArray header(const char* name, const QString& value)
{
    return QByteArray(name) + ": " + MailAddress::singleLine(value).toUtf8() + "\r\n";
}

QByteArray dateHeader()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return "Date: " +
           QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() +
           zone.toLatin1() + "\r\n";
}

// A file name as a header parameter: on one line, without quotes or backslashes.
QString parameterName(const QString& fileName)
{
    QString name = MailAddress::singleLine(fileName);
    name.remove(QLatin1Char('"'));
    name.remove(QLatin1Char('\\'));
    return MailAddress::encodedText(name);
}

QByteArray textPart(const QString& body)
{
    return "Content-Type: text/plain; charset=UTF-8\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n" +
           base64Lines(crlfText(body));
}

} // namespace

QStringList MailMessage::invalidAddresses() const
{
    QStringList invalid;
    QStringList addresses = to;
    addresses << fromAddress;
    for (const QString& address : addresses) {
        if (!MailAddress::isValid(address))
            invalid << address;
    }
    return invalid;
}

std::optional<QByteArray> MailMessage::toMime(QString& error) const
{
    QByteArray mime = dateHeader();
    mime += header("From", MailAddress::mailbox(fromName, fromAddress));
    mime += header("To", to.join(QStringLiteral(", ")));
    mime += header("Subject", MailAddress::encodedText(subject));
    const QString domain = fromAddress.mid(fromAddress.indexOf(QLatin1Char('@')) + 1);
    mime +=
        header("Message-ID", QLatin1Char('<') + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                 QLatin1Char('@') + domain + QLatin1Char('>'));
    mime += "MIME-Version: 1.0\r\n";
    if (attachments.isEmpty())
        return mime + textPart(body);

    const QByteArray boundary = "=_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    mime += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    mime += "--" + boundary + "\r\n" + textPart(body);
    for (const QString& path : attachments) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("The file %1 cannot be read.").arg(path);
            return std::nullopt;
        }
        const QByteArray name = parameterName(QFileInfo(path).fileName()).toUtf8();
        mime += "--" + boundary + "\r\n";
        mime += "Content-Type: application/octet-stream; name=\"" + name + "\"\r\n";
        mime += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        mime += "Content-Transfer-Encoding: base64\r\n\r\n";
        mime += base64Lines(file.readAll());
    }
    mime += "--" + boundary + "--\r\n";
    return mime;
}

} // namespace Mail
