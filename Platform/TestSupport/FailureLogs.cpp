/*
 * Notes the size of each log when a case starts and, if the case failed, prints the bytes past
 * that size when it ends.
 */
#include "FailureLogs.h"

#include "Paths.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

QStringList FailureLogs::logFiles()
{
    const QString folder = Platform::Paths::stateFolder() + QLatin1Char('/');
    return {folder + QStringLiteral("Dataloom.log"), folder + QStringLiteral("kvERROR.log")};
}

void FailureLogs::OnTestStart(const ::testing::TestInfo&)
{
    m_sizesAtStart.clear();
    // A log that does not exist yet has size 0, so one created during the case is printed whole.
    for (const QString& path : logFiles())
        m_sizesAtStart.insert(path, QFile(path).size());
}

void FailureLogs::OnTestEnd(const ::testing::TestInfo& test)
{
    if (!test.result() || !test.result()->Failed())
        return;
    for (const QString& path : logFiles()) {
        QFile log(path);
        if (!log.open(QIODevice::ReadOnly))
            continue;
        // With 500 bytes at the start and 620 now, reading begins at 500 and gives 120 bytes.
        const qint64 start = m_sizesAtStart.value(path);
        // A log started afresh during the case is read from its beginning.
        log.seek(log.size() >= start ? start : 0);
        const QByteArray added = log.readAll();
        if (added.isEmpty())
            continue;
        std::fprintf(stdout, "--- %s gained during the failed case:\n%s\n", qPrintable(path),
                     added.constData());
    }
    std::fflush(stdout);
}
