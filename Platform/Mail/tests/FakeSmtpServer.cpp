/*
 * Plays the server side of an SMTP conversation on a loopback port and keeps what the client said,
 * so that a test can look at it afterwards. Bytes arriving on a connection collect in that
 * client's buffer, are cut at CRLF, and each line goes on as a command or as message data,
 * whichever the connection is in at that moment. It all runs in signal handlers, so the client
 * under test must let the event loop run while it waits for an answer.
 */
#include "FakeSmtpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

FakeSmtpServer::FakeSmtpServer()
{
    // Port 0 lets the system pick a free port, which port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            greet(socket);
    });
}

// A socket destroyed while still connected emits disconnected, and the handler for it would touch
// m_clients after that map is gone.
FakeSmtpServer::~FakeSmtpServer()
{
    // The sockets go with the server, after the list of clients.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->disconnect(this);
}

void FakeSmtpServer::greet(QTcpSocket* socket)
{
    ++connections;
    m_clients.insert(socket, Client());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readLines(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        m_clients.remove(socket);
        socket->deleteLater();
    });
    if (!silent)
        socket->write(greeting + "\r\n");
}

void FakeSmtpServer::readLines(QTcpSocket* socket)
{
    Client& client = m_clients[socket];
    client.buffer += socket->readAll();
    qsizetype end = 0;
    while ((end = client.buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = client.buffer.left(end);
        client.buffer.remove(0, end + 2);
        // Asked anew for each line, since DATA or the closing dot can switch the mode in the
        // middle of one read.
        if (m_clients[socket].inData)
            dataLine(socket, line);
        else
            command(socket, line);
        // QUIT can end the connection at once; its entry is then removed and the reference to the
        // client's buffer no longer holds.
        if (!m_clients.contains(socket))
            return;
    }
}

void FakeSmtpServer::command(QTcpSocket* socket, const QByteArray& line)
{
    commands << QString::fromUtf8(line);
    Client& client = m_clients[socket];
    // Inside AUTH LOGIN the next two lines are the user and the password, so they must be taken
    // before any command word is looked for.
    if (client.loginStep == 1) {
        client.loginStep = 2;
        return reply(socket, QStringLiteral("AUTH"), "334 UGFzc3dvcmQ6");
    }
    if (client.loginStep == 2) {
        client.loginStep = 0;
        return reply(socket, QStringLiteral("AUTH"), "235 welcome");
    }
    const QString word = QString::fromUtf8(line.split(' ').first()).toUpper();
    if (word == QLatin1String("EHLO")) {
        QByteArray lines = "250-fake.test";
        for (const QString& extension : extensions)
            lines += "\r\n250-" + extension.toUtf8();
        return reply(socket, word, lines + "\r\n250 SIZE 1000000");
    }
    if (word == QLatin1String("AUTH")) {
        if (line.toUpper().startsWith("AUTH LOGIN")) {
            client.loginStep = 1;
            return reply(socket, word, "334 VXNlcm5hbWU6");
        }
        return reply(socket, word, "235 welcome");
    }
    if (word == QLatin1String("DATA")) {
        // A replaced DATA reply counts as a refusal whatever its code, so the lines after it are
        // still read as commands.
        client.inData = !replies.contains(word);
        return reply(socket, word, "354 go on");
    }
    if (word == QLatin1String("QUIT")) {
        reply(socket, word, "221 bye");
        socket->disconnectFromHost();
        return;
    }
    reply(socket, word, "250 ok");
}

void FakeSmtpServer::dataLine(QTcpSocket* socket, const QByteArray& line)
{
    Client& client = m_clients[socket];
    if (line == ".") {
        client.inData = false;
        messages << client.data;
        client.data.clear();
        return reply(socket, QStringLiteral("."), "250 queued");
    }
    // A client doubles a leading dot, so "..x" is stored as ".x".
    client.data += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
}

void FakeSmtpServer::reply(QTcpSocket* socket, const QString& word, const QByteArray& usual)
{
    socket->write(replies.value(word, usual) + "\r\n");
}
