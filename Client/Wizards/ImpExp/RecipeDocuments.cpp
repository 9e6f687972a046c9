/*
 * Turns recipes into documents, plain text pages or web pages, by filling a template with what the
 * database holds. The template is read first, then all recipes needed are gathered into one hash
 * by id, and the pages are made from that hash without further recipe queries. Heads have to be
 * read before parts, as lines and steps are attached only to recipes already in the hash. A text
 * page is followed by the pages of its sub-recipes, so these are read as well; a web page shows a
 * sub-recipe by its name alone.
 */
#include "RecipeDocuments.h"

#include "Application.h"
#include "ExportCharacters.h"
#include "ExportEnums.h"
#include "ExportTemplate.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "Options.h"
#include "Quantities.h"
#include "Variant.h"
#include "twEnums.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace ImpExp {

namespace {

// Besides ending lines, this is searched for in wrapped notes and behind the section marks of a
// template, so it has to match the line ends that WrapText and the templates use.
const QString kDocumentLineEnd = QStringLiteral("\r\n");
constexpr int kTextPageWidth = 78;
// Serves the category column and the wrapped notes. A note starts after 24 blanks, so it reaches
// 24 + 33 = 57 characters, within the page width of 78.
constexpr int kTextColumnWidth = 33;
constexpr qsizetype kDocumentsPerStatement = 500;

// One line of a recipe's item list. The kind decides which fields count: quantity, unit and item
// for an ingredient or a sub-recipe, text for a heading or a note.
struct DocumentLine
{
    qint32 kind = 0;
    QString quantity;
    QString unit;
    QString item;
    // Followed only when above 0 and when the kind is that of a sub-recipe.
    qint64 subRecipe = 0;
    // The page builders test this id, not the name, to decide whether a preparation is written; 0
    // means none.
    qint64 preparationId = 0;
    QString preparation;
    QString text;
};

// What the pages need of one recipe. The texts have passed through ExportCharacters::printable
// when they are stored here, so the page builders only lay them out or escape them.
struct DocumentRecipe
{
    QString name;
    QString author;
    // Kept as stored; NzText makes a text of it when the page is built.
    QVariant serves;
    QString preparationTime;
    QString glass;
    QString cuisine;
    QString mealType;
    QString course;
    QString category;
    // The further categories, joined with a comma and a blank; categoryBlock splits them at the
    // comma again.
    QString categoryNames;
    QString notes;
    QString comments;
    QList<DocumentLine> lines;
    QStringList steps;
};

using DocumentRecipes = QHash<qint64, DocumentRecipe>;

// Three ids give "?,?,?". The count must be that of the values bound, and callers pass at least
// one id, since the marks stand inside IN ().
QString documentIdMarks(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(u',');
}

// An empty result means that no quantity is shown, and the page builders fill the place with
// blanks. It covers a stored Null or blank text as well as a quantity whose shown form is the
// number 0.
QString shownQuantity(const QVariant& stored)
{
    if (Vb::isNull(stored) || Vb::isEmpty(stored) || Vb::CStr(stored).trimmed().isEmpty())
        return {};
    // Without an application there are no options to ask, so the fraction system applies.
    TW3Lib::Application* application = state().Application;
    const int system = application ? application->Options()->QuantitySystem()
                                   : TW3Lib::basServer::twQuantityFraction;
    // As the recipe editor shows it: "1 1/2" in the fraction system.
    const QString shown = Vb::CStr(TW3Lib::basServer::FormatQuantity(stored, 2, system)).trimmed();
    return Vb::isNumeric(shown) && Vb::CDbl(shown) == 0 ? QString() : shown;
}

// Read whole, once for all recipes: a recipe keeps its further categories as a list of ids in one
// text column, which the joins of the head statement do not resolve.
QHash<qint64, QString> documentCategoryNames()
{
    QHash<qint64, QString> names;
    ImportDatabase::forEachRow(QStringLiteral("SELECT id, name FROM categories"), {},
                               [&names](const KvADO::Fields& row) {
                                   names.insert(ImportDatabase::integer(row, QStringLiteral("id")),
                                                ImportDatabase::text(row, QStringLiteral("name")));
                               });
    return names;
}

void readDocumentHeads(const QVariantList& ids, const QHash<qint64, QString>& categories,
                       DocumentRecipes& recipes)
{
    // The left joins keep a recipe that has no glass, meal type, course or cuisine; an inner join
    // would drop it from the result.
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT r.id AS id, r.name AS name, r.contrib_by AS author, "
                       "r.serves AS serves, r.prep_time AS prep, gl.name AS glass, "
                       "cu.name AS cuisine, mt.name AS mealtype, co.name AS course, "
                       "r.category_id AS category_id, r.categories AS extra, r.notes AS notes, "
                       "r.comments AS comments FROM recipes r "
                       "LEFT JOIN glasses gl ON gl.id = r.glass_id "
                       "LEFT JOIN meal_types mt ON mt.id = r.mealtype_id "
                       "LEFT JOIN courses co ON co.id = r.course_id "
                       "LEFT JOIN cuisine cu ON cu.id = r.cuisine_id WHERE r.id IN (") +
            documentIdMarks(ids.size()) + QLatin1Char(')'),
        ids, [&](const KvADO::Fields& row) {
            // The index operator creates the entry, and entries come from nowhere else. An id
            // without a row in recipes stays out of the hash and ends as an empty document.
            DocumentRecipe& recipe = recipes[ImportDatabase::integer(row, QStringLiteral("id"))];
            const auto text = [&row](const char* column) {
                return ExportCharacters::printable(
                    ImportDatabase::text(row, QString::fromLatin1(column)));
            };
            recipe.name = text("name");
            recipe.author = text("author");
            const KvADO::Field* serves = row.find(QStringLiteral("serves"));
            recipe.serves = serves ? serves->Value() : QVariant();
            recipe.preparationTime = text("prep");
            recipe.glass = text("glass");
            recipe.cuisine = text("cuisine");
            recipe.mealType = text("mealtype");
            recipe.course = text("course");
            recipe.notes = text("notes");
            recipe.comments = text("comments");
            recipe.category = ExportCharacters::printable(
                categories.value(ImportDatabase::integer(row, QStringLiteral("category_id"))));
            QStringList names;
            // Ids that name no category are dropped. From "3, 7,,9", with 9 unknown, the names of
            // 3 and 7 remain: the empty part is skipped by the split and the blank before 7 by the
            // trimming.
            for (const QString& id : text("extra").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString name = categories.value(id.trimmed().toLongLong());
                if (!name.isEmpty())
                    names.append(ExportCharacters::printable(name));
            }
            recipe.categoryNames = names.join(QStringLiteral(", "));
        });
}

// Adds the item lines and the steps to the recipes that readDocumentHeads entered. Rows are
// appended as they arrive, so the order of lines and steps rests on the ORDER BY alone, where the
// id settles equal counters.
void readDocumentParts(const QVariantList& ids, DocumentRecipes& recipes)
{
    // The item's name comes from the ingredient or, where there is none, from the sub-recipe. A
    // sub-recipe can therefore be named on a line without being read itself.
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT i.recipe_id AS recipe_id, i.\"type\" AS kind, i.qty AS qty, "
                       "u.abbr AS abbr, COALESCE(g.name, s.name) AS item, i.rcp_id AS rcp_id, "
                       "i.prep_id AS prep_id, p.name AS prep, i.header AS header "
                       "FROM recipes_items i LEFT JOIN units u ON u.id = i.unit_id "
                       "LEFT JOIN ingredients g ON g.id = i.ing_id "
                       "LEFT JOIN recipes s ON s.id = i.rcp_id "
                       "LEFT JOIN preparation p ON p.id = i.prep_id WHERE i.recipe_id IN (") +
            documentIdMarks(ids.size()) + QStringLiteral(") ORDER BY i.recipe_id, i.counter, i.id"),
        ids, [&recipes](const KvADO::Fields& row) {
            const auto recipe =
                recipes.find(ImportDatabase::integer(row, QStringLiteral("recipe_id")));
            // A row whose recipe has no head is passed over; an entry made here would be a recipe
            // without a name.
            if (recipe == recipes.end())
                return;
            const auto text = [&row](const char* column) {
                return ExportCharacters::printable(
                    ImportDatabase::text(row, QString::fromLatin1(column)));
            };
            const KvADO::Field* quantity = row.find(QStringLiteral("qty"));
            DocumentLine line;
            line.kind = ImportDatabase::integer(row, QStringLiteral("kind"));
            line.quantity = shownQuantity(quantity ? quantity->Value() : QVariant());
            line.unit = text("abbr");
            line.item = text("item");
            line.subRecipe = ImportDatabase::integer(row, QStringLiteral("rcp_id"));
            line.preparationId = ImportDatabase::integer(row, QStringLiteral("prep_id"));
            line.preparation = text("prep");
            line.text = text("header");
            recipe->lines.append(line);
        });
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT recipe_id, \"text\" AS step FROM recipes_procedures WHERE "
                       "recipe_id IN (") +
            documentIdMarks(ids.size()) + QStringLiteral(") ORDER BY recipe_id, counter, id"),
        ids, [&recipes](const KvADO::Fields& row) {
            const auto recipe =
                recipes.find(ImportDatabase::integer(row, QStringLiteral("recipe_id")));
            if (recipe != recipes.end())
                recipe->steps.append(
                    ExportCharacters::printable(ImportDatabase::text(row, QStringLiteral("step"))));
        });
}

// The recipes and, for the text pages, every sub-recipe they reach, a batch of ids to a few
// statements.
DocumentRecipes readDocumentRecipes(QList<qint64> wanted, bool withSubRecipes)
{
    DocumentRecipes recipes;
    const QHash<qint64, QString> categories = documentCategoryNames();
    QSet<qint64> asked;
    // Each round reads one level. If recipe 1 holds 2 and 3, and 2 holds 3 as well, the first
    // round reads 1, the second reads 2 and 3, and nothing is left to want.
    while (!wanted.isEmpty()) {
        QList<qint64> batch;
        for (const qint64 id : std::as_const(wanted))
            if (!asked.contains(id)) {
                // Marked as soon as an id joins a batch, so an id given twice is read once, and
                // recipes that hold each other cannot keep the loop going.
                asked.insert(id);
                batch.append(id);
            }
        wanted.clear();
        for (qsizetype first = 0; first < batch.size(); first += kDocumentsPerStatement) {
            QVariantList ids;
            for (qsizetype index = first;
                 index < std::min(batch.size(), first + kDocumentsPerStatement); ++index)
                ids.append(batch.at(index));
            readDocumentHeads(ids, categories, recipes);
            readDocumentParts(ids, recipes);
        }
        // A web page follows no sub-recipes, so the first round is enough for it.
        if (!withSubRecipes)
            break;
        for (const qint64 id : std::as_const(batch))
            for (const DocumentLine& line : recipes.value(id).lines)
                if (line.kind == TW3Lib::twRecipeRecipe && line.subRecipe > 0 &&
                    !asked.contains(line.subRecipe))
                    wanted.append(line.subRecipe);
    }
    return recipes;
}

// Sets the categories in two columns. The main category takes the left place of the first line, so
// the further ones begin on the right. Category A with the names B, C and D gives A padded to 33
// and then B on the first line, and 15 blanks, C padded to 33 and then D on the second.
QString categoryBlock(const DocumentRecipe& recipe)
{
    QString block = ExportTemplate::PadRight(recipe.category, kTextColumnWidth);
    if (!recipe.categoryNames.isEmpty()) {
        const QStringList parts = recipe.categoryNames.split(QLatin1Char(','));
        for (qsizetype part = 0; part < parts.size(); ++part) {
            if (part % 2 == 0)
                block += parts.at(part) + kDocumentLineEnd;
            else
                block += QString(15, QLatin1Char(' ')) +
                         ExportTemplate::PadRight(parts.at(part), kTextColumnWidth);
        }
    }
    return block.trimmed();
}

QString textLineEntry(const DocumentLine& line)
{
    const QString indent(24, QLatin1Char(' '));
    switch (line.kind) {
    case TW3Lib::twRecipeIngredient:
    case TW3Lib::twRecipeRecipe: {
        // The quantity stands right-aligned in 8 characters and is padded to 10; the unit takes 12
        // and two blanks. The item thus begins after 10 + 14 = 24 characters, the width of the
        // indent before headings and notes, and a missing quantity or unit leaves its width blank.
        const QString quantity = line.quantity.trimmed();
        QString entry = quantity.isEmpty()
                            ? QString(10, QLatin1Char(' '))
                            : ExportTemplate::PadRight(ExportTemplate::PadLeft(quantity, 8), 10);
        entry += line.unit.trimmed().isEmpty()
                     ? QString(14, QLatin1Char(' '))
                     : ExportTemplate::PadRight(line.unit, 12) + QStringLiteral("  ");
        entry += line.item;
        if (line.kind == TW3Lib::twRecipeIngredient && line.preparationId != 0)
            entry += QStringLiteral(" -- ") + line.preparation;
        return entry;
    }
    case TW3Lib::twRecipeHeader:
        return indent + QStringLiteral("----- ") + line.text.toUpper() + QStringLiteral(" -----");
    case TW3Lib::twRecipeText: {
        QString note = ExportTemplate::WrapText(line.text, kTextColumnWidth);
        // Gives the second and later lines of the note the indent too. When the wrapped text ends
        // in a line end, this puts an indent behind it, which has to be chopped before that line
        // end can be found and removed. The caller adds the one that closes the entry.
        note.replace(kDocumentLineEnd, kDocumentLineEnd + indent);
        note = indent + note;
        while (note.endsWith(QLatin1Char(' ')))
            note.chop(1);
        if (note.endsWith(kDocumentLineEnd))
            note.chop(kDocumentLineEnd.size());
        return note;
    }
    // An unknown kind gives an empty text, which recipeText still ends with a line end, so a blank
    // line shows in the list.
    default:
        return {};
    }
}

// Each placeholder takes its value once: a value that holds a placeholder is not filled again.
QString filled(const QString& page, const QList<QPair<QString, QString>>& values)
{
    // The page is read from left to right and what was written is not looked at again. With "%2:
    // %3", an author of "%3" and 4 servings, the result is "%3: 4".
    QString result;
    qsizetype at = 0;
    while (at < page.size()) {
        const QPair<QString, QString>* found = nullptr;
        // The longest matching placeholder wins, so the order of the values does not matter where
        // one placeholder begins another. A percent sign that starts none is copied as it stands.
        if (page.at(at) == QLatin1Char('%')) {
            for (const auto& value : values)
                if (QStringView(page).mid(at).startsWith(value.first) &&
                    (!found || value.first.size() > found->first.size()))
                    found = &value;
        }
        if (found) {
            result += found->second;
            at += found->first.size();
        } else {
            result += page.at(at++);
        }
    }
    return result;
}

// Writes the recipe's page and behind it the page of each sub-recipe, made from the same template.
// The set holds the recipes on the path from the one asked for down to this one; the first caller
// passes it empty, and each call leaves it as it found it.
QString recipeText(qint64 id, const DocumentRecipes& recipes, const QString& page,
                   QSet<qint64>& expanding)
{
    const auto found = recipes.constFind(id);
    // A recipe that was not read, or has no name, gives no text, and its sub-recipes are then not
    // written either.
    if (found == recipes.constEnd() || found->name.isEmpty() || page.isEmpty())
        return {};
    const DocumentRecipe& recipe = *found;
    const qint32 edition = state().Edition;
    const QString product = ExportTemplate::productName(edition);
    QList<QPair<QString, QString>> values{
        {QStringLiteral("%0"), product},
        {QStringLiteral("%1"), ExportTemplate::CenterText(recipe.name, kTextPageWidth)},
        {QStringLiteral("%2"), recipe.author},
        {QStringLiteral("%3"), ExportTemplate::NzText(recipe.serves)},
        {QStringLiteral("%4"), recipe.preparationTime},
    };
    // These placeholders have a value only in the editions tested here. A template used with
    // another edition must not hold them, as filled would leave the marks standing.
    if (edition == 0 || edition == 1)
        values.append({QStringLiteral("%9"), recipe.glass});
    if (edition == 4 || edition == 5)
        values << qMakePair(QStringLiteral("%A"), recipe.cuisine)
               << qMakePair(QStringLiteral("%B"), recipe.mealType)
               << qMakePair(QStringLiteral("%C"), recipe.course);
    values.append({QStringLiteral("%5"), categoryBlock(recipe)});
    QString lines;
    // Collected in the order of the lines and written only after the whole page, so that a
    // sub-recipe's page does not fall into the middle of the item list.
    QList<qint64> queued;
    for (const DocumentLine& line : recipe.lines) {
        lines += textLineEntry(line) + kDocumentLineEnd;
        if (line.kind == TW3Lib::twRecipeRecipe && line.subRecipe > 0)
            queued.append(line.subRecipe);
    }
    values.append({QStringLiteral("%6"), lines});
    QString steps;
    // Numbered by position from 1 and not by the stored counter, so a gap in the counters does not
    // show.
    for (qsizetype step = 0; step < recipe.steps.size(); ++step)
        steps += QString::number(step + 1) + QStringLiteral(". ") + recipe.steps.at(step) +
                 kDocumentLineEnd + kDocumentLineEnd;
    values.append({QStringLiteral("%7"), steps});
    // Notes, comments and the export lines share one placeholder. As they belong to the page, each
    // sub-recipe's page repeats the export lines.
    QString closing = ExportTemplate::WrapText(recipe.notes, kTextPageWidth);
    if (!recipe.comments.isEmpty())
        closing += kDocumentLineEnd + kDocumentLineEnd +
                   ExportTemplate::WrapText(recipe.comments, kTextPageWidth);
    closing += kDocumentLineEnd + kDocumentLineEnd + QStringLiteral("* Exported from ") + product +
               kDocumentLineEnd + QStringLiteral("* ") + ExportTemplate::makerAddress();
    values.append({QStringLiteral("%8"), closing});
    QString text = filled(page, values);
    // A recipe that holds itself, directly or through its sub-recipes, is written once.
    expanding.insert(id);
    for (const qint64 sub : std::as_const(queued))
        if (!expanding.contains(sub))
            text += recipeText(sub, recipes, page, expanding);
    // Taken off again, because only the path counts. If 1 holds 2 and 3, and 2 holds 3 too, then 3
    // is written after 2 and once more after 1; if 3 holds 1, that 1 is skipped.
    expanding.remove(id);
    return text;
}

// Escaping comes first, as it would otherwise turn the break tags into visible text. Carriage
// return pairs become single line feeds before the breaks are set, so each line end gives one
// break.
QString webText(const QString& text)
{
    QString escaped = text.toHtmlEscaped();
    return escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString webIngredientRows(const DocumentRecipe& recipe)
{
    QString rows = QStringLiteral(
        "<table width=\"100%\"><tr><td align=\"right\" width=\"10%\">Quantity</td><td "
        "width=\"20%\">Measure</td><td width=\"70%\">Ingredient</td></tr>");
    // Headings and notes span the three columns of the title row. An empty quantity or unit still
    // gets its cell, so that the item stays in the third column.
    for (const DocumentLine& line : recipe.lines) {
        rows += QStringLiteral("<tr>") + kDocumentLineEnd;
        if (line.kind == TW3Lib::twRecipeHeader) {
            rows += QStringLiteral("<td colspan=\"3\"><strong>") + webText(line.text.toUpper()) +
                    QStringLiteral("</strong></td>") + kDocumentLineEnd;
        } else if (line.kind == TW3Lib::twRecipeText) {
            rows += QStringLiteral("<td colspan=\"3\">") + webText(line.text) +
                    QStringLiteral("</td>") + kDocumentLineEnd;
        } else {
            rows += line.quantity.trimmed().isEmpty()
                        ? QStringLiteral("<td>&nbsp;</td>")
                        : QStringLiteral("<td align=\"right\">") + webText(line.quantity) +
                              QStringLiteral("</td>");
            rows += kDocumentLineEnd;
            rows += line.unit.trimmed().isEmpty()
                        ? QStringLiteral("<td>&nbsp;</td>")
                        : QStringLiteral("<td>") + webText(line.unit) + QStringLiteral("</td>");
            rows += kDocumentLineEnd;
            if (line.kind == TW3Lib::twRecipeIngredient) {
                QString item = line.item;
                // Only an ingredient shows its preparation, as in the text page.
                if (line.preparationId != 0)
                    item += QStringLiteral(" -- ") + line.preparation;
                rows += QStringLiteral("<td>") + webText(item) + QStringLiteral("</td>") +
                        kDocumentLineEnd;
            } else if (line.kind == TW3Lib::twRecipeRecipe) {
                rows += QStringLiteral("<td>") + webText(line.item) + QStringLiteral("</td>");
            }
        }
        rows += QStringLiteral("</tr>") + kDocumentLineEnd;
    }
    return rows + QStringLiteral("</table>") + kDocumentLineEnd;
}

// A section of the page between "<!--Name-->" and "<!--/Name-->" is left out when the recipe
// has nothing for it, so that no heading stands over nothing.
void dropEmptySection(QString& page, const QString& section, bool empty)
{
    const QString open = QStringLiteral("<!--") + section + QStringLiteral("-->");
    const QString close = QStringLiteral("<!--/") + section + QStringLiteral("-->");
    const qsizetype start = page.indexOf(open);
    // Searched from the opening mark on. When either mark is missing the page stays as it is, so a
    // template may do without marks.
    const qsizetype end = page.indexOf(close, start);
    if (!empty || start < 0 || end < 0)
        return;
    // The line end behind the closing mark goes too, or a blank line would stay where the section
    // was.
    qsizetype after = end + close.size();
    if (QStringView(page).mid(after).startsWith(kDocumentLineEnd))
        after += kDocumentLineEnd.size();
    page.remove(start, after - start);
}

// Added behind the filled template, so no placeholder is looked for in it. An edition outside 0 to
// 5 gets the sentence without the link.
QString webFooter()
{
    const qint32 edition = state().Edition;
    QString footer = QStringLiteral("<hr noshade>") + kDocumentLineEnd +
                     QStringLiteral("Web page generated with: ");
    if (edition >= 0 && edition <= 5)
        footer += QStringLiteral("<a href=\"") + ExportTemplate::makerAddress().toHtmlEscaped() +
                  QStringLiteral("\">") + ExportTemplate::productName(edition) +
                  QStringLiteral("</a>");
    return footer + QStringLiteral("<hr noshade>");
}

QString recipeWebPage(qint64 id, const DocumentRecipes& recipes, const QString& templatePage)
{
    const auto found = recipes.constFind(id);
    if (found == recipes.constEnd() || found->name.isEmpty())
        return {};
    const DocumentRecipe& recipe = *found;
    // A copy for each recipe, as the sections dropped depend on what the recipe has. They go
    // before the values are filled in, and a dropped section takes its placeholder with it.
    QString page = templatePage;
    dropEmptySection(page, QStringLiteral("Ingredients"), recipe.lines.isEmpty());
    dropEmptySection(page, QStringLiteral("Directions"), recipe.steps.isEmpty());
    dropEmptySection(page, QStringLiteral("Notes"), recipe.notes.trimmed().isEmpty());
    dropEmptySection(page, QStringLiteral("Comments"), recipe.comments.trimmed().isEmpty());
    // The value made of these ends with a closing table tag, so the template has to open that
    // table before the placeholder.
    QString categories = webText(recipe.category);
    if (!recipe.categoryNames.trimmed().isEmpty())
        categories += QStringLiteral(", ") + webText(recipe.categoryNames);
    QString directions = QStringLiteral("<ul>") + kDocumentLineEnd;
    for (const QString& step : recipe.steps)
        directions += QStringLiteral("<li>") + webText(step) + kDocumentLineEnd;
    directions += QStringLiteral("</ul>");
    // The record's texts go in escaped: a name can never add markup to the page.
    const QList<QPair<QString, QString>> values{
        {QStringLiteral("%RecipeName%"), webText(recipe.name)},
        {QStringLiteral("%RecipeAuthor%"), webText(recipe.author)},
        {QStringLiteral("%RecipeServes%"), webText(ExportTemplate::NzText(recipe.serves))},
        {QStringLiteral("%RecipePreparation%"), webText(recipe.preparationTime)},
        {QStringLiteral("%RecipeGlass%"), webText(recipe.glass)},
        {QStringLiteral("%RecipeCuisine%"), webText(recipe.cuisine)},
        {QStringLiteral("%RecipeMealType%"), webText(recipe.mealType)},
        {QStringLiteral("%RecipeCourse%"), webText(recipe.course)},
        {QStringLiteral("%RecipeCategories%"),
         categories + QStringLiteral("</table>") + kDocumentLineEnd},
        {QStringLiteral("%RecipeIngredients%"), webIngredientRows(recipe)},
        {QStringLiteral("%RecipeDirections%"), directions},
        {QStringLiteral("%RecipeNotes%"), webText(recipe.notes)},
        {QStringLiteral("%RecipeComments%"), webText(recipe.comments)},
    };
    // Unlike the text page, the web page offers a value for every placeholder in the list whatever
    // the edition.
    return filled(page, values) + webFooter();
}

} // namespace

QString RecipeDocuments::RecipeToText(qint64 lRecipeID)
{
    return documents({lRecipeID}, false).value(0);
}

QString RecipeDocuments::RecipeToWebPage(qint64 lRecipeID)
{
    return documents({lRecipeID}, true).value(0);
}

// The result runs parallel to recipeIds, so callers can match by position: a recipe that is
// missing or has no name gives an empty string instead of being left out, and an id given twice is
// read once but written twice.
QStringList RecipeDocuments::documents(const QList<qint64>& recipeIds, bool webPages)
{
    const QString page = ExportTemplate::ReadExportTemplate(
        twDataRecipes, webPages ? twExportFileWebPage : twExportFileTextCommon);
    QStringList written;
    if (recipeIds.isEmpty())
        return written;
    // One read serves all documents, so a sub-recipe that several of them share is fetched once.
    const DocumentRecipes recipes = readDocumentRecipes(recipeIds, !webPages);
    for (const qint64 id : recipeIds) {
        QSet<qint64> expanding;
        written.append(webPages ? recipeWebPage(id, recipes, page)
                                : recipeText(id, recipes, page, expanding));
    }
    return written;
}

} // namespace ImpExp
