/*
 * Checks recipe lines against a session's database: adding, changing, saving, loading and deleting
 * them, reading them from pasted text, flattening sub-recipes into one ingredient list, and
 * passing nutrient sources between lines and ingredients. Lines are stored under a recipe's ID, so
 * the tests save a recipe first. They then use either the recipe's own collection or a separate
 * one whose owner hears its events. Results are compared with a second, freshly loaded collection,
 * with the row in memory or with plain SQL. Some later tests record the SQL statements of a load
 * or save to check their number and their query plans.
 */
#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Nutrients.h"
#include "Options.h"
#include "Quantities.h"
#include "Recipe.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "RecipeItems.h"
#include "RecordOwner.h"
#include "Recordset.h"
#include "Search.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "TestSupport.h"
#include "Transaction.h"
#include "UnitWords.h"
#include "Variant.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

namespace {

// Error trace lines as message requests: with the error-reporting library loaded they would go
// to its report window instead, so it is set aside while the recorder lives.
} // namespace

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// A column of a line's row as it is held in memory.
QVariant column(const RecipeItem* line, const char* name)
{
    // Reads the raw field, past getters such as Quantity(), which show the amount in the user's
    // quantity system. This is how a test tells a stored "1/2" from a shown "0.5".
    return line->fields()->Item(QString::fromLatin1(name))->Value();
}

// An owner that writes down what its line collection announces: "Started 16",
// "Added new Flour", …
class LineOwner : public QObject, public RecordOwner
{
public:
    // An event that carries a line is written with the line's text, and its argument says whether
    // the line is new. Other events lose the first eight letters of their name, so
    // "RetrieveStarted" with the argument 16 becomes "Started 16".
    void EventRaise(const QString& EventName, const QVariant& Argument, QObject* Item) override
    {
        if (auto* line = qobject_cast<RecipeItem*>(Item)) {
            lines << QStringLiteral("Added %1 %2")
                         .arg(Argument.toBool() ? QStringLiteral("new") : QStringLiteral("old"),
                              line->Text());
        } else {
            lines << QStringLiteral("%1 %2").arg(EventName.mid(8), Argument.toString());
        }
    }
    // Hands over the events and empties the list in one step, so the next check sees only what
    // happened since this one.
    QStringList take() { return std::exchange(lines, {}); }

private:
    QStringList lines;
};

class RecipeLinesTest : public SessionTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // session. The database's error text is printed as the reason.
        ASSERT_TRUE(m_fixture.logon())
            << application().Session()->Database()->Error().toStdString();
    }

    // The ASSERT returns from this helper only. The calling test is marked as failed but goes on
    // with its next line.
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }
    // Inserts the bare name by SQL, so the ingredient starts without a nutrient source. MAX(id)
    // names the new row only because nothing else inserts between the two statements.
    qint32 ingredient(const QString& name)
    {
        execute(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"), {name});
        return scalar(database(), QStringLiteral("SELECT MAX(id) FROM ingredients")).toInt();
    }
    // A positive ID reads the stored recipe, while 0 or less makes a new one that is not saved
    // yet. The caller owns the result, which is null if the item is not a Recipe.
    std::unique_ptr<Recipe> recipe(qint32 id = 0)
    {
        return std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(id > 0 ? application().GetItem(twItemType::Recipe, id)
                                         : application().CreateItem(twItemType::Recipe)));
    }
    // The returned recipe has an ID, which a line collection needs for its Save. The check is an
    // EXPECT because googletest's fatal ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<Recipe> savedRecipe(const QString& name)
    {
        auto stored = recipe();
        stored->setName(name);
        stored->setCategoryID(125); // a category the shipped database holds
        EXPECT_EQ(stored->Save(), twRecordSuccess);
        return stored;
    }
    // A line collection of its own, announcing to `owner`.
    std::unique_ptr<RecipeItems> lines(QObject* owner)
    {
        // This collection is not the one the recipe itself holds, so saving the recipe does not
        // save these lines; they need their own Save with the recipe's ID. The owner may be
        // nullptr, as in the paste tests, when nobody has to hear the events.
        auto made = std::make_unique<RecipeItems>();
        made->Init(&application());
        made->setParentObject(owner);
        return made;
    }
    std::unique_ptr<RecipeItems> loadedLines(QObject* owner, qint32 recipeId)
    {
        auto made = lines(owner);
        EXPECT_TRUE(made->Load(recipeId));
        return made;
    }
    // Counts rows in the database, whatever a collection in memory still lists. Lines flagged for
    // deletion are counted here until a save removes them.
    int storedLines(qint32 recipeId)
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM recipes_items WHERE recipe_id = ?"),
                      {recipeId})
            .toInt();
    }
};

} // namespace

// One collection writes the lines and a second one reads them from the database, so a value that
// was only kept in memory would be missing in the second half of the test.
TEST_F(RecipeLinesTest, LinesOfEveryKindKeepEveryValueThroughSaveAndLoad)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    auto dough = savedRecipe(QStringLiteral("Dough"));
    auto pie = savedRecipe(QStringLiteral("Pie"));
    LineOwner owner;
    auto added = lines(&owner);

    // An empty key lets Add make one and hand it back through the pointer. A key that is already
    // taken makes Add refuse the line, as a later test checks.
    QString key;
    RecipeItem* flourLine =
        added->Add(twRecipeIngredient, flour, QStringLiteral("1/2"), Gram, 0, QString(), 0, &key);
    ASSERT_TRUE(flourLine);
    EXPECT_EQ(key, flourLine->Key());
    EXPECT_EQ(flourLine->Order(), 1);
    // A new ingredient line points at its ingredient for nutrients: the origin says so, and the
    // number is the ingredient's ID as text. Headers have no source and hold "0" instead.
    EXPECT_EQ(flourLine->NutrientOrigin(), twOriginIngredient);
    EXPECT_EQ(flourLine->NutrientNo(), QString::number(flour));
    EXPECT_TRUE(flourLine->IsChanged());
    flourLine->setNotes(QStringLiteral("sifted"));
    flourLine->setCost(4);
    flourLine->setPreparationDays(2);
    flourLine->setPreparationTime(15);
    flourLine->setReadyInTime(30);
    flourLine->setStartTimeType(2);
    flourLine->setStartTime(QStringLiteral("07:30"));
    flourLine->setHasReminder(true);
    flourLine->setReminderTime(10);
    flourLine->setCalendarColor(0xff00);
    flourLine->setShowInCookingPlanner(true);
    RecipeItem* doughLine = added->Add(twRecipeRecipe, dough->ID(), 2, Serving);
    EXPECT_EQ(doughLine->NutrientOrigin(), twOriginRecipe);
    RecipeItem* header = added->Add(twRecipeHeader, 0, {}, 0, 0, QStringLiteral("Topping"));
    EXPECT_EQ(header->NutrientNo(), QStringLiteral("0"));
    EXPECT_EQ(header->NutrientOrigin(), twOriginNone);
    EXPECT_EQ(header->ItemID(), 0);
    EXPECT_EQ(header->Quantity().toString(), QString());
    // The last argument sets the order to 7 although this is the fourth line. After loading,
    // item(4) finds it by position while Order() still gives 7.
    added->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Serve warm"), 7);
    EXPECT_TRUE(added->SetMainIngredient(flourLine));
    EXPECT_EQ(owner.take(), (QStringList{"Added new Flour", "Added new Dough", "Added new Topping",
                                         "Added new Serve warm"}));
    ASSERT_TRUE(added->Save(pie->ID()));
    EXPECT_FALSE(added->IsChanged());
    EXPECT_GT(flourLine->ID(), 0);

    auto loaded = loadedLines(&owner, pie->ID());
    // The list was emptied before the save, so this also shows that saving announces nothing.
    // Loading puts its lines between a start and an end event and announces them as new.
    EXPECT_EQ(owner.take(), (QStringList{"Started 16", "Added new Flour", "Added new Dough",
                                         "Added new Topping", "Added new Serve warm", "Ended 16"}));
    ASSERT_EQ(loaded->Count(), 4);
    RecipeItem* flourAgain = loaded->item(1);
    EXPECT_FALSE(flourAgain->IsChanged());
    EXPECT_EQ(flourAgain->ItemType(), twRecipeIngredient);
    EXPECT_EQ(flourAgain->ItemID(), flour);
    EXPECT_EQ(flourAgain->Quantity().toString(), QStringLiteral("0.5"));
    // The total is amount times cost: 0.5 × 4 = 2.
    EXPECT_DOUBLE_EQ(flourAgain->Total(), 2);
    EXPECT_EQ(flourAgain->Capacity(), QStringLiteral("0.5 g"));
    EXPECT_EQ(flourAgain->Notes(), QStringLiteral("sifted"));
    EXPECT_EQ(flourAgain->PreparationDays(), 2);
    EXPECT_EQ(flourAgain->PreparationTime(), 15);
    EXPECT_EQ(flourAgain->ReadyInTime(), 30);
    EXPECT_EQ(flourAgain->StartTimeType(), 2);
    EXPECT_EQ(flourAgain->StartTime().toString(), QStringLiteral("07:30"));
    EXPECT_TRUE(flourAgain->HasReminder());
    EXPECT_EQ(flourAgain->ReminderTime(), 10);
    EXPECT_EQ(flourAgain->CalendarColor(), 0xff00);
    EXPECT_TRUE(flourAgain->ShowInCookingPlanner());
    EXPECT_EQ(loaded->MainIngredient(), flourAgain);
    EXPECT_EQ(flourAgain->NutrientNo(), QString::number(flour));

    RecipeItem* doughAgain = loaded->item(2);
    EXPECT_EQ(doughAgain->Text(), QStringLiteral("Dough"));
    // The line hands out the recipe it refers to as a record, marked as a sub-recipe. A header has
    // no such record and gives nullptr, as checked below.
    auto* sub = qobject_cast<Recipe*>(doughAgain->Item());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->ID(), dough->ID());
    EXPECT_TRUE(sub->isSubRecipe());
    EXPECT_EQ(doughAgain->Capacity(), QStringLiteral("2 servings"));
    EXPECT_EQ(loaded->item(3)->Text(), QStringLiteral("Topping"));
    EXPECT_EQ(loaded->item(3)->Capacity(), QString());
    EXPECT_EQ(loaded->item(3)->Item(), nullptr);
    EXPECT_EQ(loaded->item(4)->Order(), 7);
    EXPECT_EQ(loaded->item(4)->ItemType(), twRecipeText);

    // Shown as the user counts: a fraction text in the fraction system.
    application().Options()->setQuantitySystem(3);
    EXPECT_EQ(flourAgain->Quantity().toString(), QStringLiteral("1/2"));
}

TEST_F(RecipeLinesTest, QuantityUnitAndKindChangesMarkTheLineAndDropWhatTheyInvalidate)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    auto pie = savedRecipe(QStringLiteral("Pie"));
    LineOwner owner;
    auto added = lines(&owner);
    RecipeItem* line = added->Add(twRecipeIngredient, flour, QStringLiteral("1/2"), Gram);
    // The row keeps the amount twice: the text as it was entered in qty and its value as a number
    // in qty_dec.
    EXPECT_EQ(column(line, "qty").toString(), QStringLiteral("1/2"));
    EXPECT_DOUBLE_EQ(column(line, "qty_dec").toDouble(), 0.5);
    ASSERT_TRUE(added->Save(pie->ID()));

    // The same value in another form is a change of the line only.
    line->setQuantity(0.5);
    EXPECT_TRUE(line->IsChanged());
    // Zero counts as no amount. The quantity is shown as empty text, and the capacity is left with
    // the unit alone.
    line->setQuantity(0);
    EXPECT_EQ(line->Quantity().toString(), QString());
    EXPECT_EQ(line->Capacity(), QStringLiteral("g"));
    line->setUnitID(ToTaste);
    EXPECT_EQ(line->Capacity(), QStringLiteral("to taste"));
    line->setQuantity(QStringLiteral("1 1/2"));
    line->setUnitID(Gram);
    // Above 1 the unit is written with its plural name, while 0.5 and 1 are shown with the
    // abbreviation elsewhere in these tests: "0.5 g", "1 g", but "1.5 grams".
    EXPECT_EQ(line->Capacity(), QStringLiteral("1.5 grams"));

    // A header keeps the former item's name and drops everything an ingredient has.
    line->setCost(3);
    line->setPreparationDays(4);
    EXPECT_TRUE(line->ConvertTo(twRecipeHeader));
    EXPECT_EQ(line->ItemType(), twRecipeHeader);
    EXPECT_EQ(line->Text(), QStringLiteral("Flour"));
    EXPECT_EQ(line->Quantity().toString(), QString());
    EXPECT_EQ(line->UnitID(), 0);
    EXPECT_EQ(line->Cost(), 0);
    EXPECT_EQ(line->PreparationDays(), 0);
    EXPECT_EQ(line->NutrientNo(), QStringLiteral("0"));
    EXPECT_EQ(line->NutrientOrigin(), twOriginNone);
    EXPECT_EQ(line->IngredientID(), 0);
    ASSERT_TRUE(added->Save(pie->ID()));
    // Converting a line to the kind it already has succeeds without touching it, so the line just
    // saved stays unchanged.
    EXPECT_TRUE(line->ConvertTo(twRecipeHeader));
    EXPECT_FALSE(line->IsChanged());

    // An ingredient or recipe given as the item makes the line of that kind.
    auto dough = savedRecipe(QStringLiteral("Dough"));
    line->setItem(dough.get());
    EXPECT_EQ(line->ItemType(), twRecipeRecipe);
    EXPECT_EQ(line->SubRecipeID(), dough->ID());
    EXPECT_EQ(line->IngredientID(), 0);
    // The owner is a plain QObject, neither ingredient nor recipe. Such an item is ignored, and
    // the line keeps the kind it had.
    line->setItem(&owner);
    EXPECT_EQ(line->ItemType(), twRecipeRecipe);
}

TEST_F(RecipeLinesTest, AddRemoveClearAndTheMainIngredient)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    const qint32 sugar = ingredient(QStringLiteral("Sugar"));
    auto pie = savedRecipe(QStringLiteral("Pie"));
    LineOwner owner;
    auto added = lines(&owner);
    RecipeItem* header = added->Add(twRecipeHeader, 0, {}, 0, 0, QStringLiteral("Crust"));
    RecipeItem* flourLine = added->Add(twRecipeIngredient, flour, 1, Gram);
    RecipeItem* sugarLine = added->Add(twRecipeIngredient, sugar, 1, Gram);
    EXPECT_EQ(added->MainIngredient(), nullptr);

    // A key that is taken adds nothing and is traced.
    {
        // The recorder lives only in this block, so it catches the trace of the refused Add and
        // nothing from the steps after it.
        ErrorTraces traces;
        QString taken = flourLine->Key();
        EXPECT_EQ(added->Add(twRecipeIngredient, sugar, 1, Gram, 0, QString(), 0, &taken), nullptr);
        ASSERT_EQ(traces.messages().size(), 1);
        EXPECT_TRUE(traces.messages().first().text.contains(QStringLiteral("RecipeItems.Add()")));
    }
    EXPECT_EQ(added->Count(), 3);

    ASSERT_TRUE(added->Save(pie->ID()));
    // Only the refusal is tested here: a header cannot be the main ingredient, and the failed
    // attempt must not mark the saved collection as changed.
    EXPECT_FALSE(added->SetMainIngredient(header));
    EXPECT_FALSE(added->IsChanged());
    EXPECT_TRUE(added->SetMainIngredient(flourLine));
    // There is one main ingredient at a time, so naming sugar takes the mark from flour. Moving it
    // marks other lines as changed as well, even the header.
    EXPECT_TRUE(added->SetMainIngredient(sugarLine));
    EXPECT_EQ(added->MainIngredient(), sugarLine);
    EXPECT_FALSE(flourLine->IsMainIngredient());
    EXPECT_TRUE(header->IsChanged());

    // Stored lines stay listed and flagged until the save deletes them; new ones go at once.
    added->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Chill"));
    added->Clear();
    // Of four lines, the unsaved "Chill" is gone at once and the three stored ones remain. Code
    // that walks the collection after Clear therefore still meets them and has to look at
    // ToDelete().
    EXPECT_EQ(added->Count(), 3);
    EXPECT_TRUE(flourLine->ToDelete());
    ASSERT_TRUE(added->Save(pie->ID()));
    EXPECT_EQ(added->Count(), 0);
    EXPECT_EQ(storedLines(pie->ID()), 0);

    // A recipe without lines reads none, between its two events.
    owner.take();
    loadedLines(&owner, pie->ID());
    EXPECT_EQ(owner.take(), (QStringList{"Started 16", "Ended 16"}));
}

TEST_F(RecipeLinesTest, PastedRowsBecomeLinesOrComeBackAsTheyStood)
{
    const qint32 eggs = ingredient(QStringLiteral("eggs"));
    const qint32 flour = ingredient(QStringLiteral("flour"));
    // Tomatoes exist so that "2 (15 oz) cans tomatoes" comes back because of its form and not
    // because the ingredient is missing.
    const qint32 tomatoes = ingredient(QStringLiteral("tomatoes"));
    // This unit has "cups" as its name, while the shipped cup has it as its plural. The rows below
    // expect the new unit, so a match by name has to win over a match by plural.
    execute(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\") "
                           "VALUES ('cups', 'c', 'cups', 0)"));
    const qint32 cups =
        scalar(database(), QStringLiteral("SELECT id FROM units WHERE name = 'cups'")).toInt();
    ASSERT_GT(cups, 0);
    Q_UNUSED(tomatoes);

    struct Case
    {
        const char* row;
        qint32 ingredient; // 0: no line
        qint32 unit;
        const char* quantity;
        // True when the row comes back in the list of unknown rows. A row can also give neither a
        // line nor an entry, as "2 egg" and "saltandpepper" do.
        bool unknown;
    };
    // Names match whatever their case, as "2 EGGS" shows. Two blanks after the number do no harm,
    // but a blank before it costs the row its quantity, though not its ingredient.
    const Case cases[] = {
        {"2 eggs", eggs, 0, "2", false},
        {"2 egg", 0, 0, "", false},
        {"saltandpepper", 0, 0, "", false},
        {"1 1/2 cups flour", flour, cups, "1 1/2", false},
        {"1/2 cups flour", flour, cups, "1/2", false},
        {"2 large eggs", eggs, 138, "2", false}, // the size is a unit of its own
        {"3  eggs", eggs, 0, "3", false},
        {" 2 eggs", eggs, 0, "", false},
        {"Salt and pepper to taste", 0, 0, "", true},
        {"1 cup caviar", 0, 0, "", true},
        {"1 1/2 cups flour, sifted", 0, 0, "", true},
        {"2 (15 oz) cans tomatoes", 0, 0, "", true},
        {"2 EGGS", eggs, 0, "2", false},
        {"1 cups O'Brien's flour", 0, 0, "", true},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.row);
        LineOwner owner;
        auto added = lines(&owner);
        // The list starts with an old entry to show that SetIngredients replaces its content
        // instead of adding to it.
        QStringList unknown{QStringLiteral("stale")};
        EXPECT_EQ(
            added->SetIngredients(QString::fromUtf8(sample.row), QStringLiteral("\r\n"), &unknown),
            twErrSuccess);
        // When every row was read, the list is not empty: it holds one empty string. A caller that
        // tests only the size of the list would take this for an unknown row.
        EXPECT_EQ(unknown, QStringList{sample.unknown ? QString::fromUtf8(sample.row) : QString()});
        ASSERT_EQ(added->Count(), sample.ingredient ? 1 : 0);
        if (!sample.ingredient)
            continue;
        RecipeItem* line = added->item(1);
        EXPECT_EQ(line->IngredientID(), sample.ingredient);
        EXPECT_EQ(line->UnitID(), sample.unit);
        EXPECT_EQ(Vb::CStr(column(line, "qty")), QString::fromUtf8(sample.quantity));
        EXPECT_EQ(line->NutrientOrigin(), twOriginIngredient);
        EXPECT_EQ(owner.take().size(), 1);
    }
    // The decimal value is checked apart from the text: "1 1/2" has to be added up to 1.5, not cut
    // off at the first number. The delimiter and the list of unknown rows are left at their
    // defaults.
    EXPECT_DOUBLE_EQ(
        [&] {
            auto added = lines(nullptr);
            added->SetIngredients(QStringLiteral("1 1/2 cups flour"));
            return column(added->item(1), "qty_dec").toDouble();
        }(),
        1.5);
}

TEST_F(RecipeLinesTest, PastedUnitsMatchByNamePluralOrAbbreviationAsCooksWriteThem)
{
    for (const char* name : {"flour", "milk", "potatoes", "cheese", "sugar", "egg"})
        ingredient(QString::fromLatin1(name));

    struct Case
    {
        const char* row;
        qint32 unit; // 0: no unit
    };
    // Case and a closing dot do not matter, so "Tbsp." and "LB." find their units, and a singular
    // after a larger number, as in "2 cup", is accepted too. A dot standing alone is no unit, but
    // the row still becomes a line.
    const Case cases[] = {
        {"1 1/2 cups flour", Cup},
        {"3 tbsp flour", Tablespoon},
        {"3 Tbsp. flour", Tablespoon},
        {"3 Tbs flour", Tablespoon},
        {"3 tbs. flour", Tablespoon},
        {"1 c. milk", Cup},
        {"1 C milk", Cup},
        {"2 lbs potatoes", Pound},
        {"2 LB. potatoes", Pound},
        {"4 oz cheese", Ounce},
        {"4 Ounces cheese", Ounce},
        {"2 cup sugar", Cup},
        {"1 large egg", 138}, // a size
        {"1 . egg", 0},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.row);
        auto added = lines(nullptr);
        QStringList unknown;
        added->SetIngredients(QString::fromUtf8(sample.row), QStringLiteral("\r\n"), &unknown);
        EXPECT_EQ(unknown, QStringList{QString()});
        ASSERT_EQ(added->Count(), 1);
        EXPECT_EQ(added->item(1)->UnitID(), sample.unit);
    }
}

TEST_F(RecipeLinesTest, PastedTextIsSplitAtItsDelimiterAndAppendedInOrder)
{
    ingredient(QStringLiteral("eggs"));
    ingredient(QStringLiteral("flour"));
    LineOwner owner;
    auto added = lines(&owner);
    // A line is there before the paste, so that the orders checked below show whether pasted lines
    // continue after it or start again at 1.
    added->Add(twRecipeHeader, 0, {}, 0, 0, QStringLiteral("Dough"));
    owner.take();

    QStringList unknown;
    // The comma in "some salt, fine" does not split the row, and the delimiter at the end of the
    // text does not add an empty one.
    added->SetIngredients(
        QStringLiteral("2 eggs\r\n1 cup caviar\r\nsome salt, fine\r\n1 flour\r\n"),
        QStringLiteral("\r\n"), &unknown);
    EXPECT_EQ(unknown, (QStringList{"1 cup caviar", "some salt, fine"}));
    ASSERT_EQ(added->Count(), 3);
    // The header has order 1, so eggs and flour get 2 and 3. The two rows that were not recognised
    // leave no gap in the numbering.
    EXPECT_EQ(added->item(2)->Order(), 2);
    EXPECT_EQ(added->item(3)->Order(), 3);
    EXPECT_EQ(owner.take(), (QStringList{"Added new eggs", "Added new flour"}));

    // Nothing to read adds nothing.
    added->SetIngredients(QString(), QStringLiteral("\r\n"), &unknown);
    EXPECT_EQ(unknown, QStringList{QString()});
    EXPECT_EQ(added->Count(), 3);
    // Rows joined by LF alone, or read without a delimiter, are one row: its second word
    // ("eggs\n3") is taken for a unit, and the rest names the ingredient.
    added->SetIngredients(QStringLiteral("2 eggs\n3 eggs"), QStringLiteral("\r\n"), &unknown);
    EXPECT_EQ(unknown, QStringList{QString()});
    EXPECT_EQ(added->Count(), 4);
    EXPECT_EQ(Vb::CStr(column(added->item(4), "qty")), QStringLiteral("2"));
    // With an empty delimiter the whole text is one row. It names no known ingredient, so it comes
    // back undivided and the count stays at 4.
    added->SetIngredients(QStringLiteral("2 eggs|3 caviar"), QString(), &unknown);
    EXPECT_EQ(unknown, QStringList{QStringLiteral("2 eggs|3 caviar")});
    added->SetIngredients(QStringLiteral("4 eggs|5 flour|"), QStringLiteral("|"), &unknown);
    EXPECT_EQ(unknown, QStringList{QString()});
    // The four lines so far and the two rows split at the bar make six; the closing bar adds
    // nothing.
    EXPECT_EQ(added->Count(), 6);
}

TEST_F(RecipeLinesTest, TheFlattenedListFollowsSubRecipesWithTheirPreparationDays)
{
    const qint32 a = ingredient(QStringLiteral("Apples"));
    const qint32 b = ingredient(QStringLiteral("Butter"));
    const qint32 c = ingredient(QStringLiteral("Cream"));
    const qint32 d = ingredient(QStringLiteral("Dates"));
    auto sauce = savedRecipe(QStringLiteral("Sauce"));
    // The sauce's lines are saved before the tart refers to the sauce, because the flattened list
    // takes them from the stored sub-recipe.
    auto sauceLines = lines(sauce.get());
    RecipeItem* cream = sauceLines->Add(twRecipeIngredient, c, QStringLiteral("1/2"), Gram);
    cream->setPreparationDays(1);
    cream->setCost(4);
    sauceLines->Add(twRecipeIngredient, d, 1, Gram);
    ASSERT_TRUE(sauceLines->Save(sauce->ID()));

    auto tart = savedRecipe(QStringLiteral("Tart"));
    RecipeItems* tartLines = tart->Items();
    tartLines->Add(twRecipeIngredient, a, 1, Gram)->setCost(4);
    tartLines->Add(twRecipeHeader, 0, {}, 0, 0, QStringLiteral("Filling"));
    tartLines->Add(twRecipeRecipe, sauce->ID(), 1, Serving)->setPreparationDays(2);
    ASSERT_TRUE(tartLines->Save(tart->ID()));
    // Apples, cream and dates are counted; the header is not an ingredient, and the sauce is
    // replaced by what it holds. This read also builds the list that the next step has to drop, so
    // without it that step would test nothing.
    ASSERT_EQ(tart->Ingredients()->Count(), 3);

    // A new line drops the kept list, so that the next read sees it.
    tartLines->Add(twRecipeIngredient, b, 2, Gram);
    ASSERT_TRUE(tartLines->Save(tart->ID()));
    RecipeIngredients* all = tart->Ingredients();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->Count(), 4);
    QList<qint32> ingredients;
    QList<int> days;
    for (const auto& entry : *all) {
        ingredients << entry->IngredientID();
        days << entry->PreparationDays();
    }
    // The sauce's lines stand where the sauce's own line was, between apples and butter, instead
    // of at the end.
    EXPECT_EQ(ingredients, (QList<qint32>{a, c, d, b}));
    // The days of the line that brings in the sub-recipe are added to those of its lines. The
    // sauce comes with 2 days, so cream has 1 + 2 = 3 and dates 0 + 2 = 2; apples and butter keep
    // 0.
    EXPECT_EQ(days, (QList<int>{0, 3, 2, 0}));
    // An entry knows the recipe that holds its line, so cream belongs to the sauce and not to the
    // tart that uses it.
    EXPECT_EQ(all->Item(2)->RecipeID(), sauce->ID());
    EXPECT_EQ(all->Item(1)->RecipeID(), tart->ID());
    // Only the lines that became entries are named. The header, item 2 of the tart, and the
    // sauce's line, item 3, do not appear.
    EXPECT_EQ(all->RecipeItemIDs(), QStringLiteral("%1,%2,%3,%4")
                                        .arg(tartLines->item(1)->ID())
                                        .arg(sauceLines->item(1)->ID())
                                        .arg(sauceLines->item(2)->ID())
                                        .arg(tartLines->item(4)->ID()));
    EXPECT_DOUBLE_EQ(all->Item(2)->Total(), 2);
    // Another list takes the entries themselves; an object of another kind adds nothing.
    RecipeIngredients shared;
    shared.Add(all);
    shared.Add(tart.get());
    ASSERT_EQ(shared.Count(), 4);
    // Equal pointers show that the entries are shared and not copied, so a change made through one
    // list is seen in the other.
    EXPECT_EQ(shared.Item(3), all->Item(3));
    EXPECT_EQ(all->Item(1)->Capacity(), QStringLiteral("1 g"));
    EXPECT_EQ(all->Item(4)->Capacity(), QStringLiteral("2 grams"));

    // Removing a line drops the list as well.
    tartLines->Remove(1);
    ASSERT_TRUE(tartLines->Save(tart->ID()));
    // Without the apples, cream, dates and butter are left.
    EXPECT_EQ(tart->Ingredients()->Count(), 3);
}

// The loop is closed in two ways: the recipe contains itself directly, and again through Inner,
// which contains Loop. Both have to end the walk instead of repeating it without end.
TEST_F(RecipeLinesTest, ARecipeThatContainsItselfIsTracedNotFollowed)
{
    auto loop = savedRecipe(QStringLiteral("Loop"));
    auto inner = savedRecipe(QStringLiteral("Inner"));
    const qint32 salt = ingredient(QStringLiteral("Salt"));
    auto loopLines = lines(loop.get());
    loopLines->Add(twRecipeIngredient, salt, 1, Gram);
    RecipeItem* self = loopLines->Add(twRecipeRecipe, loop->ID(), 1, Serving);
    loopLines->Add(twRecipeRecipe, inner->ID(), 1, Serving);
    ASSERT_TRUE(loopLines->Save(loop->ID()));
    auto innerLines = lines(inner.get());
    innerLines->Add(twRecipeRecipe, loop->ID(), 1, Serving);
    ASSERT_TRUE(innerLines->Save(inner->ID()));

    // The recorder starts after the saves, so what it holds comes from the walk and not from
    // storing such lines.
    ErrorTraces traces;
    RecipeIngredients* all = loop->Ingredients();
    ASSERT_TRUE(all);
    // Salt is the only real ingredient and is counted once, since neither of the two ways back
    // into the recipe adds it again.
    EXPECT_EQ(all->Count(), 1);
    EXPECT_FALSE(traces.messages().isEmpty());

    // The line's values would come from the recipe it sits in: none, and said so.
    traces.clear();
    // The answer is an empty set of values and not nullptr, so callers can use it without a
    // special case; the single trace gives the reason.
    Nutrients* values = self->Nutrients();
    ASSERT_TRUE(values);
    EXPECT_EQ(values->Count(), 0);
    ASSERT_EQ(traces.messages().size(), 1);
    EXPECT_TRUE(traces.messages().first().text.contains(QStringLiteral("contains itself")));
}

TEST_F(RecipeLinesTest, ALineWithoutSourceTakesItsIngredientsValuesAndOnlyThoseColumnsAreWritten)
{
    // Beans get values of their own, so there is a source for the line to take. Ingredients made
    // by the fixture's SQL helper have none.
    auto made = std::unique_ptr<Ingredient>(
        qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
    made->setName(QStringLiteral("Beans"));
    made->setNutrientOrigin(twOriginCustom);
    made->Nutrients()->Add(Protein, 20);
    ASSERT_EQ(made->Save(), twRecordSuccess);
    auto pie = savedRecipe(QStringLiteral("Pie"));
    auto added = lines(pie.get());
    RecipeItem* line = added->Add(twRecipeIngredient, made->ID(), 100, Gram);
    // Add has already pointed the line at its ingredient. Both the origin and the number have to
    // be cleared to get a line without a source.
    line->setNutrientOrigin(twOriginNone);
    line->setNutrientNo(QString());
    line->setNotes(QStringLiteral("stored"));
    ASSERT_TRUE(added->Save(pie->ID()));
    EXPECT_TRUE(line->IsLinked());
    // Saved with a source of its own once its ingredient has one.
    EXPECT_EQ(line->NutrientOrigin(), twOriginIngredient);

    // The save has just linked the line, so the source is removed again by SQL. The records in
    // memory know nothing of that, which is why the line is loaded anew.
    execute(QStringLiteral("UPDATE recipes_items SET ndb_origin = 0, ndb_no = NULL WHERE id = ?"),
            {line->ID()});
    auto loaded = loadedLines(pie.get(), pie->ID());
    ASSERT_EQ(loaded->Count(), 1);
    RecipeItem* again = loaded->item(1);
    // This edit is pending when the values are asked for. It shows whether writing the source back
    // takes other columns along.
    again->setNotes(QStringLiteral("not kept yet"));
    // Reading the values has a side effect: a line without a source takes over its ingredient's
    // and writes it to the database at once, without a call to Save.
    Nutrients* values = again->Nutrients();
    ASSERT_TRUE(values);
    EXPECT_EQ(values->Count(), 1);
    EXPECT_EQ(again->NutrientOrigin(), twOriginIngredient);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT ndb_origin FROM recipes_items WHERE id = ?"),
                     {again->ID()})
                  .toInt(),
              twOriginIngredient);
    // The edit the user has not kept stays an edit.
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT notes FROM recipes_items WHERE id = ?"),
                     {again->ID()})
                  .toString(),
              QStringLiteral("stored"));
    EXPECT_TRUE(again->IsChanged());
}

#pragma pop_macro("EOF")

TEST_F(RecipeLinesTest, ARecipeSavesItsLinesAndReadsThemBackOnFirstUse)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    auto pie = savedRecipe(QStringLiteral("Pie"));
    // This is the collection the recipe itself holds, so the recipe's own Save stores its lines,
    // with no separate Save on the collection.
    RecipeItems* items = RecipeItems::of(pie.get());
    ASSERT_TRUE(items);
    EXPECT_EQ(items->Parent(), pie.get());
    EXPECT_EQ(items->Count(), 0);
    items->Add(twRecipeIngredient, flour, 2, Gram);
    items->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Bake"));
    ASSERT_EQ(pie->Save(), twRecordSuccess);
    EXPECT_EQ(storedLines(pie->ID()), 2);
    // Two lines are stored, but "Bake" is text and does not count as an ingredient.
    EXPECT_EQ(pie->Ingredients()->Count(), 1);

    auto again = recipe(pie->ID());
    // The spy has to be in place before the lines are first used, because that first use is what
    // reads them and raises the event.
    QSignalSpy started(again.get(), &Recipe::RetrieveStarted);
    RecipeItems* read = RecipeItems::of(again.get());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->item(2)->Text(), QStringLiteral("Bake"));
    ASSERT_GE(started.count(), 1);
    EXPECT_EQ(started.last().at(0).toInt(), twRecipeItems);
    // Read once: a second use does not read on top of the first.
    EXPECT_EQ(RecipeItems::of(again.get())->Count(), 2);
}

TEST_F(RecipeLinesTest, AUsdaSourceGoesToTheIngredientAndToEveryLineOfItWithoutOne)
{
    const qint32 butter = ingredient(QStringLiteral("Butter"));
    auto cake = savedRecipe(QStringLiteral("Cake"));
    auto cookies = savedRecipe(QStringLiteral("Cookies"));
    auto cookieLines = lines(cookies.get());
    RecipeItem* unlinked = cookieLines->Add(twRecipeIngredient, butter, 50, Gram);
    // Without clearing both fields the line would still have its ingredient as source and would
    // not take part in the spread tested here.
    unlinked->setNutrientOrigin(twOriginNone);
    unlinked->setNutrientNo(QString());
    ASSERT_TRUE(cookieLines->Save(cookies->ID()));

    auto cakeLines = lines(cake.get());
    RecipeItem* linked = cakeLines->Add(twRecipeIngredient, butter, 100, Gram);
    linked->setNutrientNo(QStringLiteral("01001"));
    linked->setNutrientOrigin(twOriginUSDA);
    // This save does all the spreading: butter had no source so far and takes the one of this
    // line, and the cookies' line gets it too although its recipe is not touched.
    ASSERT_TRUE(cakeLines->Save(cake->ID()));

    auto stored = std::unique_ptr<Ingredient>(
        qobject_cast<Ingredient*>(application().GetItem(twItemType::Ingredient, butter)));
    EXPECT_EQ(stored->NutrientOrigin(), twOriginUSDA);
    EXPECT_EQ(stored->NutrientNo(), QStringLiteral("01001"));
    // In SQL, joining with NULL gives NULL, so a line with only one of the two columns filled
    // could not produce this text. The 1 is the stored number of twOriginUSDA.
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT ndb_no || '/' || ndb_origin FROM recipes_items "
                                    "WHERE id = ?"),
                     {unlinked->ID()})
                  .toString(),
              QStringLiteral("01001/1"));

    // The values of a USDA food for the line's 100 g.
    Nutrients* values = linked->Nutrients();
    ASSERT_TRUE(values);
    EXPECT_GT(values->Count(), 0);
}

TEST_F(RecipeLinesTest, LoadedLinesComeInTheUsersMeasureSystemWithoutBeingChanged)
{
    const qint32 milk = ingredient(QStringLiteral("Milk"));
    auto pie = savedRecipe(QStringLiteral("Pie"));
    auto added = lines(pie.get());
    added->Add(twRecipeIngredient, milk, 1, Cup);
    added->Add(twRecipeIngredient, milk, QStringLiteral("1/2"), Gram);
    added->Add(twRecipeIngredient, milk, QStringLiteral("1/2"));
    ASSERT_TRUE(added->Save(pie->ID()));

    auto loaded = loadedLines(pie.get(), pie->ID());
    ASSERT_EQ(loaded->Count(), 3);
    // The first line was converted from cups while loading. That must not count as a change, or
    // merely opening a recipe would lead to its lines being rewritten.
    EXPECT_FALSE(loaded->IsChanged());
    EXPECT_EQ(loaded->item(1)->UnitID(), Millilitre);
    // A cup is about 236.6 ml, so an amount above 200 shows that the quantity was converted
    // together with the unit and did not stay at 1.
    EXPECT_GT(basServer::ParseQuantity(column(loaded->item(1), "qty"), 2), 200);
    // In the user's own system only the value is read, and a line without a unit keeps its
    // text.
    EXPECT_DOUBLE_EQ(column(loaded->item(2), "qty").toDouble(), 0.5);
    EXPECT_EQ(column(loaded->item(3), "qty").toString(), QStringLiteral("1/2"));
    // Stored as they were until the line is saved for another reason.
    ASSERT_TRUE(loaded->Save(pie->ID()));
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT unit_id FROM recipes_items WHERE id = ?"),
                     {loaded->item(1)->ID()})
                  .toInt(),
              Cup);
}

// The lines of one load convert through one unit record, yet each line's unit is a record of
// its own, made when asked for, holding the unit the line shows.
TEST_F(RecipeLinesTest, EveryLoadedLineHasAUnitRecordOfItsOwn)
{
    const qint32 milk = ingredient(QStringLiteral("Milk"));
    auto pie = savedRecipe(QStringLiteral("Pie"));
    auto added = lines(pie.get());
    added->Add(twRecipeIngredient, milk, 1, Cup);
    added->Add(twRecipeIngredient, milk, 2, Cup);
    added->Add(twRecipeIngredient, milk, QStringLiteral("1/2"), Gram);
    ASSERT_TRUE(added->Save(pie->ID()));

    auto loaded = loadedLines(pie.get(), pie->ID());
    ASSERT_EQ(loaded->Count(), 3);
    Conversion* first = loaded->item(1)->Unit();
    Conversion* second = loaded->item(2)->Unit();
    Conversion* third = loaded->item(3)->Unit();
    ASSERT_TRUE(first && second && third);
    // Both lines show millilitres, yet each has to hand out its own record. With a shared one, the
    // new abbreviation set on the first line would also appear on the second.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->ID(), Millilitre);
    EXPECT_EQ(second->ID(), Millilitre);
    EXPECT_EQ(third->ID(), Gram);
    EXPECT_EQ(third->Abbr(), QStringLiteral("g"));
    first->setAbbr(QStringLiteral("changed"));
    EXPECT_NE(second->Abbr(), QStringLiteral("changed"));
    // Asking again gives the same record, so changes made to it are not lost between two calls.
    EXPECT_EQ(loaded->item(1)->Unit(), first);
    EXPECT_EQ(loaded->item(3)->Capacity(), QStringLiteral("0.5 g"));
}

// A recipe and its 15 lines load with 3 statements: the recipe's row, its properties and the
// lines in one statement. The units and the conversion factors are read once for every later
// load, and again after a unit was saved; a unit added behind the library's back is read by
// itself.
TEST_F(RecipeLinesTest, ARecipeOfFifteenLinesLoadsWithThreeStatements)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    const qint32 units[] = {Gram, Cup, Tablespoon, Ounce, Pinch};
    auto stew = savedRecipe(QStringLiteral("Stew"));
    // The amounts run from 1 to 15 while the five units repeat, so the first line is 1 gram and
    // the second 2 cups. The checks on positions 0 and 1 below rely on this.
    for (int line = 0; line < 15; ++line)
        stew->Items()->Add(twRecipeIngredient, flour, 1 + line, units[line % 5]);
    ASSERT_EQ(stew->Save(), twRecordSuccess);

    QStringList statements;
    const auto capacities = [this, &statements](qint32 id) {
        const StatementLog log(database());
        auto loaded = recipe(id);
        RecipeItems* items = RecipeItems::of(loaded.get());
        // The statements are copied before the capacities are worked out, so the counts cover the
        // reading of the recipe and its lines only.
        statements = log.statements();
        QStringList shown;
        for (RecipeItem* line : *items)
            shown << line->Capacity();
        return shown;
    };
    const QStringList first = capacities(stew->ID());
    ASSERT_EQ(first.size(), 15);
    // The first load needs two statements more than the later ones, for the units and the
    // conversion factors: 3 + 2 = 5. The second load below has to do without them.
    EXPECT_EQ(statements.size(), 5) << statements.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(first.at(0), QStringLiteral("1 g"));
    EXPECT_EQ(capacities(stew->ID()), first);
    EXPECT_EQ(statements.size(), 3) << statements.join(QLatin1Char('\n')).toStdString();

    // Plain SQL does not tell the library about the new unit, so its kept list lacks the mug.
    // Counter 2 is the line of 2 cups, which therefore shows "2 mugs" after one extra statement, 3
    // + 1 = 4.
    execute(QStringLiteral("INSERT INTO units (name, abbr, plural) VALUES ('mug', 'mg.', 'mugs')"));
    const qint32 mug = scalar(database(), QStringLiteral("SELECT MAX(id) FROM units")).toInt();
    execute(QStringLiteral("UPDATE recipes_items SET unit_id = ? WHERE recipe_id = ? AND "
                           "counter = 2"),
            {mug, stew->ID()});
    EXPECT_EQ(capacities(stew->ID()).at(1), QStringLiteral("2 mugs"));
    EXPECT_EQ(statements.size(), 4) << statements.join(QLatin1Char('\n')).toStdString();

    // Here the unit is saved through its record, which makes the library read its units again. If
    // the kept list survived this save, the line would still show "1 g".
    std::unique_ptr<Conversion> gram(
        qobject_cast<Conversion*>(application().GetItem(twItemType::Conversion, Gram)));
    gram->setAbbr(QStringLiteral("gr"));
    ASSERT_EQ(gram->Save(), twRecordSuccess);
    EXPECT_EQ(capacities(stew->ID()).at(0), QStringLiteral("1 gr"));
}

// Every statement a recipe's save starts finds its rows by their key or an index, so a save
// takes no longer with millions of lines. The indexes the lines' spread of a nutrient source
// needs are made here as long as the schema does not hold them.
TEST_F(RecipeLinesTest, ASavesStatementsFindTheirRowsByKeyOrIndex)
{
    execute(QStringLiteral("CREATE INDEX IF NOT EXISTS recipes_items_ingredient ON "
                           "recipes_items (ing_id, \"type\", ndb_origin)"));
    execute(QStringLiteral("CREATE INDEX IF NOT EXISTS recipes_items_subrecipe ON "
                           "recipes_items (rcp_id, \"type\", ndb_origin)"));
    const qint32 butter = ingredient(QStringLiteral("Butter"));
    auto sauce = savedRecipe(QStringLiteral("Sauce"));
    auto cake = savedRecipe(QStringLiteral("Cake"));
    // One line refers to an ingredient and one to a sub-recipe, each with a source, so that the
    // save spreads sources along both columns the two indexes cover.
    RecipeItem* linked = cake->Items()->Add(twRecipeIngredient, butter, 100, Gram);
    linked->setNutrientNo(QStringLiteral("01001"));
    linked->setNutrientOrigin(twOriginUSDA);
    RecipeItem* sub = cake->Items()->Add(twRecipeRecipe, sauce->ID(), 1, Serving);
    sub->setNutrientNo(QString::number(sauce->ID()));
    sub->setNutrientOrigin(twOriginRecipe);
    ASSERT_EQ(cake->Save(), twRecordSuccess);

    // The save let its lines go: they are read again and changed.
    for (RecipeItem* line : *cake->Items())
        line->setQuantity(3);
    // The recipe's name is changed as well as its lines, so that the recorded save has to write
    // the recipe's row and the line rows.
    cake->setName(QStringLiteral("Butter cake"));
    QStringList statements;
    {
        const StatementLog log(database());
        ASSERT_EQ(cake->Save(), twRecordSuccess);
        statements = log.statements();
    }
    // Guards the test itself: if the save no longer ran the two spreading statements, the loop
    // below could succeed without having looked at them.
    ASSERT_TRUE(statements.filter(QStringLiteral("ndb_origin IS NULL")).size() >= 2)
        << statements.join(QLatin1Char('\n')).toStdString();
    for (const QString& statement : std::as_const(statements)) {
        // SQLite describes how it would find the rows without running the statement. The
        // parameters can stay unbound, because only the plan is read.
        std::unique_ptr<KvADO::Recordset> plan(database()->OpenRecordset(
            QStringLiteral("EXPLAIN QUERY PLAN ") + statement, QVariantList()));
        if (!plan)
            continue; // BEGIN, COMMIT and the like have no plan
        for (; !plan->isEOF(); plan->MoveNext()) {
            const QString step = plan->Fields()->Item(QStringLiteral("detail"))->Value().toString();
            // In SQLite's plan a step starting with SCAN walks through a whole table or index,
            // while SEARCH goes to the rows by key or index.
            EXPECT_FALSE(step.startsWith(QStringLiteral("SCAN")))
                << step.toStdString() << " in " << statement.toStdString();
        }
    }
}

// Within one transaction (an import's batch) the lines of an item are linked once; a line of
// the item left without a source afterwards, by a statement, through a record or by a rolled-back
// part that had linked it, is still linked by the item's next saved line.
TEST_F(RecipeLinesTest, LinesUnlinkedAfterTheSpreadInOneTransactionAreLinkedByTheNextLine)
{
    const qint32 butter = ingredient(QStringLiteral("Butter"));
    int saved = 0;
    // Saves a new recipe with a single line of the given ingredient. With `linked` false the
    // source that Add filled in is taken away before the save. Each recipe gets a number in its
    // name so that the names differ.
    const auto saveRecipe = [this, &saved](qint32 ingredientId, bool linked) {
        auto made = recipe();
        made->setName(QStringLiteral("Recipe %1").arg(++saved));
        made->setCategoryID(125);
        RecipeItem* line = made->Items()->Add(twRecipeIngredient, ingredientId, 1, Gram);
        if (!linked) {
            line->setNutrientOrigin(twOriginNone);
            line->setNutrientNo(QString());
        }
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    };
    // Gives the newest line by its ID, so it has to be called before another line is inserted.
    const auto lastLine = [this] {
        return scalar(database(), QStringLiteral("SELECT MAX(id) FROM recipes_items")).toInt();
    };
    const auto insertUnlinked = [this, butter, &lastLine] {
        execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                               "ndb_origin) VALUES (1, 1, 1, ?, 0)"),
                {butter});
        return lastLine();
    };
    // Each leaves a line of butter without a source and gives its id.
    const std::vector<std::pair<const char*, std::function<qint32()>>> cases{
        {"inserted by a statement", insertUnlinked},
        {"unlinked by a statement",
         [&] {
             // In this case the newest line is the one the batch's first recipe has just saved
             // with a source.
             const qint32 line = lastLine();
             execute(QStringLiteral("UPDATE recipes_items SET ndb_origin = NULL, ndb_no = NULL "
                                    "WHERE id = ?"),
                     {line});
             return line;
         }},
        {"saved through a record",
         [&] {
             saveRecipe(butter, false);
             return lastLine();
         }},
        {"linked in a part rolled back",
         [&] {
             // The line is inserted before the inner part begins, so the rollback takes back its
             // link but not the line itself.
             const qint32 line = insertUnlinked();
             {
                 // The part is never committed, so it is rolled back when the block ends. The
                 // check before that shows that the line had been linked and that there is a link
                 // to lose.
                 KvADO::Transaction part(database(), KvADO::Transaction::Part::Contained);
                 saveRecipe(butter, true);
                 EXPECT_EQ(scalar(database(),
                                  QStringLiteral("SELECT ndb_origin FROM recipes_items "
                                                 "WHERE id = ?"),
                                  {line})
                               .toInt(),
                           twOriginIngredient);
             }
             return line;
         }},
    };
    for (const auto& [name, unlink] : cases) {
        SCOPED_TRACE(name);
        qint32 unlinked = 0;
        {
            // The order matters: the first save spreads the source within this transaction, then a
            // line loses it or arrives without it, and the second save has to notice. Remembering
            // only that butter was already done would leave that line out.
            KvADO::Transaction batch(database());
            saveRecipe(butter, true);
            unlinked = unlink();
            saveRecipe(butter, true);
            ASSERT_TRUE(batch.commit());
        }
        // Read after the commit, the line has to hold butter's ID and the ingredient origin, in
        // the same form as a line linked when it was added.
        EXPECT_EQ(scalar(database(),
                         QStringLiteral("SELECT ndb_no || '/' || ndb_origin FROM recipes_items "
                                        "WHERE id = ?"),
                         {unlinked})
                      .toString(),
                  QStringLiteral("%1/%2").arg(butter).arg(twOriginIngredient));
    }
}

// Units read without a plural or an abbreviation (Null in the list) are still found by their
// names; the missing words are no words.
TEST_F(RecipeLinesTest, UnitsWithoutPluralOrAbbreviationAreFoundByName)
{
    // The query returns the shipped units but puts NULL in place of every plural and abbreviation,
    // which leaves the names as the only words to match.
    std::unique_ptr<Search> search(application().NewSearch(
        twSearchCustom,
        QStringLiteral("SELECT id AS ID, name, NULL AS plural, NULL AS abbr FROM units")));
    search->StartSearch();
    const UnitWords words(search->Results());
    EXPECT_EQ(words.find(QStringLiteral("cup")), Cup);
    // 0 means that no unit was found. "cups" is known only as a plural, and the query has left the
    // plurals out.
    EXPECT_EQ(words.find(QStringLiteral("cups")), 0);
}
