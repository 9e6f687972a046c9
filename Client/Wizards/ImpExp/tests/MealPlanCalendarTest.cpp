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
        // The lines as the editor stores them: the recipe or ingredient by its id, its servings
        // or quantity as the display, a header by its text.
        run("INSERT INTO recipes (name) VALUES ('Roast beef')");
        run("INSERT INTO ingredients (name) VALUES ('Gravy \\ sauce')");
        run("INSERT INTO courses (name, counter) VALUES ('Main', 1)");
        run("INSERT INTO mealplans_items (mealplan_id, mealtype_id, course_id, \"type\", "
            "recipe_id, display, counter) VALUES (?, ?, ?, 2, ?, '4 servings', 1)",
            {roast, dinner, idNamed("courses", QStringLiteral("Main")),
             idNamed("recipes", QStringLiteral("Roast beef"))});
        run("INSERT INTO mealplans_items (mealplan_id, mealtype_id, \"type\", ingredient_id, "
            "display, counter) VALUES (?, ?, 1, ?, '1 cup', 2)",
            {roast, dinner, idNamed("ingredients", QStringLiteral("Gravy \\ sauce"))});
        run("INSERT INTO mealplans_items (mealplan_id, mealtype_id, \"type\", header, counter) "
            "VALUES (?, ?, 3, 'Salad', 3)",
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
    // Each line names what is eaten: "course - recipe (servings)", a header by its text.
    EXPECT_TRUE(entries[1].contains(
        QStringLiteral("DESCRIPTION:Main - Roast beef (4 servings)\\n - Gravy \\\\ sauce (1 cup)")))
        << entries[1].join('\n').toStdString();
    EXPECT_TRUE(entries[0].contains(QStringLiteral("DESCRIPTION: - Salad")));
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
    // "meal - course - item" for every line of the plan.
    EXPECT_TRUE(tasks[0].contains(QStringLiteral(
        "DESCRIPTION:Dinner - Main - Roast beef (4 servings)\\nDinner -  - Gravy \\\\ sauce (1 "
        "cup)\\nLunch\\; light -  - Salad")))
        << tasks[0].join('\n').toStdString();

    select(ImpExp::twTypeDateRange, QDate(2027, 1, 1), QDate(2027, 1, 31));
    m_export->setFileName(QStringLiteral("Empty"));
    EXPECT_TRUE(m_export->Export(ImpExp::twDataMealPlans, ImpExp::twExportFileOutlookCalendar));
    EXPECT_FALSE(QFile::exists(m_out.filePath(QStringLiteral("Empty.ics"))));

    EXPECT_FALSE(m_export->Export(ImpExp::twDataRecipes | ImpExp::twDataMealPlans,
                                  ImpExp::twExportFileOutlookTask));
    EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("5 - ")));
}

// A plan whose days were all skipped has no day to export; one that never had a calendar row
// shows on its plan date. Control characters of names are left out, the tab stays.
TEST_F(MealPlanCalendarTest, SkippedDaysAndControlCharactersStayOutOfTheFile)
{
    run("UPDATE calendar SET deleted_yn = 1 WHERE parent_id = ?", {roast});
    run("INSERT INTO mealplans (name, plan_date) VALUES (?, '2026-05-04 00:00:00')",
        {QStringLiteral("Odd\x01\x07\x1b\x7f\tname") + QChar(0) + QStringLiteral("end")});
    select(ImpExp::twTypeDateRange, QDate(2026, 5, 1), QDate(2026, 5, 7));
    m_export->setFileName(QStringLiteral("Week"));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataMealPlans, ImpExp::twExportFileOutlookTask))
        << m_export->Error().toStdString();
    const QList<QStringList> tasks = written(QStringLiteral("Week.ics"), QStringLiteral("VTODO"));
    ASSERT_EQ(tasks.size(), 1) << "the plan with no calendar row, not the skipped one";
    EXPECT_TRUE(tasks[0].contains(QStringLiteral("DUE;VALUE=DATE:20260504")));
    EXPECT_TRUE(tasks[0].contains(QStringLiteral("SUMMARY:Odd\tnameend")))
        << tasks[0].join('\n').toStdString();
}
