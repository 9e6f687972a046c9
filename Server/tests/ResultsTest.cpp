#include "Results.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "FilterCriteria.h"
#include "ListRows.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Search.h"
#include "SessionFixture.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// A logged-on session whose glasses table holds the given names, and the cached rows of the
// glasses list view (id, name, filename, system_yn) in the order the view gives them.
class GlassRows
{
public:
    explicit GlassRows(const QStringList& names)
    {
        ready = fixture.logon();
        for (const QString& name : names)
            addGlass(name);
        search.reset(fixture.application().NewSearch(twSearchGlasses));
    }

    KvADO::Database* database() { return fixture.application().Session()->Database(); }
    Results* results() { return search->Results(); }

    qint32 addGlass(const QString& name)
    {
        database()->ExecuteSQL(QStringLiteral("INSERT INTO glasses (name) VALUES (?)"), {name});
        return idOf(name);
    }

    qint32 idOf(const QString& name)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT id FROM glasses WHERE name = ?"), {name}));
        return rows && rows->RecordCount() > 0 ? rows->Fields()->Item(1)->Value().toInt() : 0;
    }

    // A row of the list view, read again by id: what the records hand to AddRecord.
    std::unique_ptr<Search> reread(qint32 id)
    {
        std::unique_ptr<Search> one(fixture.application().NewSearch(
            twSearchCustom, QStringLiteral("SELECT * FROM search_glasses WHERE id = ?"), false));
        one->setParameters({id});
        one->StartSearch(true, false);
        return one;
    }

    SessionFixture fixture;
    bool ready = false;
    std::unique_ptr<Search> search;
};

QString nameOf(KvADO::Fields* row)
{
    return row ? row->Item(QStringLiteral("name"))->Value().toString() : QStringLiteral("<none>");
}

} // namespace

TEST(Results, ItemTakesPositionsDigitTextsAndKeys)
{
    GlassRows glasses(
        {QStringLiteral("Flute"), QStringLiteral("Highball"), QStringLiteral("Coupe")});
    ASSERT_TRUE(glasses.ready);
    Results* results = glasses.results();
    ASSERT_EQ(results->Count(), 3);
    const qint32 highball = glasses.idOf(QStringLiteral("Highball"));

    EXPECT_EQ(nameOf(results->Item(1)), QStringLiteral("Flute"));
    EXPECT_EQ(nameOf(results->Item(QStringLiteral("3"))), QStringLiteral("Coupe"));
    EXPECT_EQ(nameOf(results->Item(QStringLiteral("O%1").arg(highball))),
              QStringLiteral("Highball"));
    EXPECT_EQ(results->AbsolutePosition(), 2);
    EXPECT_EQ(results->PositionOfID(highball), 2);
    // Only the characters after the first are read.
    EXPECT_EQ(nameOf(results->Item(QStringLiteral("X%1").arg(highball))),
              QStringLiteral("Highball"));

    EXPECT_EQ(results->Item(0), nullptr);
    EXPECT_EQ(results->Item(4), nullptr);
    EXPECT_EQ(results->Item(QStringLiteral("O99999")), nullptr);
    EXPECT_EQ(results->Item(QStringLiteral("Oabc")), nullptr);
    EXPECT_EQ(results->PositionOfID(99999), 0);
    EXPECT_EQ(results->Class(), twResults);
    EXPECT_EQ(results->Parent(), glasses.search.get());
}

TEST(Results, WalkingStopsAtEitherEnd)
{
    GlassRows glasses({QStringLiteral("Flute"), QStringLiteral("Highball")});
    ASSERT_TRUE(glasses.ready);
    Results* results = glasses.results();
    EXPECT_EQ(nameOf(results->GetFirst()), QStringLiteral("Flute"));
    EXPECT_EQ(results->GetPrevious(), nullptr);
    EXPECT_EQ(results->GetPrevious(), nullptr); // already before the first row
    EXPECT_EQ(nameOf(results->GetLast()), QStringLiteral("Highball"));
    EXPECT_EQ(results->GetNext(), nullptr);
    EXPECT_EQ(results->AbsolutePosition(), -3);
    EXPECT_EQ(results->GetNext(), nullptr);
    results->setAbsolutePosition(1);
    EXPECT_EQ(nameOf(results->GetNext()), QStringLiteral("Highball"));
}

TEST(Results, RemoveAndAddRecordRaiseTheEventsTheListsRelyOn)
{
    GlassRows glasses({QStringLiteral("Flute"), QStringLiteral("Highball")});
    ASSERT_TRUE(glasses.ready);
    Results* results = glasses.results();
    QSignalSpy added(results, &Results::ItemAdd);
    QSignalSpy changed(results, &Results::ItemChange);
    QSignalSpy removed(results, &Results::ItemRemove);
    const qint32 flute = glasses.idOf(QStringLiteral("Flute"));

    // A key that is not held: nothing removed, and the next row counts as new.
    const qint32 coupe = glasses.addGlass(QStringLiteral("Coupe"));
    results->Remove(QStringLiteral("O%1").arg(coupe));
    auto coupeRow = glasses.reread(coupe);
    results->AddRecord(coupeRow->Results()->Item(1));
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(results->Count(), 3);
    // Kept in name order: the new row sorts first.
    EXPECT_EQ(nameOf(results->GetFirst()), QStringLiteral("Coupe"));

    // A held key: replaced in place, reported as a change, without a removal event.
    glasses.database()->ExecuteSQL(
        QStringLiteral("UPDATE glasses SET name = 'Zombie' WHERE id = ?"), {flute});
    results->Remove(QStringLiteral("O%1").arg(flute));
    auto fluteRow = glasses.reread(flute);
    results->AddRecord(fluteRow->Results()->Item(1));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(results->Count(), 3);
    EXPECT_EQ(nameOf(results->GetLast()), QStringLiteral("Zombie"));
    ASSERT_EQ(changed.first().first().value<KvADO::Fields*>(), fluteRow->Results()->Item(1));

    // Two additions without a removal between them: two rows, two ItemAdd.
    results->AddRecord(fluteRow->Results()->Item(1));
    results->AddRecord(fluteRow->Results()->Item(1));
    EXPECT_EQ(added.size(), 3);
    EXPECT_EQ(results->Count(), 5);

    // A delete's removal reports the id.
    results->setRaiseRemoveEvent(true);
    results->Remove(QStringLiteral("O%1").arg(coupe));
    results->setRaiseRemoveEvent(false);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.first().first().toInt(), coupe);
    EXPECT_FALSE(results->IsNewRow());

    // The copy is detached: none of this reached the table.
    std::unique_ptr<KvADO::Recordset> count(glasses.database()->OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM glasses"), QVariantList()));
    EXPECT_EQ(count->Fields()->Item(1)->Value().toInt(), 3);
}

TEST(Results, AddRecordOfARowThatDoesNotFitAddsNothing)
{
    GlassRows glasses({QStringLiteral("Flute")});
    ASSERT_TRUE(glasses.ready);
    Results* results = glasses.results();
    QSignalSpy added(results, &Results::ItemAdd);
    KvADO::Fields shortRow;
    shortRow.Add(QStringLiteral("id"), 42);
    results->AddRecord(&shortRow);
    EXPECT_EQ(added.size(), 0);
    EXPECT_EQ(results->Count(), 1);
    EXPECT_EQ(nameOf(results->GetFirst()), QStringLiteral("Flute"));
}

TEST(Results, FindGivesThePositionOrMinusThreeOrMinusOne)
{
    GlassRows glasses(
        {QStringLiteral("Flute"), QStringLiteral("Nick & Nora's"), QStringLiteral("Coupe")});
    ASSERT_TRUE(glasses.ready);
    Results* results = glasses.results();
    EXPECT_EQ(results->Find(QStringLiteral("name"), QStringLiteral("nick & nora's")), 2);
    EXPECT_EQ(nameOf(results->Item(results->AbsolutePosition())), QStringLiteral("Nick & Nora's"));
    const qint32 coupe = glasses.idOf(QStringLiteral("Coupe"));
    EXPECT_EQ(results->Find(QStringLiteral("id"), coupe), 3);
    EXPECT_EQ(results->Find(QStringLiteral("id"), coupe + 0.4), 3); // rounded to a whole number
    EXPECT_EQ(results->Find(QStringLiteral("name"), QStringLiteral("Goblet")), -3);
    EXPECT_EQ(results->Find(QStringLiteral("colour"), QStringLiteral("red")), -1);

    Search unstarted;
    EXPECT_EQ(unstarted.Results()->Find(QStringLiteral("name"), QStringLiteral("Flute")), 0);
}

TEST(Results, GetValuesJoinsAColumnWithoutATrailingDelimiter)
{
    GlassRows glasses(
        {QStringLiteral("Flute"), QStringLiteral("Highball"), QStringLiteral("Coupe")});
    ASSERT_TRUE(glasses.ready);
    Results* results = glasses.results();
    EXPECT_EQ(results->GetValues(2, QStringLiteral(", ")),
              QStringLiteral("Flute, Highball, Coupe"));
    EXPECT_EQ(results->AbsolutePosition(), -3);
    // Null values add empty text.
    EXPECT_EQ(results->GetValues(3, QStringLiteral("|")), QStringLiteral("||"));
}

TEST(Results, FilterNarrowsCountPositionsAndKeysUntilCleared)
{
    GlassRows glasses({QStringLiteral("Flute"), QStringLiteral("Highball"),
                       QStringLiteral("Hurricane"), QStringLiteral("Coupe")});
    ASSERT_TRUE(glasses.ready);
    Results* results = glasses.results();
    EXPECT_EQ(results->Filter(), QStringLiteral("0"));

    const struct
    {
        const char* criteria;
        int count;
        const char* first;
    } cases[] = {
        {"name LIKE 'h*'", 2, "Highball"},
        {"name = 'coupe' OR name = 'Flute'", 2, "Flute"},
        {"(name LIKE 'H%' AND name <> 'Highball') OR name = 'Coupe'", 2, "Hurricane"},
        {"name = 'Goblet'", 0, "<none>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.criteria);
        results->setFilter(QString::fromLatin1(test.criteria));
        EXPECT_EQ(results->Filter(), QString::fromLatin1(test.criteria));
        EXPECT_EQ(results->Count(), test.count);
        EXPECT_EQ(nameOf(results->Item(1)), QString::fromLatin1(test.first));
    }
    results->setFilter(QStringLiteral("name LIKE 'h*'"));
    // A key outside the filter is not found while the filter is in force.
    EXPECT_EQ(results->Item(QStringLiteral("O%1").arg(glasses.idOf(QStringLiteral("Flute")))),
              nullptr);
    // Criteria that cannot be read change nothing.
    results->setFilter(QStringLiteral("name LIKE"));
    EXPECT_EQ(results->Count(), 2);
    results->setFilter(QString());
    EXPECT_EQ(results->Filter(), QStringLiteral("0"));
    EXPECT_EQ(results->Count(), 4);
}

TEST(Results, WithoutACopyEveryMemberGivesItsEmptyValue)
{
    Search search;
    Results* results = search.Results();
    EXPECT_EQ(results->Count(), 0);
    EXPECT_EQ(results->Filter(), QString());
    EXPECT_EQ(results->GetFirst(), nullptr);
    EXPECT_EQ(results->GetLast(), nullptr);
    EXPECT_EQ(results->Item(1), nullptr);
    EXPECT_EQ(results->AbsolutePosition(), 0);
    EXPECT_EQ(results->GetValues(1, QStringLiteral(",")), QString());
    results->setFilter(QStringLiteral("id = 1"));
    EXPECT_EQ(results->Filter(), QString());
    QSignalSpy added(results, &Results::ItemAdd);
    KvADO::Fields row;
    row.Add(QStringLiteral("id"), 1);
    results->AddRecord(&row);
    EXPECT_EQ(added.size(), 0);
}

namespace {

// The ids of the rows of a custom search in the order of a sort of its copy.
QList<qint64> sortedIds(GlassRows& session, const QString& statement, const QString& sort)
{
    std::unique_ptr<Search> search(
        session.fixture.application().NewSearch(twSearchCustom, statement, false));
    search->StartSearch(true, false);
    KvADO::Recordset* rows = search->Results()->Rows();
    QList<qint64> ids;
    if (!rows)
        return ids;
    rows->setSort(sort);
    for (rows->MoveFirst(); !rows->isEOF(); rows->MoveNext())
        ids.append(rows->Fields()->Item(QStringLiteral("id"))->Value().toLongLong());
    return ids;
}

} // namespace

TEST(Results, SortsNamesNumbersDatesAndEmptyValuesAsJetDoesAndKeepsTies)
{
    GlassRows glasses({});
    ASSERT_TRUE(glasses.ready);
    // Text that reads as a date compares as one with other such text; ties keep their order.
    // Null sorts first, empty text before any other text.
    const QString names = QStringLiteral(
        "SELECT 1 AS id, 'banana' AS v UNION ALL SELECT 2, NULL UNION ALL SELECT 3, 'Apple' "
        "UNION ALL SELECT 4, '2024-01-05 00:00:00' UNION ALL SELECT 5, '' "
        "UNION ALL SELECT 6, 'APPLE' UNION ALL SELECT 7, '10 bean soup' "
        "UNION ALL SELECT 8, '2024-01-05' UNION ALL SELECT 9, '9 lives cake' "
        "UNION ALL SELECT 10, 'Éclair' UNION ALL SELECT 11, 'éclair' "
        "UNION ALL SELECT 12, '2023-12-31 23:59'");
    EXPECT_EQ(sortedIds(glasses, names, QStringLiteral("v")),
              (QList<qint64>{2, 5, 7, 12, 4, 8, 9, 3, 6, 1, 10, 11}));
    EXPECT_EQ(sortedIds(glasses, names, QStringLiteral("v DESC")),
              (QList<qint64>{10, 11, 1, 3, 6, 9, 4, 8, 12, 7, 5, 2}));
    // Numbers as numbers, whole and not, before text; numeric text against a number as a
    // number.
    const QString numbers =
        QStringLiteral("SELECT 1 AS id, 10 AS v UNION ALL SELECT 2, 2.5 UNION ALL SELECT 3, 'soup' "
                       "UNION ALL SELECT 4, 9007199254740993 UNION ALL SELECT 5, 9007199254740992 "
                       "UNION ALL SELECT 6, NULL UNION ALL SELECT 7, -1 UNION ALL SELECT 8, 2.5");
    EXPECT_EQ(sortedIds(glasses, numbers, QStringLiteral("v")),
              (QList<qint64>{6, 7, 2, 8, 1, 5, 4, 3}));
    // Stored dates of a date column, then several keys.
    const struct
    {
        const char* name;
        const char* stamp;
    } glassesMade[] = {{"b", "2024-03-01 08:00:00"},
                       {"a", "2024-03-01 08:00:00"},
                       {"c", "2023-11-30 23:00:00"},
                       {"d", nullptr}};
    for (const auto& made : glassesMade) {
        const QVariant stamp = made.stamp ? QVariant(QString::fromLatin1(made.stamp)) : QVariant();
        ASSERT_TRUE(glasses.database()->ExecuteSQL(
            QStringLiteral("INSERT INTO glasses (name, create_date) VALUES (?, ?)"),
            {QString::fromLatin1(made.name), stamp}));
    }
    const QString dated = QStringLiteral("SELECT id, name, create_date FROM glasses");
    const qint32 a = glasses.idOf(QStringLiteral("a"));
    const qint32 b = glasses.idOf(QStringLiteral("b"));
    const qint32 c = glasses.idOf(QStringLiteral("c"));
    const qint32 d = glasses.idOf(QStringLiteral("d"));
    EXPECT_EQ(sortedIds(glasses, dated, QStringLiteral("create_date")),
              (QList<qint64>{d, c, b, a}));
    EXPECT_EQ(sortedIds(glasses, dated, QStringLiteral("create_date DESC, name")),
              (QList<qint64>{a, b, c, d}));
}

// Many rows of every kind of value: a sort of the copy puts them in the order a stable sort
// by SortOrder::compare gives, rows that tie (or compare in a circle) included.
TEST(Results, ASortOfManyMixedValuesFollowsTheComparisonOfEachPair)
{
    GlassRows glasses({});
    ASSERT_TRUE(glasses.ready);
    const QString statement = QStringLiteral(
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 3000) "
        "SELECT k AS id, CASE k % 9 WHEN 0 THEN NULL WHEN 1 THEN k % 13 "
        "WHEN 2 THEN (k % 17) * 0.5 "
        "WHEN 3 THEN printf('%04d-%02d-%02d', 2000 + k % 30, 1 + k % 12, 1 + k % 28) "
        "WHEN 4 THEN '' WHEN 5 THEN printf('%d', k % 50) "
        "WHEN 6 THEN printf('%d %s', k % 40, 'Bean soup') "
        "ELSE char(65 + k % 26) || char(97 + (k * 7) % 26) || char(97 + (k * 3) % 5) END AS v "
        "FROM n");
    std::unique_ptr<Search> search(
        glasses.fixture.application().NewSearch(twSearchCustom, statement, false));
    search->StartSearch(true, false);
    KvADO::Recordset* rows = search->Results()->Rows();
    ASSERT_NE(rows, nullptr);
    QList<QPair<qint64, QVariant>> expected;
    for (rows->MoveFirst(); !rows->isEOF(); rows->MoveNext())
        expected.append(
            {rows->Fields()->Item(1)->Value().toLongLong(), rows->Fields()->Item(2)->Value()});
    ASSERT_EQ(expected.size(), 3000);
    for (const bool descending : {false, true}) {
        QList<QPair<qint64, QVariant>> pairs = expected;
        std::stable_sort(pairs.begin(), pairs.end(), [descending](const auto& x, const auto& y) {
            const int order = KvADO::SortOrder::compare(x.second, y.second);
            return descending ? order > 0 : order < 0;
        });
        rows->setSort(descending ? QStringLiteral("v DESC") : QStringLiteral("v"));
        qsizetype position = 0;
        for (rows->MoveFirst(); !rows->isEOF(); rows->MoveNext(), ++position) {
            ASSERT_EQ(rows->Fields()->Item(1)->Value().toLongLong(), pairs.at(position).first)
                << "at " << position << (descending ? " descending" : "");
        }
    }
}

// A list whose rows come in its order already (a statement's ORDER BY) keeps them so; a look
// at each row's neighbour must still see a tie out of order on the next key, or one row out of
// place, and order the rows.
TEST(Results, ListRowsOrderRowsThatComeInOrderOrNearlySo)
{
    GlassRows glasses({});
    ASSERT_TRUE(glasses.ready);
    const auto arranged = [&glasses](const char* statement, const char* sort) {
        std::unique_ptr<Search> search(glasses.fixture.application().NewSearch(
            twSearchCustom, QString::fromLatin1(statement), false));
        search->StartSearch(true, false);
        ListRows rows;
        rows.load(search->Results());
        EXPECT_TRUE(rows.arrange(QString::fromLatin1(sort), QString()));
        QList<qint32> ids;
        for (int position = 0; position < rows.count(); ++position)
            ids.append(rows.idAt(position));
        return ids;
    };
    const char* ordered = "SELECT 1 AS id, 'apple' AS v UNION ALL SELECT 2, 'Banana' "
                          "UNION ALL SELECT 3, 'cherry'";
    EXPECT_EQ(arranged(ordered, "v, id"), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(arranged(ordered, "v DESC, id"), (QList<qint32>{3, 2, 1}));
    EXPECT_EQ(arranged("SELECT 2 AS id, 'apple' AS v UNION ALL SELECT 1, 'APPLE' "
                       "UNION ALL SELECT 3, 'cherry'",
                       "v, id"),
              (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(arranged("SELECT 1 AS id, 'apple' AS v UNION ALL SELECT 2, 'banana' "
                       "UNION ALL SELECT 3, 'Aardvark'",
                       "v, id"),
              (QList<qint32>{3, 1, 2}));
    EXPECT_EQ(arranged("SELECT 1 AS id, 'cherry' AS v UNION ALL SELECT 3, 'apple' "
                       "UNION ALL SELECT 2, 'Apple'",
                       "v DESC, id"),
              (QList<qint32>{1, 2, 3}));
}
