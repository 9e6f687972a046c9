/*
 * Checks what a shopping list line leaves in the shopping_ingredients table once its list is
 * saved: the coupon id and code, the pantry override flag and the aisle. Both tests save their
 * ingredients first so that these have ids, add them as lines to a new list, and then save the
 * list once. The results are read back with SQL keyed on ing_id, so they come from the stored row
 * and not from the objects in memory.
 */
#include "ShoppingListIngredients.h"
#include "Aisle.h"
#include "Application.h"
#include "Database.h"
#include "Ingredient.h"
#include "Namespace.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "twEnums.h"

#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class ShoppingListLinesTest : public SessionTest
{
protected:
    // The template argument and the item type must agree: on a mismatch qobject_cast gives null,
    // and the tests use the result unchecked. The caller owns the new item.
    template <class Kind> std::unique_ptr<Kind> made(int kind)
    {
        return std::unique_ptr<Kind>(qobject_cast<Kind*>(m_fixture.application().CreateItem(kind)));
    }
};

} // namespace

TEST_F(ShoppingListLinesTest, ALineKeepsItsCouponCodeAndWhetherItOverridesThePantry)
{
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO suppliers_coupons (name) VALUES ('SPRING')"), {}));
    const qint32 couponId =
        scalar(database(), QStringLiteral("SELECT MAX(id) FROM suppliers_coupons")).toInt();
    std::unique_ptr<QObject> coupon(m_fixture.application().GetItem(twItemType::Coupon, couponId));
    auto oats = made<Ingredient>(twItemType::Ingredient);
    oats->setName(QStringLiteral("Oats"));
    auto rice = made<Ingredient>(twItemType::Ingredient);
    rice->setName(QStringLiteral("Rice"));
    ASSERT_EQ(oats->Save(), 0);
    ASSERT_EQ(rice->Save(), 0);
    auto list = made<ShoppingList>(twItemType::ShoppingList);
    list->setName(QStringLiteral("Weekly"));
    // This coupon goes in as an object, and the stored line must hold both its id and its name.
    ASSERT_NE(list->Ingredients()->Add(oats.get(), 1, 2, 125, nullptr, nullptr,
                                       QVariant::fromValue(coupon.get()), 0, 0, false, false),
              nullptr);
    // This coupon is only typed text: it is stored trimmed, " TYPED " becoming "TYPED", with no
    // coupon id behind it. The true after the two zeros ends up in override_yn.
    ASSERT_NE(list->Ingredients()->Add(rice.get(), 1, 1, 125, nullptr, nullptr,
                                       QStringLiteral(" TYPED "), 0, 0, true, false),
              nullptr);
    ASSERT_EQ(list->Save(), 0);
    // A column name cannot be bound as an SQL parameter, so it is joined into the text; the
    // ingredient id is bound.
    const auto column = [this](const char* name, qint32 ingredient) {
        return scalar(database(),
                      QStringLiteral("SELECT ") + QLatin1String(name) +
                          QStringLiteral(" FROM shopping_ingredients WHERE ing_id = ?"),
                      {ingredient});
    };
    EXPECT_EQ(column("coupon_id", oats->ID()).toInt(), couponId);
    EXPECT_EQ(column("coupon", oats->ID()).toString(), QStringLiteral("SPRING"));
    EXPECT_EQ(column("override_yn", oats->ID()).toInt(), 0);
    EXPECT_EQ(column("coupon_id", rice->ID()).toInt(), 0);
    EXPECT_EQ(column("coupon", rice->ID()).toString(), QStringLiteral("TYPED"));
    EXPECT_EQ(column("override_yn", rice->ID()).toInt(), 1);
}

// A line added without a supplier or an aisle is in the aisle the ingredient keeps.
TEST_F(ShoppingListLinesTest, ALineWithoutASupplierTakesTheIngredientsAisle)
{
    auto dairy = made<Aisle>(twItemType::Aisle);
    dairy->setName(QStringLiteral("Chilled"));
    ASSERT_EQ(dairy->Save(), 0);
    auto butter = made<Ingredient>(twItemType::Ingredient);
    butter->setName(QStringLiteral("Cultured butter"));
    // The aisle has to be saved before this, because its id is what the ingredient keeps.
    butter->setAisleID(dairy->ID());
    ASSERT_EQ(butter->Save(), 0);
    auto list = made<ShoppingList>(twItemType::ShoppingList);
    list->setName(QStringLiteral("Weekly"));
    ASSERT_NE(list->Ingredients()->Add(butter.get(), 1, 2, 125), nullptr);
    ASSERT_EQ(list->Save(), 0);
    EXPECT_EQ(
        scalar(database(),
               QStringLiteral("SELECT department_id FROM shopping_ingredients WHERE ing_id = ?"),
               {butter->ID()})
            .toInt(),
        dairy->ID());
}
