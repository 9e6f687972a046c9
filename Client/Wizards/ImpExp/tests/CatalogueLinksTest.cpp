#include "ImportBatch.h"
#include "ImportFixture.h"
#include "IngredientLineParser.h"
#include "Quantities.h"
#include "Recipe.h"
#include "RecipeItems.h"

#include <QHash>

// Ingredient lines as Meal-Master files write them, each with the catalogue ingredient a cook
// expects it to link to, or none where no ingredient of the catalogue is that food.
namespace {

// A catalogue row: name, plural and aliases ("Name|plural|alias;alias"), written as the
// catalogue writes them, look-alike names among them.
const QStringList& catalogueRows()
{
    static const QStringList rows{
        "Flour|Flour|all-purpose flour;plain flour;white flour",
        "Egg|Eggs|large egg;large eggs",
        "Milk|Milk|whole milk",
        "Butter|Butter|salted butter;unsalted butter",
        "Buttermilk|Buttermilk|",
        "Peanut butter|Peanut butter|creamy peanut butter",
        "Coconut milk|Coconut milk|",
        "Cream|Cream|heavy cream;whipping cream;heavy whipping cream",
        "Cream cheese|Cream cheese|neufchatel cheese",
        "Ice cream|Ice cream|vanilla ice cream",
        "Sour cream|Sour cream|",
        "Eggplant|Eggplants|aubergine",
        "Sugar|Sugar|granulated sugar;white sugar",
        "Brown sugar|Brown sugar|light brown sugar;dark brown sugar",
        "Powdered sugar|Powdered sugar|confectioners' sugar;icing sugar",
        "Salt|Salt|table salt",
        "Black pepper|Black pepper|pepper;ground black pepper",
        "White pepper|White pepper|",
        "Cayenne pepper|Cayenne pepper|cayenne;ground red pepper",
        "Onion|Onions|yellow onion",
        "Green onion|Green onions|scallion;scallions",
        "Garlic|Garlic|garlic clove;garlic cloves",
        "Tomato|Tomatoes|",
        "Tomato paste|Tomato paste|",
        "Tomato sauce|Tomato sauce|",
        "Potato|Potatoes|",
        "Sweet potato|Sweet potatoes|yam",
        "Carrot|Carrots|",
        "Celery|Celery|",
        "Mushroom|Mushrooms|button mushrooms",
        "Green pepper|Green peppers|green bell pepper",
        "Chives|Chives|",
        "Green chile|Green chiles|",
        "Peas|Peas|green peas",
        "Pear|Pears|",
        "Rice|Rice|white rice;long grain rice",
        "Beet|Beets|",
        "Beer|Beer|",
        "Corn|Corn|sweet corn;whole kernel corn",
        "Cornstarch|Cornstarch|corn starch",
        "Parsley|Parsley|",
        "Tarragon|Tarragon|",
        "Basil|Basil|",
        "Oregano|Oregano|",
        "Cinnamon|Cinnamon|ground cinnamon",
        "Cloves|Cloves|ground cloves",
        "Nutmeg|Nutmeg|",
        "Ground cumin|Ground cumin|",
        "Paprika|Paprika|",
        "Chili powder|Chili powder|",
        "Ginger|Ginger|gingerroot",
        "Ground ginger|Ground ginger|",
        "Almond|Almonds|",
        "Walnut|Walnuts|",
        "Pecan|Pecans|",
        "Date|Dates|",
        "Raisin|Raisins|",
        "Coconut|Coconut|flaked coconut;shredded coconut",
        "Apple|Apples|",
        "Banana|Bananas|",
        "Strawberry|Strawberries|",
        "Lemon|Lemons|",
        "Lemon juice|Lemon juice|",
        "Olive|Olives|black olives;ripe olives",
        "Green olive|Green olives|stuffed olives",
        "Anchovy|Anchovies|anchovy fillets",
        "Bacon|Bacon|",
        "Ground beef|Ground beef|hamburger",
        "Chicken breast|Chicken breasts|",
        "Chicken broth|Chicken broth|chicken stock",
        "Olive oil|Olive oil|extra virgin olive oil",
        "Vegetable oil|Vegetable oil|salad oil;cooking oil",
        "Margarine|Margarine|",
        "Shortening|Shortening|vegetable shortening",
        "Baking soda|Baking soda|bicarbonate of soda",
        "Baking powder|Baking powder|",
        "Vanilla extract|Vanilla extract|vanilla",
        "Almond extract|Almond extract|",
        "Soy sauce|Soy sauce|",
        "Worcestershire sauce|Worcestershire sauce|worcestershire",
        "Mayonnaise|Mayonnaise|mayo",
        "Mustard|Mustard|yellow mustard",
        "Dijon mustard|Dijon mustard|",
        "Vinegar|Vinegar|white vinegar",
        "Red wine vinegar|Red wine vinegar|",
        "Water|Water|",
        "Honey|Honey|",
        "Yeast|Yeast|active dry yeast;dry yeast",
        "Oats|Oats|rolled oats;oatmeal",
        "Chocolate chips|Chocolate chips|semisweet chocolate chips",
        "Cheddar cheese|Cheddar cheese|sharp cheddar",
        "Monterey Jack cheese|Monterey Jack cheese|monterey jack",
        "Parmesan cheese|Parmesan cheese|parmesan",
        "Mozzarella cheese|Mozzarella cheese|mozzarella",
        "Bread|Bread|",
        "French bread|French bread|baguette",
        "Spinach|Spinach|",
        "Cabbage|Cabbage|",
        "Zucchini|Zucchini|",
        "Cucumber|Cucumbers|",
    };
    return rows;
}

struct CatalogueLine
{
    const char* quantity; // columns 1-7
    const char* unit;     // columns 9-10
    const char* name;     // from column 12
    const char* links;    // the catalogue ingredient, "" for none
};

const QList<CatalogueLine>& catalogueLines()
{
    static const QList<CatalogueLine> lines{
        // Names as they stand, in either number, and by an alias.
        {"1-2", "tb", "Margarine", "Margarine"},
        {"1/2", "ts", "Tarragon", "Tarragon"},
        {"1", "tb", "Lemon Juice", "Lemon juice"},
        {"2", "ts", "Soy Sauce", "Soy sauce"},
        {"1", "ds", "White Pepper", "White pepper"},
        {"3", "", "Eggs", "Egg"},
        {"2", "", "large eggs", "Egg"},
        {"1", "ts", "Tomato paste", "Tomato paste"},
        {"1", "c", "Chicken stock", "Chicken broth"},
        {"150", "g", "sugar", "Sugar"},
        {"200", "ml", "milk", "Milk"},
        {"1", "c", "Whole milk", "Milk"},
        {"1", "c", "Buttermilk", "Buttermilk"},
        {"1", "c", "Heavy cream", "Cream"},
        {"1", "c", "Coconut milk", "Coconut milk"},
        {"1", "c", "Vanilla ice cream", "Ice cream"},
        {"1", "", "Eggplant, peeled and cubed", "Eggplant"},
        {"3/4", "c", "granulated sugar", "Sugar"},
        {"1", "c", "brown sugar", "Brown sugar"},
        {"1", "c", "Confectioners' sugar", "Powdered sugar"},
        {"2", "c", "all-purpose flour", "Flour"},
        {"1", "c", "peanut butter", "Peanut butter"},
        {"1", "ts", "vanilla extract", "Vanilla extract"},
        {"1", "ts", "Vanilla", "Vanilla extract"},
        {"1/4", "ts", "Pepper", "Black pepper"},
        {"3", "", "Scallions", "Green onion"},
        {"1", "ts", "Ground cinnamon", "Cinnamon"},
        {"1/2", "ts", "Ground ginger", "Ground ginger"},
        {"1", "pk", "Active dry yeast", "Yeast"},
        {"1/2", "c", "Parmesan", "Parmesan cheese"},
        {"1", "c", "Long grain rice", "Rice"},
        {"1", "cn", "Whole kernel corn, drained", "Corn"},
        // Preparations after a comma or semicolon, and notes.
        {"1", "sm", "Onion, Chopped", "Onion"},
        {"2", "tb", "Cream Cheese, Optional *", "Cream cheese"},
        {"1/2", "c", "Butter (or margarine), softened", "Butter"},
        {"2.5", "g", "butter; molten", "Butter"},
        {"1", "c", "Milk, scalded", "Milk"},
        {"2", "", "Eggs, beaten", "Egg"},
        {"1", "", "Eggs; separated", "Egg"},
        {"1 1/3", "sm", "Tomatoes; peeled", "Tomato"},
        {"2", "", "Carrots, peeled and sliced", "Carrot"},
        {"2", "ts", "Lemon juice (or red wine vinegar)", "Lemon juice"},
        {"1", "", "Lemon; juice of", "Lemon"},
        {"1", "c", "Walnuts, chopped", "Walnut"},
        {"1", "c", "shortening; softened, at room temperature", "Shortening"},
        {"1/2", "c", "Mayonnaise or salad dressing", "Mayonnaise"},
        // Names written the other way round.
        {"1 1/3", "oz", "Cheese, monterey jack", "Monterey Jack cheese"},
        {"3/16", "c", "Flour, all purpose", "Flour"},
        {"1/3", "tb", "Oil, vegetable", "Vegetable oil"},
        {"", "pn", "Cinnamon, ground", "Cinnamon"},
        {"", "pn", "Cloves, ground", "Cloves"},
        // Preparation words before the name, pieces and notes around it.
        {"1-1 1/2", "c", "Sliced Mushrooms", "Mushroom"},
        {"1/2-1", "c", "Blanched Whole Almonds", "Almond"},
        {"1", "pk", "(4-oz) blanched whole almonds", "Almond"},
        {"1", "lb", "Pitted dates", "Date"},
        {"1 1/2", "lb", "Lean thinly sliced bacon cut into thirds", "Bacon"},
        {"1", "c", "Dairy sour cream", "Sour cream"},
        {"1/2", "c", "Finely chopped stuffed green olives", "Green olive"},
        {"1/2", "ts", "Grated onion", "Onion"},
        {"1/2", "c", "Chopped onion", "Onion"},
        {"1", "ts", "Finely chopped fresh parsley", "Parsley"},
        {"1/4", "ts", "Freshly ground black pepper", "Black pepper"},
        {"2", "md", "Cloves garlic, finely chopped", "Garlic"},
        {"1/3", "", "Garlic clove", "Garlic"},
        {"8-10", "", "slices French bread, 1/2-inch thick", "French bread"},
        {"6", "c", "cooking apple", "Apple"},
        {"2", "c", "Cooked rice", "Rice"},
        {"1", "c", "Boiling water", "Water"},
        {"1/2", "c", "Cold butter, cut into pieces", "Butter"},
        {"2", "tb", "Chopped chives", "Chives"},
        {"1", "tb", "Grated fresh ginger", "Ginger"},
        {"1/2", "ts", "Dried oregano", "Oregano"},
        {"1", "c", "Shredded cheddar cheese", "Cheddar cheese"},
        {"10", "oz", "Frozen peas, thawed", "Peas"},
        {"1", "c", "Walnut pieces", "Walnut"},
        // A name that holds the text, adding only words that describe the food.
        {"1", "ts", "Cumin", "Ground cumin"},
        // Close spellings.
        {"2", "c", "Tomatos", "Tomato"},
        {"1", "c", "Mozarella cheese, grated", "Mozzarella cheese"},
        {"1", "ts", "Worchestershire sauce", "Worcestershire sauce"},
        {"1", "c", "Zuchini, sliced", "Zucchini"},
        // Another food, though its name begins, ends or sounds like a catalogue name: a new
        // ingredient of its own.
        {"2", "", "Chiles, calif.; roast & peel", ""},
        {"1 1/2", "tb", "Anchovy paste", ""},
        {"250", "g", "brown flour", ""},
        {"1", "", "Egg yolk", ""},
        {"1", "cn", "Tomato soup", ""},
        {"1", "c", "Buttermilk baking mix", ""},
        {"1/4", "c", "Peanut oil", ""},
        {"1", "c", "Cream of mushroom soup", ""},
        {"1/4", "c", "Milk chocolate, chopped", ""},
        {"1", "cn", "Evaporated milk", ""},
        {"1", "c", "Wild rice", ""},
        {"1", "c", "Corn syrup", ""},
        {"1/4", "c", "Cornmeal", ""},
        {"1", "c", "Pearl onions", ""},
        {"1", "c", "Bread crumbs", ""},
        {"1", "ts", "Garlic powder", ""},
        {"1/2", "c", "Beef broth", ""},
        {"2", "c", "Apple juice", ""},
        {"1", "ts", "Grated lemon peel", ""},
        {"1", "c", "ingredient1", ""},
    };
    return lines;
}

// Texts one letter from a catalogue name that are other words: no close spelling of it.
const QList<std::pair<const char*, const char*>>& lookAlikes()
{
    static const QList<std::pair<const char*, const char*>> texts{
        {"chiles", "Chives"},     {"pears", "Peas"},      {"mice", "Rice"},
        {"beer", "Beet"},         {"beets", "Beer"},      {"cord", "Corn"},
        {"butter", "Buttermilk"}, {"milk", "Buttermilk"}, {"cream", "Ice cream"},
        {"egg", "Eggplant"},      {"eggs", "Eggplant"}};
    return texts;
}

QString mealMasterLine(const CatalogueLine& line)
{
    return QString::fromUtf8(line.quantity).rightJustified(7) + QLatin1Char(' ') +
           QString::fromUtf8(line.unit).leftJustified(2) + QLatin1Char(' ') +
           QString::fromUtf8(line.name);
}

class CatalogueLinksTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("DELETE FROM ingredients_importaliases"), {}));
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(QStringLiteral("DELETE FROM ingredients"), {}));
        for (const QString& row : catalogueRows())
            addRow(row.split(QLatin1Char('|')));
        ASSERT_TRUE(ImpExp::ImportCaches::load());
        ImpExp::LookupMatcher::reset();
    }

    void addRow(const QStringList& columns)
    {
        const QString& name = columns.at(0);
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO ingredients (name, plural, soundex) VALUES (?, ?, ?)"),
            {name, columns.at(1), TW3Lib::basServer::SoundexCode(name)}));
        const qint32 id = count(QStringLiteral("SELECT MAX(id) FROM ingredients"));
        m_catalogue.insert(name, id);
        for (const QString& alias : columns.at(2).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            ASSERT_TRUE(ImpExp::ImportDatabase::execute(
                QStringLiteral("INSERT INTO ingredients_importaliases (ing_id, import_aliases, "
                               "action, learned_yn) VALUES (?, ?, 0, 0)"),
                {id, alias}));
        }
    }

    // The catalogue ingredient an id is, "" for none.
    QString catalogueName(qint32 id) const { return m_catalogue.key(id, QString()); }

    QHash<QString, qint32> m_catalogue;
};

TEST_F(CatalogueLinksTest, MealMasterLinesLinkToTheRightCatalogueIngredientOrToNone)
{
    std::unique_ptr<TW3Lib::Recipe> recipe(qobject_cast<TW3Lib::Recipe*>(
        m_session.application().CreateItem(TW3Lib::twItemType::Recipe)));
    ASSERT_TRUE(recipe);
    recipe->setName(QStringLiteral("Catalogue lines"));
    recipe->setCategoryID(ImpExp::ImportedRecipesCategoryId);
    ImpExp::state().CurrentRecipe = recipe.get();
    ImpExp::state().CurrentFormat = QStringLiteral("mealmaster");
    ImpExp::ImportBatch batch(ImpExp::ImportDatabase::database());
    QList<qint32> firstLines;
    for (const CatalogueLine& line : catalogueLines()) {
        firstLines.append(recipe->Items()->Count() + 1);
        QString recipeText;
        ImpExp::IngredientLineParser::parse(mealMasterLine(line), QStringLiteral("crlf"),
                                            QStringLiteral("1,7,9,2,12,100"), QString(),
                                            recipeText);
    }
    ASSERT_EQ(recipe->Save(), 0);
    ASSERT_TRUE(batch.commit());
    QList<qint32> linked;
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT COALESCE(ing_id, 0) AS ing FROM recipes_items WHERE recipe_id = ? "
                       "ORDER BY counter"),
        {recipe->ID()}, [&linked](const KvADO::Fields& row) {
            linked.append(ImpExp::ImportDatabase::integer(row, QStringLiteral("ing")));
        });
    for (qsizetype index = 0; index < catalogueLines().size(); ++index) {
        const CatalogueLine& line = catalogueLines().at(index);
        const qint32 first = firstLines.at(index);
        ASSERT_LE(first, linked.size()) << line.name;
        EXPECT_EQ(catalogueName(linked.at(first - 1)), QString::fromUtf8(line.links))
            << '"' << mealMasterLine(line).toStdString() << '"';
    }
}

// The words a link leaves out of a line's name stay with the line, in its notes; a name
// written the other way round leaves none.
TEST_F(CatalogueLinksTest, WordsLeftOutOfTheNameGoToTheNotes)
{
    const struct
    {
        CatalogueLine line;
        const char* stored;
    } lines[] = {
        {{"1", "ts", "Finely chopped fresh parsley", ""}, "Parsley|Finely chopped fresh"},
        {{"1 1/2", "lb", "Lean thinly sliced bacon cut into thirds", ""},
         "Bacon|Lean thinly sliced cut into thirds"},
        {{"2", "md", "Cloves garlic, finely chopped", ""}, "Garlic|Cloves\r\nfinely chopped"},
        {{"2", "", "Chiles, calif.; roast & peel", ""}, "Chiles|calif.\r\nroast & peel"},
        {{"1/3", "tb", "Oil, vegetable", ""}, "Vegetable oil|"},
        {{"1", "c", "Cheese, cheddar; shredded", ""}, "Cheddar cheese|shredded"},
    };
    addRow({QStringLiteral("Chiles"), QStringLiteral("Chiles"), QString()});
    ASSERT_TRUE(ImpExp::ImportCaches::load());
    std::unique_ptr<TW3Lib::Recipe> recipe(qobject_cast<TW3Lib::Recipe*>(
        m_session.application().CreateItem(TW3Lib::twItemType::Recipe)));
    ASSERT_TRUE(recipe);
    recipe->setName(QStringLiteral("Notes"));
    recipe->setCategoryID(ImpExp::ImportedRecipesCategoryId);
    ImpExp::state().CurrentRecipe = recipe.get();
    ImpExp::state().CurrentFormat = QStringLiteral("mealmaster");
    ImpExp::ImportBatch batch(ImpExp::ImportDatabase::database());
    for (const auto& [line, stored] : lines) {
        QString recipeText;
        ImpExp::IngredientLineParser::parse(mealMasterLine(line), QStringLiteral("crlf"),
                                            QStringLiteral("1,7,9,2,12,100"), QString(),
                                            recipeText);
    }
    ASSERT_EQ(recipe->Save(), 0);
    ASSERT_TRUE(batch.commit());
    const QStringList stored = linesOf(QStringLiteral("Notes"));
    ASSERT_EQ(stored.size(), std::size(lines));
    for (qsizetype index = 0; index < stored.size(); ++index) {
        EXPECT_EQ(stored.at(index).section(QLatin1Char('|'), 3),
                  QString::fromUtf8(lines[index].stored));
    }
}

TEST_F(CatalogueLinksTest, LookAlikeNamesAreNeverLinked)
{
    for (const auto& [text, other] : lookAlikes()) {
        qint32 action = 0;
        const qint32 found =
            ImpExp::LookupMatcher::matchIngredient(QString::fromUtf8(text), action);
        EXPECT_NE(found, m_catalogue.value(QString::fromUtf8(other))) << text;
    }
}

} // namespace
