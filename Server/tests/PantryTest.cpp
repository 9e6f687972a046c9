/*
 * Drives recipes, meal plans, the pantry and unit conversion through the application object,
 * against rows that the tests insert with plain SQL. A fixture logs on, fixes the measuring
 * options and supplies helpers that return new row ids, which later inserts use as foreign keys.
 * The tests then load or create objects, change them, and check both the objects in memory and the
 * tables behind them. Rows must go in before the object that reads them is fetched, and units and
 * ingredients before the lines that refer to them.
 */
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Options.h"
#include "Recipe.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <QDateTime>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

class PantryTest : public SessionTest
{
protected:
    void SetUp() override
    {
        // A failed logon ends SetUp here, and GoogleTest then skips the test body, so no test runs
        // without a session.
        ASSERT_TRUE(m_fixture.logon());
        application().Options()->setQuantitySystem(2);
        // Units inserted with type 1 belong to this system. The conversion test depends on it: a
        // type 2 pound is foreign and moves to its type 1 counterpart.
        application().Options()->setMeasureSystem(1);
    }

    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a failed insert the code carries on and returns the highest id
        // already in the table.
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        // The new id is taken to be the table's maximum, which holds as long as ids ascend and
        // nothing else inserts in between.
        return database()->GetMax(table, QStringLiteral("id"));
    }
    qint32 unit(const QString& name, int system, bool convertable = true, qint32 metric = 0)
    {
        // The abbreviation is the first two letters and the plural adds an s, so "gram" yields
        // "gr" and "grams". The Capacity checks rely on both forms.
        return insert(
            QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", convert_yn, "
                           "metric_id) VALUES (?, ?, ?, ?, ?, ?)"),
            {name, name.left(2), name + QLatin1Char('s'), system, convertable ? 1 : 0, metric},
            QStringLiteral("units"));
    }
    qint32 ingredient(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"), {name},
                      QStringLiteral("ingredients"));
    }
    qint32 recipe(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO recipes (name) VALUES (?)"), {name},
                      QStringLiteral("recipes"));
    }
    // A recipe line: an ingredient (kind 1), a sub-recipe (2) or a header (3).
    void line(qint32 recipeId, int counter, int kind, qint32 itemId, const QString& quantity,
              qint32 unitId, int preparationDays)
    {
        // The item id goes into the column that matches the kind and the other column gets 0; a
        // header gets 0 in both.
        insert(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                              "rcp_id, qty, unit_id, prep_days) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {recipeId, counter, kind, kind == 1 ? itemId : 0, kind == 2 ? itemId : 0, quantity,
                unitId, preparationDays},
               QStringLiteral("recipes_items"));
    }
    void stock(qint32 ingredientId, const QString& quantity, qint32 unitId)
    {
        insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                              "run_qty, cost) VALUES (?, ?, ?, ?, ?, ?, 10)"),
               {ingredientId, quantity, quantity.toDouble(), unitId, unitId, quantity.toDouble()},
               QStringLiteral("cabinet"));
    }
};

} // namespace

TEST_F(PantryTest, ARecipesIngredientsFollowItsSubRecipesAndSumTheirDays)
{
    const qint32 gram = unit(QStringLiteral("gram"), 1);
    const qint32 a = ingredient(QStringLiteral("A"));
    const qint32 b = ingredient(QStringLiteral("B"));
    const qint32 c = ingredient(QStringLiteral("C"));
    const qint32 d = ingredient(QStringLiteral("D"));
    const qint32 top = recipe(QStringLiteral("Pie"));
    const qint32 sub = recipe(QStringLiteral("Dough"));
    line(top, 1, 1, a, QStringLiteral("1"), gram, 0);
    line(top, 2, 3, 0, QString(), 0, 0);
    line(top, 3, 2, sub, QString(), 0, 2);
    line(top, 4, 1, b, QStringLiteral("1.5"), gram, 0);
    line(sub, 1, 1, c, QStringLiteral("2"), gram, 1);
    line(sub, 2, 1, d, QStringLiteral("3"), gram, 0);
    // A recipe that reaches itself adds nothing twice.
    line(sub, 3, 2, top, QString(), 0, 0);

    std::unique_ptr<Recipe> pie(
        qobject_cast<Recipe*>(application().GetItem(twItemType::Recipe, top)));
    RecipeIngredients* uses = pie->Ingredients();
    ASSERT_TRUE(uses);
    // Asking again returns the same list, so the test keeps a plain pointer and leaves deletion to
    // others.
    EXPECT_EQ(uses, pie->Ingredients());
    ASSERT_EQ(uses->Count(), 4);
    // The sub-recipe is expanded where its line stands, so Dough's C and D come between A and B,
    // and the header takes no position.
    const qint32 ingredients[] = {a, c, d, b};
    // Days add up along the path: C has 1 of its own plus 2 from the Dough line, giving 3, while D
    // has 0 + 2 = 2.
    const int days[] = {0, 3, 2, 0};
    const qint32 recipes[] = {top, sub, sub, top};
    for (int position = 1; position <= 4; ++position) {
        RecipeIngredient* use = uses->Item(position);
        EXPECT_EQ(use->IngredientID(), ingredients[position - 1]);
        EXPECT_EQ(use->PreparationDays(), days[position - 1]);
        EXPECT_EQ(use->RecipeID(), recipes[position - 1]);
    }
    EXPECT_EQ(uses->Item(1)->Ingredient()->Name(), QStringLiteral("A"));
    EXPECT_EQ(uses->Item(2)->Recipe()->Name(), QStringLiteral("Dough"));
    // A quantity of 1 is shown with the abbreviation, 1.5 with the plural.
    EXPECT_EQ(uses->Item(1)->Capacity(), QStringLiteral("1 gr"));
    EXPECT_EQ(uses->Item(4)->Capacity(), QStringLiteral("1.5 grams"));
}

TEST_F(PantryTest, AMealPlanBooksItsIngredientsAgainstThePantry)
{
    const qint32 gram = unit(QStringLiteral("gram"), 1);
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    const qint32 salt = ingredient(QStringLiteral("Salt"));
    stock(flour, QStringLiteral("500"), gram);
    const qint32 bread = recipe(QStringLiteral("Bread"));
    line(bread, 1, 1, flour, QStringLiteral("100"), gram, 0);
    line(bread, 2, 1, salt, QStringLiteral("5"), gram, 0);

    auto plan = std::unique_ptr<MealPlan>(
        qobject_cast<MealPlan*>(application().CreateItem(twItemType::MealPlan)));
    plan->setName(QStringLiteral("Baking day"));
    plan->setDatePlanned(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    for (const auto& [kind, id] :
         {std::pair{twMealPlanIngredient, flour}, std::pair{twMealPlanRecipe, bread}}) {
        auto* item = new MealPlanItem();
        item->Init(&application());
        item->setItemType(kind);
        if (kind == twMealPlanIngredient)
            item->setIngredientID(id);
        else
            item->setRecipeID(id);
        item->setServings(50);
        item->setUnitID(gram);
        plan->Items()->AddItem(item, QString());
    }
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    const QDate day(2024, 5, 1);
    // The calendar row needs the plan's id, so it follows Save, and it must exist before
    // UpdateCabinet for its updated_yn to be set.
    database()->ExecuteSQL(
        QStringLiteral("INSERT INTO calendar (name, date, parent_table, parent_id) "
                       "VALUES ('Baking day', ?, 'mealplans', ?)"),
        {QDateTime(day, QTime(0, 0)), plan->ID()});

    plan->setAutoSaveCabinet(true);
    EXPECT_TRUE(plan->UpdateCabinet(day));
    // UpdateCabinet leaves the flag off, so a caller that wants it on for another run must set it
    // again.
    EXPECT_FALSE(plan->AutoSaveCabinet());
    // 500 - 50 for the flour item - 100 for the bread line = 350. The 50 servings on the bread
    // item do not multiply its 100 grams.
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {flour})
            .toDouble(),
        350);
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT run_qty FROM cabinet WHERE ing_id = ?"), {flour})
            .toDouble(),
        350);
    // Flour is drawn on twice yet leaves one history row, and salt, which has no stock, leaves
    // none.
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT COUNT(*) FROM cabinet_history WHERE status = 'M'"))
                  .toInt(),
              1);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT updated_yn FROM calendar WHERE parent_id = ?"),
                     {plan->ID()})
                  .toInt(),
              1);

    // A plan whose ingredients the pantry does not hold books nothing but still marks its day.
    auto bare = std::unique_ptr<MealPlan>(
        qobject_cast<MealPlan*>(application().CreateItem(twItemType::MealPlan)));
    bare->setName(QStringLiteral("Salt only"));
    bare->setDatePlanned(QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
    auto* item = new MealPlanItem();
    item->Init(&application());
    item->setItemType(twMealPlanIngredient);
    item->setIngredientID(salt);
    bare->Items()->AddItem(item, QString());
    ASSERT_EQ(bare->Save(), twRecordSuccess);
    // False here means that nothing was booked, since salt has no cabinet row.
    EXPECT_FALSE(bare->UpdateCabinet(day));
}

TEST_F(PantryTest, ThePantryChangesStockInItsOwnUnitsAndSavesWhatChanged)
{
    const qint32 gram = unit(QStringLiteral("gram"), 1);
    // A unit the ingredient has no measure of, and that converts to nothing.
    const qint32 cup = unit(QStringLiteral("cup"), 3, false);
    const qint32 sugar = ingredient(QStringLiteral("Sugar"));
    const qint32 rice = ingredient(QStringLiteral("Rice"));
    stock(sugar, QStringLiteral("5"), gram);
    stock(rice, QStringLiteral("2"), gram);

    auto* cabinet = qobject_cast<Cabinet*>(application().Cabinet());
    ASSERT_TRUE(cabinet);
    ASSERT_EQ(cabinet->Count(), 2);
    EXPECT_EQ((*cabinet->begin())->IngredientID(), rice); // by name
    CabinetItem* item = cabinet->Item(sugar);
    ASSERT_TRUE(item);
    // The sum plus one is larger than either id, so it matches no stock and the lookup gives null.
    EXPECT_FALSE(cabinet->Item(sugar + rice + 1));

    double quantity = 2;
    qint32 unitId = cup;
    double cost = 1.5;
    // A refused decrease must leave the item unchanged and the caller's quantity as it was,
    // because the next call reuses the same variables.
    EXPECT_EQ(item->Decrease(quantity, unitId, 100, cup, cost), twErrCabinetNotDecreased);
    EXPECT_FALSE(item->IsChanged());
    EXPECT_DOUBLE_EQ(quantity, 2);

    unitId = gram;
    EXPECT_EQ(item->Decrease(quantity, unitId, 100, gram, cost), twErrSuccess);
    // Quantity and cost go in as the amount to take and come back as what is left: 5 - 2 = 3, and
    // 10 - 2 × 1.5 = 7.
    EXPECT_DOUBLE_EQ(quantity, 3);
    EXPECT_DOUBLE_EQ(cost, 7);
    // The running quantity drops by 2 × 100 from 5, giving -195; it is not held at zero.
    EXPECT_DOUBLE_EQ(item->ActualQuantity(), -195);
    EXPECT_TRUE(item->IsChanged());

    // The spy has to be attached before Save to catch the signal. Rice was not touched, so one
    // signal is expected, carrying sugar's id.
    QSignalSpy changed(cabinet, &Cabinet::IngredientChanged);
    ASSERT_EQ(cabinet->Save(0), twRecordSuccess);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), sugar);
    EXPECT_FALSE(item->IsChanged());
    EXPECT_EQ(item->OldIngredientID(), sugar);
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {sugar})
            .toDouble(),
        3);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT status FROM cabinet_history")).toString(),
              QStringLiteral("M"));
}

TEST_F(PantryTest, AQuantityOfAForeignUnitIsBroughtIntoTheUsersSystem)
{
    const qint32 kilogram = unit(QStringLiteral("kilogram"), 1);
    const qint32 pound = unit(QStringLiteral("pound"), 2, true, kilogram);
    const qint32 pinch = unit(QStringLiteral("pinch"), 0, false);
    database()->ExecuteSQL(QStringLiteral("INSERT INTO units_conversions (from_id, to_id, factor, "
                                          "inverse) VALUES (?, ?, 0.4536, 2.2046)"),
                           {pound, kilogram});

    std::unique_ptr<Conversion> units(
        qobject_cast<Conversion*>(application().GetItem(twItemType::Conversion, pound)));
    EXPECT_DOUBLE_EQ(units->GetFactor(pound, kilogram), 0.4536);
    // The inverse stored in the pound row is not used for the opposite direction, so a factor of 1
    // can also mean that no conversion was found.
    EXPECT_DOUBLE_EQ(units->GetFactor(kilogram, pound), 1); // no row for that pair
    EXPECT_DOUBLE_EQ(units->GetFactor(5, 5), 1);

    QVariant quantity = QStringLiteral("2");
    qint32 unitId = pound;
    units->ConvertToDefault(quantity, unitId, false);
    // 2 × 0.4536 = 0.9072, rounded to two decimals. Both arguments are changed in place, so the
    // quantity and its unit stay in step.
    EXPECT_DOUBLE_EQ(quantity.toDouble(), 0.91);
    EXPECT_EQ(unitId, kilogram);

    std::unique_ptr<Conversion> custom(
        qobject_cast<Conversion*>(application().GetItem(twItemType::Conversion, pinch)));
    quantity = QStringLiteral("1 1/2");
    unitId = pinch;
    custom->ConvertToDefault(quantity, unitId, false);
    // With no counterpart to convert to, the unit stays, but the fraction text still becomes the
    // number 1.5.
    EXPECT_DOUBLE_EQ(quantity.toDouble(), 1.5);
    EXPECT_EQ(unitId, pinch);
}

#pragma pop_macro("EOF")
