/*
 * Keeps one substitute for an ingredient, either another catalogue ingredient or a named
 * combination of components, and moves it between memory and the database. Scalar values live in
 * the row and are reached through column names, while the substitute ingredient and the component
 * list are made on first use and cached beside it. Loading a row drops these caches, so later
 * reads follow the new ids. Saving and deleting report failure as false, also when an exception is
 * thrown, and open no transaction here.
 */
#include "IngredientAlternative.h"

#include "Application.h"
#include "Database.h"
#include "Ingredient.h"
#include "IngredientMultiples.h"

namespace TW3Lib {

IngredientAlternative::IngredientAlternative(QObject* parent) : IngredientQuantityRow(parent) {}

IngredientAlternative::~IngredientAlternative() = default;

qint32 IngredientAlternative::AlternativeType() const
{
    return longValue(column("AlternativeType").columnName());
}

void IngredientAlternative::setAlternativeType(qint32 type)
{
    writeColumn(column("AlternativeType").columnName(), type);
}

QString IngredientAlternative::Name()
{
    if (AlternativeType() == twAlternativeMultiple)
        return read<QString>(column("Name"));
    return Ingredient()->Name();
}

void IngredientAlternative::setName(const QString& name)
{
    write(column("Name"), name);
}

TW3Lib::Ingredient* IngredientAlternative::Ingredient()
{
    if (!m_ingredient) {
        auto* ingredient = new TW3Lib::Ingredient(this);
        ingredient->Init(m_application);
        m_ingredient = ingredient;
    }
    // Tested on each call, so a held ingredient still at id 0 is loaded again while the stored id
    // is above 0.
    if (m_ingredient->ID() == 0 && AlternativeIngredientID() > 0)
        m_ingredient->Load(AlternativeIngredientID());
    return m_ingredient;
}

void IngredientAlternative::setIngredient(TW3Lib::Ingredient* ingredient)
{
    m_ingredient = ingredient;
    // Runs after the pointer is set, and may clear it: with 5 stored, handing in ingredient 8
    // stores 8 and forgets the pointer, while handing in another object with id 5 keeps it.
    setAlternativeIngredientID(ingredient ? ingredient->ID() : 0);
}

IngredientMultiples* IngredientAlternative::Multiples()
{
    if (!m_multiples) {
        m_multiples = new IngredientMultiples();
        m_multiples->Init(m_application);
        // Held components take part in the save journal of the alternative's collection.
        adoptChildren(m_multiples);
        m_multiplesLoaded = false;
    }
    // An alternative without an id gets its empty list with no query. After a failed read no
    // member may be touched, since this object may be gone.
    if (ID() > 0 && !m_multiplesLoaded && !loadRows(m_multiples, m_multiplesLoaded))
        return nullptr;
    return m_multiples;
}

void IngredientAlternative::dropMultiples()
{
    if (!m_multiples)
        return;
    // Must leave the list of child collections before it is deleted, or a dangling pointer would
    // stay there.
    m_childCollections.removeOne(m_multiples);
    delete m_multiples;
    m_multiples = nullptr;
    m_multiplesLoaded = false;
}

qint32 IngredientAlternative::IngredientID() const
{
    return longValue(column("IngredientID").columnName());
}

void IngredientAlternative::setIngredientID(qint32 ingredientId)
{
    store(column("IngredientID"), ingredientId);
}

qint32 IngredientAlternative::AlternativeIngredientID() const
{
    return longValue(column("AlternativeIngredientID").columnName());
}

void IngredientAlternative::setAlternativeIngredientID(qint32 ingredientId)
{
    // Compared before the write, as afterwards both ids would be equal. Clearing only forgets the
    // object and deletes nothing.
    if (ingredientId != AlternativeIngredientID())
        m_ingredient.clear();
    writeColumn(column("AlternativeIngredientID").columnName(), ingredientId);
}

bool IngredientAlternative::Load(qint32 ID)
{
    bool found = false;
    try {
        found = loadRow(ID);
        if (found)
            convertToUsersSystem();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        found = false;
    }
    // Reset after the unit conversion, so that a freshly loaded row counts as unchanged.
    m_changed = false;
    dropMultiples();
    dropUnit();
    m_ingredient.clear();
    return found;
}

bool IngredientAlternative::Save()
{
    try {
        KvADO::Database* db = database();
        if (!db->Save(tableName(), m_row.get(), false))
            return false;
        // Components that were never read stay as stored; going on without them would delete rows
        // that nothing writes back.
        if (AlternativeType() != twAlternativeMultiple || !m_multiples)
            return true;
        if (!db->ExecuteSQL(
                QStringLiteral("DELETE FROM ingredients_multiples WHERE alternative_id = ?"),
                QVariantList{ID()}))
            return false;
        const bool saved = m_multiples->Save(ID());
        if (saved)
            m_changed = false;
        return saved;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

bool IngredientAlternative::Delete()
{
    try {
        // Nothing is stored under such an id, so this counts as success.
        if (ID() <= 0)
            return true;
        KvADO::Database* db = database();
        if (m_multiples) {
            // Kept in the journal, so that a rolled-back delete gives the components back.
            m_multiples->beginSave();
            m_multiples->Delete(false);
        }
        // Components that were never read go with the alternative as well.
        if (!db->ExecuteSQL(
                QStringLiteral("DELETE FROM ingredients_multiples WHERE alternative_id = ?"),
                QVariantList{ID()}))
            return false;
        return db->Delete(tableName(), ID(), false);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return false;
    }
}

} // namespace TW3Lib
