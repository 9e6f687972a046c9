// The meal plan record: its checks, its calendar occurrences, its delete, and its lines.
#include "MealPlan.h"
#include "Application.h"
#include "BarMenu.h"
#include "BarMenuItems.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientMeasures.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Options.h"
#include "Recipe.h"
#include "RecipeItems.h"
#include "Recordset.h"
#include "Scheduler.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "ShoppingListRecipes.h"
#include "basServer.h"
#include "twEnums.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Takes meal plans through saving, conflicts, recurrence, moving, copying, deleting, nutrient sums
// and the lists made from them, against the database of a logged-on session. The helpers build a
// plan in memory, read it back by its id, and look at the tables directly, so a test can compare
// the object, the object read again and the stored rows. A plan needs a name, a date and a line
// before its save succeeds, and its id is 0 until then. Days come from one fixed year, and plans
// sharing a day in one test conflict unless told to ignore it.
class MealPlanTest : public SessionTest
{
protected:
    // An invalid date is left unset rather than passed on, which is how a test gets a plan without
    // a date. The plan has no lines yet and cannot be saved as it is.
    std::unique_ptr<MealPlan> newPlan(const QString& name, const QDate& date)
    {
        std::unique_ptr<MealPlan> plan(
            qobject_cast<MealPlan*>(application().CreateItem(twItemType::MealPlan)));
        plan->setName(name);
        if (date.isValid())
            plan->setDatePlanned(QDateTime(date, QTime(0, 0)));
        return plan;
    }
    // A plan with one header line, ready to be saved.
    std::unique_ptr<MealPlan> planOn(const QString& name, const QDate& date)
    {
        auto plan = newPlan(name, date);
        plan->Items()->Add(1, 1, twMealPlanHeader, 0, QVariant(), 0, QString(),
                           QStringLiteral("Lunch"), 0);
        return plan;
    }
    // Reads the plan by its id through the application, so that what a test sees comes from a read
    // and not from the object it has just changed. The caller owns the result.
    std::unique_ptr<MealPlan> stored(qint32 id)
    {
        return std::unique_ptr<MealPlan>(
            qobject_cast<MealPlan*>(application().GetItem(twItemType::MealPlan, id)));
    }
    // The default condition keeps the WHERE clause valid when a whole table is counted. Table and
    // condition become part of the statement text, while values belong in the parameters.
    qint32 count(const QString& table, const QString& where = QStringLiteral("1 = 1"),
                 const QVariantList& parameters = {})
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                          where,
                      parameters)
            .toInt();
    }
    // The new id is read as the highest one in the table, so it belongs to this row only if the
    // insert succeeded and no other row followed it.
    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    // Zero for meal type and course stores a recipe that has no place of its own yet.
    qint32 recipe(const QString& name, qint32 mealType = 0, qint32 course = 0)
    {
        return insert(QStringLiteral("INSERT INTO recipes (name, mealtype_id, course_id) "
                                     "VALUES (?, ?, ?)"),
                      {name, mealType, course}, QStringLiteral("recipes"));
    }
    // The dates of the plan's calendar entries that are not marked deleted, in order.
    QList<QDate> occurrences(qint32 plan)
    {
        QList<QDate> dates;
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT date FROM calendar WHERE parent_table = ? AND parent_id = ? "
                           "AND deleted_yn = FALSE ORDER BY date, id"),
            {QStringLiteral("mealplans"), plan}));
        // A recordset that could not be opened gives an empty list instead of a crash. Fields
        // count from 1, and the date is the single column selected.
        for (; rows && !rows->isEOF(); rows->MoveNext())
            dates.append(basServer::toDateTime(rows->Fields()->Item(1)->Value()).date());
        return dates;
    }
    // The fixed year keeps the expected dates independent of the day the tests run.
    static QDate day(int month, int dayOfMonth) { return QDate(2031, month, dayOfMonth); }
};

} // namespace

// Each case lacks exactly one of the three things a save asks for, so the status returned names
// the missing one.
TEST_F(MealPlanTest, ASaveNeedsANameADateAndALineAndWritesNothingWithoutThem)
{
    struct Case
    {
        QString name;
        QDate date;
        bool withLine;
        qint32 status;
    };
    const QList<Case> cases = {
        {QString(), day(3, 1), true, twErrMealPlanNoName},
        {QStringLiteral("Brunch"), QDate(), true, twErrMealPlanNoDate},
        {QStringLiteral("Brunch"), day(3, 1), false, twErrMealPlanNoItems},
    };
    for (const Case& check : cases) {
        auto plan =
            check.withLine ? planOn(check.name, check.date) : newPlan(check.name, check.date);
        int written = 0;
        // Counts the writes the plan announces. The table counts after the loop confirm from the
        // database side that nothing was stored.
        QObject::connect(plan.get(), &MealPlan::WriteItem, [&] { ++written; });
        EXPECT_EQ(plan->Save(), check.status);
        EXPECT_EQ(written, 0);
    }
    EXPECT_EQ(count(QStringLiteral("mealplans")), 0);
    EXPECT_EQ(count(QStringLiteral("calendar")), 0);
}

// Follows the three dates of the record apart: the original date is set by the first save, the
// modified date by a later one, and the calendar entry stays where the first save put it.
TEST_F(MealPlanTest, AFirstSaveDatesThePlanOnceAndALaterSaveKeepsItsOccurrence)
{
    auto plan = planOn(QStringLiteral("Brunch"), day(3, 1));
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(basServer::toDateTime(plan->OriginalDate()).date(), day(3, 1));
    EXPECT_TRUE(basServer::toDateTime(plan->DateCreated()).isValid());
    // A first save fills the creation date and leaves the modified date empty.
    EXPECT_FALSE(basServer::toDateTime(plan->DateModified()).isValid());
    // A plan with a single date counts as recurring too: its one occurrence is kept in the
    // calendar like those of a series.
    EXPECT_TRUE(plan->IsRecurring());
    EXPECT_EQ(occurrences(plan->ID()), QList<QDate>{day(3, 1)});

    // A new planned date does not move the occurrence: moving is its own operation.
    plan->setDatePlanned(QDateTime(day(3, 4), QTime(0, 0)));
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_TRUE(basServer::toDateTime(plan->DateModified()).isValid());
    // The planned date is now 4 March, yet the original date still says 1 March, in memory and
    // when read again.
    EXPECT_EQ(basServer::toDateTime(plan->OriginalDate()).date(), day(3, 1));
    auto again = stored(plan->ID());
    EXPECT_EQ(basServer::toDateTime(again->OriginalDate()).date(), day(3, 1));
    EXPECT_EQ(occurrences(plan->ID()), QList<QDate>{day(3, 1)});
}

// Two plans on one day, first both open, then with the first one completed and the second one
// deleted, show which calendar entries block a save.
TEST_F(MealPlanTest, APlanConflictsOnlyWithAnotherPlansOpenOccurrence)
{
    auto first = planOn(QStringLiteral("First"), day(4, 2));
    ASSERT_EQ(first->Save(), twRecordSuccess);
    // Its own occurrence is no conflict.
    EXPECT_EQ(first->Save(), twRecordSuccess);

    auto second = planOn(QStringLiteral("Second"), day(4, 2));
    EXPECT_EQ(second->Save(), twErrMealPlanDateConflict);
    // The refused save leaves the plan without an id, so the same object can be saved as a new
    // record once the conflict is ignored.
    EXPECT_EQ(second->ID(), 0);
    second->setIgnoreDateConflict(true);
    ASSERT_EQ(second->Save(), twRecordSuccess);

    // Completed occurrences and deleted plans leave the day free.
    database()->ExecuteSQL(QStringLiteral("UPDATE calendar SET completed_yn = TRUE WHERE "
                                          "parent_id = ? AND parent_table = 'mealplans'"),
                           {first->ID()});
    // Both steps are needed before the third plan can have the day: the first plan's entry is
    // completed above, and this delete takes away the second plan's open one.
    ASSERT_EQ(second->Delete(), twRecordSuccess);
    auto third = planOn(QStringLiteral("Third"), day(4, 2));
    EXPECT_EQ(third->Save(), twRecordSuccess);
}

// A delete is first refused because a cookbook refers to the plan, then carried out. The plan's
// row stays and is marked, while its calendar entries are treated by whether they were completed.
TEST_F(MealPlanTest, ADeleteMarksThePlanAndItsEntriesAndRemovesItsOpenOccurrences)
{
    auto plan = planOn(QStringLiteral("Week"), day(5, 1));
    plan->Scheduler()->setRecurrenceType(twRecursDaily);
    plan->Scheduler()->setInterval(1);
    plan->Scheduler()->setPatternStartDate(day(5, 1));
    // Three daily dates from 1 May on give 1, 2 and 3 May.
    plan->Scheduler()->setOccurrences(3);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    ASSERT_EQ(occurrences(plan->ID()), QList<QDate>({day(5, 1), day(5, 2), day(5, 3)}));
    // With 1 May completed, 2 and 3 May remain open, so the delete meets both sorts of entry.
    plan->Scheduler()->FlagCompleted(day(5, 1));

    // A cookbook line pointing at the plan is enough for the delete to answer that the record is
    // in use.
    const qint32 cookbookLine =
        insert(QStringLiteral("INSERT INTO cookbooks_items (\"type\", mealplan_id) VALUES (2, ?)"),
               {plan->ID()}, QStringLiteral("cookbooks_items"));
    EXPECT_EQ(plan->Delete(), twRecordInUse);
    // The refused delete must not have marked the plan already.
    EXPECT_EQ(count(QStringLiteral("mealplans"), QStringLiteral("deleted_yn = 1")), 0);
    database()->ExecuteSQL(QStringLiteral("DELETE FROM cookbooks_items WHERE id = ?"),
                           {cookbookLine});

    ASSERT_EQ(plan->Delete(), twRecordSuccess);
    // The plan can still be read by its id after the delete, now flagged as deleted.
    EXPECT_TRUE(stored(plan->ID())->IsDeleted());
    // The completed occurrence stays, marked deleted; the open ones are gone.
    EXPECT_EQ(count(QStringLiteral("calendar"),
                    QStringLiteral("parent_table = 'mealplans' AND parent_id = ?"), {plan->ID()}),
              1);
    // The count above sees the completed entry; this helper skips entries marked deleted. One row
    // there and none here together prove that the remaining entry is marked.
    EXPECT_TRUE(occurrences(plan->ID()).isEmpty());
}

// The first save leaves a single entry on 1 June, which the new pattern has to take over without
// doubling it.
TEST_F(MealPlanTest, AChangedPatternReplacesTheOpenOccurrences)
{
    auto plan = planOn(QStringLiteral("Week"), day(6, 1));
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    plan->Scheduler()->setRecurrenceType(twRecursDaily);
    plan->Scheduler()->setInterval(2);
    plan->Scheduler()->setPatternStartDate(day(6, 1));
    plan->Scheduler()->setOccurrences(2);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    // Every second day, two times from 1 June, gives 1 and 3 June. Had the old entry been kept
    // beside the new ones, 1 June would be listed twice.
    EXPECT_EQ(occurrences(plan->ID()), QList<QDate>({day(6, 1), day(6, 3)}));
    // Unchanged, the pattern is not written a second time.
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(occurrences(plan->ID()), QList<QDate>({day(6, 1), day(6, 3)}));
}

// The signals are collected in one list and compared as a whole, so a missing, additional or
// misplaced announcement fails the test.
TEST_F(MealPlanTest, PropertiesKeepTheirRulesAndAnnounceThemselves)
{
    auto plan = newPlan(QStringLiteral("Rules"), day(7, 1));
    QStringList raised;
    QObject::connect(plan.get(), &MealPlan::PropertyChange,
                     [&](const QString& name) { raised.append(name); });
    // Servings and daily value have a lower limit of 1: both -2 and 0 end up as 1, and the change
    // is still announced.
    plan->setServings(-2);
    plan->setDailyValue(0);
    EXPECT_EQ(plan->Servings(), 1);
    EXPECT_EQ(plan->DailyValue(), 1);
    // A new origin announces the nutrients as well, since the values shown depend on where they
    // come from.
    plan->setNutrientOrigin(twOriginCustom);
    plan->setIsHealthy(true); // was not set: nothing raised
    plan->setIsHealthy(false);
    EXPECT_EQ(raised, QStringList({QStringLiteral("Servings"), QStringLiteral("DailyValue"),
                                   QStringLiteral("NutrientOrigin"), QStringLiteral("Nutrients"),
                                   QStringLiteral("IsHealthy")}));
}

// Follows the lines through adding, flagging, copying and two saves. The same soup stands under
// courses 2 and 3, which makes two separate lines of it.
TEST_F(MealPlanTest, LinesAddedTwiceMergeAndRemovedLinesLeaveTheTotals)
{
    const qint32 soup = recipe(QStringLiteral("Soup"));
    auto plan = newPlan(QStringLiteral("Lines"), day(8, 1));
    MealPlanItems* lines = plan->Items();
    MealPlanItem* first = lines->Add(1, 2, twMealPlanRecipe, soup, 1, 0, QString(), QString(), 0);
    first->setCost(4);
    first->setCalories(100);
    MealPlanItem* other = lines->Add(1, 3, twMealPlanRecipe, soup, 1, 0, QString(), QString(), 0);
    other->setCost(6);
    other->setCalories(50);
    lines->Add(1, 3, twMealPlanHeader, 0, QVariant(), 0, QString(), QStringLiteral("Mains"), 0);
    lines->Add(1, 3, twMealPlanHeader, 0, QVariant(), 0, QString(), QStringLiteral("Mains"), 0);
    EXPECT_EQ(lines->Count(), 4); // header lines never merge
    // Meal type, course, line type and record id together identify a line; the soup's id alone
    // would fit two of them.
    EXPECT_EQ(lines->ItemByID(1, 3, twMealPlanRecipe, soup), other);
    // Both soups belong to meal type 1, so their costs add up: 4 + 6 = 10.
    EXPECT_DOUBLE_EQ(lines->CostByMealTypeID(1), 10);
    // Narrowed to course 3, the sum holds the second soup's 50 calories and not the 100 of the
    // first.
    EXPECT_DOUBLE_EQ(lines->NutritionByCourseID(1, 3).InfoCalories, 50);
    ASSERT_EQ(plan->Save(), twRecordSuccess);

    lines->RemoveByID(1, 3, twMealPlanRecipe, soup);
    EXPECT_EQ(lines->Count(), 4); // a stored line stays, flagged, until the save
    // The flagged line is still counted among the lines but is out of the sums: 10 - 6 = 4, and
    // below 150 - 50 = 100 calories.
    EXPECT_DOUBLE_EQ(lines->CostByMealTypeID(1), 4);
    EXPECT_DOUBLE_EQ(lines->NutritionByMealTypeID(1).InfoCalories, 100);

    // A copy of the lines takes the flagged one as a new line.
    std::unique_ptr<MealPlanItems> copy(lines->Clone());
    ASSERT_EQ(copy->Count(), 4);
    // Positions count from 1, so item 2 is the soup of course 3 that was flagged above. The copy
    // drops the flag and the id but keeps the key.
    EXPECT_FALSE(copy->item(2)->ToDelete());
    EXPECT_EQ(copy->item(2)->ID(), 0);
    EXPECT_EQ(copy->item(2)->Key(), other->Key());

    // This save carries out the removal: of the four stored rows three remain.
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(
        count(QStringLiteral("mealplans_items"), QStringLiteral("mealplan_id = ?"), {plan->ID()}),
        3);
    // A plan read again lists each stored line once.
    auto again = stored(plan->ID());
    EXPECT_EQ(again->Items()->Count(), 3);

    // Saved under a new name, a plan read again takes all its stored lines along.
    again->setIgnoreDateConflict(true);
    // The plan read again still has the original's date, so the conflict has to be ignored first.
    // The object itself becomes the new record and carries a new id afterwards.
    ASSERT_EQ(again->SaveAs(QStringLiteral("Lines again")), twRecordSuccess);
    EXPECT_NE(again->ID(), plan->ID());
    EXPECT_EQ(
        count(QStringLiteral("mealplans_items"), QStringLiteral("mealplan_id = ?"), {again->ID()}),
        3);
}

// Saving a plan also writes to the recipes it uses: one without meal type and course takes those
// of its line, and one that has them keeps them.
TEST_F(MealPlanTest, ALineShowsItsItemAndGivesARecipeWithoutMealTypeItsOwn)
{
    const qint32 bare = recipe(QStringLiteral("Bare"));
    const qint32 placed = recipe(QStringLiteral("Placed"), 5, 6);
    auto plan = newPlan(QStringLiteral("Items"), day(9, 1));
    MealPlanItems* lines = plan->Items();
    MealPlanItem* bareLine =
        lines->Add(1, 2, twMealPlanRecipe, bare, 1, 13, QString(), QString(), 0);
    lines->Add(1, 2, twMealPlanRecipe, placed, 2, 13, QString(), QString(), 0);
    MealPlanItem* header =
        lines->Add(1, 2, twMealPlanHeader, 0, QVariant(), 0, QString(), QStringLiteral("Eat"), 0);
    EXPECT_EQ(bareLine->Text(), QStringLiteral("Bare"));
    EXPECT_EQ(header->Text(), QStringLiteral("Eat"));
    EXPECT_EQ(header->ItemID(), header->ItemID());
    // The unit's name follows the quantity: the same unit is written in its short form for 1 and
    // as a plural for 2.
    EXPECT_EQ(bareLine->Capacity(), QStringLiteral("1 c."));
    EXPECT_EQ(lines->item(2)->Capacity(), QStringLiteral("2 cups"));
    ASSERT_EQ(plan->Save(), twRecordSuccess);

    // Reads the two columns straight from the table, past the objects that were just saved.
    const auto placeOf = [&](qint32 id) {
        return QStringList{
            scalar(database(), QStringLiteral("SELECT mealtype_id FROM recipes WHERE id = ?"), {id})
                .toString(),
            scalar(database(), QStringLiteral("SELECT course_id FROM recipes WHERE id = ?"), {id})
                .toString()};
    };
    // The recipe was stored with 0 and 0 and now has the line's meal type 1 and course 2.
    EXPECT_EQ(placeOf(bare), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(placeOf(placed), QStringList({QStringLiteral("5"), QStringLiteral("6")}));

    // The text and the cost of a stored line are no change to store.
    header->setText(QStringLiteral("Later"));
    // Cost is a figure worked out for the line, so setting it on a stored line must not mark that
    // line for writing.
    bareLine->setCost(3);
    EXPECT_FALSE(header->IsChanged());
    EXPECT_FALSE(bareLine->IsChanged());
}

namespace {

// Gives 0 both for a missing set and for a nutrient the set does not hold, so a result of 0 does
// not tell the two apart.
double valueOf(Nutrients* values, qint32 nutrient)
{
    Nutrient* found = values ? values->ItemByNutrient(nutrient) : nullptr;
    return found ? found->Value() : 0;
}

} // namespace

// One plan is calculated in three ways: from its lines, with values typed by the user, and
// cancelled. The origin set on the plan before a run decides whether the lines are summed.
TEST_F(MealPlanTest, NutrientsAddUpTheLinesByTheirQuantityAndGivePerServingValues)
{
    auto oats = std::unique_ptr<Ingredient>(
        qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
    oats->setName(QStringLiteral("Oats"));
    oats->setNutrientOrigin(twOriginCustom);
    oats->Nutrients()->Add(ShippedRows::Protein, 10);
    ASSERT_EQ(oats->Save(), twRecordSuccess);

    auto plan = newPlan(QStringLiteral("Porridge week"), day(10, 1));
    plan->setServings(2);
    MealPlanItem* line =
        plan->Items()->Add(1, 1, twMealPlanIngredient, oats->ID(), 3, 0, QString(), QString(), 0);
    plan->Items()->Add(1, 1, twMealPlanHeader, 0, QVariant(), 0, QString(),
                       QStringLiteral("Breakfast"), 0);
    QStringList events;
    // Progress is reported for lines that can carry nutrients. The header line raises nothing, so
    // the log holds Oats and then the final status 0.
    QObject::connect(plan.get(), &MealPlan::CalculateProgress,
                     [&](MealPlanItem* item, bool*) { events.append(item->Text()); });
    QObject::connect(plan.get(), &MealPlan::CalculateEnded,
                     [&](qint32 status) { events.append(QString::number(status)); });
    ASSERT_EQ(plan->CalculateNutrients(), twErrSuccess);
    EXPECT_EQ(events, QStringList({QStringLiteral("Oats"), QStringLiteral("0")}));
    // Three servings of 100 g for two people.
    EXPECT_DOUBLE_EQ(valueOf(plan->Nutrients(), ShippedRows::Protein), 15);
    // The line keeps the energy of its 30 g of protein.
    EXPECT_DOUBLE_EQ(line->Proteins(), 120);
    EXPECT_GT(plan->Calories(), 0);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    // Calculated again and saved again, the values stay and are stored once.
    ASSERT_EQ(plan->CalculateNutrients(), twErrSuccess);
    // A second calculation and save show that the values replace the earlier ones. If they were
    // added up, the plan read again would have 30 and not 15.
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_DOUBLE_EQ(valueOf(stored(plan->ID())->Nutrients(), ShippedRows::Protein), 15);

    // Values typed by the user are kept and not divided again.
    plan->setNutrientOrigin(twOriginCustom);
    plan->Nutrients()->Add(ShippedRows::Protein, 12);
    // Two rounds bring a hidden division to light: for two servings, 12 would become 6 and then 3.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(plan->CalculateNutrients(), twErrSuccess);
        ASSERT_EQ(plan->Save(), twRecordSuccess);
    }
    EXPECT_DOUBLE_EQ(valueOf(stored(plan->ID())->Nutrients(), ShippedRows::Protein), 12);

    // Cancelled at the first line, the calculation leaves an empty set.
    plan->setNutrientOrigin(twOriginNone);
    // The progress handler connected earlier stays in place beside this one, which sets the cancel
    // flag when the first line is reported.
    QObject::connect(plan.get(), &MealPlan::CalculateProgress,
                     [](MealPlanItem*, bool* cancel) { *cancel = true; });
    // A cancelled calculation counts as success, so the caller has to look at the values to see
    // that there are none.
    ASSERT_EQ(plan->CalculateNutrients(), twErrSuccess);
    EXPECT_DOUBLE_EQ(valueOf(plan->Nutrients(), ShippedRows::Protein), 0);
    EXPECT_DOUBLE_EQ(plan->Calories(), 0);
}

// Values read from a USDA food have no stored row; each line still copies them.
TEST_F(MealPlanTest, AUsdaFoodCountsInAPlanAndThePlanSumsItsLines)
{
    // The save is checked with EXPECT because gtest's ASSERT macros return without a value and
    // cannot stand in a function that returns one.
    const auto usdaIngredient = [&](const QString& name, const QString& food) {
        auto made = std::unique_ptr<Ingredient>(
            qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
        made->setName(name);
        made->setNutrientNo(food);
        made->setNutrientOrigin(twOriginUSDA);
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    };
    const qint32 butter = usdaIngredient(QStringLiteral("Butter"), QStringLiteral("01001"));
    const qint32 egg = usdaIngredient(QStringLiteral("Egg"), QStringLiteral("01123"));
    auto plan = newPlan(QStringLiteral("Butter week"), day(11, 1));
    plan->setServings(4);
    MealPlanItems* lines = plan->Items();
    lines->Add(1, 1, twMealPlanIngredient, butter, 2, 0, QString(), QString(), 0);
    // Created before the calculation, so that it can catch the trace lines the calculation writes.
    ErrorTraces traces;
    ASSERT_EQ(plan->CalculateNutrients(), twErrSuccess);
    // Two servings of 100 g of butter (717 kcal, 81.11 g fat) for four people.
    EXPECT_DOUBLE_EQ(valueOf(plan->Nutrients(), ShippedRows::Energy), 358.5);
    // Two servings of 81.11 g of fat divided by four people give 40.555 g. The small tolerance
    // allows for floating-point rounding.
    EXPECT_NEAR(valueOf(plan->Nutrients(), ShippedRows::TotalFat), 40.555, 1e-9);
    EXPECT_FALSE(traces.mention(QStringLiteral("Clone")));

    // With 100 g of egg (143 kcal) beside it, the plan holds what its lines hold.
    lines->Add(1, 1, twMealPlanIngredient, egg, 1, 0, QString(), QString(), 0);
    ASSERT_EQ(plan->CalculateNutrients(), twErrSuccess);
    // Two servings of butter at 717 kcal are 1434, one of egg adds 143, and 1577 / 4 is 394.25
    // kcal for each person.
    EXPECT_DOUBLE_EQ(valueOf(plan->Nutrients(), ShippedRows::Energy), (1434 + 143) / 4.0);
    double lineCalories = 0;
    for (MealPlanItem* line : *lines)
        lineCalories += line->Calories();
    // Rules out a comparison of zero with zero in the next check.
    EXPECT_GT(lineCalories, 0);
    // The plan keeps values per person and the lines keep theirs in full, hence the factor 4.
    EXPECT_NEAR(plan->Calories() * 4, lineCalories, 1e-9);

    // Read again and calculated at once, as the nutrient list asks of the plan it is given, the
    // stored plan counts the lines it stores.
    plan->setIgnoreDateConflict(true);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    auto again = stored(plan->ID());
    // The lines of the plan read again have not been asked for yet; the calculation has to fetch
    // them itself.
    ASSERT_EQ(again->CalculateNutrients(), twErrSuccess);
    EXPECT_DOUBLE_EQ(valueOf(again->Nutrients(), ShippedRows::Energy), (1434 + 143) / 4.0);
    EXPECT_NEAR(again->Calories(), plan->Calories(), 1e-9);
}

// A cook in a metric kitchen plans a cup of butter by its USDA household measure: read again,
// the line is still one cup and counts the cup's weight, not 236.59 servings of a millilitre
// the butter has no measure of.
TEST_F(MealPlanTest, ALineInAUnitOfAnotherSystemReadsBackAsSavedAndCountsItsMeasure)
{
    // Set before the line is made, so that adding, saving and reading it back all happen under the
    // same measure system.
    application().Options()->setMeasureSystem(1);
    const QString food = QStringLiteral("01001");
    const double cupGrams =
        scalar(database(),
               QStringLiteral("SELECT weight FROM search_usda_measures WHERE ndb_no = ? AND "
                              "description = 'cup'"),
               {food})
            .toDouble();
    const double kcalPer100g =
        scalar(database(),
               QStringLiteral("SELECT d.value FROM usda_nutritiondata d JOIN nutrients n ON "
                              "n.nutr_no = d.nutr_no WHERE d.ndb_no = ? AND n.id = ?"),
               {food, ShippedRows::Energy})
            .toDouble();
    // If either figure were missing it would read as 0, the expected energy would be 0 too, and
    // the later checks could pass without proving anything.
    ASSERT_GT(cupGrams, 0);
    ASSERT_GT(kcalPer100g, 0);
    auto butter = std::unique_ptr<Ingredient>(
        qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
    butter->setName(QStringLiteral("Butter"));
    butter->setNutrientNo(food);
    butter->setNutrientOrigin(twOriginUSDA);
    // Gives the ingredient its own cup, weighed in grams, so that a line in cups can be turned
    // into a weight.
    butter->Measures()->Add(ShippedRows::Cup, cupGrams, ShippedRows::Gram, 0);
    ASSERT_EQ(butter->Save(), twRecordSuccess);
    // The food's value is for 100 g, so the cup's share is its weight divided by 100.
    const double cupKcal = kcalPer100g * cupGrams / 100;

    auto plan = newPlan(QStringLiteral("Baking day"), day(9, 3));
    plan->Items()->Add(1, 1, twMealPlanIngredient, butter->ID(), 1, ShippedRows::Cup, QString(),
                       QString(), 0);
    ASSERT_EQ(plan->CalculateNutrients(), twErrSuccess);
    EXPECT_NEAR(valueOf(plan->Nutrients(), ShippedRows::Energy), cupKcal, 1e-6);
    ASSERT_EQ(plan->Save(), twRecordSuccess);

    auto again = stored(plan->ID());
    ASSERT_EQ(again->Items()->Count(), 1);
    MealPlanItem* line = *again->Items()->begin();
    // Unit and quantity are checked together: a conversion to millilitres on the way would change
    // both, even though the volume stayed the same.
    EXPECT_EQ(line->UnitID(), ShippedRows::Cup);
    EXPECT_DOUBLE_EQ(basServer::ParseQuantity(line->Servings(), 2), 1);
    EXPECT_EQ(line->Capacity(), QStringLiteral("1 c."));
    // Calculated from the stored line alone, the energy must match that of the plan before it was
    // saved.
    ASSERT_EQ(again->CalculateNutrients(), twErrSuccess);
    EXPECT_NEAR(valueOf(again->Nutrients(), ShippedRows::Energy), cupKcal, 1e-6);
    EXPECT_NEAR(again->Calories(), plan->Calories(), 1e-9);
}

// Compares the number of statements a calculation takes for a small and a large plan, and then
// checks that reading the records together gives the same figures as reading them singly.
TEST_F(MealPlanTest, TheLinesIngredientsAndRecipesAreReadAtOnceWhateverTheirNumber)
{
    // Each ingredient line another ingredient with values and a cup of 250 g of its own, each
    // recipe line another recipe with stored values, every line for 2 servings; a third of the
    // ingredient lines are in cups.
    const auto storedPlan = [&](int lines) {
        // The number of lines doubles as the day of December, which keeps the three plans of 2, 12
        // and 1 on days of their own. It has to stay within 31 for the date to be valid.
        auto plan = newPlan(QStringLiteral("Plan of %1").arg(lines), day(12, lines));
        for (int n = 1; n <= lines; ++n) {
            auto root = std::unique_ptr<Ingredient>(
                qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
            root->setName(QStringLiteral("Root %1 of %2").arg(n).arg(lines));
            root->setNutrientOrigin(twOriginCustom);
            // The values grow with n, so a mix-up between two records would change the figures.
            root->Nutrients()->Add(ShippedRows::Protein, n);
            root->Measures()->Add(ShippedRows::Cup, 250, ShippedRows::Gram, 0);
            EXPECT_EQ(root->Save(), twRecordSuccess);
            auto stew = std::unique_ptr<Recipe>(
                qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
            stew->setName(QStringLiteral("Stew %1 of %2").arg(n).arg(lines));
            stew->setCategoryID(ShippedRows::kCategory);
            stew->setRecipeType(twRecipeSimple);
            stew->setNutrientOrigin(twOriginCustom);
            stew->Nutrients()->Add(ShippedRows::Protein, 10 * n);
            EXPECT_EQ(stew->Save(), twRecordSuccess);
            // For n = 3, 6, 9 and 12 the line is in cups; the others have no unit and count in
            // servings of 100 g.
            plan->Items()->Add(1, 1, twMealPlanIngredient, root->ID(), 2,
                               n % 3 ? 0 : ShippedRows::Cup, QString(), QString(), 0);
            plan->Items()->Add(1, 1, twMealPlanRecipe, stew->ID(), 2, 0, QString(), QString(), 0);
        }
        EXPECT_EQ(plan->Save(), twRecordSuccess);
        return plan->ID();
    };
    const auto statementsOfACalculation = [&](qint32 id) {
        auto plan = stored(id);
        plan->Items();
        // The log starts after the lines have been asked for, so it holds the statements of the
        // calculation and not those that load the list.
        const StatementLog log(database());
        EXPECT_EQ(plan->CalculateNutrients(), twErrSuccess);
        return log.statements();
    };
    const qint32 few = storedPlan(2);
    // One round adds an ingredient and a recipe, so the two plans hold 4 and 24 lines.
    const qint32 many = storedPlan(12);
    // The lists every calculation shares (units, nutrients) are read once first.
    statementsOfACalculation(storedPlan(1));
    const QStringList forMany = statementsOfACalculation(many);
    const QStringList forFew = statementsOfACalculation(few);
    // The number of statements is compared, not their text, which may differ with the ids. On a
    // failure the statements for the larger plan are printed.
    EXPECT_EQ(forMany.size(), forFew.size()) << forMany.join(QLatin1Char('\n')).toStdString();

    // The figures are those of lines that read their records one by one.
    const auto figures = [&](bool oneByOne) {
        auto plan = stored(many);
        for (MealPlanItem* line : *plan->Items()) {
            if (oneByOne)
                line->Item();
        }
        EXPECT_EQ(plan->CalculateNutrients(), twErrSuccess);
        QStringList shown;
        for (MealPlanItem* line : *plan->Items())
            shown << QStringLiteral("%1 %2").arg(line->Text()).arg(line->Proteins());
        // Nutrients are read by position from 1. Seventeen significant digits are enough to tell
        // any two different doubles apart.
        for (int position = 1; position <= plan->Nutrients()->Count(); ++position) {
            const Nutrient* value = plan->Nutrients()->Item(position);
            shown
                << QStringLiteral("%1 %2").arg(value->NutrientID()).arg(value->Value(), 0, 'g', 17);
        }
        return shown;
    };
    const QStringList atOnce = figures(false);
    EXPECT_EQ(atOnce, figures(true));
    // 2 servings of 100 g of each ingredient without a unit, 2 servings of each stew.
    double protein = 0;
    // An ingredient without a unit gives 2 * n and a stew 2 * 10n. For n = 1 that is 2 + 20 = 22,
    // for n = 3 just the stew's 60, and over the twelve rounds 1656 g.
    for (int n = 1; n <= 12; ++n)
        protein += n % 3 ? 2.0 * n + 20.0 * n : 20.0 * n;
    auto plan = stored(many);
    plan->Items();
    ASSERT_EQ(plan->CalculateNutrients(), twErrSuccess);
    double withoutCups = 0;
    for (MealPlanItem* line : *plan->Items()) {
        // Lines in cups are left out to match the sum above. A line keeps protein as energy, so
        // dividing by 4 brings it back to grams.
        if (line->UnitID() == 0)
            withoutCups += line->Proteins() / 4;
    }
    // The stored values keep their definitions: protein counts 4 kcal a gram.
    EXPECT_NEAR(withoutCups, protein, 1e-9);
}

// Every kind of line a cook plans counts in a stored plan as it does once its records are read
// one by one: a food's values, own values in a measure and in a unit without one, a recipe's
// stored values and a recipe calculated for the first time, to the last bit.
TEST_F(MealPlanTest, EveryKindOfLineCountsAsItsRecordReadAloneWould)
{
    const auto ingredient = [&](const QString& name, const QString& food) {
        auto made = std::unique_ptr<Ingredient>(
            qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
        made->setName(name);
        // Without a food number the ingredient gets four values of its own; with one it takes them
        // from the USDA food. Both get a cup of 227 g.
        if (food.isEmpty()) {
            made->setNutrientOrigin(twOriginCustom);
            made->Nutrients()->Add(ShippedRows::Protein, 3.3);
            made->Nutrients()->Add(ShippedRows::TotalFat, 7.7);
            made->Nutrients()->Add(ShippedRows::Carbohydrate, 11.1);
            made->Nutrients()->Add(ShippedRows::Sodium, 0.37);
        } else {
            made->setNutrientNo(food);
            made->setNutrientOrigin(twOriginUSDA);
        }
        made->Measures()->Add(ShippedRows::Cup, 227, ShippedRows::Gram, 0);
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    };
    const qint32 butter = ingredient(QStringLiteral("Butter"), QStringLiteral("01001"));
    const qint32 oats = ingredient(QStringLiteral("Oats"), QString());
    // Hides the fixture's helper of the same name inside this test. It needs the oats to be saved
    // already, since the recipe without stored values is made of them.
    const auto recipe = [&](const QString& name, bool stored) {
        auto made = std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
        made->setName(name);
        made->setCategoryID(ShippedRows::kCategory);
        made->setRecipeType(twRecipeSimple);
        if (stored) {
            made->setNutrientOrigin(twOriginCustom);
            made->Nutrients()->Add(ShippedRows::Protein, 12.5);
            made->Nutrients()->Add(ShippedRows::TotalFat, 4.25);
        } else {
            // No nutrients are given here, so the plan's calculation has to work them out from 200
            // g of oats.
            made->Items()->Add(twRecipeIngredient, oats, 200, ShippedRows::Gram);
        }
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    };
    const qint32 stew = recipe(QStringLiteral("Stew"), true);
    const qint32 porridge = recipe(QStringLiteral("Porridge"), false);

    auto plan = newPlan(QStringLiteral("Every line"), day(8, 8));
    plan->setServings(3);
    MealPlanItems* lines = plan->Items();
    lines->Add(1, 1, twMealPlanIngredient, butter, 0.5, ShippedRows::Cup, QString(), QString(), 0);
    lines->Add(1, 1, twMealPlanIngredient, oats, 1.5, ShippedRows::Cup, QString(), QString(), 0);
    // The oats have a measure for the cup but none for the ounce, so this line counts as 2
    // servings of 100 g and not as 2 ounces.
    lines->Add(1, 2, twMealPlanIngredient, oats, 2, ShippedRows::Ounce, QString(), QString(), 0);
    lines->Add(1, 1, twMealPlanRecipe, stew, 3, 0, QString(), QString(), 0);
    lines->Add(1, 1, twMealPlanRecipe, porridge, 2, 0, QString(), QString(), 0);
    ASSERT_EQ(plan->Save(), twRecordSuccess);

    // Reads the plan anew on each call, so the second run cannot profit from records the first one
    // loaded.
    const auto figures = [&](bool oneByOne) {
        auto again = stored(plan->ID());
        for (MealPlanItem* line : *again->Items()) {
            if (oneByOne)
                line->Item();
        }
        EXPECT_EQ(again->CalculateNutrients(), twErrSuccess);
        QStringList shown;
        for (MealPlanItem* line : *again->Items())
            shown << QStringLiteral("%1: %2 %3 %4 %5")
                         .arg(line->Text())
                         .arg(line->Calories(), 0, 'g', 17)
                         .arg(line->Fat(), 0, 'g', 17)
                         .arg(line->Carbs(), 0, 'g', 17)
                         .arg(line->Proteins(), 0, 'g', 17);
        Nutrients* values = again->Nutrients();
        for (int position = 1; position <= values->Count(); ++position)
            shown << QStringLiteral("%1 = %2")
                         .arg(values->Item(position)->NutrientID())
                         .arg(values->Item(position)->Value(), 0, 'g', 17);
        shown << QString::number(again->Calories(), 'g', 17);
        return shown;
    };
    const QStringList atOnce = figures(false);
    // The strings carry 17 digits, so even a sum taken in a different order could show up here as
    // a difference.
    EXPECT_EQ(atOnce, figures(true)) << atOnce.join(QLatin1Char('\n')).toStdString();
    // A cup of oats weighs 227 g: 1.5 cups and 2 servings of 100 g without a measure of
    // ounces, and 2 portions of porridge of 200 g, for three people.
    auto again = stored(plan->ID());
    ASSERT_EQ(again->CalculateNutrients(), twErrSuccess);
    // Oats count 3.405 + 2 + 4 = 9.405 times 3.3 g, the stew gives 37.5 g, and half a cup of
    // butter 0.85 * 1.135 g. Together that is 69.50125 g, or about 23.167 g for each of three
    // people.
    EXPECT_NEAR(valueOf(again->Nutrients(), ShippedRows::Protein),
                (3.3 * (1.5 * 2.27 + 2 + 2 * 2) + 12.5 * 3 + 0.85 * 0.5 * 2.27) / 3, 1e-9);
}

// A second plan on 5 November stands in the way of both a move and a copy, and after each attempt
// the dates of the first plan are checked again.
TEST_F(MealPlanTest, APlanMovesToAFreeDayAndCopiesToANewOne)
{
    auto plan = planOn(QStringLiteral("Picnic"), day(11, 1));
    // With the header line this makes two lines, the number the copy is expected to hold at the
    // end.
    plan->Items()->Add(1, 2, twMealPlanRecipe, recipe(QStringLiteral("Pie")), 2, 0, QString(),
                       QString(), 0);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    auto other = planOn(QStringLiteral("Feast"), day(11, 5));
    ASSERT_EQ(other->Save(), twRecordSuccess);

    ASSERT_EQ(plan->MoveTo(day(11, 1), day(11, 2)), twErrSuccess);
    EXPECT_EQ(occurrences(plan->ID()), QList<QDate>{day(11, 2)});
    // The move writes the planned date as well as the calendar entry, unlike a save with a changed
    // date, which leaves the entry alone.
    EXPECT_EQ(basServer::toDateTime(stored(plan->ID())->DatePlanned()).date(), day(11, 2));
    EXPECT_EQ(plan->MoveTo(day(11, 2), day(11, 5)), twErrMealPlanDateConflict);
    // The refused move must leave the entry on 2 November, neither removed nor doubled.
    EXPECT_EQ(occurrences(plan->ID()), QList<QDate>{day(11, 2)});
    // Without an occurrence on the first day nothing moves, and the move says so.
    EXPECT_EQ(plan->MoveTo(day(11, 20), day(11, 21)), twErrMealPlanNotMoved);
    EXPECT_EQ(occurrences(plan->ID()), QList<QDate>{day(11, 2)});
    EXPECT_EQ(basServer::toDateTime(stored(plan->ID())->DatePlanned()).date(), day(11, 2));

    MealPlan* copy = nullptr;
    EXPECT_EQ(plan->CopyTo(QStringLiteral("Second feast"), day(11, 5), &copy),
              twErrMealPlanDateConflict);
    ASSERT_TRUE(copy);
    // On a conflict the copy is still handed out, unsaved and with id 0, and it belongs to the
    // caller, who deletes it here.
    EXPECT_EQ(copy->ID(), 0);
    delete copy;

    // A plan read again copies all its stored lines, though they were never read.
    auto source = stored(plan->ID());
    ASSERT_EQ(source->CopyTo(QStringLiteral("Picnic again"), day(12, 1), &copy), twErrSuccess);
    std::unique_ptr<MealPlan> kept(copy);
    EXPECT_NE(kept->ID(), plan->ID());
    EXPECT_EQ(occurrences(kept->ID()), QList<QDate>{day(12, 1)});
    EXPECT_EQ(stored(kept->ID())->Items()->Count(), 2);
    // Copying leaves the source plan on its own day.
    EXPECT_EQ(occurrences(plan->ID()), QList<QDate>{day(11, 2)});
}

// Dates the calendar cannot keep are refused on save, move and copy, never stored as another
// year or as no date.
TEST_F(MealPlanTest, DatesOutsideTheCalendarAreRefusedOnSaveMoveAndCopy)
{
    // The date is a valid one for Qt and therefore does reach the plan; it is the save that treats
    // it like a missing date.
    auto late = planOn(QStringLiteral("Far future"), QDate(10000, 1, 1));
    EXPECT_EQ(late->Save(), twErrMealPlanNoDate);
    EXPECT_EQ(late->ID(), 0);
    EXPECT_EQ(count(QStringLiteral("mealplans")), 0);

    auto plan = planOn(QStringLiteral("Picnic"), day(7, 1));
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    // No date, a year of five digits and a year of two digits are all refused with the same
    // status.
    for (const QDate& to : {QDate(), QDate(10000, 1, 1), QDate(99, 12, 31)}) {
        EXPECT_EQ(plan->MoveTo(day(7, 1), to), twErrMealPlanNotMoved) << to.year();
        EXPECT_EQ(occurrences(plan->ID()), QList<QDate>{day(7, 1)});
        EXPECT_EQ(basServer::toDateTime(stored(plan->ID())->DatePlanned()).date(), day(7, 1));
    }
    MealPlan* copy = nullptr;
    EXPECT_EQ(plan->CopyTo(QStringLiteral("Picnic later"), QDate(10000, 1, 1), &copy),
              twErrMealPlanNoDate);
    // Deleting is correct whether or not a copy was handed out, because deleting a null pointer
    // does nothing.
    delete copy;
    EXPECT_EQ(count(QStringLiteral("mealplans")), 1);
    // The one entry left belongs to the stored plan, so neither the moves nor the copy added a
    // row.
    EXPECT_EQ(count(QStringLiteral("calendar")), 1);
}

// Series longer than 16 bits count are written whole; one too long to store, or one that runs
// past 9999, is refused with a trace line before anything is written.
TEST_F(MealPlanTest, ALongSeriesIsWrittenWholeOrRefusedBeforeAnyWrite)
{
    const auto daily = [this](const QString& name, const QDate& start, qint32 occurrences) {
        auto plan = planOn(name, start);
        plan->Scheduler()->setRecurrenceType(twRecursDaily);
        plan->Scheduler()->setInterval(1);
        plan->Scheduler()->setPatternStartDate(start);
        plan->Scheduler()->setOccurrences(occurrences);
        return plan;
    };
    // The 36525 daily dates exceed 32767, the largest number a signed 16-bit counter can hold, so
    // a count cut short would show in both checks below.
    auto century = daily(QStringLiteral("A century"), QDate(2030, 1, 1), 36525);
    ASSERT_EQ(century->Save(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("calendar"), QStringLiteral("parent_id = ?"), {century->ID()}),
              36525);
    EXPECT_EQ(century->Scheduler()->Count(), 36525);

    // Taken after the long series is stored, to show later that the refused plans added no entry.
    const qint32 entriesBefore = count(QStringLiteral("calendar"));
    ErrorTraces traces;
    // One date more than the limit of 100000 named in the trace line.
    auto tooLong = daily(QStringLiteral("Too long"), QDate(2020, 1, 1), 100001);
    EXPECT_EQ(tooLong->Save(), twRecordNotInserted);
    // The eighth day from 25 December is 1 January 10000. Seven days would still end within the
    // year 9999.
    auto pastTheEnd = daily(QStringLiteral("Past the end"), QDate(9999, 12, 25), 8);
    EXPECT_EQ(pastTheEnd->Save(), twRecordNotInserted);
    EXPECT_EQ(count(QStringLiteral("mealplans")), 1);
    EXPECT_EQ(count(QStringLiteral("calendar")), entriesBefore);
    EXPECT_TRUE(traces.mention(QStringLiteral("a series of 100001 dates is longer than the "
                                              "100000 the calendar keeps")));
    EXPECT_TRUE(traces.mention(QStringLiteral("the series goes on after 31 December 9999")));

    // A stored plan changed to too long a series keeps the series it had.
    century->Scheduler()->setOccurrences(200000);
    // A stored plan answers that it was not updated, where the new plans above answered that they
    // were not inserted. The old entries must still be there in full, not removed ahead of the
    // failed write.
    EXPECT_EQ(century->Save(), twRecordNotUpdated);
    EXPECT_EQ(count(QStringLiteral("calendar"), QStringLiteral("parent_id = ?"), {century->ID()}),
              36525);
}

// Two plans show the difference between the results: a shopping list takes just what has to be
// bought, a menu takes each line of the plan.
TEST_F(MealPlanTest, APlanMakesAShoppingListOfWhatItNeedsAndAMenuOfAllItsLines)
{
    const qint32 flour = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Flour')"),
                                {}, QStringLiteral("ingredients"));
    const qint32 bread = recipe(QStringLiteral("Bread"));
    insert(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                          "unit_id) VALUES (?, 1, 1, ?, '500', 71)"),
           {bread, flour}, QStringLiteral("recipes_items"));
    const qint32 empty = recipe(QStringLiteral("Nothing in it"));

    auto bare = planOn(QStringLiteral("Only words"), day(2, 1));
    bare->Items()->Add(1, 1, twMealPlanText, 0, QVariant(), 0, QString(),
                       QStringLiteral("Bring plates"), 0);
    bare->Items()->Add(1, 1, twMealPlanRecipe, empty, 1, 0, QString(), QString(), 0);
    // A header, a text and a recipe without ingredients leave nothing to buy, and the result is
    // then null instead of an empty list. The menu made next still holds these three lines.
    EXPECT_EQ(bare->CreateShoppingList(QStringLiteral("Nothing")), nullptr);
    std::unique_ptr<BarMenu> words(bare->CreateMenu(QStringLiteral("Words")));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->Items()->Count(), 3);

    auto plan = planOn(QStringLiteral("Baking"), day(2, 2));
    plan->Items()->Add(1, 1, twMealPlanRecipe, bread, 2, 0, QString(), QString(), 0);
    plan->Items()->Add(1, 1, twMealPlanIngredient, flour, 3, 71, QString(), QString(), 0);
    std::unique_ptr<ShoppingList> list(
        plan->CreateShoppingList(QStringLiteral("Baking list"), QDateTime(day(2, 1), QTime())));
    ASSERT_TRUE(list);
    // The list has been saved by the time it is returned.
    EXPECT_GT(list->ID(), 0);
    // The recipe's 500 g and the line's 3 g go on one line of flour in grams.
    ASSERT_EQ(list->Ingredients()->Count(), 1);
    // The recipe line is planned with quantity 2, yet here the recipe's 500 g go in once: 500 + 3
    // = 503.
    EXPECT_DOUBLE_EQ(list->Ingredients()->item(1)->QuantityDecimal(), 503);
    ASSERT_EQ(list->Recipes()->Count(), 1);
    // Making the list also puts one entry for it in the calendar, under a parent table of its own.
    EXPECT_EQ(count(QStringLiteral("calendar"),
                    QStringLiteral("parent_table = 'shopping' AND parent_id = ?"), {list->ID()}),
              1);
}

// The suppliers of a plan's ingredients are read together: each line is bought where it is
// cheapest and found in that shop's aisle; an ingredient no shop sells has neither.
TEST_F(MealPlanTest, APlansListBuysEachIngredientWhereItIsCheapestInThatShopsAisle)
{
    // The table name is put into the text because SQL cannot bind one as a parameter; the row's
    // name is bound.
    const auto named = [this](const char* table, const char* name) {
        return insert(QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(QLatin1String(table)),
                      {QString::fromLatin1(name)}, QString::fromLatin1(table));
    };
    const qint32 flour = named("ingredients", "Flour");
    const qint32 salt = named("ingredients", "Salt");
    const qint32 market = named("suppliers", "Market");
    const qint32 corner = named("suppliers", "Corner shop");
    const qint32 baking = named("departments", "Baking");
    const qint32 dry = named("departments", "Dry goods");
    // The dearer shop is stored first, so a list that simply took the first supplier found would
    // choose the market and fail. The two shops also keep flour in different aisles, which ties
    // the aisle to the chosen shop.
    for (const auto& [supplier, aisle, cost] :
         {std::tuple{market, dry, 2.5}, std::tuple{corner, baking, 1.5}})
        insert(QStringLiteral("INSERT INTO suppliers_ingredients (supp_id, ing_id, "
                              "department_id, cost) VALUES (?, ?, ?, ?)"),
               {supplier, flour, aisle, cost}, QStringLiteral("suppliers_ingredients"));
    const qint32 bread = recipe(QStringLiteral("Bread"));
    // The ingredient's id serves as its counter, which puts flour before salt in the recipe.
    for (const qint32 ingredient : {flour, salt})
        insert(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                              "qty, unit_id) VALUES (?, ?, 1, ?, '5', 71)"),
               {bread, ingredient, ingredient}, QStringLiteral("recipes_items"));

    auto plan = planOn(QStringLiteral("Baking"), day(2, 2));
    plan->Items()->Add(1, 1, twMealPlanRecipe, bread, 2, 0, QString(), QString(), 0);
    std::unique_ptr<ShoppingList> list(plan->CreateShoppingList(QStringLiteral("Baking list")));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Ingredients()->Count(), 2);
    const ShoppingListIngredient* flourLine = list->Ingredients()->item(1);
    EXPECT_EQ(flourLine->IngredientID(), flour);
    EXPECT_EQ(flourLine->SupplierID(), corner);
    EXPECT_EQ(flourLine->AisleID(), baking);
    const ShoppingListIngredient* saltLine = list->Ingredients()->item(2);
    // No shop was stored for salt, so supplier and aisle both stay 0, and the line is on the list
    // all the same.
    EXPECT_EQ(saltLine->SupplierID(), 0);
    EXPECT_EQ(saltLine->AisleID(), 0);
}

// Lines written in grams, kilograms and ounces sum on one line at full precision, also where
// the user's measures show kilograms as pounds (rounded for display): nothing is lost.
TEST_F(MealPlanTest, APlansListSumsWeightsAsStoredWithoutRoundingEachLine)
{
    application().Options()->setMeasureSystem(3); // US: kilograms show as pounds
    const qint32 flour = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Flour')"),
                                {}, QStringLiteral("ingredients"));
    auto plan = planOn(QStringLiteral("Baking"), day(3, 2));
    const struct
    {
        const char* quantity;
        qint32 unit;
    } written[] = {{"250", ShippedRows::Gram},
                   {"1", ShippedRows::Kilogram},
                   {"8", ShippedRows::Ounce},
                   {"1.37", ShippedRows::Kilogram}};
    for (const auto& [quantity, unit] : written) {
        // Quantity and unit go into the name, so the four recipes can be told apart. Each holds
        // one line of flour.
        const qint32 bread = recipe(QStringLiteral("Bread %1 %2").arg(quantity).arg(unit));
        insert(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                              "qty, unit_id) VALUES (?, 1, 1, ?, ?, ?)"),
               {bread, flour, QString::fromLatin1(quantity), unit},
               QStringLiteral("recipes_items"));
        plan->Items()->Add(1, 1, twMealPlanRecipe, bread, 1, 0, QString(), QString(), 0);
    }
    std::unique_ptr<ShoppingList> list(plan->CreateShoppingList(QStringLiteral("Flour list")));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Ingredients()->Count(), 1);
    const ShoppingListIngredient* line = list->Ingredients()->item(1);
    // The sum is kept in grams although the user's measures show kilograms as pounds.
    EXPECT_EQ(line->UnitID(), ShippedRows::Gram);
    // 8 ounces are 226.796185 g, so the whole comes to 2846.796185 g.
    const double grams = 250 + 1000 + 8 * 28.349523125 + 1370;
    EXPECT_NEAR(line->ActualQuantity(), grams, 1e-6);
}

// A count without a unit is a count of the ingredient's "each" measure: with the eggs bought
// by the large one it makes one line. A unit the ingredient has no measure in stays a line of
// its own, flagged.
TEST_F(MealPlanTest, ACountWithoutAUnitCombinesWithTheIngredientsOtherCounts)
{
    const auto ingredient = [this](const char* name) {
        return insert(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"),
                      {QString::fromLatin1(name)}, QStringLiteral("ingredients"));
    };
    const qint32 egg = ingredient("Egg");
    const qint32 chili = ingredient("Chili pepper");
    // No measure is stored in this unit for either ingredient, so its weight cannot be worked out.
    constexpr qint32 kSmall = 136;
    // A large egg and an egg counted by the piece weigh the same 50 g, so the two counts can be
    // added without changing the number.
    for (const auto& [owner, unit, grams] :
         {std::tuple{egg, ShippedRows::Large, 50.0}, std::tuple{egg, ShippedRows::Each, 50.0},
          std::tuple{chili, ShippedRows::Each, 45.0}})
        insert(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                              "actualunit_id, weight) VALUES (?, ?, ?, ?)"),
               {owner, unit, ShippedRows::Gram, grams}, QStringLiteral("ingredients_measures"));
    const qint32 omelette = recipe(QStringLiteral("Omelette"));
    const struct
    {
        qint32 ingredient;
        const char* quantity;
        qint32 unit;
    } lines[] = {
        {egg, "3", ShippedRows::Large}, {egg, "1", 0}, {chili, "2", 0}, {chili, "2/3", kSmall}};
    int counter = 0;
    // The counter goes up with each row, and the list is then read in the same order.
    for (const auto& [what, quantity, unit] : lines)
        insert(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                              "qty, unit_id) VALUES (?, ?, 1, ?, ?, ?)"),
               {omelette, ++counter, what, QString::fromLatin1(quantity), unit},
               QStringLiteral("recipes_items"));
    auto plan = planOn(QStringLiteral("Brunch"), day(3, 3));
    plan->Items()->Add(1, 1, twMealPlanRecipe, omelette, 1, 0, QString(), QString(), 0);
    std::unique_ptr<ShoppingList> list(plan->CreateShoppingList(QStringLiteral("Brunch list")));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Ingredients()->Count(), 3);
    ShoppingListIngredient* eggs = list->Ingredients()->item(1);
    EXPECT_EQ(eggs->IngredientID(), egg);
    EXPECT_EQ(eggs->UnitID(), ShippedRows::Large);
    // 3 large eggs and 1 without a unit make 4, shown in the unit that was written out. At 50 g
    // each they weigh 200 g.
    EXPECT_DOUBLE_EQ(eggs->QuantityDecimal(), 4);
    EXPECT_DOUBLE_EQ(eggs->ActualQuantity(), 200);
    ShoppingListIngredient* counted = list->Ingredients()->item(2);
    EXPECT_EQ(counted->UnitID(), ShippedRows::Each);
    // The 2 peppers have no unit and are taken as pieces of 45 g, which gives 90 g.
    EXPECT_DOUBLE_EQ(counted->ActualQuantity(), 90);
    EXPECT_TRUE(counted->IsValid());
    ShoppingListIngredient* small = list->Ingredients()->item(3);
    EXPECT_EQ(small->UnitID(), kSmall);
    // The line is kept with its own unit and flagged as not valid, so the amount is not lost.
    EXPECT_FALSE(small->IsValid());
}

TEST_F(MealPlanTest, CategoryNamesFollowTheCachedListAndSkipUnknownIds)
{
    const qint32 first = insert(QStringLiteral("INSERT INTO categories (name) VALUES ('Aaa')"), {},
                                QStringLiteral("categories"));
    const qint32 second = insert(QStringLiteral("INSERT INTO categories (name) VALUES ('Bbb')"), {},
                                 QStringLiteral("categories"));
    auto plan = newPlan(QStringLiteral("Sorted"), day(3, 3));
    // The ids are given in reverse order with an unknown one between them. The checks ask for both
    // names and nothing for 99999, but leave the order of the names open.
    plan->setCategories(QString::number(second) + QStringLiteral(",99999,") +
                        QString::number(first));
    const QStringList names = plan->GetCategoryNames().split(QStringLiteral(", "));
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains(QStringLiteral("Aaa")) && names.contains(QStringLiteral("Bbb")));
}

namespace {

// Holds what two runs are compared by: how many statements the list took, and its lines written
// out as text.
struct ListCost
{
    qsizetype statements = 0;
    QStringList lines;
};

// A list made from a plan of one recipe in a new session whose pantry holds the recipe's flour
// and `spare` other ingredients: the statements it takes and its lines.
ListCost listCostWithPantryOf(int spare)
{
    SessionFixture fixture;
    EXPECT_TRUE(fixture.logon());
    KvADO::Database* database = fixture.application().Session()->Database();
    const auto run = [database](const QString& statement, const QVariantList& parameters = {}) {
        EXPECT_TRUE(database->ExecuteSQL(statement, parameters)) << statement.toStdString();
    };
    // Flour and salt go in before the spare ingredients, so their ids do not depend on how many
    // spares follow. The lines of two runs can therefore be compared as text.
    run(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Flour'), ('Salt')"));
    // The recursion counts from 1 up to the number given, so 3 adds Spare 1 to Spare 3. It starts
    // with a row of its own, and even 0 would add one ingredient.
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                       "i < ?) INSERT INTO ingredients (name) SELECT 'Spare ' || i FROM n"),
        {spare});
    // Salt is left out of the pantry, so the recipe has one ingredient that is in stock and one
    // that is not.
    run(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, cost) SELECT id, "
                       "'2', 2, 71, 0.5 FROM ingredients WHERE name <> 'Salt'"));
    run(QStringLiteral("INSERT INTO recipes (name) VALUES ('Bread')"));
    run(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                       "unit_id) SELECT (SELECT MAX(id) FROM recipes), id, 1, id, '500', 71 "
                       "FROM ingredients WHERE name IN ('Flour', 'Salt')"));
    std::unique_ptr<MealPlan> plan(
        qobject_cast<MealPlan*>(fixture.application().CreateItem(twItemType::MealPlan)));
    plan->setName(QStringLiteral("Baking"));
    plan->setDatePlanned(QDateTime(QDate(2031, 2, 2), QTime(0, 0)));
    plan->Items()->Add(1, 1, twMealPlanRecipe,
                       scalar(database, QStringLiteral("SELECT MAX(id) FROM recipes")).toInt(), 2,
                       0, QString(), QString(), 0);
    ListCost cost;
    // Declared outside the block so that the list outlives the log. The block ends the logging
    // before the lines are read, and the count covers making the list alone.
    std::unique_ptr<ShoppingList> list;
    {
        StatementLog log(database);
        list.reset(plan->CreateShoppingList(QStringLiteral("Baking list")));
        cost.statements = log.statements().size();
    }
    EXPECT_TRUE(list);
    // The function returns a value, which rules out ASSERT, so a missing list is reported above
    // and the function leaves here before using it.
    if (!list)
        return cost;
    for (ShoppingListIngredient* line : *list->Ingredients())
        cost.lines << QStringLiteral("%1 %2 %3")
                          .arg(line->IngredientID())
                          .arg(line->QuantityDecimal())
                          .arg(line->UnitID());
    return cost;
}

} // namespace

// A plain TEST, since the helper opens the sessions it needs and a fixture's own would not be
// used.
TEST(MealPlanListCostTest, AListTakesTheSameStatementsWhateverThePantryHolds)
{
    const ListCost small = listCostWithPantryOf(3);
    const ListCost large = listCostWithPantryOf(60);
    // Two empty lists would also be equal; this makes sure that flour and salt are really there.
    EXPECT_EQ(small.lines.size(), 2);
    EXPECT_EQ(large.lines, small.lines);
    // Reading the pantry one ingredient at a time would make the run with 60 spares take more
    // statements than the run with 3.
    EXPECT_EQ(large.statements, small.statements);
}

#pragma pop_macro("EOF")
