#include "MailAddress.h"

#include <QRegularExpression>

namespace Mail::MailAddress {

namespace {

constexpr int kLongestAddress = 254;
constexpr int kLongestLocalPart = 64;

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7e || c.unicode() < 0x20)
            return false;
    }
    return true;
}

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

bool isValid(const QString& address)
{
    // Dot-atoms only: quoted local parts and address literals are legal but never typed.
    // Anchored to the very end, as "$" alone lets a final line break through.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
        "@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*")));
    if (address.size() > kLongestAddress || hasControlCharacter(address) ||
        !pattern.match(address).hasMatch())
        return false;
    return address.indexOf(QLatin1Char('@')) <= kLongestLocalPart;
}

QString singleLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QString encodedText(const QString& text)
{
    const QString line = singleLine(text);
    if (isAscii(line))
        return line;
    return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(line.toUtf8().toBase64()) +
           QStringLiteral("?=");
}

QString mailbox(const QString& name, const QString& address)
{
    const QString line = singleLine(name).trimmed();
    if (line.isEmpty())
        return address;
    QString shown;
    if (isAscii(line)) {
        QString quoted = line;
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        shown = QLatin1Char('"') + quoted + QLatin1Char('"');
    } else {
        shown = encodedText(line);
    }
    return shown + QStringLiteral(" <") + address + QLatin1Char('>');
}

} // namespace Mail::MailAddress
