/*
 * Checks the text table in two ways: in memory, where source bytes pass through parse, toBinary
 * and find, and as a build step, where the tool runs as its own process on files from the source
 * tree. The process test judges the tool by its exit code, its error output and the target file,
 * so the tool has to be built before it runs.
 */
#include "TextTable.h"
#include "ResourceTestFiles.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using Resource::TextTable;

namespace {

// Drops the parsed table and keeps the order of the reports, so a line reported twice or out of
// order also shows.
QList<int> problemLines(const QByteArray& source)
{
    QList<TextTable::Problem> problems;
    TextTable::parse(source, &problems);
    QList<int> lines;
    for (const TextTable::Problem& problem : problems)
        lines.append(problem.line);
    return lines;
}

struct ToolRun
{
    int exitCode = -1;
    QString errors;
};

ToolRun runTool(const QString& source, const QString& target)
{
    QProcess tool;
    tool.start(ResourceTestFiles::textTableTool(), {source, target});
    tool.waitForFinished(30000);
    // exitCode() means something only after a normal exit. A crash becomes -1, which the tool
    // itself does not return: it uses 0, 1 and 2.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLocal8Bit(tool.readAllStandardError())};
}

QString badTexts(const QString& name)
{
    return TestSupport::sourcePath(QStringLiteral("Common Files/Resource/tests/data/BadTexts/") +
                                   name);
}

} // namespace

TEST(ResourceTextTable, ReadsTextsWithEscapesAndSkipsCommentsAndBlankLines)
{
    // The last literal is split before the e because a hex escape takes in every hex digit that
    // follows it, so \x9f and the e would be read as one value.
    const QByteArray source = "# heading\n"
                              "1\tOK\r\n"
                              "\n"
                              "   \n"
                              "2\t  spaced #1/1/2008# \n"
                              "3\tline\\nbreak\\ttab\\\\slash\n"
                              "4\t\n"
                              "2147483647\tlast\n"
                              "5\tGr\xc3\xbc\xc3\x9f"
                              "e\n";
    QList<TextTable::Problem> problems;
    const TextTable table = TextTable::parse(source, &problems);
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(table.count(), 6);
    const QByteArray binary = table.toBinary();
    // Id 4 has nothing after its tab and must still be found, so it expects an optional holding an
    // empty string. The absent ids 0, 6 and -1 expect no value at all.
    const struct
    {
        qint32 id;
        std::optional<QString> text;
    } cases[] = {
        {1, QStringLiteral("OK")},
        {2, QStringLiteral("  spaced #1/1/2008# ")},
        {3, QStringLiteral("line\nbreak\ttab\\slash")},
        {4, QString()},
        {5, QStringLiteral("Grüße")},
        {2147483647, QStringLiteral("last")},
        {0, std::nullopt},
        {6, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& item : cases)
        EXPECT_EQ(TextTable::find(binary, item.id), item.text) << item.id;
}

TEST(ResourceTextTable, ReportsEveryBrokenLine)
{
    // The first use of an id is accepted and each later one is reported, so three equal lines give
    // 2 and 3.
    const struct
    {
        QByteArray source;
        QList<int> lines;
    } cases[] = {
        {"1\tOK\n2\tCancel\n1\tAgain\n", {3}},      // duplicate id
        {"1 OK\n", {1}},                            // no tab
        {"x\tOK\n", {1}},                           // no number
        {"-1\tOK\n", {1}},                          //
        {"2147483648\tOK\n", {1}},                  // too large
        {"1\tbad \\q escape\n2\tend \\\n", {1, 2}}, // unknown escape, lone backslash
        {"1\t\xff\xfe\n", {1}},                     // no UTF-8
        {"1\tOK\n1\tOK\n1\tOK\n", {2, 3}},
    };
    for (const auto& item : cases)
        EXPECT_EQ(problemLines(item.source), item.lines) << item.source.toStdString();
}

TEST(ResourceTextTable, ADamagedTableFindsNothing)
{
    TextTable table;
    table.insert(1, QStringLiteral("OK"));
    table.insert(2, QStringLiteral("Cancel"));
    const QByteArray binary = table.toBinary();
    // Cuts the table at each length from 0 to one byte short of the whole. The complete text must
    // not come back from a cut table.
    for (qsizetype size = 0; size < binary.size(); ++size)
        EXPECT_NE(TextTable::find(binary.first(size), 2),
                  std::optional<QString>(QStringLiteral("Cancel")));
    EXPECT_EQ(TextTable::find(QByteArrayView("KVTX\xff\xff\xff\x7f", 8), 1), std::nullopt);
}

TEST(ResourceTextTable, TheBuildStepFailsOnADuplicateIdOrABrokenLine)
{
    TestSupport::TempFolder folder;
    // The three runs share this target, so the failing ones have to come first: after the good run
    // the check that no file exists could not hold.
    const QString target = folder.file(QStringLiteral("STRINGS"));

    const ToolRun duplicate = runTool(badTexts(QStringLiteral("duplicate-id.txt")), target);
    EXPECT_EQ(duplicate.exitCode, 1);
    EXPECT_TRUE(duplicate.errors.contains(
        QStringLiteral("duplicate-id.txt:4: error: duplicate text id 1 (first on line 2)")))
        << duplicate.errors.toStdString();
    EXPECT_FALSE(QFile::exists(target));

    const ToolRun missingTab = runTool(badTexts(QStringLiteral("missing-tab.txt")), target);
    EXPECT_EQ(missingTab.exitCode, 1);
    EXPECT_TRUE(missingTab.errors.contains(QStringLiteral("missing-tab.txt:2: error:")))
        << missingTab.errors.toStdString();

    const ToolRun good = runTool(TestSupport::sourcePath(QStringLiteral(
                                     "Common Files/Resource/tests/data/Language/texts.txt")),
                                 target);
    EXPECT_EQ(good.exitCode, 0) << good.errors.toStdString();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(TextTable::find(written.readAll(), 11), QStringLiteral("%2 of %1"));
}
