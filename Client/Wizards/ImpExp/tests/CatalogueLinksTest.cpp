/*
 * Checks which ingredient of the shipped catalogue a Meal-Master ingredient line is linked to, and
 * where the words left out of the link end up. Tables of lines are laid out in fixed columns,
 * parsed one by one into a single recipe and saved in a batch; the tests then read the stored rows
 * back by SQL and compare them by position. The parser takes its recipe and format from the shared
 * import state, which has to be set before parsing and released before the recipe is destroyed.
 * The look-alike test asks the matcher directly and stores nothing.
 */
#include "ImportBatch.h"
#include "ImportFixture.h"
#include "IngredientLineParser.h"
#include "Recipe.h"
#include "RecipeItems.h"

#include <QHash>

// Ingredient lines as Meal-Master files write them, each with the ingredient of the shipped
// catalogue a cook expects it to link to, or none where no ingredient of the catalogue is that
// food.
namespace {

// One ingredient line in its parts, with the expected link. The pointers refer to string literals,
// so rows can be copied into other lists freely.
struct CatalogueLine
{
    // At most seven characters, as in "1-1 1/2", which fills the field exactly; a longer one would
    // push the unit and the name out of their columns.
    const char* quantity; // columns 1-7
    // At most two characters, for the same reason as the quantity.
    const char* unit;     // columns 9-10
    const char* name;     // from column 12
    // Compared letter for letter with the name in the ingredients table, so capitals count: "Lemon
    // juice", not "Lemon Juice".
    const char* links;    // the catalogue ingredient, "" for none
};

// Gives the same list on each call, so an index taken from one call fits the positions gathered
// with another.
const QList<CatalogueLine>& catalogueLines()
{
    // Rows can be added anywhere, as the test pairs lines and results by their index in this list
    // and holds no position of its own.
    static const QList<CatalogueLine> lines{
        // Names as they stand, in either number, and by an alias.
        {"1-2", "tb", "Margarine", "Margarine"},
        {"1", "tb", "Lemon Juice", "Lemon juice"},
        {"2", "ts", "Soy Sauce", "Soy sauce"},
        {"1", "ds", "White Pepper", "White pepper"},
        {"3", "", "Eggs", "Egg"},
        {"2", "", "large eggs", "Egg"},
        {"1", "ts", "Tomato paste", "Tomato paste"},
        {"1", "c", "Chicken stock", "Chicken stock"},
        {"150", "g", "sugar", "Sugar"},
        {"200", "ml", "milk", "Milk"},
        {"1", "c", "Whole milk", "Milk"},
        {"1", "c", "Buttermilk", "Buttermilk"},
        {"1", "c", "Heavy cream", "Heavy cream"},
        {"1", "c", "Coconut milk", "Coconut milk"},
        {"1", "c", "Vanilla ice cream", "Vanilla ice cream"},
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
        {"1", "", "Lemon; juice of", "Lemon juice"},
        {"1", "c", "Walnuts, chopped", "Walnuts"},
        {"1", "c", "shortening; softened, at room temperature", "Shortening"},
        {"1/2", "c", "Mayonnaise or salad dressing", "Mayonnaise"},
        // Names written the other way round.
        {"1 1/3", "oz", "Cheese, monterey jack", "Monterey Jack cheese"},
        {"3/16", "c", "Flour, all purpose", "Flour"},
        {"1/3", "tb", "Oil, vegetable", "Vegetable oil"},
        {"", "pn", "Cinnamon, ground", "Cinnamon"},
        {"", "pn", "Cloves, ground", "Ground cloves"},
        // Preparation words before the name, pieces and notes around it.
        {"1-1 1/2", "c", "Sliced Mushrooms", "Mushroom"},
        {"1/2-1", "c", "Blanched Whole Almonds", "Blanched almonds"},
        {"1", "pk", "(4-oz) blanched whole almonds", "Blanched almonds"},
        {"1", "lb", "Pitted dates", "Date"},
        {"1 1/2", "lb", "Lean thinly sliced bacon cut into thirds", "Bacon"},
        {"1", "c", "Dairy sour cream", "Sour cream"},
        {"1/2", "c", "Finely chopped stuffed green olives", "Green olives"},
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
        {"1", "tb", "Grated fresh ginger", "Fresh ginger"},
        {"1/2", "ts", "Dried oregano", "Dried oregano"},
        {"1", "c", "Shredded cheddar cheese", "Cheddar cheese"},
        {"10", "oz", "Frozen peas, thawed", "Frozen peas"},
        {"1", "c", "Walnut pieces", "Walnuts"},
        // A state the text gives picks the catalogue's ingredient in that state; a name that
        // adds a state the text does not give is another food.
        {"1", "tb", "Chopped fresh thyme", "Fresh thyme"},
        {"1/2", "ts", "Tarragon", "Dried tarragon"},
        // Close spellings.
        {"2", "c", "Tomatos", "Tomato"},
        {"1", "c", "Mozarella cheese, grated", "Mozzarella cheese"},
        {"1", "ts", "Worchestershire sauce", "Worcestershire sauce"},
        {"1", "c", "Zuchini, sliced", "Zucchini"},
        // Names that begin or end with another name of the catalogue, or sound like one: their
        // own ingredient, or none where the catalogue has none.
        {"2", "", "Chiles, calif.; roast & peel", "Chili pepper"},
        {"1 1/2", "tb", "Anchovy paste", "Anchovy paste"},
        {"250", "g", "brown flour", "Whole wheat flour"},
        {"1", "", "Egg yolk", "Egg yolk"},
        {"1", "cn", "Tomato soup", "Tomato soup"},
        {"1", "c", "Buttermilk baking mix", "Biscuit mix"},
        {"1/4", "c", "Peanut oil", "Peanut oil"},
        {"1", "c", "Cream of mushroom soup", "Cream of mushroom soup"},
        {"1/4", "c", "Milk chocolate, chopped", "Milk chocolate"},
        {"1", "cn", "Evaporated milk", "Evaporated milk"},
        {"1", "c", "Wild rice", "Wild rice"},
        {"1", "c", "Corn syrup", "Corn syrup"},
        {"1/4", "c", "Cornmeal", "Cornmeal"},
        {"1", "c", "Pearl onions", "Pearl onion"},
        {"1", "c", "Bread crumbs", "Bread crumbs"},
        {"1", "ts", "Garlic powder", "Garlic powder"},
        {"1/2", "c", "Beef broth", "Beef broth"},
        {"2", "c", "Apple juice", "Apple juice"},
        {"1", "ts", "Grated lemon peel", "Lemon zest"},
        {"1", "c", "ingredient1", ""},
    };
    return lines;
}

// Texts one letter from a catalogue name that are other words: no close spelling of it.
const QList<std::pair<const char*, const char*>>& lookAlikes()
{
    // First the text to look up, then the catalogue name it must not be linked to. The second is a
    // key into the fixture's catalogue and needs the table's exact spelling.
    static const QList<std::pair<const char*, const char*>> texts{
        {"chiles", "Chives"},     {"pears", "Peas"},      {"mice", "Rice"},
        {"beer", "Beet"},         {"beets", "Beer"},      {"cord", "Corn"},
        {"butter", "Buttermilk"}, {"milk", "Buttermilk"}, {"cream", "Cream cheese"},
        {"egg", "Eggplant"},      {"eggs", "Eggplant"}};
    return texts;
}

// Lays a line out so that the column layout given to the parser fits it: 7 characters, a space, 2
// characters and a space make 11, so the name starts in column 12. With "1", "c" and "Milk" the
// result is six spaces, "1 c", two spaces and "Milk".
QString mealMasterLine(const CatalogueLine& line)
{
    // Justifying pads short texts but does not cut long ones, so the table has to keep to the
    // field widths.
    return QString::fromUtf8(line.quantity).rightJustified(7) + QLatin1Char(' ') +
           QString::fromUtf8(line.unit).leftJustified(2) + QLatin1Char(' ') +
           QString::fromUtf8(line.name);
}

// The shipped database and its catalogue.
class CatalogueLinksTest : public ImportFixture
{
protected:
    // The expected names are those of the shipped ingredients table, so the tests cannot run on
    // another kind of user database.
    CatalogueLinksTest() : ImportFixture(SessionFixture::UserDatabase::Shipped) {}

    void SetUp() override
    {
        // The base class goes first, so that the query below has a session to read from.
        ImportFixture::SetUp();
        ImpExp::ImportDatabase::forEachRow(
            QStringLiteral("SELECT id, name FROM ingredients"), {},
            [this](const KvADO::Fields& row) {
                // Keyed by name: if two ingredients had the same name, the later row would replace
                // the earlier, and the earlier id would then read as no ingredient.
                m_catalogue.insert(ImpExp::ImportDatabase::text(row, QStringLiteral("name")),
                                   ImpExp::ImportDatabase::integer(row, QStringLiteral("id")));
            });
        // With an empty catalogue each id would read as "none", and the tests would fail far from
        // the cause.
        ASSERT_FALSE(m_catalogue.isEmpty());
    }

    // The catalogue ingredient an id is, "" for none.
    QString catalogueName(qint32 id) const { return m_catalogue.key(id, QString()); }

    // Reads each line by itself into a recipe of that name, as a Meal-Master file's section
    // of one line; the position of the first recipe line each made.
    QList<qint32> readInto(const QString& name, const QList<CatalogueLine>& lines)
    {
        // The created item is owned here; the cast gives null when the application returns
        // something other than a recipe.
        std::unique_ptr<TW3Lib::Recipe> recipe(qobject_cast<TW3Lib::Recipe*>(
            m_session.application().CreateItem(TW3Lib::twItemType::Recipe)));
        // An empty list stands for failure, here and at the end; the callers notice it by
        // comparing sizes.
        if (!recipe)
            return {};
        recipe->setName(name);
        recipe->setCategoryID(ImpExp::ImportedRecipesCategoryId);
        // The parser has no recipe argument and adds its lines to the one named here, in the
        // format set next to it.
        ImpExp::state().CurrentRecipe = recipe.get();
        ImpExp::state().CurrentFormat = QStringLiteral("mealmaster");
        ImpExp::ImportBatch batch(ImpExp::ImportDatabase::database());
        QList<qint32> firstLines;
        for (const CatalogueLine& line : lines) {
            // Taken before parsing, because one text line may become several recipe lines. If the
            // first text made two, the second would start at position 3.
            firstLines.append(recipe->Items()->Count() + 1);
            // Declared inside the loop, so that each line is parsed with an empty recipe text of
            // its own.
            QString recipeText;
            // The layout is pairs of start column and width: quantity 1 and 7, unit 9 and 2, name
            // 12 and 100, matching what mealMasterLine writes.
            ImpExp::IngredientLineParser::parse(mealMasterLine(line), QStringLiteral("crlf"),
                                                QStringLiteral("1,7,9,2,12,100"), QString(),
                                                recipeText);
        }
        // The order matters: the batch is committed only when Save returned 0, since && skips the
        // commit after a failed save.
        const bool stored = recipe->Save() == 0 && batch.commit();
        // The state holds a plain pointer, which would dangle once the recipe is destroyed at the
        // end of this method.
        ImpExp::state().CurrentRecipe = nullptr;
        return stored ? firstLines : QList<qint32>();
    }

    // Ingredient name to id, filled in SetUp. Searching by name is case-sensitive; catalogueName
    // searches it the other way, from id to name.
    QHash<QString, qint32> m_catalogue;
};

// Puts the whole table into one recipe, then finds each line's stored row through the position
// readInto noted for it.
TEST_F(CatalogueLinksTest, MealMasterLinesLinkToTheRightCatalogueIngredientOrToNone)
{
    // The query below finds the recipe by this name, so the two texts have to agree and no other
    // recipe may bear the name.
    const QList<qint32> firstLines = readInto(QStringLiteral("Catalogue lines"), catalogueLines());
    ASSERT_EQ(firstLines.size(), catalogueLines().size());
    QList<qint32> linked;
    // Rows come in counter order, so the entry at index n - 1 belongs to recipe line n. A row
    // without an ingredient gives 0 instead of null, which catalogueName turns into the empty name
    // the table uses for "none".
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT COALESCE(i.ing_id, 0) AS ing FROM recipes_items i JOIN recipes r "
                       "ON r.id = i.recipe_id WHERE r.name = 'Catalogue lines' ORDER BY i.counter"),
        {}, [&linked](const KvADO::Fields& row) {
            linked.append(ImpExp::ImportDatabase::integer(row, QStringLiteral("ing")));
        });
    for (qsizetype index = 0; index < catalogueLines().size(); ++index) {
        const CatalogueLine& line = catalogueLines().at(index);
        const qint32 first = firstLines.at(index);
        // Stops before the list is read past its end when fewer rows were stored than positions
        // noted.
        ASSERT_LE(first, linked.size()) << line.name;
        // Positions count from 1 and the list from 0. Only the first recipe line of each text line
        // is compared.
        EXPECT_EQ(catalogueName(linked.at(first - 1)), QString::fromUtf8(line.links))
            << '"' << mealMasterLine(line).toStdString() << '"';
    }
}

// The words a link leaves out of a line's name stay with the line: a preparation the shipped
// database knows as the line's preparation, other words in its notes; a name written the other
// way round leaves none.
TEST_F(CatalogueLinksTest, WordsLeftOutOfTheNameGoToThePreparationOrTheNotes)
{
    // Each line and what it stores: "ingredient|notes|preparation".
    const QList<std::pair<CatalogueLine, const char*>> noted{
        {{"1", "ts", "Finely chopped fresh parsley", "Parsley"}, "Parsley||finely chopped"},
        {{"1 1/2", "lb", "Lean thinly sliced bacon cut into thirds", "Bacon"},
         "Bacon|Lean thinly sliced cut into thirds|"},
        {{"1", "", "Bunch fresh cilantro, chopped", "Cilantro"}, "Cilantro||chopped"},
        {{"2", "", "Chiles, calif.; roast & peel", "Chili pepper"},
         "Chili pepper|calif.\r\nroast & peel|"},
        {{"1/3", "tb", "Oil, vegetable", "Vegetable oil"}, "Vegetable oil||"},
        {{"1", "c", "Cheese, cheddar; shredded", "Cheddar cheese"}, "Cheddar cheese||shredded"},
    };
    // readInto takes plain lines, so the expected texts are split off; the order is kept for the
    // comparison by index.
    QList<CatalogueLine> lines;
    for (const auto& [line, stored] : noted)
        lines.append(line);
    ASSERT_EQ(readInto(QStringLiteral("Notes"), lines).size(), lines.size());
    const QStringList stored = linesOf(QStringLiteral("Notes"));
    QStringList preparations;
    // The left join keeps rows that have no preparation, as an empty text. An inner join would
    // drop them and shift the later preparations onto the wrong lines.
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT COALESCE(p.name, '') AS name FROM recipes_items i "
                       "JOIN recipes r ON r.id = i.recipe_id "
                       "LEFT JOIN preparation p ON p.id = i.prep_id "
                       "WHERE r.name = 'Notes' ORDER BY i.counter"),
        {}, [&preparations](const KvADO::Fields& row) {
            preparations.append(ImpExp::ImportDatabase::text(row, QStringLiteral("name")));
        });
    // Here each text line has to make exactly one recipe line, otherwise the three lists would not
    // match by index.
    ASSERT_EQ(stored.size(), noted.size());
    ASSERT_EQ(preparations.size(), noted.size());
    for (qsizetype index = 0; index < stored.size(); ++index) {
        // The first three fields of a stored line are skipped and the rest, ingredient and notes,
        // is kept. For the parsley line that is "Parsley|", and adding a bar and the preparation
        // gives "Parsley||finely chopped".
        EXPECT_EQ(stored.at(index).section(QLatin1Char('|'), 3) + QLatin1Char('|') +
                      preparations.at(index),
                  QString::fromUtf8(noted.at(index).second));
    }
}

// Asks the matcher for the id alone, without a recipe or the parser, so a failure here points to
// the matching of names.
TEST_F(CatalogueLinksTest, LookAlikeNamesAreNeverLinked)
{
    for (const auto& [text, other] : lookAlikes()) {
        qint32 action = 0;
        const qint32 found =
            ImpExp::LookupMatcher::matchIngredient(QString::fromUtf8(text), action);
        // Another ingredient or none would both pass; just the named one is ruled out. A name the
        // catalogue lacks would give 0 here, so the pair would no longer test its look-alike.
        EXPECT_NE(found, m_catalogue.value(QString::fromUtf8(other))) << text;
    }
}

} // namespace
