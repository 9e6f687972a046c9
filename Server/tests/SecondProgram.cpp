/*
 * Runs the current test executable again as a child process and talks to it in lines of text.
 * tell() writes orders to its input, and answer() reads its output until a marked line comes,
 * keeping the other lines for output(). The destructor sends a last order and waits for the child
 * to finish.
 */
#include "SecondProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcessEnvironment>

SecondProgram::SecondProgram(const char* fileVariable, const QString& file, const QString& filter,
                             const char* mark, int answerMilliseconds)
    : m_mark(QLatin1String(mark)), m_answerMilliseconds(answerMilliseconds)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(fileVariable), file);
    // The second program runs its one test whole, whatever share of the tests this one runs.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=") + filter});
}

SecondProgram::~SecondProgram()
{
    tell(QStringLiteral("end"));
    if (!m_process.waitForFinished(30000))
        m_process.kill();
}

void SecondProgram::tell(const QString& line)
{
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    m_process.waitForBytesWritten(30000);
}

QStringList SecondProgram::answer()
{
    const QDeadlineTimer deadline(m_answerMilliseconds);
    while (!deadline.hasExpired()) {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            // With the mark "@", the line "@ok 3" gives "ok" and "3". A mark with nothing after it
            // gives an empty list, just as a timeout does.
            if (line.startsWith(m_mark))
                return line.mid(m_mark.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            m_output.append(line);
        }
        // Waits for what is left of the deadline, so unmarked lines do not extend the total time.
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    return {};
}
