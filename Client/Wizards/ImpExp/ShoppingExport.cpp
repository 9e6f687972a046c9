/*
 * Picks the shopping lists an export asks for and writes a list into a package together with the
 * rows it refers to. The selection is one query on shopping, narrowed by calendar dates or by ids.
 * Writing reads the list, hangs its lines and recipes under it as children and places that one
 * node; only then does the exporter follow the ids found in these rows. A list that has no row in
 * the database adds nothing.
 */
#include "ShoppingExport.h"

#include "ExportEnums.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "PackageDocument.h"
#include "PackageExporter.h"
#include "PackageRow.h"

#include <QDomDocument>

namespace ImpExp {

namespace {

const QString kShoppingTable = QStringLiteral("shopping");

QList<PackageRow> shoppingRows(const QString& table, const QString& statement, qint64 id)
{
    QList<PackageRow> rows;
    ImportDatabase::forEachRow(statement, {id}, [&](const KvADO::Fields& fields) {
        rows.append(PackageRow::fromFields(table, fields));
    });
    return rows;
}

} // namespace

QList<ExportItem> ShoppingExport::selectedLists()
{
    QString statement = QStringLiteral("SELECT id, name FROM shopping WHERE deleted_yn = 0 AND ");
    if (state().CriteriaType == twTypeDateRange) {
        const ExportSelection dates =
            ExportSelection::fromState(QStringLiteral("parent_id"), QStringLiteral("date"));
        // The date condition is tested against search_calendar, whose parent_id is the list's id.
        // IN gives a list once even when several of its days lie in the range.
        statement += QStringLiteral("id IN (SELECT parent_id FROM search_calendar WHERE "
                                    "parent_table = 'shopping' AND ") +
                     dates.condition + QLatin1Char(')');
    } else {
        const ExportSelection ids =
            ExportSelection::fromState(QStringLiteral("id"), QStringLiteral("create_date"));
        // No condition means no restriction: 1 = 1 keeps the preceding AND valid, and every list
        // not deleted is returned.
        statement += ids.condition.isEmpty() ? QStringLiteral("1 = 1") : ids.condition;
    }
    statement += QStringLiteral(" ORDER BY id");
    QList<ExportItem> lists;
    ImportDatabase::forEachRow(statement, {}, [&lists](const KvADO::Fields& row) {
        lists.append({ImportDatabase::integer(row, QStringLiteral("id")),
                      ImportDatabase::text(row, QStringLiteral("name"))});
    });
    return lists;
}

void ShoppingExport::writeList(PackageDocument& package, PackageExporter& exporter,
                               const ExportItem& list)
{
    // Stops before any query, so the references of a list already placed are not followed again.
    if (package.hasRow(kShoppingTable, list.id))
        return;
    const QList<PackageRow> found = shoppingRows(
        kShoppingTable, QStringLiteral("SELECT * FROM shopping WHERE id = ?"), list.id);
    if (found.isEmpty())
        return;
    PackageRow row = found.first();
    const QList<PackageRow> lines =
        shoppingRows(QStringLiteral("shopping_ingredients"),
                     QStringLiteral("SELECT * FROM shopping_ingredients WHERE shopping_id = ? "
                                    "ORDER BY counter, id"),
                     list.id);
    const QList<PackageRow> recipes = shoppingRows(
        QStringLiteral("shopping_recipes"),
        QStringLiteral("SELECT * FROM shopping_recipes WHERE shop_id = ? ORDER BY id"), list.id);
    // The children must be set before placeRow is given the row: lines by counter first, then
    // recipes by id.
    row.children = lines + recipes;
    // Without a placed node, nothing the list refers to is exported either.
    if (exporter.placeRow(row).isNull())
        return;

    exporter.exportStandardData(QStringLiteral("categories"),
                                row.number(QStringLiteral("category_id")));
    // An ingredient or supplier id of 0 names no row and is skipped here; unit and department ids
    // are handed on as they are.
    for (const PackageRow& line : lines) {
        if (line.number(QStringLiteral("ing_id")) > 0)
            exporter.exportIngredients(line.number(QStringLiteral("ing_id")));
        if (line.number(QStringLiteral("supp_id")) > 0)
            exporter.exportSuppliers(line.number(QStringLiteral("supp_id")));
        exporter.exportStandardData(QStringLiteral("units"),
                                    line.number(QStringLiteral("unit_id")));
        exporter.exportStandardData(QStringLiteral("units"),
                                    line.number(QStringLiteral("actual_unit_id")));
        exporter.exportStandardData(QStringLiteral("departments"),
                                    line.number(QStringLiteral("department_id")));
    }
    for (const PackageRow& recipe : recipes)
        if (recipe.number(QStringLiteral("recipe_id")) > 0)
            exporter.exportRecipes(recipe.number(QStringLiteral("recipe_id")));
    exporter.exportCalendar(kShoppingTable, list.id);
}

} // namespace ImpExp
