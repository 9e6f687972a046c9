#include "SourceScan.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

// The house rules, checked over every tracked C++ file of the tree: recordsets are held by
// OpenRows, the event loop is served only through Platform::LifeGuard, and an error is passed
// over only through Platform::guardCommand or Platform::guardLoadStep.

namespace {

bool startsWithAny(const QString& path, const QStringList& prefixes)
{
    for (const QString& prefix : prefixes) {
        if (path.startsWith(prefix))
            return true;
    }
    return false;
}

// Tests, their support and the benchmarks may do what production code may not.
bool isTestCode(const QString& path)
{
    return path.contains(QLatin1String("/tests/")) ||
           startsWithAny(path, {QStringLiteral("tests/"), QStringLiteral("bench/"),
                                QStringLiteral("Platform/TestSupport/")});
}

QStringList trackedSources()
{
    QProcess git;
    git.setWorkingDirectory(TestSupport::sourcePath(QString()));
    git.start(QStringLiteral("git"), {QStringLiteral("ls-files"), QStringLiteral("-z"),
                                      QStringLiteral("*.cpp"), QStringLiteral("*.h")});
    if (!git.waitForFinished(60000) || git.exitCode() != 0)
        return {};
    QStringList files = QString::fromUtf8(git.readAllStandardOutput()).split(u'\0');
    files.removeAll(QString());
    return files;
}

using Rule = std::function<QList<int>(const SourceScan&)>;

// Applies `rule` to the production files the exemptions leave, naming file and line of each
// offence.
QStringList offencesOf(const Rule& rule, const QStringList& exempt)
{
    const QStringList files = trackedSources();
    EXPECT_GT(files.size(), 100) << "git ls-files found no sources";
    QStringList offences;
    for (const QString& path : files) {
        if (isTestCode(path) || startsWithAny(path, exempt))
            continue;
        QFile file(TestSupport::sourcePath(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (int line : rule(SourceScan(QString::fromUtf8(file.readAll()))))
            offences.append(path + u':' + QString::number(line));
    }
    return offences;
}

void expectNone(const QStringList& offences, const char* rule)
{
    EXPECT_TRUE(offences.isEmpty()) << rule << ":\n" << offences.join(u'\n').toStdString();
}

} // namespace

TEST(HouseRules, errorsArePassedOverOnlyThroughTheGuards)
{
    expectNone(
        offencesOf(&SourceScan::emptyCatches, {QStringLiteral("Platform/Runtime/Swallowed.h")}),
        "empty catch blocks");
}

TEST(HouseRules, theEventLoopIsServedOnlyThroughLifeGuard)
{
    expectNone(
        offencesOf(&SourceScan::eventLoopCalls, {QStringLiteral("Platform/Runtime/LifeGuard.cpp")}),
        "raw processEvents calls");
}

TEST(HouseRules, recordsetsAreHeldByOpenRows)
{
    expectNone(offencesOf(&SourceScan::rawRecordsets, {QStringLiteral("Common Files/ADO/"),
                                                       QStringLiteral("Server/OpenRows.h")}),
               "recordsets held raw");
}
