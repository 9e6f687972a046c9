/*
 * Checks JetSql at two levels. The first tests compare text: a statement in Jet's dialect goes
 * through JetSql::translate and must come out as an exact SQLite statement, while statements that
 * are already SQLite must pass untouched. The fixture tests then run translated statements on an
 * in-memory database where JetSql::registerFunctions has added the functions and the collation
 * that the translations rely on. There, rows() translates, runs and collects results as text,
 * value() picks out a single one, and execute() sends SQL as it stands.
 */
#include "JetSql.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <sqlite3.h>

using KvADO::JetSql;

namespace {

// One statement as the callers write it and the exact text expected from the translation, spacing
// and letter case included. Both are UTF-8.
struct Translation
{
    const char* jet;
    const char* sqlite;
};

// Statements the libraries send, and what reaches SQLite.
const Translation kTranslations[] = {
    // date literals, True and False
    {"SELECT * FROM search_calendar WHERE deleted_yn = FALSE AND date = #03/05/2007#",
     "SELECT * FROM search_calendar WHERE deleted_yn = 0 AND date = '2007-03-05 00:00:00'"},
    {"SELECT COUNT(id) FROM calendar WHERE completed_yn = FALSE AND date < #5/1/2024 14:35#",
     "SELECT COUNT(id) FROM calendar WHERE completed_yn = 0 AND date < '2024-05-01 14:35:00'"},
    {"SELECT id FROM t WHERE created_date >= #5/1/2024 00:00:00# AND created_date <= "
     "#5/1/2024 23:59:59#",
     "SELECT id FROM t WHERE created_date >= '2024-05-01 00:00:00' AND created_date <= "
     "'2024-05-01 23:59:59'"},
    {"UPDATE mealplans SET plan_date = #1/2/2008 2:05:09 PM# WHERE id = 3",
     "UPDATE mealplans SET plan_date = '2008-01-02 14:05:09' WHERE id = 3"},
    {"SELECT id FROM t WHERE at = #14:30# OR at = #12:00 AM# OR d = #2024-02-29#",
     "SELECT id FROM t WHERE at = '1899-12-30 14:30:00' OR at = '1899-12-30 00:00:00' OR d = "
     "'2024-02-29 00:00:00'"},
    {"SELECT Min(date) AS next_date FROM calendar WHERE deleted_yn=False AND completed_yn=False "
     "AND parent_table='mealplans' AND parent_id = 7",
     "SELECT Min(date) AS next_date FROM calendar WHERE deleted_yn=0 AND completed_yn=0 "
     "AND parent_table='mealplans' AND parent_id = 7"},
    {"SELECT id FROM suppliers_coupons WHERE (used_yn = FALSE OR used_yn IS NULL) AND shopping_id "
     "> 0",
     "SELECT id FROM suppliers_coupons WHERE (used_yn = 0 OR used_yn IS NULL) AND shopping_id > 0"},
    {"UPDATE calendar SET deleted_yn = TRUE, deleted_date = Now() WHERE (parent_table = 'recipes' "
     "AND parent_id = 4)",
     "UPDATE calendar SET deleted_yn = 1, deleted_date = jet_now() WHERE (parent_table = 'recipes' "
     "AND parent_id = 4)"},
    // Jet's True is -1
    {"SELECT id FROM t WHERE favorite_yn = -1", "SELECT id FROM t WHERE favorite_yn <> 0"},
    {"SELECT id FROM t WHERE t.favorite_yn <> -1", "SELECT id FROM t WHERE t.favorite_yn = 0"},
    {"UPDATE t SET favorite_yn = -1 WHERE id = 2", "UPDATE t SET favorite_yn = 1 WHERE id = 2"},
    {"SELECT id FROM t WHERE qty = -1 OR favorite_yn = -1 + x",
     "SELECT id FROM t WHERE qty = -1 OR favorite_yn = -1 + x"},
    // qualified names against views, SET targets
    {"SELECT * FROM search_mealplans WHERE mealplans.deleted_yn = False",
     "SELECT * FROM search_mealplans WHERE \"mealplans.deleted_yn\" = 0"},
    {"SELECT mealplan_id, id, calendar.date FROM search_mealplans_toupdate",
     "SELECT mealplan_id, id, \"calendar.date\" FROM search_mealplans_toupdate"},
    {"SELECT COUNT(id) AS Total FROM search_mealplans WHERE mealplans.deleted_yn = FALSE AND "
     "calendar.deleted_yn = FALSE AND completed_yn = FALSE AND date = #03/01/2024#",
     "SELECT COUNT(id) AS Total FROM search_mealplans WHERE \"mealplans.deleted_yn\" = 0 AND "
     "\"calendar.deleted_yn\" = 0 AND completed_yn = 0 AND date = '2024-03-01 00:00:00'"},
    {"SELECT [mealplans].[deleted_yn] FROM search_mealplans",
     "SELECT \"mealplans.deleted_yn\" FROM search_mealplans"},
    {"UPDATE calendar SET calendar.date = #1/2/2008# WHERE id = 4",
     "UPDATE calendar SET date = '2008-01-02 00:00:00' WHERE id = 4"},
    {"UPDATE reports SET reports.filter = 'x', [reports].[sql] = '' WHERE reports.id = 3",
     "UPDATE reports SET \"filter\" = 'x', sql = '' WHERE reports.id = 3"},
    {"SELECT id, name FROM Recipes WHERE (((recipes.name) In (SELECT [name] FROM [recipes] As Tmp "
     "GROUP BY [name] HAVING Count(id)>1 ))) ORDER BY recipes.name",
     "SELECT id, name FROM Recipes WHERE (((recipes.name) In (SELECT \"name\" FROM \"recipes\" As "
     "Tmp GROUP BY \"name\" HAVING Count(id)>1 ))) ORDER BY recipes.name"},
    {"SELECT r.name, g.name FROM (recipes AS r INNER JOIN glasses g ON r.glass_id = g.id) LEFT "
     "JOIN categories ON r.category_id = categories.id",
     "SELECT r.name, g.name FROM (recipes AS r INNER JOIN glasses g ON r.glass_id = g.id) LEFT "
     "JOIN categories ON r.category_id = categories.id"},
    {"SELECT x.n FROM (SELECT name AS n FROM t) AS x WHERE x.n <> ''",
     "SELECT x.n FROM (SELECT name AS n FROM t) AS x WHERE x.n <> ''"},
    {"SELECT t.*, main.t.id FROM main.t", "SELECT t.*, main.t.id FROM main.t"},
    // bracketed names
    {"SELECT * FROM [Recipe Pictures] ORDER BY name",
     "SELECT * FROM \"Recipe Pictures\" ORDER BY name"},
    {"INSERT INTO barmenus_items_history (item_id, [date], sales) VALUES (?, ?, ?)",
     "INSERT INTO barmenus_items_history (item_id, \"date\", sales) VALUES (?, ?, ?)"},
    // TOP
    {"SELECT DISTINCT TOP 11 department_id, departments.name AS aisle_name  FROM ingredients INNER "
     "JOIN departments ON ingredients.department_id = departments.id Where reorder_unit_id > 0 Or "
     "minimum_unit_id > 0 ORDER BY departments.name",
     "SELECT DISTINCT department_id, departments.name AS aisle_name  FROM ingredients INNER JOIN "
     "departments ON ingredients.department_id = departments.id Where reorder_unit_id > 0 Or "
     "minimum_unit_id > 0 ORDER BY departments.name LIMIT 11"},
    {"SELECT TOP 5 recipe_id, recipe_name FROM search_recipe_ingredients WHERE deleted_yn = FALSE "
     "AND ingredients.id = 3 ORDER BY recipe_name",
     "SELECT recipe_id, recipe_name FROM search_recipe_ingredients WHERE deleted_yn = 0 AND "
     "\"ingredients.id\" = 3 ORDER BY recipe_name LIMIT 5"},
    {"SELECT * FROM t WHERE id IN (SELECT TOP 3 id FROM u ORDER BY n)",
     "SELECT * FROM t WHERE id IN (SELECT id FROM u ORDER BY n LIMIT 3)"},
    {"SELECT TOP 10 * FROM t", "SELECT * FROM t LIMIT 10"},
    {"SELECT TOP 2 id FROM t LIMIT 5", "SELECT id FROM t LIMIT 2"},
    {"SELECT TOP 2 id FROM t LIMIT ?", "SELECT * FROM (SELECT id FROM t LIMIT ?) LIMIT 2"},
    {"SELECT TOP 2 id FROM t UNION SELECT id FROM u",
     "SELECT * FROM (SELECT id FROM t LIMIT 2) UNION SELECT id FROM u"},
    {"SELECT TOP 50 PERCENT id FROM t ORDER BY id",
     "SELECT id FROM t ORDER BY id LIMIT (SELECT CAST(c AS INTEGER) + (c > CAST(c AS INTEGER)) "
     "FROM (SELECT COUNT(*) * 50 / 100.0 AS c FROM (SELECT id FROM t ORDER BY id)))"},
    {"SELECT DISTINCTROW name FROM t", "SELECT DISTINCT name FROM t"},
    // & concatenation
    {"SELECT name & ' (' & abbr & ')' AS label FROM units",
     "SELECT jet_concat(name, ' (', abbr, ')') AS label FROM units"},
    {"SELECT qty + 1 & ' x' FROM t WHERE first & last = 'ab'",
     "SELECT jet_concat(qty + 1, ' x') FROM t WHERE jet_concat(first, last) = 'ab'"},
    {"SELECT a & b label, UCase(c & Left(d, 1)) FROM t",
     "SELECT jet_concat(a, b) label, UCase(jet_concat(c, jet_left(d, 1))) FROM t"},
    {"SELECT CASE WHEN a THEN b END & 'x' FROM t",
     "SELECT jet_concat(CASE WHEN a THEN b END, 'x') FROM t"},
    // Jet text in double quotes
    {"SELECT IIf(flag_yn, \"Yes\", \"No\") FROM t WHERE name = \"Bob's\" AND note <> \"\"",
     "SELECT IIf(flag_yn, 'Yes', 'No') FROM t WHERE name = 'Bob''s' AND note <> ''"},
    {"SELECT Format(date, \"mm/dd/yyyy\"), DateAdd(\"d\", 1, date) FROM calendar",
     "SELECT jet_format(date, 'mm/dd/yyyy'), DateAdd('d', 1, date) FROM calendar"},
    // functions
    {"SELECT Left(name, 2), Right$(name, 1), Mid$(name, 2, 1), InStr(name, 'a'), Round(x, 1), "
     "Int(x), IsNull(x), UCase$(name) FROM t",
     "SELECT jet_left(name, 2), jet_right(name, 1), mid(name, 2, 1), jet_instr(name, 'a'), "
     "jet_round(x, 1), jet_int(x), jet_isnull(x), ucase(name) FROM t"},
    {"SELECT id FROM calendar WHERE date < Date() AND at < Time()",
     "SELECT id FROM calendar WHERE date < jet_date() AND at < jet_time()"},
    // LIKE patterns in the statement
    {"SELECT * FROM t WHERE name Like 'ab*' OR name LIKE \"a?c*\" OR name LIKE '%x%'",
     "SELECT * FROM t WHERE name Like 'ab%' OR name LIKE 'a_c%' OR name LIKE '%x%'"},
    {"SELECT * FROM t WHERE name LIKE '*' & ? & '*'",
     "SELECT * FROM t WHERE name LIKE jet_concat('%', ?, '%')"},
    {"SELECT * FROM t WHERE code LIKE 'A#*' AND name NOT LIKE '[!a-c]*'",
     "SELECT * FROM t WHERE lcase(code) GLOB 'a[0-9]*' AND lcase(name) NOT GLOB '[^a-c]*'"},
    {"SELECT * FROM t WHERE a & b LIKE '[*]*'",
     "SELECT * FROM t WHERE lcase(jet_concat(a, b)) GLOB '[*]*'"},
    // several statements
    {"UPDATE t SET a_yn = TRUE; SELECT TOP 1 a FROM t",
     "UPDATE t SET a_yn = 1; SELECT a FROM t LIMIT 1"},
};

// SQLite's own statements, and Jet-looking text where it means nothing, pass unchanged.
const char* const kUnchanged[] = {
    "CREATE TABLE t (id INTEGER PRIMARY KEY, flag_yn BIT DEFAULT FALSE, d DATETIME DEFAULT "
    "(date('now')), [x y] TEXT)",
    "CREATE UNIQUE INDEX ix ON t (name)",
    "PRAGMA table_info([t])",
    "SAVEPOINT sp1",
    "RELEASE sp1",
    "ROLLBACK TO sp1",
    "BEGIN",
    "COMMIT",
    "ATTACH 'standard.abz' AS std",
    "INSERT INTO t (a, b) VALUES (?, ?)",
    "INSERT INTO t (a, b) VALUES (:a, @b)",
    "SELECT * FROM t WHERE id = -1",
    "SELECT COUNT(*) FROM t WHERE name = 'a*b?'",
    "SELECT * FROM t WHERE name LIKE ?",
    "SELECT * FROM t WHERE name LIKE '%a\\%' ESCAPE '\\'",
    "SELECT 'True & #1/2/2008# [x] a.b \"c\"' FROM t",
    "SELECT * FROM t WHERE note = 'it''s *' -- TRUE & #1/1/2000#",
    "SELECT * FROM t /* [a] & b */ WHERE x = 1",
    "SELECT t.a FROM t LEFT JOIN u ON t.id = u.id RIGHT JOIN v USING (id)",
    "SELECT date('now'), time('now'), datetime(d) FROM t",
    "SELECT r.name FROM recipes r WHERE r.id = 1",
    "CREATE TRIGGER tr AFTER UPDATE ON recipes BEGIN UPDATE recipes SET modify_date = "
    "datetime('now') WHERE id = NEW.id; END",
    "CREATE TEMP VIEW v AS SELECT m.id, m.deleted_yn AS \"mealplans.deleted_yn\" FROM mealplans m",
    "SELECT \"mealplans.deleted_yn\", \"calendar.date\" FROM search_mealplans WHERE "
    "\"mealplans.deleted_yn\" = 0",
    "SELECT CAST(x AS INT), top, date FROM t",
};

// Converts to std::string so that a failed comparison prints readable text.
std::string translated(const QString& statement)
{
    return JetSql::translate(statement).toStdString();
}

// Several rewrites depend on context. Comparing a "_yn" column with -1 becomes "<> 0" in a
// condition, since true is stored as 1, but in a SET list the -1 becomes 1, and "qty = -1" stays
// as it is. TOP moves to the end of its own SELECT as LIMIT, inside the parentheses for a
// subquery. When a LIMIT is already there the smaller number wins, so TOP 2 with LIMIT 5 gives
// LIMIT 2; a LIMIT given as a parameter cannot be compared, so the statement is wrapped in an
// outer SELECT.
TEST(JetSqlTranslate, TableOfStatements)
{
    // For a percentage the limit is a subquery that counts the same rows and rounds up: the cast
    // drops the fraction and the comparison adds 1 if there was one. With 3 rows and 50 percent, c
    // is 1.5, the cast gives 1, and 1.5 > 1 makes it 2.
    for (const Translation& translation : kTranslations) {
        const QString jet = QString::fromUtf8(translation.jet);
        const QString expected = QString::fromUtf8(translation.sqlite);
        EXPECT_EQ(translated(jet), expected.toStdString()) << translation.jet;
        // What comes out is SQLite already: a second pass changes nothing.
        EXPECT_EQ(translated(expected), expected.toStdString());
    }
}

// Guards against rewriting too much. Jet-looking marks inside quoted text and SQL comments must
// survive, "top" and "date" may be plain column names, and date('now') with an argument stays
// SQLite's function although Date() without one becomes jet_date(). A dotted name stays as it is
// when its first part is a table or alias of the statement.
TEST(JetSqlTranslate, SqliteStatementsPassUnchanged)
{
    // An entry added to kUnchanged needs no expected text, because the input itself is the
    // expectation.
    for (const char* statement : kUnchanged) {
        const QString text = QString::fromUtf8(statement);
        EXPECT_EQ(translated(text), text.toStdString());
    }
}

// A second request for the same statement must give the same answer as the first, whatever the
// translator may keep between calls. The statement mixes TOP, & and a date literal so that several
// rewrites take part.
TEST(JetSqlTranslate, RepeatedStatementGivesTheSameText)
{
    const QString jet = QStringLiteral("SELECT TOP 3 name & '!' FROM t WHERE d > #1/1/2000#");
    const QString first = JetSql::translate(jet);
    EXPECT_EQ(JetSql::translate(jet), first);
    EXPECT_EQ(first.toStdString(), "SELECT jet_concat(name, '!') FROM t WHERE d > "
                                   "'2000-01-01 00:00:00' LIMIT 3");
}

TEST(JetSqlTranslate, NotADateBetweenNumberSigns)
{
    // There is no month 13, so the text between the number signs is no date, and the statement is
    // left as written, signs included, instead of being turned into some other day.
    const QString text = QStringLiteral("SELECT * FROM t WHERE a = #13/45/2024#");
    EXPECT_EQ(translated(text), text.toStdString());
}

// The stored form is "yyyy-MM-dd HH:mm:ss". Reading also takes a date alone, as midnight, but
// neither a "T" between date and time nor the month-first form of statements. Text that does not
// name a real moment, such as 30 February or hour 25, gives an invalid QDateTime, and an invalid
// QDateTime is written as empty text.
TEST(JetSqlDates, StoredFormRoundTrips)
{
    const QDateTime stamp(QDate(2008, 1, 2), QTime(14, 5, 9));
    EXPECT_EQ(JetSql::dateText(stamp).toStdString(), "2008-01-02 14:05:09");
    EXPECT_EQ(JetSql::parseDateText(QStringLiteral("2008-01-02 14:05:09")), stamp);
    EXPECT_EQ(JetSql::parseDateText(QStringLiteral("2008-01-02")),
              QDateTime(QDate(2008, 1, 2), QTime(0, 0)));
    EXPECT_TRUE(JetSql::dateText(QDateTime()).isEmpty());
    for (const char* bad :
         {"2008-02-30", "1/2/2008", "2008-01-02T14:05:09", "2008-01-02 25:00:00", "", "yesterday"})
        EXPECT_FALSE(JetSql::parseDateText(QString::fromLatin1(bad)).isValid()) << bad;
}

// ---- on a real database -----------------------------------------------------------------

class JetSqlDatabase : public ::testing::Test
{
protected:
    // Runs before each test on a new fixture object, so changes a test makes to the tables do not
    // reach the next one.
    void SetUp() override
    {
        // The default locale must be saved before it is replaced. The C locale keeps results such
        // as "Wednesday, January 2, 2008" and "1,234.50" independent of the machine's settings.
        m_locale = QLocale();
        QLocale::setDefault(QLocale::c());
        ASSERT_EQ(sqlite3_open(":memory:", &m_database), SQLITE_OK);
        // SQLite holds functions and collations per connection, so this has to come after opening
        // and before the table below, whose columns name the JET collation.
        JetSql::registerFunctions(m_database);
        execute("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT COLLATE JET, qty DOUBLE, "
                "made DATETIME, flag_yn BIT, note TEXT COLLATE JET)");
        // The rows are chosen for their edge cases: row 1 has a Null note, row 3 has Null in qty
        // and made, and rows 1 and 4 start with the same accented word in different letter case.
        // Many expected counts below depend on these four rows, so changing one affects several
        // tests.
        execute(
            "INSERT INTO items VALUES (1, 'Crème brûlée', 2.5, '2008-01-02 14:05:09', 1, NULL)");
        execute("INSERT INTO items VALUES (2, 'apple', 10, '2024-03-05 00:00:00', 0, 'x')");
        execute("INSERT INTO items VALUES (3, 'Banana', NULL, NULL, 1, 'n')");
        execute("INSERT INTO items VALUES (4, 'CRÈME fraîche', 0.125, '2024-12-31 23:59:59', 0, "
                "'y')");
    }

    // Puts the earlier default locale back, since it is shared by the whole process and would
    // otherwise carry over into other tests. rows() has finalized its statements by now, which
    // sqlite3_close needs in order to succeed.
    void TearDown() override
    {
        sqlite3_close(m_database);
        QLocale::setDefault(m_locale);
    }

    // Sends the text to SQLite without translation, so it must already be SQLite's dialect.
    // ASSERT_EQ returns from the function it stands in, which is why this helper returns nothing
    // and rows(), which has a result, uses ADD_FAILURE instead.
    void execute(const char* sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(m_database, sql, nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
    }

    // The rows of a Jet statement, translated, each column as SQLite's text ("NULL" for Null).
    QList<QStringList> rows(const QString& jet, QString* error = nullptr)
    {
        QList<QStringList> result;
        const QByteArray sql = JetSql::translate(jet).toUtf8();
        sqlite3_stmt* statement = nullptr;
        // A statement that does not compile leaves no handle, so returning here without finalizing
        // is correct. With an error pointer the message goes to the caller, who expects a failure;
        // without one the test fails.
        if (sqlite3_prepare_v2(m_database, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(m_database));
            else
                ADD_FAILURE() << sql.constData() << ": " << sqlite3_errmsg(m_database);
            return result;
        }
        // Kept outside the loop because its last value tells afterwards why stepping ended.
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // SQLite owns this text and may release it at the next step, so it is copied into
                // a QString at once. A null pointer means SQL Null here, which becomes the word
                // "NULL" and thus differs from empty text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.append(text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            result.append(row);
        }
        // Functions report bad arguments while the statement runs, so an error can appear here
        // although preparing went well. Rows read before it stay in the result.
        if (code != SQLITE_DONE) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(m_database));
            else
                ADD_FAILURE() << sql.constData() << ": " << sqlite3_errmsg(m_database);
        }
        // Comes after the error text has been read, because a later call on the same connection
        // can replace that text.
        sqlite3_finalize(statement);
        return result;
    }

    // The first column of the first row.
    std::string value(const QString& jet)
    {
        // The marker "<no row>" keeps a query without rows apart from one that returned empty text
        // or Null.
        const QList<QStringList> result = rows(jet);
        return result.isEmpty() || result.first().isEmpty() ? "<no row>"
                                                            : result.first().first().toStdString();
    }

    // Owned by the fixture: opened in SetUp and closed in TearDown.
    sqlite3* m_database = nullptr;
    // The default locale found at SetUp, kept for TearDown to restore.
    QLocale m_locale;
};

// A Jet statement and the text expected in the first column of its first row.
struct Result
{
    const char* jet;
    const char* expected;
};

// DateDiff counts the boundaries crossed, not the time elapsed: 10:59 to 11:01 is one hour, and 31
// December to 1 January is one year. DateAdd stops at the end of a shorter month, so 31 January
// 2024 plus a month is 29 February. DateSerial carries over: month 14 of 2024 is February 2025,
// and day 0 is the day before its first, 31 January.
TEST_F(JetSqlDatabase, FunctionsGiveJetResults)
{
    // Two kinds of rounding occur. Format takes a half away from zero, so 2.5 gives 3, while
    // Round, CLng and CInt take it to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Both work
    // on the decimal value as written, so 1.005 formats as 1.01 although its double lies slightly
    // below. InStr ignores case but not accents: from position 8 of "Crème brûlée" the first "e"
    // is at 12, past the "é" at 11, and a last argument of 0 makes case count.
    const Result results[] = {
        // & reads Null as empty text, but Null & Null stays Null
        {"SELECT name & ' - ' & note FROM items WHERE id = 1", "Crème brûlée - "},
        {"SELECT note & note FROM items WHERE id = 1", "NULL"},
        {"SELECT qty & '' FROM items WHERE id = 2", "10"},
        {"SELECT 1 + 2 & 3", "33"},
        // Nz, IIf, IsNull
        {"SELECT Nz(note, 'none') FROM items WHERE id = 1", "none"},
        {"SELECT Nz(qty) & '|' FROM items WHERE id = 3", "|"},
        {"SELECT IIf(flag_yn = True, \"yes\", \"no\") FROM items WHERE id = 3", "yes"},
        {"SELECT IsNull(note) & IsNull(name) FROM items WHERE id = 1", "10"},
        // dates
        {"SELECT Year(made) & '-' & Month(made) & '-' & Day(made) & ' ' & Hour(made) & ':' & "
         "Minute(made) FROM items WHERE id = 1",
         "2008-1-2 14:5"},
        {"SELECT COUNT(*) FROM items WHERE made >= #3/5/2024# AND made < #1/1/2025#", "2"},
        {"SELECT DateAdd(\"m\", 1, #1/31/2024#)", "2024-02-29 00:00:00"},
        {"SELECT DateAdd('h', 25, made) FROM items WHERE id = 1", "2008-01-03 15:05:09"},
        {"SELECT DateDiff('d', #1/1/2024#, #3/1/2024#)", "60"},
        {"SELECT DateDiff('yyyy', #12/31/2023#, #1/1/2024#)", "1"},
        {"SELECT DateDiff('h', #1/1/2024 10:59#, #1/1/2024 11:01#)", "1"},
        {"SELECT DatePart('w', #1/7/2024#) & DatePart('q', #8/1/2024#) & DatePart('ww', "
         "#1/7/2024#)",
         "132"},
        {"SELECT DateSerial(2024, 14, 0)", "2025-01-31 00:00:00"},
        {"SELECT Year(Now()) = Year(Date()) AND Time() LIKE '1899-12-30 %'", "1"},
        {"SELECT Date() = Format(Now(), 'yyyy-mm-dd') & ' 00:00:00'", "1"},
        // Format
        {"SELECT Format(made, \"mm/dd/yyyy\") FROM items WHERE id = 1", "01/02/2008"},
        {"SELECT Format(made, 'yyyy-mm-dd hh:nn:ss') FROM items WHERE id = 1",
         "2008-01-02 14:05:09"},
        {"SELECT Format(made, 'h:mm AM/PM') FROM items WHERE id = 1", "2:05 PM"},
        {"SELECT Format(made, 'dddd, mmmm d, yyyy') FROM items WHERE id = 1",
         "Wednesday, January 2, 2008"},
        {"SELECT Format(made, 'mmm yy') FROM items WHERE id = 4", "Dec 24"},
        {"SELECT Format(qty, '0.00') FROM items WHERE id = 1", "2.50"},
        {"SELECT Format(1234.5, '#,##0.00')", "1,234.50"},
        {"SELECT Format(0.125, '0.0%')", "12.5%"},
        {"SELECT Format(1.005, '0.00')", "1.01"},
        {"SELECT Format(2.5, '0')", "3"},
        {"SELECT Format(-5, '0.00;(0.00)')", "(5.00)"},
        {"SELECT Format(5, '#.##')", "5."},
        {"SELECT Format(5551234, '000-0000')", "555-1234"},
        {"SELECT Format(12345, '0.00E+00')", "1.23E+04"},
        {"SELECT Format(flag_yn, 'Yes/No') FROM items WHERE id = 2", "No"},
        {"SELECT Format('abc', '>')", "ABC"},
        {"SELECT Format(note, '0.00') FROM items WHERE id = 1", "NULL"},
        // text
        {"SELECT UCase(name) FROM items WHERE id = 1", "CRÈME BRÛLÉE"},
        {"SELECT LCase(name) & Len(name) FROM items WHERE id = 4", "crème fraîche13"},
        {"SELECT Left(name, 5) & '|' & Right(name, 6) & '|' & Mid(name, 7, 3) & '|' & Mid(name, 7) "
         "FROM items WHERE id = 1",
         "Crème|brûlée|brû|brûlée"},
        {"SELECT InStr(name, 'BR') & ',' & InStr(8, name, 'e') & ',' & InStr(1, name, 'BR', 0) "
         "FROM "
         "items WHERE id = 1",
         "7,12,0"},
        {"SELECT Val('12 pieces') + Val('abc') + Val('1.5')", "13.5"},
        {"SELECT Trim('  a  ') & '|' & LTrim(' b') & RTrim('c ') & '|'", "a|bc|"},
        // conversions and numbers
        {"SELECT CStr(2.5) & ',' & CLng(2.5) & ',' & CLng(3.5) & ',' & CInt('7') & ',' & "
         "CDbl('1.5') & ',' & CBool(5) & ',' & Int(-2.5)",
         "2.5,2,4,7,1.5,1,-3"},
        {"SELECT Abs(-3) & ',' & Round(2.5) & ',' & Round(3.5) & ',' & Round(0.125, 2) & ',' & "
         "Round(2.675, 2)",
         "3,2,4,0.12,2.68"},
    };
    // A mismatch prints the translated statement too, which shows whether the translation or the
    // function behind it went wrong.
    for (const Result& result : results)
        EXPECT_EQ(value(QString::fromUtf8(result.jet)), result.expected)
            << result.jet << "\n  -> " << translated(QString::fromUtf8(result.jet));
}

// Every word of the search must occur in the text, in any order, punctuation aside.
TEST_F(JetSqlDatabase, HasWordsFindsEveryWordInAnyOrder)
{
    // These rows fill id and name alone, so their note is Null; the search in note below also
    // meets Null texts and must count just row 2.
    execute("INSERT INTO items (id, name) VALUES (5, 'Wheat flour, white, all-purpose, "
            "enriched'), (6, 'Egg, whole, raw, fresh'), (7, 'Egg, white, raw')");
    // "egg whole raw" finds row 6 but not row 7, which lacks "whole". Marks such as the hyphen
    // separate words, so "purpose;;all (flour)" still finds "all-purpose". A Null search text
    // matches no row.
    const Result results[] = {
        {"SELECT Count(*) FROM items WHERE has_words(name, 'egg whole raw')", "1"},
        {"SELECT Count(*) FROM items WHERE has_words(name, 'RAW, egg')", "2"},
        {"SELECT id FROM items WHERE has_words(name, 'wheat flour white all-purpose')", "5"},
        {"SELECT id FROM items WHERE has_words(name, 'purpose;;all (flour)')", "5"},
        {"SELECT Count(*) FROM items WHERE has_words(name, 'egg yolk')", "0"},
        {"SELECT Count(*) FROM items WHERE has_words(name, 'crème')", "2"},
        {"SELECT Count(*) FROM items WHERE has_words(note, 'x')", "1"},
        {"SELECT Count(*) FROM items WHERE has_words(name, NULL)", "0"},
    };
    for (const Result& result : results)
        EXPECT_EQ(value(QString::fromUtf8(result.jet)), result.expected) << result.jet;
}

// Equality gets its folding from the JET collation of the column, and LIKE must fold the same way,
// accented letters included, which SQLite's own LIKE does for ASCII letters only.
TEST_F(JetSqlDatabase, TextComparesWithoutCaseForAllLetters)
{
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE name = 'APPLE'")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE name = 'crème BRÛLÉE'")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE name LIKE 'crème*'")), "2");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE name LIKE 'CRÈME%'")), "2");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE name LIKE '_rème%'")), "2");
    // Row 1 is the one name without an "a": "apple", "Banana" and "fraîche" each contain it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE name NOT LIKE '%a%'")), "1");
    // After the escape character the percent sign stands for itself, so "a%b" matches and "axb"
    // does not. A pattern with an ESCAPE clause is plain SQLite and is not rewritten.
    EXPECT_EQ(value(QStringLiteral("SELECT 'a%b' LIKE 'a\\%b' ESCAPE '\\'")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT 'axb' LIKE 'a\\%b' ESCAPE '\\'")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT NULL LIKE 'a'")), "NULL");
    // Jet character classes and digits
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE name LIKE '[a-c]*'")), "4");
    // "[!c]" excludes both "Crème" and "CRÈME", as classes ignore case as well; "apple" and
    // "Banana" remain.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE name LIKE '[!c]*'")), "2");
    // "#" stands for one digit here, not for a date. Row 3 has a Null date, so its comparison is
    // Null and it is not counted.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE made LIKE '2024-#*'")), "2");

    // The order comes from the column's collation. By byte value "Banana" would precede "apple".
    // The last two names agree up to the space once case is folded, then "b" sorts before "f".
    QStringList names;
    for (const QStringList& row : rows(QStringLiteral("SELECT name FROM items ORDER BY name")))
        names.append(row.first());
    EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(),
              "apple|Banana|Crème brûlée|CRÈME fraîche");
}

// Plain patterns take a faster way than the others; both must give the same answers.
TEST_F(JetSqlDatabase, LikeGivesTheSameAnswersForPlainAndOtherPatterns)
{
    // The expected value is SQLite's own text for the outcome of LIKE, "1" or "0".
    struct Case
    {
        const char* text;
        const char* pattern; // as Jet writes it in a statement
        const char* expected;
    };
    // When adding a case, keep both kinds of pattern covered. Plain ones have wildcards at the
    // ends at most, possibly doubled as in "**lentil%%". Accents count in both, so "*BRU*" does
    // not find "brûlée" although "*BR*" does. An empty pattern matches empty text and nothing
    // longer.
    const Case cases[] = {
        {"Red lentil soup", "*LENTIL*", "1"},
        {"Red lentil soup", "%lentil%", "1"},
        {"Red lentil soup", "*lentil", "0"},
        {"Soup of lentils", "*Lentils", "1"},
        {"lentil", "lentil", "1"},
        {"lentils", "lentil", "0"},
        {"lentil", "lentils", "0"},
        {"Lentil stew", "lentil*", "1"},
        {"A lentil", "lentil*", "0"},
        {"lentil", "**lentil%%", "1"},
        {"", "*", "1"},
        {"", "", "1"},
        {"a", "", "0"},
        {"", "a*", "0"},
        {"anything", "%%", "1"},
        // characters beyond ASCII in the text: some fold to ASCII letters (Kelvin sign, long s)
        {"Crème brûlée", "*BRU*", "0"},
        {"Crème brûlée", "*BR*", "1"},
        {"Crème brûlée", "*LÉE", "1"},
        {"\u212Aiwi tart", "kiwi*", "1"},
        {"ſoup", "*SOUP*", "1"},
        // patterns that take the general way: one character, digits, classes, text beyond
        // ASCII
        {"lentil", "l?ntil", "1"},
        {"Red lentil soup", "*l?ntil*", "1"},
        {"Red lentil soup", "*l?tnil*", "0"},
        {"2024-05", "2024-#*", "1"},
        {"b", "[a-c]", "1"},
        {"CRÈME fraîche", "*crème*", "1"},
    };
    for (const Case& test : cases) {
        // The two-argument form of arg() fills both places in one pass, so percent signs in the
        // text are not taken for a place to fill. The values land between single quotes, so a case
        // must not contain an apostrophe.
        const QString sql = QStringLiteral("SELECT '%1' LIKE '%2'")
                                .arg(QString::fromUtf8(test.text), QString::fromUtf8(test.pattern));
        EXPECT_EQ(value(sql), test.expected) << test.text << " LIKE " << test.pattern;
    }
}

TEST_F(JetSqlDatabase, TopAndTrueRunAsJetDid)
{
    // The limit applies after sorting: descending ids start with 4 and 3, hence these two names.
    const QList<QStringList> top =
        rows(QStringLiteral("SELECT TOP 2 name FROM items ORDER BY id DESC"));
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0].first().toStdString(), "CRÈME fraîche");
    EXPECT_EQ(top[1].first().toStdString(), "Banana");
    // Half of 3 rows is 1.5, which rounds up to 2. On the next line a quarter of 4 rows is exactly
    // 1, and nothing is added.
    EXPECT_EQ(rows(QStringLiteral("SELECT TOP 50 PERCENT id FROM items WHERE id < 4")).size(), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT TOP 25 PERCENT id FROM items")).size(), 1);
    // The stored value is 1, so a literal comparison with -1 would count no rows. Rows 1 and 3
    // have the flag set.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE flag_yn = -1")), "2");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM items WHERE flag_yn = True")), "2");
    // Sent through rows() and not execute(), because the qualified SET target, the -1, the
    // double-quoted text and the & all need translating. It returns no rows; the next query reads
    // back the flag as 1 and the note as "ab".
    rows(QStringLiteral("UPDATE items SET items.flag_yn = -1, note = \"a\" & 'b' WHERE id = 2"));
    EXPECT_EQ(value(QStringLiteral("SELECT flag_yn & note FROM items WHERE id = 2")), "1ab");
}

// Runs the name rewriting against a real view, where the wrong form would fail to compile instead
// of merely looking different.
TEST_F(JetSqlDatabase, QualifiedNamesReachViewColumns)
{
    execute("CREATE TABLE mealplans (id INTEGER PRIMARY KEY, deleted_yn BIT)");
    execute("CREATE TABLE calendar (id INTEGER PRIMARY KEY, parent_id INTEGER, date DATETIME, "
            "deleted_yn BIT)");
    // The view names its columns with a dot inside, such as "mealplans.deleted_yn". Within a
    // SELECT from the view no table called mealplans is known, so the translated statement has to
    // quote the whole name as one column.
    execute(
        "CREATE VIEW search_mealplans AS SELECT m.id, m.deleted_yn AS \"mealplans.deleted_yn\", "
        "c.deleted_yn AS \"calendar.deleted_yn\", c.date AS \"calendar.date\" FROM mealplans m "
        "JOIN calendar c ON "
        "c.parent_id = m.id");
    // Plan 2 is marked deleted and neither calendar row is, so the two conditions together leave
    // plan 1.
    execute("INSERT INTO mealplans VALUES (1, 0), (2, 1)");
    execute("INSERT INTO calendar VALUES (10, 1, '2008-01-01 00:00:00', 0), "
            "(11, 2, '2008-01-01 00:00:00', 0)");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM search_mealplans WHERE "
                                   "mealplans.deleted_yn = False AND calendar.deleted_yn = FALSE")),
              "1");
    // Here calendar is the table being updated, and SQLite takes no qualifier on a SET target, so
    // the translation drops it. Calendar row 10 belongs to plan 1, which is why the new date shows
    // up in the view under id 1.
    rows(QStringLiteral("UPDATE calendar SET calendar.date = #1/2/2008# WHERE id = 10"));
    EXPECT_EQ(value(QStringLiteral("SELECT calendar.date FROM search_mealplans WHERE id = 1")),
              "2008-01-02 00:00:00");
}

// A function given an argument it cannot use must fail the statement with a message, not return
// Null or zero. CLng and Year report a mismatched type, while DateAdd reports an unknown interval
// as an invalid argument.
TEST_F(JetSqlDatabase, BadArgumentsFailTheStatement)
{
    QString error;
    rows(QStringLiteral("SELECT CLng('abc')"), &error);
    EXPECT_EQ(error.toStdString(), "Data type mismatch in criteria expression.");
    // Cleared between the calls because rows() writes to it only on failure; a stale message could
    // otherwise hide a statement that wrongly succeeded.
    error.clear();
    rows(QStringLiteral("SELECT DateAdd('x', 1, #1/1/2000#)"), &error);
    EXPECT_EQ(error.toStdString(), "Invalid procedure call or argument");
    error.clear();
    rows(QStringLiteral("SELECT Year('soon')"), &error);
    EXPECT_EQ(error.toStdString(), "Data type mismatch in criteria expression.");
    // Null is no bad argument: it passes through as Null. No error pointer is given, so a failure
    // here would fail the test.
    EXPECT_EQ(value(QStringLiteral("SELECT Year(NULL)")), "NULL");
}

} // namespace
