/*
 * Copies database records into a package and follows their references, so that the records they
 * need travel along. The export methods choose rows by id or by the selection, the common loops
 * read them in batches, and a writer places each node and then walks the row's reference columns,
 * which leads back into the export methods. This recursion ends because place() registers a row
 * before its references are followed, and a registered row is not written again. The loops share
 * the option bits, the callback that can stop them, and the owner guard they ask after each item.
 */
#include "PackageExporter.h"

#include "CalendarEntries.h"
#include "CalendarExport.h"
#include "ExportEnums.h"
#include "ExportSelection.h"
#include "ImportDatabase.h"
#include "PackageDocument.h"
#include "PackageLayout.h"
#include "PackageRow.h"
#include "RecipeText.h"
#include "ShoppingExport.h"
#include "TableSchema.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDomDocument>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <algorithm>

namespace ImpExp {

// A kind of record the common loop writes: its list statement gives each record's id and name,
// and the selection's condition is joined to it with " AND ".
struct RecordKind
{
    // Passed to the work item callback together with each record's name.
    qint32 kind;
    const char* table;
    const char* list;
    // Handed to ExportSelection::ofRecord() as the date column: "date" for meal plans,
    // "create_date" for the other kinds.
    const char* dateColumn;
    // Announces every listed row, one the package holds already too: a meal plan is listed
    // once per calendar day.
    bool announcesEveryRow = false;
    // Has exportRecords() export the calendar entries owned by a row right after writing that row.
    bool bringsCalendar = false;
};

namespace {

// Records listed for an export are read this many to a batch of statements.
constexpr qsizetype RowsPerBatch = 500;

// Changes the first column of that name, whatever its case, or appends the column when the row has
// none, so the value is present afterwards either way.
void setValue(PackageRow& row, const QString& column, const QString& value)
{
    for (auto& [name, text] : row.values)
        if (name.compare(column, Qt::CaseInsensitive) == 0) {
            text = value;
            return;
        }
    row.values.append({column, value});
}

void removeValue(PackageRow& row, const QString& column)
{
    row.values.removeIf([&column](const QPair<QString, QString>& value) {
        return value.first.compare(column, Qt::CaseInsensitive) == 0;
    });
}

// A package is read into another database, where the recipe's picture file or library row
// does not exist: the picture travels in the package's pictures section instead.
PackageRow withoutPicture(const PackageRow& recipe)
{
    // Works on a copy, because writeRecipe() still needs the picture columns of the row as it was
    // read.
    PackageRow row = recipe;
    setValue(row, QStringLiteral("pic_index"), QStringLiteral("0"));
    removeValue(row, QStringLiteral("recipe_pic"));
    removeValue(row, QStringLiteral("picture"));
    return row;
}

// Whether the row names a picture at all: most recipes have none, and cost no reading.
bool namesPicture(const PackageRow& recipe)
{
    return recipe.number(QStringLiteral("pic_index")) != 0 ||
           !recipe.value(QStringLiteral("recipe_pic")).trimmed().isEmpty();
}

// A key for a recipe stored without a hash (one read from a recipe file), in the form of the
// recipe's own hashes, so that its picture is never taken for another's.
QString madeUpHash()
{
    // The MD5 of a fresh UUID gives 32 lowercase hex digits. The digest only supplies the form;
    // the UUID makes the key unique.
    return QString::fromLatin1(
        QCryptographicHash::hash(QUuid::createUuid().toRfc4122(), QCryptographicHash::Md5).toHex());
}

// The print rows a recipe list copies: the recipe's row of "template_recipes", with the rows
// of these views as its children, each element named after its view.
struct RecipeListChapter
{
    const char* view;
    const char* order;
};
constexpr RecipeListChapter RecipeListChapters[] = {
    {"template_recipe_items", "ItemOrder"},
    {"template_recipe_procedures", "ProcedureOrder"},
    {"template_recipe_techniques", "TechniqueOrder"},
    {"template_recipe_equipment", "ResourceOrder"},
};
// Serves both as the column the print views are filtered by and as the attribute by which
// exportRecipeList() recognises recipes already placed.
const QString RecipeListKey = QStringLiteral("RecipeID");

QList<PackageRow> printRows(const QString& view, const QString& order, qint64 recipeId)
{
    // View and column names cannot be bound as parameters, so they are put into the text; they
    // come from the constants in this file. The recipe id is bound.
    QString statement = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(view, RecipeListKey);
    if (!order.isEmpty())
        statement += QStringLiteral(" ORDER BY ") + order;
    QList<PackageRow> rows;
    ImportDatabase::forEachRow(statement, {recipeId}, [&](const KvADO::Fields& fields) {
        rows.append(PackageRow::fromFields(view, fields));
    });
    return rows;
}

constexpr RecordKind MenuKind{twDataMenus, "barmenus",
                              "SELECT id, name FROM barmenus WHERE deleted_yn = 0", "create_date"};
constexpr RecordKind OutletKind{twDataOutlets, "outlets",
                                "SELECT id, name FROM outlets WHERE deleted_yn = 0", "create_date"};
constexpr RecordKind CookbookKind{twDataCookbooks, "cookbooks",
                                  "SELECT id, name FROM cookbooks WHERE deleted_yn = 0",
                                  "create_date"};
constexpr RecordKind TechniqueKind{twDataTechniques, "techniques",
                                   "SELECT id, name FROM techniques WHERE deleted_yn = 0",
                                   "create_date"};
constexpr RecordKind WineListKind{twDataWineLists, "winelists",
                                  "SELECT id, name FROM winelists WHERE deleted_yn = 0",
                                  "create_date"};
// The condition that holds for every row is there because the selection's condition is joined with
// " AND ", which needs a WHERE clause before it.
constexpr RecordKind CellarKind{twDataCellars, "cellars",
                                "SELECT id, name FROM cellars WHERE 1 = 1", "create_date"};
constexpr RecordKind MealPlanKind{.kind = twDataMealPlans,
                                  .table = "mealplans",
                                  .list = ExportSelection::MealPlanDays,
                                  .dateColumn = "date",
                                  .announcesEveryRow = true,
                                  .bringsCalendar = true};

struct CalendarRow
{
    qint64 id;
    QString name;
    // The table of the owning record, which CalendarEntries::admits() receives to judge the entry
    // by.
    QString owner;
    QDate day;
};

QList<CalendarRow> calendarRows(const QString& parentTable, qint64 parentId)
{
    QString statement = QStringLiteral("SELECT id, name, parent_table, \"date\" AS day FROM "
                                       "calendar WHERE deleted_yn = 0");
    QVariantList values;
    // An empty table leaves the owner kind open, so entries of all kinds of owner are listed.
    if (!parentTable.isEmpty()) {
        statement += QStringLiteral(" AND parent_table = ?");
        values.append(parentTable);
    }
    // The id column given here is parent_id, so the id stands for the owner of the entries and not
    // for an entry.
    const ExportSelection selection = ExportSelection::ofRecord(
        parentId, QStringLiteral("parent_id"), QStringLiteral("\"date\""));
    if (!selection.condition.isEmpty())
        statement += QStringLiteral(" AND ") + selection.condition;
    statement += QStringLiteral(" ORDER BY id");
    QList<CalendarRow> rows;
    ImportDatabase::forEachRow(statement, values, [&rows](const KvADO::Fields& row) {
        rows.append({ImportDatabase::integer(row, QStringLiteral("id")),
                     ImportDatabase::text(row, QStringLiteral("name")),
                     ImportDatabase::text(row, QStringLiteral("parent_table")),
                     CalendarExport::dateOf(CalendarExport::valueOf(row, "day"))});
    });
    return rows;
}

} // namespace

// The package is held by reference and must outlive the exporter.
PackageExporter::PackageExporter(PackageDocument& package, qint32 exportFile, qint32 options,
                                 WorkItem workItem, QObject* owner)
    : m_package(package), m_exportFile(exportFile), m_options(options),
      m_workItem(std::move(workItem)), m_owner(owner)
{
}

// Defined here, where PackageRow is a complete type: the header only declares it, and destroying
// m_readRecords needs its definition.
PackageExporter::~PackageExporter() = default;

QDomElement PackageExporter::placeRow(const PackageRow& row, const QDomElement& before)
{
    QDomElement node;
    if (m_exportFile == twExportFileXML) {
        node = row.toElement(m_package.document());
    } else {
        // The element takes the table's name because place() finds the section by the tag name.
        // The id stays a plain attribute beside the encoded row, since place() registers the row
        // by it.
        node = m_package.document().createElement(row.table);
        node.setAttribute(QStringLiteral("id"), row.value(QStringLiteral("id")));
        node.setAttribute(QStringLiteral("enc"), QStringLiteral("rowset-xml"));
        node.setAttribute(QStringLiteral("dt:dt"), QStringLiteral("bin.base64"));
        node.appendChild(m_package.document().createTextNode(QString::fromLatin1(row.encode())));
    }
    return m_package.place(node, before);
}

void PackageExporter::exportStandardData(const QString& table, qint64 id, const QDomElement& before)
{
    // This also ends the chain of references for tables that are not lookup tables, as
    // followReference() sends every table it has no exporter for here.
    if (id < 1 || !PackageLayout::isLookupTable(table) || m_package.hasRow(table, id))
        return;
    // A row left out once (a system row, or none) is left out at every later reference
    // without being read again.
    QSet<qint64>& passedOver = m_passedOver[table];
    if (passedOver.contains(id))
        return;
    const std::optional<PackageRow> row = PackageRow::read(table, id);
    if (!row || row->number(QStringLiteral("system_yn")) != 0) {
        passedOver.insert(id);
        return;
    }
    // The row is placed first and its references second. If row 9 refers to row 4 of the same
    // table, 9 is placed, then 4 is inserted ahead of it; should 4 refer back to 9, the hasRow()
    // check above ends the loop.
    const QDomElement node = placeRow(*row, before);
    if (!node.isNull())
        followReferences(*row, node);
}

void PackageExporter::exportIngredients(qint64 id, const QDomElement& before)
{
    exportList(QStringLiteral("ingredients"), twDataIngredients, id, before,
               &PackageExporter::writeWithReferences);
}

void PackageExporter::exportWines(qint64 id)
{
    exportList(QStringLiteral("wines"), twDataWines, id, {}, &PackageExporter::writeWithReferences);
}

void PackageExporter::exportRecipes(qint64 id, const QDomElement& before)
{
    exportList(QStringLiteral("recipes"), twDataRecipes, id, before, &PackageExporter::writeRecipe);
}

void PackageExporter::exportSuppliers(qint64 id)
{
    exportList(QStringLiteral("suppliers"), twDataSuppliers, id, {},
               &PackageExporter::writeSupplier);
}

void PackageExporter::exportMenus(qint64 id)
{
    exportRecords(MenuKind, id);
}

void PackageExporter::exportOutlets(qint64 id)
{
    exportRecords(OutletKind, id);
}

void PackageExporter::exportCookbooks(qint64 id)
{
    exportRecords(CookbookKind, id);
}

void PackageExporter::exportTechniques(qint64 id)
{
    exportRecords(TechniqueKind, id);
}

void PackageExporter::exportWineLists(qint64 id)
{
    exportRecords(WineListKind, id);
}

void PackageExporter::exportCellars(qint64 id)
{
    exportRecords(CellarKind, id);
}

void PackageExporter::exportMealPlans(qint64 id)
{
    exportRecords(MealPlanKind, id);
}

void PackageExporter::exportRecords(const RecordKind& kind, qint64 id)
{
    const QString table = QLatin1String(kind.table);
    const QList<ExportItem> items = ExportSelection::listed(
        QLatin1String(kind.list), {},
        ExportSelection::ofRecord(id, QStringLiteral("id"), QLatin1String(kind.dateColumn)));
    // With 1200 items the batches start at 0, 500 and 1000, and mid() cuts the last one to the 200
    // that are left.
    for (qsizetype first = 0; first < items.size(); first += RowsPerBatch) {
        const QList<ExportItem> batch = items.mid(first, RowsPerBatch);
        const QHash<qint64, PackageRow> rows = PackageRow::readMany(table, unheldIds(table, batch));
        for (const ExportItem& item : batch) {
            // Asked again for each item, although the batch was read without held rows: writing an
            // earlier item may have brought this one along by reference.
            const bool held = m_package.hasRow(table, item.id);
            if (!held || kind.announcesEveryRow) {
                if (m_workItem(kind.kind, item.name))
                    return;
                // `rows` may still contain a record that was written since the batch was read, so
                // a held one is deliberately not looked up. A meal plan listed for three days is
                // thus announced three times but written only the first time.
                const auto row = held ? rows.end() : rows.find(item.id);
                if (row != rows.end())
                    writeWithReferences(*row, {});
                // Tied to the row being written now, so a plan's calendar is not gone through
                // again for its further days.
                if (row != rows.end() && kind.bringsCalendar)
                    exportCalendar(table, item.id);
            }
            if (!m_owner.yield())
                return;
        }
    }
}

void PackageExporter::exportCabinet()
{
    const QString table = QStringLiteral("cabinet");
    // Only the ids are listed up front; the full rows are read batch by batch, which limits how
    // many are in memory at once.
    QList<qint64> ids;
    ImportDatabase::forEachRow(QStringLiteral("SELECT id FROM cabinet ORDER BY id"), {},
                               [&ids](const KvADO::Fields& row) {
                                   ids.append(ImportDatabase::integer(row, QStringLiteral("id")));
                               });
    for (qsizetype first = 0; first < ids.size(); first += RowsPerBatch) {
        const QList<qint64> batch = ids.mid(first, RowsPerBatch);
        QList<qint64> unheld;
        for (const qint64 id : batch)
            if (!m_package.hasRow(table, id))
                unheld.append(id);
        const QHash<qint64, PackageRow> rows = PackageRow::readMany(table, unheld);
        // Reads the ingredients of the whole batch ahead, so that following each item's reference
        // finds them in m_readRecords instead of running a statement of its own.
        readReferencedRecords(rows);
        for (const qint64 id : batch) {
            if (m_package.hasRow(table, id))
                continue;
            // Pantry items are announced by their id, as the list statement reads no name.
            if (m_workItem(twDataCabinet, QString::number(id)))
                return;
            if (const auto row = rows.find(id); row != rows.end())
                writeWithReferences(*row, {});
            if (!m_owner.yield())
                return;
        }
    }
}

void PackageExporter::exportCalendar(const QString& parentTable, qint64 parentId)
{
    const QString table = QStringLiteral("calendar");
    // Taken once, so that the line between past and future entries stays the same even when the
    // export runs past midnight.
    const QDate today = QDate::currentDate();
    const QList<CalendarRow> entries = calendarRows(parentTable, parentId);
    for (qsizetype first = 0; first < entries.size(); first += RowsPerBatch) {
        const QList<CalendarRow> batch = entries.mid(first, RowsPerBatch);
        // Only entries that pass the option bits are read in full. The loop below still goes
        // through the whole batch, and an entry missing from `rows` is announced but not placed.
        QList<qint64> admitted;
        for (const CalendarRow& entry : batch)
            if (!m_package.hasRow(table, entry.id) &&
                CalendarEntries::admits(m_options, entry.owner, entry.day, today))
                admitted.append(entry.id);
        const QHash<qint64, PackageRow> rows = PackageRow::readMany(table, admitted);
        for (const CalendarRow& entry : batch) {
            if (m_package.hasRow(table, entry.id))
                continue;
            // Announced before the filters, so that the progress names every entry looked at.
            if (m_workItem(twDataCalendar, entry.name))
                return;
            // Places the node alone, without followReferences(): a calendar entry does not pull
            // its owner or other records into the package.
            if (const auto row = rows.find(entry.id); row != rows.end())
                placeRow(*row);
            if (!m_owner.yield())
                return;
        }
    }
}

void PackageExporter::exportShoppingList(qint64 id)
{
    ShoppingExport::writeList(m_package, *this, {id, {}});
}

void PackageExporter::exportRecipeList()
{
    const QString table = QStringLiteral("recipes");
    // The node list is live, so it also finds the recipes this loop places, and `holds` keeps a
    // recipe from being written twice.
    const QDomNodeList listed = m_package.document().elementsByTagName(table);
    const auto holds = [&listed](qint64 id) {
        for (int index = 0; index < listed.count(); ++index) {
            if (listed.item(index).toElement().attribute(RecipeListKey).toLongLong() == id)
                return true;
        }
        return false;
    };
    for (const ExportItem& item : ExportSelection::items(table)) {
        if (holds(item.id))
            continue;
        if (m_workItem(twDataRecipes, item.name))
            break;
        QList<PackageRow> rows = printRows(QStringLiteral("template_recipes"), {}, item.id);
        if (!rows.isEmpty()) {
            PackageRow& recipe = rows.first();
            // The row was read under its view's name. It must carry the table's name before it
            // becomes an element, because place() chooses the section by the tag name.
            recipe.table = table;
            for (const RecipeListChapter& chapter : RecipeListChapters)
                recipe.children +=
                    printRows(QLatin1String(chapter.view), QLatin1String(chapter.order), item.id);
            // Goes past placeRow(), so the recipe is written as plain XML whatever the target
            // format, and past followReferences(), so nothing else is brought along.
            m_package.place(recipe.toElement(m_package.document()));
        }
        if (!m_owner.yield())
            return;
    }
}

bool PackageExporter::selectsSupplier(qint32 options, bool distributor, bool manufacturer,
                                      bool favorite)
{
    // A bit counts only together with the matching flag, and one match is enough. With the
    // distributor and favourite bits set, a favourite manufacturer is selected and a manufacturer
    // that is not a favourite is not; with none of the three bits set, no supplier is.
    return ((options & twCriteriaSupplierDistributor) && distributor) ||
           ((options & twCriteriaSupplierManufacturer) && manufacturer) ||
           ((options & twCriteriaSupplierFavorite) && favorite);
}

void PackageExporter::exportList(const QString& table, qint32 kind, qint64 id,
                                 const QDomElement& before, ItemWriter write)
{
    // A row the package holds already costs no statement, nor one read with others before.
    if (id != 0 && m_package.hasRow(table, id))
        return;
    // Taken before the list statement, so a record read ahead by readReferencedRecords() is
    // written without touching the database again.
    if (id != 0 && writeReadRecord(table, kind, id, before, write))
        return;
    const QList<ExportItem> items = ExportSelection::items(table, id);
    for (qsizetype first = 0; first < items.size(); first += RowsPerBatch) {
        const QList<ExportItem> batch = items.mid(first, RowsPerBatch);
        const QHash<qint64, PackageRow> rows = PackageRow::readMany(table, unheldIds(table, batch));
        readReferencedRecords(rows);
        for (const ExportItem& item : batch) {
            // The rows written for an earlier item may hold this one already.
            if (m_package.hasRow(table, item.id))
                continue;
            if (m_workItem(kind, item.name))
                return;
            // A listed record that readMany() did not return has been announced by now but leaves
            // no node.
            if (const auto row = rows.find(item.id); row != rows.end())
                (this->*write)(*row, before);
            if (!m_owner.yield())
                return;
        }
    }
}

bool PackageExporter::writeReadRecord(const QString& table, qint32 kind, qint64 id,
                                      const QDomElement& before, ItemWriter write)
{
    const auto read = m_readRecords.find(table);
    if (read == m_readRecords.end())
        return false;
    const auto found = read->find(id);
    if (found == read->end())
        return false;
    // Moved out and erased before the writer runs. Writing follows references, which can come back
    // here or into readReferencedRecords() and change m_readRecords, and that would invalidate
    // both iterators.
    const PackageRow row = std::move(*found);
    read->erase(found);
    // When the callback asks to stop, the record stays unwritten but the method still returns
    // true; otherwise exportList() would list the same record and announce it a second time.
    if (!m_workItem(kind, row.value(QStringLiteral("name"))))
        (this->*write)(row, before);
    // The caller stops at its own next look at the owner.
    static_cast<void>(m_owner.yield());
    return true;
}

void PackageExporter::readReferencedRecords(const QHash<qint64, PackageRow>& rows)
{
    // The ingredients a batch of rows and their chapters refer to, read together: the lines
    // of recipes and pantry items name many.
    const QString ingredients = QStringLiteral("ingredients");
    QList<qint64> wanted;
    QSet<qint64> seen;
    // A lambda has no name for itself inside its body, so it receives itself as `self` in order to
    // descend into the chapters.
    const auto collect = [&](const PackageRow& row, const auto& self) -> void {
        for (const auto& [column, target] : TableSchema::references(row.table)) {
            const qint64 id = row.number(column);
            // Leaves out what would be read for nothing: rows in the package, rows already read
            // ahead, and repeats within this batch. Two recipe lines naming ingredient 12 put it
            // into `wanted` once.
            if (target == ingredients && id > 0 && !m_package.hasRow(target, id) &&
                !m_readRecords.value(target).contains(id) && !seen.contains(id)) {
                seen.insert(id);
                wanted.append(id);
            }
        }
        for (const PackageRow& child : row.children)
            self(child, self);
    };
    for (const PackageRow& row : rows)
        collect(row, collect);
    if (wanted.isEmpty())
        return;
    // The rows come out of a QHash in no fixed order; sorting makes the batches of ids independent
    // of it.
    std::sort(wanted.begin(), wanted.end());
    QHash<qint64, PackageRow>& kept = m_readRecords[ingredients];
    for (qsizetype first = 0; first < wanted.size(); first += RowsPerBatch)
        kept.insert(PackageRow::readMany(ingredients, wanted.mid(first, RowsPerBatch)));
}

QList<qint64> PackageExporter::unheldIds(const QString& table, const QList<ExportItem>& items) const
{
    QList<qint64> ids;
    // Keeps the order of the list and drops repeats, so a meal plan listed for several days is
    // asked for once. The search through `ids` stays short because callers pass one batch at a
    // time.
    for (const ExportItem& item : items)
        if (!m_package.hasRow(table, item.id) && !ids.contains(item.id))
            ids.append(item.id);
    return ids;
}

void PackageExporter::writeWithReferences(const PackageRow& row, const QDomElement& before)
{
    // A null node means that the table has no section. Its references are then not followed
    // either, so no records are exported on behalf of a row that is not there.
    const QDomElement node = placeRow(row, before);
    if (!node.isNull())
        followReferences(row, node);
}

void PackageExporter::writeRecipe(const PackageRow& recipe, const QDomElement& before)
{
    PackageRow row = withoutPicture(recipe);
    // Must come before placeRow(): for a recipe without a hash it may add one to `row`, and the
    // placed node has to carry the hash its picture is filed under.
    const QByteArray picture = exportPicture(recipe, row);
    const QDomElement node = placeRow(row, before);
    if (node.isNull())
        return;
    // The hash is taken from `row` and not from `recipe`, since a made-up one exists only in the
    // copy.
    if (!picture.isEmpty())
        m_package.placePicture(row.value(QStringLiteral("hash")), picture);
    followReferences(recipe, node);
    // This column holds a list of categories, so it is split by exportCategoryList() instead of
    // being followed as a single id.
    if (m_options & twCriteriaRecipeCategories)
        exportCategoryList(recipe.value(QStringLiteral("categories")));
}

QByteArray PackageExporter::exportPicture(const PackageRow& recipe, PackageRow& written) const
{
    if (!(m_options & twCriteriaRecipePicture) || recipe.table != QLatin1String("recipes"))
        return {};
    const QString hash = recipe.value(QStringLiteral("hash"));
    // A blank hash cannot tell recipes apart, so the check for a picture already placed is skipped
    // for it; otherwise the pictures of such recipes would be taken for one another's.
    const bool hashless = hash.trimmed().isEmpty();
    // The first recipe of a hash brings the picture, any other of that hash goes without.
    if ((!hashless && m_package.hasPicture(hash)) || !namesPicture(recipe))
        return {};
    const QByteArray file = RecipeText::picture(recipe.number(QStringLiteral("id")), "BMP");
    // The hash is made up only once a picture was really read, so a recipe without one keeps its
    // blank hash.
    if (!file.isEmpty() && hashless)
        setValue(written, QStringLiteral("hash"), madeUpHash());
    return file;
}

void PackageExporter::writeSupplier(const PackageRow& supplier, const QDomElement& before)
{
    // Applies to a supplier reached through another record's reference as well, because
    // exportSuppliers() uses this writer for single ids too. One that is turned away has been
    // announced but gets no node.
    if (!selectsSupplier(m_options, supplier.number(QStringLiteral("distributor_yn")) != 0,
                         supplier.number(QStringLiteral("manufacturer_yn")) != 0,
                         supplier.number(QStringLiteral("favorite_yn")) != 0))
        return;
    writeWithReferences(supplier, before);
}

bool PackageExporter::followsChapter(const QString& table) const
{
    // The options decide here only whether the chapter's references are followed; the chapter's
    // rows are not taken out of the recipe by this.
    if (table == QLatin1String("recipes_items"))
        return m_options & twCriteriaRecipeIngredients;
    if (table == QLatin1String("recipes_nutrients"))
        return m_options & twCriteriaRecipeNutrition;
    return true;
}

void PackageExporter::followReferences(const PackageRow& row, const QDomElement& node,
                                       const QString& ownerColumn)
{
    // Of the columns the layout names as alternatives, only the first with a positive id is
    // followed. With 0 in the first and 7 in the second, the second is chosen; with 3 and 7, only
    // 3 is followed; with no positive id, none of them is.
    const QStringList alternatives = PackageLayout::alternativeReferencesOf(row.table);
    QString chosen;
    for (const QString& column : alternatives)
        if (row.number(column) > 0) {
            chosen = column;
            break;
        }
    for (const auto& [column, target] : TableSchema::references(row.table))
        if (column.compare(ownerColumn, Qt::CaseInsensitive) != 0 &&
            (column == chosen || !alternatives.contains(column)))
            followReference(target, row.number(column), node);
    // Chapter rows have no node of their own here, so the owner's node is passed on as the place
    // to insert before.
    for (const PackageRow& child : row.children) {
        if (!followsChapter(child.table))
            continue;
        // The chapter's entry names the column that links it to its owner. That link is skipped,
        // as it only leads back to the row being followed.
        for (const PackageChapter& chapter : PackageLayout::chaptersOf(row.table))
            if (chapter.table == child.table)
                followReferences(child, node, chapter.ownerColumn);
    }
}

// Holds the exporters that take nothing but an id. Ingredients and recipes are missing because
// theirs also take a node to insert before, so followReference() calls them directly.
const QHash<QString, PackageExporter::RecordFollower>& PackageExporter::recordFollowers()
{
    static const QHash<QString, RecordFollower> followers{
        {QStringLiteral("wines"), &PackageExporter::exportWines},
        {QStringLiteral("suppliers"), &PackageExporter::exportSuppliers},
        {QStringLiteral("mealplans"), &PackageExporter::exportMealPlans},
        {QStringLiteral("techniques"), &PackageExporter::exportTechniques},
        {QStringLiteral("shopping"), &PackageExporter::exportShoppingList},
    };
    return followers;
}

void PackageExporter::followReference(const QString& table, qint64 id, const QDomElement& node)
{
    if (id < 1)
        return;
    // A referenced row of the same section stands before the row that refers to it.
    const bool sameSection = table == node.tagName();
    // Ingredients and recipes get the node without a check of the section, because place() ignores
    // a `before` from another section and appends instead.
    if (table == QLatin1String("ingredients"))
        exportIngredients(id, node);
    else if (table == QLatin1String("recipes"))
        exportRecipes(id, node);
    else if (const auto follow = recordFollowers().find(table); follow != recordFollowers().end())
        (this->*follow.value())(id);
    else
        exportStandardData(table, id, sameSection ? node : QDomElement());
}

void PackageExporter::exportCategoryList(const QString& list)
{
    // Empty pieces are dropped, so "12,,15" yields two pieces. A piece whose number is below 1 is
    // turned away by exportStandardData().
    for (const QString& piece : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        exportStandardData(QStringLiteral("categories"), ExportSelection::leadingNumber(piece));
}

} // namespace ImpExp
