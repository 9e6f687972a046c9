/*
 * Checks how a recipe's typed properties map to the columns of its record. Tests plant raw column
 * values with store, look at them with stored, and use the properties in between, so conversion,
 * defaults and change events can be told apart from what is really kept. Rules with many variants
 * stand in tables of cases that a loop runs. Three matters recur: Empty, Null and unconvertible
 * values are treated differently, groups of setters have their own rules for raising
 * PropertyChange, and a lookup object such as the category is loaded from its id at the first read
 * and then held.
 */
#include "Application.h"
#include "Category.h"
#include "Course.h"
#include "Cuisine.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Glass.h"
#include "KvError.h"
#include "MealType.h"
#include "Namespace.h"
#include "Recipe.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Variant.h"
#include "Wine.h"
#include "twEnums.h"

#include <QDateTime>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class RecipeFieldsTest : public SessionTest
{
protected:
    std::unique_ptr<Recipe> newRecipe()
    {
        return std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
    }
    std::unique_ptr<Recipe> loadRecipe(qint32 id)
    {
        return std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(application().GetItem(twItemType::Recipe, id)));
    }
    // The id of a new row of `table` named `name`.
    qint32 insert(const QString& table, const QString& name)
    {
        KvADO::Database* database = application().Session()->Database();
        EXPECT_TRUE(database->ExecuteSQL(
            QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (name) VALUES (?)"), {name}));
        // The new row is taken to be the one with the highest id. After a failed insert this would
        // be an older row, but the EXPECT above has then already failed the test.
        return database->GetMax(table, QStringLiteral("id"));
    }
    qint32 savedCategory(const QString& name)
    {
        std::unique_ptr<Category> category(
            qobject_cast<Category*>(application().CreateItem(twItemType::Category)));
        category->setName(name);
        EXPECT_EQ(category->Save(), twRecordSuccess);
        return category->ID();
    }
    static QVariant stored(Recipe& recipe, const char* column)
    {
        return recipe.fields()->Item(QString::fromLatin1(column))->Value();
    }
    // Writes the column past the setter, so no setter rule applies; this is how tests plant Null,
    // Empty or text in a numeric column.
    static void store(Recipe& recipe, const char* column, const QVariant& value)
    {
        recipe.fields()->Item(QString::fromLatin1(column))->setValue(value);
    }
    static QStringList events(const QSignalSpy& spy)
    {
        QStringList names;
        for (const QList<QVariant>& arguments : spy)
            names.append(arguments.first().toString());
        return names;
    }
};

} // namespace

TEST_F(RecipeFieldsTest, ANewRecipeReadsEmptyValuesAndServesOne)
{
    auto recipe = newRecipe();
    EXPECT_EQ(recipe->Name(), QString());
    EXPECT_EQ(recipe->ID(), 0);
    for (qint32 id : {recipe->CategoryID(), recipe->GlassID(), recipe->CuisineID(),
                      recipe->CourseID(), recipe->MealTypeID(), recipe->WineID()})
        EXPECT_EQ(id, 0);
    for (bool flag : {recipe->IsAlcoholic(), recipe->IsFavorite(), recipe->IsDrink(),
                      recipe->IsPrinted(), recipe->IsIncomplete(), recipe->IsScaled()})
        EXPECT_FALSE(flag);
    for (qint32 taste = twTasteSweet; taste <= twTasteUmami; ++taste)
        EXPECT_EQ(recipe->Taste(taste), twStrengthNone);
    EXPECT_TRUE(Vb::isEmpty(recipe->DateModified()));
    EXPECT_EQ(recipe->Serves(), 1.0);
    EXPECT_EQ(stored(*recipe, "serves").toInt(), 1); // kept for the next save
    // With no category id there is still an object to read from, with id 0, not a null pointer.
    EXPECT_EQ(recipe->Category()->ID(), 0);
}

// Every property writes its own column, and a saved recipe reads every value back.
TEST_F(RecipeFieldsTest, EveryPropertyIsStoredInItsColumnAndReadBackAfterASave)
{
    // One table serves both loops: the first writes each property and checks its raw column, the
    // second reads the properties from a newly loaded recipe.
    const struct
    {
        const char* property;
        const char* column;
        QVariant value;
    } cases[] = {
        {"Name", "name", QStringLiteral("Lemon tart")},
        {"RecipeType", "type", twRecipeSimple},
        {"IsAlcoholic", "alcohol_yn", true},
        {"IsCommented", "comment_yn", true},
        {"IsPublished", "published_yn", true},
        {"LibraryIndex", "pic_index", -3},
        {"Tag", "tag", QStringLiteral("T-17")},
        {"IsExplicit", "explicit_yn", true},
        {"IsFavorite", "favorite_yn", true},
        {"IsHealthy", "healthy_yn", true},
        {"Filename", "recipe_pic", QStringLiteral("tart.jpg")},
        {"Author", "contrib_by", QStringLiteral("Ann")},
        {"WebSite", "contrib_url", QStringLiteral("https://example.org/tart")},
        {"Source", "source", QStringLiteral("Grandmother")},
        {"Flag", "flag", twFlagMarked2},
        {"Cost", "cost", 3.25},
        {"Price", "price", 7.5},
        {"Comments", "comments", QStringLiteral("Crisp base")},
        {"Notes", "notes", QStringLiteral("Chill the dough")},
        {"Accompaniments", "accompaniments", QStringLiteral("Cream")},
        {"Occasion", "occasion", QStringLiteral("Sunday")},
        {"Rating", "rating", 4},
        {"Tried", "tried_yn", true},
        {"Temperature", "temperature", twTemperatureRoom},
        {"Season", "season", twSeasonAutumnWinter},
        {"Aka", "aka", QStringLiteral("Tarte au citron")},
        {"Serves", "serves", 6.5},
        {"Yield", "yield", QStringLiteral("1 tart")},
        {"IsDrink", "drink_yn", true},
        {"IsInCalendar", "calendar_yn", true},
        {"PreparationTime", "prep_time", QStringLiteral("0:20")},
        {"CookingTime", "cook_time", QStringLiteral("0:35")},
        {"Effort", "effort", twEffortMedium},
        {"FlexPoints", "flexpoints", 5.5},
        {"Template", "template", QStringLiteral("tart.html")},
        {"GlycemicIndex", "gl_index", 55.5},
        {"GlycemicLoad", "gl_load", 12.25},
        {"Categories", "categories", QStringLiteral("17,3")},
        {"CategoryID", "category_id", 125},
        {"NutrientOrigin", "ndb_origin", twOriginCustom},
    };
    auto recipe = newRecipe();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.property);
        // setProperty returns false for a name that is not a declared property, so a misspelled
        // entry stops the test here.
        ASSERT_TRUE(recipe->setProperty(entry.property, entry.value));
        EXPECT_EQ(stored(*recipe, entry.column).toString(), entry.value.toString());
    }
    recipe->setTaste(twTasteSour, twStrengthStrong);
    recipe->setIsPrinted(true);
    recipe->setCalories(250.5);
    recipe->setIsIncomplete(true);
    ASSERT_EQ(recipe->Save(), twRecordSuccess);
    // The first save hashes the name; a stored recipe keeps the hash it is given.
    recipe->setHash(QStringLiteral("0A1B"));
    ASSERT_EQ(recipe->Save(), twRecordSuccess);

    auto loaded = loadRecipe(recipe->ID());
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.property);
        QVariant value = loaded->property(entry.property);
        // Without the step through int, a byte of 4 would turn into the character with code 4 and
        // not into the text "4".
        if (value.typeId() == QMetaType::UChar) // a byte, not a character
            value = value.toInt();
        EXPECT_EQ(value.toString(), entry.value.toString());
    }
    EXPECT_EQ(loaded->Taste(twTasteSour), twStrengthStrong);
    EXPECT_EQ(loaded->Taste(twTasteSweet), twStrengthNone);
    EXPECT_TRUE(loaded->IsPrinted());
    EXPECT_EQ(loaded->Calories(), 250.5);
    EXPECT_TRUE(loaded->IsIncomplete());
    EXPECT_EQ(loaded->Hash(), QStringLiteral("0A1B"));
    // No line sets this date: writing Flag in the first loop stamped it, and the save stored it.
    EXPECT_FALSE(loaded->DateFlagged().toString().isEmpty());
}

TEST_F(RecipeFieldsTest, EachWriteRaisesItsEventsByItsOwnRule)
{
    // Two kinds of nothing are planted. Empty compares equal to false and to an empty text, so
    // writing those over it raises no event, while writing true does. Over Null, neither of the
    // first two groups below raises an event.
    const QVariant null;
    const QVariant empty = Vb::empty();
    // Some rows need care: Old to old is a change because case counts, 2 to 2.0 is none because
    // numbers compare by value, and IsFavorite from false to true is silent because the flag was
    // not set before.
    const struct
    {
        const char* property;
        const char* column;
        QVariant before;
        QVariant value;
        QStringList events;
        // The groups differ here: over Null, a new Name is stored without an event, while
        // FlexPoints is neither stored nor announced.
        QVariant after; // Null: the column stays Null
    } cases[] = {
        // Notify first: raised on a change only, never over Null; the value is always stored.
        {"Name",
         "name",
         QStringLiteral("Old"),
         QStringLiteral("New"),
         {"Name"},
         QStringLiteral("New")},
        {"Name", "name", QStringLiteral("Old"), QStringLiteral("Old"), {}, QStringLiteral("Old")},
        {"Name",
         "name",
         QStringLiteral("Old"),
         QStringLiteral("old"),
         {"Name"},
         QStringLiteral("old")},
        {"Name", "name", null, QStringLiteral("New"), {}, QStringLiteral("New")},
        {"Name", "name", empty, QString(), {}, QString()},
        {"IsAlcoholic", "alcohol_yn", empty, true, {"IsAlcoholic"}, true},
        {"IsAlcoholic", "alcohol_yn", empty, false, {}, false},
        {"Serves", "serves", 2, 2.0, {}, 2.0},
        {"Rating", "rating", 3, 3, {}, 3},
        // Change only: nothing over Null or an equal value.
        {"FlexPoints", "flexpoints", 1.0, 1.0, {}, 1.0},
        {"FlexPoints", "flexpoints", 1.0, 2.0, {"FlexPoints"}, 2.0},
        {"FlexPoints", "flexpoints", null, 2.0, {}, null},
        {"NutrientOrigin", "ndb_origin", 0, twOriginUSDA, {"NutrientOrigin", "Nutrients"}, 1},
        // While set: raised whenever the flag was set before.
        {"IsFavorite", "favorite_yn", false, true, {}, true},
        {"IsFavorite", "favorite_yn", true, false, {"IsFavorite"}, false},
        {"IsHealthy", "healthy_yn", true, true, {"IsHealthy"}, true},
        // Silent.
        {"IsCommented", "comment_yn", false, true, {}, true},
        {"IsPublished", "published_yn", false, true, {}, true},
        {"CategoryID", "category_id", 0, 5, {}, 5},
        {"GlassID", "glass_id", 3, 4, {}, 4},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.property) + " <- " + entry.value.toString().toStdString());
        auto recipe = newRecipe();
        store(*recipe, entry.column, entry.before);
        QSignalSpy spy(recipe.get(), &Record::PropertyChange);
        ASSERT_TRUE(recipe->setProperty(entry.property, entry.value));
        EXPECT_EQ(events(spy), entry.events);
        const QVariant after = stored(*recipe, entry.column);
        // Null needs its own check, because as text it is as blank as an empty string and the
        // comparison below could not tell them apart.
        if (Vb::isNull(entry.after))
            EXPECT_TRUE(Vb::isNull(after));
        else
            EXPECT_EQ(after.toString(), entry.after.toString());
    }
}

TEST_F(RecipeFieldsTest, ANotifyFirstHandlerReadsTheOldValueAChangeOnlyHandlerTheNewOne)
{
    auto recipe = newRecipe();
    recipe->setName(QStringLiteral("Old"));
    recipe->setFlexPoints(1.0);
    QStringList seen;
    // The handler runs while the setter is still at work, so what it reads shows whether the value
    // was stored before or after the signal.
    QObject::connect(recipe.get(), &Record::PropertyChange, [&](const QString& property) {
        if (property == QLatin1String("Name"))
            seen.append(recipe->Name());
        else if (property == QLatin1String("FlexPoints"))
            seen.append(QString::number(recipe->FlexPoints()));
    });
    recipe->setName(QStringLiteral("New"));
    recipe->setFlexPoints(2.5);
    // Old means the event came before the store, 2.5 means it came after. Swapping either order
    // would change what listeners see.
    EXPECT_EQ(seen, QStringList({"Old", "2.5"}));
}

// Writes the value the flag already has, so no event is due, and yet the date must move on from
// 2001 to now.
TEST_F(RecipeFieldsTest, TheFlagDateIsStampedOnEveryFlagWrite)
{
    auto recipe = newRecipe();
    store(*recipe, "flag", twFlagMarked);
    store(*recipe, "flag_date", QStringLiteral("2001-01-01 00:00:00"));
    // The second of slack lets a stamp without fractions pass: a write at 12:00:05.7 may be stored
    // as 12:00:05, which is still not before 12:00:04.7.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QSignalSpy spy(recipe.get(), &Record::PropertyChange);
    recipe->setFlag(twFlagMarked);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_GE(recipe->DateFlagged().toDateTime(), before);
}

TEST_F(RecipeFieldsTest, TastesOutsideTheFiveReadNoneAndWriteNothing)
{
    auto recipe = newRecipe();
    QSignalSpy spy(recipe.get(), &Record::PropertyChange);
    recipe->setTaste(twTasteUmami, twStrengthIntense);
    recipe->setTaste(7, twStrengthWeak);
    EXPECT_EQ(recipe->Taste(twTasteUmami), twStrengthIntense);
    EXPECT_EQ(recipe->Taste(7), twStrengthNone);
    // Checks the raw columns, since Taste reads Empty as none and would not reveal a write of
    // none. The index 7 must not land in a neighbouring column.
    for (const char* column : {"taste_sweet", "taste_salty", "taste_sour", "taste_bitter"})
        EXPECT_TRUE(Vb::isEmpty(stored(*recipe, column))) << column;
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(RecipeFieldsTest, ServesReadsOneForNothingAndThePerServingFactorIsExact)
{
    // Empty and zero read as 1, which keeps the factor from dividing by zero, while 0.5 and -2
    // pass through as they are: -2 gives a factor of -0.5.
    const struct
    {
        QVariant stored;
        double serves;
    } cases[] = {{Vb::empty(), 1.0}, {0, 1.0}, {0.0, 1.0}, {0.5, 0.5}, {-2, -2.0}, {3, 3.0}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.stored.toString().toStdString());
        auto recipe = newRecipe();
        store(*recipe, "serves", entry.stored);
        EXPECT_EQ(recipe->Serves(), entry.serves);
        EXPECT_EQ(recipe->servingFactor(), 1.0 / entry.serves);
    }
    auto recipe = newRecipe();
    recipe->setServes(3);
    EXPECT_NE(recipe->servingFactor(), 0.33); // not rounded to two places
    // One third times 3 servings of 200 gives 200 again; a factor of 0.33 would give 198.
    // EXPECT_DOUBLE_EQ leaves room for the last binary digits.
    EXPECT_DOUBLE_EQ(recipe->servingFactor() * 3 * 200.0, 200.0);
}

TEST_F(RecipeFieldsTest, AStoredValueThatDoesNotConvertReachesTheCallerAsAnError)
{
    const struct
    {
        const char* column;
        QVariant stored;
        std::function<void(Recipe&)> read;
        // The error number depends on what is stored: 13 for text that is no number, 94 for Null,
        // 6 for a rating of 300, which is out of its range.
        long number;
    } cases[] = {
        {"serves", QStringLiteral("two"), [](Recipe& r) { r.Serves(); }, 13},
        {"serves", QVariant(), [](Recipe& r) { r.Serves(); }, 94},
        {"rating", QStringLiteral("lots"), [](Recipe& r) { r.Rating(); }, 13},
        {"rating", 300, [](Recipe& r) { r.Rating(); }, 6},
        {"cost", QStringLiteral("cheap"), [](Recipe& r) { r.Cost(); }, 13},
        {"cook_time", QVariant(), [](Recipe& r) { r.CookingTime(); }, 94},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.column);
        auto recipe = newRecipe();
        store(*recipe, entry.column, entry.stored);
        try {
            entry.read(*recipe);
            ADD_FAILURE() << "no error";
        } catch (const KvError& error) {
            EXPECT_EQ(error.number(), entry.number);
        }
    }
    // A quantity typed as words leaves the serving count as it was stored.
    auto recipe = newRecipe();
    store(*recipe, "serves", QStringLiteral("two"));
    EXPECT_THROW(recipe->servingFactor(), KvError);
    // A failed read must not put its default of 1 in the column, or the next save would replace
    // what the user typed.
    EXPECT_EQ(stored(*recipe, "serves").toString(), QStringLiteral("two"));
}

TEST_F(RecipeFieldsTest, CategoryNamesFollowTheCachedListAndSkipWhatItLacks)
{
    const QString apples = QString::number(savedCategory(QStringLiteral("Apples")));
    const QString zucchini = QString::number(savedCategory(QStringLiteral("Zucchini")));
    const struct
    {
        // An id is matched as the exact text between commas. So a space after the comma hides the
        // second id, a repeated id gives one name, and 99999 or abc give none. Names come in the
        // order of the cached list, not of the field: with the id of Zucchini first, Apples is
        // still named first.
        QString categories;
        QString names;
    } cases[] = {
        {zucchini + QLatin1Char(',') + apples, QStringLiteral("Apples, Zucchini")},
        {zucchini + QStringLiteral(", ") + apples, QStringLiteral("Zucchini")},
        {apples + QLatin1Char(',') + apples, QStringLiteral("Apples")},
        {QStringLiteral("99999,abc"), QString()},
        {QString(), QString()},
    };
    auto recipe = newRecipe();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.categories.toStdString());
        recipe->setCategories(entry.categories);
        EXPECT_EQ(recipe->GetCategoryNames(), entry.names);
    }
}

TEST_F(RecipeFieldsTest, LookupsAreLoadedOnceAndKeptUntilTheyAreWritten)
{
    const qint32 apples = savedCategory(QStringLiteral("Apples"));
    const qint32 pears = savedCategory(QStringLiteral("Pears"));
    auto recipe = newRecipe();
    recipe->setCategoryID(apples);
    TW3Lib::Category* held = recipe->Category();
    EXPECT_EQ(held->ID(), apples);
    EXPECT_EQ(held->Name(), QStringLiteral("Apples"));
    recipe->setCategoryID(pears);
    EXPECT_EQ(recipe->Category(), held); // the id write does not reload it
    EXPECT_EQ(held->ID(), apples);

    QSignalSpy spy(recipe.get(), &Record::PropertyChange);
    recipe->setCategory(nullptr);
    // Writing the object also writes the id, null giving 0. The other way round the two can part,
    // as above, where the id was that of Pears and the held object still Apples.
    EXPECT_EQ(recipe->CategoryID(), 0);
    std::unique_ptr<TW3Lib::Category> other(
        qobject_cast<TW3Lib::Category*>(application().GetItem(twItemType::Category, pears)));
    recipe->setCategory(other.get());
    // The same object a second time raises the event again: there is no check for a change, so
    // three writes give three events.
    recipe->setCategory(other.get());
    EXPECT_EQ(recipe->Category(), other.get());
    EXPECT_EQ(recipe->CategoryID(), pears);
    EXPECT_EQ(events(spy), QStringList({"Category", "Category", "Category"}));
}

TEST_F(RecipeFieldsTest, EveryLookupReadsItsOwnTableByItsId)
{
    const qint32 glass = insert(QStringLiteral("glasses"), QStringLiteral("Flute"));
    const qint32 cuisine = insert(QStringLiteral("cuisine"), QStringLiteral("Thai"));
    const qint32 course = insert(QStringLiteral("courses"), QStringLiteral("Dessert"));
    const qint32 mealType = insert(QStringLiteral("meal_types"), QStringLiteral("Brunch"));
    const qint32 wine = insert(QStringLiteral("wines"), QStringLiteral("Riesling"));
    auto recipe = newRecipe();
    recipe->setGlassID(glass);
    recipe->setCuisineID(cuisine);
    recipe->setCourseID(course);
    recipe->setMealTypeID(mealType);
    recipe->setWineID(wine);
    // Ids of different tables may coincide, so the distinct names are what proves that each lookup
    // went to its own table.
    EXPECT_EQ(recipe->Glass()->Name(), QStringLiteral("Flute"));
    EXPECT_EQ(recipe->Cuisine()->Name(), QStringLiteral("Thai"));
    EXPECT_EQ(recipe->Course()->Name(), QStringLiteral("Dessert"));
    EXPECT_EQ(recipe->MealType()->Name(), QStringLiteral("Brunch"));
    EXPECT_EQ(recipe->Wine()->Name(), QStringLiteral("Riesling"));

    // An id without a row gives an empty lookup that tries again at the next read.
    auto other = newRecipe();
    other->setGlassID(glass + 100);
    EXPECT_EQ(other->Glass()->ID(), 0);
    other->setGlassID(glass);
    // An empty lookup is not held the way a loaded one is, so the correct id takes effect without
    // a call that resets the object.
    EXPECT_EQ(other->Glass()->ID(), glass);
}
