/*
 * Checks an ingredient as a whole: its own row, the children saved with it, and the other tables
 * that refer to it. Tests build an object in memory, save it, and compare a freshly loaded object
 * or plain row counts with what was put in. Children are fetched when first asked for and written
 * by the ingredient's Save, which either stores everything or nothing. Triggers make a chosen
 * insert fail to prove this, and rows inserted by SQL stand in for recipes, suppliers and other
 * users of the ingredient. Nutrient values need an origin first, because without a source there is
 * no set to fill.
 */
#include "Ingredient.h"
#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "IngredientAlternatives.h"
#include "IngredientMeasures.h"
#include "IngredientMultiples.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Pairings.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "Variant.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

class IngredientTest : public SessionTest
{
protected:
    // The object has its name but no row, and its ID is 0 until a save succeeds.
    std::unique_ptr<Ingredient> newIngredient(const QString& name)
    {
        auto ingredient = std::make_unique<Ingredient>();
        ingredient->Init(&application());
        ingredient->setName(name);
        return ingredient;
    }
    // A new object each time, so that a check sees what is in the database and not what the saved
    // object still remembers.
    std::unique_ptr<Ingredient> loaded(qint32 id)
    {
        auto ingredient = std::make_unique<Ingredient>();
        ingredient->Init(&application());
        EXPECT_EQ(ingredient->Load(id), twRecordSuccess);
        return ingredient;
    }
    qint32 stored(const QString& name)
    {
        auto ingredient = newIngredient(name);
        EXPECT_EQ(ingredient->Save(), twRecordSuccess);
        return ingredient->ID();
    }
    // Gives -1 when there is no result, so that a failed query does not pass for an empty table.
    qint32 count(const QString& statement, const QVariantList& parameters = {})
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(statement, parameters));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }
    // Table and column names cannot be bound as parameters, so they are joined into the statement;
    // just the ID is bound. Pass literals from the tests here.
    qint32 rowsOf(const QString& table, const QString& column, qint32 id)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                         column + QStringLiteral(" = ?"),
                     {id});
    }
    // The fatal assertion leaves this helper but not the test that called it, which goes on with
    // the failure recorded and the statement in the message.
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }

    // Every kind of child: a measure, a quick and a multiple alternative with a component,
    // own nutrient values and a pairing.
    std::unique_ptr<Ingredient> fullIngredient(const QString& name)
    {
        // The substitute is a stored ingredient of its own, so the ingredients table already holds
        // one row before the returned object is saved. Tests that count ingredients have to filter
        // by name.
        const qint32 other = stored(name + QStringLiteral(" substitute"));
        auto ingredient = newIngredient(name);
        ingredient->Measures()->Add(Can, 400, Gram, 1.5);
        IngredientAlternatives* alternatives = ingredient->Alternatives();
        alternatives->Add(twAlternativeQuick, other);
        alternatives->Add(twAlternativeMultiple, 0, 0, QStringLiteral("Mix"), 2, Gram)
            ->Multiples()
            ->Add(other, 1, Gram);
        // The origin comes before Nutrients(): an ingredient without a source has no values and
        // gives null.
        ingredient->setNutrientOrigin(twOriginCustom);
        Nutrients* values = ingredient->Nutrients();
        EXPECT_TRUE(values);
        // EXPECT does not stop the helper, so the pointer is tested again before it is used.
        if (values) {
            values->Add(Protein, 10);
            values->Add(TotalFat, 5);
            values->Recalculate(true);
        }
        ingredient->Pairings()->Add(1, 7);
        return ingredient;
    }
    // The stored child rows of an ingredient: measures, alternatives, components, values,
    // pairings.
    QList<qint32> childRows(qint32 id)
    {
        // Callers compare the whole list, so the order matters. A full ingredient gives {1, 2, 1,
        // 2, 1}. Components hold the ID of their alternative, not of the owning ingredient, and
        // are therefore counted through a join.
        return {
            rowsOf(QStringLiteral("ingredients_measures"), QStringLiteral("ingredient_id"), id),
            rowsOf(QStringLiteral("ingredients_alternatives"), QStringLiteral("ingredient_id"), id),
            count(QStringLiteral("SELECT COUNT(*) FROM ingredients_multiples m JOIN "
                                 "ingredients_alternatives a ON a.id = m.alternative_id "
                                 "WHERE a.ingredient_id = ?"),
                  {id}),
            rowsOf(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), id),
            rowsOf(QStringLiteral("ingredients_pairings"), QStringLiteral("ingredient_id"), id)};
    }

    // max goes in and out: with -1 the number of uses comes back in it and the result is null,
    // while a positive number limits the rows of the returned search. The caller owns that search,
    // which is used after the ingredient loaded here is gone.
    Search* ingredient_details(qint32 id, qint32 item, qint32& max)
    {
        auto ingredient = loaded(id);
        return ingredient->GetDetails(item, &max);
    }
};

} // namespace

TEST_F(IngredientTest, LetsRaisePropertyChangeOnlyForAChangedValue)
{
    auto ingredient = newIngredient(QStringLiteral("Flour"));
    // The spy starts after the name was set, so the first name is not counted. The setters below
    // repeat values the new object already has.
    QSignalSpy changes(ingredient.get(), &Record::PropertyChange);
    ingredient->setTag(QString());
    ingredient->setIsFluid(false);
    ingredient->setLife(0);
    ingredient->setServingQuantity(QString());
    ingredient->setName(QStringLiteral("Flour"));
    EXPECT_EQ(changes.count(), 0);

    ingredient->setTag(QStringLiteral("baking"));
    ingredient->setIsFluid(true);
    // Going from empty to 1.5 raises, the text "1.5" does not, and "1 1/2" raises again although
    // its value is equal. This gives ServingQuantity twice in the list below.
    ingredient->setServingQuantity(1.5);
    // The same quantity as text is no change; another form of it is.
    ingredient->setServingQuantity(QStringLiteral("1.5"));
    ingredient->setServingQuantity(QStringLiteral("1 1/2"));
    QStringList names;
    for (const QList<QVariant>& change : changes)
        names.append(change.at(0).toString());
    EXPECT_EQ(names, QStringList({"Tag", "IsFluid", "ServingQuantity", "ServingQuantity"}));

    changes.clear();
    // Food exchanges always raise; a group outside 1 to 7 stores nothing.
    ingredient->setFoodExchanges(twExchangesFruit, 2);
    ingredient->setFoodExchanges(twExchangesFruit, 2);
    ingredient->setFoodExchanges(9, 3);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(ingredient->FoodExchanges(twExchangesFruit), 2);
    EXPECT_EQ(ingredient->FoodExchanges(9), 0);

    // The type's handler still sees the old value.
    qint32 seen = -1;
    // The signal is raised before the new value is stored. On the second call the handler still
    // reads Meal, and Both is there when the setter has returned.
    QObject::connect(ingredient.get(), &Record::PropertyChange, [&](const QString& name) {
        if (name == QLatin1String("IngredientType"))
            seen = ingredient->IngredientType();
    });
    ingredient->setIngredientType(twIngredientMeal);
    ingredient->setIngredientType(twIngredientBoth);
    EXPECT_EQ(seen, twIngredientMeal);
    EXPECT_EQ(ingredient->IngredientType(), twIngredientBoth);
}

TEST_F(IngredientTest, DerivedValuesAndTheNutrientSaveFlag)
{
    auto ingredient = newIngredient(QStringLiteral("Tomato"));
    // The code is the first letter and four digits. In Tomato the vowels are skipped, m gives 5
    // and t gives 3, and zeros fill it up to T5300. Potato has two t sounds parted by a vowel, so
    // both count: P3300.
    EXPECT_EQ(ingredient->SoundEx(), QStringLiteral("T5300"));
    ingredient->setName(QStringLiteral("Potato"));
    EXPECT_EQ(ingredient->SoundEx(), QStringLiteral("P3300"));
    // A plural of blanks counts as none, and the name takes its place.
    ingredient->setPlural(QStringLiteral("  "));
    EXPECT_EQ(ingredient->Plural(), QStringLiteral("Potato"));
    EXPECT_EQ(ingredient->PurchaseAs(), QStringLiteral("Potato"));
    // Values below 1 are raised to 1, so neither zero nor a negative number is kept.
    for (qint32 given : {0, -5}) {
        ingredient->setDailyValue(given);
        EXPECT_EQ(ingredient->DailyValue(), 1);
    }
    ingredient->setNutrientOrigin(twOriginUSDA);
    ingredient->setNutrientNo(QStringLiteral("11352"));
    EXPECT_FALSE(ingredient->ForceNutrientSave());
    // Giving the same origin again, now that a number is set, turns the flag on; the first
    // assignment followed by the number did not.
    ingredient->setNutrientOrigin(twOriginUSDA);
    EXPECT_TRUE(ingredient->ForceNutrientSave());
    // Without a USDA number the factors are the defaults.
    auto plain = newIngredient(QStringLiteral("Plain"));
    EXPECT_EQ(plain->ProFactor(), 4);
    EXPECT_EQ(plain->FatFactor(), 9);
    EXPECT_EQ(plain->CHOFactor(), 4);
    // With neither quantity nor unit just the blank between them is left.
    EXPECT_EQ(plain->ServingCapacity(), QStringLiteral(" "));
    EXPECT_FALSE(plain->HasCustomMeasure(0));
}

TEST_F(IngredientTest, RelatedRecordsAndChildrenAreReadForTheStoredIds)
{
    auto ingredient = newIngredient(QStringLiteral("Jam"));
    // A new ingredient's measures are not read from the database.
    ingredient->Measures()->Add(Can, 300, Gram);
    EXPECT_EQ(ingredient->Measures()->Count(), 1);
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);

    // The object from GetItem belongs to the caller. The ingredient takes its ID and does not hand
    // this object out again.
    std::unique_ptr<Conversion> ounce(
        qobject_cast<Conversion*>(application().GetItem(twItemType::Conversion, Ounce)));
    QSignalSpy changes(ingredient.get(), &Record::PropertyChange);
    ingredient->setReorderUnit(ounce.get());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("ReorderUnit"));
    // The unit handed in had another id: the next get reads the stored one.
    EXPECT_NE(ingredient->ReorderUnit(), ounce.get());
    EXPECT_EQ(ingredient->ReorderUnit()->ID(), Ounce);

    auto again = loaded(ingredient->ID());
    // Asking twice must not read the rows into the list a second time, which would give 2.
    EXPECT_EQ(again->Measures()->Count(), 1);
    EXPECT_EQ(again->Measures()->Count(), 1);
    // A missing id leaves the row as it was and drops the children.
    EXPECT_EQ(again->Load(999999), twRecordNotLoaded);
    EXPECT_EQ(again->Name(), QStringLiteral("Jam"));
    EXPECT_EQ(again->Measures()->Count(), 1);
}

TEST_F(IngredientTest, CapacitiesNameTheUnitByTheShownQuantity)
{
    auto ingredient = newIngredient(QStringLiteral("Rice"));
    Conversion* can = qobject_cast<Conversion*>(application().GetItem(twItemType::Conversion, Can));
    ASSERT_TRUE(can);
    // Takes ownership of the unit after the null check; the ingredient gets a plain pointer to it.
    std::unique_ptr<Conversion> owned(can);
    ingredient->setServingUnit(can);
    // The unit's form follows the shown number: "1 1/2" is shown as 1.5 and takes the plural, as
    // does the number 1.5, while 1 takes the singular.
    for (const auto& [quantity, text] :
         {std::pair{QVariant(QStringLiteral("1 1/2")), "1.5 cans"},
          std::pair{QVariant(1.5), "1.5 cans"}, std::pair{QVariant(1), "1 can"}}) {
        ingredient->setServingQuantity(quantity);
        EXPECT_EQ(ingredient->ServingCapacity(), QString::fromLatin1(text));
    }
}

TEST_F(IngredientTest, SaveReloadSaveKeepsEveryChild)
{
    auto ingredient = fullIngredient(QStringLiteral("Butter"));
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    const qint32 id = ingredient->ID();
    // One measure, two alternatives, one component, two nutrient values and one pairing.
    const QList<qint32> expected{1, 2, 1, 2, 1};
    EXPECT_EQ(childRows(id), expected);
    // The only measure is the default; the pantry levels without a measure are cleared.
    EXPECT_TRUE(ingredient->Measures()->item(1)->IsDefault());
    EXPECT_EQ(ingredient->ReorderUnitID(), 0);
    EXPECT_FALSE(ingredient->IsInInventory());
    // The summary of the values is kept in the row.
    EXPECT_EQ(ingredient->Calories(), ingredient->Nutrients()->Calories());
    // The row keeps the fat as a percentage and not as an amount, so the same kind has to be asked
    // of the set.
    EXPECT_EQ(ingredient->Fat(), ingredient->Nutrients()->Fat(twAmountPercentage));

    auto again = loaded(id);
    EXPECT_EQ(again->Measures()->Count(), 1);
    EXPECT_EQ(again->Alternatives()->Count(), 2);
    EXPECT_EQ(again->Alternatives()->item(2)->Multiples()->Count(), 1);
    ASSERT_TRUE(again->Nutrients());
    EXPECT_EQ(again->Nutrients()->Count(), 2);
    EXPECT_EQ(again->Pairings()->Count(), 1);
    // The note gives the second save something to write. The children were all read above, so this
    // save has them in memory and must neither lose nor double their rows.
    again->setNotes(QStringLiteral("salted"));
    ASSERT_EQ(again->Save(), twRecordSuccess);
    EXPECT_EQ(childRows(id), expected);
    EXPECT_EQ(loaded(id)->Notes(), QStringLiteral("salted"));
}

// A save of a stored ingredient writes only when something of it changed: its row, a measure,
// a pairing.
TEST_F(IngredientTest, ASaveWithNothingChangedWritesNothing)
{
    // Runs one save and counts the logged statements that do not begin with SELECT. The log covers
    // just this call, because it is created here and ends with it.
    const auto writes = [this](Ingredient& ingredient) {
        const StatementLog log(database());
        EXPECT_EQ(ingredient.Save(), twRecordSuccess);
        qsizetype written = 0;
        for (const QString& statement : log.statements())
            written += statement.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)
                           ? 0
                           : 1;
        return written;
    };
    const qint32 id = stored(QStringLiteral("Butter"));
    {
        auto ingredient = loaded(id);
        ingredient->Measures()->Add(Can, 400, Gram, 1.5);
        ingredient->Pairings()->Add(1, 7);
        EXPECT_GT(writes(*ingredient), 0);
        // Saved once, the same object has nothing left to write.
        EXPECT_EQ(writes(*ingredient), 0);
    }
    // A change is a function run on a freshly loaded ingredient, together with whether the save
    // after it has to write.
    struct Case
    {
        const char* change;
        std::function<void(Ingredient&)> make;
        bool writes;
    };
    // The cases build on each other, as they share one stored ingredient. The measures go from 1
    // to 2 and back to 1, the pairings from 1 to 2, and the checks at the end rely on this order.
    const Case cases[] = {
        {"nothing",
         [](Ingredient& i) {
             // Reading the children and setting the notes to their present text are no changes, so
             // neither may lead to a write.
             i.Measures();
             i.Pairings();
             i.setNotes(i.Notes());
         },
         false},
        {"notes", [](Ingredient& i) { i.setNotes(QStringLiteral("salted")); }, true},
        {"measure added", [](Ingredient& i) { i.Measures()->Add(Ounce, 1, Gram); }, true},
        {"measure removed", [](Ingredient& i) { i.Measures()->Remove(1); }, true},
        {"pairing added", [](Ingredient& i) { i.Pairings()->Add(1, 8); }, true},
    };
    for (const Case& test : cases) {
        auto ingredient = loaded(id);
        test.make(*ingredient);
        EXPECT_EQ(writes(*ingredient) > 0, test.writes) << test.change;
    }
    auto again = loaded(id);
    EXPECT_EQ(again->Notes(), QStringLiteral("salted"));
    EXPECT_EQ(again->Measures()->Count(), 1);
    EXPECT_EQ(again->Pairings()->Count(), 2);
}

TEST_F(IngredientTest, AFailedSaveStoresNothingAndTheRetryStoresEverything)
{
    auto ingredient = fullIngredient(QStringLiteral("Cream"));
    // Refusing just the pairing makes the whole save fail, though the ingredient's other rows
    // could be stored. They must all be taken back.
    execute(QStringLiteral("CREATE TRIGGER no_pairing BEFORE INSERT ON ingredients_pairings "
                           "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QSignalSpy written(ingredient.get(), &Record::WriteItem);
    EXPECT_EQ(ingredient->Save(), twRecordNotInserted);
    // The signal is raised although the save fails, so a handler cannot take it as proof that the
    // row was stored.
    EXPECT_EQ(written.count(), 1);
    // The ID has to be back at 0, or the retry would try to update a row that does not exist.
    EXPECT_EQ(ingredient->ID(), 0);
    // The name is needed because the substitute made by fullIngredient was saved on its own and
    // stays. It has no children, so the child tables can be counted whole.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Cream'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients_nutrients")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients_multiples")), 0);

    execute(QStringLiteral("DROP TRIGGER no_pairing"));
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    EXPECT_EQ(childRows(ingredient->ID()), QList<qint32>({1, 2, 1, 2, 1}));

    // A stored ingredient whose save fails keeps its changes for the retry as well.
    ingredient->Measures()->Add(Ounce, 1, Gram);
    // Combines a deletion with the insert that will be refused. After the failed save the old
    // counts must still be there, and after the retry there are 2 measures and no alternatives or
    // components.
    ingredient->Alternatives()->Clear();
    execute(QStringLiteral("CREATE TRIGGER no_measure BEFORE INSERT ON ingredients_measures "
                           "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // A stored ingredient reports a failed save as not updated, a new one as not inserted.
    EXPECT_EQ(ingredient->Save(), twRecordNotUpdated);
    EXPECT_EQ(childRows(ingredient->ID()), QList<qint32>({1, 2, 1, 2, 1}));
    execute(QStringLiteral("DROP TRIGGER no_measure"));
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    EXPECT_EQ(childRows(ingredient->ID()), QList<qint32>({2, 0, 0, 2, 1}));
}

TEST_F(IngredientTest, BadNamesGiveTheirCodeAndWriteNothing)
{
    struct Case
    {
        const char* name;
        const char* plural;
        qint32 status;
    };
    // Covers an empty name, one of blanks, and a parenthesis in the name and in the plural. The
    // names are checked before WriteItem is raised, so handlers see nothing of a refused save.
    for (const Case& test :
         {Case{"", "", twErrIngredientNoName}, Case{"   ", "", twErrIngredientNoName},
          Case{"Salt (coarse)", "", twErrInvalidCharacter},
          Case{"Salt", "salts)", twErrInvalidCharacter}}) {
        auto ingredient = newIngredient(QString::fromLatin1(test.name));
        ingredient->setPlural(QString::fromLatin1(test.plural));
        QSignalSpy written(ingredient.get(), &Record::WriteItem);
        EXPECT_EQ(ingredient->Save(), test.status) << test.name;
        EXPECT_EQ(written.count(), 0);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients")), 0);
}

// A level that is no finite number is refused and the stored level stays, whatever form the
// number comes in.
TEST_F(IngredientTest, InventoryLevelsRefuseNaNAndInfinity)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Text and numbers both occur here, with differing case, blanks around the word, and "1e999",
    // which is too large for a double and would become infinity.
    const QList<QVariant> hostile{QStringLiteral("nan"),
                                  QStringLiteral("NaN"),
                                  QStringLiteral("inf"),
                                  QStringLiteral("-inf"),
                                  QStringLiteral(" infinity "),
                                  QStringLiteral("1e999"),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  infinity,
                                  -infinity};
    auto ingredient = newIngredient(QStringLiteral("Rice"));
    // The levels below are given in cans and need this measure: a level whose unit has no measure
    // is cleared at the save.
    ingredient->Measures()->Add(Can, 400, Gram, 1.5);
    ingredient->setMinimumUnitID(Can);
    ingredient->setReorderUnitID(Can);
    ingredient->setMinimumQuantity(QStringLiteral("2"));
    ingredient->setReorderQuantity(QStringLiteral("5"));
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    for (const QVariant& level : hostile) {
        // The setter drops such a value without an error, so the save still succeeds and the
        // reread row must show 2 and 5 for each form.
        ingredient->setMinimumQuantity(level);
        ingredient->setReorderQuantity(level);
        ASSERT_EQ(ingredient->Save(), twRecordSuccess);
        auto reread = loaded(ingredient->ID());
        EXPECT_EQ(Vb::CStr(reread->MinimumQuantity()), QStringLiteral("2"))
            << Vb::CStr(level).toStdString();
        EXPECT_EQ(Vb::CStr(reread->ReorderQuantity()), QStringLiteral("5"))
            << Vb::CStr(level).toStdString();
    }
    // After the refused values a finite one is still taken, so the object has not been left unable
    // to change its level.
    ingredient->setMinimumQuantity(QStringLiteral("1.5"));
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    EXPECT_EQ(Vb::CStr(loaded(ingredient->ID())->MinimumQuantity()), QStringLiteral("1.5"));
}

TEST_F(IngredientTest, SaveAsMakesACopyWithItsOwnChildren)
{
    auto ingredient = fullIngredient(QStringLiteral("Milk"));
    // An ingredient without a row cannot be copied; it has to be saved first.
    EXPECT_EQ(ingredient->SaveAs(QStringLiteral("Milk 2")), twRecordNotInserted);
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    const qint32 original = ingredient->ID();
    // A copy needs another name. Case makes a difference, since "milk" is accepted further down as
    // a copy of "Milk".
    EXPECT_EQ(ingredient->SaveAs(QStringLiteral("Milk")), twRecordNotInserted);

    auto copy = loaded(original);
    // Values and pairings go with the copy once they were read.
    ASSERT_EQ(copy->Nutrients()->Count(), 2);
    ASSERT_EQ(copy->Pairings()->Count(), 1);
    ASSERT_EQ(copy->SaveAs(QStringLiteral("milk")), twRecordSuccess);
    // The object itself turns into the copy and carries the new ID. The original remains in the
    // database, so its rows are counted by the ID noted before.
    EXPECT_NE(copy->ID(), original);
    EXPECT_EQ(childRows(copy->ID()), QList<qint32>({1, 2, 1, 2, 1}));
    EXPECT_EQ(childRows(original), QList<qint32>({1, 2, 1, 2, 1}));
    EXPECT_EQ(loaded(copy->ID())->Name(), QStringLiteral("milk"));
}

TEST_F(IngredientTest, DeleteIsRefusedWhileAnythingUsesTheIngredient)
{
    auto ingredient = fullIngredient(QStringLiteral("Egg"));
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    const qint32 id = ingredient->ID();
    struct Use
    {
        const char* table;
        const char* column;
    };
    // Each pair is a table and the column by which it refers to an ingredient. A row with just
    // that column filled is enough to block the deletion.
    for (const Use& use :
         {Use{"recipes_items", "ing_id"}, Use{"cabinet", "ing_id"},
          Use{"shopping_ingredients", "ing_id"}, Use{"suppliers_ingredients", "ing_id"},
          Use{"mealplans_items", "ingredient_id"},
          Use{"ingredients_alternatives", "alternative_id"},
          Use{"ingredients_multiples", "ingredient_id"}, Use{"dietplans_items", "ingredient_id"}}) {
        const QString table = QString::fromLatin1(use.table);
        const QString column = QString::fromLatin1(use.column);
        execute(QStringLiteral("INSERT INTO ") + table + QLatin1String(" (") + column +
                    QStringLiteral(") VALUES (?)"),
                {id});
        EXPECT_EQ(ingredient->Delete(), twRecordInUse) << use.table;
        // Takes back just the row inserted above, which has the highest ID in its table. The next
        // round must again have a single cause for the refusal.
        execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + column +
                    QStringLiteral(" = ? AND id = (SELECT MAX(id) FROM ") + table +
                    QLatin1Char(')'),
                {id});
    }
    EXPECT_EQ(rowsOf(QStringLiteral("ingredients"), QStringLiteral("id"), id), 1);

    // A handler can veto the deletion through the flag it is passed. It stays connected to this
    // object, which is why a newly loaded one is deleted below.
    QObject::connect(ingredient.get(), &Record::BeforeDelete,
                     [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(ingredient->Delete(), twRecordNotDeleted);
    EXPECT_EQ(newIngredient(QStringLiteral("Never stored"))->Delete(), twRecordNotDeleted);

    auto deletable = loaded(id);
    // A calendar entry that belongs to the ingredient does not block the deletion but is deleted
    // along with it.
    execute(QStringLiteral("INSERT INTO calendar (name, completed_yn, parent_table, parent_id) "
                           "VALUES ('Buy eggs', 0, 'ingredients', ?)"),
            {id});
    ASSERT_EQ(deletable->Delete(), twRecordSuccess);
    EXPECT_EQ(rowsOf(QStringLiteral("ingredients"), QStringLiteral("id"), id), 0);
    EXPECT_EQ(childRows(id), QList<qint32>({0, 0, 0, 0, 0}));
    EXPECT_EQ(rowsOf(QStringLiteral("calendar"), QStringLiteral("parent_id"), id), 0);
}

TEST_F(IngredientTest, SavedValuesBecomeTheSourceOfRecipeLinesWithoutOne)
{
    auto ingredient = newIngredient(QStringLiteral("Oats"));
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    const qint32 id = ingredient->ID();
    // One recipe line has no source of values and the other already names one. Saving the
    // ingredient's own values may fill in the first but must leave the second alone.
    execute(QStringLiteral("INSERT INTO recipes_items (type, ing_id, ndb_origin) VALUES (1, ?, 0)"),
            {id});
    execute(QStringLiteral("INSERT INTO recipes_items (type, ing_id, ndb_origin, ndb_no) VALUES "
                           "(1, ?, 1, '01001')"),
            {id});
    ingredient->setNutrientOrigin(twOriginCustom);
    ingredient->Nutrients()->Add(Carbohydrate, 60);
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    // The adopted line points back to the ingredient: its number is the ingredient's ID written as
    // text.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes_items WHERE ndb_origin = 4 AND "
                                   "ndb_no = ?"),
                    {QString::number(id)}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes_items WHERE ndb_no = '01001'")),
              1);
    // Custom values without a number stay bound to the ingredient's own rows.
    EXPECT_EQ(ingredient->Nutrients()->TableName(), QStringLiteral("ingredients_nutrients"));
    EXPECT_EQ(rowsOf(QStringLiteral("ingredients_nutrients"), QStringLiteral("ingredient_id"), id),
              1);
}

TEST_F(IngredientTest, UsesAreCountedOrListedByKind)
{
    const qint32 id = stored(QStringLiteral("Basil"));
    // Three recipes use the ingredient and one of them is marked as deleted, so the count below is
    // 2.
    execute(QStringLiteral("INSERT INTO recipes (id, name, deleted_yn) VALUES (501, 'Pesto', 0), "
                           "(502, 'Old pesto', 1), (503, 'Caprese', 0)"));
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, type, ing_id, qty, qty_dec, "
                           "unit_id) VALUES (501, 1, ?, '2', 2, 71), (502, 1, ?, '1', 1, 71), "
                           "(503, 1, ?, '1', 1, 71)"),
            {id, id, id});
    qint32 max = -1;
    EXPECT_EQ(ingredient_details(id, twItemType::Recipe, max), nullptr);
    EXPECT_EQ(max, 2);
    max = -1;
    // A kind without uses gives a count of 0, not the -1 that was passed in.
    EXPECT_EQ(ingredient_details(id, 7, max), nullptr);
    EXPECT_EQ(max, 0);

    max = 1;
    std::unique_ptr<Search> search(ingredient_details(id, twItemType::Recipe, max));
    ASSERT_TRUE(search);
    // The first rows only, by recipe name; a deleted recipe is left out.
    search->StartSearch(true, false);
    // The limit of 1 is applied after sorting by name, so Caprese is kept and Pesto is cut off.
    ASSERT_EQ(search->Results()->Count(), 1);
    EXPECT_EQ(search->Results()->GetFirst()->Item(QStringLiteral("recipe_name"))->Value(),
              QStringLiteral("Caprese"));
    // The quantity 1 takes the unit's abbreviation instead of its plural.
    EXPECT_EQ(search->Results()->GetFirst()->Item(QStringLiteral("capacity"))->Value(),
              QStringLiteral("1 g"));
}

TEST_F(IngredientTest, TheSupplierAndTheStockForAShoppingList)
{
    auto ingredient = newIngredient(QStringLiteral("Coffee"));
    ingredient->Measures()->Add(Can, 250, Gram, 4.5);
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    const qint32 id = ingredient->ID();
    // Without a supplier there is nothing to choose from, and the result is null.
    EXPECT_EQ(ingredient->GetSupplier(twDetailsCheapest), nullptr);
    execute(QStringLiteral("INSERT INTO suppliers (id, name, deleted_yn) VALUES (61, 'Corner', 0), "
                           "(62, 'Market', 0)"));
    execute(QStringLiteral("INSERT INTO suppliers_ingredients (supp_id, ing_id, cost) VALUES "
                           "(61, ?, 3.10), (62, ?, 2.90)"),
            {id, id});
    // Market has the lower cost, 2.90 against 3.10. The result belongs to the caller and comes as
    // a plain QObject, so its ID is read as a property.
    std::unique_ptr<QObject> cheapest(ingredient->GetSupplier(twDetailsCheapest));
    ASSERT_TRUE(cheapest);
    EXPECT_EQ(cheapest->property("ID").toInt(), 62);
    EXPECT_EQ(ingredient->GetSupplier(2), nullptr);
    EXPECT_TRUE(ingredient->HasSupplier());
    EXPECT_FALSE(ingredient->IsInShoppingList());

    // The starting values of -1 show whether a refused call writes to its arguments; the quantity
    // must still be -1.
    double quantity = -1, cost = -1, weight = -1;
    qint32 unit = -1, actualUnit = -1;
    QString capacity;
    EXPECT_FALSE(ingredient->GetStock(quantity, unit, cost, capacity, weight, actualUnit));
    EXPECT_EQ(quantity, -1);
    // A reorder level kept as a fraction reads as well.
    ingredient->setReorderUnitID(Can);
    ingredient->setReorderQuantity(QStringLiteral("1 1/2"));
    // The unit and the quantity come from the reorder level, while cost and weight come from the
    // measure in that unit. The cost is the 4.5 of one can and is not multiplied by 1.5.
    ASSERT_TRUE(ingredient->GetStock(quantity, unit, cost, capacity, weight, actualUnit));
    EXPECT_EQ(quantity, 1.5);
    EXPECT_EQ(unit, Can);
    EXPECT_EQ(cost, 4.5);
    EXPECT_EQ(weight, 250);
    EXPECT_EQ(actualUnit, Gram);
    EXPECT_EQ(capacity, QStringLiteral("1.5 cans"));
    // There is no measure in ounces, so there is no stock to report, although the reorder quantity
    // is still set.
    ingredient->setReorderUnitID(Ounce);
    EXPECT_FALSE(ingredient->GetStock(quantity, unit, cost, capacity, weight, actualUnit));
}

TEST_F(IngredientTest, CategoryNamesComeInTheOrderOfTheCategoryList)
{
    execute(QStringLiteral("INSERT INTO categories (id, name, type) VALUES (905, 'Herbs', 2), "
                           "(912, 'Spices', 2)"));
    auto ingredient = newIngredient(QStringLiteral("Thyme"));
    // The list gives Herbs first although its ID comes second here. The ID 999 has no category and
    // is left out without an empty entry.
    ingredient->setCategories(QStringLiteral("912,905,999"));
    EXPECT_EQ(ingredient->GetCategoryNames(), QStringLiteral("Herbs, Spices"));
    ingredient->setCategories(QStringLiteral("912"));
    EXPECT_EQ(ingredient->GetCategoryNames(), QStringLiteral("Spices"));
    ingredient->setCategories(QString());
    EXPECT_EQ(ingredient->GetCategoryNames(), QString());
}

TEST_F(IngredientTest, NutrientValuesComeFromTheSourceTheOriginNames)
{
    auto ingredient = newIngredient(QStringLiteral("Lentils"));
    ingredient->setNutrientOrigin(twOriginCustom);
    ingredient->Nutrients()->Add(Protein, 9);
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    const qint32 id = ingredient->ID();
    // Changes the row behind the object's back, so the checks load a new ingredient each time.
    execute(QStringLiteral("UPDATE ingredients SET ndb_no = '16069' WHERE id = ?"), {id});
    // Custom with a number: its own values.
    ASSERT_TRUE(loaded(id)->Nutrients());
    EXPECT_EQ(loaded(id)->Nutrients()->Count(), 1);
    // No source at all: no values.
    execute(QStringLiteral("UPDATE ingredients SET ndb_origin = 0 WHERE id = ?"), {id});
    // The value row is still stored; the origin of 0 alone makes the result null. Callers have to
    // test the pointer before they use it.
    EXPECT_EQ(loaded(id)->Nutrients(), nullptr);
}

TEST_F(IngredientTest, ValuesSetWithAddStoreTheEnergyAReloadComputes)
{
    auto ingredient = newIngredient(QStringLiteral("Granola"));
    ingredient->setNutrientOrigin(twOriginCustom);
    Nutrients* values = ingredient->Nutrients();
    ASSERT_TRUE(values);
    // The energy is not set here but follows from the default factors: 10 * 9 for fat, 5 * 4 for
    // protein and 20 * 4 for carbohydrate make 190.
    values->Add(TotalFat, 10);
    values->Add(Protein, 5);
    values->Add(Carbohydrate, 20);
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    const qint32 id = ingredient->ID();

    auto reloaded = loaded(id);
    ASSERT_TRUE(reloaded->Nutrients());
    EXPECT_DOUBLE_EQ(reloaded->Nutrients()->Calories(), 190);
    // The row must hold the same energy as the set, although this test does not call Recalculate
    // itself before the save.
    EXPECT_DOUBLE_EQ(reloaded->Calories(), 190);
    EXPECT_DOUBLE_EQ(reloaded->Fat(), reloaded->Nutrients()->Fat(twAmountPercentage));
    EXPECT_DOUBLE_EQ(reloaded->Proteins(), reloaded->Nutrients()->Proteins(twAmountPercentage));
    EXPECT_DOUBLE_EQ(reloaded->Carbs(), reloaded->Nutrients()->Carbs(twAmountPercentage));
}

TEST_F(IngredientTest, TheNutrientSetAHolderKeepsIsTheIngredientsForItsWholeLife)
{
    auto ingredient = newIngredient(QStringLiteral("Salt"));
    ingredient->setNutrientOrigin(twOriginCustom);
    // A plain pointer that the ingredient owns. It has to stay valid through a save and a load, so
    // the set is emptied and filled again but not replaced.
    Nutrients* held = ingredient->Nutrients();
    ASSERT_TRUE(held);
    // Saved and read again while it holds no values: still the set the caller holds.
    ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    EXPECT_EQ(ingredient->Nutrients(), held);
    ASSERT_TRUE(held->Add(Protein, 5));
    EXPECT_EQ(ingredient->Nutrients(), held);

    // A load empties it; the next read fills the same set afresh with the stored values.
    const qint32 id = ingredient->ID();
    // This row is written past the object, which holds an unsaved 5 for the same nutrient. The 7
    // found after the load shows that the stored value won.
    execute(QStringLiteral("INSERT INTO ingredients_nutrients (ingredient_id, nutrient_id, value) "
                           "VALUES (?, ?, 7)"),
            {id, Protein});
    ASSERT_EQ(ingredient->Load(id), twRecordSuccess);
    // The load itself just empties the set; the call to Nutrients() on the next line brings the
    // stored rows in.
    EXPECT_EQ(held->Count(), 0);
    EXPECT_EQ(ingredient->Nutrients(), held);
    ASSERT_EQ(held->Count(), 1);
    EXPECT_EQ(held->Item(1)->Value(), 7);
    // 7 of protein times the default factor 4 is 28, so the energy was worked out again from the
    // new value.
    EXPECT_EQ(held->Calories(), 28);
}

#pragma pop_macro("EOF")
