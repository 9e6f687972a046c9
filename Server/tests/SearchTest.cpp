/*
 * Checks how a Search reads rows, which events it raises while doing so, and how the application
 * keeps its cached lookup lists current. Rows are put in by SQL, a search is made by NewSearch,
 * and an event log is attached before StartSearch or Refresh runs, as earlier events would be
 * lost. The rows a search holds are then looked at through its Results. The second half takes such
 * Results from the application's own accessors, where the question is whether a later call returns
 * the same object or a rebuilt one.
 */
#include "Search.h"
#include "Course.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Glass.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Results.h"
#include "SessionFixture.h"
#include "twEnums.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// Serves both suites below through aliases. GoogleTest makes a new object for every test, so each
// starts with its own session and sees none of the rows another has added.
class LoggedOn : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the database
    // without checking the logon.
    void SetUp() override { ASSERT_TRUE(fixture.logon()); }

    Application& application() { return fixture.application(); }
    KvADO::Database* database() { return application().Session()->Database(); }

    // The table name is put into the text because it cannot be bound. The names are bound, so an
    // apostrophe as in "Nick & Nora's" needs no escaping. A failed ASSERT leaves this helper but
    // not the test that called it.
    void add(const QString& table, const QStringList& names)
    {
        for (const QString& name : names) {
            ASSERT_TRUE(database()->ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(table), {name}));
        }
    }

    // Gives 0 when no row has the name or the statement fails.
    qint32 idOf(const QString& table, const QString& name)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT id FROM %1 WHERE name = ?").arg(table), {name}));
        return rows && rows->RecordCount() > 0 ? rows->Fields()->Item(1)->Value().toInt() : 0;
    }

    // A failed query gives -1, a number no table can have, so it cannot pass for an empty table.
    int rowCount(const QString& table)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), QVariantList()));
        return rows ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }

    // A custom search is not run by NewSearch, which leaves time to bind the parameters before the
    // test calls StartSearch.
    std::unique_ptr<Search> custom(const QString& statement, const QVariantList& parameters = {})
    {
        std::unique_ptr<Search> search(application().NewSearch(twSearchCustom, statement));
        search->setParameters(parameters);
        return search;
    }

    // A test's local searches are destroyed before this member, so the application outlives them.
    SessionFixture fixture;
};

// The events of a search in the order raised, with the Index of each SearchProgress.
class SearchEventLog
{
public:
    // The handlers hold this object's address, and nothing disconnects them before the search
    // goes. The log must therefore stay where it was built, and the search must raise no event
    // once the log is gone.
    explicit SearchEventLog(Search* search)
    {
        QObject::connect(search, &Search::PreSearch, [this] { events << QStringLiteral("Pre"); });
        QObject::connect(search, &Search::StartSearchEvent,
                         [this](qint32 max) { events << QStringLiteral("Start(%1)").arg(max); });
        // The handler answers through the cancel pointer, so it has to run while the signal is
        // being raised. A connection to a lambda without a receiver is direct and does so.
        QObject::connect(search, &Search::SearchProgress,
                         [this, search](const QVariant& index, bool* cancel, qint32 progress) {
                             events << QStringLiteral("Progress(%1)").arg(progress);
                             // The variant holds either the row's Fields or a plain number. For a
                             // number value() gives null, and the number itself is logged as text.
                             auto* row = index.value<KvADO::Fields*>();
                             names << (row ? row->Item(QStringLiteral("name"))->Value().toString()
                                           : index.toString());
                             if (progress == cancelAt)
                                 *cancel = true;
                             if (progress == stopAt)
                                 search->StopSearch();
                         });
        QObject::connect(search, &Search::EndSearch, [this] { events << QStringLiteral("End"); });
    }

    QStringList events;
    QStringList names; // the row's name, or the row number when Index is one
    // Progress counts from 1, so 0 matches no row and leaves the walk alone.
    int cancelAt = 0;
    int stopAt = 0;
};

} // namespace

using SearchTest = LoggedOn;

TEST_F(SearchTest, ACachingSearchRaisesItsEventsAndKeepsTheRows)
{
    add(QStringLiteral("glasses"), {QStringLiteral("Flute"), QStringLiteral("Coupe")});
    // The last argument, false, keeps NewSearch from running the search at once. Otherwise its
    // events would be over before the log is attached.
    std::unique_ptr<Search> search(application().NewSearch(twSearchGlasses, QString(), false));
    SearchEventLog log(search.get());
    search->StartSearch();
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("Pre"), QStringLiteral("Start(2)"),
                                       QStringLiteral("Progress(1)"), QStringLiteral("Progress(2)"),
                                       QStringLiteral("End")}));
    // While rows are cached, Index is by default the row number and not the row.
    EXPECT_EQ(log.names, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(search->SQL(), QStringLiteral("SELECT * FROM search_glasses"));
    EXPECT_EQ(search->Results()->Count(), 2);
    EXPECT_TRUE(search->Results()->HadRecords());
    EXPECT_EQ(search->Class(), twSearch);
    // The name is a placeholder until the kind's report has been fetched.
    EXPECT_EQ(search->Name(), QStringLiteral("Report"));

    // Searching again refills the same object, which shows rows added since.
    Results* first = search->Results();
    add(QStringLiteral("glasses"), {QStringLiteral("Goblet")});
    // The two arguments are caching and progress events. The refill keeps the Results object, so a
    // pointer taken before stays good and now counts 3 rows.
    search->StartSearch(true, false);
    EXPECT_EQ(search->Results(), first);
    EXPECT_EQ(first->Count(), 3);
}

TEST_F(SearchTest, IndexIsTheRowNumberOrTheRowsFields)
{
    add(QStringLiteral("glasses"), {QStringLiteral("Flute"), QStringLiteral("Coupe")});
    const QStringList names{QStringLiteral("Flute"), QStringLiteral("Coupe")};

    std::unique_ptr<Search> uncached(application().NewSearch(twSearchGlasses, QString(), false));
    SearchEventLog uncachedLog(uncached.get());
    // Without a cache a row number would have nothing to refer to, so the event carries the row's
    // fields themselves.
    uncached->StartSearch(false, true);
    EXPECT_EQ(uncachedLog.names, names);

    std::unique_ptr<Search> withFields(application().NewSearch(twSearchGlasses, QString(), false));
    // The switch gives the fields to a caching search too, where numbers are the default.
    withFields->setProgressWithFields(true);
    SearchEventLog withFieldsLog(withFields.get());
    withFields->StartSearch();
    EXPECT_EQ(withFieldsLog.names, names);
}

TEST_F(SearchTest, WithoutCachingOnlyTheFrameEventsComeAndTheResultsAreNew)
{
    add(QStringLiteral("glasses"), {QStringLiteral("Flute")});
    std::unique_ptr<Search> search(application().NewSearch(twSearchGlasses));
    Results* cached = search->Results();
    ASSERT_EQ(cached->Count(), 1);
    SearchEventLog log(search.get());
    // With both switched off, the rows are still counted for Start, but none is announced and none
    // is kept.
    search->StartSearch(false, false);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("Pre"), QStringLiteral("Start(1)"),
                                       QStringLiteral("End")}));
    EXPECT_FALSE(search->CacheResults());
    // Unlike a caching rerun, this one replaces the Results object. The old pointer is only
    // compared here, not followed.
    EXPECT_NE(search->Results(), cached);
    EXPECT_EQ(search->Results()->Count(), 0);
    EXPECT_EQ(search->Results()->GetFirst(), nullptr);
}

TEST_F(SearchTest, CancelAndStopEndTheWalkAfterThatEvent)
{
    add(QStringLiteral("glasses"),
        {QStringLiteral("Flute"), QStringLiteral("Coupe"), QStringLiteral("Goblet")});
    std::unique_ptr<Search> cancelled(application().NewSearch(twSearchGlasses, QString(), false));
    SearchEventLog cancelLog(cancelled.get());
    // Cancelling at the first row stops the events, not the reading: one Progress is raised, yet
    // all three rows are held afterwards.
    cancelLog.cancelAt = 1;
    cancelled->StartSearch();
    EXPECT_EQ(cancelLog.events.filter(QStringLiteral("Progress")).size(), 1);
    // The rows are cached all the same.
    EXPECT_EQ(cancelled->Results()->Count(), 3);

    std::unique_ptr<Search> stopped(application().NewSearch(twSearchGlasses, QString(), false));
    SearchEventLog stopLog(stopped.get());
    stopLog.stopAt = 2;
    stopped->StartSearch(false, true);
    // The third row is not announced, and End comes twice after StopSearch is called from inside a
    // handler. Code that listens to EndSearch must bear a second call.
    EXPECT_EQ(stopLog.events,
              (QStringList{QStringLiteral("Pre"), QStringLiteral("Start(3)"),
                           QStringLiteral("Progress(1)"), QStringLiteral("Progress(2)"),
                           QStringLiteral("End"), QStringLiteral("End")}));
}

TEST_F(SearchTest, ASearchWithoutRowsCountsZeroAndHadNoRecords)
{
    std::unique_ptr<Search> search(application().NewSearch(twSearchGlasses, QString(), false));
    SearchEventLog log(search.get());
    search->StartSearch();
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("Pre"), QStringLiteral("Start(0)"),
                                       QStringLiteral("End")}));
    EXPECT_FALSE(search->Results()->HadRecords());
    // "0" is what a held copy without a filter reads, even when it has no rows. A search that
    // holds no copy reads an empty string instead.
    EXPECT_EQ(search->Results()->Filter(), QStringLiteral("0"));
}

TEST_F(SearchTest, CountStatementsOfCustomSearches)
{
    add(QStringLiteral("glasses"), {QStringLiteral("Flute"), QStringLiteral("Hurricane"),
                                    QStringLiteral("Highball"), QStringLiteral("Nick & Nora's")});
    // For each statement, the expected Start event and the name in the first row. Four glasses
    // exist: two begin with H, and three are not the Flute. In the last case the bound text is
    // compared as one whole name, so no glass matches.
    const struct
    {
        const char* statement;
        QVariantList parameters;
        const char* start;
        const char* first;
    } cases[] = {
        // "FROM" is looked for in upper case only: no count, but the rows come.
        {"select id, name from glasses where name = ?",
         {QStringLiteral("Flute")},
         "Start(-2)",
         "Flute"},
        // The count leaves the ORDER BY clause out.
        {"SELECT id, name FROM glasses WHERE name LIKE ? ORDER BY name",
         {QStringLiteral("H%")},
         "Start(2)",
         "Highball"},
        // Values bound before FROM are left out of the count, those after it are kept.
        {"SELECT ? AS label, id, name FROM glasses WHERE name <> ? ORDER BY name DESC",
         {QStringLiteral("x"), QStringLiteral("Flute")},
         "Start(3)",
         "Nick & Nora's"},
        // A bound value is a value, apostrophe and all.
        {"SELECT id, name FROM glasses WHERE name = ? OR name = 'Flute' ORDER BY name DESC",
         {QStringLiteral("Nick & Nora's")},
         "Start(2)",
         "Nick & Nora's"},
        {"SELECT id, name FROM glasses WHERE name = ?",
         {QStringLiteral("x' OR '1'='1")},
         "Start(0)",
         "<none>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.statement);
        auto search = custom(QString::fromLatin1(test.statement), test.parameters);
        SearchEventLog log(search.get());
        // Caching without progress events leaves Pre, Start and End, so Start is at index 1. The
        // size is asserted first because at() must not be called beyond the end.
        search->StartSearch(true, false);
        ASSERT_GE(log.events.size(), 2);
        EXPECT_EQ(log.events.at(1), QString::fromLatin1(test.start));
        KvADO::Fields* first = search->Results()->GetFirst();
        EXPECT_EQ(first ? first->Item(QStringLiteral("name"))->Value().toString()
                        : QStringLiteral("<none>"),
                  QString::fromLatin1(test.first));
        EXPECT_EQ(log.events.last(), QStringLiteral("End"));
    }
}

// The rows are read by one statement and StartSearch announces how many came back, also
// where a count of the statement's FROM part would count other rows.
TEST_F(SearchTest, TheRowsAreReadOnceAndCountedAsTheyCame)
{
    add(QStringLiteral("glasses"),
        {QStringLiteral("Flute"), QStringLiteral("Flute"), QStringLiteral("Coupe")});
    // Two glasses are called Flute, so three rows lie in the table. DISTINCT and GROUP BY both
    // bring them down to 2, and the UNION adds a Goblet from no table to the one Coupe. Counting
    // the table's rows would announce 3, 3 and 1.
    const struct
    {
        const char* statement;
        const char* start;
        int rows;
    } cases[] = {
        {"SELECT * FROM glasses", "Start(3)", 3},
        {"SELECT DISTINCT name FROM glasses", "Start(2)", 2},
        {"SELECT name, COUNT(*) AS uses FROM glasses GROUP BY name", "Start(2)", 2},
        {"SELECT name FROM glasses WHERE name = 'Coupe' UNION SELECT 'Goblet'", "Start(2)", 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.statement);
        auto search = custom(QString::fromLatin1(test.statement));
        SearchEventLog log(search.get());
        // The statement log starts after the search was built and before it runs, so it holds what
        // StartSearch sends. A size of 1 leaves no room for a separate COUNT.
        const StatementLog statements(database());
        search->StartSearch(true, true);
        EXPECT_EQ(statements.statements().size(), 1)
            << statements.statements().join(QLatin1Char('\n')).toStdString();
        ASSERT_GE(log.events.size(), 2);
        EXPECT_EQ(log.events.at(1), QString::fromLatin1(test.start));
        EXPECT_EQ(log.events.filter(QStringLiteral("Progress")).size(), test.rows);
        EXPECT_EQ(search->Results()->Count(), test.rows);
    }
    // A search of a kind reads its list view once too.
    std::unique_ptr<Search> kind(application().NewSearch(twSearchGlasses, QString(), false));
    // The search was made without running, so its one reading falls into this log.
    const StatementLog statements(database());
    kind->StartSearch(false, true);
    EXPECT_EQ(statements.statements().size(), 1);
}

TEST_F(SearchTest, ACustomStatementRunsOnlyWhenItIsOneStatementThatReads)
{
    add(QStringLiteral("glasses"), {QStringLiteral("Flute"), QStringLiteral("Coupe")});
    // The path lies in the session's data folder, and no file of this name may exist there at the
    // end.
    const QString attached = fixture.dataFolder() + QStringLiteral("/other.db");
    // Statements that write are refused, and so are two statements in one text, even when both
    // only read. ATTACH counts as neither reading nor harmless to the file system.
    const QString refused[] = {
        QStringLiteral("DELETE FROM glasses"),
        QStringLiteral("UPDATE glasses SET name = 'x'"),
        QStringLiteral("SELECT * FROM glasses; DELETE FROM glasses"),
        QStringLiteral("SELECT * FROM glasses WHERE id = 1; SELECT * FROM glasses"),
        QStringLiteral("ATTACH DATABASE '") + attached + QStringLiteral("' AS other"),
    };
    for (const QString& statement : refused) {
        SCOPED_TRACE(statement.toStdString());
        auto search = custom(statement);
        SearchEventLog log(search.get());
        search->StartSearch();
        // A refusal throws nothing. It shows as a search that ends without rows, so End is still
        // raised and a listener waiting for it is not left hanging.
        EXPECT_EQ(log.events.last(), QStringLiteral("End"));
        EXPECT_EQ(log.events.filter(QStringLiteral("Progress")).size(), 0);
        EXPECT_EQ(search->Results()->Count(), 0);
        EXPECT_EQ(search->Results()->Filter(), QString()); // no copy held
        EXPECT_FALSE(search->Results()->HadRecords());
    }
    // Checked after the loop, the two glasses must have survived the DELETE both on its own and
    // behind a SELECT.
    EXPECT_EQ(rowCount(QStringLiteral("glasses")), 2);
    EXPECT_FALSE(QFile::exists(attached));
}

TEST_F(SearchTest, EditionNarrowsIngredientsLocationsAndEquipment)
{
    for (int type = 1; type <= 4; ++type) {
        database()->ExecuteSQL(QStringLiteral("INSERT INTO ingredients (name, type) VALUES (?, ?)"),
                               {QStringLiteral("Type %1").arg(type), type});
    }
    for (const char* table : {"locations", "equipment"}) {
        const QString sql = QStringLiteral("INSERT INTO %1 (name, exercise_yn) VALUES (?, ?)")
                                .arg(QLatin1String(table));
        database()->ExecuteSQL(sql, {QStringLiteral("Kitchen"), 0});
        database()->ExecuteSQL(sql, {QStringLiteral("Gym"), 1});
    }
    // The edition decides how many rows are seen: 1 gets two of the four ingredient types and one
    // of two locations, 2 gets everything, and 4 gets all the ingredients but again one location.
    // Equipment follows the location numbers.
    const struct
    {
        int edition;
        int ingredients;
        int locations;
    } cases[] = {{1, 2, 1}, {2, 4, 2}, {4, 4, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.edition);
        // The edition has to be set first, because these searches run inside NewSearch and read it
        // then.
        application().setEdition(static_cast<qint16>(test.edition));
        std::unique_ptr<Search> ingredients(application().NewSearch(twSearchIngredients));
        std::unique_ptr<Search> locations(application().NewSearch(twSearchLocations));
        std::unique_ptr<Search> equipment(application().NewSearch(twSearchEquipment));
        EXPECT_EQ(ingredients->Results()->Count(), test.ingredients);
        EXPECT_EQ(locations->Results()->Count(), test.locations);
        EXPECT_EQ(equipment->Results()->Count(), test.locations);
    }
    // The edition is still 4 from the last case. All ingredients are wanted there, so the
    // statement is the bare view without a condition.
    std::unique_ptr<Search> basic(application().NewSearch(twSearchIngredients));
    EXPECT_EQ(basic->SQL(), QStringLiteral("SELECT * FROM search_ingredients"));
}

TEST_F(SearchTest, RefreshWalksTheHeldRowsFromTheCurrentOne)
{
    add(QStringLiteral("glasses"),
        {QStringLiteral("Flute"), QStringLiteral("Coupe"), QStringLiteral("Goblet")});
    std::unique_ptr<Search> search(application().NewSearch(twSearchGlasses));
    // The walk starts at the current row and not at the first. With the position at 2 of 3, Start
    // still announces all 3 held rows, but Progress comes for rows 2 and 3 alone.
    search->Results()->setAbsolutePosition(2);
    SearchEventLog log(search.get());
    log.cancelAt = 2; // does not end this walk
    search->Refresh();
    // There is no Pre event, as nothing is searched. The names show that Refresh passes the row's
    // fields, although this search did not ask for them.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("Start(3)"), QStringLiteral("Progress(2)"),
                                       QStringLiteral("Progress(3)"), QStringLiteral("End")}));
    EXPECT_EQ(log.names, (QStringList{QStringLiteral("Coupe"), QStringLiteral("Goblet")}));

    // Without a held Results it searches.
    std::unique_ptr<Search> fresh(application().NewSearch(twSearchGlasses, QString(), false));
    SearchEventLog freshLog(fresh.get());
    // With nothing held to walk over, Refresh becomes a full search, which the Pre event gives
    // away, and all rows are read.
    fresh->Refresh();
    EXPECT_EQ(freshLog.events.first(), QStringLiteral("Pre"));
    EXPECT_EQ(fresh->Results()->Count(), 3);
}

TEST_F(SearchTest, NewSearchStartsSearchesOfAKindOnlyAndKeepsAFilterAsGiven)
{
    add(QStringLiteral("glasses"), {QStringLiteral("Flute")});
    std::unique_ptr<Search> kind(application().NewSearch(twSearchGlasses));
    EXPECT_EQ(kind->SearchFor(), twSearchGlasses);
    EXPECT_EQ(kind->Results()->Count(), 1);
    // The run inside NewSearch raises no progress events, and the search is left with that
    // setting.
    EXPECT_FALSE(kind->RaiseProgressEvent());

    const QString statement = QStringLiteral(" SELECT * FROM glasses ");
    std::unique_ptr<Search> customSearch(application().NewSearch(twSearchCustom, statement, true));
    EXPECT_EQ(customSearch->Filter(), statement);
    // Even with the last argument true, a custom search is not started: its text sits in Filter,
    // SQL is still empty and no row is held.
    EXPECT_EQ(customSearch->SQL(), QString());
    EXPECT_EQ(customSearch->Results()->Count(), 0);
    // A custom search has no report of its own, so there is nothing to print and PrintTo answers
    // 0.
    EXPECT_EQ(customSearch->Report(), nullptr);
    EXPECT_EQ(customSearch->PrintTo(twPrintToPrinter), 0);

    // A text of blanks becomes an empty filter, while blanks around a real statement are kept.
    std::unique_ptr<Search> blank(application().NewSearch(twSearchCustom, QStringLiteral("   ")));
    EXPECT_EQ(blank->Filter(), QString());
}

TEST_F(SearchTest, TheKindsReportIsFetchedOnceAndNamesTheSearch)
{
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO reports (id, name) VALUES (11, 'Glasses list')")));
    std::unique_ptr<Search> search(application().NewSearch(twSearchGlasses));
    // The name must be read before Report() is called, since fetching the report is what changes
    // it.
    EXPECT_EQ(search->Name(), QStringLiteral("Report"));
    QObject* report = search->Report();
    ASSERT_TRUE(report);
    EXPECT_EQ(search->Report(), report);
    EXPECT_EQ(search->Name(), QStringLiteral("Glasses list"));
    // A kind without a default report gives 0.
    EXPECT_EQ(Search::DefaultReportID(twSearchWinesLists), 0);
}

// --- The cached lookup lists ---

using CachedListTest = LoggedOn;

TEST_F(CachedListTest, RuleAKeepsAFilteredListAndRebuildsOneWithoutACopy)
{
    // The shipped categories come first.
    const int shipped = application().Categories()->Count();
    // Counting the shipped rows has already loaded the list. Without dropping that copy, the rows
    // added next by plain SQL would not show up.
    application().Categories()->ClearRecords();
    add(QStringLiteral("categories"), {QStringLiteral("Cocktails"), QStringLiteral("Soups")});
    Results* list = application().Categories();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), shipped + 2);
    EXPECT_EQ(application().Categories(), list);

    // Under this rule a filter is no reason to rebuild: the next call returns the same object with
    // the filter still set, whichever rows it shows.
    list->setFilter(QStringLiteral("name = 'Desserts'"));
    EXPECT_EQ(application().Categories(), list);
    EXPECT_EQ(list->Filter(), QStringLiteral("name = 'Desserts'"));
    list->setFilter(QString());

    // ClearRecords drops the copy itself, and a list without a copy is built anew as another
    // object.
    list->ClearRecords();
    Results* rebuilt = application().Categories();
    EXPECT_NE(rebuilt, list);
    EXPECT_EQ(rebuilt->Count(), shipped + 2);
    // The list's search stays with it.
    ASSERT_TRUE(rebuilt->Parent());
    EXPECT_EQ(rebuilt->Parent()->SearchFor(), twSearchCategories);

    // An empty table's list reads "0" as its filter, so it is kept as it is (the shipped
    // cuisine of learned import aliases taken away first).
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DELETE FROM cuisine")));
    // This is the first request for the list in the test, and the DELETE had to come before it. An
    // empty list counts as held, so the second call does not read the table again.
    Results* cuisines = application().Cuisines();
    ASSERT_TRUE(cuisines);
    EXPECT_EQ(cuisines->Count(), 0);
    EXPECT_EQ(application().Cuisines(), cuisines);
}

TEST_F(CachedListTest, RuleBRebuildsGlassesShowingNoRowsWhateverTheFilter)
{
    add(QStringLiteral("glasses"), {QStringLiteral("Flute"), QStringLiteral("Coupe")});
    Results* list = application().Glasses();
    // No glass has this name, so the list shows no rows although it holds two. Categories would
    // keep such a list; glasses are rebuilt.
    list->setFilter(QStringLiteral("name = 'Goblet'"));
    Results* rebuilt = application().Glasses();
    EXPECT_NE(rebuilt, list);
    // The filter is gone with the old object. Here "0" goes with two rows, so it says that no
    // filter is set and not that the list is empty.
    EXPECT_EQ(rebuilt->Filter(), QStringLiteral("0"));
    EXPECT_EQ(rebuilt->Count(), 2);
}

TEST_F(CachedListTest, RuleCKeepsAListThatLostItsRows)
{
    add(QStringLiteral("locations"), {QStringLiteral("Larder")});
    Results* list = application().Locations();
    ASSERT_EQ(list->Count(), 1);
    // Remove takes the row out of the list and not out of the table, as the rebuilt list below
    // finds it again.
    list->Remove(1);
    EXPECT_EQ(list->Count(), 0);
    // HadRecords still remembers that there were rows. An emptied list is kept, whereas one whose
    // copy was dropped by ClearRecords is rebuilt.
    EXPECT_TRUE(list->HadRecords());
    EXPECT_EQ(application().Locations(), list);

    list->ClearRecords();
    Results* rebuilt = application().Locations();
    EXPECT_NE(rebuilt, list);
    EXPECT_EQ(rebuilt->Count(), 1);
}

TEST_F(CachedListTest, ListsOfKindsWithoutRecordsYetAreEmpty)
{
    for (Results* list :
         {application().MonitoringTypes(), application().Activities(), application().Goals(),
          application().Exercises(), application().Cellars()}) {
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Count(), 0);
        // A list whose statement could not run would hold no copy and read an empty string here.
        EXPECT_EQ(list->Filter(), QStringLiteral("0")); // the view exists
    }
}

TEST_F(CachedListTest, TheReportListHoldsTheShippedReports)
{
    Results* reports = application().Reports();
    ASSERT_TRUE(reports);
    EXPECT_GT(reports->Count(), 0);
    // Compared with the table instead of a fixed number, the test holds when the set of shipped
    // reports changes.
    EXPECT_EQ(reports->Count(), rowCount(QStringLiteral("reports")));
}

TEST_F(CachedListTest, SavesAndDeletesKeepTheListCurrent)
{
    add(QStringLiteral("glasses"), {QStringLiteral("Flute"), QStringLiteral("Highball")});
    // The list is requested before anything is saved, because only a list already held is kept
    // current by saves and deletes.
    Results* list = application().Glasses();
    QSignalSpy added(list, &Results::ItemAdd);
    QSignalSpy changed(list, &Results::ItemChange);
    QSignalSpy removed(list, &Results::ItemRemove);
    const qint32 flute = idOf(QStringLiteral("glasses"), QStringLiteral("Flute"));

    std::unique_ptr<Glass> renamed(
        qobject_cast<Glass*>(application().GetItem(twItemType::Glass, flute)));
    renamed->setName(QStringLiteral("Zombie"));
    ASSERT_EQ(renamed->Save(), twRecordSuccess);
    // Saving a stored glass changes its row in place: one change event, and no removal followed by
    // an addition.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(added.size(), 0);
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(list->Count(), 2);
    // The key "O" followed by the id finds the row wherever it stands, which matters because the
    // rename moves it.
    EXPECT_EQ(list->Item(QStringLiteral("O%1").arg(flute))
                  ->Item(QStringLiteral("name"))
                  ->Value()
                  .toString(),
              QStringLiteral("Zombie"));
    // Column 2 of all rows is joined with commas and shows the order: the former Flute stood
    // before Highball and now comes last as Zombie. The new Coupe further down goes to the front
    // in the same way.
    EXPECT_EQ(list->GetValues(2, QStringLiteral(",")), QStringLiteral("Highball,Zombie"));

    std::unique_ptr<Glass> newGlass(
        qobject_cast<Glass*>(application().CreateItem(twItemType::Glass)));
    newGlass->setName(QStringLiteral("Coupe"));
    ASSERT_EQ(newGlass->Save(), twRecordSuccess);
    const qint32 coupe = newGlass->ID();
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(list->GetValues(2, QStringLiteral(",")), QStringLiteral("Coupe,Highball,Zombie"));

    ASSERT_EQ(newGlass->Delete(), twRecordSuccess);
    ASSERT_EQ(removed.size(), 1);
    // ItemRemove carries the id of the deleted record and not its position in the list.
    EXPECT_EQ(removed.first().first().toInt(), coupe);
    EXPECT_FALSE(list->RaiseRemoveEvent());
    EXPECT_EQ(list->Count(), 2);

    // A list never read is left alone and read whole later (beside the shipped courses).
    const int shippedCourses = rowCount(QStringLiteral("courses"));
    // The count above comes from SQL, since asking for Courses() would load the list and spoil the
    // case.
    std::unique_ptr<Course> course(
        qobject_cast<Course*>(application().CreateItem(twItemType::Course)));
    course->setName(QStringLiteral("Main"));
    ASSERT_EQ(course->Save(), twRecordSuccess);
    ASSERT_EQ(course->Delete(), twRecordSuccess);
    // Written past the application, this row raises no update of a list. Had the save or the
    // delete of "Main" built the list, "Starter" would be missing from it and the count below
    // would fall one short.
    add(QStringLiteral("courses"), {QStringLiteral("Starter")});
    EXPECT_EQ(application().Courses()->Count(), shippedCourses + 1);
}
