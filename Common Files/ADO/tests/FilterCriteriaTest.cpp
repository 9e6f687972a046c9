/*
 * Checks two classes that work on rows already in memory. FilterCriteria parses a criteria text,
 * then decides row by row through a callback that hands it the value of a named column. SortOrder
 * parses a list of sort keys and offers a static comparison of two values. The filter tests run
 * over four fixed rows and compare the ids that pass, so an expected list such as {1, 3} refers to
 * the "id" values in sampleRows(). Parsing reports failure by returning false and filling an error
 * text, and the tests check both.
 */
#include "FilterCriteria.h"

#include "Variant.h"

#include <QDateTime>
#include <QHash>
#include <gtest/gtest.h>

using KvADO::FilterCriteria;
using KvADO::SortOrder;

namespace {

using Row = QHash<QString, QVariant>;

// Rows as a detached list holds them: numbers, text, stored dates, Nulls, typed values.
QList<Row> sampleRows()
{
    return {
        {{"id", 1},
         {"name", "Apple pie"},
         {"type", 3},
         {"price", 2.5},
         {"made", "2024-03-05 00:00:00"},
         {"flag_yn", 1}},
        {{"id", 2},
         {"name", "apple"},
         {"type", 1},
         {"price", 10.0},
         {"made", "2008-01-02 14:05:09"},
         {"flag_yn", 0}},
        {{"id", 3},
         {"name", "Banana's split"},
         {"type", "3"},
         {"price", QVariant()},
         {"made", QVariant()},
         {"flag_yn", 1}},
        {{"id", 4},
         {"name", QString::fromUtf8("Crème brûlée")},
         {"type", 11},
         {"price", 0.125},
         {"made", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))},
         {"flag_yn", false}},
    };
}

// Returns ids in the order of sampleRows(), so expected lists must be ascending. The rows are
// built anew on each call, and no test can alter them for another.
QList<int> matchingIds(const FilterCriteria& criteria)
{
    QList<int> ids;
    for (const Row& row : sampleRows()) {
        // QHash finds keys by exact case, so the lookup walks the row and compares names ignoring
        // case. That is how "[Type] = 11" reaches the key "type".
        const bool passes = criteria.matches([&row](const QString& column) {
            for (auto it = row.begin(); it != row.end(); ++it) {
                if (it.key().compare(column, Qt::CaseInsensitive) == 0)
                    return it.value();
            }
            // An absent column yields an invalid QVariant, the same value row 3 holds for its Null
            // price. A misspelled column in a case therefore behaves like Null instead of raising
            // an error.
            return QVariant();
        });
        if (passes)
            ids.append(row.value(QStringLiteral("id")).toInt());
    }
    return ids;
}

// A criteria text in UTF-8 and the ids of the sample rows it must let through.
struct FilterCase
{
    const char* criteria;
    QList<int> ids;
};

// Shows how values of different types meet. "type = 3" also takes row 3, whose type is the text
// "3", and "made >= #3/5/2024#" reads the month first and matches both the stored text of row 1
// and the QDateTime of row 4.
TEST(FilterCriteria, TableOfCriteria)
{
    // On precedence: "type = 11 OR type = 1 AND name LIKE 'a*'" passes row 4 by its type alone and
    // row 2 by type and name. With the OR in parentheses row 4 drops out, because "Crème brûlée"
    // does not start with "a".
    const FilterCase cases[] = {
        {"type = 3", {1, 3}},
        {"type <> 3", {2, 4}},
        {"type = '3'", {1, 3}},
        {"price > 2", {1, 2}},
        {"price <= 2.5", {1, 4}},
        {"price <> 10", {1, 4}}, // Null matches nothing
        {"id >= -1 AND id < 1e1", {1, 2, 3, 4}},
        {"name = 'APPLE'", {2}},
        {"name <> 'apple'", {1, 3, 4}},
        {"name = 'Banana''s split'", {3}},
        {"name > 'b'", {3, 4}},
        {"name LIKE 'apple*'", {1, 2}},
        {"name LIKE 'APPLE%'", {1, 2}},
        {"name LIKE '%PIE%'", {1}},
        {"name LIKE '*'", {1, 2, 3, 4}},
        {"name LIKE 'apple'", {2}},
        {"name LIKE 'crème*'", {4}},
        {"made >= #3/5/2024#", {1, 4}},
        {"made < #1/3/2008#", {2}},
        {"made = #1/2/2008 2:05:09 PM#", {2}},
        {"made > '2024-06-01'", {4}},
        {"flag_yn = TRUE", {1, 3}},
        {"flag_yn = False", {2, 4}},
        {"type = 3 AND price > 1", {1}},
        {"type = 3 OR type = 11", {1, 3, 4}},
        {"type = 11 OR type = 1 AND name LIKE 'a*'", {2, 4}}, // AND binds more tightly
        {"(type = 11 OR type = 1) AND name LIKE 'a*'", {2}},
        {"(type = 11) AND (name LIKE '%L%')", {4}},
        {"((type = 3 AND price > 1) OR (type = 1 AND price > 1))", {1, 2}},
        {"[name] = 'apple' or [Type] = 11", {2, 4}},
        {"  ", {1, 2, 3, 4}},
    };
    for (const FilterCase& filter : cases) {
        FilterCriteria criteria;
        QString error;
        // A text that fails to parse ends the whole test here, since the ids compared below would
        // say nothing about it.
        ASSERT_TRUE(criteria.parse(QString::fromUtf8(filter.criteria), &error))
            << filter.criteria << ": " << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(matchingIds(criteria), filter.ids) << filter.criteria;
    }
}

// LIKE takes a wildcard at the end or at both ends, so '*pie' is refused while '%PIE%' in the
// table above is read. Leftover text after a complete clause is an error too, as in "type = 3
// junk", and so is a date with month 13.
TEST(FilterCriteria, UnreadableCriteriaAreRefused)
{
    const char* const bad[] = {
        "name LIKE '*pie'", // a wildcard only at the start
        "name LIKE 'a*e'",  // or in the middle
        "name LIKE 'a%b%'",    "name LIKE 3", "type = ",   "= 3",
        "type == 3",           "type != 3",   "type 3",    "type = 3 AND",
        "type = 3 junk",       "(type = 3",   "type = 3)", "name = 'abc",
        "made = #13/45/2024#", "[name = 'a'", "type = 3x",
    };
    for (const char* text : bad) {
        // Fresh objects for each text, so a message left by an earlier case cannot satisfy the
        // check for a filled error.
        FilterCriteria criteria;
        QString error;
        EXPECT_FALSE(criteria.parse(QString::fromLatin1(text), &error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

TEST(FilterCriteria, DeepOrLongCriteriaNeitherExhaustTheStackNorAreMisread)
{
    // nested(2) gives "((type = 3))": depth counts the pairs of parentheses around one clause.
    const auto nested = [](int depth) {
        return QString(QLatin1Char('(')).repeated(depth) + QStringLiteral("type = 3") +
               QString(QLatin1Char(')')).repeated(depth);
    };
    FilterCriteria criteria;
    QString error;
    // Tests both sides of the limit: kMaximumNesting pairs are read and still filter correctly,
    // one more pair is refused with a message.
    ASSERT_TRUE(criteria.parse(nested(FilterCriteria::kMaximumNesting), &error))
        << qPrintable(error);
    EXPECT_EQ(matchingIds(criteria), (QList<int>{1, 3}));
    EXPECT_FALSE(criteria.parse(nested(FilterCriteria::kMaximumNesting + 1), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Invalid filter"))) << qPrintable(error);
    // 20,000 open parentheses, as a crafted criteria text sends them.
    EXPECT_FALSE(criteria.parse(QString(QLatin1Char('(')).repeated(20000), &error));

    // 100,000 clauses in a row are read, matched and freed without a call per clause.
    QStringList clauses;
    // Ids count down, so the clauses that match the sample rows, 4 to 1, stand at the very end of
    // the text. The OR form finds them only if the whole chain is evaluated. Joined with AND, no
    // row can satisfy it.
    for (int id = 100000; id >= 1; --id)
        clauses << QStringLiteral("id = %1").arg(id);
    ASSERT_TRUE(criteria.parse(clauses.join(QStringLiteral(" OR ")), &error));
    EXPECT_EQ(matchingIds(criteria), (QList<int>{1, 2, 3, 4}));
    ASSERT_TRUE(criteria.parse(clauses.join(QStringLiteral(" AND ")), &error));
    EXPECT_TRUE(matchingIds(criteria).isEmpty());
    // Row 1 passes by the first part and row 4 by the last clause. Row 2 is in the id group but
    // has type 1, so the AND rejects it.
    ASSERT_TRUE(
        criteria.parse(QStringLiteral("type = 3 AND (id = 1 OR id = 2) OR id = 4"), &error));
    EXPECT_EQ(matchingIds(criteria), (QList<int>{1, 4}));
}

TEST(FilterCriteria, EmptyCriteriaPassEveryRowAndReplaceAnEarlierOne)
{
    FilterCriteria criteria;
    EXPECT_TRUE(criteria.isEmpty());
    EXPECT_EQ(matchingIds(criteria), QList<int>({1, 2, 3, 4}));
    ASSERT_TRUE(criteria.parse(QStringLiteral("type = 1")));
    EXPECT_FALSE(criteria.isEmpty());
    // The copy must keep "type = 1" after the original is parsed again with an empty text, hence
    // row 2 below.
    const FilterCriteria copy = criteria;
    ASSERT_TRUE(criteria.parse(QString()));
    EXPECT_TRUE(criteria.isEmpty());
    EXPECT_EQ(matchingIds(copy), QList<int>({2}));
    // A text that cannot be read leaves the criteria in force as they were.
    EXPECT_FALSE(criteria.parse(QStringLiteral("type =")));
}

// Columns come in order of first appearance, without brackets. "[Name]" and "name" count as one
// column and keep the first spelling, while a qualified name stays whole with its dot.
TEST(FilterCriteria, NamesItsColumnsOnce)
{
    FilterCriteria criteria;
    ASSERT_TRUE(criteria.parse(
        QStringLiteral("type = 3 OR [Name] LIKE 'a*' AND name = 'x' OR mealplans.deleted_yn = 0")));
    EXPECT_EQ(criteria.columns(), QStringList({QStringLiteral("type"), QStringLiteral("Name"),
                                               QStringLiteral("mealplans.deleted_yn")}));
}

TEST(SortOrder, ReadsKeysAndDirections)
{
    SortOrder order;
    ASSERT_TRUE(order.parse(QStringLiteral("name")));
    ASSERT_EQ(order.keys().size(), 1);
    EXPECT_EQ(order.keys()[0].column, QStringLiteral("name"));
    EXPECT_FALSE(order.keys()[0].descending);

    // Covers stray spaces, brackets, a lower-case direction and a key with no direction, which
    // sorts ascending.
    ASSERT_TRUE(order.parse(QStringLiteral(" [date] desc , id ASC,type")));
    ASSERT_EQ(order.keys().size(), 3);
    EXPECT_EQ(order.keys()[0].column, QStringLiteral("date"));
    EXPECT_TRUE(order.keys()[0].descending);
    EXPECT_EQ(order.keys()[1].column, QStringLiteral("id"));
    EXPECT_FALSE(order.keys()[1].descending);
    EXPECT_EQ(order.keys()[2].column, QStringLiteral("type"));

    // An empty text is valid and clears the three keys read before.
    EXPECT_TRUE(order.parse(QString()));
    EXPECT_TRUE(order.keys().isEmpty());

    // "name,,id" starts with a readable key, yet nothing of it may remain after the refusal.
    for (const char* bad : {"name DESCX", "name,,id", ",", "name id", "[name", "name ASC DESC"}) {
        QString error;
        EXPECT_FALSE(order.parse(QString::fromLatin1(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
        EXPECT_TRUE(order.keys().isEmpty()) << bad;
    }
}

TEST(SortOrder, ComparesAsJetSorted)
{
    // The expected value is the sign for left against right: -1 when left sorts first, 0 when
    // equal, 1 when it sorts after.
    struct Case
    {
        QVariant left;
        QVariant right;
        int expected;
    };
    const QDateTime morning(QDate(2024, 1, 5), QTime(9, 0));
    // Null sorts before other values and equals another Null. The pair 9007199254740993 and
    // 9007199254740992 differs by one just above 2^53, where a double can no longer tell them
    // apart, so integers must be compared as integers.
    const Case cases[] = {
        {QVariant(), 1, -1},
        {QVariant(), QVariant(), 0},
        {1, QVariant(), 1},
        {Vb::empty(), QStringLiteral("a"), -1},
        {2, 10, -1},
        {2.5, 2, 1},
        {qlonglong(9007199254740993LL), qlonglong(9007199254740992LL), 1},
        {true, 0, 1},
        {QStringLiteral("apple"), QStringLiteral("Banana"), -1},
        {QStringLiteral("APPLE"), QStringLiteral("apple"), 0},
        {QString::fromUtf8("élan"), QString::fromUtf8("ÉLAN"), 0},
        {QStringLiteral("10"), QStringLiteral("9"), -1}, // text stays text
        {10, QStringLiteral("9"), 1},                    // a number against numeric text
        {5, QStringLiteral("abc"), -1},                  // numbers before text
        {QStringLiteral("abc"), 5, 1},
        {QStringLiteral("2024-01-05"), QStringLiteral("2024-01-05 00:00:00"), 0},
        {morning, QStringLiteral("2024-01-05 10:00:00"), -1},
        {QDate(2024, 1, 6), morning, 1},
    };
    for (const Case& sample : cases) {
        EXPECT_EQ(SortOrder::compare(sample.left, sample.right), sample.expected)
            << sample.left.toString().toStdString() << " vs "
            << sample.right.toString().toStdString();
        // Swapping the sides must flip the sign; a sort needs this to give a consistent order.
        EXPECT_EQ(SortOrder::compare(sample.right, sample.left), -sample.expected)
            << sample.right.toString().toStdString() << " vs "
            << sample.left.toString().toStdString();
    }
}

// Texts order by every character, whether they part early, late, or only past a common start.
TEST(SortOrder, OrdersTextsByAllTheirCharacters)
{
    // Some pairs pin down the folding. "Z" sorts after "[" because it is compared as "z"; folded
    // to upper case it would come before. Accents count, so "crème" follows "cremf", and "ß" is
    // not expanded to "ss". Explicit lengths in fromUtf8 keep the embedded zero characters, which
    // would otherwise end the text.
    const struct
    {
        QString left;
        QString right;
        int expected;
    } cases[] = {
        {QStringLiteral("Slow-cooked chickpea soup"), QStringLiteral("slow-cooked chickpea stew"),
         -1},
        {QStringLiteral("slow-cooked chick"), QStringLiteral("Slow-cooked chickpea"), -1},
        {QStringLiteral("Slow-cooked chickpea"), QStringLiteral("slow-cooked chickpea"), 0},
        {QStringLiteral("ab"), QString::fromUtf8("ab\0c", 4), -1},
        {QString::fromUtf8("a\0", 2), QStringLiteral("a"), 1},
        {QString::fromUtf8("crème"), QStringLiteral("cremf"), 1},
        {QString::fromUtf8("Ωmega"), QStringLiteral("zeta"), 1},
        {QString::fromUtf8("ÿ"), QString::fromUtf8("Ā"), -1},
        {QString::fromUtf8("zzzzzzzzzzzzzzzzΩ"), QStringLiteral("zzzzzzzzzzzzzzzza"), 1},
        {QStringLiteral("Mac&Cheese [2]"), QStringLiteral("MAC&cheese [2]"), 0},
        {QStringLiteral("Z"), QStringLiteral("["), 1}, // only letters are folded
        {QStringLiteral("@"), QStringLiteral("a"), -1},
        {QString::fromUtf8("Straße"), QString::fromUtf8("STRASSE"), 1},
    };
    for (const auto& sample : cases) {
        EXPECT_EQ(SortOrder::compare(sample.left, sample.right), sample.expected)
            << sample.left.toStdString() << " vs " << sample.right.toStdString();
        EXPECT_EQ(SortOrder::compare(sample.right, sample.left), -sample.expected)
            << sample.right.toStdString() << " vs " << sample.left.toStdString();
    }
}

} // namespace
