#include "Results.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Search.h"
#include "SessionFixture.h"
#include "twEnums.h"

#include <QSignalSpy>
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
