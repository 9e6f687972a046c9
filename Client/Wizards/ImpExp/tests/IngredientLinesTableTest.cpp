/*
 * Feeds tables of ingredient lines to IngredientLineParser and compares the recipe lines stored
 * for them with what a cook would expect. readEach lays out a row as text, parses it into one
 * shared recipe, notes how many items the recipe then has, and after saving uses those counts to
 * find the stored lines of each row. The tables are read twice, in separate tests: with the
 * shipped ingredients alone, and with similar names added that could be mistaken for the ones in
 * the lines. Rows depend on those before them, since an ingredient made by one line can be found
 * by the next.
 */
#include "ImportBatch.h"
#include "ImportFixture.h"
#include "IngredientLineParser.h"
#include "Quantities.h"
#include "Recipe.h"
#include "RecipeItems.h"

#include <QHash>

// Ingredient lines as recipe files and cookbooks write them, each read alone as a Meal-Master
// line (a few as free text), with what a cook expects to find in the recipe: the ingredient the
// line names, its unit and its quantity.
namespace {

// A line as a file writes it and the recipe lines it makes, each as the fixture's linesOf gives
// it ("kind|quantity|unit|ingredient or text|notes") but with the unit as its Meal-Master code,
// or as the abbreviation of a unit that has none.
struct WrittenLine
{
    // At most seven characters fit; "1-1 1/2" fills the field. Fractions and decimals are expected
    // as written, such as "1 1/2" or ".5". A range keeps its first number as the quantity and goes
    // whole into the notes, so "1-2" cups of flour read as "1|1|c|flour|1-2". Without a quantity,
    // a line with a unit is still an ingredient ("1||pn|salt|"), but one without either becomes
    // text of kind 4 ("4|||Salt|").
    const char* quantity; // columns 1-7
    // Case matters, as "t" and "T" are two units; "ts" is expected as t and "tb" as T. When the
    // field is empty, a unit at the start of the name is used: "c. brown sugar" gives c and
    // "cloves garlic" gives clove. A size word is not taken that way in these columns: "2" with
    // "large eggs" stays the ingredient large eggs without a unit, while the code "lg" with "eggs"
    // gives the unit lg and the ingredient egg.
    const char* unit;     // columns 9-10
    // Text after a comma, a semicolon or two dashes goes to the notes, and a size in brackets
    // follows it: "(10 oz) package frozen peas, thawed" gives pk, frozen peas and "thawed (10
    // oz)". A container word becomes the unit only when the unit field is empty. "can tomato soup"
    // gives cn, but 28 "oz" with "can crushed tomatoes" keeps oz and moves "can" to the notes.
    const char* name;     // from column 12; the whole line in free text
    // A written line can make more than one recipe line: "milk, or" makes "1|1|c|milk|" and
    // "4|||or|", in that order. The bar before the notes has to be there even when the notes are
    // empty, because the stored line is compared as a whole string.
    QStringList read;
    // What it makes when the catalogue holds similar names, where that differs.
    QStringList amongSimilar = {};
};

// In a file's order: a name met again finds the ingredient an earlier line made.
const QList<WrittenLine>& mealMasterLines()
{
    // The order of the rows is part of the test. "lemons" comes before "lemon", so the singular is
    // expected to find the ingredient lemons, and "SUGAR" finds the sugar of an earlier row.
    // Moving or removing a row can therefore change what another one should read. A second list is
    // given only where the names added by ReadAmongSimilarNames change the outcome: "potatoes"
    // makes an ingredient of that name in the shipped catalogue, but finds Potato by its plural
    // once that is added.
    static const QList<WrittenLine> lines{
        // Every unit code.
        {"1", "t", "salt", {"1|1|t|salt|"}},
        {"1/2", "ts", "baking soda", {"1|1/2|t|baking soda|"}},
        {"2", "T", "sugar", {"1|2|T|sugar|"}},
        {"1", "tb", "lemon juice", {"1|1|T|lemon juice|"}},
        {"2", "c", "flour", {"1|2|c|flour|"}},
        {"1", "pt", "heavy cream", {"1|1|pt|heavy cream|"}},
        {"1", "qt", "chicken broth", {"1|1|qt|chicken broth|"}},
        {"1", "ga", "water", {"1|1|ga|water|"}},
        {"8", "oz", "cheddar cheese, shredded", {"1|8|oz|cheddar cheese|shredded"}},
        {"1", "lb", "ground beef", {"1|1|lb|ground beef|"}},
        {"4", "fl", "brandy", {"1|4|fl|brandy|"}},
        {"250", "ml", "milk", {"1|250|ml|milk|"}},
        {"4", "cl", "white rum", {"1|4|cl|white rum|"}},
        {"2", "dl", "cream", {"1|2|dl|cream|"}},
        {"1", "l", "vegetable stock", {"1|1|l|vegetable stock|"}},
        {"500", "mg", "ascorbic acid", {"1|500|mg|ascorbic acid|"}},
        {"200", "g", "butter", {"1|200|g|butter|"}},
        {"1", "kg", "potatoes", {"1|1|kg|potatoes|"}, {"1|1|kg|Potato|"}},
        {"1", "x", "hard rolls", {"1|1|x|hard rolls|"}},
        {"1", "sm", "onion", {"1|1|sm|onion|"}},
        {"1", "md", "carrot", {"1|1|md|carrot|"}},
        {"1", "lg", "egg", {"1|1|lg|egg|"}, {"1|1|lg|Egg|"}},
        {"1", "cn", "tomato paste", {"1|1|cn|tomato paste|"}},
        {"1", "pk", "dry yeast", {"1|1|pk|dry yeast|"}},
        {"1", "pn", "nutmeg", {"1|1|pn|nutmeg|"}},
        {"1", "ds", "cayenne pepper", {"1|1|ds|cayenne pepper|"}},
        {"3", "dr", "green food coloring", {"1|3|dr|green food coloring|"}},
        {"1", "ct", "whipping cream", {"1|1|ct|whipping cream|"}},
        {"1", "bn", "parsley", {"1|1|bn|parsley|"}},
        {"4", "sl", "bacon", {"1|4|sl|bacon|"}},
        {"2", "ea", "bay leaves", {"1|2|ea|bay leaves|"}},
        {"", "pn", "salt", {"1||pn|salt|"}},
        {"", "ds", "hot pepper sauce", {"1||ds|hot pepper sauce|"}},
        {"1", "T", "SUGAR", {"1|1|T|sugar|"}},
        {"1", "ts", "Baking Powder", {"1|1|t|Baking Powder|"}},
        // Fractions, decimals and ranges.
        {"1/3", "c", "honey", {"1|1/3|c|honey|"}},
        {"2/3",
         "c",
         "brown sugar, packed",
         {"1|2/3|c|brown sugar|packed"},
         {"1|2/3|c|Brown Sugar|packed"}},
        {"3/4", "c", "water", {"1|3/4|c|water|"}},
        {"1/4", "t", "pepper", {"1|1/4|t|pepper|"}},
        {"1/8", "ts", "ground cloves", {"1|1/8|t|ground cloves|"}},
        {"1 1/2", "c", "milk", {"1|1 1/2|c|milk|"}},
        {"2 1/4", "c", "all-purpose flour", {"1|2 1/4|c|all-purpose flour|"}},
        {"1 1/3", "c", "rolled oats", {"1|1 1/3|c|rolled oats|"}},
        {"1.5", "lb", "chicken breasts", {"1|1.5|lb|chicken breasts|"}},
        {".5", "oz", "dried mushrooms", {"1|.5|oz|dried mushrooms|"}},
        {"0.5", "g", "saffron threads", {"1|0.5|g|saffron threads|"}},
        {"1-2", "c", "flour", {"1|1|c|flour|1-2"}},
        {"1-2", "tb", "margarine", {"1|1|T|margarine|1-2"}},
        {"1-1 1/2", "c", "sliced mushrooms", {"1|1|c|sliced mushrooms|1-1 1/2"}},
        {"1/2-1", "c", "blanched almonds", {"1|1/2|c|blanched almonds|1/2-1"}},
        {"2-3", "", "garlic cloves", {"1|2||garlic cloves|2-3"}},
        {"3 to 4", "c", "chicken stock", {"1|3|c|chicken stock|3 to 4"}},
        {"1",
         "tb",
         "To 1 1/2 tb olive oil",
         {"1|1|T|olive oil|1 to 1 1/2"},
         {"1|1|T|Olive Oil|1 to 1 1/2"}},
        {"1",
         "tb",
         "To 1 1/2 Tb olive oil",
         {"1|1|T|olive oil|1 to 1 1/2"},
         {"1|1|T|Olive Oil|1 to 1 1/2"}},
        {"10", "", "black peppercorns", {"1|10||black peppercorns|"}},
        {"12", "oz", "semisweet chocolate chips", {"1|12|oz|semisweet chocolate chips|"}},
        {"100", "g", "dark chocolate", {"1|100|g|dark chocolate|"}},
        {"1", "", "egg yolk", {"1|1||egg yolk|"}},
        // Sizes, as a code or as a word.
        {"1", "sm", "onion, chopped", {"1|1|sm|onion|chopped"}},
        {"1", "md", "onion; chopped", {"1|1|md|onion|chopped"}},
        {"2", "lg", "eggs", {"1|2|lg|egg|"}, {"1|2|lg|Egg|"}},
        {"1", "md", "green pepper, diced", {"1|1|md|green pepper|diced"}},
        {"3", "lg", "carrots; peeled", {"1|3|lg|carrot|peeled"}},
        {"1", "", "small onion", {"1|1||small onion|"}},
        {"2", "", "large eggs", {"1|2||large eggs|"}},
        {"1", "", "medium potato, peeled", {"1|1||medium potato|peeled"}},
        // Containers.
        {"28", "oz", "can crushed tomatoes", {"1|28|oz|crushed tomatoes|can"}},
        {"1", "", "(8 oz) pkg cream cheese", {"1|1|pk|cream cheese|(8 oz)"}},
        {"1", "", "can tomato soup", {"1|1|cn|tomato soup|"}},
        {"2", "", "cans black beans, drained", {"1|2|cn|black beans|drained"}},
        {"1", "", "jar salsa", {"1|1|jar|salsa|"}},
        {"1", "", "package active dry yeast", {"1|1|pk|active dry yeast|"}},
        {"1", "", "(16 oz) can pumpkin", {"1|1|cn|pumpkin|(16 oz)"}},
        {"1", "", "bottle beer", {"1|1|btl|beer|"}},
        {"2", "", "jars marinara sauce", {"1|2|jar|marinara sauce|"}},
        {"1", "", "carton sour cream", {"1|1|ct|sour cream|"}, {"1|1|ct|Sour Cream|"}},
        {"1", "cn", "(15 oz) kidney beans", {"1|1|cn|kidney beans|(15 oz)"}},
        {"1", "pk", "cream cheese (8 oz)", {"1|1|pk|cream cheese|(8 oz)"}},
        {"10", "oz", "pkg frozen spinach", {"1|10|oz|frozen spinach|pkg"}},
        {"14",
         "oz",
         "can coconut milk",
         {"1|14|oz|coconut milk|can"},
         {"1|14|oz|Coconut Milk|can"}},
        {"1", "lg", "can peaches", {"1|1|lg|peaches|can"}},
        {"1", "", "(10 oz) package frozen peas, thawed", {"1|1|pk|frozen peas|thawed (10 oz)"}},
        {"1", "", "can (15 oz) black beans", {"1|1|cn|black beans|(15 oz)"}},
        // Plurals.
        {"2", "", "eggs", {"1|2||egg|"}, {"1|2||Egg|"}},
        {"3", "", "tomatoes", {"1|3||tomatoes|"}, {"1|3||Tomato|"}},
        {"1", "", "tomato", {"1|1||tomatoes|"}, {"1|1||Tomato|"}},
        {"2", "", "cloves garlic", {"1|2|clove|garlic|"}},
        {"4", "", "potatoes", {"1|4||potatoes|"}, {"1|4||Potato|"}},
        {"6", "", "strawberries", {"1|6||strawberries|"}, {"1|6||Strawberry|"}},
        {"2", "", "lemons", {"1|2||lemons|"}},
        {"1", "", "lemon", {"1|1||lemons|"}},
        {"3", "", "apples, peeled and sliced", {"1|3||apples|peeled and sliced"}},
        {"12", "", "black olives", {"1|12||black olives|"}},
        {"2", "", "bananas; mashed", {"1|2||bananas|mashed"}},
        {"4", "", "green onions", {"1|4||green onions|"}, {"1|4||Green Onion|"}},
        {"2", "", "sweet onions", {"1|2||sweet onions|"}, {"1|2||Sweet Onion|"}},
        {"8", "", "cherries", {"1|8||cherries|"}},
        {"1", "", "egg", {"1|1||egg|"}, {"1|1||Egg|"}},
        // Preparations after a comma, a semicolon or two dashes.
        {"1", "c", "butter, softened", {"1|1|c|butter|softened"}},
        {"2", "", "eggs, beaten", {"1|2||egg|beaten"}, {"1|2||Egg|beaten"}},
        {"1", "c", "walnuts, chopped", {"1|1|c|walnuts|chopped"}},
        {"1", "lb", "ground beef--browned", {"1|1|lb|ground beef|browned"}},
        {"2", "c", "flour; sifted", {"1|2|c|flour|sifted"}},
        {"2", "T", "butter, melted", {"1|2|T|butter|melted"}},
        {"1/2", "c", "celery, finely chopped", {"1|1/2|c|celery|finely chopped"}},
        {"3", "", "garlic cloves, minced", {"1|3||garlic cloves|minced"}},
        {"1", "c", "pecans; toasted and chopped", {"1|1|c|pecans|toasted and chopped"}},
        {"1", "ts", "salt, or to taste", {"1|1|t|salt|or to taste"}},
        {"1", "c", "milk, or", {"1|1|c|milk|", "4|||or|"}},
        {"2", "T", "butter, softened, or", {"1|2|T|butter|softened", "4|||or|"}},
        {"1", "c", "cooked rice", {"1|1|c|cooked rice|"}},
        {"1", "tb", "fresh basil; chopped", {"1|1|T|fresh basil|chopped"}},
        {"1", "lb", "chicken breasts, cut in strips", {"1|1|lb|chicken breasts|cut in strips"}},
        // Lines without a quantity.
        {"", "", "salt and pepper to taste", {"4|||salt and pepper to taste|"}},
        {"", "", "Salt", {"4|||Salt|"}},
        {"", "", "Clove garlic, minced", {"4|||Clove garlic|minced"}},
        {"", "", "oil for frying", {"4|||oil for frying|"}},
        {"", "", "fresh parsley for garnish", {"4|||fresh parsley for garnish|"}},
        // Names that begin or end with another name of the catalogue.
        {"1", "c", "butter", {"1|1|c|butter|"}},
        {"1", "c", "buttermilk", {"1|1|c|buttermilk|"}, {"1|1|c|Buttermilk|"}},
        {"1", "c", "milk", {"1|1|c|milk|"}},
        {"2", "T", "oil", {"1|2|T|oil|"}},
        {"2", "T", "olive oil", {"1|2|T|olive oil|"}, {"1|2|T|Olive Oil|"}},
        {"1", "ts", "garlic powder", {"1|1|t|garlic powder|"}, {"1|1|t|Garlic Powder|"}},
        {"1", "ts", "garlic", {"1|1|t|garlic|"}},
        {"1", "md", "onion", {"1|1|md|onion|"}},
        {"1", "md", "sweet onion", {"1|1|md|sweet onions|"}, {"1|1|md|Sweet Onion|"}},
        {"1", "ts", "onion powder", {"1|1|t|onion powder|"}, {"1|1|t|Onion Powder|"}},
        {"1", "ts", "vanilla", {"1|1|t|vanilla|"}},
        {"1", "c", "vanilla yogurt", {"1|1|c|vanilla yogurt|"}, {"1|1|c|Vanilla Yogurt|"}},
        {"1", "c", "milk chocolate chips", {"1|1|c|milk chocolate chips|"}},
        {"2", "oz", "milk chocolate", {"1|2|oz|milk chocolate|"}, {"1|2|oz|Milk Chocolate|"}},
        {"1/2", "c", "peanut butter", {"1|1/2|c|peanut butter|"}, {"1|1/2|c|Peanut Butter|"}},
        {"1", "t", "sesame oil", {"1|1|t|sesame oil|"}, {"1|1|t|Sesame Oil|"}},
        {"1/2", "t", "garlic salt", {"1|1/2|t|garlic salt|"}, {"1|1/2|t|Garlic Salt|"}},
        {"1", "c", "chocolate milk", {"1|1|c|chocolate milk|"}, {"1|1|c|Chocolate Milk|"}},
        {"2", "T", "vegetable oil", {"1|2|T|vegetable oil|"}},
        {"1", "c", "sugar", {"1|1|c|sugar|"}},
        {"1", "c", "brown sugar", {"1|1|c|brown sugar|"}, {"1|1|c|Brown Sugar|"}},
        {"1", "T", "cream", {"1|1|T|cream|"}},
        {"8", "oz", "cream cheese", {"1|8|oz|cream cheese|"}},
        {"1", "c", "sour cream", {"1|1|c|sour cream|"}, {"1|1|c|Sour Cream|"}},
        {"1", "c", "tomato sauce", {"1|1|c|tomato sauce|"}},
        {"1", "lb", "tomatoes", {"1|1|lb|tomatoes|"}, {"1|1|lb|Tomato|"}},
        // Close spellings of a whole name.
        {"1", "T", "worchestershire", {"1|1|T|worchestershire|"}, {"1|1|T|Worcestershire|"}},
        {"8", "oz", "mozarella", {"1|8|oz|mozarella|"}, {"1|8|oz|Mozzarella|"}},
        {"2", "c", "strawberrys", {"1|2|c|strawberrys|"}, {"1|2|c|Strawberry|"}},
        // A unit written where the name begins.
        {"1", "", "c. brown sugar", {"1|1|c|brown sugar|"}, {"1|1|c|Brown Sugar|"}},
        {"1", "", "tsp. vanilla", {"1|1|t|vanilla|"}},
        {"2", "", "Tbsp. butter", {"1|2|T|butter|"}},
        {"1", "", "lb. ground beef", {"1|1|lb|ground beef|"}},
        {"3", "", "oz. cream cheese", {"1|3|oz|cream cheese|"}},
        {"2", "", "lbs. potatoes", {"1|2|lb|potatoes|"}, {"1|2|lb|Potato|"}},
        {"1", "", "pkg. dry yeast", {"1|1|pk|dry yeast|"}},
        {"2", "", "cups flour", {"1|2|c|flour|"}},
        {"1/2", "", "tsp baking soda", {"1|1/2|t|baking soda|"}},
        {"4", "", "ounces cream cheese", {"1|4|oz|cream cheese|"}},
        {"1", "", "pound ground beef", {"1|1|lb|ground beef|"}},
        {"2", "", "garlic cloves", {"1|2||garlic cloves|"}},
        // A cookbook's pantry.
        {"1", "ts", "ground cinnamon", {"1|1|t|ground cinnamon|"}},
        {"1/2", "ts", "dried oregano", {"1|1/2|t|dried oregano|"}},
        {"2", "c", "shredded cheese", {"1|2|c|shredded cheese|"}},
        {"1/4", "c", "soy sauce", {"1|1/4|c|soy sauce|"}},
        {"2", "tb", "cornstarch", {"1|2|T|cornstarch|"}},
        {"1", "c", "frozen peas", {"1|1|c|frozen peas|"}},
        {"1/2", "lb", "mushrooms; sliced", {"1|1/2|lb|mushrooms|sliced"}},
        {"1", "ts", "worcestershire sauce", {"1|1|t|worcestershire sauce|"}},
        {"3", "c", "chicken stock", {"1|3|c|chicken stock|"}},
        {"1", "c", "confectioners' sugar", {"1|1|c|confectioners' sugar|"}},
        {"2", "oz", "baker's chocolate", {"1|2|oz|baker's chocolate|"}},
        {"1", "ts", "vanilla extract", {"1|1|t|vanilla extract|"}},
        {"1/2", "ts", "almond extract", {"1|1/2|t|almond extract|"}},
        {"2", "c", "mini marshmallows", {"1|2|c|mini marshmallows|"}},
        {"1", "c", "raisins", {"1|1|c|raisins|"}},
        {"3", "T", "honey", {"1|3|T|honey|"}},
        {"1", "ts", "dijon mustard", {"1|1|t|dijon mustard|"}},
        {"1/4", "c", "red wine vinegar", {"1|1/4|c|red wine vinegar|"}},
        {"1", "lb", "lean ground turkey", {"1|1|lb|lean ground turkey|"}},
        {"2", "lb", "pork shoulder", {"1|2|lb|pork shoulder|"}},
        {"1", "", "bay leaf", {"1|1||bay leaf|"}},
        {"4", "", "skinless chicken thighs", {"1|4||skinless chicken thighs|"}},
        {"1", "c", "long grain rice", {"1|1|c|long grain rice|"}},
        {"1", "c", "uncooked macaroni", {"1|1|c|uncooked macaroni|"}},
        {"1/2", "c", "grated parmesan cheese", {"1|1/2|c|grated parmesan cheese|"}},
        {"1", "ts", "paprika", {"1|1|t|paprika|"}},
        {"1/2", "ts", "ground ginger", {"1|1/2|t|ground ginger|"}},
        {"1", "T", "fresh ginger, grated", {"1|1|T|fresh ginger|grated"}},
        {"1", "", "lime, juiced", {"1|1||lime|juiced"}},
        {"1", "", "orange; zest of", {"1|1||orange|zest of"}},
        {"1", "c", "heavy whipping cream", {"1|1|c|heavy whipping cream|"}},
        {"6", "T", "cold water", {"1|6|T|cold water|"}},
        {"1", "c", "shortening", {"1|1|c|shortening|"}},
        {"1", "ts", "cream of tartar", {"1|1|t|cream of tartar|"}},
        {"1", "c", "self-rising flour", {"1|1|c|self-rising flour|"}},
        {"2", "c", "chopped pecans", {"1|2|c|chopped pecans|"}},
        {"1", "c", "coconut", {"1|1|c|coconut|"}},
        {"1/2", "c", "molasses", {"1|1/2|c|molasses|"}},
        {"1", "T", "capers", {"1|1|T|capers|"}},
        {"2", "", "avocados", {"1|2||avocados|"}},
        {"1", "", "avocado", {"1|1||avocados|"}},
        {"1", "lb", "peaches", {"1|1|lb|peaches|"}},
        {"1", "", "peach", {"1|1||peaches|"}},
        {"3", "", "zucchini", {"1|3||zucchini|"}},
        {"2", "", "ribs celery", {"1|2||ribs celery|"}},
        {"2", "", "stalks celery", {"1|2||stalks celery|"}},
        {"1", "", "stick butter", {"1|1|stick|butter|"}},
        {"2", "", "slices bread", {"1|2|sl|bread|"}},
        {"1", "", "pinch salt", {"1|1|pn|salt|"}},
        {"2", "", "sprigs thyme", {"1|2|sprig|thyme|"}},
        {"1", "", "head lettuce", {"1|1||head lettuce|"}},
    };
    // The list is built on the first call and lives until the program ends, so a caller may keep
    // the reference.
    return lines;
}

// Free text, cut by computed columns as Now You're Cooking! exports are.
const QList<WrittenLine>& freeTextLines()
{
    // The quantity and unit fields stay empty because writtenText passes on the name alone; the
    // parser has to find the parts itself. Here a size word does become the unit: "2 large eggs"
    // gives lg and egg, unlike the same words in Meal-Master columns. These rows are read after
    // the Meal-Master table, so they also find the ingredients that table made, such as egg for "3
    // eggs".
    static const QList<WrittenLine> lines{
        {"", "", "1 tsp. salt", {"1|1|t|salt|"}},
        {"", "", "1 tsp salt", {"1|1|t|salt|"}},
        {"", "", "2 Tbsp sugar", {"1|2|T|sugar|"}},
        {"", "", "2 Tbsp. sugar", {"1|2|T|sugar|"}},
        {"", "", "1 c. milk", {"1|1|c|milk|"}},
        {"", "", "1 cup flour", {"1|1|c|flour|"}},
        {"", "", "2 cups sugar", {"1|2|c|sugar|"}},
        {"", "", "1 1/2 cups milk", {"1|1 1/2|c|milk|"}},
        {"", "", "1/2 lb. ground beef", {"1|1/2|lb|ground beef|"}},
        {"", "", "2 lbs potatoes", {"1|2|lb|potatoes|"}, {"1|2|lb|Potato|"}},
        {"", "", "3 eggs", {"1|3||egg|"}, {"1|3||Egg|"}},
        {"", "", "2 large eggs", {"1|2|lg|egg|"}, {"1|2|lg|Egg|"}},
        {"", "", "2 cloves garlic, minced", {"1|2|clove|garlic|minced"}},
        {"", "", "1 tablespoon olive oil", {"1|1|T|olive oil|"}, {"1|1|T|Olive Oil|"}},
        {"", "", "1 (8 oz) pkg cream cheese, softened", {"1|1|pk|cream cheese|softened (8 oz)"}},
        {"", "", "1 can (14 oz) diced tomatoes", {"1|1|cn|diced tomatoes|(14 oz)"}},
        {"", "", "1 (14.5 oz) can diced tomatoes", {"1|1|cn|diced tomatoes|(14.5 oz)"}},
        {"", "", "salt and pepper to taste", {"4|||salt and pepper to taste|"}},
    };
    return lines;
}

// The units a table names, by the shipped list's ids.
qint32 unitIdOf(const QString& code)
{
    // The keys are case-sensitive, which keeps "t" (10) apart from "T" (11). The ids must agree
    // with the unit list in the database the tests run on, as they are compared with stored
    // values.
    static const QHash<QString, qint32> ids{
        {"t", 10},   {"T", 11},      {"fl", 12},  {"c", 13},      {"pt", 14},     {"qt", 15},
        {"ga", 16},  {"oz", 17},     {"lb", 18},  {"ml", 52},     {"cl", 53},     {"dl", 54},
        {"l", 55},   {"mg", 70},     {"g", 71},   {"kg", 72},     {"x", 118},     {"pn", 119},
        {"ds", 120}, {"ea", 124},    {"cn", 125}, {"pk", 126},    {"btl", 127},   {"jar", 128},
        {"sl", 129}, {"clove", 130}, {"bn", 131}, {"sprig", 132}, {"stick", 133}, {"dr", 135},
        {"sm", 136}, {"md", 137},    {"lg", 138}, {"ct", 139}};
    // No code means unit 0. A code missing from the list gives -1, so a slip in a table shows up
    // as a difference and does not pass for a line without a unit.
    return code.isEmpty() ? 0 : ids.value(code, -1);
}

// "kind|quantity|unit code|text|notes" as linesOf gives it.
QString asStored(const QString& line)
{
    // Empty parts are kept by split, so the unit is at index 2 in a row of any kind, provided the
    // line has at least three fields. "1|2|T|sugar|" becomes "1|2|11|sugar|", and "4|||or|"
    // becomes "4||0|or|".
    QStringList fields = line.split(QLatin1Char('|'));
    fields[2] = QString::number(unitIdOf(fields.at(2)));
    return fields.join(QLatin1Char('|'));
}

// A table's line as a file writes it.
QString writtenText(const WrittenLine& line, bool freeText)
{
    if (freeText)
        return QString::fromUtf8(line.name);
    // Quantity "1", unit "t" and name "salt" give six spaces, "1", a space, "t", two spaces and
    // "salt": the quantity ends in column 7, the unit starts in column 9 and the name in column
    // 12. The padding does not shorten a text that is too long, so a quantity of eight characters
    // would push the unit and name out of their columns.
    return QString::fromUtf8(line.quantity).rightJustified(7) + QLatin1Char(' ') +
           QString::fromUtf8(line.unit).leftJustified(2) + QLatin1Char(' ') +
           QString::fromUtf8(line.name);
}

// Carries no data of its own between tests; readAll runs both tables through readEach, and the
// flag passed along picks which expectations apply.
class IngredientLinesTable : public ImportFixture
{
protected:
    // Reads each line by itself into one recipe, then checks what each line made of it.
    void readEach(const QList<WrittenLine>& lines, const QString& format, const QString& layout,
                  bool amongSimilar)
    {
        // The layout itself tells how the rows must be written, so the text and the columns the
        // parser is given cannot disagree.
        const bool freeText = layout.contains(QLatin1String("nonnum"));
        // The cast gives null if the item made is of another type, and the ASSERT below then stops
        // before it is used. The unique_ptr owns the recipe; the shared state set further down
        // only points to it.
        std::unique_ptr<TW3Lib::Recipe> recipe(qobject_cast<TW3Lib::Recipe*>(
            m_session.application().CreateItem(TW3Lib::twItemType::Recipe)));
        ASSERT_TRUE(recipe);
        // The recipe is named after the format because linesOf finds it again by name. The two
        // tables of one test need different format names, or their lines would be read back
        // together.
        recipe->setName(format);
        recipe->setCategoryID(ImpExp::ImportedRecipesCategoryId);
        // parse is not handed a recipe: it adds its items to the one in the shared state. Both
        // values must be set before the first line is parsed.
        ImpExp::state().CurrentRecipe = recipe.get();
        ImpExp::state().CurrentFormat = format;
        // The item count after each written line, as a running total. If the first line makes one
        // item and the second, "milk, or", makes two, the list holds 1 and 3.
        QList<qsizetype> madeUpTo;
        // One transaction for the ingredients made and the recipe, as an import run stores them.
        ImpExp::ImportBatch batch(ImpExp::ImportDatabase::database());
        for (const WrittenLine& line : lines) {
            QString recipeText;
            // recipeText is new for every line, so text the parser puts there for one line does
            // not reach the next.
            ImpExp::IngredientLineParser::parse(writtenText(line, freeText), QStringLiteral("crlf"),
                                                layout, QString(), recipeText);
            madeUpTo.append(recipe->Items()->Count());
        }
        // Save returns 0 when it succeeds. It runs inside the batch, and the commit must follow
        // before the lines are read back, so that the check sees what an import would leave
        // behind.
        ASSERT_EQ(recipe->Save(), 0);
        ASSERT_TRUE(batch.commit());
        const QStringList stored = linesOf(format);
        // Every item counted while parsing must be stored once. If one were lost or doubled, the
        // slices below would shift and each later row would fail for no reason of its own, so the
        // test stops here. constLast needs a table with at least one row.
        ASSERT_EQ(stored.size(), madeUpTo.constLast());
        qsizetype first = 0;
        for (qsizetype index = 0; index < lines.size(); ++index) {
            const WrittenLine& line = lines.at(index);
            QStringList expected;
            // The second list is used only when similar names are in the catalogue and the row has
            // one; an empty list means that the similar names make no difference to the row.
            for (const QString& made :
                 amongSimilar && !line.amongSimilar.isEmpty() ? line.amongSimilar : line.read)
                expected.append(asStored(made));
            // The slice begins where the previous row ended and is as long as the rise in the
            // total: with totals 1 and 3 the second row gets two lines from index 1. Comparing
            // whole lists also catches a row that made too many lines or none. The message shows
            // the text as it was parsed, since the row has no name.
            EXPECT_EQ(stored.mid(first, madeUpTo.at(index) - first), expected)
                << '"' << writtenText(line, freeText).toStdString() << '"';
            first = madeUpTo.at(index);
        }
    }

    void readAll(bool amongSimilar)
    {
        // The layout holds pairs of first column and length: 1 and 7 for the quantity, 9 and 2 for
        // the unit, 12 and 100 for the name. writtenText writes to the same columns, so a change
        // to one calls for a change to the other.
        readEach(mealMasterLines(), QStringLiteral("mealmaster"), QStringLiteral("1,7,9,2,12,100"),
                 amongSimilar);
        // This call has to come second, because the expected names in the free text rows count on
        // ingredients the Meal-Master rows have already made.
        readEach(freeTextLines(), QStringLiteral("nowyourecooking"),
                 QStringLiteral("1,nonnum,,space,,100"), amongSimilar);
    }
};

TEST_F(IngredientLinesTable, ReadIntoTheShippedCatalogue)
{
    // With false the first list of each row applies, so names such as olive oil are expected in
    // the spelling of the line that first made them.
    readAll(false);
}

// A name is its own ingredient, not one of the catalogue that begins or ends with it; a
// catalogue ingredient is found by its plural or a close spelling of its whole name.
TEST_F(IngredientLinesTable, ReadAmongSimilarNames)
{
    // Names that begin or end with a name the lines use, then names the lines give by a
    // plural or a close spelling, their plural after a bar.
    const QStringList similar{
        "Buttermilk",     "Peanut Butter", "Olive Oil",      "Sesame Oil",
        "Garlic Powder",  "Garlic Salt",   "Onion Powder",   "Sweet Onion|sweet onions",
        "Milk Chocolate", "Coconut Milk",  "Chocolate Milk", "Vanilla Yogurt",
        "Brown Sugar",    "Sour Cream"};
    // Worcestershire and Mozzarella have no plural and are to be reached by close spelling:
    // "worchestershire" and "mozarella" must find them. The closeness is to the whole name, so
    // "worcestershire sauce" still has to become an ingredient of its own.
    const QStringList named{"Egg|eggs",
                            "Tomato|tomatoes",
                            "Potato|potatoes",
                            "Strawberry|strawberries",
                            "Green Onion|green onions",
                            "Worcestershire",
                            "Mozzarella"};
    // The part before the bar is the name and the part after it the plural. Without a bar the
    // plural is an empty string. The soundex code is worked out here because the row is inserted
    // by plain SQL.
    for (const QString& ingredient : similar + named) {
        const QString name = ingredient.section(QLatin1Char('|'), 0, 0);
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO ingredients (name, plural, soundex) VALUES (?, ?, ?)"),
            {name, ingredient.section(QLatin1Char('|'), 1), TW3Lib::basServer::SoundexCode(name)}));
    }
    // The new ingredients were written straight to the table, so the caches have to be loaded
    // again before the first line is parsed; otherwise the lookup could miss them and the rows
    // would be read as in the other test.
    ASSERT_TRUE(ImpExp::ImportCaches::load());
    readAll(true);
    // Each short name is an ingredient of its own, made once.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name IN ('Butter', "
                                   "'Milk', 'Oil', 'Garlic', 'Onion', 'Vanilla')")),
              6);
}

} // namespace
