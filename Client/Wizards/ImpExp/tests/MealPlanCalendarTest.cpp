#include "CalendarExportFixture.h"
#include "ExportEnums.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// Meal plans exported as calendar files, read back line by line as a calendar program does.
class MealPlanCalendarTest : public CalendarExportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        run("INSERT INTO meal_types (name, counter, time_from, time_to) VALUES "
            "('Dinner', 3, '18:30:00', '20:00:00'), ('Lunch; light', 2, NULL, NULL)");
        dinner = idNamed("meal_types", "Dinner");
        lunch = idNamed("meal_types", "Lunch; light");
        roast = plan(kLongName, QDate(2026, 5, 3));
        plan("Soup, again", QDate(2026, 5, 20)); // outside the range
        const qint32 gone = plan("Deleted plan", QDate(2026, 5, 3));
        run("UPDATE mealplans SET deleted_yn = 1 WHERE id = ?", {gone});
        for (const char* line : {"Roast beef", "Gravy \\ sauce"})
            run("INSERT INTO mealplans_items (mealplan_id, mealtype_id, \"type\", display) VALUES "
                "(?, ?, 2, ?)",
                {roast, dinner, QString::fromUtf8(line)});
        run("INSERT INTO mealplans_items (mealplan_id, mealtype_id, \"type\", display) VALUES "
            "(?, ?, 2, 'Salad')",
            {roast, lunch});
        openExport();
    }

    static qint32 plan(const QString& name, const QDate& day)
    {
        run("INSERT INTO mealplans (name) VALUES (?)", {name});
        const qint32 made = idNamed("mealplans", name);
        run("INSERT INTO calendar (parent_table, parent_id, \"date\") VALUES ('mealplans', ?, ?)",
            {made, day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")});
        return made;
    }

    static inline const QString kLongName = QStringLiteral(
        "Sunday, roast; the \"big\" \\ one – with a name long enough to be folded été");

    qint32 dinner = 0;
    qint32 lunch = 0;
    qint32 roast = 0;
};

} // namespace

// One entry per meal of each plan of the range, "plan - meal type", timed as the meal type
// or for the whole day; texts escaped, lines folded, CR LF throughout.
TEST_F(MealPlanCalendarTest, CalendarEntriesAreValidCalendarLines)
{
    select(ImpExp::twTypeDateRange, QDate(2026, 5, 1), QDate(2026, 5, 7));
    m_export->setFileName(QStringLiteral("MealPlans"));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataMealPlans, ImpExp::twExportFileOutlookCalendar))
        << m_export->Error().toStdString();
    EXPECT_EQ(m_export->FileName(), QStringLiteral("MealPlans.ics"));
    const QList<QStringList> entries =
        written(QStringLiteral("MealPlans.ics"), QStringLiteral("VEVENT"));
    ASSERT_EQ(entries.size(), 2) << "the lunch and the dinner of the one plan in the range";
    const QString escapedName = QStringLiteral(
        "Sunday\\, roast\\; the \"big\" \\\\ one – with a name long enough to be folded été");
    EXPECT_TRUE(entries[0].contains(QStringLiteral("SUMMARY:") + escapedName +
                                    QStringLiteral(" - Lunch\\; light")));
    EXPECT_TRUE(entries[0].contains(QStringLiteral("DTSTART;VALUE=DATE:20260503")));
    EXPECT_TRUE(entries[0].contains(QStringLiteral("DTEND;VALUE=DATE:20260504")));
    EXPECT_TRUE(entries[1].contains(QStringLiteral("SUMMARY:") + escapedName +
                                    QStringLiteral(" - Dinner")));
    EXPECT_TRUE(entries[1].contains(QStringLiteral("DTSTART:20260503T183000")));
    EXPECT_TRUE(entries[1].contains(QStringLiteral("DTEND:20260503T200000")));
    EXPECT_TRUE(entries[1].contains(QStringLiteral("DESCRIPTION:Roast beef\\nGravy \\\\ sauce")));
    EXPECT_NE(entries[0].filter(QStringLiteral("UID:")), entries[1].filter(QStringLiteral("UID:")));
}

// One task per plan due on its day; one plan by its id; a range without plans writes
// nothing; other kinds are refused.
TEST_F(MealPlanCalendarTest, TasksByIdAndEmptyRanges)
{
    m_export->setCriteriaType(ImpExp::twTypeID);
    m_export->setCriteriaFrom(roast);
    m_export->setFileName(QStringLiteral("MealPlanTasks"));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataMealPlans, ImpExp::twExportFileOutlookTask));
    const QList<QStringList> tasks =
        written(QStringLiteral("MealPlanTasks.ics"), QStringLiteral("VTODO"));
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_TRUE(tasks[0].contains(QStringLiteral("DUE;VALUE=DATE:20260503")));
    EXPECT_TRUE(tasks[0].contains(QStringLiteral("STATUS:NEEDS-ACTION")));

    select(ImpExp::twTypeDateRange, QDate(2027, 1, 1), QDate(2027, 1, 31));
    m_export->setFileName(QStringLiteral("Empty"));
    EXPECT_TRUE(m_export->Export(ImpExp::twDataMealPlans, ImpExp::twExportFileOutlookCalendar));
    EXPECT_FALSE(QFile::exists(m_out.filePath(QStringLiteral("Empty.ics"))));

    EXPECT_FALSE(m_export->Export(ImpExp::twDataRecipes | ImpExp::twDataMealPlans,
                                  ImpExp::twExportFileOutlookTask));
    EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("5 - ")));
}
