/*
 * Shows nutrition labels in the help pane and checks which label page is loaded and what figures
 * it is filled with. The fixture builds a nutrient set with one fat entry; show() hands a set, a
 * record owning one, or null to the help pane and returns the label pane inside it. The pane
 * persists between calls, so a pointer from the first show() serves the rest of a test, and its
 * choice of basic or detailed label carries over as well.
 */
#include "NutritionInfo.h"
#include "SidePaneFixture.h"

#include <Nutrient.h>
#include <Nutrients.h>
#include <twEnums.h>

#include <QTextBrowser>

namespace {

// The help pane of the shipped kitchen showing nutrition labels of a set with 10 g of fat.
class NutritionPane : public SidePaneTest
{
protected:
    void SetUp() override
    {
        SidePaneTest::SetUp();
        showHelpPane();
        // The unique_ptr takes over the set. `fat` points into it and is usable only as long as
        // the set lives.
        set.reset(application().GetNutrients());
        fat = set->Add(2, 10);
        fat->setUnit(QStringLiteral("g"));
        fat->setDecimalPlaces(1);
        fat->setIntakeM(65);
        fat->setIntake(65);
        fat->setFactor(TW3Lib::twFactorFat);
    }

    NutritionInfo* show(QObject* source)
    {
        help->ShowNutritionInfo(source);
        // Looked up by object name after the call; findChild gives null when there is no such
        // pane, which the first test checks.
        return help->findChild<NutritionInfo*>(QStringLiteral("pnlNutInfo"));
    }
    static QString shown(NutritionInfo* pane) { return pane->browser()->toPlainText(); }

    std::unique_ptr<TW3Lib::Nutrients> set;
    TW3Lib::Nutrient* fat = nullptr;
};

// A record that owns a set, as a recipe or an ingredient does.
class Owner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Nutrients MEMBER nutrients)
public:
    // Not owned: the set stays with the fixture. While null, the record counts as having no label.
    QObject* nutrients = nullptr;
};

} // namespace

TEST_F(NutritionPane, showsTheFilledLabelOfASetOrOfItsOwnerAndTheNoLabelPageWithout)
{
    NutritionInfo* pane = show(set.get());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(help->Title(), QStringLiteral("Nutrition Information"));
    EXPECT_TRUE(pane->location().path().endsWith(QLatin1String("/Nutrition/nut_1033_b.htm")))
        << pane->location().toString().toStdString();
    EXPECT_TRUE(shown(pane).contains(QLatin1String("Total Fat 10g"))) << shown(pane).toStdString();

    show(nullptr);
    EXPECT_TRUE(pane->location().path().endsWith(QLatin1String("/EN_US/nut_none.htm")));
    EXPECT_TRUE(shown(pane).contains(QLatin1String("No nutrition facts")));

    // A record whose set is missing shows no label either.
    Owner owner;
    show(&owner);
    EXPECT_TRUE(pane->location().path().endsWith(QLatin1String("nut_none.htm")));
    // The same record now leads to its set through the Nutrients property, and the label fills as
    // if the set had been passed itself.
    owner.nutrients = set.get();
    show(&owner);
    EXPECT_TRUE(shown(pane).contains(QLatin1String("Total Fat 10g")));
}

TEST_F(NutritionPane, aChangedSetFillsTheLabelShownAgain)
{
    NutritionInfo* pane = show(set.get());
    fat->setValue(20);
    // The test raises Changed itself after setting the value. The label has to follow without
    // another show().
    Q_EMIT set->Changed();
    EXPECT_TRUE(shown(pane).contains(QLatin1String("Total Fat 20g"))) << shown(pane).toStdString();
}

#include "NutritionInfoTest.moc"

TEST_F(NutritionPane, theDetailedLabelStaysForTheNextSetUntilNoSetIsShown)
{
    NutritionInfo* pane = show(set.get());
    // Follows the link from the basic page (_b) to the detailed one (_d), as a click would.
    Q_EMIT pane->browser()->anchorClicked(QUrl(QStringLiteral("nut_1033_d.htm")));
    EXPECT_TRUE(pane->location().path().endsWith(QLatin1String("nut_1033_d.htm")));
    show(set.get());
    EXPECT_TRUE(pane->location().path().endsWith(QLatin1String("nut_1033_d.htm")));
    // Showing no set drops the choice of the detailed label, so the next set starts with the basic
    // page again.
    show(nullptr);
    show(set.get());
    EXPECT_TRUE(pane->location().path().endsWith(QLatin1String("nut_1033_b.htm")));
}
