#include "Statistics.h"
#include "Application.h"
#include "Database.h"
#include "Namespace.h"
#include "SessionFixture.h"
#include "SessionTest.h"

#include <gtest/gtest.h>

using namespace TW3Lib;

namespace {

class StatisticsTest : public SessionTest
{
protected:
    Statistics& statistics()
    {
        return *qobject_cast<Statistics*>(m_fixture.application().Statistics());
    }
    void execute(const QString& statement)
    {
        ASSERT_TRUE(m_fixture.application().Session()->Database()->ExecuteSQL(statement))
            << statement.toStdString();
    }
    // One row not deleted and one deleted in each table that counts only rows not deleted.
    void addLiveAndDeletedRows()
    {
        for (const char* table : {"ingredients", "suppliers", "shopping", "barmenus", "mealplans",
                                  "cookbooks", "wines"}) {
            execute(QStringLiteral("INSERT INTO %1 (name, deleted_yn) VALUES ('kept', 0), "
                                   "('gone', 1)")
                        .arg(QLatin1String(table)));
        }
    }
};

} // namespace

TEST_F(StatisticsTest, AnEmptyCollectionCountsNothing)
{
    // The supplier every imported wine gets ships with the collection.
    EXPECT_EQ(statistics().SuppliersTotal(), 1);
    execute(QStringLiteral("DELETE FROM suppliers"));
    Statistics& counts = statistics();
    for (qint32 value :
         {counts.RecipesTotal(), counts.RecipesFlagged(), counts.RecipesAlcoholic(),
          counts.RecipesDuplicate(), counts.RecipesFavorite(), counts.RecipesNotRated(),
          counts.RecipesNoNutrition(), counts.IngredientsTotal(), counts.SuppliersTotal(),
          counts.ShoppingListsTotal(), counts.MenusTotal(), counts.MealPlansTotal(),
          counts.CookbooksTotal(), counts.WinesTotal()}) {
        EXPECT_EQ(value, 0);
    }
}

TEST_F(StatisticsTest, RecipeCountsLeaveDeletedRecipesOutButDuplicatesKeepThem)
{
    // Soup/SOUP: a pair by name (names compare without case), one of them deleted.
    // Stew x3: three rows sharing a name. Tart: alone.
    execute(QStringLiteral(
        "INSERT INTO recipes (name, deleted_yn, flag, alcohol_yn, favorite_yn, rating, "
        "ndb_origin) VALUES "
        "('Soup', 0, 1, 1, 1, 4, 1), ('SOUP', 1, 2, 1, 1, 0, 0), "
        "('Stew', 0, 0, 0, 0, 0, 0), ('Stew', 0, 3, 0, 0, 2, NULL), ('Stew', 0, 0, 0, 1, 0, 4), "
        "('Tart', 0, 0, 1, 0, 0, NULL)"));
    Statistics& counts = statistics();
    EXPECT_EQ(counts.RecipesTotal(), 5);
    EXPECT_EQ(counts.RecipesFlagged(), 2);
    EXPECT_EQ(counts.RecipesAlcoholic(), 2);
    EXPECT_EQ(counts.RecipesFavorite(), 2);
    EXPECT_EQ(counts.RecipesNotRated(), 3);
    EXPECT_EQ(counts.RecipesNoNutrition(), 3);
    // Five rows share a name: 5 / 2, rounded down.
    EXPECT_EQ(counts.RecipesDuplicate(), 2);

    execute(QStringLiteral("DELETE FROM recipes WHERE name = 'Soup'"));
    EXPECT_EQ(counts.RecipesDuplicate(), 1); // three of a name count once
}

TEST_F(StatisticsTest, TotalsOfOtherRecordsCountEveryIngredientButOnlyLiveRowsElsewhere)
{
    addLiveAndDeletedRows();
    Statistics& counts = statistics();
    EXPECT_EQ(counts.IngredientsTotal(), 2);
    EXPECT_EQ(counts.SuppliersTotal(), 2); // with the shipped supplier of imported wines
    EXPECT_EQ(counts.ShoppingListsTotal(), 1);
    EXPECT_EQ(counts.MenusTotal(), 1);
    EXPECT_EQ(counts.MealPlansTotal(), 1);
    EXPECT_EQ(counts.CookbooksTotal(), 1);
    EXPECT_EQ(counts.WinesTotal(), 1);
    // Late-bound readers see the same counts.
    EXPECT_EQ(counts.property("WinesTotal").toInt(), 1);
}

TEST_F(StatisticsTest, ACountThatCannotBeReadIsZero)
{
    addLiveAndDeletedRows();
    execute(QStringLiteral("DROP TABLE wines"));
    EXPECT_EQ(statistics().WinesTotal(), 0);

    Statistics detached;
    EXPECT_EQ(detached.CookbooksTotal(), 0);
}
