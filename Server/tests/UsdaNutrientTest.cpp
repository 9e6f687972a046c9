/*
 * Checks nutrient values taken from the linked reference database, with salted butter as the known
 * food. Most cases go through foodValues, which builds a nutrient set from the rows of one food
 * number; the set is then compared, recalculated, scaled to a serving or written into a label
 * page. Other cases use numbers that do not exist or a session without the database, where empty
 * results are expected instead of errors. A case may change the library state before it logs on,
 * since the session links the database at that point.
 */
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "HtmlDocument.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Recordset.h"
#include "Results.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "TestSupport.h"
#include "twEnums.h"

#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

// These tests read the nutrient reference database that the build makes from the USDA
// standard reference and puts into the program's data folder; a session links it.
namespace {

// Shipped nutrient definitions.

const QString kButter = QStringLiteral("01001"); // "Butter, salted"

// Holds the logon and two query helpers. The helpers need a session, so a case must call logon
// first.
class UsdaNutrientTest : public SessionTest
{
protected:
    // Each case logs on itself, some after taking the nutrient database away.
    void SetUp() override {}
    bool logon() { return m_fixture.logon(); }

    // The values of a food per 100 g, as a line or an ingredient linked to it holds them.
    std::unique_ptr<Nutrients> foodValues(const QString& number)
    {
        std::unique_ptr<Nutrients> values(application().GetNutrients());
        values->setNutrientNo(number);
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT * FROM search_usda_nutritiondata WHERE ndb_no = ?"),
            QVariantList{number}));
        // A query that fails to open and a food without rows both skip the loop and leave the set
        // empty, which the cases for unknown foods and a missing database rely on. Each row adds
        // one nutrient.
        for (; rows && !rows->isEOF(); rows->MoveNext())
            values->Copy(rows->Fields());
        return values;
    }
    // Gives the first column of the first row, or an invalid value when there is none. Converted
    // to a number that becomes 0, so a missing row fails the comparison that follows.
    QVariant firstValue(const QString& statement, const QVariantList& parameters)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(statement, parameters));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value() : QVariant();
    }
};

} // namespace

TEST_F(UsdaNutrientTest, ARealFoodGivesItsValuesPer100Grams)
{
    ASSERT_TRUE(logon());
    EXPECT_TRUE(application().IsNutrientsInstalled());
    Results* foods = application().USDAIngredients();
    ASSERT_TRUE(foods);
    // The count is tied to the reference data the build puts in place and has to follow if that
    // data changes.
    EXPECT_EQ(foods->Count(), 7413);

    std::unique_ptr<Nutrients> butter = foodValues(kButter);
    EXPECT_EQ(butter->USDAIngredient(), QStringLiteral("Butter, salted"));
    const struct
    {
        qint32 nutrient;
        double value;
        const char* unit;
    } expected[] = {{Energy, 717, "kcal"},       {Protein, 0.85, "g"},
                    {TotalFat, 81.11, "g"},      {Carbohydrate, 0.06, "g"},
                    {SaturatedFat, 51.368, "g"}, {Cholesterol, 215, "mg"}};
    for (const auto& value : expected) {
        const Nutrient* nutrient = butter->ItemByNutrient(value.nutrient);
        // Fatal, because the lines below use the pointer.
        ASSERT_TRUE(nutrient) << value.nutrient;
        EXPECT_DOUBLE_EQ(nutrient->Value(), value.value) << value.nutrient;
        EXPECT_EQ(nutrient->Unit(), QLatin1String(value.unit)) << value.nutrient;
    }
    // Fibre is 0 for butter: no value is held for it.
    EXPECT_EQ(butter->ItemByNutrient(19), nullptr);

    // With the food's own energy factors the groups add up to its stated energy.
    std::unique_ptr<KvADO::Recordset> food(database()->OpenRecordset(
        QStringLiteral("SELECT * FROM search_usda_ingredients WHERE id = ?"),
        QVariantList{kButter}));
    ASSERT_TRUE(food && !food->isEOF());
    // The factors have to be set before Recalculate, which works out the calories from them and
    // from the grams of each group.
    butter->setProteins(food->Fields()->Item(QStringLiteral("Pro_Factor"))->Value().toDouble(),
                        twAmountFactor);
    butter->setFat(food->Fields()->Item(QStringLiteral("Fat_Factor"))->Value().toDouble(),
                   twAmountFactor);
    butter->setCarbs(food->Fields()->Item(QStringLiteral("CHO_Factor"))->Value().toDouble(),
                     twAmountFactor);
    butter->Recalculate(true);
    // The sum comes from rounded grams and factors, so it may differ from the stated 717 by up to
    // half a calorie.
    EXPECT_NEAR(butter->Calories(), 717, 0.5);
    EXPECT_DOUBLE_EQ(butter->Fat(twAmountPercentage), 99);

    // One tablespoon, by the food's household measure.
    const double tablespoon =
        firstValue(QStringLiteral("SELECT weight FROM search_usda_measures WHERE ndb_no = ? AND "
                                  "description = 'tbsp'"),
                   {kButter})
            .toDouble();
    EXPECT_DOUBLE_EQ(tablespoon, 14.2);
    // Scales the set in place from 100 g to one spoon, so the checks per 100 g have to come first.
    // Fat becomes 81.11 × 0.142 = 11.52 and energy 717 × 0.142 = 101.81.
    butter->Servings(1, tablespoon, 71, false);
    EXPECT_NEAR(butter->ItemByNutrient(TotalFat)->Value(), 11.52, 0.005);
    EXPECT_NEAR(butter->ItemByNutrient(Energy)->Value(), 101.81, 0.005);
}

// Fills a shipped label page with the butter values and reads single elements back by their id.
TEST_F(UsdaNutrientTest, TheNutritionLabelShowsARealFood)
{
    ASSERT_TRUE(logon());
    std::unique_ptr<Nutrients> butter = foodValues(kButter);
    Documents::HtmlDocument page;
    ASSERT_TRUE(page.load(
        TestSupport::sourcePath(QStringLiteral("Data/Templates/Nutrition/nut_1033_b.htm"))));
    application().InsertNutrientsHTML(&page, butter.get());
    // Surrounding and repeated white space is collapsed, so the layout of the page does not affect
    // the comparison.
    const auto shown = [&page](const char* id) {
        return page.elementById(QString::fromLatin1(id)).innerText().simplified();
    };
    // Grams are shown to one decimal: 81.11 becomes 81.1, 51.368 becomes 51.4 and 0.85 becomes
    // 0.9.
    EXPECT_EQ(shown("=TF_W"), QStringLiteral("81.1g"));
    // The share of the daily intake is not capped at 100.
    EXPECT_EQ(shown("=TF_P"), QStringLiteral("125%"));
    EXPECT_EQ(shown("=SF_W"), QStringLiteral("51.4g"));
    EXPECT_EQ(shown("=CH_W"), QStringLiteral("215mg"));
    EXPECT_EQ(shown("=CH_P"), QStringLiteral("72%"));
    EXPECT_EQ(shown("=SO_W"), QStringLiteral("576mg"));
    EXPECT_EQ(shown("=P_W"), QStringLiteral("0.9g"));
    EXPECT_EQ(shown("=DF_W"), QStringLiteral("-")); // no fibre in butter
}

TEST_F(UsdaNutrientTest, AnUnknownNumberGivesNothing)
{
    ASSERT_TRUE(logon());
    // The second number holds quotes. Pasted into the statement it would match every food; bound
    // as a parameter it is just another unknown number.
    for (const QString& number : {QStringLiteral("99999"), QStringLiteral("01001' OR '1'='1")}) {
        std::unique_ptr<Nutrients> values = foodValues(number);
        EXPECT_EQ(values->Count(), 0) << number.toStdString();
        EXPECT_TRUE(values->USDAIngredient().isEmpty());
    }
    // Changing the number forgets the description.
    std::unique_ptr<Nutrients> values = foodValues(kButter);
    EXPECT_FALSE(values->USDAIngredient().isEmpty());
    values->setNutrientNo(QStringLiteral("01002"));
    // No rows were copied for the new number, so the description is looked up from the number
    // itself.
    EXPECT_EQ(values->USDAIngredient(), QStringLiteral("Butter, whipped, with salt"));
    values->setNutrientNo(QString());
    EXPECT_TRUE(values->USDAIngredient().isEmpty());
}

TEST_F(UsdaNutrientTest, WithoutTheNutrientDatabaseTheFoodListIsEmpty)
{
    // Has to come before the logon, which would otherwise link the database.
    library().NutrientPath.clear();
    ASSERT_TRUE(logon());
    EXPECT_FALSE(application().IsNutrientsInstalled());
    Results* foods = application().USDAIngredients();
    // The list is still an object, just without entries, so callers need no check for null.
    ASSERT_TRUE(foods);
    EXPECT_EQ(foods->Count(), 0);
    EXPECT_EQ(foodValues(kButter)->Count(), 0);
}

#pragma pop_macro("EOF")
