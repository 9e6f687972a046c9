#include "CalendarExportFixture.h"
#include "ExportEnums.h"

#include <QDate>

namespace {

// The days of shopping lists exported as calendar files, read back as a calendar program
// reads them. A list with three lines at two suppliers' aisles shops on three days, an empty
// list on one; a deleted list and a deleted day are on the calendar too.
class ShoppingListCalendarTest : public CalendarExportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        const qint32 shop = insert("INSERT INTO suppliers (name) VALUES ('Farm shop, east')",
                                   "suppliers", "Farm shop, east");
        const qint32 grains =
            insert("INSERT INTO departments (name) VALUES ('Grains')", "departments", "Grains");
        const qint32 dairy =
            insert("INSERT INTO departments (name) VALUES ('Dairy')", "departments", "Dairy");
        run("INSERT INTO suppliers_departments (supp_id, department_id, counter) VALUES (?, ?, "
            "2), (?, ?, 1)",
            {shop, grains, shop, dairy});
        const qint32 kilo = insert("INSERT INTO units (name, abbr, plural) VALUES ('Test kilo', "
                                   "'kg', 'kgs')",
                                   "units", "Test kilo");
        const qint32 pack = insert("INSERT INTO units (name, abbr, plural) VALUES ('Test pack', "
                                   "'pack', 'packs')",
                                   "units", "Test pack");
        const qint32 oats = insert("INSERT INTO ingredients (name, purchase_as) VALUES ('Test "
                                   "oats', 'Rolled oats')",
                                   "ingredients", "Test oats");
        const qint32 butter = insert("INSERT INTO ingredients (name) VALUES ('Test butter')",
                                     "ingredients", "Test butter");
        const qint32 milk = insert("INSERT INTO ingredients (name) VALUES ('Test milk')",
                                   "ingredients", "Test milk");
        market = list(kLongName, {QDate(2026, 5, 9), QDate(2026, 5, 2), QDate(2026, 6, 6)});
        const char* line = "INSERT INTO shopping_ingredients (shopping_id, ing_id, qty, qty_dec, "
                           "unit_id, supp_id, department_id) VALUES (?, ?, ?, ?, ?, ?, ?)";
        run(line, {market, oats, "2", 2, kilo, shop, grains});
        run(line, {market, butter, "1", 1, pack, shop, dairy});
        run(line, {market, milk, "1", 1, pack, QVariant(), QVariant()});
        empty = list(QStringLiteral("Empty list"), {QDate(2026, 5, 16)});
        const qint32 gone = list(QStringLiteral("Deleted list"), {QDate(2026, 5, 2)});
        run("UPDATE shopping SET deleted_yn = 1 WHERE id = ?", {gone});
        run("INSERT INTO calendar (parent_table, parent_id, \"date\", deleted_yn) VALUES "
            "('shopping', ?, '2026-05-23 00:00:00', 1)",
            {market});
        openExport();
    }

    static qint32 insert(const char* statement, const char* table, const QString& name)
    {
        run(statement);
        return idNamed(table, name);
    }

    // A list and its days on the calendar, named after the list as the list's schedule names
    // them.
    static qint32 list(const QString& name, const QList<QDate>& days)
    {
        run("INSERT INTO shopping (name) VALUES (?)", {name});
        const qint32 made = idNamed("shopping", name);
        for (const QDate& day : days)
            run("INSERT INTO calendar (parent_table, parent_id, name, \"date\") VALUES "
                "('shopping', ?, ?, ?)",
                {made, name, day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")});
        return made;
    }

    // "SUMMARY@DTSTART" of each component, in the file's order.
    static QStringList summariesAndStarts(const QList<QStringList>& found)
    {
        QStringList pairs;
        for (const QStringList& component : found) {
            const QString summary = component.filter(QRegularExpression("^SUMMARY:")).value(0);
            const QString start = component.filter(QRegularExpression("^DTSTART")).value(0);
            pairs << summary.section(QLatin1Char(':'), 1) + QLatin1Char('@') +
                         start.section(QLatin1Char(':'), 1);
        }
        return pairs;
    }

    static inline const QString kLongName =
        QStringLiteral("Saturday market; the \"big\" \\ run – with a name long enough to fold été");
    static inline const QString kEscapedName = QStringLiteral(
        "Saturday market\\; the \"big\" \\\\ run – with a name long enough to fold été");

    qint32 market = 0;
    qint32 empty = 0;
};

} // namespace

// An entry per day of a list at seven in the morning, with no end, named after the list; its
// description has a line per list line by supplier and aisle order, an empty supplier and
// aisle keeping their separators; texts escaped and lines folded. An empty list still has its
// entry, without a description.
TEST_F(ShoppingListCalendarTest, EntriesAtSevenWithTheLinesAsTheirDescription)
{
    select(ImpExp::twTypeDateRange, QDate(2026, 5, 1), QDate(2026, 5, 31));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileOutlookCalendar))
        << m_export->Error().toStdString();
    EXPECT_EQ(m_export->FileName(), QStringLiteral("ShoppingLists.ics"));
    const QList<QStringList> entries =
        written(QStringLiteral("ShoppingLists.ics"), QStringLiteral("VEVENT"));
    EXPECT_EQ(summariesAndStarts(entries),
              QStringList({kEscapedName + "@20260502T070000", kEscapedName + "@20260509T070000",
                           "Empty list@20260516T070000"}));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].contains(
        QStringLiteral("DESCRIPTION: -  - Test milk - 1 pack\\nFarm shop\\, east - Dairy - Test "
                       "butter - 1 pack\\nFarm shop\\, east - Grains - Rolled oats - 2 kgs")))
        << entries[0].join('\n').toStdString();
    EXPECT_EQ(entries[0].filter(QStringLiteral("DESCRIPTION:")),
              entries[1].filter(QStringLiteral("DESCRIPTION:")));
    EXPECT_TRUE(entries[2].filter(QStringLiteral("DESCRIPTION")).isEmpty());
    for (const QStringList& entry : entries)
        EXPECT_TRUE(entry.filter(QRegularExpression("^(DTEND|DURATION)")).isEmpty());
    EXPECT_NE(entries[0].filter(QStringLiteral("UID:")), entries[1].filter(QStringLiteral("UID:")));
}

// Tasks due on each day of the lists the selection gives: by id, by a comma list of ids (what
// is no id left out) and by a range; the deleted list and the deleted day never.
TEST_F(ShoppingListCalendarTest, TasksOfTheListsEachSelectionGives)
{
    struct Case
    {
        const char* what;
        qint32 type;
        QVariant from;
        QVariant to;
        QStringList expected;
    };
    const QString name = kEscapedName;
    const Case cases[] = {
        {"one list by id",
         ImpExp::twTypeID,
         market,
         {},
         {name + "@20260502", name + "@20260509", name + "@20260606"}},
        {"a comma list",
         ImpExp::twTypeArrayCSV,
         QStringLiteral("%1, x,%2").arg(empty).arg(market),
         {},
         {name + "@20260502", name + "@20260509", "Empty list@20260516", name + "@20260606"}},
        {"a range of days",
         ImpExp::twTypeDateRange,
         QDate(2026, 5, 10),
         QDate(2026, 6, 30),
         {"Empty list@20260516", name + "@20260606"}},
        {"the first day alone",
         ImpExp::twTypeDateRange,
         QDateTime(QDate(2026, 5, 9), QTime(0, 0)),
         QVariant(),
         {name + "@20260509"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        select(test.type, test.from, test.to);
        m_export->setFileName(QString::fromLatin1(test.what));
        ASSERT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileOutlookTask))
            << m_export->Error().toStdString();
        const QList<QStringList> tasks =
            written(QString::fromLatin1(test.what) + ".ics", QStringLiteral("VTODO"));
        EXPECT_EQ(summariesAndStarts(tasks), test.expected);
        for (const QStringList& task : tasks) {
            EXPECT_EQ(task.filter(QRegularExpression("^DUE;VALUE=DATE:\\d{8}$")).size(), 1);
            EXPECT_TRUE(task.contains(QStringLiteral("STATUS:NEEDS-ACTION")));
        }
    }
}

// A selection without days writes no file and reports nothing; a cancelled item ends the
// file before it; a selection the lists have no use for and two kinds at once are refused.
TEST_F(ShoppingListCalendarTest, EmptyCancelledAndRefusedSelections)
{
    select(ImpExp::twTypeDateRange, QDate(2027, 1, 1), QDate(2027, 1, 31));
    m_export->setFileName(QStringLiteral("Nothing"));
    EXPECT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileOutlookCalendar));
    EXPECT_TRUE(m_export->Error().isEmpty());
    EXPECT_FALSE(QFile::exists(m_out.filePath(QStringLiteral("Nothing.ics"))));

    QStringList announced;
    QObject::connect(m_export.get(), &ImpExp::DataExport::WorkItem,
                     [&announced](qint32 kind, const QString& item, bool* cancel) {
                         EXPECT_EQ(kind, ImpExp::twDataShopping);
                         announced << item;
                         *cancel = announced.size() == 2;
                     });
    m_export->setCriteriaType(ImpExp::twTypeID);
    m_export->setCriteriaFrom(market);
    m_export->setFileName(QStringLiteral("Cancelled"));
    EXPECT_TRUE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileOutlookTask));
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(written(QStringLiteral("Cancelled.ics"), QStringLiteral("VTODO")).size(), 1);

    m_export->setCriteriaType(ImpExp::twTypeAll);
    EXPECT_FALSE(m_export->Export(ImpExp::twDataShopping, ImpExp::twExportFileOutlookTask));
    EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("5 - ")));
    m_export->setCriteriaType(ImpExp::twTypeID);
    EXPECT_FALSE(m_export->Export(ImpExp::twDataShopping | ImpExp::twDataMealPlans,
                                  ImpExp::twExportFileOutlookCalendar));
    EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("5 - ")));
}
