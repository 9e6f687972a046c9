/*
 * Runs whole SMTP conversations between the sender and a fake server in the same process, then
 * compares what the server recorded and what the sender reports. The fixture gives a message and
 * settings that work as they stand; a test changes the one thing it is about and calls send().
 * Client and server share one thread, which works because the sender waits in a local event loop
 * where the server's handlers run as well.
 */
#include "SmtpSender.h"
#include "FakeSmtpServer.h"
#include "MailMessage.h"

#include <TestSupport.h>

#include <QTcpServer>
#include <gtest/gtest.h>

using Mail::MailMessage;
using Mail::SmtpSender;
using Mail::SmtpSettings;

namespace {

class SmtpSending : public ::testing::Test
{
protected:
    SmtpSending()
    {
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = server.port();
        // Far longer than a local conversation needs; it only keeps a stuck one from blocking the
        // run.
        settings.timeoutMs = 5000;
        message.fromAddress = QStringLiteral("cook@example.com");
        message.fromName = QStringLiteral("Sam");
        message.to = {QStringLiteral("guest@example.com")};
        message.subject = QStringLiteral("Apple pie");
        // Sent as they are, the dots would be doubled or end the message early, so this body shows
        // whether the text gets through whole.
        message.body = QStringLiteral(".starts with a dot\n.\nand a lone dot");
    }

    // The settings are handed over at each call, so a test can change them between two sends.
    bool send(const QStringList& recipients = {QStringLiteral("guest@example.com")})
    {
        sender.setSettings(settings);
        return sender.send(message, recipients);
    }

    QStringList commandWords() const
    {
        QStringList words;
        for (const QString& line : server.commands)
            words << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
        return words;
    }

    FakeSmtpServer server;
    SmtpSettings settings;
    MailMessage message;
    SmtpSender sender;
};

} // namespace

TEST_F(SmtpSending, aMessageGoesToEveryRecipientOfTheEnvelope)
{
    ASSERT_TRUE(send({QStringLiteral("guest@example.com"), QStringLiteral("hidden@example.com")}))
        << sender.errorString().toStdString();
    // No AUTH appears although the server offers it, because the settings name no user.
    EXPECT_EQ(commandWords(), (QStringList{"EHLO", "MAIL", "RCPT", "RCPT", "DATA", "QUIT"}));
    EXPECT_EQ(server.commands.at(1), QStringLiteral("MAIL FROM:<cook@example.com>"));
    EXPECT_EQ(server.commands.at(3), QStringLiteral("RCPT TO:<hidden@example.com>"));
    ASSERT_EQ(server.messages.size(), 1);
    const QByteArray sent = server.messages.first();
    EXPECT_TRUE(sent.contains("Subject: Apple pie\r\n"));
    EXPECT_FALSE(sent.contains("hidden@")); // a blind copy stays out of the headers
    const QByteArray body = sent.mid(sent.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(body).replace("\r\n", "")),
              QByteArray(".starts with a dot\r\n.\r\nand a lone dot"));
}

TEST_F(SmtpSending, aUserLogsOnWithPlainOrLoginAsTheServerOffers)
{
    settings.user = QStringLiteral("sam");
    settings.password = QStringLiteral("secret");
    ASSERT_TRUE(send()) << sender.errorString().toStdString();
    // AUTH PLAIN takes an empty identity, the user and the password with a zero byte before each
    // of the last two: 1 + 3 + 1 + 6 = 11 bytes. The length must be given, as the text starts with
    // a zero.
    EXPECT_EQ(server.commands.at(1),
              QStringLiteral("AUTH PLAIN ") +
                  QString::fromLatin1(QByteArray("\0sam\0secret", 11).toBase64()));

    // Clearing the commands makes the positions below count from the second conversation. The
    // messages are kept, which is why two are expected at the end.
    server.commands.clear();
    server.extensions = {QStringLiteral("AUTH LOGIN")};
    ASSERT_TRUE(send()) << sender.errorString().toStdString();
    EXPECT_EQ(server.commands.mid(1, 3),
              (QStringList{"AUTH LOGIN", QString::fromLatin1(QByteArray("sam").toBase64()),
                           QString::fromLatin1(QByteArray("secret").toBase64())}));
    EXPECT_EQ(server.messages.size(), 2);
}

TEST_F(SmtpSending, aRefusalFailsTheSendAndSaysWhy)
{
    struct Case
    {
        const char* word;
        QByteArray reply;
        const char* expected;
    };
    // The cases follow the order of the conversation, each refusing one step later than the case
    // before. The expected texts show that the error names the step or the recipient along with
    // the server's own reply.
    const std::vector<Case> cases = {
        {"EHLO", "554 go away", "554 go away"},
        {"MAIL", "550 sender refused", "the sender"},
        {"RCPT", "550 no such user", "guest@example.com: 550 no such user"},
        {"DATA", "451 try later", "DATA: 451 try later"},
        {".", "552 too big", "the message: 552 too big"},
    };
    for (const Case& entry : cases) {
        // A refusal left from the previous case would stop the conversation before it reached the
        // step under test.
        server.replies.clear();
        server.replies.insert(QString::fromLatin1(entry.word), entry.reply);
        EXPECT_FALSE(send()) << entry.word;
        EXPECT_TRUE(sender.errorString().contains(QString::fromLatin1(entry.expected)))
            << sender.errorString().toStdString();
    }
    EXPECT_EQ(server.messages.size(), 1); // only the last one got as far as its data
}

TEST_F(SmtpSending, aFailedLoginNeverShowsThePassword)
{
    settings.user = QStringLiteral("sam");
    settings.password = QStringLiteral("secret");
    // This answers the first AUTH line, so the login fails after the credentials have gone out,
    // when the failed command itself contains the password in base64.
    server.replies.insert(QStringLiteral("AUTH"), "535 authentication failed");
    EXPECT_FALSE(send());
    EXPECT_TRUE(sender.errorString().contains(QLatin1String("535")));
    EXPECT_FALSE(sender.errorString().contains(QLatin1String("secret")));

    server.commands.clear();
    server.extensions.clear();
    EXPECT_FALSE(send()); // no login method offered: no credentials go out at all
    // The sender gives up after EHLO without even a QUIT.
    EXPECT_EQ(commandWords(), QStringList{"EHLO"});
}

TEST_F(SmtpSending, startTlsIsRequiredWhenAskedFor)
{
    // The fake server's extensions do not include STARTTLS, so the sender has to fail and must not
    // go on unencrypted.
    settings.security = SmtpSettings::Security::StartTls;
    EXPECT_FALSE(send());
    EXPECT_TRUE(sender.errorString().contains(QLatin1String("STARTTLS")));
    EXPECT_EQ(commandWords(), QStringList{"EHLO"}); // nothing sent in the clear after it
}

TEST_F(SmtpSending, noServerOrASilentOneFailsWithoutHanging)
{
    // Listening for a moment gets a port number that is free; once closed, nothing answers there
    // and the connection is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    settings.port = closed.serverPort();
    closed.close();
    EXPECT_FALSE(send());
    EXPECT_FALSE(sender.errorString().isEmpty());

    // Here the connection succeeds but no greeting comes, so only the time-out can end the wait.
    // It is cut to 200 ms to keep the test short.
    server.silent = true;
    settings.port = server.port();
    settings.timeoutMs = 200;
    EXPECT_FALSE(send());
    EXPECT_TRUE(sender.errorString().contains(QLatin1String("in time")));
}

TEST_F(SmtpSending, badAddressesNeverReachTheServer)
{
    // An empty envelope, an address that carries a second command, and one without a domain.
    const std::vector<QStringList> recipients = {
        {}, {QStringLiteral("guest@example.com\r\nRCPT TO:<x@y>")}, {QStringLiteral("guest")}};
    for (const QStringList& list : recipients)
        EXPECT_FALSE(send(list));
    message.fromAddress = QStringLiteral("cook@example.com>\r\nDATA");
    EXPECT_FALSE(send());
    EXPECT_TRUE(server.commands.isEmpty());
}

TEST_F(SmtpSending, anAddressWithAControlCharacterFailsBeforeAnythingIsSent)
{
    // As in the address test, but through send(), which shows that the sender really makes the
    // check for all three places an address can come from.
    const std::vector<QString> addresses = {
        QStringLiteral("cook@kitchen.test\n"),          QStringLiteral("cook@kitchen.test\r"),
        QStringLiteral("\ncook@kitchen.test"),          QStringLiteral("cook@kitchen.test\r\n"),
        QString::fromLatin1("cook@kitchen.test\0", 18), QStringLiteral("cook@kitchen.test\t"),
        QStringLiteral("cook@kitchen.test\x7f"),        QStringLiteral("co\x1bok@kitchen.test")};
    const QString good = QStringLiteral("guest@example.com");
    for (const QString& address : addresses) {
        const QByteArray shown = address.toUtf8().toPercentEncoding();
        // As an envelope recipient, as a header recipient and as the sender.
        EXPECT_FALSE(send({good, address})) << shown.constData();
        EXPECT_TRUE(sender.errorString().startsWith(QLatin1String("Not a valid e-mail address")))
            << sender.errorString().toStdString();
        // The envelope holds only the good default recipient here, so a failure can come only from
        // the message's own list.
        message.to = {good, address};
        EXPECT_FALSE(send()) << shown.constData();
        // Put back before the sender address is tried, so that each call has just one bad address
        // to fail on.
        message.to = {good};
        message.fromAddress = address;
        EXPECT_FALSE(send()) << shown.constData();
        message.fromAddress = QStringLiteral("cook@example.com");
    }
    // Stronger than looking at the commands alone: the addresses are checked before a connection
    // is even opened.
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(server.commands.isEmpty());
}
