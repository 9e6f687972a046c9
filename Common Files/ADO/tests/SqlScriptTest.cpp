/*
 * Checks how a script is split into single SQLite statements, comparing the list obtained with the
 * one expected for each case.
 */
#include "SqlScript.h"

#include <gtest/gtest.h>

namespace {

struct ScriptCase
{
    const char* script;
    QStringList statements;
};

} // namespace

// A ";" ends a statement only where SQLite would end it there.
TEST(SqlScript, StatementsEndWhereSQLiteEndsThem)
{
    // Statements come back without their closing semicolon, surrounding blanks or the comments
    // around them, so a script of nothing else gives an empty list. Inside a trigger body only the
    // semicolon after END counts, and an unclosed quote takes in the rest of the script.
    const ScriptCase cases[] = {
        {"SELECT 1; SELECT 2;", {"SELECT 1", "SELECT 2"}},
        {"CREATE VIEW v AS SELECT group_concat(a, '; ') FROM t; SELECT 2",
         {"CREATE VIEW v AS SELECT group_concat(a, '; ') FROM t", "SELECT 2"}},
        {"SELECT 'it''s; still one'; SELECT 2;", {"SELECT 'it''s; still one'", "SELECT 2"}},
        {"SELECT \"a;b\", [c;d], `e;f` FROM t;", {"SELECT \"a;b\", [c;d], `e;f` FROM t"}},
        {"-- a comment; with a semicolon\nCREATE TABLE t (a);", {"CREATE TABLE t (a)"}},
        {"/* one; two */ CREATE INDEX i ON t (a); /* end */", {"CREATE INDEX i ON t (a)"}},
        {"CREATE TRIGGER g AFTER INSERT ON t BEGIN SELECT 1; SELECT 2; END; SELECT 3;",
         {"CREATE TRIGGER g AFTER INSERT ON t BEGIN SELECT 1; SELECT 2; END", "SELECT 3"}},
        {" ;\n; -- nothing\n", {}},
        {"SELECT 'open; never closed", {"SELECT 'open; never closed"}},
        {"SELECT 'é; ü' AS x;", {"SELECT 'é; ü' AS x"}},
    };
    for (const ScriptCase& test : cases)
        EXPECT_EQ(KvADO::SqlScript::statements(QString::fromUtf8(test.script)), test.statements)
            << test.script;
}
