#include "Supplier.h"

#include "Application.h"
#include "ItemFactory.h"
#include "SupplierAisles.h"
#include "SupplierIngredient.h"
#include "SupplierIngredients.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Supplier, TW3Lib::Supplier);

namespace TW3Lib {

Supplier::Supplier(QObject* parent) : MainRecord(parent) {}

bool Supplier::validate()
{
    return validateName(twErrSupplierNoName);
}

TW3Lib::SupplierIngredients* Supplier::Ingredients()
{
    if (!m_ingredients) {
        auto* lines = new SupplierIngredients();
        lines->Init(m_application);
        lines->setParentObject(this);
        adoptChildren(lines);
        m_ingredients = lines;
        // A supplier not yet stored has no lines to read, also after its first save.
        m_ingredientsRead = ID() <= 0;
    }
    if (!m_ingredientsRead && !loadRows(m_ingredients, m_ingredientsRead))
        return nullptr;
    return m_ingredients;
}

TW3Lib::SupplierAisles* Supplier::Aisles()
{
    if (!m_aisles) {
        auto* aisles = new SupplierAisles();
        aisles->Init(m_application);
        aisles->setParentObject(this);
        adoptChildren(aisles);
        m_aisles = aisles;
        bool read = false;
        if (ID() > 0 && !loadRows(m_aisles, read))
            return nullptr;
    }
    return m_aisles;
}

TW3Lib::Aisle* Supplier::GetIngredientAisle(qint32 IngredientID)
{
    try {
        SupplierIngredient* line = Ingredients()->ItemByIngredientID(IngredientID);
        return line && line->AisleID() > 0 ? line->Aisle() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace TW3Lib
