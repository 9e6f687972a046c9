#include "SmtpSender.h"

#include "MailAddress.h"
#include "MailMessage.h"

#include <QEventLoop>
#include <QHostInfo>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>

namespace Mail {

namespace {

constexpr int kReady = 220;
constexpr int kOk = 250;
constexpr int kWillForward = 251;
constexpr int kAuthenticated = 235;
constexpr int kAuthContinue = 334;
constexpr int kStartInput = 354;
constexpr quint16 kSmtpPort = 25;
constexpr quint16 kSmtpTlsPort = 465;
constexpr quint16 kSmtpSubmissionPort = 587;

// The name this machine greets with; "localhost" when its own name is no plain host name.
QByteArray helloName()
{
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9.-]+$"));
    const QString name = QHostInfo::localHostName();
    return hostName.match(name).hasMatch() ? name.toLatin1() : QByteArray("localhost");
}

// A line starting with "." gets a second one, so the body cannot end the data early.
QByteArray dotStuffed(const QByteArray& mime)
{
    QByteArray data = mime.startsWith('.') ? "." + mime : mime;
    data.replace("\r\n.", "\r\n..");
    if (!data.endsWith("\r\n"))
        data += "\r\n";
    return data + ".\r\n";
}

} // namespace

SmtpSettings SmtpSettings::fromServerText(const QString& server)
{
    SmtpSettings settings;
    const QString trimmed = server.trimmed();
    const qsizetype colon = trimmed.lastIndexOf(QLatin1Char(':'));
    bool numeric = false;
    const uint port = colon > 0 ? trimmed.mid(colon + 1).toUInt(&numeric) : 0;
    settings.host = numeric ? trimmed.left(colon) : trimmed;
    settings.port = numeric && port > 0 && port <= 0xFFFF ? quint16(port) : kSmtpPort;
    if (settings.port == kSmtpTlsPort)
        settings.security = Security::Tls;
    else if (settings.port == kSmtpSubmissionPort)
        settings.security = Security::StartTls;
    return settings;
}

QList<QStringList> SmtpSender::envelopes(const QStringList& recipients, bool grouped)
{
    if (grouped || recipients.isEmpty())
        return {recipients};
    QList<QStringList> each;
    for (const QString& recipient : recipients)
        each << QStringList{recipient};
    return each;
}

SmtpSender::SmtpSender(QObject* parent) : QObject(parent) {}

SmtpSender::~SmtpSender()
{
    abort();
}

bool SmtpSender::send(const MailMessage& message, const QStringList& recipients)
{
    m_error.clear();
    if (m_loop) {
        m_error = QStringLiteral("A message is being sent already.");
        return false;
    }
    if (!prepare(message, recipients))
        return false;
    return converse();
}

bool SmtpSender::prepare(const MailMessage& message, const QStringList& recipients)
{
    QStringList invalid = message.invalidAddresses();
    for (const QString& recipient : recipients) {
        if (!MailAddress::isValid(recipient))
            invalid << recipient;
    }
    if (!invalid.isEmpty()) {
        m_error = QStringLiteral("Not a valid e-mail address: %1")
                      .arg(MailAddress::singleLine(invalid.join(QStringLiteral(", "))));
        return false;
    }
    if (recipients.isEmpty()) {
        m_error = QStringLiteral("The message has no recipient.");
        return false;
    }
    if (m_settings.host.trimmed().isEmpty()) {
        m_error = QStringLiteral("No mail server is set.");
        return false;
    }
    const std::optional<QByteArray> mime = message.toMime(m_error);
    if (!mime)
        return false;
    m_mime = *mime;
    m_from = message.fromAddress;
    m_recipients = recipients;
    return true;
}

bool SmtpSender::converse()
{
    QEventLoop loop;
    QTimer timer;
    auto* socket = new QSslSocket(this);
    m_socket = socket;
    m_loop = &loop;
    m_timer = &timer;
    m_buffer.clear();
    m_reply.clear();
    m_capabilities.clear();
    m_encrypted = m_settings.security == SmtpSettings::Security::Tls;
    m_nextRecipient = 0;
    m_sent = false;
    m_done = false;
    m_step = Step::Greeting;
    m_label = QStringLiteral("the connection");

    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this,
            [this] { finish(false, QStringLiteral("The mail server did not answer in time.")); });
    connect(socket, &QSslSocket::readyRead, this, &SmtpSender::readReplies);
    connect(socket, &QSslSocket::encrypted, this, [this] {
        if (m_step == Step::StartTls) {
            m_encrypted = true;
            hello();
        }
    });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket] {
        if (!m_sent)
            finish(false, socket->errorString());
    });
    connect(socket, &QAbstractSocket::disconnected, this,
            [this] { finish(m_sent, QStringLiteral("The mail server closed the connection.")); });
    timer.start(m_settings.timeoutMs);
    if (m_encrypted)
        socket->connectToHostEncrypted(m_settings.host, m_settings.port);
    else
        socket->connectToHost(m_settings.host, m_settings.port);
    if (!m_done)
        loop.exec();
    m_loop = nullptr;
    m_timer = nullptr;
    m_mime.clear();
    return m_error.isEmpty();
}

void SmtpSender::abort()
{
    if (m_loop)
        finish(false, QStringLiteral("Sending was stopped."));
}

void SmtpSender::readReplies()
{
    if (!m_socket)
        return;
    m_buffer += m_socket->readAll();
    while (!m_done && m_reply.take(m_buffer)) {
        m_timer->start(m_settings.timeoutMs);
        onReply();
        m_reply.clear();
    }
}

void SmtpSender::onReply()
{
    switch (m_step) {
    case Step::Greeting:
        return expect(kReady, [this] { hello(); });
    case Step::Hello:
        return expect(kOk, [this] {
            readCapabilities();
            startTlsOrLogIn();
        });
    case Step::StartTls:
        return expect(kReady, [this] { m_socket->startClientEncryption(); });
    case Step::AuthUser:
        return expect(kAuthContinue, [this] {
            write(Step::AuthPassword, m_settings.user.toUtf8().toBase64(), m_label);
        });
    case Step::AuthPassword:
        return expect(kAuthContinue, [this] {
            write(Step::AuthPlain, m_settings.password.toUtf8().toBase64(), m_label);
        });
    case Step::AuthPlain:
        return expect(kAuthenticated, [this] { mailFrom(); });
    case Step::MailFrom:
        return expect(kOk, [this] { nextRecipient(); });
    case Step::Recipient:
        if (m_reply.code() == kWillForward)
            return nextRecipient();
        return expect(kOk, [this] { nextRecipient(); });
    case Step::Data:
        return expect(kStartInput, [this] { sendBody(); });
    case Step::Body:
        return expect(kOk, [this] {
            m_sent = true;
            write(Step::Quit, "QUIT", QStringLiteral("QUIT"));
        });
    case Step::Quit:
        return finish(true);
    }
}

void SmtpSender::expect(int code, const std::function<void()>& next)
{
    if (m_reply.code() == code)
        next();
    else
        finish(false,
               QStringLiteral("The mail server refused %1: %2").arg(m_label, m_reply.text()));
}

void SmtpSender::write(Step step, const QByteArray& line, const QString& label)
{
    m_step = step;
    m_label = label;
    if (m_socket)
        m_socket->write(line + "\r\n");
}

void SmtpSender::hello()
{
    write(Step::Hello, "EHLO " + helloName(), QStringLiteral("EHLO"));
}

void SmtpSender::readCapabilities()
{
    m_capabilities.clear();
    for (const QString& line : m_reply.lines().mid(1)) {
        const QStringList words = line.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        m_capabilities.insert(words.first());
        if (words.first() == QLatin1String("AUTH")) {
            for (const QString& method : words.mid(1))
                m_capabilities.insert(QStringLiteral("AUTH ") + method);
        }
    }
}

void SmtpSender::startTlsOrLogIn()
{
    if (m_settings.security != SmtpSettings::Security::StartTls || m_encrypted)
        return logIn();
    if (!m_capabilities.contains(QStringLiteral("STARTTLS")))
        return finish(false, QStringLiteral("The mail server offers no STARTTLS."));
    write(Step::StartTls, "STARTTLS", QStringLiteral("STARTTLS"));
}

void SmtpSender::logIn()
{
    if (m_settings.user.isEmpty())
        return mailFrom();
    const QString label = QStringLiteral("the login");
    if (m_capabilities.contains(QStringLiteral("AUTH PLAIN"))) {
        const QByteArray credentials =
            '\0' + m_settings.user.toUtf8() + '\0' + m_settings.password.toUtf8();
        return write(Step::AuthPlain, "AUTH PLAIN " + credentials.toBase64(), label);
    }
    if (m_capabilities.contains(QStringLiteral("AUTH LOGIN")))
        return write(Step::AuthUser, "AUTH LOGIN", label);
    finish(false, QStringLiteral("The mail server offers no login this program knows."));
}

void SmtpSender::mailFrom()
{
    write(Step::MailFrom, "MAIL FROM:<" + m_from.toUtf8() + ">", QStringLiteral("the sender"));
}

void SmtpSender::nextRecipient()
{
    if (m_nextRecipient >= m_recipients.size())
        return write(Step::Data, "DATA", QStringLiteral("DATA"));
    const QString recipient = m_recipients.at(m_nextRecipient++);
    write(Step::Recipient, "RCPT TO:<" + recipient.toUtf8() + ">", recipient);
}

void SmtpSender::sendBody()
{
    m_step = Step::Body;
    m_label = QStringLiteral("the message");
    if (m_socket)
        m_socket->write(dotStuffed(m_mime));
}

void SmtpSender::finish(bool sent, const QString& error)
{
    if (m_done)
        return;
    m_done = true;
    m_error = sent ? QString() : error;
    if (m_timer)
        m_timer->stop();
    if (QSslSocket* socket = m_socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (m_loop)
        m_loop->quit();
}

} // namespace Mail
