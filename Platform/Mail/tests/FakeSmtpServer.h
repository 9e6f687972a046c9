#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTcpServer>

// A mail server on 127.0.0.1 that answers as a plain SMTP server does and records what it
// was told. A reply can be replaced per command word, and the server can stay silent.
class FakeSmtpServer : public QObject
{
    Q_OBJECT

public:
    FakeSmtpServer();
    ~FakeSmtpServer() override;

    quint16 port() const { return m_server.serverPort(); }

    QByteArray greeting = "220 fake.test ready";
    QStringList extensions{QStringLiteral("AUTH PLAIN LOGIN"), QStringLiteral("8BITMIME")};
    // Replies by command word ("MAIL", "RCPT", "DATA", "AUTH", "EHLO", "."); unset ones answer
    // as a willing server does.
    QMap<QString, QByteArray> replies;
    // Never greets, so the client waits for its time-out.
    bool silent = false;

    int connections = 0;
    // Every line received outside message data, in order.
    QStringList commands;
    // The data of each message as the client meant it (dot-stuffing undone).
    QList<QByteArray> messages;

private:
    struct Client
    {
        QByteArray buffer;
        bool inData = false;
        int loginStep = 0;
        QByteArray data;
    };

    void greet(QTcpSocket* socket);
    void readLines(QTcpSocket* socket);
    void command(QTcpSocket* socket, const QByteArray& line);
    void dataLine(QTcpSocket* socket, const QByteArray& line);
    void reply(QTcpSocket* socket, const QString& word, const QByteArray& usual);

    QTcpServer m_server;
    QMap<QTcpSocket*, Client> m_clients;
};
