/*
 * Checks how a cooking plan is saved, copied, deleted and read back, together with the rows it
 * keeps in the calendar table. Plans come from the fixture's plan(), are changed through their
 * setters or their scheduler, and get their id from a successful Save(). After that, load(),
 * count() and occurrences() look at what was stored, apart from the object that wrote it. The days
 * all lie in one fixed year, so that weekday patterns give known dates.
 */
#include "CookingPlan.h"
#include "Application.h"
#include "Category.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Options.h"
#include "Recipe.h"
#include "Results.h"
#include "Scheduler.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include <ostream>

using namespace TW3Lib;

namespace {

QDate day(int month, int dayOfMonth)
{
    // The year is fixed because the expected dates depend on weekdays: 1 June 2024 is a Saturday,
    // so the first Sunday of a pattern starting there is 2 June.
    return {2024, month, dayOfMonth};
}

class CookingPlanTest : public SessionTest
{
protected:
    // Gives an unsaved plan owned by the caller. Passing an invalid QDate leaves the day unset,
    // which is how a test gets a plan without one.
    std::unique_ptr<CookingPlan> plan(const QString& name, const QDate& date = day(5, 14))
    {
        auto made = std::unique_ptr<CookingPlan>(
            qobject_cast<CookingPlan*>(application().CreateItem(twItemType::CookingPlan)));
        made->setName(name);
        if (date.isValid())
            made->setDatePlanned(date);
        return made;
    }
    // Asks the application for the plan by its id, so that a check sees the stored values and not
    // those still held by the object a test has saved.
    std::unique_ptr<CookingPlan> load(qint32 id)
    {
        return std::unique_ptr<CookingPlan>(
            qobject_cast<CookingPlan*>(application().GetItem(twItemType::CookingPlan, id)));
    }
    // Table and condition become part of the SQL text and only the values are bound. The condition
    // must not be empty, as WHERE is always added; "1 = 1" counts the whole table.
    int count(const QString& table, const QString& condition, const QVariantList& values = {})
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                          condition,
                      values)
            .toInt();
    }
    // The dates of the plan's calendar rows that are not deleted, in order.
    QList<QDate> occurrences(qint32 id)
    {
        QList<QDate> dates;
        // The recordset is owned here. If none is returned, the loop below is skipped and the list
        // stays empty.
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT date FROM calendar WHERE parent_table = 'cookingplans' AND "
                           "parent_id = ? AND deleted_yn = FALSE ORDER BY date"),
            QVariantList{id}));
        // Fields are counted from 1, so Item(1) is the date, the single column selected. The time
        // of day is dropped.
        for (; rows && !rows->isEOF(); rows->MoveNext())
            dates.append(basServer::toDateTime(rows->Fields()->Item(1)->Value()).date());
        return dates;
    }
    void execute(const QString& statement, const QVariantList& values = {})
    {
        // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only;
        // the calling test is marked as failed but runs on.
        ASSERT_TRUE(database()->ExecuteSQL(statement, values)) << statement.toStdString();
    }
};

// A name of two spaces counts as no name. WriteItem must be raised once for the plan that is saved
// and not at all for a refused one.
TEST_F(CookingPlanTest, APlanNeedsANameAndADayToCookOn)
{
    const struct
    {
        const char* name;
        QDate date;
        qint32 status;
    } cases[] = {
        {"  ", day(5, 14), twErrCookingPlanNoName},
        {"Sunday roast", QDate(), twErrCookingPlanNoDate},
        {"Sunday roast", day(5, 14), twRecordSuccess},
    };
    for (const auto& saved : cases) {
        auto made = plan(QString::fromLatin1(saved.name), saved.date);
        QSignalSpy written(made.get(), &Record::WriteItem);
        EXPECT_EQ(made->Save(), saved.status) << saved.name;
        EXPECT_EQ(written.count(), saved.status == twRecordSuccess ? 1 : 0);
    }
    // The three cases share one database, so a total of one also proves that the two refused saves
    // left no row behind, neither a plan nor a calendar entry.
    EXPECT_EQ(count(QStringLiteral("cookingplans"), QStringLiteral("1 = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("calendar"), QStringLiteral("parent_table = 'cookingplans'")),
              1);
}

TEST_F(CookingPlanTest, TheFirstSaveGivesOneOccurrenceAndAPatternReplacesTheOpenOnes)
{
    auto roast = plan(QStringLiteral("Sunday roast"));
    ASSERT_EQ(roast->Save(), twRecordSuccess);
    const qint32 id = roast->ID();
    EXPECT_EQ(occurrences(id), QList<QDate>{day(5, 14)});
    // A plan counts as recurring once it has its calendar entry, even when that is a single day
    // and no pattern was set.
    EXPECT_TRUE(roast->IsRecurring());
    EXPECT_EQ(basServer::toDateTime(roast->OriginalDate()).date(), day(5, 14));

    // A new name or day alone leaves the calendar as it is.
    roast->setName(QStringLiteral("Roast"));
    // Moving the planned day to 20 May changes neither the calendar row nor the original date,
    // which both stay at 14 May.
    roast->setDatePlanned(day(5, 20));
    ASSERT_EQ(roast->Save(), twRecordSuccess);
    EXPECT_EQ(occurrences(id), QList<QDate>{day(5, 14)});
    EXPECT_EQ(basServer::toDateTime(load(id)->OriginalDate()).date(), day(5, 14));

    // A done occurrence stays; the open ones give way to the pattern's.
    execute(QStringLiteral("UPDATE calendar SET completed_yn = TRUE WHERE parent_id = ? AND "
                           "parent_table = 'cookingplans'"),
            {id});
    // The plan is fetched again after the statement above has marked its row as done, so the
    // pattern is set on an object read from the current rows.
    auto loaded = load(id);
    Scheduler* weekly = loaded->Scheduler();
    weekly->setRecurrenceType(twRecursWeekly);
    weekly->setInterval(1);
    weekly->setDayofWeekMask(twSunday);
    weekly->setPatternStartDate(day(6, 1));
    // Two Sundays counted from Saturday 1 June are 2 and 9 June. With the done 14 May that makes
    // three rows.
    weekly->setOccurrences(2);
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    EXPECT_EQ(occurrences(id), QList<QDate>({day(5, 14), day(6, 2), day(6, 9)}));
    // Saving again with the pattern unchanged must not add the same days a second time.
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    EXPECT_EQ(occurrences(id).size(), 3);
}

TEST_F(CookingPlanTest, AFailedSaveStoresNothingAndCanBeTriedAgain)
{
    // The trigger lets the plan's own row in but aborts its calendar row, so the save fails
    // halfway and has to take the plan's row back.
    execute(QStringLiteral("CREATE TRIGGER refuse_entry BEFORE INSERT ON calendar WHEN "
                           "NEW.parent_table = 'cookingplans' BEGIN SELECT RAISE(ABORT, "
                           "'refused'); END"));
    auto roast = plan(QStringLiteral("Sunday roast"));
    EXPECT_EQ(roast->Save(), twRecordNotInserted);
    // The id has to return to 0 along with the row. The retry below uses the same object, which
    // must be inserted and not treated as an existing plan.
    EXPECT_EQ(roast->ID(), 0);
    EXPECT_FALSE(roast->IsRecurring());
    EXPECT_EQ(count(QStringLiteral("cookingplans"), QStringLiteral("1 = 1")), 0);

    execute(QStringLiteral("DROP TRIGGER refuse_entry"));
    ASSERT_EQ(roast->Save(), twRecordSuccess);
    EXPECT_EQ(occurrences(roast->ID()), QList<QDate>{day(5, 14)});

    // A pattern that gives no day is refused, and the plan's calendar stays.
    Scheduler* none = roast->Scheduler();
    none->setRecurrenceType(twRecursWeekly);
    none->setInterval(1);
    // A mask of 0 names no weekday, so no date can match although two occurrences are asked for.
    // The plan already has a row, hence the result is "not updated" and not "not inserted".
    none->setDayofWeekMask(0);
    none->setPatternStartDate(day(6, 1));
    none->setOccurrences(2);
    EXPECT_EQ(roast->Save(), twRecordNotUpdated);
    EXPECT_EQ(occurrences(roast->ID()), QList<QDate>{day(5, 14)});
}

TEST_F(CookingPlanTest, APlanRemembersTheRecordItWasMadeFrom)
{
    execute(QStringLiteral("INSERT INTO recipes (name) VALUES ('Stew')"));
    // The recipe just inserted has the highest id in the table.
    const qint32 recipeId = database()->GetMax(QStringLiteral("recipes"), QStringLiteral("id"));
    std::unique_ptr<QObject> stew(application().GetItem(twItemType::Recipe, recipeId));

    auto made = plan(QStringLiteral("Stew night"));
    // The source kind and the id are both taken from the record passed in; the test sets neither
    // of them itself.
    made->setParentRecord(stew.get());
    EXPECT_EQ(made->ParentSource(), twCookingPlanSourceRecipe);
    EXPECT_EQ(made->ParentID(), recipeId);
    ASSERT_EQ(made->Save(), twRecordSuccess);

    auto loaded = load(made->ID());
    // The loaded plan was never given a record, so it has to find the recipe from the stored
    // source and id. The cast also checks that the right class comes back.
    auto* source = qobject_cast<Recipe*>(loaded->parentRecord());
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Name(), QStringLiteral("Stew"));

    // A null record clears the source and the id together, so the plan does not keep an id without
    // a kind.
    loaded->setParentRecord(nullptr);
    EXPECT_EQ(loaded->ParentSource(), twCookingPlanSourceNone);
    EXPECT_EQ(loaded->ParentID(), 0);
    EXPECT_EQ(loaded->parentRecord(), nullptr);
}

TEST_F(CookingPlanTest, CategoryNamesFollowTheCachedListAndCompareAsText)
{
    Results* categories = application().Categories();
    ASSERT_TRUE(categories);
    QStringList ids;
    QStringList names;
    // The first two rows are enough, and their order matters: the expected names below follow the
    // list and not the plan's text.
    for (KvADO::Fields* row = categories->GetFirst(); row && ids.size() < 2;
         row = categories->GetNext()) {
        ids.append(Vb::CStr(row->Item(QStringLiteral("id"))->Value()));
        names.append(Vb::CStr(row->Item(QStringLiteral("name"))->Value()));
    }
    // Must be fatal, as the cases index both entries.
    ASSERT_EQ(ids.size(), 2);
    // With ids 1 and 2 in list order, "2,1" still gives the first name before the second. "1, 2"
    // gives the first name alone, because " 2" with its space is not the text "2". An id that is
    // not in the list is passed over, and an empty text gives no names.
    const struct
    {
        QString categories;
        QString names;
    } cases[] = {
        {ids[1] + "," + ids[0], names[0] + ", " + names[1]},
        {ids[0] + ", " + ids[1], names[0]},
        {"999999," + ids[1], names[1]},
        {QString(), QString()},
    };
    auto made = plan(QStringLiteral("Tapas"));
    for (const auto& named : cases) {
        made->setCategories(named.categories);
        EXPECT_EQ(made->GetCategoryNames(), named.names) << named.categories.toStdString();
    }
}

TEST_F(CookingPlanTest, DeletingKeepsDoneOccurrencesMarkedAndRemovesOpenOnes)
{
    auto roast = plan(QStringLiteral("Sunday roast"));
    // The pattern is set before the first save, so the calendar gets 2 and 9 June and no separate
    // entry for the planned 14 May.
    Scheduler* weekly = roast->Scheduler();
    weekly->setRecurrenceType(twRecursWeekly);
    weekly->setInterval(1);
    weekly->setDayofWeekMask(twSunday);
    weekly->setPatternStartDate(day(6, 1));
    weekly->setOccurrences(2);
    ASSERT_EQ(roast->Save(), twRecordSuccess);
    const qint32 id = roast->ID();
    // An invalid QTime makes the limit midnight of 5 June, so 2 June is marked as done and 9 June
    // stays open.
    execute(QStringLiteral("UPDATE calendar SET completed_yn = TRUE WHERE parent_id = ? AND "
                           "parent_table = 'cookingplans' AND date < ?"),
            {id, QDateTime(day(6, 5), QTime())});

    auto loaded = load(id);
    // The name is not asked for when deleting.
    loaded->setName(QString());
    EXPECT_EQ(loaded->Delete(), twRecordSuccess);
    EXPECT_TRUE(loaded->IsDeleted());
    // The plan's row is kept and flagged, not removed.
    EXPECT_EQ(
        count(QStringLiteral("cookingplans"), QStringLiteral("id = ? AND deleted_yn = 1"), {id}),
        1);
    // This count ignores the deleted flag: one row in all means that the open 9 June is really
    // gone from the table. The next count shows that the row left is the done one, now flagged as
    // deleted.
    EXPECT_EQ(count(QStringLiteral("calendar"),
                    QStringLiteral("parent_table = 'cookingplans' AND parent_id = ?"), {id}),
              1);
    EXPECT_EQ(count(QStringLiteral("calendar"),
                    QStringLiteral("parent_table = 'cookingplans' AND parent_id = ? AND "
                                   "completed_yn = 1 AND deleted_yn = 1"),
                    {id}),
              1);
    EXPECT_EQ(plan(QStringLiteral("Never saved"))->Delete(), twRecordNotDeleted);
}

TEST_F(CookingPlanTest, SaveAsCopiesASavedPlanUnderANewName)
{
    auto roast = plan(QStringLiteral("Sunday roast"));
    // There is nothing to copy before the first save, and below, the plan's own name is refused as
    // the new one. Neither attempt may change the id.
    EXPECT_EQ(roast->SaveAs(QStringLiteral("Copy")), twRecordNotInserted);
    ASSERT_EQ(roast->Save(), twRecordSuccess);
    const qint32 first = roast->ID();
    EXPECT_EQ(roast->SaveAs(QStringLiteral("Sunday roast")), twRecordNotInserted);
    EXPECT_EQ(roast->ID(), first);

    // Set but not saved, so that the check on the copy shows that SaveAs takes the object's
    // current values and not those of the stored row.
    roast->setXMLData(QStringLiteral("<plan steps=\"3\"/>"));
    ASSERT_EQ(roast->SaveAs(QStringLiteral("Monday roast")), twRecordSuccess);
    // After SaveAs the same object stands for the copy; the id of the original has to be noted
    // beforehand.
    EXPECT_NE(roast->ID(), first);
    auto copy = load(roast->ID());
    EXPECT_EQ(copy->Name(), QStringLiteral("Monday roast"));
    EXPECT_EQ(copy->XMLData(), QStringLiteral("<plan steps=\"3\"/>"));
    EXPECT_EQ(basServer::toDateTime(copy->DatePlanned()).date(), day(5, 14));
    EXPECT_EQ(copy->PrintTo(0), twErrSuccess);
}

TEST_F(CookingPlanTest, WritesAreAnnouncedByTheirMembersName)
{
    auto made = plan(QStringLiteral("Tapas"));
    // The signal carries the property's name as its first argument, which is compared with the
    // name used to write it.
    QSignalSpy changes(made.get(), &Record::PropertyChange);
    const struct
    {
        const char* property;
        QVariant value;
    } writes[] = {
        {"Categories", QStringLiteral("3,7")},
        {"Rating", 4},
        {"IsFavorite", true},
        {"IsRecurring", true},
        {"Name", QStringLiteral("Tapas night")},
        {"DatePlanned", day(6, 1)},
        {"Template", QStringLiteral("Plan.html")},
        {"Author", QStringLiteral("Ana")},
        {"Source", QStringLiteral("Family")},
        {"WebSite", QStringLiteral("https://example.org")},
        {"Notes", QStringLiteral("Start early")},
        {"Tips", QStringLiteral("Warm the plates")},
        {"XMLData", QStringLiteral("<steps/>")},
    };
    for (const auto& write : writes) {
        changes.clear();
        // setProperty returns false for a name that is not a declared property, so a misspelt row
        // stops the test here.
        ASSERT_TRUE(made->setProperty(write.property, write.value)) << write.property;
        // Fatal, since first() on the next line needs an entry in the list.
        ASSERT_EQ(changes.count(), 1) << write.property;
        EXPECT_EQ(changes.first().first().toString(), QString::fromLatin1(write.property));
        EXPECT_EQ(made->property(write.property), write.value) << write.property;
    }

    // The category is kept and its id written; the source record and the flag raise nothing.
    const qint32 categoryId =
        Vb::CLng(application().Categories()->GetFirst()->Item(QStringLiteral("id"))->Value());
    std::unique_ptr<QObject> category(application().GetItem(twItemType::Category, categoryId));
    changes.clear();
    made->setCategory(qobject_cast<Category*>(category.get()));
    // A category is no source a plan can be made from, so the source stays at none.
    made->setParentRecord(category.get());
    made->setIgnoreDateConflict(true);
    // One signal for the three calls above, the one from setCategory.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first().toString(), QStringLiteral("Category"));
    EXPECT_EQ(made->ParentSource(), twCookingPlanSourceNone);
    ASSERT_EQ(made->Save(), twRecordSuccess);
    // The temporary plan lives to the end of this statement, which keeps the category reached
    // through it usable.
    EXPECT_EQ(load(made->ID())->Category()->ID(), categoryId);
}

TEST_F(CookingPlanTest, ABlankTemplateTakesTheDefaultWhenItsFileExists)
{
    // The file is created empty: it is its presence that counts, not what it holds.
    const QString present = m_fixture.dataFolder() + QStringLiteral("/Cooking plan.html");
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    application().Options()->setDefaultTemplate(twItemType::CookingPlan, present);
    auto made = plan(QStringLiteral("Tapas"));
    ASSERT_EQ(made->Save(), twRecordSuccess);
    // Read from a loaded plan, so the default was stored with the row and not just shown by the
    // saved object.
    EXPECT_EQ(load(made->ID())->Template(), present);
}

} // namespace
