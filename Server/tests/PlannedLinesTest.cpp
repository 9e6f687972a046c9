// The lines that put a recipe on a bar menu, a shopping list and a meal plan.
#include "Application.h"
#include "BarMenu.h"
#include "BarMenuItems.h"
#include "Database.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Recipe.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "ShoppingListLine.h"
#include "ShoppingListRecipes.h"
#include "twEnums.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// Supplies stored recipes and planned lists on the session of the base class. The list helpers
// return owning pointers, while recipe() hands back just the id, because lines refer to recipes by
// id.
class PlannedLinesTest : public SessionTest
{
protected:
    template <class T> std::unique_ptr<T> created(int kind, const QString& name)
    {
        // The cast gives null when kind does not stand for T, and setName would then run on a null
        // pointer, so the two must agree.
        std::unique_ptr<T> made(qobject_cast<T*>(application().CreateItem(kind)));
        made->setName(name);
        return made;
    }
    template <class T> std::unique_ptr<T> reloaded(int kind, qint32 id)
    {
        // Reading by id gives a second object, owned by the caller, so checks on it see what was
        // stored and not what the first object still holds.
        return std::unique_ptr<T>(qobject_cast<T*>(application().GetItem(kind, id)));
    }
    // A stored recipe with a price, a cost and the people it serves.
    qint32 recipe(const QString& name, double price, double cost, double serves)
    {
        auto made = created<Recipe>(twItemType::Recipe, name);
        made->setPrice(price);
        made->setServes(serves);
        made->setCategoryID(
            scalar(database(), QStringLiteral("SELECT MIN(id) FROM categories WHERE \"type\" = 11"))
                .toInt());
        EXPECT_EQ(made->Save(), twRecordSuccess);
        // The cost is worked out from the lines on save; a recipe without lines takes it here.
        EXPECT_TRUE(database()->ExecuteSQL(
            QStringLiteral("UPDATE recipes SET cost = ? WHERE id = ?"), {cost, made->ID()}));
        return made->ID();
    }
};

} // namespace

TEST_F(PlannedLinesTest, BarMenuLinesMergeFoodItemsAndCostThemselves)
{
    const qint32 punch = recipe(QStringLiteral("Punch"), 2.0, 0, 1);
    auto menu = created<BarMenu>(twItemType::BarMenu, QStringLiteral("Bar"));
    BarMenuItems* lines = menu->Items();
    lines->Add(twBarMenuHeader, QStringLiteral("Drinks"));
    lines->Add(twBarMenuText, QStringLiteral("Served cold"));
    lines->Add(twBarMenuHeader, QStringLiteral("Drinks"));
    EXPECT_EQ(lines->Count(), 3); // header and text lines are never merged
    // Servings given as 0 are taken as 1.
    BarMenuItem* line = lines->Add(twBarMenuRecipe, QString(), punch, 4.0, 0, 0);
    EXPECT_EQ(line->Order(), 4);
    EXPECT_EQ(line->Servings(), 1);
    // Adding the same recipe again returns the existing line and overwrites it: servings become 3,
    // not 1 + 3, and the price goes from 4 to 5.
    EXPECT_EQ(lines->Add(twBarMenuRecipe, QString(), punch, 5.0, 0, 3), line);
    EXPECT_EQ(lines->Count(), 4);
    EXPECT_EQ(lines->FoodItems(), 1);
    EXPECT_EQ(line->Servings(), 3);

    // The line's cost comes from the recipe's price of 2.0, as the recipe's own cost is 0 here;
    // with 10 percent waste it is 2.2. A selling price of 5 leaves 2.8, so 56 percent is profit
    // and 44 percent cost.
    line->setWastePercentage(10);
    EXPECT_NEAR(line->CostWastePrice(), 2.2, 1e-9);
    EXPECT_NEAR(line->ContributionMargin(), 2.8, 1e-9);
    EXPECT_NEAR(line->GrossProfit(), 56, 1e-9);
    EXPECT_NEAR(line->CostPercentage(), 44, 1e-9);
    ASSERT_EQ(menu->Save(), twRecordSuccess);

    auto stored = reloaded<BarMenu>(twItemType::BarMenu, menu->ID());
    ASSERT_EQ(stored->Items()->Count(), 4);
    // Positions count from 1. The line was added without a text and shows the recipe's name.
    BarMenuItem* food = stored->Items()->item(4);
    EXPECT_EQ(food->Text(), QStringLiteral("Punch"));
    EXPECT_NEAR(food->Price(), 5.0, 1e-9);
    EXPECT_EQ(stored->Items()->item(2)->Text(), QStringLiteral("Served cold"));

    // Sales: two entries on one day add up; dates bound the sum; a price of 0 has no ratios.
    ASSERT_TRUE(food->SetSales(QDate(2026, 3, 1), 4));
    ASSERT_TRUE(food->SetSales(QDate(2026, 3, 1), 6));
    ASSERT_TRUE(food->SetSales(QDate(2026, 4, 1), 5));
    EXPECT_EQ(food->GetSalesEx(), 15);
    EXPECT_EQ(food->GetSalesEx(QDate(1899, 12, 30), QDate(2026, 3, 31)), 10);
    // The totals follow the last GetSalesEx call, here the one that ends in March, so they rest on
    // 10 sales and not 15: 10 x 5 = 50 revenue, 10 x 2.2 = 22 cost, 28 margin.
    EXPECT_EQ(food->TotalSales(), 10);
    EXPECT_NEAR(food->TotalRevenue(), 50, 1e-9);
    EXPECT_NEAR(food->TotalCost(), 22, 1e-9);
    EXPECT_NEAR(food->WeightedContributionMargin(), 28, 1e-9);
    // Without a price both ratios are reported as 0, but the profit still counts the cost: 0 -
    // 2.2.
    food->setPrice(0);
    EXPECT_NEAR(food->GrossProfit(), 0, 1e-9);
    EXPECT_NEAR(food->CostPercentage(), 0, 1e-9);
    EXPECT_NEAR(food->Profit(), -2.2, 1e-9);
}

TEST_F(PlannedLinesTest, ShoppingListRecipesAddUpAndKeepOtherDatabasesRows)
{
    const qint32 stew = recipe(QStringLiteral("Stew"), 0, 0, 2.5);
    const qint32 soup = recipe(QStringLiteral("Soup"), 0, 0, 4);
    auto list = created<ShoppingList>(twItemType::ShoppingList, QStringLiteral("Week"));
    giveShoppingListALine(*list, application());
    ShoppingListRecipes* recipes = list->Recipes();
    ShoppingListRecipe* first = recipes->Add(stew, 1);
    // Repeats add up here, unlike on a bar menu: 1 + 2 gives 3, and 3 x 2.5 people makes 7.5
    // servings.
    EXPECT_EQ(recipes->Add(stew, 2), first);
    EXPECT_EQ(first->Quantity(), 3);
    EXPECT_EQ(first->Key(), QStringLiteral("R1"));
    EXPECT_EQ(first->Servings(), 8); // 7.5 rounds to even
    recipes->Add(soup, 1);
    recipes->Add(recipe(QStringLiteral("Salad"), 0, 0, 1), 1);
    // With one of three gone the count is 2, so a key built from the count plus one would be R3,
    // the number due to the third recipe.
    recipes->Remove(QStringLiteral("R1"));
    // A key is never handed out twice: the add after a removal does not collide.
    ASSERT_NE(recipes->Add(stew, 1), nullptr);
    EXPECT_EQ(recipes->Count(), 3);

    ASSERT_EQ(list->Save(), twRecordSuccess);
    // Adds a row for the same list under another database name, past the object. Loading must skip
    // it, which keeps the count at 3, and the save after Clear must leave it alone.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO shopping_recipes (shop_id, recipe_id, qty, database) "
                       "VALUES (?, ?, 1, 'another')"),
        {list->ID(), soup}));
    auto stored = reloaded<ShoppingList>(twItemType::ShoppingList, list->ID());
    ASSERT_EQ(stored->Recipes()->Count(), 3);
    EXPECT_EQ(stored->Recipes()->item(3)->Recipe()->Name(), QStringLiteral("Stew"));
    EXPECT_EQ(stored->Recipes()->item(3)->Servings(), 2); // 2.5 rounds to even
    // Giving a line back the recipe it made keeps that recipe.
    ShoppingListRecipe* line = stored->Recipes()->item(3);
    line->setRecipe(line->Recipe());
    EXPECT_EQ(line->Recipe()->Name(), QStringLiteral("Stew"));
    stored->Recipes()->Clear();
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    // Counts rows whatever their database: the list's own three are gone and the one marked
    // 'another' is left.
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT COUNT(*) FROM shopping_recipes WHERE shop_id = %1")
                         .arg(list->ID()))
                  .toInt(),
              1);
}

TEST_F(PlannedLinesTest, MealPlanItemsCostTheirServingsAndMergeRepeats)
{
    const qint32 roast = recipe(QStringLiteral("Roast"), 0, 10, 4);
    auto plan = created<MealPlan>(twItemType::MealPlan, QStringLiteral("Sunday"));
    plan->setDatePlanned(QDateTime(QDate(2031, 1, 1), QTime(0, 0)));
    plan->setServings(0);
    EXPECT_EQ(plan->Servings(), 1);
    MealPlanItems* items = plan->Items();
    QString key;
    // The roast costs 10 for 4 people, so 2.5 a serving, and 2 servings cost 5. The optional last
    // argument receives the key of the line.
    MealPlanItem* line =
        items->Add(1, 2, twMealPlanRecipe, roast, 2, 0, QString(), QString(), 0, &key);
    ASSERT_TRUE(line);
    EXPECT_EQ(key, line->Key());
    EXPECT_EQ(line->Order(), 1);
    EXPECT_NEAR(line->Cost(), 5, 1e-9);
    // With the same place and recipe the line is reused and its quantity replaced: 4 servings cost
    // 10, where 2 + 4 would cost 15.
    EXPECT_EQ(items->Add(1, 2, twMealPlanRecipe, roast, 4, 0, QString(), QString(), 0), line);
    EXPECT_NEAR(line->Cost(), 10, 1e-9);
    // A different second number makes a separate line, even for the same recipe.
    items->Add(1, 3, twMealPlanRecipe, roast, 4, 0, QString(), QString(), 0);
    items->Add(1, 3, twMealPlanHeader, 0, QVariant(), 0, QString(), QStringLiteral("Mains"), 0);
    EXPECT_EQ(items->Count(), 3);
    ASSERT_EQ(plan->Save(), twRecordSuccess);

    auto stored = reloaded<MealPlan>(twItemType::MealPlan, plan->ID());
    ASSERT_EQ(stored->Items()->Count(), 3);
    EXPECT_EQ(stored->Items()->item(3)->Text(), QStringLiteral("Mains"));
    EXPECT_NEAR(stored->Items()->item(1)->Cost(), 10, 1e-9);
}
