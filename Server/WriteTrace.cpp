/*
 * Builds one time-stamped trace line and delivers it to the library's trace object or, when there
 * is none, to a message box for errors and to stderr for the rest. The overload for a caught
 * exception works out a number and a description and hands them to the main function. The trace
 * object, the title and the session are looked up in the shared library state on each call, so
 * nothing is cached here.
 */
#include "Application.h"
#include "Component.h"
#include "Database.h"
#include "KvError.h"
#include "LibraryState.h"
#include "MessageSink.h"
#include "Namespace.h"
#include "Options.h"
#include "Swallowed.h"
#include "basServer.h"

#include <QDateTime>
#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace TW3Lib::basServer {

namespace {

QString threadId()
{
    return QString::number(static_cast<long>(::syscall(SYS_gettid)));
}

// The session database's last error, or nothing when there is no session to ask.
QString lastDatabaseError()
{
    // Each step towards the database may be missing, for example before a session is open, so
    // every pointer is tested before the next one is read.
    TW3Lib::Options* options = library().options;
    TW3Lib::Application* application = options ? options->application() : nullptr;
    Namespace* session = application ? application->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    return database ? database->Error() : QString();
}

} // namespace

void WriteTrace(qint32 level, const QString& text, qint32 number, const QString& description)
{
    // The work sits in a lambda so that guardCommand covers all of it, the database lookup and the
    // calls into the trace object included.
    const auto write = [&] {
        const bool isError = level == -1;
        QString line =
            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
            QStringLiteral(" - ") + threadId() +
            (isError ? QStringLiteral(": ERROR: ") : QStringLiteral(": DEBUG: ")) +
            QStringLiteral("TW3Lib.") + text;
        // Number 0 means there is no error detail, and the description is then left out as well.
        if (number != 0)
            line +=
                QLatin1Char(' ') + QString::number(number) + QStringLiteral(" - ") + description;
        if (isError)
            line += QStringLiteral("\r\n\r\n") + lastDatabaseError();

        QObject* trace = library().TraceLog;
        if (!trace) {
            if (isError) {
                Platform::MessageRequest request;
                request.text = line;
                request.caption = library().Title;
                request.icon = Platform::MessageRequest::Icon::Critical;
                Platform::MessageSink::show(request);
            } else {
                std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
            }
            return;
        }
        Platform::Component::call(trace, QStringLiteral("Push"), {line});
        if (isError)
            Platform::Component::call(trace, QStringLiteral("Show"), {});
    };
    Platform::guardCommand("write a trace line", "tracing never fails its caller", write);
}

void WriteTrace(qint32 level, const QString& text, const std::exception& error)
{
    // An exception of another type has no number of its own and is reported as 5 with its what()
    // text.
    const auto* raised = dynamic_cast<const KvError*>(&error);
    WriteTrace(level, text, raised ? static_cast<qint32>(raised->number()) : 5,
               raised ? raised->description() : QString::fromLocal8Bit(error.what()));
}

} // namespace TW3Lib::basServer
