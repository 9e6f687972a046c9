/*
 * Checks which texts pass as mail addresses and what MIME text a message turns into. The message
 * tests fill in a MailMessage, call toMime() and take the result apart again with the helpers,
 * which read the header block line by line and decode the base64 bodies. Much of it is about text
 * that tries to become a header of its own through a line break in a name, a subject or an
 * address.
 */
#include "MailMessage.h"
#include "MailAddress.h"

#include <TestSupport.h>

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using Mail::MailMessage;
namespace MailAddress = Mail::MailAddress;

namespace {

// The header block of a MIME text, one entry per header line.
QStringList headerLines(const QByteArray& mime)
{
    // A folded header would give its continuation lines as entries of their own, without a header
    // name.
    return QString::fromUtf8(mime.left(mime.indexOf("\r\n\r\n"))).split(QStringLiteral("\r\n"));
}

// Gives the first header of that name, compared with case, and an empty string when there is none.
QString headerValue(const QByteArray& mime, const QString& name)
{
    for (const QString& line : headerLines(mime)) {
        if (line.startsWith(name + QStringLiteral(": ")))
            return line.mid(name.size() + 2);
    }
    return QString();
}

// The decoded bodies of the parts of a multipart text, in order.
QList<QByteArray> partBodies(const QByteArray& mime)
{
    const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"([^\"]+)\""));
    const QString boundary = boundaryPattern.match(QString::fromUtf8(mime)).captured(1);
    QList<QByteArray> bodies;
    const QByteArray separator = "--" + boundary.toUtf8();
    qsizetype at = mime.indexOf(separator);
    while (at >= 0) {
        const qsizetype next = mime.indexOf(separator, at + separator.size());
        // The closing "--boundary--" starts with the separator too, so it ends the last part and
        // then finds no next one, which stops the loop. Without a closing line the last part would
        // be missing from the result.
        if (next < 0)
            break;
        const QByteArray part = mime.mid(at, next - at);
        const QByteArray encoded = part.mid(part.indexOf("\r\n\r\n") + 4);
        bodies << QByteArray::fromBase64(QByteArray(encoded).replace("\r\n", ""));
        at = next;
    }
    return bodies;
}

} // namespace

TEST(MailAddresses, onlyPlainAddressesPass)
{
    for (const char* good : {"cook@example.com", "a.b+c@mail.example.org", "x@y"})
        EXPECT_TRUE(MailAddress::isValid(QString::fromLatin1(good))) << good;
    // Besides malformed addresses the list holds texts that would be read as something else in a
    // command or header: a second line, an angle bracket that closes the path early, two addresses
    // in one, and a name with its address.
    for (const char* bad :
         {"", "cook", "@example.com", "cook@", "cook@@example.com", "co ok@example.com",
          "cook@example.com\r\nBcc: x@y", "cook@example.com>", "<cook@example.com>",
          "cook@-example.com", ".cook@example.com", "cook..x@example.com", "a@b,c@d",
          "Cook <cook@example.com>"})
        EXPECT_FALSE(MailAddress::isValid(QString::fromLatin1(bad))) << bad;
    // 65 characters before the @ are one more than the 64 that SMTP allows there.
    EXPECT_FALSE(MailAddress::isValid(QString(65, QLatin1Char('a')) + QStringLiteral("@x.org")));
}

TEST(MailMessages, headerTextsStayOnOneLine)
{
    MailMessage message;
    message.fromAddress = QStringLiteral("cook@example.com");
    message.fromName = QStringLiteral("Chef \"Sam\"\r\nBcc: victim@example.com");
    message.to = {QStringLiteral("guest@example.com")};
    message.subject = QStringLiteral("Apple pie\r\nBcc: victim@example.com\nX-Evil: 1");
    message.body = QStringLiteral("Line one\nLine <two> & three");
    QString error;
    const std::optional<QByteArray> mime = message.toMime(error);
    ASSERT_TRUE(mime);
    for (const QString& line : headerLines(*mime)) {
        // The test is on the start of a line, because the injected words may stay in the value as
        // plain text; only a header line of their own would do harm.
        EXPECT_FALSE(line.startsWith(QLatin1String("Bcc"))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QLatin1String("X-Evil"))) << line.toStdString();
    }
    // Each control character becomes one space: the CRLF after "pie" leaves two, the single line
    // feed before "X-Evil" leaves one.
    EXPECT_EQ(headerValue(*mime, QStringLiteral("Subject")),
              QStringLiteral("Apple pie  Bcc: victim@example.com X-Evil: 1"));
    // The name is sent as a quoted string, so the quotes inside it must come out with a backslash
    // before them.
    EXPECT_EQ(headerValue(*mime, QStringLiteral("From")),
              QStringLiteral("\"Chef \\\"Sam\\\"  Bcc: victim@example.com\" <cook@example.com>"));
    EXPECT_TRUE(headerValue(*mime, QStringLiteral("Content-Type")).startsWith("text/plain"));
    const QByteArray body = mime->mid(mime->indexOf("\r\n\r\n") + 4);
    // The body's line feeds turn into CRLF before the encoding, so the decoded text differs from
    // message.body in its line ends.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(body).replace("\r\n", "")),
              QByteArray("Line one\r\nLine <two> & three"));
}

TEST(MailMessages, aNameOutsideAsciiIsSentAsAnEncodedWord)
{
    MailMessage message;
    message.fromAddress = QStringLiteral("cook@example.com");
    message.to = {QStringLiteral("guest@example.com")};
    message.subject = QStringLiteral("Crème brûlée");
    QString error;
    const std::optional<QByteArray> mime = message.toMime(error);
    ASSERT_TRUE(mime);
    const QString subject = headerValue(*mime, QStringLiteral("Subject"));
    ASSERT_TRUE(subject.startsWith(QLatin1String("=?UTF-8?B?")));
    // The 10 characters of "=?UTF-8?B?" and the closing "?=" are cut off to leave the base64. This
    // works because the subject fits one encoded word: its 15 bytes make 20 characters, 32 with
    // the frame, well below the limit of 75.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(subject.mid(10).chopped(2).toLatin1())),
              message.subject);
}

TEST(MailMessages, filesGoAsPartsAfterTheText)
{
    TestSupport::TempFolder folder;
    const QString pie = QDir(folder.path()).filePath(QStringLiteral("ApplePie.SFX"));
    // The length is given because the data starts with a zero byte, where a plain string would
    // end. The bytes also hold a line break before a dot and a value that is not UTF-8, so
    // treating the file as text would change them.
    const QByteArray bytes("\x00\x01\r\n.binary\xff", 12);
    TestSupport::writeFile(pie, bytes);
    MailMessage message;
    message.fromAddress = QStringLiteral("cook@example.com");
    message.to = {QStringLiteral("a@example.com"), QStringLiteral("b@example.com")};
    message.body = QStringLiteral("Enjoy");
    message.attachments = {pie};
    QString error;
    const std::optional<QByteArray> mime = message.toMime(error);
    ASSERT_TRUE(mime);
    EXPECT_EQ(headerValue(*mime, QStringLiteral("To")),
              QStringLiteral("a@example.com, b@example.com"));
    EXPECT_TRUE(mime->contains("filename=\"ApplePie.SFX\""));
    const QList<QByteArray> bodies = partBodies(*mime);
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies.at(0), QByteArray("Enjoy"));
    EXPECT_EQ(bodies.at(1), bytes);

    // One unreadable file fails the whole message, even though the first attachment is still
    // there, and the error names the file.
    message.attachments << QDir(folder.path()).filePath(QStringLiteral("missing.HTM"));
    EXPECT_FALSE(message.toMime(error));
    EXPECT_TRUE(error.contains(QLatin1String("missing.HTM")));
}

TEST(MailAddresses, aControlCharacterAnywhereMakesAnAddressInvalid)
{
    // The same kind of character stands at the end, at the start and in the middle. The trailing
    // line feed deserves its own case, since a regular expression ending in "$" also matches just
    // before one. The explicit 18 covers the 17 visible characters and the zero byte.
    for (const QString& bad :
         {QStringLiteral("cook@kitchen.test\n"), QStringLiteral("cook@kitchen.test\r"),
          QStringLiteral("\ncook@kitchen.test"), QStringLiteral("cook@kitchen\n.test"),
          QString::fromLatin1("cook@kitchen.test\0", 18), QStringLiteral("cook@kitchen.test\t"),
          QStringLiteral("cook@kitchen.test\x7f"), QStringLiteral("cook\x01@kitchen.test")})
        EXPECT_FALSE(MailAddress::isValid(bad)) << bad.toUtf8().toPercentEncoding().constData();
}

TEST(MailMessages, controlCharactersInNamesAndSubjectsStartNoHeader)
{
    // The header names are checked against this list instead of looking for the injected ones, so
    // a line begun by any of the breakers fails whatever it says. A new header in toMime() has to
    // be added here.
    const QStringList known = {
        "Date",       "From",         "To",           "Subject",
        "Message-ID", "MIME-Version", "Content-Type", "Content-Transfer-Encoding"};
    // Not only CR and LF count: some readers also break lines at a vertical tab or at U+2028, and
    // a zero byte can cut a text short.
    for (const QString& breaker :
         {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n"), QString(QChar(0)),
          QStringLiteral("\x7f"), QStringLiteral("\v"), QStringLiteral("\u2028")}) {
        MailMessage message;
        message.fromAddress = QStringLiteral("cook@kitchen.test");
        message.fromName = QStringLiteral("Sam") + breaker + QStringLiteral("Bcc: victim@x.test");
        message.to = {QStringLiteral("guest@example.com")};
        message.subject = QStringLiteral("Pie") + breaker + QStringLiteral("X-Evil: 1");
        QString error;
        const std::optional<QByteArray> mime = message.toMime(error);
        ASSERT_TRUE(mime);
        const QByteArray head = mime->left(mime->indexOf("\r\n\r\n"));
        // Percent-encoded, so that a failure shows which breaker it was.
        const QByteArray shown = breaker.toUtf8().toPercentEncoding();
        for (const QString& line : headerLines(*mime))
            EXPECT_TRUE(known.contains(line.section(QLatin1Char(':'), 0, 0)))
                << shown.constData() << ": " << line.toStdString();
        // With the CRLFs between the headers taken out, a control byte that remains must have come
        // from a name or subject. Where char is signed, bytes from 0x80 up are negative and fail
        // too, so the header must be pure ASCII.
        const QByteArray unfolded = QByteArray(head).replace("\r\n", "");
        for (const char byte : unfolded)
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7f) << shown.constData();
    }
}
