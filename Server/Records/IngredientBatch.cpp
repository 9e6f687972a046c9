/*
 * Reads the rows of many ingredients with few statements and later builds or fills Ingredient
 * objects from memory. read must run first: it splits the ids into chunks, and readRows copies
 * each result row into m_rows and files a pointer to it under the ingredient's id in m_stored.
 * load and made then look up that id, and give nothing for an ingredient whose own row is not
 * there.
 */
#include "IngredientBatch.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Variant.h"

#include <algorithm>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// Ids bound to one statement: well below SQLite's limit of bound values.
constexpr qsizetype kIdsPerStatement = 500;

QString placeholders(qsizetype count)
{
    QString list;
    // Two characters per id cover the mark and its comma: a count of 3 gives ?,?,? with one to
    // spare.
    list.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i)
        list += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    return list;
}

// The current row with every value, its id too (Fields.Clone gives a copy an id of 0).
KvADO::Fields* copyOf(const KvADO::Fields& row)
{
    KvADO::Fields* copy = row.emptyCopy();
    for (int position = 0; position < row.Count(); ++position)
        copy->setValueAt(position, row.valueAt(position));
    return copy;
}

} // namespace

IngredientBatch::IngredientBatch(Application* application, Values values)
    : m_application(application), m_values(values)
{
}

IngredientBatch::~IngredientBatch() = default;

void IngredientBatch::read(const QSet<qint32>& ids)
{
    QList<qint32> wanted;
    for (const qint32 id : ids) {
        if (id > 0 && !m_asked.contains(id))
            wanted.append(id);
    }
    std::sort(wanted.begin(), wanted.end());
    // 1200 new ids give chunks of 500, 500 and 200; mid cuts the last one short by itself.
    for (qsizetype start = 0; start < wanted.size(); start += kIdsPerStatement) {
        const QList<qint32> chunk = wanted.mid(start, kIdsPerStatement);
        // Marked before reading, so an id whose read fails or which has no row is not asked for
        // again by this batch.
        m_asked.unite(QSet<qint32>(chunk.cbegin(), chunk.cend()));
        const QString list = placeholders(chunk.size());
        // The values and measures in the order an ingredient reads its own.
        const bool read =
            readRows(QStringLiteral("SELECT * FROM ingredients WHERE id IN (") + list +
                         QLatin1Char(')'),
                     chunk, "id", nullptr) &&
            (m_values == Values::Unread ||
             readRows(QStringLiteral("SELECT * FROM search_ingredients_nutrients WHERE value <> 0 "
                                     "AND ingredient_id IN (") +
                          list + QStringLiteral(") ORDER BY ingredient_id, \"ID\""),
                      chunk, "ingredient_id", &Stored::nutrients)) &&
            readRows(QStringLiteral("SELECT * FROM ingredients_measures WHERE ingredient_id IN (") +
                         list + QStringLiteral(") ORDER BY ingredient_id, id"),
                     chunk, "ingredient_id", &Stored::measures);
        // The first failing statement stops the ones after it, so a chunk may be half read. Its
        // entries are removed, because load would otherwise hand out an ingredient with values or
        // measures missing.
        if (!read) {
            for (const qint32 id : chunk)
                m_stored.remove(id);
        }
    }
}

bool IngredientBatch::readRows(const QString& statement, const QList<qint32>& ids,
                               const char* ownerColumn, Grouping into)
{
    Namespace* session = m_application ? m_application->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    if (!database)
        return false;
    QVariantList parameters;
    parameters.reserve(ids.size());
    for (const qint32 id : ids)
        parameters.append(id);
    try {
        OpenRows rows(database, database->OpenRecordset(statement, parameters));
        if (!rows || rows->State() != 1)
            return false;
        const QString owner = QString::fromLatin1(ownerColumn);
        for (; !rows->isEOF(); rows->MoveNext()) {
            const qint32 id = Vb::CLng(rows->Fields()->Item(owner)->Value());
            // MoveNext takes the recordset off this row, so a copy is kept. Growing m_rows moves
            // the unique_ptrs but not the rows they own, so the pointers in m_stored stay valid.
            m_rows.emplace_back(copyOf(*rows->Fields()));
            KvADO::Fields* row = m_rows.back().get();
            // A null member pointer stands for the ingredient's own row; otherwise the row joins
            // the list it selects.
            if (into)
                (m_stored[id].*into).append(row);
            else
                m_stored[id].row = row;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool IngredientBatch::load(Ingredient& ingredient, qint32 id) const
{
    const auto found = m_stored.constFind(id);
    // An entry can exist without a row, since nutrient and measure rows create one too.
    if (found == m_stored.cend() || !found->row)
        return false;
    ingredient.LoadFrom(*found->row);
    // When the values were not read, the empty list must not pass for an ingredient without
    // nutrients.
    if (m_values == Values::Read)
        ingredient.takeOwnNutrientRows(found->nutrients);
    ingredient.takeMeasureRows(found->measures);

    return true;
}

std::unique_ptr<Ingredient> IngredientBatch::made(qint32 id) const
{
    const auto found = m_stored.constFind(id);
    if (found == m_stored.cend() || !found->row)
        return nullptr;
    auto ingredient = std::make_unique<Ingredient>();
    ingredient->Init(m_application);
    // The row was checked above, so load cannot return false here.
    load(*ingredient, id);
    return ingredient;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
