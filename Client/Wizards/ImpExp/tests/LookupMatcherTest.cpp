/*
 * Checks how names read from a file are matched to ingredients, units, preparations and
 * categories, and what happens when nothing matches. A lookup gives the id of a record found or
 * created; zero, a negative number or the refusal code stands for the other outcomes, and an
 * action parameter says more about them. The results depend on the shared state (format,
 * ingredients action, learn mode) and on cached lists, so tests set the state first and load the
 * caches after adding rows by SQL. Further tests cover open batches, case folding, sound-alikes
 * and the search for existing records.
 */
#include "ImportBatch.h"
#include "ImportDestination.h"
#include "ImportEnums.h"
#include "ImportFixture.h"
#include "ImportText.h"
#include "Quantities.h"
#include "Results.h"
#include "SoundAlike.h"

namespace {

class LookupMatcherTest : public ImportFixture
{
protected:
    // Inserts the row by SQL with its Soundex code and returns the highest id, which is the new
    // row's as long as ids grow and nothing else inserts in between. Tests that rely on the cached
    // lists call ImportCaches::load() afterwards.
    qint32 addIngredient(const QString& name, const QString& plural)
    {
        ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO ingredients (name, plural, soundex) VALUES (?, ?, ?)"),
            {name, plural, TW3Lib::basServer::SoundexCode(name)});
        return count(QStringLiteral("SELECT MAX(id) FROM ingredients"));
    }

    // The alias text may itself be a list with commas; it is stored as one string. The learned
    // flag separates aliases noted by learn mode from confirmed ones, and only the latter take
    // part in matching.
    void addAlias(qint32 ingredient, const QString& alias, bool learned, qint32 action = 0)
    {
        ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO ingredients_importaliases (ing_id, import_aliases, "
                           "action, learned_yn) VALUES (?, ?, ?, ?)"),
            {ingredient, alias, action, learned ? 1 : 0});
    }

    // Wraps matchIngredient for tests that do not care about the action. The action starts at -99,
    // so a caller that asks for it can tell when the matcher left it untouched.
    qint32 ingredient(const QString& text, qint32* actionOut = nullptr)
    {
        qint32 action = -99;
        const qint32 id = ImpExp::LookupMatcher::matchIngredient(text, action);
        if (actionOut)
            *actionOut = action;
        return id;
    }
};

TEST_F(LookupMatcherTest, IngredientsMatchByNamePluralCloseSpellingAndConfirmedAlias)
{
    const qint32 tomato = addIngredient(QStringLiteral("Tomato"), QStringLiteral("tomatoes"));
    const qint32 green =
        addIngredient(QStringLiteral("Green pepper"), QStringLiteral("green peppers"));
    const qint32 pepper = addIngredient(QStringLiteral("Pepper"), QStringLiteral("peppers"));
    const qint32 buttermilk = addIngredient(QStringLiteral("Buttermilk"), QString());
    // These aliases overlap on purpose. "peppercorns" is contained in three of them, with 17, 32
    // and 15 characters, and the longest belongs to the tomato. "red peppercorns" is contained in
    // the tomato's alias too, but is also an alias of the pepper as it stands.
    addAlias(pepper, QStringLiteral("black peppercorns"), false);
    addAlias(tomato, QStringLiteral("cherry tomatoes, red peppercorns"), false);
    addAlias(pepper, QStringLiteral("red peppercorns"), false);
    addAlias(green, QStringLiteral("hot sauce"), true);
    // The rows above were written by SQL, so the caches have to be loaded before the first lookup
    // can count on them.
    ASSERT_TRUE(ImpExp::ImportCaches::load());

    EXPECT_EQ(ingredient(QStringLiteral("TOMATOES")), tomato);
    // "pepper" is also part of "Green pepper"; the ingredient with exactly this name must win.
    EXPECT_EQ(ingredient(QStringLiteral("pepper")), pepper);
    EXPECT_EQ(ingredient(QStringLiteral("Green Peppers")), green);
    EXPECT_EQ(ingredient(QStringLiteral("tomatoe")), tomato) << "one letter off";
    EXPECT_EQ(ingredient(QStringLiteral("buttermilks")), buttermilk) << "a plural";
    // A name that merely holds the text is another ingredient.
    for (const char* other : {"green", "butter", "milk"}) {
        // Only inequality is checked, because the text may well lead to some other ingredient
        // whose id is not known here.
        const qint32 found = ingredient(QLatin1String(other));
        EXPECT_TRUE(found != green && found != buttermilk) << other;
    }
    // The alias that is the text, else the longest containing it decides; learned aliases are never
    // used.
    EXPECT_EQ(ingredient(QStringLiteral("peppercorns")), tomato);
    EXPECT_EQ(ingredient(QStringLiteral("black peppercorns")), pepper);
    // An alias equal to the text beats a longer one that contains it, so this goes to the pepper
    // and not to the tomato.
    EXPECT_EQ(ingredient(QStringLiteral("red peppercorns")), pepper) << "the alias itself";
    // The only alias with this text is a learned one, so it must not lead to the green pepper.
    EXPECT_NE(ingredient(QStringLiteral("hot sauce")), green);
    // A text with wildcard characters is compared as it stands.
    EXPECT_NE(ingredient(QStringLiteral("%")), tomato);
}

TEST_F(LookupMatcherTest, UnmatchedIngredientsFollowTheIngredientsAction)
{
    // The same unknown name is tried under three settings. Creating has to come last: the first
    // two leave no ingredient behind, whereas once "Dragon Fruit" exists the lookup would find it
    // and the setting would no longer matter.
    qint32 action = 0;
    ImpExp::state().IngredientsAction = ImpExp::twIngredientsAddAsText;
    EXPECT_EQ(ingredient(QStringLiteral("dragon fruit"), &action), -1);
    EXPECT_EQ(action, ImpExp::twActionAddText);
    ImpExp::state().IngredientsAction = ImpExp::twIngredientsDontImport;
    // The refusal comes back as the result itself, in place of an id, so callers have to test for
    // it before using the number.
    EXPECT_EQ(ingredient(QStringLiteral("dragon fruit"), &action), ImpExp::twRecipeRefused);
    EXPECT_EQ(action, ImpExp::twActionNone);
    ImpExp::state().IngredientsAction = ImpExp::twIngredientsCreate;
    const qint32 created = ingredient(QStringLiteral("dragon fruit"));
    EXPECT_GT(created, 0);
    // The new ingredient is stored with capital initials, although the text was in lower case.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE id = ? AND name = "
                                   "'Dragon Fruit'"),
                    {created}),
              1);
    EXPECT_EQ(ingredient(QStringLiteral("Dragon fruit")), created);
    // A text of blanks gives 0 and not a new ingredient, even though creating is switched on.
    EXPECT_EQ(ingredient(QStringLiteral("  ")), 0);
    // A close spelling follows the catalogue, not a name the import made: a misspelling met
    // first in a file does not take the right spelling met later; a number tells names apart.
    const qint32 misspelt = ingredient(QStringLiteral("Atnenos feta cheese"));
    const qint32 spelt = ingredient(QStringLiteral("Athenos feta cheese"));
    // The two names differ in one letter, as "tomatoe" and "tomato" do, but here the near match
    // was made by the import itself and so does not count.
    EXPECT_NE(spelt, misspelt);
    // One character apart again, but that character is a digit, so the names stay separate.
    EXPECT_NE(ingredient(QStringLiteral("dragon fruit 2")),
              ingredient(QStringLiteral("dragon fruit 3")));
}

TEST_F(LookupMatcherTest, UnitsMatchByFormatCodeOrByTheirWords)
{
    qint32 action = 0;
    // Sets the format before each lookup, because matchUnit reads it from the shared state and the
    // same text can mean different units in different formats.
    const auto unit = [&action](const char* format, const char* text) {
        ImpExp::state().CurrentFormat = QString::fromLatin1(format);
        return ImpExp::LookupMatcher::matchUnit(QString::fromLatin1(text), action);
    };
    EXPECT_EQ(unit("mealmaster", "t"), 10);
    EXPECT_EQ(unit("mealmaster", "ts"), 10);
    // Case matters for this format's codes: "t" is unit 10 and "T" is unit 11.
    EXPECT_EQ(unit("mealmaster", "T"), 11);
    EXPECT_EQ(unit("mealmaster", "c"), 13);
    EXPECT_EQ(unit("mastercook", "tablespoons"), 11);
    // For a format that writes units as words, case and a final point make no difference, so
    // "Tbsp." and "tablespoons" give the same unit.
    EXPECT_EQ(unit("mastercook", "Tbsp."), 11);
    EXPECT_EQ(unit("mastercook", "lbs"), 18);
    // An unknown word becomes a new unit of type 0, with a capital in its name and an "s" added
    // for the plural.
    const qint32 created = unit("mastercook", "smidgen");
    EXPECT_GT(created, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units WHERE id = ? AND name = 'Smidgen' "
                                   "AND plural = 'smidgens' AND \"type\" = 0"),
                    {created}),
              1);
    EXPECT_EQ(unit("mastercook", "smidgen"), created);
    // The sizes are shipped units; a code no unit has is made once and found again.
    EXPECT_EQ(unit("mealmaster", "md"), 137);
    EXPECT_EQ(unit("mealmaster", "lg"), 138);
    const qint32 made = unit("mealmaster", "zz");
    EXPECT_GT(made, 0);
    EXPECT_EQ(unit("mealmaster", "zz"), made);
    // The code itself was stored as the abbreviation, and two lookups left just one row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units WHERE abbr = 'zz'")), 1);
}

TEST_F(LookupMatcherTest, CategoriesAreCreatedOnceAndLearnedOnceInLearnMode)
{
    qint32 action = 0;
    const qint32 brunch = ImpExp::LookupMatcher::matchCategory(QStringLiteral("brunch"), action);
    EXPECT_GT(brunch, 0);
    EXPECT_EQ(ImpExp::LookupMatcher::matchCategory(QStringLiteral("Brunch"), action), brunch);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE name = 'Brunch'")), 1);

    ImpExp::state().LearnMode = true;
    // In learn mode an unknown category gives 0 and is only noted as an alias. The two spellings
    // differ in case alone, so they must leave a single learned row.
    EXPECT_EQ(ImpExp::LookupMatcher::matchCategory(QStringLiteral("Elevenses"), action), 0);
    EXPECT_EQ(ImpExp::LookupMatcher::matchCategory(QStringLiteral("ELEVENSES"), action), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories_importaliases WHERE "
                                   "category_id = 11 AND learned_yn = 1")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE name = 'Elevenses'")), 0);
}

TEST_F(LookupMatcherTest, MatchesFollowCategoriesCreatedAndRenamedDuringTheRun)
{
    qint32 action = 0;
    const qint32 brunch = ImpExp::LookupMatcher::matchCategory(QStringLiteral("Brunch"), action);
    ASSERT_GT(brunch, 0);
    // The same text again finds the category its first lookup created.
    EXPECT_EQ(ImpExp::LookupMatcher::matchCategory(QStringLiteral("Brunch"), action), brunch);
    // GetItem hands back an object that the test owns and knows only as a QObject, so the name is
    // changed as a property and Save is called by its name.
    std::unique_ptr<QObject> category(
        m_session.application().GetItem(TW3Lib::twItemType::Category, brunch));
    ASSERT_TRUE(category);
    category->setProperty("Name", QStringLiteral("Supper"));
    QMetaObject::invokeMethod(category.get(), "Save");

    // The new name leads to the same id at once, without loading the caches again.
    EXPECT_EQ(ImpExp::LookupMatcher::matchCategory(QStringLiteral("supper"), action), brunch);
    const qint32 again = ImpExp::LookupMatcher::matchCategory(QStringLiteral("Brunch"), action);
    EXPECT_GT(again, 0);
    // The text "Brunch" was matched to this id twice before the renaming. A remembered answer
    // would now be wrong, so the lookup has to search again and create a new category.
    EXPECT_NE(again, brunch);
}

// The cached lists hear of what a batch made only when it commits: until then a name met
// again finds the record the batch made, and none is made twice.
TEST_F(LookupMatcherTest, RecordsMadeInAnOpenBatchAreFoundBeforeItCommits)
{
    using ImpExp::LookupMatcher;
    qint32 action = 0;
    TW3Lib::Results* units = m_session.application().Conversions();
    TW3Lib::Results* preparations = m_session.application().Preparations();
    // Both sizes are taken before the batch opens, so that they can be compared while it is open
    // and after the commit.
    const qint32 unitsBefore = units->Count();
    const qint32 preparationsBefore = preparations->Count();
    // From here until commit() the records made belong to the open batch.
    ImpExp::ImportBatch batch(ImpExp::ImportDatabase::database());

    ImpExp::state().CurrentFormat = QStringLiteral("mastercook");
    const qint32 smidgen = LookupMatcher::matchUnit(QStringLiteral("smidgen"), action);
    ASSERT_GT(smidgen, 0);
    const qint32 sifted = LookupMatcher::matchPreparation(QStringLiteral("Twice Sifted"), action);
    ASSERT_GT(sifted, 0);
    const qint32 brunch = LookupMatcher::matchCategory(QStringLiteral("Brunch Dishes"), action);
    ASSERT_GT(brunch, 0);
    // The cached lists have not grown although both records have ids, so the lookups below cannot
    // be answered from these lists alone.
    EXPECT_EQ(units->Count(), unitsBefore);
    EXPECT_EQ(preparations->Count(), preparationsBefore);

    // Each row pairs the id of a second lookup with the id of the record made above. All lookups
    // run while the array is being filled, before the first comparison, and they cover the
    // different ways in: name, plural, part of a name and the unit word before a name.
    const struct
    {
        const char* what;
        qint32 found;
        qint32 made;
    } again[] = {
        {"unit by name", LookupMatcher::matchUnit(QStringLiteral("Smidgen"), action), smidgen},
        {"unit by plural", LookupMatcher::matchUnit(QStringLiteral("smidgens"), action), smidgen},
        {"unit word before a name", LookupMatcher::unitBeforeName(QStringLiteral("smidgen")),
         smidgen},
        {"preparation by name",
         LookupMatcher::matchPreparation(QStringLiteral("twice sifted"), action), sifted},
        {"preparation containing", LookupMatcher::preparationContaining(QStringLiteral("twice")),
         sifted},
        {"category containing", LookupMatcher::matchCategory(QStringLiteral("brunch"), action),
         brunch},
    };
    // The text of the row is printed on failure, since the ids alone would not tell which lookup
    // went wrong.
    for (const auto& lookup : again)
        EXPECT_EQ(lookup.found, lookup.made) << lookup.what;
    // Counts rows as well, because a lookup could return the right id and still have made a second
    // record.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units WHERE name = 'Smidgen'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM preparation WHERE name LIKE 'twice%'")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE name LIKE 'brunch%'")),
              1);

    ASSERT_TRUE(batch.commit());
    // The commit tells the cached lists about the new records, each exactly once, so both grow by
    // one.
    EXPECT_EQ(units->Count(), unitsBefore + 1);
    EXPECT_EQ(preparations->Count(), preparationsBefore + 1);
    // The unit now stands in the cached list as well, and the lookup still gives the id from the
    // batch.
    EXPECT_EQ(LookupMatcher::matchUnit(QStringLiteral("smidgen"), action), smidgen);
}

TEST_F(LookupMatcherTest, IngredientNamesCompareWithoutCaseAsQtComparesThem)
{
    // Accented, Greek (final sigma), German, Turkish, Cyrillic and a character beyond the
    // basic plane, each in two cases.
    const QStringList names{QStringLiteral("Crème Brûlée"),
                            QStringLiteral("CRÈME BRÛLÉE"),
                            QStringLiteral("ΣΟΥΒΛΑΚΙ"),
                            QStringLiteral("σουβλακι"),
                            QStringLiteral("σουβλακς"),
                            QStringLiteral("ΣΟΥΒΛΑΚΣ"),
                            QStringLiteral("Weißwurst"),
                            QStringLiteral("WEISSWURST"),
                            QStringLiteral("İskender"),
                            QStringLiteral("iskender"),
                            QStringLiteral("Борщ"),
                            QStringLiteral("БОРЩ"),
                            QString::fromUcs4(U"\U00010400x"),
                            QString::fromUcs4(U"\U00010428X")};
    // Compares all 14 names with one another, 196 pairs including each with itself. What is
    // expected comes from Qt's own comparison and not from a table, so pairs that Qt holds to be
    // different, whatever a reader may think of them, must differ when folded too.
    for (const QString& a : names) {
        for (const QString& b : names) {
            // Adds the two names to any failure message, since the checks themselves only compare
            // true with false.
            SCOPED_TRACE((a + QStringLiteral(" / ") + b).toStdString());
            const QString foldedA = ImpExp::ImportText::folded(a);
            const QString foldedB = ImpExp::ImportText::folded(b);
            EXPECT_EQ(foldedA == foldedB, a.compare(b, Qt::CaseInsensitive) == 0);
            // Folding must also preserve searches for a part of a name, so the last UTF-16 unit is
            // dropped from the text sought. The two names beyond the basic plane end in an x for
            // this: the x is cut off and the surrogate pair before it stays whole.
            EXPECT_EQ(foldedA.contains(foldedB.chopped(1)),
                      a.contains(b.chopped(1), Qt::CaseInsensitive));
        }
    }
}

TEST_F(LookupMatcherTest, LearnModeTiesAnUnknownIngredientToTheSoundAlike)
{
    const qint32 zucchini = addIngredient(QStringLiteral("Zucchini"), QStringLiteral("zucchinis"));
    addIngredient(QStringLiteral("Cucumber"), QStringLiteral("cucumbers"));
    ASSERT_TRUE(ImpExp::ImportCaches::load());
    // The search by sound is called directly first, outside learn mode.
    EXPECT_EQ(ImpExp::SoundAlike::findIngredient(QStringLiteral("zuchini")), zucchini);
    // A text without letters has no sound to compare and gives 0.
    EXPECT_EQ(ImpExp::SoundAlike::findIngredient(QStringLiteral("12 34")), 0);

    ImpExp::state().LearnMode = true;
    // Too far off to be a close spelling, alike in sound.
    EXPECT_EQ(ingredient(QStringLiteral("zukini")), zucchini);
    // The lookup must also leave a learned alias, so that the tie between "zukini" and the
    // zucchini is on record. Being learned, it does not take part in later matching by alias.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients_importaliases WHERE ing_id "
                                   "= ? AND import_aliases = 'zukini' AND learned_yn = 1"),
                    {zucchini}),
              1);
}

TEST_F(LookupMatcherTest, ExistingRecordsAreFoundByNameAndDuplicatesFiled)
{
    // The last argument is the record's id in the source. A record found by its name is entered in
    // the IdMap under table and source id, here "categories.12", so that this id can be translated
    // to the existing one.
    EXPECT_EQ(ImpExp::ImportDestination::findImportId(QStringLiteral("categories"),
                                                      QStringLiteral("name"),
                                                      QStringLiteral("imported"), 12),
              ImpExp::ImportedRecipesCategoryId);
    EXPECT_EQ(ImpExp::state().IdMap.value(QStringLiteral("categories.12")),
              ImpExp::ImportedRecipesCategoryId);
    // A name that no record has gives 0, meaning that there is nothing to reuse.
    EXPECT_EQ(ImpExp::ImportDestination::findImportId(QStringLiteral("categories"),
                                                      QStringLiteral("name"),
                                                      QStringLiteral("no such"), -1),
              0);
    // The name searched for does exist, so the 0 is due to the table name, which is not a plain
    // identifier. The caller sees the same result as for a record that was not found.
    EXPECT_EQ(ImpExp::ImportDestination::findImportId(QStringLiteral("categories; --"),
                                                      QStringLiteral("name"),
                                                      QStringLiteral("imported"), -1),
              0);
}

} // namespace
