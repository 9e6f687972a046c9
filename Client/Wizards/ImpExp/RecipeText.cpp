/*
 * Turns stored recipes into exchange text, web pages or picture bytes. For the documents,
 * contentsOf reads the database in batches into one RecipeContent per recipe: the heads first,
 * because they create the entries, then the ingredient lines and steps, which are added only to
 * entries that exist. The text and page builders work from that content alone. An empty name
 * stands for a recipe that was not found and gives an empty document. Pictures take another way,
 * through the application's recipe object.
 */
#include "RecipeText.h"

#include "Application.h"
#include "ExchangeLine.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "Recipe.h"
#include "twEnums.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace ImpExp {

namespace {

// What both kinds of document are built from. A default one has an empty name, which the builders
// take as "no such recipe".
struct RecipeContent
{
    QString name;
    // Pairs in a list rather than a map, because the order in which they are added is the order in
    // which they are written.
    QList<QPair<QString, QString>> labels;
    QStringList ingredients;
    QStringList steps;
    // Runs parallel to `steps`: entry n is the kind of step n, so the two must be appended
    // together.
    QList<qint32> stepKinds;
    QString notes;
};

constexpr qsizetype unitWidth = ExchangeLine::UnitWidth;

// Gives one ingredient row as a line of the exchange text, or an empty string when there is
// nothing to write, which the caller leaves out. A heading "Filling" becomes "-----Filling-----".
QString ingredientLine(const KvADO::Fields& row)
{
    const QString item = ImportDatabase::text(row, QStringLiteral("item"));
    // A heading framed by dashes reads back as a heading, not as a line of text.
    if (ImportDatabase::integer(row, QStringLiteral("kind")) == TW3Lib::twRecipeHeader)
        return item.trimmed().isEmpty() ? QString()
                                        : QStringLiteral("-----") + item + QStringLiteral("-----");
    const QString quantity = ImportDatabase::text(row, QStringLiteral("qty"));
    QString unit = ImportDatabase::text(row, QStringLiteral("unit"));
    // A long unit name would push the text out of its column: its abbreviation reads back too.
    const QString abbreviation = ImportDatabase::text(row, QStringLiteral("abbr"));
    // The abbreviation is used only if it exists and fits itself. Were the column 8 wide,
    // "tablespoon" with 10 characters would give way to "tbsp"; without an abbreviation the long
    // name stays.
    if (unit.size() > unitWidth && !abbreviation.isEmpty() && abbreviation.size() <= unitWidth)
        unit = abbreviation;
    // Fixed columns: quantity, unit, then the text, its preparation and its notes, as the
    // exchange import reads them.
    const bool text = ImportDatabase::integer(row, QStringLiteral("kind")) == TW3Lib::twRecipeText;
    const QString line = ExchangeLine::written(text, quantity, unit, item,
                                               ImportDatabase::text(row, QStringLiteral("prep")),
                                               ImportDatabase::text(row, QStringLiteral("notes")));
    // Only the test trims the line. The line itself keeps its leading spaces, since they hold the
    // columns in place.
    return line.trimmed().isEmpty() ? QString() : line;
}

// Ids bound to one statement: many recipes are read a batch to a statement, never one each.
constexpr qsizetype RecipesPerStatement = 500;

// Placeholders for an IN list: 3 gives "?,?,?". The count must match the number of ids bound, and
// 0 would leave the brackets empty, which contentsOf avoids by returning early for an empty list.
QString idMarks(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(u',');
}

// Reads the whole table once per request, because a recipe keeps its extra categories as a
// comma-separated list of ids that the query does not join.
QHash<qint64, QString> categoryNames()
{
    QHash<qint64, QString> names;
    ImportDatabase::forEachRow(QStringLiteral("SELECT id, name FROM categories"), {},
                               [&names](const KvADO::Fields& row) {
                                   names.insert(ImportDatabase::integer(row, QStringLiteral("id")),
                                                ImportDatabase::text(row, QStringLiteral("name")));
                               });
    return names;
}

void readHeads(const QVariantList& ids, const QHash<qint64, QString>& categoryNames,
               QHash<qint64, RecipeContent>& contents)
{
    // The lookups are joined with LEFT JOIN so that a recipe without a glass, a wine or any other
    // of them still gives a row.
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT r.id AS id, r.name AS name, r.source AS source, "
                       "r.serves AS serves, r.yield AS yield, r.prep_time AS prep, "
                       "c.name AS category, r.categories AS extra, r.contrib_by AS author, "
                       "r.notes AS notes, gl.name AS glass, mt.name AS mealtype, "
                       "co.name AS course, cu.name AS cuisine, w.name AS wine FROM recipes r "
                       "LEFT JOIN categories c ON c.id = r.category_id "
                       "LEFT JOIN glasses gl ON gl.id = r.glass_id "
                       "LEFT JOIN meal_types mt ON mt.id = r.mealtype_id "
                       "LEFT JOIN courses co ON co.id = r.course_id "
                       "LEFT JOIN cuisine cu ON cu.id = r.cuisine_id "
                       "LEFT JOIN wines w ON w.id = r.wine_id WHERE r.id IN (") +
            idMarks(ids.size()) + QLatin1Char(')'),
        ids, [&](const KvADO::Fields& row) {
            // Creates the entry, so only ids found in the table get one. The reading of lines and
            // steps depends on that.
            RecipeContent& content = contents[ImportDatabase::integer(row, QStringLiteral("id"))];
            content.name = ImportDatabase::text(row, QStringLiteral("name"));
            // The text fields are written even when empty: their label is then found where
            // the head writes it, not in a note or a step that happens to hold the word.
            const auto label = [&](const char* title, const char* column, bool always = false) {
                const QString value = ImportDatabase::text(row, QString::fromLatin1(column));
                // Optional fields are left out when empty or "0". Those marked `always` keep even
                // a 0 here, which the web page filters out later.
                if (always || (!value.isEmpty() && value != QLatin1String("0")))
                    content.labels.append({QString::fromLatin1(title), value});
            };
            label("Author", "author", true);
            label("Source", "source", true);
            label("Servings", "serves", true);
            label("Yield", "yield", true);
            label("Preparation", "prep", true);
            label("Glass", "glass");
            label("Meal type", "mealtype");
            label("Course", "course");
            label("Cuisine", "cuisine");
            label("Wine", "wine");
            // With the main category "Soups" and extra ids "4,9" that name "Soups" and "Vegan",
            // the first is skipped as equal to the main one and the result is "Soups, Vegan". An
            // id without a name adds nothing.
            QString categories = ImportDatabase::text(row, QStringLiteral("category"));
            content.notes = ImportDatabase::text(row, QStringLiteral("notes"));
            // The extra categories follow the main one, as the import files them.
            for (const QString& id :
                 ImportDatabase::text(row, QStringLiteral("extra")).split(QLatin1Char(','))) {
                const QString name = categoryNames.value(id.trimmed().toLongLong());
                if (!name.isEmpty() && name != categories)
                    categories += QStringLiteral(", ") + name;
            }
            if (!categories.isEmpty())
                content.labels.append({QStringLiteral("Categories"), categories});
        });
}

// Must run after readHeads for the same ids. It looks entries up with find instead of creating
// them, so rows of a missing recipe cannot produce an entry without a name.
void readLinesAndSteps(const QVariantList& ids, QHash<qint64, RecipeContent>& contents)
{
    // The text of a line is the ingredient's name, failing that the sub-recipe's, failing that the
    // free text in `header`. Sorting by counter keeps the recipe's order, and the id settles equal
    // counters.
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT i.recipe_id AS recipe_id, i.\"type\" AS kind, i.qty AS qty, "
                       "u.name AS unit, u.abbr AS abbr, i.notes AS notes, "
                       "COALESCE(g.name, s.name, i.header) AS item, p.name AS prep "
                       "FROM recipes_items i LEFT JOIN units u ON u.id = i.unit_id "
                       "LEFT JOIN ingredients g ON g.id = i.ing_id "
                       "LEFT JOIN recipes s ON s.id = i.rcp_id "
                       "LEFT JOIN preparation p ON p.id = i.prep_id "
                       "WHERE i.recipe_id IN (") +
            idMarks(ids.size()) + QStringLiteral(") ORDER BY i.recipe_id, i.counter, i.id"),
        ids, [&contents](const KvADO::Fields& row) {
            const QString line = ingredientLine(row);
            const auto content =
                contents.find(ImportDatabase::integer(row, QStringLiteral("recipe_id")));
            if (!line.isEmpty() && content != contents.end())
                content->ingredients.append(line);
        });
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT recipe_id, \"type\" AS kind, \"text\" AS step FROM "
                       "recipes_procedures WHERE recipe_id IN (") +
            idMarks(ids.size()) + QStringLiteral(") ORDER BY recipe_id, counter, id"),
        ids, [&contents](const KvADO::Fields& row) {
            const auto content =
                contents.find(ImportDatabase::integer(row, QStringLiteral("recipe_id")));
            if (content == contents.end())
                return;
            // Both lists grow in the same call, headings included, which keeps their indexes in
            // step.
            content->steps.append(ImportDatabase::text(row, QStringLiteral("step")));
            content->stepKinds.append(
                static_cast<qint32>(ImportDatabase::integer(row, QStringLiteral("kind"))));
        });
}

// The recipes' contents by id, in a few statements for each batch of ids.
QHash<qint64, RecipeContent> contentsOf(const QList<qint64>& recipeIds)
{
    QHash<qint64, RecipeContent> contents;
    if (recipeIds.isEmpty())
        return contents;
    const QHash<qint64, QString> categories = categoryNames();
    // For 1200 ids the batches hold 500, 500 and 200. Each takes one statement for the heads, one
    // for the lines and one for the steps, so with the category names ten statements are run.
    for (qsizetype first = 0; first < recipeIds.size(); first += RecipesPerStatement) {
        QVariantList ids;
        for (qsizetype index = first;
             index < std::min(recipeIds.size(), first + RecipesPerStatement); ++index)
            ids.append(recipeIds.at(index));
        readHeads(ids, categories, contents);
        readLinesAndSteps(ids, contents);
    }
    return contents;
}

// An id that was not found gives a default content, whose empty name the callers test for.
RecipeContent contentOf(qint64 recipeId)
{
    return contentsOf({recipeId}).value(recipeId);
}

// Builds the exchange text in the order head, ingredients, directions, notes, with the frame lines
// at both ends.
QString recipeText(const RecipeContent& content)
{
    if (content.name.isEmpty())
        return {};
    QStringList lines{QStringLiteral("@@@@@ Recipe Exchange Format 1"),
                      QStringLiteral("Name: ") + content.name};
    for (const auto& [label, value] : content.labels)
        lines.append(label + QStringLiteral(": ") + value);
    lines << QString() << QStringLiteral("Ingredients:") << content.ingredients << QString()
          << QStringLiteral("Directions:");
    // Headings framed by dashes between the numbered steps, each step on one line.
    int number = 0;
    // Only real steps raise the number: a heading "Dough", "Mix", a heading "Filling" and "Stir"
    // give "-----Dough-----", "1. Mix", "-----Filling-----" and "2. Stir".
    for (qsizetype step = 0; step < content.steps.size(); ++step) {
        const QString& text = content.steps.at(step);
        // For a step the number is filled in first and the text last, so a "%1" inside the text is
        // not taken for a placeholder.
        if (content.stepKinds.value(step) == TW3Lib::twRecipeHeader)
            lines << QStringLiteral("-----") + text + QStringLiteral("-----");
        else
            lines << QStringLiteral("%1. %2").arg(++number).arg(ExchangeLine::escaped(text));
        lines << QString();
    }
    // Always there: it is where the directions end when the file is read back.
    lines << QStringLiteral("Notes:");
    if (!content.notes.isEmpty())
        lines << content.notes;
    // The empty last entry makes the joined text end with a line break after the closing frame.
    lines << QString() << QStringLiteral("@@@@@") << QString();
    return lines.join(QStringLiteral("\r\n"));
}

// Writes only what goes inside the body element, so it serves both the full page and webPageBody.
// It does not check for an empty name; its callers do.
QString recipePageBody(const RecipeContent& content)
{
    // Line breaks of the text stay line breaks on the page.
    const auto html = [](const QString& text) {
        // Escaping comes first, or the added <br> tags would be escaped as well. Turning "\r\n"
        // into "\n" before that step gives one <br> per line break instead of a stray "\r" before
        // it: "a<b\r\nc" becomes "a&lt;b<br>\nc".
        QString escaped = text.toHtmlEscaped();
        return escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    };
    QString page = QStringLiteral("<h1>") + html(content.name) + QStringLiteral("</h1>\n");
    // The page shows what the recipe has: no empty field, no servings of 0.
    for (const auto& [label, value] : content.labels) {
        // Label and value are filled in by one call, so a "%2" within a label or value is left
        // alone.
        if (!value.isEmpty() && value != QLatin1String("0"))
            page += QStringLiteral("<p><b>%1:</b> %2</p>\n").arg(html(label), html(value));
    }
    page += QStringLiteral("<h2>Ingredients</h2>\n<ul>\n");
    for (const QString& line : content.ingredients) {
        // A heading line of the text ("-----Filling-----") shows as its words.
        QString shown = line.simplified();
        // simplified() has already closed up the column spaces. "-----Filling-----" has 17
        // characters, so 17 - 10 = 7 are taken from position 5, which leaves "Filling".
        if (shown.startsWith(QLatin1String("-----")) && shown.endsWith(QLatin1String("-----")))
            shown = shown.mid(5, shown.size() - 10);
        page += QStringLiteral("<li>") + html(shown) + QStringLiteral("</li>\n");
    }
    page += QStringLiteral("</ul>\n<h2>Directions</h2>\n<ol>\n");
    // The ordered list numbers its items itself, so no number is written into the step.
    for (const QString& step : content.steps)
        page += QStringLiteral("<li>") + html(step) + QStringLiteral("</li>\n");
    page += QStringLiteral("</ol>\n");
    if (!content.notes.isEmpty())
        page +=
            QStringLiteral("<h2>Notes</h2>\n<p>") + html(content.notes) + QStringLiteral("</p>\n");
    return page;
}

// The title is escaped without the <br> step, since tags have no effect inside a title. The page
// declares utf-8, so whoever saves the string has to encode it that way.
QString recipeWebPage(const RecipeContent& content)
{
    if (content.name.isEmpty())
        return {};
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
           content.name.toHtmlEscaped() + QStringLiteral("</title></head><body>\n") +
           recipePageBody(content) + QStringLiteral("</body></html>");
}

} // namespace

QString RecipeText::asText(qint64 recipeId)
{
    return recipeText(contentOf(recipeId));
}

QString RecipeText::asWebPage(qint64 recipeId)
{
    return recipeWebPage(contentOf(recipeId));
}

// Gives one entry per id in the order asked for, with an empty string for a recipe not found, so
// callers can match documents to ids by index.
QStringList RecipeText::asFiles(const QList<qint64>& recipeIds, bool webPages)
{
    const QHash<qint64, RecipeContent> contents = contentsOf(recipeIds);
    QStringList files;
    for (const qint64 id : recipeIds) {
        const RecipeContent content = contents.value(id);
        files.append(webPages ? recipeWebPage(content) : recipeText(content));
    }
    return files;
}

QString RecipeText::webPageBody(qint64 recipeId)
{
    // The name is tested here because recipePageBody would otherwise return an empty heading and
    // empty lists for a missing recipe.
    const RecipeContent content = contentOf(recipeId);
    return content.name.isEmpty() ? QString() : recipePageBody(content);
}

// Returns the picture encoded in the image format named by `format`. The result is empty when
// there is no application, the item is no recipe, it has no picture, or Qt cannot write that
// format.
QByteArray RecipeText::picture(qint64 recipeId, const char* format)
{
    TW3Lib::Application* application = state().Application;
    if (!application)
        return {};
    // The item is owned here and deleted on every way out, so nothing may keep a pointer to it;
    // the image is held by value.
    std::unique_ptr<QObject> item(
        application->GetItem(TW3Lib::twItemType::Recipe, qint32(recipeId)));
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(item.get());
    const QImage image = recipe ? recipe->Picture() : QImage();
    // Written in memory: no temporary file another program could plant or read.
    QByteArray file;
    // The buffer writes straight into `file`, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&file);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format))
        return {};
    return file;
}

} // namespace ImpExp
