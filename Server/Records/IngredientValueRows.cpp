/*
 * Loads the nonzero nutrient values of many ingredients in chunks and answers lookups from memory.
 * read filters and splits the ids, readChunk fills plain numbers per ingredient and notes the
 * first row of each nutrient not yet defined, and readDefinitions then copies those rows whole
 * into a shared set. The lookups see only what read has fetched, so it has to run first. A failed
 * chunk costs only its own ingredients.
 */
#include "IngredientValueRows.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Variant.h"

#include <algorithm>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// Ids bound to one statement: well below SQLite's limit of bound values.
constexpr qsizetype kValueIdsPerStatement = 500;

// Three values give ?,?,? and none gives an empty list; both callers pass at least one id.
QString valuePlaceholders(qsizetype count)
{
    QString list;
    list.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i)
        list += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    return list;
}

} // namespace

IngredientValueRows::IngredientValueRows(Application* application)
    : m_application(application), m_definitions(std::make_unique<Nutrients>())
{
    // Bound as an ingredient's own set is, so that its values copy as theirs do.
    m_definitions->Init(application);
    m_definitions->setIsSilent(true);
    m_definitions->setTableName(QStringLiteral("ingredients_nutrients"));
    m_definitions->setForeignKey(QStringLiteral("ingredient_id"));
}

IngredientValueRows::~IngredientValueRows() = default;

void IngredientValueRows::read(const QSet<qint32>& ids)
{
    QList<qint32> wanted;
    for (const qint32 id : ids) {
        if (id > 0 && !m_asked.contains(id))
            wanted.append(id);
    }
    // A QSet has no fixed order; sorting makes the chunks, and with them the row that defines a
    // nutrient, the same for the same ids.
    std::sort(wanted.begin(), wanted.end());
    for (qsizetype start = 0; start < wanted.size(); start += kValueIdsPerStatement) {
        const QList<qint32> chunk = wanted.mid(start, kValueIdsPerStatement);
        // Marked before the read, so the ids of a failed chunk are skipped by later calls too.
        m_asked.unite(QSet<qint32>(chunk.cbegin(), chunk.cend()));
        if (!readChunk(chunk)) {
            // readChunk may have stored empty or partial entries before it failed; left in place,
            // a lookup would take them for complete.
            for (const qint32 id : chunk)
                m_values.remove(id);
        }
    }
}

bool IngredientValueRows::readChunk(const QList<qint32>& ids)
{
    Namespace* session = m_application ? m_application->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    if (!database)
        return false;
    QVariantList parameters;
    parameters.reserve(ids.size());
    for (const qint32 id : ids) {
        parameters.append(id);
        // An ingredient read without a value has none.
        m_values[id];
    }
    try {
        // Only what the sums need of every row; the first row of each nutrient is read whole
        // after, for the set that shows them.
        OpenRows rows(database,
                      database->OpenRecordset(
                          QStringLiteral("SELECT \"ID\", ingredient_id, \"Nutrient_ID\", "
                                         "\"Value\", \"Factor\" FROM "
                                         "search_ingredients_nutrients WHERE value <> 0 AND "
                                         "ingredient_id IN (") +
                              valuePlaceholders(ids.size()) +
                              QStringLiteral(") ORDER BY ingredient_id, \"ID\""),
                          parameters));
        if (!rows || rows->State() != 1)
            return false;
        QVariantList firstRows;
        QSet<qint32> seen;
        for (; !rows->isEOF(); rows->MoveNext()) {
            const KvADO::Fields& row = *rows->Fields();
            qint32 nutrientId = 0;
            Nutrients::PlainValue value;
            if (!Nutrients::plainValueOf(row, nutrientId, value))
                continue;
            // Columns count from 0 in the order of the SELECT, so 1 is ingredient_id. Both vectors
            // grow together: the same index in each belongs to the same row.
            Values& values = m_values[Vb::CLng(row.valueAt(1))];
            values.nutrientIds.push_back(nutrientId);
            values.plain.push_back(value);
            // The definitions cover earlier chunks, and seen covers this one, whose rows are
            // copied only after the loop.
            if (!m_definitions->ItemByNutrient(nutrientId) && !seen.contains(nutrientId)) {
                seen.insert(nutrientId);
                firstRows.append(row.valueAt(0));
            }
        }
        // With no new nutrient the second statement is left out, which also keeps its IN list from
        // being empty.
        return firstRows.isEmpty() || readDefinitions(*database, firstRows);
    } catch (const std::exception&) {
        // Covers readDefinitions as well; read then drops the whole chunk.
        return false;
    }
}

bool IngredientValueRows::readDefinitions(KvADO::Database& database, const QVariantList& rowIds)
{
    OpenRows rows(&database, database.OpenRecordset(
                                 QStringLiteral("SELECT * FROM search_ingredients_nutrients WHERE "
                                                "\"ID\" IN (") +
                                     valuePlaceholders(rowIds.size()) + QLatin1Char(')'),
                                 rowIds));
    if (!rows || rows->State() != 1)
        return false;
    for (; !rows->isEOF(); rows->MoveNext())
        m_definitions->Copy(rows->Fields());
    return true;
}

const IngredientValueRows::Values* IngredientValueRows::of(qint32 ingredientId) const
{
    // An entry without values means the ingredient was read and gave none, while nullptr means it
    // was not read or its chunk failed. The pointer leads into m_values, so a later read that
    // inserts ids can invalidate it.
    const auto found = m_values.constFind(ingredientId);
    return found == m_values.cend() ? nullptr : &*found;
}

Nutrient* IngredientValueRows::definition(qint32 nutrientId) const
{
    return m_definitions->ItemByNutrient(nutrientId);
}

Nutrients::ScaledFigures IngredientValueRows::figuresOf(
    const Values& values, const std::optional<Nutrients::Measure>& measure, double quantity) const
{
    return m_definitions->scaledFigures(values.plain, measure, quantity);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
