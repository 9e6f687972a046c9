/*
 * Checks the plain text page and the web page made of one stored recipe, down to blanks, line ends
 * and markup. The first test needs no database and pins the padding, centring and wrapping
 * helpers. The others share a fixture that writes a pie and its sub-recipe into the import
 * database and keeps their ids, which the tests hand to the two renderers. Edition, a shared
 * setting, and the quantity system must be set before rendering, since the expected footer and
 * quantities depend on them.
 */
#include "RecipeDocuments.h"
#include "ExportCharacters.h"
#include "ExportTemplate.h"
#include "ImportFixture.h"
#include "ImportState.h"
#include "Options.h"

namespace {

using ImpExp::ExportTemplate;

// The expected line end of the text page. Splitting on it leaves bare lines that can be compared
// whole.
const QString kCrLf = QStringLiteral("\r\n");

// Runs an INSERT, then asks SQLite for the id it gave. That id belongs to the connection, so both
// calls must use the same one with no other insert between them. A failed insert is recorded but
// does not stop the helper, and the id returned is then not that of a new row.
qint64 documentRowId(const QString& statement, const QVariantList& values)
{
    EXPECT_TRUE(ImpExp::ImportDatabase::execute(statement, values)) << statement.toStdString();
    return ImpExp::ImportDatabase::scalar(QStringLiteral("SELECT last_insert_rowid()"), {})
        .toLongLong();
}

TEST(ExportTemplateTest, ColumnsAndWrappingFollowTheTemplateRules)
{
    // Padding fixes the width both ways: two characters in a width of 5 get three blanks, while
    // six characters in a width of 4 lose the last two.
    EXPECT_EQ(ExportTemplate::PadRight(QStringLiteral("ab"), 5), QStringLiteral("ab   "));
    EXPECT_EQ(ExportTemplate::PadRight(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(ExportTemplate::PadLeft(QStringLiteral("ab"), 5), QStringLiteral("   ab"));
    // A text of exactly the width stays as it is. A longer one loses its right end here too,
    // although the blanks would go on the left.
    EXPECT_EQ(ExportTemplate::PadLeft(QStringLiteral("abcd"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(ExportTemplate::PadLeft(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    // The outer blanks go first, leaving 4 characters, and (10 - 4) / 2 = 3 blanks go in front. No
    // blanks are added behind.
    EXPECT_EQ(ExportTemplate::CenterText(QStringLiteral("  Soup "), 10), QStringLiteral("   Soup"));
    // Wider than the room: the trimmed text, not moved.
    EXPECT_EQ(ExportTemplate::CenterText(QStringLiteral(" Minestrone "), 4),
              QStringLiteral("Minestrone"));
    // An empty text still yields one line end, not an empty result.
    EXPECT_EQ(ExportTemplate::WrapText(QString(), 7), kCrLf);
    // "one two" is exactly 7 characters, so a line may fill the width. The last line is ended as
    // well.
    EXPECT_EQ(ExportTemplate::WrapText(QStringLiteral("one two three"), 7),
              QStringLiteral("one two") + kCrLf + QStringLiteral("three") + kCrLf);
    // A word longer than the width is cut; no line is wider than the width.
    const QString wrapped = ExportTemplate::WrapText(QString(20, u'x') + QStringLiteral(" end"), 8);
    // The text ends in a line end, so the split would give an empty last part; skipping it leaves
    // the real lines.
    for (const QString& line : wrapped.split(kCrLf, Qt::SkipEmptyParts))
        EXPECT_LE(line.size(), 8) << wrapped.toStdString();
    // Cutting 20 letters at 8 leaves 4, and 4 + 1 + 3 is again 8, so "end" may share the last line
    // or stand alone. The check accepts both.
    EXPECT_TRUE(wrapped.endsWith(QStringLiteral("end") + kCrLf));
    EXPECT_EQ(ExportTemplate::NzText(QVariant()), QString());
    EXPECT_EQ(ExportTemplate::NzText(4), QStringLiteral("4"));
    // Control characters 0x01 and 0x1B and the noncharacter U+FFFE are dropped, while tab,
    // carriage return and line feed stay.
    EXPECT_EQ(
        ImpExp::ExportCharacters::printable(QStringLiteral("a\x01\tb\r\nc\x1b") + QChar(0xFFFE)),
        QStringLiteral("a\tb\r\nc"));
}

// A pie with a line of each kind, its pastry as a sub-recipe, further categories and notes.
class RecipeDocumentsTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        const auto category = [](const char* name) {
            return documentRowId(QStringLiteral("INSERT INTO categories (name) VALUES (?)"),
                                 {QLatin1String(name)});
        };
        const qint64 main = category("Desserts");
        // The further categories are kept in one text column as ids joined by commas. Their order
        // shows on the page: Soups beside the main category, Quick and Cheap on the next line.
        const QString extra = QStringLiteral("%1,%2,%3")
                                  .arg(category("Soups"))
                                  .arg(category("Quick"))
                                  .arg(category("Cheap"));
        // Inserted before the pie's lines because one of them holds its id. It has no lines, steps
        // or comments, which the web page test relies on.
        m_pastry = documentRowId(QStringLiteral("INSERT INTO recipes (name, serves) VALUES "
                                                "('Short pastry', 1)"),
                                 {});
        m_pie = documentRowId(
            QStringLiteral("INSERT INTO recipes (name, serves, contrib_by, prep_time, "
                           "category_id, categories, notes, comments) VALUES ('Apple pie', 6, "
                           "'Ann', '1 hour', ?, ?, 'Serve warm.', 'Quick weekday breakfast.')"),
            {main, extra});
        // Name, abbreviation and plural all differ, so the "cup" expected beside a quantity of 2
        // can only be the abbreviation.
        const qint64 cup = documentRowId(
            QStringLiteral("INSERT INTO units (name, abbr, plural) VALUES ('cupful', 'cup', "
                           "'cups')"),
            {});
        const qint64 flour =
            documentRowId(QStringLiteral("INSERT INTO ingredients (name) VALUES ('flour')"), {});
        const qint64 sifted =
            documentRowId(QStringLiteral("INSERT INTO preparation (name) VALUES ('sifted')"), {});
        // Adds a line to the pie, so m_pie must be set before it is called. References a line does
        // not use are passed as 0, not as null.
        const auto line = [this](int counter, int kind, const QVariant& ingredient,
                                 const QVariant& recipe, const QString& quantity,
                                 const QVariant& unit, const QVariant& preparation,
                                 const QString& header) {
            documentRowId(
                QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", "
                               "ing_id, rcp_id, qty, unit_id, prep_id, header) VALUES "
                               "(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {m_pie, counter, kind, ingredient, recipe, quantity, unit, preparation, header});
        };
        // The second argument is the kind: 1 an ingredient, 2 a sub-recipe, 3 a heading, 4 a note.
        // The first is the line's place in the recipe.
        line(1, 1, flour, 0, QStringLiteral("2"), cup, sifted, QString());
        line(2, 3, 0, 0, QString(), 0, 0, QStringLiteral("Sauce"));
        line(3, 4, 0, 0, QString(), 0, 0,
             QStringLiteral("Keep the butter cold while the oven heats up"));
        line(4, 2, 0, m_pastry, QStringLiteral("1.5"), 0, 0, QString());
        documentRowId(QStringLiteral("INSERT INTO recipes_procedures (recipe_id, counter, "
                                     "\"text\") VALUES (?, 1, 'Mix.'), (?, 2, 'Bake.')"),
                      {m_pie, m_pie});
        // Set anew before each test, since the web page test switches to another edition midway.
        ImpExp::state().Edition = 4;
        // Quantities as kitchen fractions, as a cook in US measures sees them.
        m_session.application().Options()->setQuantitySystem(3);
    }

    qint64 m_pie = 0;
    qint64 m_pastry = 0;
};

TEST_F(RecipeDocumentsTest, TheTextPageHasTheTemplatesColumnsAndTheSubRecipeAfterIt)
{
    const QString text = ImpExp::RecipeDocuments::RecipeToText(m_pie);
    ASSERT_FALSE(text.isEmpty());
    // Matching whole lines makes the leading blanks count: "Apple pie" has 9 characters, so (78 -
    // 9) / 2 gives 34 blanks in whole numbers.
    const QStringList lines = text.split(kCrLf);
    // The name centred on the page.
    EXPECT_TRUE(lines.contains(QString((78 - 9) / 2, u' ') + QStringLiteral("Apple pie")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Recipe By     : Ann")));
    // Main category in a 33-character column with the first further one; then 15 blanks and
    // two more, each in its column.
    EXPECT_TRUE(text.contains(QStringLiteral("Desserts") + QString(25, u' ') +
                              QStringLiteral("Soups") + kCrLf + QString(15, u' ') +
                              QStringLiteral(" Quick") + QString(27, u' ') +
                              QStringLiteral(" Cheap")))
        << text.toStdString();
    // The quantity ends at character 8 and the text starts after 24: 7 + 1 + 2 + 3 + 11 = 24. The
    // sub-recipe's line below adds up alike, 3 + 5 + 16.
    EXPECT_TRUE(lines.contains(QString(7, u' ') + QStringLiteral("2  cup") + QString(11, u' ') +
                               QStringLiteral("flour -- sifted")))
        << text.toStdString();
    // The heading is stored as "Sauce" and printed in capitals.
    EXPECT_TRUE(lines.contains(QString(24, u' ') + QStringLiteral("----- SAUCE -----")));
    // A note in a 33-character column indented by 24 blanks.
    EXPECT_TRUE(
        lines.contains(QString(24, u' ') + QStringLiteral("Keep the butter cold while the")));
    // The first line of the note has 30 characters; " oven" would make it 35, over the 33 allowed.
    EXPECT_TRUE(lines.contains(QString(24, u' ') + QStringLiteral("oven heats up")));
    // The quantity as the recipe editor shows it.
    EXPECT_TRUE(lines.contains(QString(3, u' ') + QStringLiteral("1 1/2") + QString(16, u' ') +
                               QStringLiteral("Short pastry")))
        << lines.filter(QStringLiteral("Short pastry")).join(u'|').toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("1. Mix.") + kCrLf + kCrLf + QStringLiteral("2. Bake.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Serve warm.") + kCrLf + kCrLf + kCrLf +
                              QStringLiteral("Quick weekday breakfast.") + kCrLf + kCrLf + kCrLf +
                              QStringLiteral("* Exported from Pantrio") + kCrLf +
                              QStringLiteral("* ")));
    // The pastry's own page follows the pie's.
    const qsizetype pastryPage =
        text.lastIndexOf(QString((78 - 12) / 2, u' ') + QStringLiteral("Short pastry") + kCrLf);
    // The title has 33 blanks before it, while the pie's own line for the pastry has 16, so the
    // search cannot take that line for the title. A missing title gives -1 and fails here.
    EXPECT_GT(pastryPage, text.indexOf(QStringLiteral("* Exported from Pantrio")));
    // Each page ends in one such footer, so counting footers counts pages.
    EXPECT_EQ(text.count(QStringLiteral("* Exported from Pantrio")), 2);

    // A pastry that holds the pie again does not expand without end.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", rcp_id) VALUES "
                       "(?, 1, 2, ?)"),
        {m_pastry, m_pie}));
    // Still two pages: the pie and its pastry, with the pie not opened a second time from inside
    // the pastry.
    EXPECT_EQ(ImpExp::RecipeDocuments::RecipeToText(m_pie).count(
                  QStringLiteral("* Exported from Pantrio")),
              2);
    // An id without a recipe gives an empty text, not a page with empty fields.
    EXPECT_TRUE(ImpExp::RecipeDocuments::RecipeToText(999999).isEmpty());
}

TEST_F(RecipeDocumentsTest, TheWebPageHasTheTemplatesRowsCommentsAndFooter)
{
    const QString page = ImpExp::RecipeDocuments::RecipeToWebPage(m_pie);
    EXPECT_TRUE(page.contains(QStringLiteral("<tr>\r\n<td colspan=\"3\"><strong>SAUCE</strong>"
                                             "</td>\r\n</tr>\r\n")))
        << page.toStdString();
    // Quantity, unit and ingredient take one cell each, with the preparation joined to the
    // ingredient. That makes the three columns the heading row above spans.
    EXPECT_TRUE(page.contains(QStringLiteral("<td align=\"right\">2</td>\r\n<td>cup</td>\r\n"
                                             "<td>flour -- sifted</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li>Mix.\r\n<li>Bake.\r\n</ul>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Quick weekday breakfast.")));
    EXPECT_TRUE(page.contains(QStringLiteral("Serve warm.")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>Ingredients</h2>")));
    // Only the start of the link is compared, so its target is left open; the next check pins the
    // text that closes the page.
    EXPECT_TRUE(page.contains(QStringLiteral("<hr noshade>\r\nWeb page generated with: <a href=")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("\">Pantrio</a><hr noshade>")))
        << page.right(200).toStdString();

    // A recipe without lines and steps shows no heading over nothing; another edition names
    // no product.
    ImpExp::state().Edition = 6;
    // The edition is read at each rendering, so changing it between two calls in one test is
    // enough.
    const QString simple = ImpExp::RecipeDocuments::RecipeToWebPage(m_pastry);
    EXPECT_FALSE(simple.contains(QStringLiteral("<h2>Ingredients</h2>"))) << simple.toStdString();
    EXPECT_FALSE(simple.contains(QStringLiteral("<h2>Directions</h2>")));
    EXPECT_FALSE(simple.contains(QStringLiteral("<h2>Comments</h2>")));
    EXPECT_TRUE(simple.contains(QStringLiteral("Short pastry")));
    // With no product named, nothing at all stands between the label and the closing rule.
    EXPECT_TRUE(
        simple.endsWith(QStringLiteral("<hr noshade>\r\nWeb page generated with: <hr noshade>")));
}

} // namespace
