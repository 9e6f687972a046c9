/*
 * Ties an ingredient to an alternative through two stored ids and loads the Ingredient object when
 * it is first asked for. Load replaces the row and drops the cached objects, so the next call of
 * Ingredient follows the new id.
 */
#include "IngredientMultiple.h"

#include "Application.h"
#include "Conversion.h"
#include "Ingredient.h"

namespace TW3Lib {

IngredientMultiple::IngredientMultiple(QObject* parent) : IngredientQuantityRow(parent) {}

IngredientMultiple::~IngredientMultiple() = default;

TW3Lib::Ingredient* IngredientMultiple::Ingredient()
{
    if (!m_ingredient) {
        auto* ingredient = new TW3Lib::Ingredient(this);
        ingredient->Init(m_application);
        m_ingredient = ingredient;
    }
    // An ingredient without an id is loaded once IngredientID is above 0; until then the caller
    // gets an empty one, not null.
    if (m_ingredient->ID() == 0 && IngredientID() > 0)
        m_ingredient->Load(IngredientID());
    return m_ingredient;
}

void IngredientMultiple::setIngredient(TW3Lib::Ingredient* ingredient)
{
    m_ingredient = ingredient;
    setIngredientID(ingredient ? ingredient->ID() : 0);
}

qint32 IngredientMultiple::AlternativeID() const
{
    return longValue(column("AlternativeID").columnName());
}

void IngredientMultiple::setAlternativeID(qint32 alternativeId)
{
    if (alternativeId != AlternativeID())
        store(column("AlternativeID"), alternativeId);
}

qint32 IngredientMultiple::IngredientID() const
{
    return longValue(column("IngredientID").columnName());
}

void IngredientMultiple::setIngredientID(qint32 ingredientId)
{
    // Without this, Ingredient would keep returning the one loaded for the former id.
    if (ingredientId != IngredientID())
        m_ingredient.clear();
    writeColumn(column("IngredientID").columnName(), ingredientId);
}

bool IngredientMultiple::Load(qint32 ID)
{
    try {
        const bool found = loadRow(ID);
        if (found) {
            m_ingredient.clear();
            dropUnit();
            convertToUsersSystem();
            // The conversion above serves display only, so a freshly loaded row does not count as
            // changed.
            m_changed = false;
        }
        return found;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        return false;
    }
}

} // namespace TW3Lib
