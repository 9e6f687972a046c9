#include "Trace.h"

#include "Component.h"
#include "DebugOptions.h"
#include "Paths.h"
#include "Ticker.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <cstdio>
#include <syslog.h>

PANTRIO_COMPONENT("kverrdbg.Trace", kverrdbg::Trace);

namespace kverrdbg {

namespace {

const int kUploaderDelay = 20000;

Trace::ReportWindow& reportWindow()
{
    static Trace::ReportWindow window;
    return window;
}

QString libraryFolder()
{
    static const int anchor = 0;
    return Platform::Paths::libraryFolder(&anchor);
}

} // namespace

Trace::Trace(QObject* parent) : QObject(parent)
{
    DebugOptions::instance(); // the first trace makes the shared settings object
    // The program folder is read-only once installed: the log lives in the user's state folder.
    m_logPath = Platform::Paths::stateFolder() + QStringLiteral("/kvERROR.log");
    if (QFile::exists(m_logPath))
        QFile::remove(m_logPath);
    Push(timeStamp() + QStringLiteral(" --- LOG STARTED ---"));
    m_startTimer = new Ticker(this);
    connect(m_startTimer, &Ticker::ThatTime, this, &Trace::startUploader);
    m_startTimer->setInterval(kUploaderDelay);
}

Trace::~Trace()
{
    Push(timeStamp() + QStringLiteral(" --- LOG ENDED ---"));
}

QString Trace::timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void Trace::Push(const QString& DebugError)
{
    if (DebugOptions::instance().Cache() < m_messages.size())
        m_messages.clear();
    m_messages.append(DebugError);
    QFile log(m_logPath);
    if (!log.open(QIODevice::Append)) {
        reportFailure(log.errorString());
        return;
    }
    if (log.write((DebugError + QStringLiteral("\r\n")).toUtf8()) < 0)
        reportFailure(log.errorString());
    log.close();
}

void Trace::Pop()
{
    if (!m_messages.isEmpty())
        m_messages.removeLast();
}

void Trace::Clear()
{
    m_messages.clear();
}

QString Trace::item(const QVariant& Index) const
{
    bool ok = false;
    const int position = Index.toInt(&ok);
    if (!ok || position < 1 || position > m_messages.size())
        return QString();
    return m_messages.at(position - 1);
}

QString Trace::version() const
{
#ifdef PANTRIO_LIBRARY_VERSION
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
#else
    return QStringLiteral("1.0.0");
#endif
}

void Trace::Show(qint64 hwnd)
{
    QString text;
    for (const QString& message : std::as_const(m_messages))
        text += message + QStringLiteral("\r\n");
    m_messages.clear();
    if (text.isEmpty())
        return;
    const ReportWindow window = reportWindow();
    if (window) {
        window(text, hwnd);
        return;
    }
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

Trace::ReportWindow Trace::setReportWindow(ReportWindow window)
{
    ReportWindow previous = std::move(reportWindow());
    reportWindow() = std::move(window);
    return previous;
}

void Trace::startUploader()
{
    m_startTimer->setInterval(0);
    const QString uploader = libraryFolder() + QStringLiteral("/kvdbgftp");
    if (QFileInfo(uploader).isExecutable()) {
        Push(timeStamp() + QStringLiteral(" - Launching error dump uploader"));
        QProcess::startDetached(uploader, {});
    }
}

void Trace::reportFailure(const QString& description)
{
    // The system log stands in for the application event log.
    const QByteArray text = description.toLocal8Bit();
    syslog(LOG_ERR, "kverrdbg: %s", text.constData());
}

} // namespace kverrdbg
