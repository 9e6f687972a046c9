#include "IngredientMeasures.h"
#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Options.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "twEnums.h"

#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Shipped units: 17 ounce (US), 71 gram, 72 kilogram, 125 can, 127 bottle.
// Measure systems and kinds of units.
enum { Metric = 1, Volume = 1, Mass = 2 };
constexpr qint32 kIngredient = 40;

class IngredientMeasuresTest : public SessionTest
{
protected:
    std::unique_ptr<IngredientMeasures> measures()
    {
        auto list = std::make_unique<IngredientMeasures>();
        list->Init(&application());
        return list;
    }
    std::unique_ptr<IngredientMeasures> loaded()
    {
        auto list = measures();
        EXPECT_TRUE(list->Load(kIngredient));
        return list;
    }
    // Saves the way the ingredient does: inside its transaction.
    bool save(IngredientMeasures& list)
    {
        database()->SetTransaction(KvADO::Database::ttBegin);
        const bool saved = list.Save(kIngredient);
        database()->SetTransaction(saved ? KvADO::Database::ttCommit : KvADO::Database::ttRollback);
        if (saved)
            list.acceptSave();
        else
            list.restoreAfterRollback();
        return saved;
    }
    QVariant storedWeight(qint32 unitId)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT weight FROM ingredients_measures WHERE ingredient_id = ? AND "
                           "unit_id = ?"),
            QVariantList{kIngredient, unitId}));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value() : QVariant();
    }
};

} // namespace

TEST_F(IngredientMeasuresTest, OneMeasurePerUnitWithItsWeightCostAndDefault)
{
    auto list = measures();
    QString key;
    IngredientMeasure* can = list->Add(Can, 400, Gram, 1.25, true, &key);
    ASSERT_TRUE(can);
    EXPECT_TRUE(key.startsWith(QLatin1Char('M')));
    EXPECT_EQ(can->Key(), key);
    EXPECT_EQ(can->Parent(), list.get());
    EXPECT_EQ(list->Class(), twIngredientMeasures);
    IngredientMeasure* bottle = list->Add(Bottle, 0.75, Kilogram, 3.5, true);
    EXPECT_FALSE(can->IsDefault());
    EXPECT_EQ(list->Default(), bottle);

    // Added again: the same measure, its cost kept when none is given, its default lost
    // without Default.
    EXPECT_EQ(list->Add(Bottle, 1, Kilogram), bottle);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_DOUBLE_EQ(bottle->Cost(), 3.5);
    EXPECT_DOUBLE_EQ(bottle->Weight(), 1);
    EXPECT_EQ(list->Default(), nullptr);
    EXPECT_EQ(list->Add(Bottle, 1, Kilogram, 4.0)->Cost(), 4.0);

    EXPECT_EQ(list->Exists(Bottle), 2);
    EXPECT_EQ(list->Exists(Ounce), 0);
    EXPECT_EQ(list->ItemByUnitID(Can), can);
    EXPECT_EQ(list->ItemByUnitID(Ounce), nullptr);
    EXPECT_EQ(list->FindByMeasure(Metric, Mass), can);
    EXPECT_EQ(list->FindByMeasure(Metric, Volume), nullptr);

    // Above one takes the plural, one and below the abbreviation.
    EXPECT_EQ(can->Capacity(), QStringLiteral("400 grams"));
    can->setWeight(1);
    EXPECT_EQ(can->Capacity(), QStringLiteral("1 g"));
    can->setWeight(0.5);
    EXPECT_EQ(can->Capacity(), QStringLiteral("0.5 g"));
    can->setWeight(400);
    can->setIsDefault(true);

    ASSERT_TRUE(save(*list));
    auto again = loaded();
    ASSERT_EQ(again->Count(), 2);
    IngredientMeasure* storedCan = again->ItemByUnitID(Can);
    ASSERT_TRUE(storedCan);
    EXPECT_FALSE(storedCan->IsChanged());
    EXPECT_DOUBLE_EQ(storedCan->Weight(), 400);
    EXPECT_DOUBLE_EQ(storedCan->Cost(), 1.25);
    EXPECT_EQ(storedCan->Unit()->Name(), QStringLiteral("can"));
    EXPECT_EQ(storedCan->ActualUnit()->ID(), Gram);
    EXPECT_EQ(again->Default(), storedCan);

    // A flagged measure is still found until the save deletes it.
    again->Remove(storedCan->Key());
    EXPECT_EQ(again->Count(), 2);
    EXPECT_EQ(again->Default(), storedCan);
    EXPECT_EQ(again->Exists(Can), 1);
    ASSERT_TRUE(save(*again));
    EXPECT_EQ(again->Count(), 1);
    EXPECT_EQ(loaded()->Count(), 1);
}

TEST_F(IngredientMeasuresTest, LoadingShowsTheWeightInTheUsersSystemAndKeepsTheStoredNumber)
{
    auto list = measures();
    list->Add(Can, 0.126, Gram, 2);
    list->Add(Bottle, 2, Ounce, 3);
    ASSERT_TRUE(save(*list));

    auto metric = loaded();
    IngredientMeasure* can = metric->ItemByUnitID(Can);
    IngredientMeasure* bottle = metric->ItemByUnitID(Bottle);
    // Shown with the unit's two places, stored as it was.
    EXPECT_DOUBLE_EQ(can->Weight(), 0.13);
    // Ounces become grams for a metric user; the purchase unit and the cost stay.
    EXPECT_EQ(bottle->ActualUnitID(), Gram);
    EXPECT_DOUBLE_EQ(bottle->Weight(), 56.7);
    EXPECT_EQ(bottle->UnitID(), Bottle);
    EXPECT_DOUBLE_EQ(bottle->Cost(), 3);
    EXPECT_FALSE(bottle->IsChanged());

    // Saved again for another reason, and in fraction display, the columns stay numbers at
    // full precision: no rounding, no fraction text.
    application().Options()->setQuantitySystem(3);
    auto fractions = loaded();
    fractions->ItemByUnitID(Can)->setCost(2.5);
    fractions->ItemByUnitID(Bottle)->setCost(3.5);
    ASSERT_TRUE(save(*fractions));
    EXPECT_EQ(storedWeight(Can).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(storedWeight(Can).toDouble(), 0.126);
    EXPECT_NEAR(storedWeight(Bottle).toDouble(), 56.69904625, 1e-6);
}

TEST_F(IngredientMeasuresTest, ClearTakesNewMeasuresAtOnceAndFlagsStoredOnes)
{
    auto list = measures();
    list->Add(Can, 400, Gram);
    ASSERT_TRUE(save(*list));
    list->Add(Bottle, 1, Kilogram);
    list->Clear();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_TRUE(list->item(1)->ToDelete());
    EXPECT_TRUE(list->IsChanged());

    // A refused delete keeps the measure flagged for the retry.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TRIGGER refuse_measure BEFORE DELETE ON ingredients_measures "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(save(*list));
    ASSERT_EQ(list->Count(), 1);
    EXPECT_TRUE(list->item(1)->ToDelete());
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse_measure")));
    ASSERT_TRUE(save(*list));
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(loaded()->Count(), 0);
}

#pragma pop_macro("EOF")
