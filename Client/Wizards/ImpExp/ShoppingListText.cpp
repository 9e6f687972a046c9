/*
 * Lays out one shopping list as a text page by filling the numbered placeholders of a template.
 * The list's name, category and notes come from one query and its lines from a second one, which
 * are joined into a block of fixed columns. Centring, padding and wrapping are left to
 * ExportTemplate, so the page follows the recipe text. Template and generated parts both use CR
 * LF, and the placeholders must be filled in the order given, because each replacement also
 * searches the values already put in.
 */
#include "ShoppingListText.h"

#include "ExportTemplate.h"

#include "Application.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "Options.h"
#include "Paths.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>

namespace ImpExp {

namespace {

const QString kShoppingTextLineEnd = QStringLiteral("\r\n");
constexpr int kShoppingPageWidth = 78;
constexpr int kShoppingCategoryWidth = 33;
// The column widths match the dashes in the shipped template. With two blanks between columns an
// item line takes at most 13 + 2 + 12 + 2 + 28 = 57 characters when its parts fit, well within the
// page width of 78. Change a width here and the template's heading has to change with it.
constexpr int kShoppingAisleWidth = 13;
constexpr int kShoppingQuantityWidth = 12;
constexpr int kShoppingItemWidth = 28;

// What the page says when the templates folder has no shopping list template.
const char* const kShippedShoppingTemplate = "%1\n"
                                             "\n"
                                             "Category: %5\n"
                                             "\n"
                                             "Aisle          Quantity      Item\n"
                                             "-------------  ------------  "
                                             "----------------------------\n"
                                             "%6\n"
                                             "%7\n";

// A line of the list as read from the database, before padding; supplierId is 0 when the line has
// no supplier.
struct ShoppingTextLine
{
    qint32 supplierId;
    QString supplier;
    QString aisle;
    QString capacity;
    QString item;
};

QString withCrLf(QString text)
{
    // Reduces CR LF to LF first; otherwise a text that already has CR LF would end up with CR CR
    // LF. Mixed line ends come out uniform.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), kShoppingTextLineEnd);
    return text;
}

QString templatesFolder()
{
    TW3Lib::Application* application = state().Application;
    // Without an application, or with no templates path set, the Templates folder beside the
    // program is used.
    const QString folder =
        application ? application->Options()->Path(TW3Lib::twPathTemplates) : QString();
    return folder.isEmpty() ? Platform::Paths::programFolder() + QStringLiteral("/Templates")
                            : Platform::Paths::toInternal(folder);
}

QList<ShoppingTextLine> shoppingTextLines(qint64 listId)
{
    QList<ShoppingTextLine> lines;
    // The left joins keep lines that lack a supplier, aisle, ingredient or unit. The quantity text
    // is joined to the unit, in the plural only above 1: "2" with qty_dec 2 gives "2 cups", while
    // qty_dec 1 or NULL takes the abbreviation. TRIM removes the blank left over when either part
    // is missing.
    ImportDatabase::forEachRow(
        QStringLiteral(
            "SELECT COALESCE(l.supp_id, 0) AS supplier_id, s.name AS supplier, "
            "d.name AS aisle, g.name AS item, TRIM(COALESCE(l.qty, '') || ' ' || "
            "COALESCE(CASE WHEN l.qty_dec > 1 THEN u.plural ELSE u.abbr END, '')) AS capacity "
            "FROM shopping_ingredients l LEFT JOIN suppliers s ON s.id = l.supp_id "
            "LEFT JOIN departments d ON d.id = l.department_id "
            "LEFT JOIN ingredients g ON g.id = l.ing_id LEFT JOIN units u ON u.id = l.unit_id "
            "WHERE l.shopping_id = ? ORDER BY l.counter, l.id"),
        {listId}, [&lines](const KvADO::Fields& row) {
            lines.append({ImportDatabase::integer(row, QStringLiteral("supplier_id")),
                          ImportDatabase::text(row, QStringLiteral("supplier")),
                          ImportDatabase::text(row, QStringLiteral("aisle")),
                          ImportDatabase::text(row, QStringLiteral("capacity")),
                          ImportDatabase::text(row, QStringLiteral("item"))});
        });
    return lines;
}

// One entry per line, with a supplier heading after an empty line whenever the supplier
// changes to another one (a line without supplier keeps the last heading).
QString shoppingLineBlock(const QList<ShoppingTextLine>& lines)
{
    QString block;
    // Lines come in counter order, not sorted by supplier, so a supplier can be headed more than
    // once. Suppliers 5, 0, 5, 7 give headings at the first and fourth line; 5, 7, 5 give three.
    qint32 heading = 0;
    for (const ShoppingTextLine& line : lines) {
        if (line.supplierId != 0 && line.supplierId != heading) {
            block += kShoppingTextLineEnd + line.supplier + kShoppingTextLineEnd;
            heading = line.supplierId;
        }
        const QString aisle = line.aisle.trimmed();
        // A blank aisle is replaced by 15 spaces, its width plus the gap, so that the quantity
        // still starts in its own column. The quantity below is treated alike with 14.
        block += aisle.isEmpty() ? QString(kShoppingAisleWidth + 2, QLatin1Char(' '))
                                 : ShoppingListText::paddedRight(aisle, kShoppingAisleWidth) +
                                       QStringLiteral("  ");
        block += line.capacity.trimmed().isEmpty()
                     ? QString(kShoppingQuantityWidth + 2, QLatin1Char(' '))
                     : ShoppingListText::paddedRight(line.capacity, kShoppingQuantityWidth) +
                           QStringLiteral("  ");
        // The item is the last column: it is cut at 28 characters but not padded, so no blanks
        // trail behind it.
        if (!line.item.trimmed().isEmpty())
            block += line.item.left(kShoppingItemWidth);
        block += kShoppingTextLineEnd;
    }
    return block;
}

} // namespace

QString ShoppingListText::productName(qint32 edition)
{
    return ExportTemplate::productName(edition);
}

// The shopping list's text is laid out by the same rules as the recipe text.
QString ShoppingListText::centred(const QString& text, int width)
{
    return ExportTemplate::CenterText(text, width);
}

QString ShoppingListText::paddedRight(const QString& text, int width)
{
    return ExportTemplate::PadRight(text, width);
}

QString ShoppingListText::wrapped(const QString& text, int width)
{
    return ExportTemplate::WrapText(text, width);
}

QString ShoppingListText::pageTemplate()
{
    QFile file(
        QDir(templatesFolder()).filePath(QStringLiteral("Standard/_twShoppingExportFile.dat")));
    // The file is read anew on each call, so an edited template takes effect with the next page.
    // One that cannot be opened for any reason gives way to the shipped text.
    if (file.open(QIODevice::ReadOnly))
        return withCrLf(QString::fromUtf8(file.readAll()));
    return withCrLf(QString::fromLatin1(kShippedShoppingTemplate));
}

QString ShoppingListText::asText(qint64 listId)
{
    // Tells a missing list from one whose name, category and notes are all empty: the latter still
    // gets a page.
    bool found = false;
    QString name;
    QString category;
    QString notes;
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT s.name AS name, c.name AS category, s.notes AS notes "
                       "FROM shopping s LEFT JOIN categories c ON c.id = s.category_id "
                       "WHERE s.id = ?"),
        {listId}, [&](const KvADO::Fields& row) {
            found = true;
            name = ImportDatabase::text(row, QStringLiteral("name"));
            category = ImportDatabase::text(row, QStringLiteral("category"));
            notes = ImportDatabase::text(row, QStringLiteral("notes"));
        });
    if (!found)
        return {};
    const QString product = productName(state().Edition);
    TW3Lib::Application* application = state().Application;
    const QString address = application ? application->Options()->DefaultURL() : QString();
    // Each placeholder in turn, every occurrence: a value holding a later placeholder is filled
    // again, as the template's own order says.
    QString page = pageTemplate();
    page.replace(QStringLiteral("%0"), product);
    page.replace(QStringLiteral("%1"), centred(name, kShoppingPageWidth));
    // The padding is trimmed off again, so nothing trails the category and a list without one
    // leaves the place empty.
    page.replace(QStringLiteral("%5"), paddedRight(category, kShoppingCategoryWidth).trimmed());
    // The block already ends in CR LF, so the line end after %6 in the shipped template leaves an
    // empty line before the notes.
    page.replace(QStringLiteral("%6"), shoppingLineBlock(shoppingTextLines(listId)));
    // The wrapped notes end with their own CR LF, so the two added here put two empty lines before
    // the footer.
    page.replace(QStringLiteral("%7"), wrapped(notes, kShoppingPageWidth) + kShoppingTextLineEnd +
                                           kShoppingTextLineEnd +
                                           QStringLiteral("* Exported from ") + product +
                                           kShoppingTextLineEnd + QStringLiteral("* ") + address);
    return page;
}

} // namespace ImpExp
