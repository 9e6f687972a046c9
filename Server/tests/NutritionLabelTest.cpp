/*
 * Checks how nutrient figures are calculated and how they reach the label page, from single values
 * up to the filled HTML. The label tests build a set of nutrients with addNutrient, load the
 * template through labelPage, let Application::InsertNutrientsHTML fill the page, and read the
 * cells back by element id with content. The later tests work on the set and on single nutrients
 * directly: energy totals, shares, rounding, signals and loading from the database. Each test
 * creates its own Application or session fixture, so no figures carry over between tests.
 */
#include "Database.h"
#include "HtmlDocument.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "SessionFixture.h"
#include "TestSupport.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// The tests fill this by position, so the order of the fields matters: {2, 10, 65, "g", 1,
// twFactorFat} is nutrient 2 with a value of 10 g, an intake of 65 and one decimal place.
struct Definition
{
    qint32 nutrientId;
    double value;
    double intake;
    const char* unit;
    qint16 decimals;
    int factor;
};

Nutrient* addNutrient(Nutrients& set, const Definition& definition)
{
    Nutrient* nutrient = set.Add(definition.nutrientId, definition.value);
    nutrient->setUnit(QString::fromLatin1(definition.unit));
    nutrient->setDecimalPlaces(definition.decimals);
    // Both intake figures get the same number, so a case does not depend on which of these two a
    // calculation starts from.
    nutrient->setIntakeM(definition.intake);
    nutrient->setIntake(definition.intake);
    nutrient->setFactor(definition.factor);
    return nutrient;
}

Documents::HtmlDocument labelPage()
{
    Documents::HtmlDocument page;
    // EXPECT is needed here: the ASSERT macros return without a value, which does not compile in a
    // function that returns a page. A failed load is reported and the calling test goes on.
    EXPECT_TRUE(page.load(
        TestSupport::sourcePath(QStringLiteral("Data/Templates/Nutrition/nut_1033_b.htm"))));
    return page;
}

QString content(const Documents::HtmlDocument& page, const char* id)
{
    return page.elementById(QString::fromLatin1(id)).innerText().simplified();
}

// A meal plan stands in for the owner whose serving the label names.
class LabelOwner : public QObject
{
public:
    LabelOwner()
    {
        // Neither name is declared with Q_PROPERTY in this class, so both become dynamic
        // properties, readable by name through a plain QObject pointer.
        setProperty("Class", 61);
        setProperty("Servings", QStringLiteral("4 & more"));
    }
};

} // namespace

TEST(NutritionLabel, FillsWeightsSharesServingAndDailyValue)
{
    Application application;
    std::unique_ptr<Nutrients> set(application.GetNutrients());
    ASSERT_TRUE(set);
    LabelOwner owner;
    set->SetParent(&owner);
    // Energy counts 9 per gram of fat and 4 per gram of protein or carbohydrate: 90 + 20 + 80.16 =
    // 190.16. The fat share of its intake is 10 of 65, about 15.4, shown as 15%.
    addNutrient(*set, {2, 10, 65, "g", 1, twFactorFat});
    addNutrient(*set, {1, 5, 50, "g", 0, twFactorProtein});
    addNutrient(*set, {3, 20.04, 300, "g", 1, twFactorCarbo});
    addNutrient(*set, {25, 12.5, 100, "mg", 0, twFactorMineral});
    addNutrient(*set, {24, 13.5, 100, "mg", 0, twFactorMineral});

    Documents::HtmlDocument page = labelPage();
    application.InsertNutrientsHTML(&page, set.get());

    // The test never calls Recalculate itself; inserting the set has calculated it.
    EXPECT_TRUE(set->IsCalculated());
    EXPECT_EQ(content(page, "=TF_W"), QStringLiteral("10g"));
    EXPECT_EQ(content(page, "=TF_P"), QStringLiteral("15%"));
    // 20.04 is 20.0 at one decimal place, and the trailing zero is not shown.
    EXPECT_EQ(content(page, "=CB_W"), QStringLiteral("20g"));
    EXPECT_EQ(content(page, "=P_W"), QStringLiteral("5g"));
    // Shares round halves to the even neighbour.
    EXPECT_EQ(content(page, "=SO_P"), QStringLiteral("12%"));
    // 13.5% goes up to 14 while 12.5% above goes down to 12; rounding halves up would have shown
    // 13 there.
    EXPECT_EQ(content(page, "=PO_P"), QStringLiteral("14%"));
    // Fat energy 90 of 190.16 calories.
    EXPECT_EQ(content(page, "=CF_W"), QStringLiteral("90.0g"));
    EXPECT_EQ(content(page, "=CF_P"), QStringLiteral("47%"));
    // A nutrient the set does not hold: the share reads 0%, the weight keeps the template's.
    EXPECT_EQ(content(page, "=SF_P"), QStringLiteral("0%"));
    EXPECT_EQ(content(page, "=SF_W"), QStringLiteral("-"));
    // The caption stays, the codes are replaced, and the owner's text is not read as markup.
    EXPECT_EQ(content(page, "=SERV"), QStringLiteral("Serving Size 4 & more"));
    EXPECT_TRUE(
        content(page, "=DV")
            .startsWith(QStringLiteral("* Percent Daily Values are based on a 2000 calorie")));
}

TEST(NutritionLabel, WithoutAValueSetOnlySharesChange)
{
    Application application;
    Documents::HtmlDocument page = labelPage();
    application.InsertNutrientsHTML(&page, nullptr);
    // Without a set the weights and the serving code stay as the template has them, while the
    // shares and the fat energy are written as zero.
    EXPECT_EQ(content(page, "=TF_W"), QStringLiteral("-"));
    EXPECT_EQ(content(page, "=TF_P"), QStringLiteral("0%"));
    EXPECT_EQ(content(page, "=CF_W"), QStringLiteral("0.0g"));
    EXPECT_EQ(content(page, "=CF_P"), QStringLiteral("0%"));
    EXPECT_EQ(content(page, "=SERV"), QStringLiteral("Serving Size =SERV"));
    // No assertion follows: the case passes when the call returns with both the page and the set
    // null.
    application.InsertNutrientsHTML(nullptr, nullptr);
}

TEST(NutritionLabel, FatTotalTakesOneOrTwoDecimals)
{
    Application application;
    // The numbers must be double literals. A plain 3 would make that pair a different type, and
    // the braced list could no longer be deduced.
    for (const auto& [fat, expected] : {std::pair{3.0, "3.0g"}, std::pair{3.456, "3.46g"},
                                        std::pair{3.455, "3.46g"}, std::pair{12.1, "12.1g"}}) {
        std::unique_ptr<Nutrients> set(application.GetNutrients());
        // The empty set is calculated before the fat total is written; a reset after setFat would
        // clear that total again.
        set->Recalculate(true);
        set->setFat(fat, twAmountTotal);
        Documents::HtmlDocument page = labelPage();
        application.InsertNutrientsHTML(&page, set.get());
        EXPECT_EQ(content(page, "=CF_W"), QString::fromLatin1(expected)) << fat;
    }
}

TEST(NutritionLabel, DetailedValuesOnlyOnAPageTitledExactlyDetailed)
{
    Application application;
    std::unique_ptr<Nutrients> set(application.GetNutrients());
    addNutrient(*set, {30, 450, 900, "mcg", 0, twFactorVitamin});
    addNutrient(*set, {13, 120.5, 0, "g", 1, twFactorOther});
    const QString page =
        QStringLiteral("<html><head><title>%1</title></head><body><p id=\"=VA_P\">x</p>"
                       "<p id=\"=W_W\">x</p><p id=\"=VC_P\">x</p></body></html>");
    // 450 of an intake of 900 gives 50%. The nutrient behind =VC_P is not in the set, so it reads
    // 0%. With a capital D nothing is written at all, not even that zero.
    for (const auto& [title, shares, weight, missing] :
         {std::tuple{"detailed", "50%", "120.5g", "0%"}, std::tuple{"Detailed", "x", "x", "x"}}) {
        Documents::HtmlDocument label;
        ASSERT_TRUE(label.setHtml(page.arg(QString::fromLatin1(title))));
        application.InsertNutrientsHTML(&label, set.get());
        EXPECT_EQ(content(label, "=VA_P"), QString::fromLatin1(shares)) << title;
        EXPECT_EQ(content(label, "=W_W"), QString::fromLatin1(weight)) << title;
        EXPECT_EQ(content(label, "=VC_P"), QString::fromLatin1(missing)) << title;
    }
}

TEST(Nutrients, EnergyTotalsSharesAndScaledIntakes)
{
    Application application;
    std::unique_ptr<Nutrients> set(application.GetNutrients());
    addNutrient(*set, {2, 10, 65, "g", 0, twFactorFat});
    addNutrient(*set, {1, 5, 50, "g", 0, twFactorProtein});
    addNutrient(*set, {3, 20, 300, "g", 0, twFactorCarbo});
    // The spy is attached after the nutrients are added, so the count of one covers setDailyValue
    // and Recalculate together.
    QSignalSpy ended(set.get(), &Nutrients::CalculateEnded);
    set->setDailyValue(2500);
    set->Recalculate(true);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_DOUBLE_EQ(set->Calories(), 190);
    EXPECT_DOUBLE_EQ(set->Fat(twAmountTotal), 90);
    // Shares are whole percents of the 190 calories: 90 gives 47.4, 80 gives 42.1 and 20 gives
    // 10.5, which end as 47, 42 and 11.
    EXPECT_DOUBLE_EQ(set->Fat(twAmountPercentage), 47);
    EXPECT_DOUBLE_EQ(set->Carbs(twAmountPercentage), 42);
    EXPECT_DOUBLE_EQ(set->Proteins(twAmountPercentage), 11);
    // Intakes are given for a daily value of 2000 and scaled to the one set: 65 * 2500 / 2000 =
    // 81.25.
    EXPECT_DOUBLE_EQ(set->ItemByNutrient(2)->Intake(), 81.25);
    EXPECT_EQ(set->ItemByNutrient(71), nullptr);
    // Without a reset the sums add up again.
    set->Recalculate(false);
    EXPECT_DOUBLE_EQ(set->Calories(), 380);
    // A factor of zero is not kept; the factor for fat reads as 9 afterwards.
    set->setFat(0, twAmountFactor);
    EXPECT_DOUBLE_EQ(set->Fat(twAmountFactor), 9);
}

TEST(Nutrients, FirstReadOfZeroTotalsComputesThemOnceWithoutCalculateEvents)
{
    Application application;
    std::unique_ptr<Nutrients> set(application.GetNutrients());
    addNutrient(*set, {2, 10, 65, "g", 0, twFactorFat});
    // Both spies start after addNutrient, so they record only what the read of Calories sends.
    QSignalSpy started(set.get(), &Nutrients::CalculateStarted);
    QSignalSpy changed(set.get(), &Nutrients::Changed);
    EXPECT_DOUBLE_EQ(set->Calories(), 90);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(changed.count(), 1);
}

TEST(Nutrient, ValueFormattedRoundsToItsDecimalPlaces)
{
    Application application;
    std::unique_ptr<Nutrients> set(application.GetNutrients());
    Nutrient* nutrient = set->Add(2, 0);
    // Here halves go up, 2.5 to 3, unlike the shares on the label. Six decimal places and a
    // negative value both give 0.
    for (const auto& [value, places, expected] :
         {std::tuple{12.346, 2, 12.35}, std::tuple{12.345, 2, 12.35}, std::tuple{0.4, 0, 0.0},
          std::tuple{2.5, 0, 3.0}, std::tuple{2.5, 6, 0.0}, std::tuple{0.0, 2, 0.0},
          std::tuple{-3.0, 1, 0.0}}) {
        nutrient->setValue(value);
        nutrient->setDecimalPlaces(static_cast<qint16>(places));
        EXPECT_DOUBLE_EQ(nutrient->ValueFormatted(), expected) << value << " " << places;
    }
    // The percentage of a zero intake is 0 instead of the result of a division by zero.
    nutrient->setIntake(0);
    EXPECT_DOUBLE_EQ(nutrient->IntakePercentage(), 0);
}

TEST(Nutrient, LoadReadsTheRowAndItsDefinition)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    KvADO::Database* database = fixture.application().Session()->Database();
    ASSERT_TRUE(database->ExecuteSQL(
        QStringLiteral("INSERT INTO nutrients (name, nutr_no, unit, decimals, intake_m, intake_f, "
                       "factor, coefficient, sort_order, level, default_yn) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("Total Fat"), QStringLiteral("204"), QStringLiteral("g"), 1, 65.0, 50.0, 1,
         2, 3, 1, true}));
    // The new row is found as the one with the highest id, which also means that id + 100 below
    // cannot exist.
    const qint32 id = database->GetMax(QStringLiteral("nutrients"), QStringLiteral("id"));

    Nutrient nutrient;
    // A nutrient created outside a set gets its application through Init, before Load goes to the
    // database.
    nutrient.Init(&fixture.application());
    ASSERT_TRUE(nutrient.Load(id));
    EXPECT_EQ(nutrient.ID(), id);
    EXPECT_EQ(nutrient.NutrientID(), id);
    EXPECT_EQ(nutrient.Name(), QStringLiteral("Total Fat"));
    EXPECT_EQ(nutrient.NutrientNo(), QStringLiteral("204"));
    EXPECT_EQ(nutrient.Unit(), QStringLiteral("g"));
    EXPECT_EQ(nutrient.DecimalPlaces(), 1);
    EXPECT_DOUBLE_EQ(nutrient.Intake(), 65);
    EXPECT_DOUBLE_EQ(nutrient.IntakeF(), 50);
    EXPECT_EQ(nutrient.Factor(), twFactorFat);
    EXPECT_TRUE(nutrient.IsDefault());
    EXPECT_FALSE(nutrient.Load(id + 100));
}
