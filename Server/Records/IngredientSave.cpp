#include "Ingredient.h"

#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Database.h"
#include "IngredientAlternatives.h"
#include "IngredientMeasures.h"
#include "IngredientMultiples.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Pairings.h"
#include "Results.h"
#include "basServer.h"

// Saving an ingredient with its children in one transaction, copying it and deleting it.

namespace TW3Lib {

namespace {

// The tables whose rows name an ingredient in use, in the order they are counted.
const QList<UsageCheck>& ingredientUses()
{
    static const QList<UsageCheck> uses = {
        {QStringLiteral("recipes_items"), QStringLiteral("ing_id")},
        {QStringLiteral("cabinet"), QStringLiteral("ing_id")},
        {QStringLiteral("shopping_ingredients"), QStringLiteral("ing_id")},
        {QStringLiteral("suppliers_ingredients"), QStringLiteral("ing_id")},
        {QStringLiteral("mealplans_items"), QStringLiteral("ingredient_id")},
        {QStringLiteral("ingredients_alternatives"), QStringLiteral("alternative_id")},
        {QStringLiteral("ingredients_multiples"), QStringLiteral("ingredient_id")},
        {QStringLiteral("dietplans_items"), QStringLiteral("ingredient_id")},
    };
    return uses;
}

} // namespace

bool Ingredient::validate()
{
    if (!validateName(twErrIngredientNoName))
        return false;
    for (const QString& text : {Name(), Plural(), PurchaseAs()}) {
        if (!basServer::ValidateField(basServer::valNoParentheses, text, twErrInvalidCharacter,
                                      m_status))
            return false;
    }
    return true;
}

void Ingredient::copyNutrientSummary()
{
    if (!m_nutrientsRead)
        return;
    setCalories(m_nutrients->Calories());
    setFat(m_nutrients->Fat(twAmountPercentage));
    setCarbs(m_nutrients->Carbs(twAmountPercentage));
    setProteins(m_nutrients->Proteins(twAmountPercentage));
}

qint32 Ingredient::Save()
{
    try {
        if (!validate())
            return m_status;
        copyNutrientSummary();
        // Marking the one measure default again would mark it changed.
        if (m_measures && m_measures->Count() == 1 && !m_measures->item(1)->IsDefault())
            m_measures->item(1)->setIsDefault(true);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return m_status = twRecordNotUpdated;
    }
    if (hasNothingToSave()) {
        m_status = twRecordSuccess;
        Q_EMIT WriteItem();
        return m_status;
    }
    const qint32 status = MainRecord::Save();
    endSave(status == twRecordSuccess);
    if (status == twRecordSuccess) {
        keepStoredRow();
        refreshPantryItem();
    }
    return status;
}

void Ingredient::keepStoredRow()
{
    m_storedRow.clear();
    // Inside a transaction of someone else's the row may yet roll back: not known as stored.
    if (ID() <= 0 || IsDeleted() || database()->transactionLevel() > 0)
        return;
    m_storedRow.reserve(m_row->Count());
    for (int position = 0; position < m_row->Count(); ++position)
        m_storedRow.append(m_row->valueAt(position));
}

// A stored ingredient whose row and rows of its own are as they were read or last stored.
// The alternatives are written at every save (their quantities are stored in the user's
// measure system then), so an ingredient with any counts as changed.
bool Ingredient::hasNothingToSave() const
{
    if (ID() <= 0 || m_storedRow.size() != m_row->Count() || m_forceNutrientSave)
        return false;
    if (m_nutrientsRead && m_nutrients->IsChanged())
        return false;
    if (m_alternatives && m_alternatives->Count() > 0)
        return false;
    for (const RecordCollectionBase* rows :
         {static_cast<RecordCollectionBase*>(m_measures),
          static_cast<RecordCollectionBase*>(m_pairings.get())}) {
        if (rows && rows->hasUnsavedRows())
            return false;
    }
    for (const RecordCollectionBase* rows : childCollections()) {
        if (rows->hasUnsavedRows())
            return false;
    }
    for (int position = 0; position < m_row->Count(); ++position) {
        const QVariant& now = m_row->valueAt(position);
        const QVariant& stored = m_storedRow.at(position);
        if (now.typeId() != stored.typeId() || now != stored)
            return false;
    }
    return true;
}

bool Ingredient::saveValueSets(qint32 id)
{
    if (m_alternatives && !m_alternatives->Save(id))
        return false;
    if (m_measures && !m_measures->Save(id))
        return false;
    if (!saveNutrients(id))
        return false;
    if (m_pairings && !m_pairings->Save(id))
        return false;
    return clearPantryLevelsWithoutMeasure();
}

bool Ingredient::saveNutrients(qint32 id)
{
    if (!m_nutrientsRead || (!m_nutrients->IsChanged() && !m_forceNutrientSave))
        return true;
    auto state = std::make_unique<NutrientSaveState>();
    state->tableName = m_nutrients->TableName();
    state->foreignKey = m_nutrients->ForeignKey();
    state->forceSave = m_forceNutrientSave;
    for (int position = 1; position <= m_nutrients->Count(); ++position) {
        TW3Lib::Nutrient* value = m_nutrients->Item(position);
        state->values.append({value, value->ID(), value->Origin()});
    }
    m_nutrientSave = std::move(state);

    const qint32 origin = NutrientOrigin();
    if (origin != twOriginNone && origin != twOriginUSDA) {
        keepOwnNutrientRows();
    }
    if (!m_nutrients->Save(id))
        return false;
    if (!(NutrientNo().isEmpty() && origin == twOriginCustom)) {
        m_nutrients->setTableName(QString());
        m_nutrients->setForeignKey(QString());
    }
    m_forceNutrientSave = false;
    // Recipe lines of the ingredient without a nutrient source take it from the ingredient.
    database()->ExecuteSQL(
        QStringLiteral("UPDATE recipes_items SET ndb_no = ?, ndb_origin = ? WHERE (ndb_origin = 0 "
                       "OR ndb_origin IS NULL) AND type = ? AND ing_id = ?"),
        QVariantList{QString::number(id), static_cast<qint32>(twOriginIngredient),
                     static_cast<qint32>(twRecipeIngredient), id});
    return true;
}

bool Ingredient::clearPantryLevelsWithoutMeasure()
{
    IngredientMeasures* measures = Measures();
    if (measures->Exists(ReorderUnitID()) > 0 && measures->Exists(MinimumUnitID()) > 0)
        return true;
    setReorderQuantity(0);
    setReorderUnitID(0);
    setMinimumQuantity(0);
    setMinimumUnitID(0);
    return database()->Save(tableName(), m_row.get(), false);
}

void Ingredient::endSave(bool committed)
{
    for (RecordCollectionBase* children : {static_cast<RecordCollectionBase*>(m_alternatives),
                                           static_cast<RecordCollectionBase*>(m_measures),
                                           static_cast<RecordCollectionBase*>(m_pairings.get())}) {
        if (!children)
            continue;
        if (committed)
            children->acceptSave();
        else
            children->restoreAfterRollback();
    }
    if (m_nutrientSave && !committed && m_nutrientsRead) {
        // The values whose rows were rolled back are stored again by the next save.
        for (int position = 1; position <= m_nutrients->Count(); ++position) {
            TW3Lib::Nutrient* value = m_nutrients->Item(position);
            for (const NutrientSaveState::Value& before : std::as_const(m_nutrientSave->values)) {
                if (before.nutrient == value) {
                    // The id is written only while the value counts as new.
                    const bool isNew = value->IsNew();
                    value->setIsNew(true);
                    value->setID(before.id);
                    value->setIsNew(isNew);
                    value->setOrigin(before.origin);
                }
            }
        }
        m_nutrients->setTableName(m_nutrientSave->tableName);
        m_nutrients->setForeignKey(m_nutrientSave->foreignKey);
        m_forceNutrientSave = m_nutrientSave->forceSave;
    }
    m_nutrientSave.reset();
}

void Ingredient::refreshPantryItem()
{
    try {
        auto* cabinet = m_application ? qobject_cast<Cabinet*>(m_application->Cabinet()) : nullptr;
        CabinetItem* item = cabinet ? cabinet->Item(ID()) : nullptr;
        if (!item)
            return;
        TW3Lib::Ingredient* shown = item->Ingredient();
        // The pantry's own copy is read again; this object is already current.
        if (shown && shown != this)
            shown->Load(ID());
    } catch (const std::exception& error) {
        // The ingredient is saved; keeping the pantry current never fails the save.
        traceError(QStringLiteral("Save"), error);
    }
}

qint32 Ingredient::SaveAs(const QString& NewName)
{
    try {
        if (ID() <= 0 || NewName == Name())
            return m_status = twRecordNotInserted;
        Measures()->markAllNew();
        IngredientAlternatives* alternatives = Alternatives();
        for (IngredientAlternative* alternative : *alternatives)
            alternative->Multiples();
        alternatives->markAllNew();
        // Values and pairings that were read are the original's rows: the copy gets rows of
        // its own instead of taking those over.
        if (m_pairings)
            m_pairings->markAllNew();
        if (m_nutrientsRead) {
            for (int position = 1; position <= m_nutrients->Count(); ++position) {
                TW3Lib::Nutrient* value = m_nutrients->Item(position);
                const bool isNew = value->IsNew();
                value->setIsNew(true);
                value->setID(0);
                value->setIsNew(isNew);
            }
        }
        m_forceNutrientSave = true;
        setID(0);
        setName(NewName);
        return Save();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotUpdated;
    }
}

bool Ingredient::deleteChildRows(qint32 id)
{
    // No foreign keys are enforced, so the rows that belong to the ingredient alone go here.
    KvADO::Database* db = database();
    const QVariantList owner{id};
    return db->ExecuteSQL(QStringLiteral("DELETE FROM ingredients_multiples WHERE alternative_id "
                                         "IN (SELECT id FROM ingredients_alternatives WHERE "
                                         "ingredient_id = ?)"),
                          owner) &&
           db->ExecuteSQL(
               QStringLiteral("DELETE FROM ingredients_alternatives WHERE ingredient_id = ?"),
               owner) &&
           db->ExecuteSQL(
               QStringLiteral("DELETE FROM ingredients_measures WHERE ingredient_id = ?"), owner) &&
           db->ExecuteSQL(
               QStringLiteral("DELETE FROM ingredients_nutrients WHERE ingredient_id = ?"),
               owner) &&
           db->ExecuteSQL(
               QStringLiteral("DELETE FROM ingredients_pairings WHERE ingredient_id = ?"), owner);
}

qint32 Ingredient::Delete()
{
    try {
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        if (isInUse(ingredientUses()))
            return m_status = twRecordInUse;
        const qint32 id = ID();
        if (!deleteRowAndChildRows(id))
            return m_status = twRecordNotDeleted;
        m_status = twRecordSuccess;
        database()->ExecuteSQL(QStringLiteral("DELETE FROM calendar WHERE completed_yn = 0 AND "
                                              "parent_table = ? AND parent_id = ?"),
                               QVariantList{QStringLiteral("ingredients"), id});
        // The handed list and every list of the view hear of it once, through the feed.
        recordChange(RowChange::Removed, id);
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return m_status = twRecordNotDeleted;
    }
}

} // namespace TW3Lib
