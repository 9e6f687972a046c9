/*
 * Reads recipes, their nutrient values and, if asked, their lines in chunks, and keeps row copies
 * in memory to build recipes from. read() has to run first: it skips ids asked for before, fills
 * m_stored chunk by chunk and then fetches the definitions its values name. The copies belong to
 * m_rows, while m_stored and m_definitions only point at them, so those rows live as long as the
 * batch. made() and valueRows() answer from m_stored alone and give null for a recipe whose own
 * row is not there.
 */
#include "RecipeBatch.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recipe.h"
#include "Recordset.h"
#include "Variant.h"

#include <algorithm>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// Ids bound to one statement: well below SQLite's limit of bound values.
constexpr qsizetype kIdsPerStatement = 500;

// The statement with its "(?)" widened to one placeholder per id.
QString forIds(const QString& statement, qsizetype count)
{
    QString list;
    // Two characters per id cover the marks and the commas: 3 ids give "(?,?,?)".
    list.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i)
        list += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    return QString(statement).replace(QStringLiteral("(?)"),
                                      QLatin1Char('(') + list + QLatin1Char(')'));
}

// The current row with every value, its id too (Fields.Clone gives a copy an id of 0).
KvADO::Fields* copyOf(const KvADO::Fields& row)
{
    KvADO::Fields* copy = row.emptyCopy();
    for (int position = 0; position < row.Count(); ++position)
        copy->setValueAt(position, row.valueAt(position));
    return copy;
}

// The ids still to be read: above 0, not in `asked`, in ascending order. A QSet has no fixed
// order, so sorting keeps the chunks the same from run to run.
QList<qint32> sortedNew(const QSet<qint32>& ids, const QSet<qint32>& asked)
{
    QList<qint32> wanted;
    for (const qint32 id : ids) {
        if (id > 0 && !asked.contains(id))
            wanted.append(id);
    }
    std::sort(wanted.begin(), wanted.end());
    return wanted;
}

} // namespace

RecipeBatch::RecipeBatch(Application* application, Reads reads)
    : m_application(application), m_reads(reads)
{
}

// Defaulted here because m_rows deletes KvADO::Fields, which the header only declares.
RecipeBatch::~RecipeBatch() = default;

void RecipeBatch::read(const QSet<qint32>& ids)
{
    const QList<qint32> wanted = sortedNew(ids, m_asked);
    // 1200 new ids make chunks of 500, 500 and 200, as mid() stops at the end of the list.
    for (qsizetype start = 0; start < wanted.size(); start += kIdsPerStatement) {
        const QList<qint32> chunk = wanted.mid(start, kIdsPerStatement);
        // Marked before the read, so neither a failed chunk nor an id without a row is queried
        // again.
        m_asked.unite(QSet<qint32>(chunk.cbegin(), chunk.cend()));
        if (!readChunk(chunk)) {
            // A chunk can fail after some of its rows were stored. Its entries go, so that a
            // half-read recipe never passes for a complete one.
            for (const qint32 id : chunk)
                m_stored.remove(id);
        }
    }
    // The definitions of every nutrient the values name, once.
    QSet<qint32> nutrients;
    // Walks the recipes of earlier calls too; sortedNew() then drops the nutrients whose
    // definitions are already held.
    for (const Stored& stored : std::as_const(m_stored)) {
        for (const KvADO::Fields* value : stored.values)
            nutrients.insert(Vb::CLng(value->Item(QStringLiteral("nutrient_id"))->Value()));
    }
    QSet<qint32> known;
    for (auto it = m_definitions.cbegin(); it != m_definitions.cend(); ++it)
        known.insert(it.key());
    const QList<qint32> definitions = sortedNew(nutrients, known);
    for (qsizetype start = 0; start < definitions.size(); start += kIdsPerStatement) {
        // Without definitions the values could not count their energy: those recipes read
        // their values one by one.
        if (!readDefinitions(definitions.mid(start, kIdsPerStatement))) {
            // This also drops recipes of earlier calls, and since their ids stay in m_asked, a
            // later read() does not bring them back.
            m_stored.clear();
            return;
        }
    }
}

// The statements run in this order and stop at the first failure. Recipe rows come first because
// readLines() adds lines only to entries that already exist.
bool RecipeBatch::readChunk(const QList<qint32>& ids)
{
    // The values in the order a recipe reads its own.
    return readRows(QStringLiteral("SELECT * FROM recipes WHERE id IN (?)"), ids,
                    [this](const KvADO::Fields& row, const KvADO::Fields* kept) {
                        m_stored[Vb::CLng(row.Item(QStringLiteral("id"))->Value())].row = kept;
                    }) &&
           readRows(QStringLiteral("SELECT * FROM recipes_nutrients WHERE recipe_id IN (?) "
                                   "ORDER BY recipe_id, id"),
                    ids,
                    [this](const KvADO::Fields& row, const KvADO::Fields* kept) {
                        const qint32 owner =
                            Vb::CLng(row.Item(QStringLiteral("recipe_id"))->Value());
                        // A value whose recipe has no row still creates an entry here, with a null
                        // `row`; made() and valueRows() test for that.
                        m_stored[owner].values.append(kept);
                    }) &&
           (m_reads != Reads::ValuesAndLines || readLines(ids));
}

// The lines in the order each recipe reads its own.
bool RecipeBatch::readLines(const QList<qint32>& ids)
{
    const bool read = readRows(
        QStringLiteral("SELECT * FROM recipes_items WHERE recipe_id IN (?) ORDER BY recipe_id, "
                       "counter, id"),
        ids, [this](const KvADO::Fields& row, KvADO::Fields* kept) {
            const qint32 owner = Vb::CLng(row.Item(QStringLiteral("recipe_id"))->Value());
            if (Stored* stored = m_stored.contains(owner) ? &m_stored[owner] : nullptr)
                stored->lines.append(kept);
        });
    if (!read)
        return false;
    // Recipes without lines are marked too, so an empty list with linesRead set means there are
    // none, not that they were not read.
    for (const qint32 id : ids) {
        if (const auto found = m_stored.find(id); found != m_stored.end())
            found->linesRead = true;
    }
    return true;
}

bool RecipeBatch::readDefinitions(const QList<qint32>& ids)
{
    return readRows(QStringLiteral("SELECT * FROM search_nutrients WHERE id IN (?)"), ids,
                    [this](const KvADO::Fields& row, const KvADO::Fields* kept) {
                        const qint32 id = Vb::CLng(row.Item(QStringLiteral("id"))->Value());
                        // The first row of an id, as a read of one definition takes it.
                        if (!m_definitions.contains(id))
                            m_definitions.insert(id, kept);
                    });
}

template <class Keep>
bool RecipeBatch::readRows(const QString& statement, const QList<qint32>& ids, Keep keep)
{
    // m_application is a QPointer and turns null once the application is destroyed; the read then
    // reports failure.
    Namespace* session = m_application ? m_application->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    if (!database)
        return false;
    QVariantList parameters;
    parameters.reserve(ids.size());
    for (const qint32 id : ids)
        parameters.append(id);
    try {
        OpenRows rows(database, database->OpenRecordset(forIds(statement, ids.size()), parameters));
        if (!rows || rows->State() != 1)
            return false;
        for (; !rows->isEOF(); rows->MoveNext()) {
            // `keep` gets the address of the heap object, which stays put when the vector grows
            // and moves its unique_ptrs.
            m_rows.emplace_back(copyOf(*rows->Fields()));
            keep(*rows->Fields(), m_rows.back().get());
        }
        return true;
    } catch (const std::exception&) {
        // Rows handed to `keep` before the exception stay stored; read() discards them on a false
        // result.
        return false;
    }
}

// The list lies inside m_stored, so the pointer must not be used after another read(), which can
// add or remove entries.
const QList<const KvADO::Fields*>* RecipeBatch::valueRows(qint32 id) const
{
    const auto found = m_stored.constFind(id);
    return found == m_stored.cend() || !found->row ? nullptr : &found->values;
}

std::unique_ptr<Recipe> RecipeBatch::made(qint32 id, Values values) const
{
    const auto found = m_stored.constFind(id);
    if (found == m_stored.cend() || !found->row)
        return nullptr;
    auto recipe = std::make_unique<Recipe>();
    recipe->Init(m_application);
    // A row that does not load still gives a recipe, but without values or lines; null is kept for
    // a row that was not read.
    if (recipe->LoadFrom(*found->row) != twRecordSuccess)
        return recipe;
    if (values == Values::Given)
        recipe->takeNutrientRows(found->values, m_definitions);
    if (found->linesRead)
        recipe->takeItemRows(found->lines);
    return recipe;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
