#include "SourceScan.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

// The house rules, checked over every tracked C++ file of the tree: recordsets are held by
// OpenRows, the event loop is served only through Platform::LifeGuard, an error is passed
// over only through Platform::guardCommand or Platform::guardLoadStep, and panels reach the
// database only through the business library.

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

QStringList trackedFiles(const QStringList& patterns)
{
    QProcess git;
    git.setWorkingDirectory(TestSupport::sourcePath(QString()));
    git.start(QStringLiteral("git"),
              QStringList{QStringLiteral("ls-files"), QStringLiteral("-z")} + patterns);
    if (!git.waitForFinished(60000) || git.exitCode() != 0)
        return {};
    QStringList files = QString::fromUtf8(git.readAllStandardOutput()).split(u'\0');
    files.removeAll(QString());
    return files;
}

QStringList trackedSources()
{
    return trackedFiles({QStringLiteral("*.cpp"), QStringLiteral("*.h")});
}

// The lines of one source file's text that break a rule.
using Rule = std::function<QList<int>(const QString& source)>;

Rule scanned(QList<int> (SourceScan::*find)() const)
{
    return [find](const QString& source) { return (SourceScan(source).*find)(); };
}

// Applies `rule` to the production files under `within` (the whole tree when empty) that the
// exemptions leave, naming file and line of each offence.
QStringList offencesOf(const Rule& rule, const QStringList& exempt, const QString& within = {})
{
    const QStringList files = trackedSources();
    EXPECT_GT(files.size(), 100) << "git ls-files found no sources";
    QStringList offences;
    for (const QString& path : files) {
        if (!path.startsWith(within) || isTestCode(path) || startsWithAny(path, exempt))
            continue;
        QFile file(TestSupport::sourcePath(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (int line : rule(QString::fromUtf8(file.readAll())))
            offences.append(path + u':' + QString::number(line));
    }
    return offences;
}

// Lines that include a header of the database layer, known by its file name.
QList<int> databaseLayerIncludes(const QString& source)
{
    static const QSet<QString> headers = [] {
        const QDir layer(TestSupport::sourcePath(QStringLiteral("Common Files/ADO")));
        const QStringList names = layer.entryList({QStringLiteral("*.h")}, QDir::Files);
        EXPECT_FALSE(names.isEmpty()) << "no headers found in Common Files/ADO";
        return QSet<QString>(names.begin(), names.end());
    }();
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"));
    QList<int> lines;
    const QStringList text = source.split(u'\n');
    for (int line = 0; line < text.size(); ++line) {
        const QRegularExpressionMatch match = include.match(text.at(line));
        if (match.hasMatch() && headers.contains(match.captured(1).section(u'/', -1)))
            lines.append(line + 1);
    }
    return lines;
}

// Lines of a Markdown text outside its code blocks that start like a heading without being one:
// "#Panels" or an indented "##List panels" is what a C++ formatter leaves of "# Panels".
QList<int> brokenHeadings(const QString& text)
{
    static const QRegularExpression heading(QStringLiteral(R"(^#+ \S)"));
    static const QRegularExpression hashes(QStringLiteral(R"(^\s*#)"));
    QList<int> lines;
    bool inCode = false;
    const QStringList rows = text.split(u'\n');
    for (int line = 0; line < rows.size(); ++line) {
        const QString& row = rows.at(line);
        if (row.trimmed().startsWith(QLatin1String("```")))
            inCode = !inCode;
        else if (!inCode && hashes.match(row).hasMatch() && !heading.match(row).hasMatch())
            lines.append(line + 1);
    }
    return lines;
}

void expectNone(const QStringList& offences, const char* rule)
{
    EXPECT_TRUE(offences.isEmpty()) << rule << ":\n" << offences.join(u'\n').toStdString();
}

} // namespace

TEST(HouseRules, errorsArePassedOverOnlyThroughTheGuards)
{
    expectNone(offencesOf(scanned(&SourceScan::emptyCatches),
                          {QStringLiteral("Platform/Runtime/Swallowed.h")}),
               "empty catch blocks");
}

TEST(HouseRules, theEventLoopIsServedOnlyThroughLifeGuard)
{
    expectNone(offencesOf(scanned(&SourceScan::eventLoopCalls),
                          {QStringLiteral("Platform/Runtime/LifeGuard.cpp")}),
               "raw processEvents calls");
}

TEST(HouseRules, recordsetsAreHeldByOpenRows)
{
    expectNone(
        offencesOf(scanned(&SourceScan::rawRecordsets),
                   {QStringLiteral("Common Files/ADO/"), QStringLiteral("Server/OpenRows.h")}),
        "recordsets held raw");
}

TEST(HouseRules, panelsIncludeNothingOfTheDatabaseLayer)
{
    expectNone(offencesOf(&databaseLayerIncludes, {}, QStringLiteral("Client/Panels/")),
               "panel files including the database layer");
}

// The import and export engine writes and reads the database in batches of its own; every
// other window reaches it through the business library.
TEST(HouseRules, windowsHoldNoSql)
{
    expectNone(offencesOf(scanned(&SourceScan::sqlLiterals),
                          {QStringLiteral("Client/Wizards/ImpExp/")}, QStringLiteral("Client/")),
               "SQL in string literals of the program and its panels");
}

TEST(HouseRules, markdownIsLeftToItsAuthors)
{
    const QStringList files = trackedFiles({QStringLiteral("*.md")});
    EXPECT_FALSE(files.isEmpty()) << "git ls-files found no Markdown files";
    QStringList offences;
    for (const QString& path : files) {
        QFile file(TestSupport::sourcePath(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (int line : brokenHeadings(QString::fromUtf8(file.readAll())))
            offences.append(path + u':' + QString::number(line));
    }
    expectNone(offences, "Markdown headings a code formatter has run over");
}
