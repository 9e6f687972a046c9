/*
 * Keeps a shopping list together with its ingredient lines, recipe lines and nutrient values,
 * which are created and loaded when first read. Saving needs a name and at least one line, brings
 * the recurring flag in step with the scheduler, and rewrites the nutrients only if they were read
 * and changed. Deleting flags the row instead of removing it, frees the linked pantry items and
 * clears the calendar in one transaction; the record and the cached pantry follow after the
 * commit. Clone builds an unsaved copy from the loaded lines.
 */
#include "ShoppingList.h"

#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Category.h"
#include "ChangeFeed.h"
#include "Database.h"
#include "Ingredient.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Scheduler.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "ShoppingListRecipe.h"
#include "ShoppingListRecipes.h"
#include "Swallowed.h"
#include "Transaction.h"
#include "basServer.h"

#include <QDateTime>
#include <memory>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::ShoppingList, TW3Lib::ShoppingList);

namespace TW3Lib {

namespace {

// Cuts the time to whole seconds: 12:30:45.678 becomes 12:30:45.000.
QDateTime deletionStamp()
{
    const QDateTime current = QDateTime::currentDateTime();
    return current.addMSecs(-current.time().msec());
}

} // namespace

ShoppingList::ShoppingList(QObject* parent) : MainRecord(parent) {}

ShoppingList::~ShoppingList() = default;

// Null means the stored lines could not be loaded, which callers must tell apart from an empty
// collection.
TW3Lib::ShoppingListIngredients* ShoppingList::Ingredients()
{
    if (!m_ingredients) {
        auto* lines = new ShoppingListIngredients();
        lines->Init(m_application);
        lines->setParentObject(this);
        adoptChildren(lines);
        m_ingredients = lines;
        // A list that was never stored has no rows to load, so it counts as loaded from the start
        // and the lines added in memory are all there is.
        m_ingredientsLoaded = ID() <= 0;
    }
    // A failed load is tried again by the next read.
    if (!m_ingredientsLoaded && !loadRows(m_ingredients, m_ingredientsLoaded))
        return nullptr;
    return m_ingredients;
}

// Works as Ingredients does, with a loaded flag of its own: one collection can fail to load while
// the other is usable.
TW3Lib::ShoppingListRecipes* ShoppingList::Recipes()
{
    if (!m_recipes) {
        auto* recipes = new ShoppingListRecipes();
        recipes->Init(m_application);
        recipes->setParentObject(this);
        adoptChildren(recipes);
        m_recipes = recipes;
        m_recipesLoaded = ID() <= 0;
    }
    if (!m_recipesLoaded && !loadRows(m_recipes, m_recipesLoaded))
        return nullptr;
    return m_recipes;
}

// An error while the values are read is traced and ends in null, so callers check the result.
TW3Lib::Nutrients* ShoppingList::Nutrients()
{
    try {
        return ownNutrients(m_nutrients, m_nutrientsLoaded, QStringLiteral("shopping_nutrients"),
                            QStringLiteral("shop_id"));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
        return nullptr;
    }
}

TW3Lib::Category* ShoppingList::Category()
{
    return m_category.get(m_application, CategoryID());
}

void ShoppingList::setCategory(TW3Lib::Category* category)
{
    m_category.set(category);
    // No category is stored as id 0. The id is written directly, and the event raised below
    // carries the name of this property, not that of the column.
    store(column("CategoryID"), category ? category->ID() : 0);
    Q_EMIT PropertyChange(QStringLiteral("Category"));
}

// Stops at the first perishable line. Lines that cannot be loaded give false, the same answer as a
// list without perishables.
bool ShoppingList::HasPerishable()
{
    ShoppingListIngredients* lines = Ingredients();
    for (int position = 1; lines && position <= lines->Count(); ++position) {
        if (lines->item(position)->Ingredient()->IsPerishable())
            return true;
    }
    return false;
}

bool ShoppingList::HasInCabinet()
{
    ShoppingListIngredients* lines = Ingredients();
    for (int position = 1; lines && position <= lines->Count(); ++position) {
        if (lines->item(position)->Ingredient()->IsInCabinet())
            return true;
    }
    return false;
}

void ShoppingList::EventRaise(const QString& EventName, TW3Lib::ShoppingListIngredient* Item)
{
    if (EventName == QLatin1String("IngredientAdded"))
        Q_EMIT IngredientAdded(Item);
}

// The lines and recipe lines are read first, so that the copy gets all of them.
qint32 ShoppingList::SaveAs(const QString& NewName)
{
    // Only a stored list going to another name needs the check: a new one has its rows in memory.
    // If either load fails, the base SaveAs is never reached, so no copy lacking rows is written.
    if (ID() > 0 && NewName != Name() && (!Ingredients() || !Recipes()))
        return m_status = twRecordNotInserted;
    return MainRecord::SaveAs(NewName);
}

// A name, then at least one line (reading the lines loads those of a stored list). Delete
// does not come here: a list without lines or name can still be deleted.
bool ShoppingList::validate()
{
    if (!validateName(twErrShoppingNoName))
        return false;
    ShoppingListIngredients* lines = Ingredients();
    if (lines && lines->Count() > 0)
        return true;
    // Also the outcome when the lines of a stored list could not be loaded, not just when there
    // are none.
    m_status = twErrShoppingNoIngredients;
    return false;
}

qint32 ShoppingList::Save()
{
    // The recurring flag follows a pattern that was changed.
    if (TW3Lib::Scheduler* scheduler = MainRecord::Scheduler(); scheduler && scheduler->IsChanged())
        store(column("IsRecurring"), scheduler->RecurrenceType() != twRecursNone);
    // Comes after the flag is set, so that the row is stored with the new value.
    return MainRecord::Save();
}

// Nutrient values are stored only once something read them.
bool ShoppingList::saveValueSets(qint32 id)
{
    if (!m_nutrients || !m_nutrients->IsChanged())
        return true;
    // The stored values are replaced as a whole: all rows of this list go first, then the current
    // ones are written.
    if (!database()->ExecuteSQL(QStringLiteral("DELETE FROM shopping_nutrients WHERE shop_id = ?"),
                                {id}))
        return false;
    // The old ids belong to rows just deleted. Id 0 makes each value count as never stored, so
    // that Save inserts it instead of updating a missing row.
    for (int position = 1; position <= m_nutrients->Count(); ++position)
        m_nutrients->Item(position)->takeRowId(0);
    return m_nutrients->Save(id);
}

// Only flags the calendar entries, completed or not, whereas storeDeletion also removes the
// uncompleted ones.
void ShoppingList::saveDeletion(qint32 id)
{
    database()->ExecuteSQL(
        QStringLiteral("UPDATE calendar SET deleted_yn = TRUE, deleted_date = "
                       "Now() WHERE parent_table = 'shopping' AND parent_id = ?"),
        {id});
}

qint32 ShoppingList::Delete()
{
    try {
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        // Read once, so the statements, the change feed and the pantry update all work on the same
        // id.
        const qint32 id = ID();
        const QDateTime deletedAt = deletionStamp();
        {
            // The hold covers the storing and the in-memory flags and ends with this block, before
            // the pantry is updated and WriteItem is raised.
            const ChangeFeed::Hold lists(ChangeFeed::of(database()));
            if (!storeDeletion(id))
                return m_status = twRecordNotDeleted;
            // The record is marked deleted only after the commit; a failed deletion leaves it
            // reading as it did.
            setIsDeleted(true);
            setDateDeleted(deletedAt);
            recordChange(RowChange::Removed, id);
        }
        freeCachedPantry(id);
        Q_EMIT WriteItem();
        return m_status = twRecordSuccess;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return m_status = twRecordNotDeleted;
    }
}

// The flag, the pantry links and the occurrences in one transaction: all or none. No
// validation: a list without lines or name can be deleted too.
bool ShoppingList::storeDeletion(qint32 id)
{
    KvADO::Database* db = database();
    KvADO::Transaction transaction(db);
    // The order matters for the calendar: every occurrence is flagged, then the uncompleted ones
    // are deleted. With three completed and two open occurrences, three flagged rows stay and two
    // are gone. Any failing statement skips the rest and the commit.
    const bool stored =
        transaction.began() &&
        db->ExecuteSQL(QStringLiteral("UPDATE shopping SET deleted_yn = TRUE, deleted_date = ? "
                                      "WHERE id = ?"),
                       {deletionStamp(), id}) &&
        db->ExecuteSQL(QStringLiteral("UPDATE cabinet SET shop_id = 0 WHERE shop_id = ?"), {id}) &&
        db->ExecuteSQL(QStringLiteral("UPDATE calendar SET deleted_yn = TRUE, deleted_date = Now() "
                                      "WHERE parent_table = 'shopping' AND parent_id = ?"),
                       {id}) &&
        db->ExecuteSQL(QStringLiteral("DELETE FROM calendar WHERE completed_yn = FALSE AND "
                                      "parent_table = 'shopping' AND parent_id = ?"),
                       {id});
    return stored && transaction.commit();
}

// The table already has shop_id 0 for these items when this runs. Cached items would otherwise
// keep pointing at the deleted list; those linked to other lists are left alone.
void ShoppingList::freeCachedPantry(qint32 id)
{
    Platform::guardCommand("free the cached pantry items of a deleted shopping list",
                           "the pantry reads the table again when it is next loaded", [&] {
                               auto* pantry = qobject_cast<Cabinet*>(m_application->Cabinet());
                               if (!pantry)
                                   return;
                               for (CabinetItem* item : *pantry) {
                                   if (item->ShoppingListID() == id)
                                       item->takeStoredShoppingListID(0);
                               }
                           });
}

ShoppingList* ShoppingList::Clone()
{
    try {
        // Owned here until the end, so an error halfway through deletes the unfinished copy with
        // the lines it has taken.
        std::unique_ptr<ShoppingList> copy(
            qobject_cast<ShoppingList*>(m_application->CreateItem(twItemType::ShoppingList)));
        ShoppingListIngredients* lines = Ingredients();
        ShoppingListRecipes* recipes = Recipes();
        if (!copy || !lines || !recipes)
            throw KvError(91, className(),
                          QStringLiteral("Object variable or With block variable not set"));
        // The name is not among the copied values, and validate refuses a list without one, so the
        // caller has to set it before saving.
        copy->setCategoryID(CategoryID());
        copy->setExcludeCabinet(ExcludeCabinet());
        copy->setIsFavorite(IsFavorite());
        copy->setIsPerishSeparate(IsPerishSeparate());
        copy->setNotes(Notes());
        copy->setPrintType(PrintType());
        copy->setTemplate(Template());
        ShoppingListIngredients* copiedLines = copy->Ingredients();
        for (const ShoppingListIngredient* line : *lines) {
            std::unique_ptr<ShoppingListIngredient> lineCopy(line->Clone());
            // AddItem raises an error when the key is taken. The pointer therefore keeps the line
            // until the call returns and lets go only once the collection owns it.
            copiedLines->AddItem(lineCopy.get(), line->Key());
            lineCopy.release();
        }
        ShoppingListRecipes* copiedRecipes = copy->Recipes();
        for (const ShoppingListRecipe* recipe : *recipes) {
            // Built by hand from the recipe id and quantity alone, then filed under the key of the
            // original line.
            auto recipeCopy = std::make_unique<ShoppingListRecipe>();
            recipeCopy->Init(m_application);
            recipeCopy->setRecipeID(recipe->RecipeID());
            recipeCopy->setQuantity(recipe->Quantity());
            copiedRecipes->AddItem(recipeCopy.get(), recipe->Key());
            recipeCopy.release();
        }
        // From here the caller owns the copy, which is not yet stored.
        return copy.release();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
