/*
 * Checks stored queries against a real session database: creating, saving, loading, copying and
 * deleting them, and running them as custom searches. A query holds an SQL statement in its filter
 * and the values for its placeholders, and both must come back from the database unchanged, types
 * included. Signal spies watch what a call announces, while direct SQL prepares rows, forces
 * failures and counts what is left. Results are mostly checked on a freshly loaded object, because
 * the one that was saved would show its own memory.
 */
#include "Query.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "SessionFixture.h"
#include "twEnums.h"

#include <QDate>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class QueryTest : public ::testing::Test
{
protected:
    // A failed logon is fatal here, so the test body, which needs the open database, does not run.
    void SetUp() override { ASSERT_TRUE(fixture.logon()); }

    Application& application() { return fixture.application(); }
    KvADO::Database* database() { return application().Session()->Database(); }

    std::unique_ptr<Query> newQuery()
    {
        return std::unique_ptr<Query>(
            qobject_cast<Query*>(application().CreateItem(twItemType::Query)));
    }

    std::unique_ptr<Query> load(qint32 id)
    {
        return std::unique_ptr<Query>(
            qobject_cast<Query*>(application().GetItem(twItemType::Query, id)));
    }

    // Returns a query that already has a row and an id, for tests that change, copy or delete a
    // stored one.
    std::unique_ptr<Query> saved(const QString& name)
    {
        auto query = newQuery();
        query->setName(name);
        query->setFilter(QStringLiteral("SELECT * FROM glasses"));
        EXPECT_EQ(query->Save(), twRecordSuccess);
        return query;
    }

    int queriesNamed(const QString& name)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM queries WHERE name = ?"), {name}));
        // -1 stands for a count that could not be read, so a failed statement cannot pass for "no
        // such query". Fields count from 1.
        return rows ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }

    SessionFixture fixture;
};

} // namespace

TEST_F(QueryTest, TheFactoryLoadsANewQueryForIdZero)
{
    auto query = newQuery();
    ASSERT_TRUE(query);
    EXPECT_EQ(query->status(), twRecordNotLoaded);
    EXPECT_EQ(query->ID(), 0);
    EXPECT_EQ(query->Class(), twQuery);
    EXPECT_FALSE(query->IsSystem());
    EXPECT_TRUE(query->Parameters().isEmpty());
}

TEST_F(QueryTest, SavedStatementAndTypedValuesComeBack)
{
    auto query = newQuery();
    QSignalSpy changes(query.get(), &Record::PropertyChange);
    QSignalSpy written(query.get(), &Record::WriteItem);
    // Mixes types that are easily confused once written as text: a null among the values, a whole
    // number beside a fraction, and 1 << 40, which does not fit in 32 bits.
    const QVariantList values{QStringLiteral("Nick & Nora's"),
                              7,
                              2.5,
                              true,
                              QDate(2024, 2, 29),
                              QVariant(),
                              qlonglong(1) << 40};
    query->setName(QStringLiteral("Glasses by name"));
    query->setFilter(QStringLiteral("SELECT * FROM glasses WHERE name = ?"));
    query->setParameters(values);
    query->setQueryType(twItemType::Glass);
    query->setIsPublished(true);
    QStringList names;
    // The first argument of the signal is the property's name, so the list shows one signal per
    // setter, in the order of the calls.
    for (const QList<QVariant>& change : changes)
        names << change.first().toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Name"), QStringLiteral("Filter"),
                                  QStringLiteral("Parameters"), QStringLiteral("QueryType"),
                                  QStringLiteral("IsPublished")}));
    ASSERT_EQ(query->Save(), twRecordSuccess);
    EXPECT_EQ(written.size(), 1);
    ASSERT_GT(query->ID(), 0);

    auto loaded = load(query->ID());
    EXPECT_EQ(loaded->status(), twRecordSuccess);
    EXPECT_EQ(loaded->Name(), QStringLiteral("Glasses by name"));
    EXPECT_EQ(loaded->Filter(), QStringLiteral("SELECT * FROM glasses WHERE name = ?"));
    EXPECT_EQ(loaded->QueryType(), twItemType::Glass);
    EXPECT_TRUE(loaded->IsPublished());
    const QVariantList back = loaded->Parameters();
    ASSERT_EQ(back.size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        // The type is compared separately because QVariant treats numbers of different types as
        // equal: an int 7 that came back as a double would pass the next check.
        EXPECT_EQ(back.at(i).typeId(), values.at(i).typeId());
        EXPECT_EQ(back.at(i), values.at(i));
    }
    // Text that cannot be decoded gives an empty list instead of an error.
    EXPECT_TRUE(Query::decodeParameters(QStringLiteral("not json")).isEmpty());
}

TEST_F(QueryTest, ASavedQueryRunsAsACustomSearchWithItsValues)
{
    // The quote is doubled because it stands inside the SQL text; the same name passed as a
    // parameter further down is written plainly.
    database()->ExecuteSQL(QStringLiteral("INSERT INTO glasses (name) VALUES ('Nick & Nora''s')"));
    database()->ExecuteSQL(QStringLiteral("INSERT INTO glasses (name) VALUES ('Flute')"));
    auto reading = newQuery();
    reading->setFilter(QStringLiteral("SELECT id, name FROM glasses WHERE name = ?"));
    reading->setParameters({QStringLiteral("Nick & Nora's")});
    ASSERT_EQ(reading->Save(), twRecordSuccess);
    auto writing = newQuery();
    // The condition matches both glasses, so if this statement ran the final count would drop from
    // 2 to 0.
    writing->setFilter(QStringLiteral("DELETE FROM glasses WHERE name <> ?"));
    writing->setParameters({QStringLiteral("x")});
    ASSERT_EQ(writing->Save(), twRecordSuccess);

    for (auto* query : {reading.get(), writing.get()}) {
        auto stored = load(query->ID());
        std::unique_ptr<Search> search(application().NewSearch(twSearchCustom, stored->Filter()));
        // The values have to be in place before the search starts, since the statement has a
        // placeholder to fill.
        search->setParameters(stored->Parameters());
        search->StartSearch(true, false);
        EXPECT_EQ(search->Results()->Count(), query == reading.get() ? 1 : 0);
    }
    std::unique_ptr<KvADO::Recordset> rows(
        database()->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM glasses"), QVariantList()));
    EXPECT_EQ(rows->Fields()->Item(1)->Value().toInt(), 2);
}

TEST_F(QueryTest, SaveAsMakesThisObjectACopyUnderANewName)
{
    auto unsaved = newQuery();
    unsaved->setName(QStringLiteral("Draft"));
    // SaveAs copies a stored query, so one without a row is refused and nothing is inserted.
    EXPECT_EQ(unsaved->SaveAs(QStringLiteral("Other")), twRecordNotInserted);
    EXPECT_EQ(queriesNamed(QStringLiteral("Other")), 0);

    auto query = saved(QStringLiteral("My Query"));
    const qint32 first = query->ID();
    // A name that is already taken is refused, the query's own included, and the object keeps its
    // id.
    EXPECT_EQ(query->SaveAs(QStringLiteral("My Query")), twRecordNotInserted);
    EXPECT_EQ(query->ID(), first);

    // Names compare with regard to case here.
    QSignalSpy changes(query.get(), &Record::PropertyChange);
    EXPECT_EQ(query->SaveAs(QStringLiteral("my query")), twRecordSuccess);
    // The object now stands for the new row. The old row keeps its name and the filter is carried
    // over; just the name is announced as changed.
    EXPECT_GT(query->ID(), first);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().first().toString(), QStringLiteral("Name"));
    EXPECT_EQ(load(first)->Name(), QStringLiteral("My Query"));
    EXPECT_EQ(load(query->ID())->Filter(), QStringLiteral("SELECT * FROM glasses"));
}

TEST_F(QueryTest, FailedSavesReportInsertOrUpdateAndStillWriteTheItem)
{
    auto stored = saved(QStringLiteral("Stored"));
    QSignalSpy storedWritten(stored.get(), &Record::WriteItem);
    // Takes the row away behind the object's back. The object still has an id, so Save tries an
    // update, finds no row and does not insert a new one.
    database()->ExecuteSQL(QStringLiteral("DELETE FROM queries WHERE id = ?"), {stored->ID()});
    EXPECT_EQ(stored->Save(), twRecordNotUpdated);
    EXPECT_EQ(storedWritten.size(), 1);

    // The trigger makes inserts into the table fail. It comes after saved() above, which needs a
    // working insert.
    ASSERT_TRUE(
        database()->ExecuteSQL(QStringLiteral("CREATE TRIGGER refuse_queries BEFORE INSERT ON "
                                              "queries BEGIN SELECT RAISE(ABORT, 'no'); END")));
    auto fresh = newQuery();
    QSignalSpy freshWritten(fresh.get(), &Record::WriteItem);
    fresh->setName(QStringLiteral("Fresh"));
    EXPECT_EQ(fresh->Save(), twRecordNotInserted);
    EXPECT_EQ(freshWritten.size(), 1);
    // After a failed insert the id stays 0, so the object still counts as new.
    EXPECT_EQ(fresh->ID(), 0);
}

TEST_F(QueryTest, DeleteRefusesSystemQueriesAndHonoursCancel)
{
    auto unsaved = newQuery();
    EXPECT_EQ(unsaved->Delete(), twRecordNotDeleted);

    auto system = saved(QStringLiteral("Shipped"));
    // The flag is set on the object and not saved, so Delete goes by what the object holds.
    system->setIsSystem(true);
    QSignalSpy asked(system.get(), &Record::BeforeDelete);
    EXPECT_EQ(system->Delete(), twRecordIsSystem);
    // The system check comes first: BeforeDelete is not even sent, so a listener has no say.
    EXPECT_EQ(asked.size(), 0);

    auto query = saved(QStringLiteral("Mine"));
    const auto cancel = QObject::connect(query.get(), &Record::BeforeDelete,
                                         [](QObject*, bool* Cancel) { *Cancel = true; });
    EXPECT_EQ(query->Delete(), twRecordNotDeleted);
    EXPECT_EQ(queriesNamed(QStringLiteral("Mine")), 1);
    // With the listener gone the same object can be deleted, and this time its row leaves the
    // table.
    QObject::disconnect(cancel);
    EXPECT_EQ(query->Delete(), twRecordSuccess);
    EXPECT_EQ(queriesNamed(QStringLiteral("Mine")), 0);
}
