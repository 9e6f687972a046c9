/*
 * Tests how search criteria become a SQL statement with bound parameters, by running the built
 * statement on a database that holds five sample recipes. statement() makes an empty builder that
 * gets its texts by id from the language library, the tests add conditions, any-of groups, list
 * rows or a date range, and found() runs the result and returns the names. Names are compared in
 * the statement's own order, so an expected list checks the sorting as well as the matching.
 */
#include "RecipeSearchStatement.h"
#include "RecipePanelFixture.h"

#include <Database.h>
#include <Field.h>
#include <Fields.h>
#include <Helper.h>
#include <Namespace.h>
#include <Recordset.h>

#include <functional>
#include <memory>

namespace {

class RecipeSearchStatementTest : public RecipePanelTest
{
protected:
    void SetUp() override
    {
        RecipePanelTest::SetUp();
        // The path comes from the PANTRIO_PROGRAM_DIR environment variable, which must be set
        // before the tests run; without it the path is just /PantrioUS.dll.
        m_texts.setDLLName(qEnvironmentVariable("PANTRIO_PROGRAM_DIR") +
                           QStringLiteral("/PantrioUS.dll"));
        // The names contain %, _ and *, and one author has an apostrophe, so that unescaped text
        // would change the result. The two rye breads share rating 3 and differ only slightly in
        // calories (250 and 260) and date, which lets the number and date test separate them.
        const struct
        {
            const char* name;
            const char* author;
            int rating;
            double calories;
            const char* created;
        } samples[] = {
            {"Lentil soup", "Ann", 4, 320, "2026-03-01 10:00:00"},
            {"Apple pie", "Bo's kitchen", 5, 410, "2026-03-05 10:00:00"},
            {"100% rye bread", "Ann", 3, 250, "2026-04-01 10:00:00"},
            {"Rye_bread", "Cy", 3, 260, "2026-04-02 10:00:00"},
            {"Pie*crust", "Cy", 2, 500, "2026-04-03 10:00:00"},
        };
        for (const auto& sample : samples)
            execute(QStringLiteral("INSERT INTO recipes (name, contrib_by, rating, calories, "
                                   "\"type\", create_date) VALUES (?, ?, ?, ?, 1, ?)"),
                    {QString::fromUtf8(sample.name), QString::fromUtf8(sample.author),
                     sample.rating, sample.calories, QString::fromUtf8(sample.created)});
    }

    RecipeSearchStatement statement()
    {
        // The lookup captures the fixture, so a builder must not outlive the test that made it.
        return RecipeSearchStatement([this](int id) { return m_texts.Translate(id); });
    }

    // The names the statement finds, in its order.
    QStringList found(const RecipeSearchStatement& built)
    {
        // A statement that fails to open gives the list "<failed>" and not an empty one, so a
        // broken statement cannot pass where no match is expected.
        std::unique_ptr<KvADO::Recordset> rows(application().Session()->Database()->OpenRecordset(
            built.sql(), built.parameters(), true));
        QStringList names;
        if (!rows)
            return {QStringLiteral("<failed>")};
        for (; !rows->isEOF(); rows->MoveNext())
            names << rows->Fields()->Item(QStringLiteral("Name"))->Value().toString();
        return names;
    }

    Resource::Helper m_texts;
};

// Ids of the conditions as the builder takes them. The two ingredient ids go to addRows as a pair,
// whether there is one row or more.
constexpr int kNameWhole = 40001;
constexpr int kNameBegins = 40002;
constexpr int kNameContains = 40003;
constexpr int kNameEnds = 40004;
constexpr int kAuthorContains = 40053;
constexpr int kRating = 40058;
constexpr int kCalories = 40033;
constexpr int kIngredientRow = 40019;
constexpr int kIngredientOneRow = 40017;

} // namespace

TEST_F(RecipeSearchStatementTest, TypedTextIsBoundAndMatchedLiterally)
{
    // The rows also show that outer spaces are dropped ("  lentil " finds Lentil soup) and that
    // case does not matter ("apple PIE" finds Apple pie).
    const struct
    {
        int condition;
        QString typed;
        QStringList expected;
    } cases[] = {
        {kNameContains, QStringLiteral("pie"), {"Apple pie", "Pie*crust"}},
        {kNameBegins, QStringLiteral("  lentil "), {"Lentil soup"}},
        {kNameEnds, QStringLiteral("bread"), {"100% rye bread", "Rye_bread"}},
        {kNameWhole, QStringLiteral("apple PIE"), {"Apple pie"}},
        // What would be wildcards or quotes in the statement text stays the user's text.
        {kNameContains, QStringLiteral("%"), {"100% rye bread"}},
        {kNameContains, QStringLiteral("_"), {"Rye_bread"}},
        {kNameContains, QStringLiteral("*"), {"Pie*crust"}},
        {kNameContains, QStringLiteral("\\"), {}},
        {kAuthorContains, QStringLiteral("bo's"), {"Apple pie"}},
        {kNameWhole, QStringLiteral("x' OR '1'='1"), {}},
        {kNameContains, QStringLiteral("') OR 1=1 --"), {}},
    };
    for (const auto& c : cases) {
        RecipeSearchStatement built = statement();
        built.addCondition(c.condition, {c.typed});
        // Bound text must not appear in the statement itself. One-character inputs are left out of
        // this check, since a sign such as % or * can occur in the SQL for other reasons.
        if (c.typed.trimmed().size() > 1) {
            EXPECT_FALSE(built.sql().contains(c.typed.trimmed())) << built.sql().toStdString();
        }
        EXPECT_EQ(found(built), c.expected) << c.typed.toStdString();
    }
}

TEST_F(RecipeSearchStatementTest, NumbersOperatorsAndDatesAreBound)
{
    RecipeSearchStatement built = statement();
    // The date range lets in Apple pie (March 5) and 100% rye bread (April 1, 10:00), while
    // Rye_bread falls on April 2. Of the two left, the calorie limit of 255.5 keeps the bread with
    // 250 and drops the pie with 410.
    built.addCondition(kRating, {3});
    built.addCondition(kCalories, {RecipeSearchStatement::operatorSymbol(5), 255.5});
    built.addDateRange(QStringLiteral("create_date"), QDateTime(QDate(2026, 3, 2), QTime(0, 0)),
                       QDateTime(QDate(2026, 4, 1), QTime(23, 59, 59)));
    EXPECT_EQ(found(built), QStringList{"100% rye bread"});
    // Four values are bound: the rating, the calorie limit and both ends of the date range. The
    // operator symbol is not among them, as it becomes part of the statement.
    EXPECT_EQ(built.parameters().size(), 4);
    EXPECT_TRUE(built.sql().endsWith(QLatin1String("ORDER BY name")));
}

TEST_F(RecipeSearchStatementTest, AnyFieldJoinsConditionsWithoutTouchingTheTypedText)
{
    RecipeSearchStatement built = statement();
    // The typed AND and the open bracket must stay plain text: no name or author contains the
    // whole phrase, and a statement broken by the bracket would give "<failed>" and not an empty
    // list.
    built.addAnyOf({kNameContains, kAuthorContains}, {QStringLiteral("ann AND (x")});
    EXPECT_EQ(found(built), QStringList{});
    RecipeSearchStatement byAuthor = statement();
    byAuthor.addAnyOf({kNameContains, kAuthorContains}, {QStringLiteral("cy")});
    // "cy" is found in the author alone, so these two rows prove that one matching field is
    // enough.
    EXPECT_EQ(found(byAuthor), QStringList({"Pie*crust", "Rye_bread"}));
}

TEST_F(RecipeSearchStatementTest, ListRowsAreGroupedWithTheirConnectors)
{
    const qint32 lentils = newIngredient(QStringLiteral("lentils"));
    const qint32 apples = newIngredient(QStringLiteral("apple's"));
    // Links an ingredient to a recipe found by name. The ingredient is bound first because its
    // placeholder stands in the SELECT list, ahead of the name. A misspelt recipe name would
    // insert no row and still succeed.
    const auto use = [this](const char* recipe, qint32 ingredient) {
        execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, ing_id) SELECT id, ? FROM "
                               "recipes WHERE name = ?"),
                {ingredient, QString::fromUtf8(recipe)});
    };
    use("Lentil soup", lentils);
    use("Apple pie", apples);
    use("Pie*crust", apples);
    use("Pie*crust", lentils);

    RecipeSearchStatement one = statement();
    one.addRows(kIngredientOneRow, kIngredientRow, {{{QStringLiteral("apple's")}, QString()}});
    EXPECT_EQ(found(one), QStringList({"Apple pie", "Pie*crust"}));

    const struct
    {
        QString connector;
        QStringList expected;
    } cases[] = {{QStringLiteral("AND"), {"Pie*crust"}},
                 {QStringLiteral("OR"), {"Apple pie", "Lentil soup", "Pie*crust"}}};
    for (const auto& c : cases) {
        RecipeSearchStatement both = statement();
        // A row's connector joins it to the next row, so the last row has none. With AND only
        // Pie*crust is left, since it alone uses both ingredients, and it does so on two separate
        // lines; the condition therefore has to hold for the recipe, not for a single line.
        both.addRows(
            kIngredientOneRow, kIngredientRow,
            {{{QStringLiteral("lentils")}, c.connector}, {{QStringLiteral("apple's")}, {}}});
        EXPECT_EQ(found(both), c.expected) << c.connector.toStdString();
    }
}

TEST_F(RecipeSearchStatementTest, TextInAPlaceForWordsIsRefused)
{
    // One builder takes all the refused calls, so the isEmpty check at the end shows that a call
    // that throws leaves no half-added condition behind.
    RecipeSearchStatement built = statement();
    EXPECT_THROW(built.addCondition(kRating, {QStringLiteral("1 OR 1=1")}), std::invalid_argument);
    EXPECT_THROW(built.addCondition(kCalories, {QStringLiteral("; DROP"), 1}),
                 std::invalid_argument);
    EXPECT_THROW(built.addDateRange(QStringLiteral("name"), {}, {}), std::invalid_argument);
    // A condition called without the value it needs is refused too.
    EXPECT_THROW(built.addCondition(kRating, {}), std::invalid_argument);
    EXPECT_TRUE(built.isEmpty());
}
