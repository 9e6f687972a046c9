#pragma once

#include "SmtpReply.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class QEventLoop;
class QSslSocket;
class QTimer;

namespace Mail {

class MailMessage;

// Where and how the mail server is reached. The password lives only as long as the settings.
struct SmtpSettings
{
    enum class Security { None, StartTls, Tls };

    QString host;
    quint16 port = 25;
    Security security = Security::None;
    QString user;
    QString password;
    // How long one reply may take.
    int timeoutMs = 30000;

    // The server as the mail settings name it, "host" or "host:port"; the port also tells how
    // the connection is secured (465 TLS, 587 STARTTLS, otherwise plain on 25).
    static SmtpSettings fromServerText(const QString& server);
};

// Sends mail to an SMTP server: plain or TLS from the start or after STARTTLS, with AUTH PLAIN
// or LOGIN when a user is given. The conversation runs in a local event loop, so the user
// interface goes on while it waits; the caller checks that what it holds still lives.
class SmtpSender : public QObject
{
    Q_OBJECT

public:
    explicit SmtpSender(QObject* parent = nullptr);
    ~SmtpSender() override;

    void setSettings(const SmtpSettings& settings) { m_settings = settings; }

    // Sends the message to the recipients of the envelope (blind copies included). False when
    // an address is not valid, a file cannot be read or the server refuses; errorString() says
    // why, without the password.
    bool send(const MailMessage& message, const QStringList& recipients);
    // The envelopes for the recipients: one for all when grouped (or when there is none),
    // otherwise one for each.
    static QList<QStringList> envelopes(const QStringList& recipients, bool grouped);
    // Ends a conversation under way as failed.
    void abort();
    QString errorString() const { return m_error; }

private:
    enum class Step {
        Greeting,
        Hello,
        StartTls,
        AuthPlain,
        AuthUser,
        AuthPassword,
        MailFrom,
        Recipient,
        Data,
        Body,
        Quit
    };

    bool prepare(const MailMessage& message, const QStringList& recipients);
    bool converse();
    void readReplies();
    void onReply();
    void expect(int code, const std::function<void()>& next);
    void write(Step step, const QByteArray& line, const QString& label);
    void hello();
    void readCapabilities();
    void startTlsOrLogIn();
    void logIn();
    void mailFrom();
    void nextRecipient();
    void sendBody();
    void finish(bool sent, const QString& error = QString());

    SmtpSettings m_settings;
    QPointer<QSslSocket> m_socket;
    QEventLoop* m_loop = nullptr;
    QTimer* m_timer = nullptr;
    QByteArray m_buffer;
    SmtpReply m_reply;
    Step m_step = Step::Greeting;
    QString m_label;
    QSet<QString> m_capabilities;
    bool m_encrypted = false;
    QString m_from;
    QStringList m_recipients;
    int m_nextRecipient = 0;
    QByteArray m_mime;
    bool m_sent = false;
    bool m_done = false;
    QString m_error;
};

} // namespace Mail
