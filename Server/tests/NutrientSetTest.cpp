/*
 * Checks how a Nutrients set holds its values and carries them to and from the rows of an owner's
 * table. The fixture makes sets that are unbound or bound to a table and owner column; store() and
 * stored() write and read those rows with plain SQL, so Save() and Load() are judged from outside
 * the set. Values enter through Add(), Copy(), Load() or Clone(), and a save has to tell a row of
 * the owner's own from one that came from elsewhere. Removing a stored value reaches the table at
 * the next Save().
 */
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Shipped nutrient definitions.

class NutrientSetTest : public SessionTest
{
protected:
    // Without arguments the set is unbound: its Save() succeeds and writes nothing. The caller
    // owns the set.
    std::unique_ptr<Nutrients> set(const QString& table = QString(),
                                   const QString& ownerColumn = QString())
    {
        std::unique_ptr<Nutrients> made(application().GetNutrients());
        made->setTableName(table);
        made->setForeignKey(ownerColumn);
        return made;
    }
    std::unique_ptr<Nutrients> ingredientSet()
    {
        return set(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"));
    }
    // Writes a row without going through a set, for tests that start from existing data. SQL
    // cannot bind table and column names as parameters, so these go in through arg() while the
    // values are bound. A failed ASSERT leaves this helper alone, not the test.
    void store(const QString& table, const QString& ownerColumn, qint32 owner, qint32 nutrient,
               double value)
    {
        ASSERT_TRUE(database()->ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (%2, nutrient_id, value) VALUES (?, ?, ?)")
                .arg(table, ownerColumn),
            {owner, nutrient, value}));
    }
    // "nutrient=value" of an owner's stored rows, by nutrient.
    QStringList stored(const QString& table, const QString& ownerColumn, qint32 owner)
    {
        // Sorted by nutrient id, so the expected lists do not depend on the order of insertion:
        // protein is 1, fat 2 and sodium 25. A query that could not be opened gives an empty list.
        QStringList rows;
        std::unique_ptr<KvADO::Recordset> found(database()->OpenRecordset(
            QStringLiteral("SELECT nutrient_id, value FROM %1 WHERE %2 = ? ORDER BY nutrient_id")
                .arg(table, ownerColumn),
            QVariantList{owner}));
        for (; found && !found->isEOF(); found->MoveNext())
            rows.append(found->Fields()->Item(1)->Value().toString() + QLatin1Char('=') +
                        found->Fields()->Item(2)->Value().toString());
        return rows;
    }
    // Copies every record of a nutrient view for one owner into the set.
    void copyView(Nutrients& target, const QString& view, const QString& ownerColumn, qint32 owner)
    {
        // Fills the set without Load(), so it can take rows of a table other than the one it is
        // bound to.
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(view, ownerColumn),
            QVariantList{owner}));
        ASSERT_TRUE(rows);
        for (; !rows->isEOF(); rows->MoveNext())
            ASSERT_TRUE(target.Copy(rows->Fields()));
    }
};

} // namespace

TEST_F(NutrientSetTest, ATypedEntryGivesItsAmount)
{
    Nutrient nutrient;
    const struct
    {
        QVariant entry;
        double intake;
        double expected;
    } cases[] = {
        {QStringLiteral("25%"), 300, 75},    {QStringLiteral("25%"), 0, 25},
        {QStringLiteral(" 10 % "), 300, 30}, {QStringLiteral("abc%"), 300, 0},
        {QStringLiteral("abc"), 300, 0},     {12.5, 300, 12.5},
        {QStringLiteral("12.5"), 300, 12.5}, {QVariant(), 300, 0},
        {QStringLiteral(""), 300, 0},
    };
    // A percentage is taken of IntakeM(): 25% of 300 is 75, while with an intake of 0 the number
    // before the sign stands as it is, 25. Blanks around the number and the sign do no harm, text
    // that is no number gives 0, and a number without a sign is the amount itself.
    for (const auto& c : cases) {
        nutrient.setIntakeM(c.intake);
        EXPECT_DOUBLE_EQ(nutrient.GetValueFromPercent(c.entry), c.expected)
            << c.entry.toString().toStdString();
    }
    // Only its own intake counts, not the rescaled one; and nothing needs a set.
    nutrient.setIntake(1000);
    nutrient.setValue(0);
    EXPECT_TRUE(nutrient.ToDelete());
    nutrient.setValue(4);
    EXPECT_FALSE(nutrient.ToDelete());
    // The intake is still 300 from the last case, so 50% is 150; the 1000 given to setIntake()
    // would have made it 500.
    EXPECT_DOUBLE_EQ(nutrient.GetValueFromPercent(QStringLiteral("50%")), 150);
}

TEST_F(NutrientSetTest, AddReplacesOrAccumulatesAndCountsNoChange)
{
    std::unique_ptr<Nutrients> values = set();
    QSignalSpy changed(values.get(), &Nutrients::Changed);
    Nutrient* fat = values->Add(TotalFat, 10, QStringLiteral("F"));
    values->Add(Protein, 5);
    // The nutrient is already held, so the same object takes the new value and can still be found
    // under its first key.
    EXPECT_EQ(values->Add(TotalFat, 12, QStringLiteral("other")), fat);
    EXPECT_EQ(values->Count(), 2);
    EXPECT_EQ(values->Item(1), fat);
    // Keys are looked up without regard to case.
    EXPECT_EQ(values->Item(QStringLiteral("f")), fat);
    EXPECT_DOUBLE_EQ(fat->Value(), 12);
    EXPECT_FALSE(values->IsChanged());
    // Three calls of Add() with two announcements each.
    EXPECT_EQ(changed.count(), 6); // the value's own announcement, then the Add's

    // In cumulative mode the 3 is added to the 12 already held, giving 15.
    values->setIsCumulative(true);
    values->Add(TotalFat, 3);
    values->Add(Carbohydrate, 7); // from nothing it is set, not added
    EXPECT_DOUBLE_EQ(fat->Value(), 15);
    EXPECT_DOUBLE_EQ(values->ItemByNutrient(Carbohydrate)->Value(), 7);
    // What Add() puts in counts as the value's starting point, so it takes the later setValue() to
    // mark the set as changed.
    EXPECT_FALSE(values->IsChanged());
    fat->setValue(1);
    EXPECT_TRUE(values->IsChanged());

    // A key already held fails, is traced and still announced.
    changed.clear();
    // The key belongs to fat, so sodium is not added and the count stays at 3, but listeners are
    // told once.
    EXPECT_EQ(values->Add(Sodium, 1, QStringLiteral("F")), nullptr);
    EXPECT_EQ(values->Count(), 3);
    EXPECT_EQ(changed.count(), 1);
    // A position or key the set does not hold removes nothing.
    values->Remove(9);
    values->Remove(QStringLiteral("none"));
    EXPECT_EQ(values->Count(), 3);

    // Quiet while silent; switching it off always announces.
    values->setIsSilent(true);
    changed.clear();
    values->Add(Sodium, 2);
    EXPECT_EQ(changed.count(), 0);
    values->setIsSilent(false);
    values->setIsSilent(false);
    // Each of the two calls announces once, though the second finds the set no longer silent.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(NutrientSetTest, CopiesComeFromRecordsOrNutrientsAndKeepTheFirstIdentity)
{
    store(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), 7, TotalFat, 9.5);
    store(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), 7, Sodium, 300);
    std::unique_ptr<Nutrients> values = ingredientSet();
    copyView(*values, QStringLiteral("search_recipe_nutrients"), QStringLiteral("recipe_id"), 7);
    ASSERT_EQ(values->Count(), 2);
    Nutrient* fat = values->ItemByNutrient(TotalFat);
    const qint32 firstId = fat->ID();
    EXPECT_GT(firstId, 0);
    EXPECT_EQ(fat->Origin(), QStringLiteral("R"));
    EXPECT_EQ(fat->Name(), QStringLiteral("Total Fat"));
    EXPECT_EQ(fat->Unit(), QStringLiteral("g"));
    EXPECT_EQ(fat->Factor(), twFactorFat);
    EXPECT_DOUBLE_EQ(fat->Intake(), 65);

    // The same records again: one nutrient each, with the first copy's id and origin.
    store(QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id"), 3, TotalFat, 4);
    // The meal plan holds only fat, with 4, so sodium stays and the count remains 2. The copy goes
    // into the nutrient already listed, which is why the pointer taken earlier still shows the new
    // value.
    copyView(*values, QStringLiteral("search_mealplans_nutrients"), QStringLiteral("mealplan_id"),
             3);
    EXPECT_EQ(values->Count(), 2);
    EXPECT_EQ(fat->ID(), firstId);
    EXPECT_EQ(fat->Origin(), QStringLiteral("R"));
    EXPECT_DOUBLE_EQ(fat->Value(), 4);

    // From a nutrient of another set; a record without a nutrient id or any other object
    // gives nothing.
    std::unique_ptr<Nutrients> other = set();
    Nutrient* copied = other->Copy(values->ItemByNutrient(Sodium));
    ASSERT_TRUE(copied);
    EXPECT_DOUBLE_EQ(copied->Value(), 300);
    EXPECT_EQ(copied->Origin(), QStringLiteral("R"));
    // The copy belongs to the set that made it, not to the set of its source.
    EXPECT_EQ(copied->Parent(), other.get());
    KvADO::Fields record;
    record.Add(QStringLiteral("Value"), 5);
    EXPECT_EQ(other->Copy(&record), nullptr);
    EXPECT_EQ(other->Copy(other.get()), nullptr);
    EXPECT_EQ(other->Count(), 1);
}

TEST_F(NutrientSetTest, ValuesRoundTripThroughTheirOwnersTable)
{
    std::unique_ptr<Nutrients> values = ingredientSet();
    values->Add(TotalFat, 10);
    values->Add(Protein, 3);
    ASSERT_TRUE(values->Save(41));
    EXPECT_EQ(stored(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), 41),
              (QStringList{QStringLiteral("1=3"), QStringLiteral("2=10")}));

    std::unique_ptr<Nutrients> loaded = ingredientSet();
    ASSERT_TRUE(loaded->Load(41));
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_FALSE(loaded->IsChanged()); // a value just read is its own base value
    Nutrient* fat = loaded->ItemByNutrient(TotalFat);
    EXPECT_EQ(fat->Name(), QStringLiteral("Total Fat"));
    EXPECT_EQ(fat->NutrientNo(), QStringLiteral("204"));
    EXPECT_EQ(fat->OwnerID(), 41);

    // Saved again: the same rows are updated, a zero value and a removed value are deleted.
    fat->setValue(12);
    // Zero marks the value for deletion; the save removes both its row and its entry in the list.
    loaded->ItemByNutrient(Protein)->setValue(0);
    loaded->Add(Sodium, 140);
    ASSERT_TRUE(loaded->Save(41));
    // The second save finds the sodium row already written and must not insert another.
    ASSERT_TRUE(loaded->Save(41));
    EXPECT_EQ(stored(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), 41),
              (QStringList{QStringLiteral("2=12"), QStringLiteral("25=140")}));
    EXPECT_EQ(loaded->Count(), 2); // the deleted value left the list
    // Remove() takes a position or a key, so the nutrient id is turned into a position first.
    loaded->Remove(loaded->IndexOfNutrient(Sodium));
    EXPECT_EQ(loaded->Count(), 2); // marked, still listed until the save
    EXPECT_TRUE(loaded->ItemByNutrient(Sodium)->ToDelete());
    EXPECT_TRUE(loaded->IsChanged());
    ASSERT_TRUE(loaded->Save(41));
    EXPECT_EQ(loaded->Count(), 1);
    EXPECT_EQ(stored(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), 41),
              (QStringList{QStringLiteral("2=12")}));

    // A value never stored simply leaves; Clear forgets without deleting.
    loaded->Add(Carbohydrate, 1);
    loaded->RemoveByNutrient(Carbohydrate);
    EXPECT_EQ(loaded->ItemByNutrient(Carbohydrate), nullptr);
    loaded->Clear();
    EXPECT_TRUE(loaded->IsZero());
    // The set is empty and holds no value marked for deletion, so the save leaves the fat row
    // alone.
    ASSERT_TRUE(loaded->Save(41));
    EXPECT_EQ(stored(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), 41),
              (QStringList{QStringLiteral("2=12")}));

    // Without a table nothing is written, and there is nothing to delete from.
    std::unique_ptr<Nutrients> unbound = set();
    unbound->Add(TotalFat, 1);
    EXPECT_TRUE(unbound->Save(41));
    EXPECT_FALSE(unbound->Delete(false));
}

TEST_F(NutrientSetTest, AValueFromAnotherOwnerBecomesARowOfItsOwn)
{
    store(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), 5, TotalFat, 8);
    // The set is bound to the ingredients' table but filled from a recipe, so its value carries
    // the id of a row in another table. An update by that id would miss, or hit a row that is not
    // this owner's; the save has to insert.
    std::unique_ptr<Nutrients> values = ingredientSet();
    copyView(*values, QStringLiteral("search_recipe_nutrients"), QStringLiteral("recipe_id"), 5);
    ASSERT_TRUE(values->Save(9));
    EXPECT_EQ(stored(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), 9),
              QStringList{QStringLiteral("2=8")});
    // The recipe keeps its row: the value was copied, not moved.
    EXPECT_EQ(stored(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), 5),
              QStringList{QStringLiteral("2=8")});
    // After the save the value counts as the ingredient's own, and later saves go to the row just
    // added.
    EXPECT_EQ(values->Item(1)->Origin(), QStringLiteral("I"));

    // Unbound and bound again (as an ingredient's save does), the nutrient still updates its
    // own row: no second row, no stale amount.
    values->setTableName(QString());
    // The amount changes while no table is set. The link to the stored row has to survive that, or
    // the save would add a second row beside the 8.
    values->Item(1)->setValue(6);
    values->setTableName(QStringLiteral("ingredients_nutrients"));
    ASSERT_TRUE(values->Save(9));
    ASSERT_TRUE(values->Save(9));
    EXPECT_EQ(stored(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), 9),
              QStringList{QStringLiteral("2=6")});

    // Values held before there was a table move into the rows at the save.
    std::unique_ptr<Nutrients> late = set();
    late->Add(Protein, 2);
    late->setTableName(QStringLiteral("ingredients_nutrients"));
    late->setForeignKey(QStringLiteral("ingredient_id"));
    // These values were added while the set was unbound, so they have no row yet and the save
    // inserts one.
    ASSERT_TRUE(late->Save(10));
    EXPECT_EQ(stored(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), 10),
              QStringList{QStringLiteral("1=2")});
}

TEST_F(NutrientSetTest, OwnersThatRewriteTheirRowsStoreEveryValueAgain)
{
    std::unique_ptr<Nutrients> plan =
        set(QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id"));
    plan->Add(TotalFat, 10)->setFactor(twFactorFat);
    plan->Add(Protein, 4)->setFactor(twFactorProtein);
    plan->Recalculate(true);
    plan->setServingQuantity(2);
    ASSERT_TRUE(plan->Save(1));

    // The plan deletes its rows, then saves the loaded set again.
    std::unique_ptr<Nutrients> loaded =
        set(QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id"));
    // The copied values carry the ids of rows that the next statement deletes.
    copyView(*loaded, QStringLiteral("search_mealplans_nutrients"), QStringLiteral("mealplan_id"),
             1);
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("DELETE FROM mealplans_nutrients WHERE mealplan_id = 1")));
    // An update by the old ids would touch no row and lose the values without an SQL error, so the
    // save has to insert them again.
    ASSERT_TRUE(loaded->Save(1));
    EXPECT_EQ(stored(QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id"), 1),
              (QStringList{QStringLiteral("1=4"), QStringLiteral("2=10")}));

    // A copy for another plan: same values, totals and serving; its save adds rows of its own.
    std::unique_ptr<Nutrients> copy(
        plan->Clone(QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id")));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Count(), 2);
    // Energy is 10 x 9 + 4 x 4 = 106, of which 90 comes from fat.
    EXPECT_DOUBLE_EQ(copy->Calories(), 106);
    EXPECT_DOUBLE_EQ(copy->Fat(twAmountTotal), 90);
    EXPECT_EQ(copy->ServingQuantity().toDouble(), 2);
    EXPECT_EQ(copy->Item(1)->Parent(), copy.get());
    // An empty origin means that the copy is tied to no stored row, so saving it for plan 2
    // inserts.
    EXPECT_TRUE(copy->Item(1)->Origin().isEmpty());
    ASSERT_TRUE(copy->Save(2));
    EXPECT_EQ(stored(QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id"), 2),
              (QStringList{QStringLiteral("1=4"), QStringLiteral("2=10")}));
    // Still two rows: saving the copy has not taken over those of the first plan.
    EXPECT_EQ(
        stored(QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id"), 1).size(), 2);
}

TEST_F(NutrientSetTest, ANutrientOfTheFactoryIsItsDefinition)
{
    // The caller owns what GetItem() returns. An object of another type would become null in the
    // cast and stop the test at the assertion.
    std::unique_ptr<Nutrient> sodium(
        qobject_cast<Nutrient*>(application().GetItem(twItemType::Nutrient, Sodium)));
    ASSERT_TRUE(sodium);
    EXPECT_EQ(sodium->Name(), QStringLiteral("Sodium"));
    EXPECT_EQ(sodium->NutrientID(), Sodium);
    EXPECT_EQ(sodium->NutrientNo(), QStringLiteral("307"));
    EXPECT_DOUBLE_EQ(sodium->IntakeM(), 2400);
    sodium->setIntake(10); // no set to tell

    // A value of a definition the list does not hold has no name.
    std::unique_ptr<Nutrients> values = ingredientSet();
    // Id 999 has no definition, yet Add() still returns a nutrient, so the name can be asked for
    // without a null check.
    EXPECT_EQ(values->Add(999, 1)->Name(), QString());
    EXPECT_EQ(values->Add(Protein, 1)->Name(), QStringLiteral("Protein"));
}

// One nutrient is read by Load() and the other made by Add() with the same id and amount. They
// must agree field by field, or a value would behave differently until it had been saved and
// loaded again.
TEST_F(NutrientSetTest, AnAddedValueHasTheDefinitionALoadedOneHas)
{
    store(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), 43, TotalFat,
          10);
    std::unique_ptr<Nutrients> loaded = ingredientSet();
    ASSERT_TRUE(loaded->Load(43));
    const Nutrient* fromRow = loaded->ItemByNutrient(TotalFat);
    std::unique_ptr<Nutrients> added = ingredientSet();
    const Nutrient* fromAdd = added->Add(TotalFat, 10);
    ASSERT_TRUE(fromRow && fromAdd);
    EXPECT_EQ(fromAdd->Factor(), twFactorFat);
    EXPECT_EQ(fromAdd->Factor(), fromRow->Factor());
    EXPECT_EQ(fromAdd->Unit(), fromRow->Unit());
    EXPECT_EQ(fromAdd->NutrientNo(), fromRow->NutrientNo());
    EXPECT_EQ(fromAdd->DecimalPlaces(), fromRow->DecimalPlaces());
    EXPECT_DOUBLE_EQ(fromAdd->IntakeM(), fromRow->IntakeM());
    EXPECT_DOUBLE_EQ(fromAdd->Intake(), fromRow->Intake());
    EXPECT_EQ(fromAdd->Coefficient(), fromRow->Coefficient());
    EXPECT_EQ(fromAdd->Order(), fromRow->Order());
    EXPECT_EQ(fromAdd->Level(), fromRow->Level());
    EXPECT_EQ(fromAdd->IsDefault(), fromRow->IsDefault());
    // Equal amounts and factors must give equal energy, here from 10 g of fat on either side.
    EXPECT_DOUBLE_EQ(added->Calories(), loaded->Calories());

    // An id without a definition is still added and counts for no energy.
    std::unique_ptr<Nutrients> unknown = ingredientSet();
    const Nutrient* undefined = unknown->Add(999, 10);
    ASSERT_TRUE(undefined);
    // Energy is amount times factor, so with a factor of 0 an amount of 10 adds nothing.
    EXPECT_EQ(undefined->Factor(), 0);
    EXPECT_DOUBLE_EQ(unknown->Calories(), 0);
}

#pragma pop_macro("EOF")
