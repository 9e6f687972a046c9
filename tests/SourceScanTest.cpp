/*
 * Feeds small C++ snippets to SourceScan and compares the line numbers it reports with the
 * expected ones. Each test pairs a table of snippets with one finder, passed as a member pointer
 * to expectLines, which builds a new SourceScan for each row, so no state carries over. The tables
 * mix offences with lookalikes that must stay unreported, such as the same words in a comment.
 */
#include "SourceScan.h"

#include <gtest/gtest.h>

namespace {

struct ScanCase
{
    const char* name;
    const char* source;
    // Line numbers count from 1 and must match exactly, order included; an empty list means
    // nothing may be reported.
    QList<int> expected;
};

void expectLines(const QList<ScanCase>& cases, QList<int> (SourceScan::*rule)() const)
{
    for (const ScanCase& scanCase : cases) {
        // EXPECT_EQ lets the remaining rows run after a mismatch, and the name tells which row
        // failed.
        EXPECT_EQ((SourceScan(QString::fromUtf8(scanCase.source)).*rule)(), scanCase.expected)
            << scanCase.name;
    }
}

} // namespace

TEST(SourceScan, findsCatchBlocksThatHoldNothingButComments)
{
    expectLines(
        {
            {"empty", "try { f(); } catch (...) {}", {1}},
            {"comment only, on its own line", "try {\n} catch (const E& e) {\n  // fine\n}", {2}},
            {"block comment only", "try {} catch (...) { /* { } */ }", {1}},
            {"handled", "try {} catch (...) { trace(); }", {}},
            {"nested parentheses in the declaration", "try {} catch (const A<(1)>&) {\n}", {1}},
            {"in a comment", "// try {} catch (...) {}\nint x;", {}},
            {"in a string", "auto s = \"catch (...) {}\";", {}},
            {"in a raw string", "auto s = R\"x(catch (...) {})x\";", {}},
            {"after a digit separator", "int n = 1'000; try {} catch (...) {}", {1}},
            {"a name that holds the word", "mycatch(x) {}", {}},
        },
        &SourceScan::emptyCatches);
}

TEST(SourceScan, findsEventLoopCallsInCodeOnly)
{
    expectLines(
        {
            {"qualified", "QCoreApplication::processEvents();", {1}},
            {"with flags, second line", "int a;\nqApp->processEvents(QEventLoop::AllEvents);", {2}},
            {"in a comment", "guard.yield(); // not processEvents() raw", {}},
            {"in a string", "log(\"processEvents()\");", {}},
        },
        &SourceScan::eventLoopCalls);
}

TEST(SourceScan, findsRecordsetsNotHandedToOpenRows)
{
    // The search runs backwards from the call and stops at a semicolon outside parentheses, so a
    // guard in the previous statement does not count.
    expectLines(
        {
            {"named guard", "OpenRows rows(db, db->OpenRecordset(sql));", {}},
            {"guard over lines",
             "OpenRows rows(\n    db, db->OpenRecordset(\n        QStringLiteral(\"x\"), 1, 1));",
             {}},
            {"returned guard", "return OpenRows(db, db->OpenRecordset(f(a), {}));", {}},
            {"braced guard", "TW3Lib::OpenRows rows{db, db->OpenRecordset(sql)};", {}},
            {"raw pointer", "KvADO::Recordset* rows = db->OpenRecordset(sql);", {1}},
            {"other owner", "std::unique_ptr<Recordset> rows(\n    db->OpenRecordset(sql));", {2}},
            {"guard in an earlier statement",
             "OpenRows a(db, nullptr);\nauto* r = db->OpenRecordset(s);",
             {2}},
            {"in a lambda inside a block", "if (x) {\n  use(db->OpenRecordset(s));\n}", {2}},
        },
        &SourceScan::rawRecordsets);
}

TEST(SourceScan, findsLiteralsThatHoldSql)
{
    // Matching is case-sensitive and a leading keyword needs whitespace after it, which spares
    // "Select the recipes" and a bare "UPDATE". The quote inside the comment must be blanked, or
    // it would pair with the literal's opening quote.
    expectLines(
        {
            {"a statement", "auto s = QStringLiteral(\"SELECT * FROM recipes\");", {1}},
            {"a view read mid-statement", "f(\"x\",\n  \" FROM search_calendar WHERE\");", {2}},
            {"a condition", "s += \" WHERE id = \" + n;", {1}},
            {"an update", "q(\"UPDATE recipes SET name = ?\");", {1}},
            {"words of a message", "tr(\"Select the recipes from the list\");", {}},
            {"a menu key", "add(\"Delete\", \"UPDATE\");", {}},
            {"in a comment", "// \"SELECT * FROM recipes\"\nint x;", {}},
            {"after a quote in a comment", "/* \" */ auto s = \"SELECT id FROM t\";", {1}},
        },
        &SourceScan::sqlLiterals);
}
