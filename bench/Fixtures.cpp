/*
 * Makes the databases the benchmarks read: copies of the shipped files, and for each recipe count
 * a copy filled with generated categories, ingredients and recipes. Fixtures::make is the way in;
 * it leaves files that exist alone and has makeRecipes build the others, where a Generator writes
 * the rows in one transaction. The choices come from a seeded random engine, so names, dates and
 * quantities repeat from run to run. The remaining functions find or copy a fixture, pick a
 * category to search for, and give names, number texts and a name order to compare with.
 */
#include "Fixtures.h"

#include "JetSql.h"
#include "PairedRun.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <sqlite3.h>
#include <string>
#include <strings.h>
#include <vector>

namespace Bench {

namespace {

// searchedCategory looks for "Soups" by its exact name, so that entry has to stay; "Soups and
// Stews" does not match it.
const char* const kCategoryNames[Fixtures::kCategories] = {
    "Soups",     "Salads",          "Stews",       "Curries",     "Pies",       "Breads",
    "Cakes",     "Soups and Stews", "Starters",    "Side dishes", "Desserts",   "Drinks",
    "Breakfast", "Brunch",          "Lunch",       "Dinner",      "Snacks",     "Sauces",
    "Dressings", "Pasta",           "Rice",        "Grains",      "Vegetarian", "Vegan",
    "Fish",      "Seafood",         "Poultry",     "Beef",        "Pork",       "Lamb",
    "Baking",    "Preserves",       "Pickles",     "Barbecue",    "Holiday",    "Party food",
    "Kids",      "Quick meals",     "Slow cooker", "Street food"};

// The order and length of these word lists decide what a drawn number means, so a changed list
// gives other recipe names from the same seed.
const char* const kOpeners[] = {
    "Smoky",     "Spicy",    "Creamy", "Roasted", "Grilled",   "Slow-cooked", "Easy",   "Classic",
    "Grandma's", "Quick",    "Golden", "Rustic",  "Crispy",    "Tangy",       "Herbed", "Braised",
    "Sticky",    "Zesty",    "Hearty", "Light",   "Baked",     "Pan-fried",   "Summer", "Winter",
    "Lemony",    "Garlicky", "Sweet",  "Charred", "Wholesome", "Fiery",       "Crème",  "Jalapeño"};

// Used for the recipe names and for the catalogue: addIngredients makes kVariantsPerMain
// ingredients of each entry, so a new word here also adds 60 ingredients.
const char* const kMains[] = {
    "lentil",    "chickpea",   "chicken",   "beef",     "pork",    "salmon",    "tuna",
    "mushroom",  "spinach",    "potato",    "tomato",   "pumpkin", "apple",     "pear",
    "rice",      "barley",     "quinoa",    "tofu",     "lamb",    "shrimp",    "cod",
    "aubergine", "courgette",  "carrot",    "cabbage",  "bean",    "pea",       "corn",
    "noodle",    "cheese",     "egg",       "almond",   "walnut",  "coconut",   "ginger",
    "leek",      "onion",      "fennel",    "beetroot", "oat",     "chocolate", "banana",
    "cherry",    "plum",       "lemon",     "orange",   "duck",    "turkey",    "halloumi",
    "feta",      "red lentil", "Puy lentil"};

const char* const kDishes[] = {
    "soup",     "stew",     "salad",   "curry",   "pie",       "bake",     "risotto", "tart",
    "cake",     "bread",    "pasta",   "gratin",  "casserole", "burger",   "wrap",    "skewers",
    "fritters", "pancakes", "muffins", "crumble", "dal",       "chili",    "tagine",  "frittata",
    "lasagne",  "stir-fry", "hotpot",  "pilaf",   "bowl",      "sandwich", "brûlée",  "purée"};

const char* const kExtras[] = {"with thyme",
                               "with garlic bread",
                               "and rosemary",
                               "with lime",
                               "with yoghurt dressing",
                               "au gratin",
                               "with herbs",
                               "and spinach",
                               "with lentils",
                               "with chili oil",
                               "à la provençale",
                               "with crème fraîche",
                               "with jalapeños",
                               "and feta",
                               "with a crunchy topping",
                               "for a crowd"};

// Each qualifier brings its own trailing space, so the empty one leaves the bare ingredient. Ten
// qualifiers for 60 variants mean that names repeat; ingredients are told apart by id, not by
// name.
const char* const kIngredientQualifiers[] = {"",         "fresh ",   "dried ",  "tinned ",
                                             "frozen ",  "organic ", "smoked ", "ground ",
                                             "chopped ", "whole "};

// Takes the array by reference, so the length comes from its type; a plain pointer would not
// compile.
template <typename T, size_t N> constexpr size_t countOf(T (&)[N])
{
    return N;
}

// Deterministic choices: every run makes the same files.
class Choices
{
public:
    explicit Choices(unsigned seed) : m_engine(seed) {}
    // Gives 0 to limit - 1, and limit has to be at least 1. The standard fixes the numbers of
    // mt19937 but not how the distribution maps them, so equal files from one seed need the same
    // standard library.
    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(m_engine); }
    template <typename T, size_t N> const char* pick(T (&list)[N])
    {
        return list[below(static_cast<int>(N))];
    }
    // chance(55) is true for the draws 0 to 54 of 0 to 99. It uses up a draw whatever the answer,
    // so an added call shifts the choices after it.
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937 m_engine;
};

// Changes a plain a to z only. The first byte of an accented letter in UTF-8 lies outside that
// range and stays as it is.
std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Works byte by byte and leaves accented letters alone, so "crème" becomes "CRèME" and the UTF-8
// stays valid.
std::string upperAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// A recipe name as people type them: an optional word before, a main ingredient, a dish and
// sometimes a few words after; now and then in capitals.
std::string recipeName(Choices& choices)
{
    std::string name;
    // The opener brings the space after it. Without an opener the name starts with the lower-case
    // main ingredient, which is why the whole is capitalised below: "lentil soup" becomes "Lentil
    // soup".
    if (choices.chance(55))
        name = std::string(choices.pick(kOpeners)) + " ";
    name += choices.pick(kMains);
    name += " ";
    name += choices.pick(kDishes);
    if (choices.chance(30))
        name += std::string(" ") + choices.pick(kExtras);
    name = capitalised(name);
    return choices.chance(2) ? upperAscii(name) : name;
}

// Minutes count from midnight and have to lie in 0 to 1439: 600 gives 10:00:00 and 1439 gives
// 23:59:00.
std::string stamp(QDate day, int minutes)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")).toStdString() +
           QStringLiteral(" %1:%2:00")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'))
               .toStdString();
}

// Protein, fat, carbohydrate, energy, sugars, fibre, calcium and sodium.
constexpr int kNutrientIds[] = {1, 2, 3, 4, 17, 19, 20, 25};
// With the 52 entries of kMains this makes a catalogue of 3,120 ingredients.
constexpr int kVariantsPerMain = 60;
// The pieces a cook counts (each, can, package, stick), weighed by the ingredient's measures.
constexpr qint64 kMeasureUnits[] = {124, 125, 126, 133};

// Writes the generated rows through a connection it borrows and does not close. Recipes come last
// because they refer to the ids of the categories, units and ingredients gathered before them.
class Generator
{
public:
    // The seed is fixed and the recipes are drawn one after another, after the catalogue, so a
    // larger fixture begins with the same recipes as a smaller one made from the same shipped
    // database.
    explicit Generator(sqlite3* database) : m_database(database), m_choices(13) {}

    void fill(int recipeCount)
    {
        // One transaction for all rows; otherwise SQLite would commit each insert by itself, which
        // is far slower for so many rows.
        exec("BEGIN");
        const std::vector<qint64> categories = addCategories();
        const std::vector<qint64> units = ids("SELECT id FROM units ORDER BY id LIMIT 12");
        // Units are taken from the shipped database, not made here. An empty list would leave
        // addRecipes nothing to draw from, as below needs a limit of at least 1.
        if (units.empty())
            fail("the shipped database holds no units");
        const std::vector<qint64> ingredients = addIngredients();
        addRecipes(recipeCount, categories, ingredients, units);
        exec("COMMIT");
    }

private:
    // Finalises the statement at the end of its scope, so none is left open when makeRecipes
    // closes the database. Finalising a null handle does nothing.
    struct Statement
    {
        sqlite3_stmt* handle = nullptr;
        ~Statement() { sqlite3_finalize(handle); }
    };

    void exec(const char* sql)
    {
        if (sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(std::string("making a fixture: ") + sqlite3_errmsg(m_database));
    }

    void prepare(Statement& statement, const char* sql)
    {
        if (sqlite3_prepare_v2(m_database, sql, -1, &statement.handle, nullptr) != SQLITE_OK)
            fail(std::string("making a fixture: ") + sqlite3_errmsg(m_database));
    }

    // An insert gives no rows, so anything but SQLITE_DONE is an error. The reset lets the
    // statement run again but keeps its bindings: a value not bound anew is written again in the
    // next row.
    void finishRow(Statement& statement)
    {
        if (sqlite3_step(statement.handle) != SQLITE_DONE)
            fail(std::string("making a fixture: ") + sqlite3_errmsg(m_database));
        sqlite3_reset(statement.handle);
    }

    // SQLite takes its own copy of the text, because the callers pass temporary strings that are
    // gone before finishRow runs the statement. Positions count from 1.
    static void bindText(Statement& statement, int position, const std::string& text)
    {
        sqlite3_bind_text(statement.handle, position, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }

    // Collects the first column in the order the statement gives; no rows make an empty list.
    std::vector<qint64> ids(const char* sql)
    {
        Statement statement;
        prepare(statement, sql);
        std::vector<qint64> found;
        while (sqlite3_step(statement.handle) == SQLITE_ROW)
            found.push_back(sqlite3_column_int64(statement.handle, 0));
        return found;
    }

    std::vector<qint64> addCategories()
    {
        Statement insert;
        prepare(insert, "INSERT INTO categories (name, \"type\", system_yn) VALUES (?, 1, 0)");
        std::vector<qint64> added;
        for (const char* name : kCategoryNames) {
            bindText(insert, 1, name);
            finishRow(insert);
            // Has to be read before the next insert on this connection, which would replace it.
            added.push_back(sqlite3_last_insert_rowid(m_database));
        }
        return added;
    }

    // A catalogue of thousands, as a kitchen's grows: each ingredient with a measure or two of
    // a piece in grams and the values of the common nutrients.
    std::vector<qint64> addIngredients()
    {
        // The three statements are prepared once and run again for each row, which saves parsing
        // the same SQL thousands of times.
        Statement insert;
        prepare(insert, "INSERT INTO ingredients (name, \"type\", create_date, modify_date) "
                        "VALUES (?, 1, '2020-01-01 00:00:00', '2020-01-01 00:00:00')");
        Statement measure;
        prepare(measure, "INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                         "actualunit_id, weight, cost, default_yn) VALUES (?, ?, 71, ?, ?, 0)");
        Statement value;
        prepare(value, "INSERT INTO ingredients_nutrients (ingredient_id, nutrient_id, value) "
                       "VALUES (?, ?, ?)");
        std::vector<qint64> added;
        for (size_t main = 0; main < countOf(kMains); ++main) {
            for (int variant = 0; variant < kVariantsPerMain; ++variant) {
                bindText(
                    insert, 1,
                    capitalised(std::string(m_choices.pick(kIngredientQualifiers)) + kMains[main]));
                finishRow(insert);
                const qint64 id = sqlite3_last_insert_rowid(m_database);
                added.push_back(id);
                // One or two measures for each ingredient.
                const int measures = 1 + m_choices.below(2);
                for (int n = 0; n < measures; ++n) {
                    sqlite3_bind_int64(measure.handle, 1, id);
                    // Consecutive n give different units, so the two measures of an ingredient
                    // never share one: id 10 gives index 2 and then 3, units 126 and 133. The 4
                    // has to match the length of kMeasureUnits.
                    sqlite3_bind_int64(measure.handle, 2, kMeasureUnits[(id + n) % 4]);
                    // Weights run from 5 to 404, and the costs below from 0 to 4.99.
                    sqlite3_bind_double(measure.handle, 3, 5 + m_choices.below(400));
                    sqlite3_bind_double(measure.handle, 4, m_choices.below(500) / 100.0);
                    finishRow(measure);
                }
                for (const int nutrient : kNutrientIds) {
                    sqlite3_bind_int64(value.handle, 1, id);
                    sqlite3_bind_int(value.handle, 2, nutrient);
                    // Values run from 0.5 to 300.4, so no nutrient is stored as zero.
                    sqlite3_bind_double(value.handle, 3, 0.5 + m_choices.below(3000) / 10.0);
                    finishRow(value);
                }
            }
        }
        return added;
    }

    // Inserts each recipe and then its lines. The lists of ids must not be empty, since each is
    // drawn from with its size as the limit.
    void addRecipes(int count, const std::vector<qint64>& categories,
                    const std::vector<qint64>& ingredients, const std::vector<qint64>& units)
    {
        Statement recipe;
        prepare(recipe, "INSERT INTO recipes (name, category_id, create_date, modify_date, "
                        "\"type\", serves, deleted_yn, deleted_date) "
                        "VALUES (?, ?, ?, ?, 1, ?, ?, ?)");
        Statement line;
        prepare(line, "INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                      "qty_dec, unit_id, ndb_no, ndb_origin) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 4)");
        const QDate first(2005, 1, 1);
        for (int i = 0; i < count; ++i) {
            const QDate created = first.addDays(m_choices.below(7000));
            // Between 0 and 399 days after the creation, so the day is never earlier. The times
            // are drawn separately, so on the same day the change may carry the earlier time.
            const QDate modified = created.addDays(m_choices.below(400));
            bindText(recipe, 1, recipeName(m_choices));
            sqlite3_bind_int64(recipe.handle, 2,
                               categories[m_choices.below(static_cast<int>(categories.size()))]);
            bindText(recipe, 3, stamp(created, m_choices.below(1440)));
            bindText(recipe, 4, stamp(modified, m_choices.below(1440)));
            sqlite3_bind_int(recipe.handle, 5, 1 + m_choices.below(12));
            // About one recipe in a hundred is marked as deleted and gets a deletion date, at
            // 10:00 on the day of its last change.
            const bool deleted = m_choices.chance(1);
            sqlite3_bind_int(recipe.handle, 6, deleted ? 1 : 0);
            // The null has to be bound explicitly: bindings outlive the reset, and a recipe after
            // a deleted one would otherwise take over its deletion date.
            if (deleted)
                bindText(recipe, 7, stamp(modified, 600));
            else
                sqlite3_bind_null(recipe.handle, 7);
            finishRow(recipe);
            // Kept before the lines are inserted, as each of them changes the last row id.
            const qint64 recipeId = sqlite3_last_insert_rowid(m_database);
            // Each line another ingredient of the catalogue.
            std::set<qint64> used;
            for (int counter = 1; counter <= Fixtures::kLinesPerRecipe; ++counter) {
                qint64 ingredient = 0;
                // Draws again until the set accepts the ingredient. The catalogue must hold at
                // least kLinesPerRecipe ingredients, or the loop would not end.
                do
                    ingredient = ingredients[m_choices.below(static_cast<int>(ingredients.size()))];
                while (!used.insert(ingredient).second);
                const int quantity = 1 + m_choices.below(500);
                sqlite3_bind_int64(line.handle, 1, recipeId);
                sqlite3_bind_int(line.handle, 2, counter);
                sqlite3_bind_int64(line.handle, 3, ingredient);
                // The quantity is stored twice, as text and as a number: "250" in qty and 250.0 in
                // qty_dec.
                bindText(line, 4, std::to_string(quantity));
                sqlite3_bind_double(line.handle, 5, quantity);
                sqlite3_bind_int64(line.handle, 6,
                                   units[m_choices.below(static_cast<int>(units.size()))]);
                // The ingredient's own id, written as text, serves as ndb_no.
                bindText(line, 7, std::to_string(ingredient));
                finishRow(line);
            }
        }
    }

    sqlite3* m_database;
    Choices m_choices;
};

// The shipped databases as the build made them; the nutrient database is made into the
// program's data folder only, and only read from there.
QString pristine(const char* name)
{
    // The build's untouched copy is preferred, and the data folder is used only when that copy
    // does not exist.
    const QString made = QStringLiteral(PANTRIO_BUILD_PRISTINE_DIR "/") + QLatin1String(name);
    return QFile::exists(made) ? made
                               : QStringLiteral(PANTRIO_BUILD_DATA_DIR "/") + QLatin1String(name);
}

// The count is part of the name, so fixtures of several sizes lie side by side and makeRecipes can
// tell by the name whether one is there.
QString recipesFile(const QString& folder, int recipeCount)
{
    return folder + QStringLiteral("/recipes-%1.box").arg(recipeCount);
}

// QFile::copy does not overwrite, so an older target is removed first. The copy also takes over
// the permissions of its source, which may be read-only, so writing is allowed explicitly.
bool copyWritable(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    return QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

bool makeRecipes(const QString& folder, int recipeCount)
{
    const QString target = recipesFile(folder, recipeCount);
    // An existing file is taken as it is, without a look at its contents; after a change to the
    // generator the old files have to be deleted to be made again.
    if (QFile::exists(target))
        return true;
    // The database is filled under another name and renamed at the end, so an interrupted run
    // leaves only a .part file, which the next run replaces, and never a half-filled fixture under
    // the final name.
    const QString part = target + QStringLiteral(".part");
    if (!copyWritable(pristine("Resource.box"), part))
        return false;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(part).constData(), &database, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        return false;
    // SQLite keeps registered functions per connection, so each newly opened one needs them;
    // searchedCategory does the same.
    KvADO::JetSql::registerFunctions(database);
    Generator(database).fill(recipeCount);
    // Closed before the rename, so that no connection holds the file when it takes its final name.
    sqlite3_close(database);
    return QFile::rename(part, target);
}

} // namespace

// May be called again at little cost, since files that exist are skipped. It stops at the first
// failure, names the file on stderr and leaves what was already made.
bool Fixtures::make(const QString& folder, const QList<int>& recipeCounts)
{
    QDir().mkpath(folder);
    for (const char* reference : {"Standard.abz", "Common.abz", "GlossUS.abz", "Nutrient.abz"}) {
        const QString target = folder + QLatin1Char('/') + QLatin1String(reference);
        if (!QFile::exists(target) && !copyWritable(pristine(reference), target)) {
            std::fprintf(stderr, "Cannot copy %s into %s.\n", reference, qPrintable(folder));
            return false;
        }
    }
    for (const int count : recipeCounts) {
        if (!makeRecipes(folder, count)) {
            std::fprintf(stderr, "Cannot make the database of %d recipes in %s.\n", count,
                         qPrintable(folder));
            return false;
        }
    }
    return true;
}

QString Fixtures::folder()
{
    // Decided once for the process. A folder named in the environment keeps its fixtures for later
    // runs; the temporary one is created only when none is named, and as a static it lives until
    // the process ends and is then removed.
    static const QString path = [] {
        const QString named = qEnvironmentVariable("PANTRIO_BENCH_FIXTURES");
        if (!named.isEmpty())
            return named;
        static QTemporaryDir own;
        return own.path();
    }();
    return path;
}

// The first call for a count pays for making the file, so it belongs outside any timed work.
QString Fixtures::recipes(int recipeCount)
{
    if (!make(folder(), {recipeCount}))
        fail("the fixtures could not be made");
    return recipesFile(folder(), recipeCount);
}

// For benchmarks that write: changes go to the copy and not to the fixture. An earlier copy of the
// same name is replaced, so each call starts from the fixture's state.
QString Fixtures::copyOf(const QString& fixture, const QString& name)
{
    const QString target = folder() + QLatin1Char('/') + name;
    if (!copyWritable(fixture, target))
        fail("cannot copy " + fixture.toStdString() + " to " + target.toStdString());
    return target;
}

qint64 Fixtures::searchedCategory(const QString& fixture)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(fixture).constData(), &database, SQLITE_OPEN_READONLY,
                    nullptr);
    KvADO::JetSql::registerFunctions(database);
    sqlite3_stmt* statement = nullptr;
    // The shipped categories may hold a "Soups" of their own, which no generated recipe uses.
    sqlite3_prepare_v2(database,
                       "SELECT category_id FROM recipes WHERE category_id IN "
                       "(SELECT id FROM categories WHERE name = 'Soups') "
                       "GROUP BY category_id ORDER BY COUNT(*) DESC LIMIT 1",
                       -1, &statement, nullptr);
    // 0 stands for no match and is reported below, once the statement and the database are closed.
    const qint64 id =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    if (id == 0)
        fail("the fixture has no category to search for");
    return id;
}

// Uses its own engine, so the fixtures are not affected. The names are drawn in sequence: ten
// names are the first ten of a hundred from the same seed.
std::vector<std::string> Fixtures::recipeNames(int count, unsigned seed)
{
    Choices choices(seed);
    std::vector<std::string> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.push_back(recipeName(choices));
    return names;
}

// The locale is fixed, so 10000 reads "10,000" whatever the system's settings.
QString Fixtures::grouped(long long number)
{
    return QLocale(QLocale::English).toString(number);
}

// Compares the common length without regard to case, then puts the shorter name first: "Pie" and
// "pies" agree in three letters and give -1, "pie" and "PIE" give 0.
int Fixtures::compareNames(const std::string& left, const std::string& right)
{
    const size_t common = std::min(left.size(), right.size());
    const int compared = strncasecmp(left.c_str(), right.c_str(), common);
    if (compared != 0)
        return compared;
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

} // namespace Bench
