/*
 * Checks how an ingredient's substitutes survive saving, loading, editing and deleting. The usual
 * path is to build an ingredient in memory, save it so that its alternatives and their components
 * are written with it, and then work on a second object loaded from the same row, so that the
 * values compared have been through the database. SQL queries look at the rows where the object's
 * own view is not enough. Components are read separately from their alternative, and whether they
 * were read before a save decides if their rows are rewritten. Removal goes in two steps: a stored
 * entry is flagged first and deleted at the save.
 */
#include "IngredientAlternatives.h"
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientMultiples.h"
#include "Namespace.h"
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

class IngredientAlternativesTest : public SessionTest
{
protected:
    // Init hands over the application before the name is set. Nothing is stored yet; the caller
    // owns the object and decides when to save it.
    std::unique_ptr<Ingredient> newIngredient(const QString& name)
    {
        auto ingredient = std::make_unique<Ingredient>();
        ingredient->Init(&application());
        ingredient->setName(name);
        return ingredient;
    }
    // Uses EXPECT because a fatal gtest assertion needs a function that returns void. After a
    // failed save the test therefore goes on with whatever ID the object holds.
    qint32 storedIngredient(const QString& name)
    {
        auto ingredient = newIngredient(name);
        EXPECT_EQ(ingredient->Save(), twRecordSuccess);
        return ingredient->ID();
    }
    // Each call builds a new object, so no state is shared with the one that was saved. Used as a
    // temporary, it lives to the end of the full expression, which is long enough for a chained
    // read.
    std::unique_ptr<Ingredient> loaded(qint32 id)
    {
        auto ingredient = std::make_unique<Ingredient>();
        ingredient->Init(&application());
        EXPECT_EQ(ingredient->Load(id), twRecordSuccess);
        return ingredient;
    }
    // Gives -1 when the query fails or has no row, which cannot be mistaken for a real count of 0.
    // Fields are numbered from 1.
    qint32 count(const QString& statement, const QVariantList& parameters = {})
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(statement, parameters));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }
    // Without a row the result is an invalid QVariant. The value keeps its stored type, so a
    // quantity saved as text can be told from a number.
    QVariant single(const QString& statement, const QVariantList& parameters = {})
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(statement, parameters));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value() : QVariant();
    }

    // Butter with a quick alternative (margarine) and a multiple one (oil and salt).
    qint32 butterWithAlternatives()
    {
        // The substitutes are stored first because the alternatives refer to them by ID.
        m_margarine = storedIngredient(QStringLiteral("Margarine"));
        m_oil = storedIngredient(QStringLiteral("Oil"));
        m_salt = storedIngredient(QStringLiteral("Salt"));
        auto butter = newIngredient(QStringLiteral("Butter"));
        IngredientAlternatives* alternatives = butter->Alternatives();
        alternatives->Add(twAlternativeQuick, m_margarine)->setNotes(QStringLiteral("soft"));
        // A multiple alternative has a name, a quantity and a unit of its own; the two zeros are
        // the ingredient ID and the order. Its components can be added before it has a row.
        IngredientAlternative* mix =
            alternatives->Add(twAlternativeMultiple, 0, 0, QStringLiteral("Oil mix"), 100, Gram);
        mix->Multiples()->Add(m_oil, 90, Gram);
        mix->Multiples()->Add(m_salt, QStringLiteral("1 1/2"), Gram);
        // This one save also writes both alternatives and the two components.
        EXPECT_EQ(butter->Save(), twRecordSuccess);
        return butter->ID();
    }

    // These stay 0 until butterWithAlternatives() has run, so a test that uses them has to call it
    // first.
    qint32 m_margarine = 0;
    qint32 m_oil = 0;
    qint32 m_salt = 0;
};

} // namespace

TEST_F(IngredientAlternativesTest, QuickAndMultipleAlternativesComeBackAsSaved)
{
    const qint32 butter = butterWithAlternatives();
    auto again = loaded(butter);
    IngredientAlternatives* alternatives = again->Alternatives();
    ASSERT_EQ(alternatives->Count(), 2);
    IngredientAlternative* quick = alternatives->item(1);
    EXPECT_EQ(quick->AlternativeType(), twAlternativeQuick);
    // Only the ID was given to Add, so this name comes from the margarine ingredient.
    EXPECT_EQ(quick->Name(), QStringLiteral("Margarine"));
    EXPECT_EQ(quick->Notes(), QStringLiteral("soft"));
    // Both alternatives were added without an order and are numbered 1 and 2 by their place in the
    // list.
    EXPECT_EQ(quick->Order(), 1);
    EXPECT_TRUE(quick->Key().startsWith(QLatin1Char('A')));
    IngredientAlternative* mix = alternatives->item(2);
    EXPECT_EQ(mix->Name(), QStringLiteral("Oil mix"));
    EXPECT_EQ(mix->Order(), 2);
    EXPECT_EQ(mix->Capacity(), QStringLiteral("100 grams"));
    EXPECT_FALSE(mix->IsChanged());
    ASSERT_EQ(mix->Multiples()->Count(), 2);
    // The salt was entered as "1 1/2" and is shown as 1.5. Lines are joined by a carriage return
    // and a line feed, with none after the last.
    EXPECT_EQ(mix->Multiples()->GetAsText(), QStringLiteral("90 grams Oil\r\n1.5 grams Salt"));
    EXPECT_EQ(mix->Multiples()->item(2)->IngredientID(), m_salt);
    // The components point at the alternative's own row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients_multiples WHERE "
                                   "alternative_id = ?"),
                    {mix->ID()}),
              2);
}

TEST_F(IngredientAlternativesTest, AddUsesAListedAlternativeAgainAndOrdersNewOnesLast)
{
    const qint32 butter = butterWithAlternatives();
    auto again = loaded(butter);
    IngredientAlternatives* alternatives = again->Alternatives();
    IngredientAlternative* quick = alternatives->item(1);
    const QString quickKey = quick->Key();

    // Removing a stored alternative just flags it: the count stays 2 and ExistsQuick still finds
    // it at position 1, which lets the Add below take it back.
    alternatives->Remove(1);
    EXPECT_EQ(alternatives->Count(), 2);
    EXPECT_EQ(alternatives->ExistsQuick(m_margarine), 1);
    // The marker text shows whether Add writes the key: it does for a new entry, but not for one
    // that is reused.
    QString key = QStringLiteral("left alone");
    // A stored alternative with an Order takes the argument, 0 when none is given.
    EXPECT_EQ(alternatives->Add(twAlternativeQuick, m_margarine, 0, {}, {}, 0, &key), quick);
    EXPECT_FALSE(quick->ToDelete());
    EXPECT_EQ(quick->Order(), 0);
    EXPECT_EQ(quick->Key(), quickKey);
    EXPECT_EQ(key, QStringLiteral("left alone"));
    EXPECT_EQ(alternatives->Count(), 2);

    QString newKey;
    // The 9 is not used for a new alternative. The list holds the orders 0 and 2 at this point,
    // and the new entry gets 3.
    IngredientAlternative* added =
        alternatives->Add(twAlternativeQuick, m_salt, 9, {}, {}, 0, &newKey);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Order(), 3);
    EXPECT_TRUE(newKey.startsWith(QLatin1Char('A')));
    EXPECT_EQ(alternatives->Item(newKey), added);
    // A key that is taken adds nothing.
    EXPECT_EQ(alternatives->Add(twAlternativeQuick, m_oil, 0, {}, {}, 0, &newKey), nullptr);
    EXPECT_EQ(alternatives->Count(), 3);
}

TEST_F(IngredientAlternativesTest, ExistsFindsByIngredientOrByExactNameShownQuantityAndUnit)
{
    const qint32 butter = butterWithAlternatives();
    auto again = loaded(butter);
    IngredientAlternatives* alternatives = again->Alternatives();
    // A multiple alternative names no ingredient, so 0 finds it.
    EXPECT_EQ(alternatives->ExistsQuick(0), 2);
    // Oil is just a component of the mix and not an alternative itself. Positions start at 1, so 0
    // means not found.
    EXPECT_EQ(alternatives->ExistsQuick(m_oil), 0);
    struct Case
    {
        const char* name;
        QVariant quantity;
        qint32 unit;
        qint32 position;
    };
    // The number 100 and the text "100" both match. "oil mix" fails on its case and Ounce on the
    // unit, while "100 0/1" has the same value but not the text that is shown. A quick alternative
    // is found by its ingredient's name with quantity 0 and unit 0.
    for (const Case& test : {Case{"Oil mix", 100, Gram, 2}, Case{"Oil mix", "100", Gram, 2},
                             Case{"oil mix", 100, Gram, 0}, Case{"Oil mix", 100, Ounce, 0},
                             Case{"Oil mix", "100 0/1", Gram, 0}, Case{"Margarine", 0, 0, 1}}) {
        EXPECT_EQ(alternatives->ExistsCombo(QString::fromUtf8(test.name), test.quantity, test.unit),
                  test.position)
            << test.name << " " << test.quantity.toString().toStdString();
    }
}

TEST_F(IngredientAlternativesTest, ComponentsAreReplacedOnlyWhenTheyWereRead)
{
    const qint32 butter = butterWithAlternatives();
    const qint32 mixId = loaded(butter)->Alternatives()->item(2)->ID();
    const QString components =
        QStringLiteral("SELECT COUNT(*) FROM ingredients_multiples WHERE alternative_id = ?");
    // A count cannot tell kept rows from rows deleted and inserted again, so the lowest ID serves
    // as the mark of the original rows.
    const QString firstId =
        QStringLiteral("SELECT MIN(id) FROM ingredients_multiples WHERE alternative_id = ?");
    const QVariant before = single(firstId, {mixId});

    // Never read: the stored components stay as they are.
    auto untouched = loaded(butter);
    // The new note gives the alternative itself something to save, while its components are left
    // unread.
    untouched->Alternatives()->item(2)->setNotes(QStringLiteral("changed"));
    ASSERT_EQ(untouched->Save(), twRecordSuccess);
    EXPECT_EQ(single(firstId, {mixId}), before);

    // Read and unchanged: the same components, inserted again.
    auto read = loaded(butter);
    // The result is dropped on purpose: the call alone reads the components, and that makes the
    // save replace them.
    read->Alternatives()->item(2)->Multiples();
    ASSERT_EQ(read->Save(), twRecordSuccess);
    EXPECT_EQ(count(components, {mixId}), 2);
    EXPECT_NE(single(firstId, {mixId}), before);

    // Cleared, one taken back: only that one stays.
    auto edited = loaded(butter);
    IngredientMultiples* multiples = edited->Alternatives()->item(2)->Multiples();
    // Clear flags both stored components. Flagged ones are left out of the text at once but still
    // counted, hence the count of 2 further down.
    multiples->Clear();
    EXPECT_EQ(multiples->GetAsText(), QString());
    QString key = QStringLiteral("kept");
    // Oil is still listed, so Add lifts its flag and changes 90 to 80 instead of making a second
    // entry. Salt stays flagged and goes at the save.
    IngredientMultiple* oil = multiples->Add(m_oil, 80, Gram, &key);
    EXPECT_EQ(key, QStringLiteral("kept"));
    EXPECT_FALSE(oil->ToDelete());
    EXPECT_EQ(multiples->Count(), 2);
    EXPECT_EQ(multiples->GetAsText(), QStringLiteral("80 grams Oil"));
    ASSERT_EQ(edited->Save(), twRecordSuccess);
    EXPECT_EQ(count(components, {mixId}), 1);
    EXPECT_EQ(loaded(butter)->Alternatives()->item(2)->Multiples()->GetAsText(),
              QStringLiteral("80 grams Oil"));
}

TEST_F(IngredientAlternativesTest, ClearDeletesEveryAlternativeWithItsComponentsAtTheSave)
{
    const qint32 butter = butterWithAlternatives();
    auto again = loaded(butter);
    again->Alternatives()->Clear();
    // Both are flagged but remain in the list until the save has deleted their rows.
    EXPECT_EQ(again->Alternatives()->Count(), 2);
    ASSERT_EQ(again->Save(), twRecordSuccess);
    EXPECT_EQ(again->Alternatives()->Count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients_alternatives WHERE "
                                   "ingredient_id = ?"),
                    {butter}),
              0);
    // The components were never read, and go all the same.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients_multiples")), 0);
    EXPECT_EQ(loaded(butter)->Alternatives()->Count(), 0);
}

TEST_F(IngredientAlternativesTest, ALoadedQuantityIsShownInTheUsersSystemAndStoredUnrounded)
{
    const qint32 flour = storedIngredient(QStringLiteral("Flour"));
    const qint32 rice = storedIngredient(QStringLiteral("Rice"));
    auto bread = newIngredient(QStringLiteral("Bread"));
    IngredientAlternative* mix = bread->Alternatives()->Add(
        twAlternativeMultiple, 0, 0, QStringLiteral("Flour mix"), QStringLiteral("1 1/2"), Ounce);
    mix->Multiples()->Add(flour, 2, Ounce);
    // A can has no metric counterpart to convert to, so this quantity stays as entered, beside the
    // flour's ounces, which are converted.
    mix->Multiples()->Add(rice, QStringLiteral("1 1/2"), Can);
    ASSERT_EQ(bread->Save(), twRecordSuccess);

    // A metric user sees grams; loading changed nothing to be saved.
    auto again = loaded(bread->ID());
    IngredientAlternative* shown = again->Alternatives()->item(1);
    EXPECT_EQ(shown->UnitID(), Gram);
    // 1.5 ounces are 1.5 * 28.349523125 = 42.5242846875 grams, shown with two places as 42.52. The
    // flour's 2 ounces become 56.69904625 and show as 56.7.
    EXPECT_EQ(shown->Quantity().toDouble(), 42.52);
    EXPECT_FALSE(shown->IsChanged());
    EXPECT_EQ(shown->Multiples()->GetAsText(), QStringLiteral("56.7 grams Flour\r\n1.5 cans Rice"));
    EXPECT_FALSE(shown->Multiples()->item(1)->IsChanged());

    // The next save stores the converted values at full precision, and a quantity that
    // needed no conversion as it was entered.
    ASSERT_EQ(again->Save(), twRecordSuccess);
    // The tolerance is far below the 0.004 that rounding to 42.52 would lose, so a rounded value
    // in the row fails here.
    EXPECT_NEAR(single(QStringLiteral("SELECT qty FROM ingredients_alternatives WHERE id = ?"),
                       {shown->ID()})
                    .toDouble(),
                1.5 * 28.349523125, 1e-9);
    // Rice is the one component measured in cans, so the unit is enough to pick its row.
    EXPECT_EQ(
        single(QStringLiteral("SELECT qty FROM ingredients_multiples WHERE unit_id = ?"), {Can})
            .toString(),
        QStringLiteral("1 1/2"));
}

TEST_F(IngredientAlternativesTest, ComponentGettersAndAlternativeIdWrites)
{
    // The list works without an ingredient or an alternative above it; Init is all it needs before
    // Add.
    IngredientMultiples multiples;
    multiples.Init(&application());
    EXPECT_EQ(multiples.GetAsText(), QString());
    QString key;
    IngredientMultiple* component =
        multiples.Add(storedIngredient(QStringLiteral("Egg")), 2, 0, &key);
    ASSERT_TRUE(component);
    EXPECT_TRUE(key.startsWith(QLatin1Char('M')));
    // Without a unit the capacity is the quantity alone; one line has no line break.
    EXPECT_EQ(multiples.GetAsText(), QStringLiteral("2 Egg"));
    // Resetting the flag after Add makes the checks below speak for setAlternativeID alone, which
    // must not mark the component as changed.
    component->setIsChanged(false);
    component->setAlternativeID(0);
    EXPECT_FALSE(component->IsChanged());
    component->setAlternativeID(5);
    EXPECT_EQ(component->AlternativeID(), 5);
    EXPECT_FALSE(component->IsChanged());
}

#pragma pop_macro("EOF")
