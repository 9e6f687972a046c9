/*
 * Pins the arithmetic of a Nutrients set: rescaling to a serving, energy and points, shares of the
 * total, and the wording of quantities and capacities. The serving tests start from per100Grams(),
 * whose round values make the expected numbers easy to derive, and call Servings() before reading
 * the set back. The quantity system and the points coefficients are options of the application,
 * not of a set, so changing them alters what an existing set returns.
 */
#include "Application.h"
#include "Database.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Options.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

using namespace TW3Lib;

namespace {

class NutrientCalculationTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        application().Options()->setQuantitySystem(2);
    }

    // Fat 10 g, protein 5 g and carbohydrate 20 g per 100 g.
    std::unique_ptr<Nutrients> per100Grams()
    {
        std::unique_ptr<Nutrients> values(application().GetNutrients());
        values->Add(2, 10)->setFactor(twFactorFat);
        values->Add(1, 5)->setFactor(twFactorProtein);
        values->Add(3, 20)->setFactor(twFactorCarbo);
        return values;
    }
    // The nutrient must be in the set, since ItemByNutrient() gives null for one it does not hold.
    double value(Nutrients& values, qint32 nutrient)
    {
        return values.ItemByNutrient(nutrient)->Value();
    }
};

// An owner of a set as the set sees it: its class and the members it reads by name.
class Owner : public QObject
{
public:
    // setProperty() with an undeclared name creates a dynamic property, so the set can find the
    // members by name without their being declared.
    Owner(int objectClass, const QVariantHash& members)
    {
        setProperty("Class", objectClass);
        for (auto member = members.cbegin(); member != members.cend(); ++member)
            setProperty(member.key().toLatin1().constData(), member.value());
    }
};

} // namespace

TEST_F(NutrientCalculationTest, ServingsRescaleEveryValueOnce)
{
    std::unique_ptr<Nutrients> values = per100Grams();
    QSignalSpy changed(values.get(), &Nutrients::Changed);
    // 30 g of values given per 100 g is a factor of 0.3: fat 3, protein 1.5, carbohydrate 6.
    // Energy is 3 x 9 + 1.5 x 4 + 6 x 4 = 57.
    values->Servings(1, 30, Gram, false);
    EXPECT_DOUBLE_EQ(value(*values, 2), 3);
    EXPECT_DOUBLE_EQ(value(*values, 3), 6);
    EXPECT_DOUBLE_EQ(values->ServingQuantity().toDouble(), 1);
    EXPECT_DOUBLE_EQ(values->ServingWeight(), 30);
    EXPECT_DOUBLE_EQ(values->Calories(), 57);
    // The same serving again changes nothing and says nothing.
    changed.clear();
    values->Servings(1, 30, Gram, false);
    EXPECT_DOUBLE_EQ(value(*values, 2), 3);
    EXPECT_EQ(changed.count(), 0);

    // Two servings of that weight.
    values->Servings(QStringLiteral("2"), 30, Gram, false);
    // Two of 30 g are 60 g, so fat is 10 x 0.6 = 6; the quantity may come as text.
    EXPECT_DOUBLE_EQ(value(*values, 2), 6);
    EXPECT_EQ(values->ServingQuantity().toDouble(), 2);
}

TEST_F(NutrientCalculationTest, AServingInAnotherUnitTakesItsFactor)
{
    // A cup of a fluid: 236.59 ml of values given per 100 ml.
    std::unique_ptr<Nutrients> values = per100Grams();
    values->Servings(1, 1, Cup, true);
    EXPECT_NEAR(value(*values, 2), 23.6588, 1e-4);
    EXPECT_NEAR(values->ServingWeight(), 236.5882365, 1e-6);

    // A unit whose factor to grams is 0 counts as 1; one without a factor too.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", measure, convert_yn) "
                       "VALUES ('scoop', 'sc', 'scoops', 0, 2, 1)")));
    // The row just inserted holds the highest id, so this is the new unit.
    const qint32 scoop = database()->GetMax(QStringLiteral("units"), QStringLiteral("id"));
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO units_conversions (from_id, to_id, factor) VALUES (?, 71, 0)"),
        {scoop}));
    std::unique_ptr<Nutrients> scooped = per100Grams();
    scooped->Servings(1, 50, scoop, false);
    // With the factor taken as 1, 50 scoops weigh 50 g and the fat halves to 5.
    EXPECT_DOUBLE_EQ(value(*scooped, 2), 5);
    EXPECT_DOUBLE_EQ(scooped->ServingWeight(), 50);
}

TEST_F(NutrientCalculationTest, AQuantityThatIsNoServingChangesNothing)
{
    for (const QVariant& quantity : {QVariant(0), QVariant(QStringLiteral("a few")),
                                     QVariant(QStringLiteral("")), QVariant(-2)}) {
        std::unique_ptr<Nutrients> values = per100Grams();
        values->Servings(quantity, 30, Gram, false);
        EXPECT_DOUBLE_EQ(value(*values, 2), 10) << quantity.toString().toStdString();
        // A value of 0 is marked for deletion, so a quantity of 0 must not be multiplied into the
        // values.
        EXPECT_FALSE(values->ItemByNutrient(2)->ToDelete());
        EXPECT_DOUBLE_EQ(values->ServingWeight(), 100);
        EXPECT_DOUBLE_EQ(values->ServingQuantity().toDouble(), 1);
    }
    // A stored weight of 0 counts as 1 gram.
    std::unique_ptr<Nutrients> values = per100Grams();
    values->setServingWeight(0);
    values->Servings(1, 2, Gram, false);
    // 2 g over the assumed 1 g doubles the fat to 20.
    EXPECT_DOUBLE_EQ(value(*values, 2), 20);
}

TEST_F(NutrientCalculationTest, PointsWeighEnergyFatAndFibre)
{
    std::unique_ptr<Nutrients> values(application().GetNutrients());
    values->Add(4, 200)->setCoefficient(twCoeffCalories);
    values->Add(2, 10)->setCoefficient(twCoeffFat);
    values->Add(19, 5)->setCoefficient(twCoeffFiber);
    // 200 / 50 for energy, plus 10 / 12 for fat, less 5 / 5 for fibre: about 3.83.
    EXPECT_NEAR(values->CalculatePoints(), 4 + 10.0 / 12 - 1, 1e-12);

    std::unique_ptr<Nutrients> fibre(application().GetNutrients());
    fibre->Add(19, 10)->setCoefficient(twCoeffFiber);
    // Fibre alone would take the total below zero; the result stops at 0.
    EXPECT_DOUBLE_EQ(fibre->CalculatePoints(), 0);

    application().Options()->setPointsCoefficient(twCoeffCalories, 100);
    EXPECT_NEAR(values->CalculatePoints(), 2 + 10.0 / 12 - 1, 1e-12);
    application().Options()->setPointsCoefficient(twCoeffFat, 0);
    // A coefficient of 0 makes the whole result 0, although energy alone would still give 2.
    EXPECT_DOUBLE_EQ(values->CalculatePoints(), 0);
}

TEST_F(NutrientCalculationTest, SharesRoundHalvesToEven)
{
    std::unique_ptr<Nutrients> values(application().GetNutrients());
    values->setCalories(200);
    // 25 of 200 is 12.5 percent and goes down to 12; 27 of 200 is 13.5 percent and goes up to 14.
    for (const auto& [energy, share] : {std::pair{25.0, 12.0}, std::pair{27.0, 14.0},
                                        std::pair{0.0, 0.0}, std::pair{200.0, 100.0}}) {
        values->setFat(energy, twAmountTotal);
        EXPECT_DOUBLE_EQ(values->Fat(twAmountPercentage), share) << energy;
    }
    values->setCalories(0);
    values->setCarbs(10, twAmountTotal);
    // With no energy in total there is nothing to divide by, and the share is 0.
    EXPECT_DOUBLE_EQ(values->Carbs(twAmountPercentage), 0);
}

TEST_F(NutrientCalculationTest, TheServingIsWordedByTheOwner)
{
    std::unique_ptr<Nutrients> values(application().GetNutrients());
    values->setServingQuantity(0);
    application().Options()->setQuantitySystem(1);
    EXPECT_EQ(values->ServingQuantity().toInt(), 1);
    values->setServingQuantity(QStringLiteral("1.5"));
    application().Options()->setQuantitySystem(3);
    EXPECT_EQ(values->ServingQuantity().toString(), QStringLiteral("1 1/2"));

    // For class 12 a capacity text that is not blank wins; otherwise it is 100 with the unit that
    // IsFluid selects. Class 14 puts a 1 before its Yield, class 61 gives the bare number of
    // Servings, and class 4 gives nothing.
    const struct
    {
        int objectClass;
        QVariantHash members;
        const char* expected;
    } owners[] = {
        {12,
         {{QStringLiteral("ServingCapacity"), QStringLiteral(" ")},
          {QStringLiteral("IsFluid"), false}},
         "100 g."},
        {12,
         {{QStringLiteral("ServingCapacity"), QString()}, {QStringLiteral("IsFluid"), true}},
         "100 ml."},
        {12, {{QStringLiteral("ServingCapacity"), QStringLiteral("2 cups")}}, "2 cups"},
        {14, {{QStringLiteral("Yield"), QStringLiteral("slice")}}, "1 slice"},
        {61, {{QStringLiteral("Servings"), 4}}, "4"},
        {4, {}, ""},
    };
    for (const auto& owner : owners) {
        Owner parent(owner.objectClass, owner.members);
        // Each pass has a new owner on the stack, so the set must be pointed at it before it is
        // asked.
        values->SetParent(&parent);
        EXPECT_EQ(values->ServingCapacity(), QLatin1String(owner.expected)) << owner.objectClass;
    }
    values->SetParent(nullptr);
    EXPECT_TRUE(values->ServingCapacity().isEmpty());
}
