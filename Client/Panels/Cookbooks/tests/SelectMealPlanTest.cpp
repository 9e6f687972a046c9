#include "CookbookPanelFixture.h"
#include "GridRows.h"
#include "frmSelectMealPlan.h"

#include <vbalGrid.h>

namespace {

using SelectMealPlanTest = CookbookPanelTest;

// The stored plans are offered by name with their kind's icon, deleted ones not; the chosen
// ones go back as records.
TEST_F(SelectMealPlanTest, TheChosenPlansGoBackAndDeletedOnesAreNotOffered)
{
    const QString plan =
        QStringLiteral("INSERT INTO mealplans (name, favorite_yn, deleted_yn) VALUES (?, ?, ?)");
    insert(plan, QStringLiteral("mealplans"), {QStringLiteral("Tuesday"), 0, 0});
    const qint32 sunday =
        insert(plan, QStringLiteral("mealplans"), {QStringLiteral("Sunday roast"), 1, 0});
    insert(plan, QStringLiteral("mealplans"), {QStringLiteral("Gone"), 0, 1});
    bag.Clear();
    const bool cancelled = show<pnlCookbooks::frmSelectMealPlan>(
        "SelectMealPlan", 0, [](pnlCookbooks::frmSelectMealPlan* window) {
            EXPECT_EQ(GridRows::columnTexts(window->grid(), "MealPlan"),
                      (QStringList{"Sunday roast", "Tuesday"}));
            // The favourite shows the star, the other plan the plan's picture.
            EXPECT_EQ(window->grid()->CellIcon(1, QStringLiteral("MealPlan")), 1);
            EXPECT_EQ(window->grid()->CellIcon(2, QStringLiteral("MealPlan")), 0);
            window->grid()->setSelectedRow(1);
            window->confirm();
        });
    ASSERT_FALSE(cancelled);
    ASSERT_EQ(bag.Count(), 1);
    QObject* chosen = bag.Item(1).Value().value<QObject*>();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->property("ID").toInt(), sunday);
}

} // namespace
