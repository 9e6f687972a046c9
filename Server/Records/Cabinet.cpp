/*
 * Manages the pantry, whose items are kept under a key made from the ingredient's id. Add and
 * Remove work in memory: a removed item that has a row is only flagged, and one without a row is
 * dropped at once. Save then deletes the flagged rows and writes the new and changed ones in one
 * transaction, and the collection accepts the result or goes back to its earlier state. Signals
 * name the ingredients added, changed and removed on the way. CreateShoppingList turns the items
 * into a shopping list and saves the pantry with links to it.
 */
#include "Cabinet.h"

#include "Aisle.h"
#include "Application.h"
#include "CabinetItems.h"
#include "Database.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Namespace.h"
#include "Options.h"
#include "Report.h"
#include "ReportPrint.h"
#include "Scheduler.h"
#include "ShoppingList.h"
#include "ShoppingListIngredients.h"
#include "Supplier.h"
#include "Transaction.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace TW3Lib {

namespace {

// The category of the shopping lists made from the pantry.
constexpr qint32 kPantryListCategory = 177;
// The report that prints the pantry and also lends it its name.
constexpr qint32 kPantryReport = 1;

void traceCabinetFailure(const QString& member, const std::exception& error)
{
    basServer::WriteTrace(-1, QStringLiteral("Cabinet.") + member, error);
}

} // namespace

Cabinet::Cabinet(QObject* parent) : QObject(parent), m_items(new CabinetItems(this)) {}

Cabinet::~Cabinet() = default;

Cabinet::Hold::Hold(Cabinet* cabinet) : m_cabinet(cabinet)
{
    // Counted and not just switched on, so holds can overlap and the end of one leaves the others
    // in force.
    if (m_cabinet)
        ++m_cabinet->m_holds;
}

Cabinet::Hold::~Hold()
{
    if (m_cabinet)
        --m_cabinet->m_holds;
}

QString Cabinet::keyOf(qint32 ingredientId)
{
    // Ingredient 42 gets the key "I42". Item finds its entry by this key, so an item that changes
    // its ingredient has to be rekeyed, as saveItems does.
    return QStringLiteral("I") + QString::number(ingredientId);
}

void Cabinet::Init(TW3Lib::Application* application)
{
    // Kept here as well as in the collection, because Load builds a new collection and has to
    // initialise it again.
    m_application = application;
    m_items->Init(application);
}

bool Cabinet::Load()
{
    // Changes and removals not yet saved are lost here. The list of flagged items is cleared with
    // the collection, since its entries belong to the old one.
    delete m_items;
    m_items = new CabinetItems(this);
    m_items->Init(m_application);
    m_flagged.clear();
    const bool loaded = m_items->Load(0);
    if (!loaded) {
        basServer::WriteTrace(-1, QStringLiteral("Cabinet.Load()"), 3021,
                              QStringLiteral("The pantry items could not be read"));
    }
    return loaded;
}

// The pantry goes by the name of its report. Without an application, without that report or after
// an error it is called "Cabinet".
QString Cabinet::Name() const
{
    try {
        if (m_application) {
            std::unique_ptr<QObject> report(
                m_application->GetItem(twItemType::Report, kPantryReport));
            auto* definition = qobject_cast<TW3Lib::Report*>(report.get());
            if (definition && definition->ID() > 0)
                return definition->Name();
        }
    } catch (const std::exception& error) {
        traceCabinetFailure(QStringLiteral("Name()"), error);
    }
    return QStringLiteral("Cabinet");
}

CabinetItem* Cabinet::Add(qint32 IngredientID, double Cost, const QVariant& Quantity, qint32 UnitID,
                          const QVariant& DatePurchased, const QVariant& DateExpires,
                          qint32 LocationID)
{
    // Checked before anything is touched, so a cost or quantity that is not finite leaves an
    // existing item as it was.
    if (!std::isfinite(Cost) || !basServer::IsFiniteQuantity(Quantity))
        return nullptr;
    CabinetItem* item = Item(IngredientID);
    const bool isNew = !item;
    try {
        if (isNew) {
            item = new CabinetItem();
            item->Init(m_application);
            item->setIngredientID(IngredientID);
            // Gives a new item a number to start from when the caller passes no quantity.
            item->setQuantity(0);
        }
        // Adding what was removed but not yet saved away keeps it.
        if (item->ToDelete())
            item->setToDelete(false);
        item->setCost(Cost);
        // A null or empty quantity or date means keep what the item has, whereas cost, unit and
        // location are overwritten on each call.
        if (!Vb::isNull(Quantity) && !Vb::isEmpty(Quantity))
            item->setQuantity(Quantity);
        item->setUnitID(UnitID);
        if (!Vb::isNull(DatePurchased) && !Vb::isEmpty(DatePurchased))
            item->setDatePurchased(DatePurchased);
        if (!Vb::isNull(DateExpires) && !Vb::isEmpty(DateExpires))
            item->setDateExpires(DateExpires);
        item->setLocationID(LocationID);
        // saveItems fills in a status only where none is set, so an existing item that is added
        // again is saved with "A" and not with "C".
        item->setHistoryStatus(QStringLiteral("A"));
        if (isNew)
            AddItem(item, keyOf(IngredientID));
    } catch (const std::exception&) {
        // A new item that did not reach the collection has no owner yet and is freed here. An item
        // already in the collection is returned with the values set before the error.
        if (isNew && item && !Item(IngredientID)) {
            delete item;
            return nullptr;
        }
    }
    return item;
}

void Cabinet::flagOrDrop(CabinetItem* item)
{
    // A stored item stays in the collection until a save has deleted its row. One without a row
    // has nothing to delete and can go at once.
    if (item->ID() > 0) {
        item->setToDelete(true);
        item->setHistoryStatus(QStringLiteral("D"));
        m_flagged.append(item);
        return;
    }
    const int position = m_items->indexOfKey(keyOf(item->IngredientID()));
    if (position > 0)
        m_items->removeAt(position);
}

void Cabinet::Remove(qint32 IngredientID)
{
    try {
        if (CabinetItem* item = Item(IngredientID))
            flagOrDrop(item);
    } catch (const std::exception& error) {
        traceCabinetFailure(QStringLiteral("Remove()"), error);
    }
}

void Cabinet::RemoveAll()
{
    try {
        // Runs from the end because dropping an item moves the later ones down: removing position
        // 1 first would turn the old position 2 into the new 1.
        for (int position = m_items->Count(); position >= 1; --position)
            flagOrDrop(m_items->item(position));
    } catch (const std::exception& error) {
        traceCabinetFailure(QStringLiteral("RemoveAll()"), error);
    }
}

bool Cabinet::HasLowMinimumLevels()
{
    try {
        for (CabinetItem* item : *m_items) {
            // One low item settles the answer. An error also ends the search, and the result is
            // then false.
            if (item->IsBelowMinimumLevel())
                return true;
        }
    } catch (const std::exception& error) {
        traceCabinetFailure(QStringLiteral("HasLowMinimumLevels()"), error);
    }
    return false;
}

bool Cabinet::addShoppingLines(ShoppingList* list, bool forceIngredients)
{
    bool added = false;
    for (int position = 1; position <= m_items->Count(); ++position) {
        CabinetItem* item = m_items->item(position);
        // A list id other than 0 means the item was put on a shopping list before, so it is left
        // out unless the caller forces it.
        if (!forceIngredients && item->ShoppingListID() != 0)
            continue;
        TW3Lib::Ingredient* ingredient = item->Ingredient();
        IngredientMeasure* measure = ingredient->Measures()->ItemByUnitID(item->UnitID());
        // Where the ingredient has no measure for the item's unit, both the weight and the actual
        // unit are passed as -1.
        const double weight = measure ? measure->Weight() : -1;
        const qint32 actualUnit = measure ? measure->ActualUnitID() : -1;
        // The stored quantity's value: a fraction text shown to the user is no number.
        const double quantity = basServer::ParseQuantity(item->Quantity(), 2);
        // Bought where it is cheapest, found in that shop's aisle.
        std::unique_ptr<QObject> cheapest(ingredient->GetSupplier(twDetailsCheapest));
        auto* supplier = qobject_cast<TW3Lib::Supplier*>(cheapest.get());
        // Without a supplier there is no aisle either, and the line is added with neither.
        QObject* aisle = supplier ? supplier->GetIngredientAisle(ingredient->ID()) : nullptr;
        if (list->Ingredients()->Add(ingredient, item->Cost(), quantity, item->UnitID(), supplier,
                                     aisle, QVariant(), weight, actualUnit, false, false))
            added = true;
    }
    return added;
}

ShoppingList* Cabinet::CreateShoppingList(const QString& Name, const QVariant& StartDate,
                                          bool ForceIngredients)
{
    try {
        // The pointer owns the list until the end, so each early return and each error frees the
        // object.
        std::unique_ptr<QObject> made(m_application->CreateItem(twItemType::ShoppingList));
        auto* list = qobject_cast<ShoppingList*>(made.get());
        if (!list)
            return nullptr;
        list->setName(Name);
        list->setTemplate(m_application->Options()->Path(twPathTemplates) +
                          QStringLiteral("Shopping Lists/A4 Standard.dot"));
        list->setCategoryID(kPantryListCategory);
        if (!Vb::isNull(StartDate) && !Vb::isEmpty(StartDate) && list->Scheduler())
            list->Scheduler()->CreateOneOccurrence(basServer::toDateTime(StartDate).date());
        // A list that gained no lines is not saved. The save has to come before the loop below,
        // which needs the list's id.
        if (!addShoppingLines(list, ForceIngredients) || list->Save() != twRecordSuccess)
            return nullptr;
        for (CabinetItem* item : *m_items) {
            // Items that were forced onto this list but already belong to another keep their
            // earlier link.
            if (item->ShoppingListID() == 0)
                item->setShoppingListID(list->ID());
        }
        // Stores the links, and with them whatever else is pending in the pantry, removals
        // included.
        if (Save(0) != twRecordSuccess)
            return nullptr;
        made.release();
        return list;
    } catch (const std::exception&) {
        return nullptr;
    }
}

qint32 Cabinet::PrintTo(int ToWhere)
{
    return ReportPrint(m_application, ToWhere).run(kPantryReport);
}

CabinetItem* Cabinet::Item(qint32 IngredientID) const
{
    return m_items->item(keyOf(IngredientID));
}

int Cabinet::Count() const
{
    return m_items->Count();
}

QVariantList Cabinet::NewEnum() const
{
    return m_items->NewEnum();
}

CabinetItem* Cabinet::iterator::operator*() const
{
    return m_owner->m_items->item(m_position);
}

void Cabinet::AddItem(CabinetItem* item, const QString& key)
{
    m_items->replaceItem(item, key);
}

// Finds the flagged items from the list flagOrDrop keeps, without walking the whole pantry, and
// cuts that list down to the entries that still count.
QList<int> Cabinet::flaggedPositions()
{
    QList<int> positions;
    QSet<int> seen;
    QList<QPointer<CabinetItem>> flagged;
    for (const QPointer<CabinetItem>& item : std::as_const(m_flagged)) {
        // Skips an item that has been destroyed, has left the collection or was added again since.
        // An item removed twice is in the list twice, so repeated positions are skipped too.
        const int position = item && item->ToDelete() ? m_items->positionOf(item) : 0;
        if (position == 0 || seen.contains(position))
            continue;
        seen.insert(position);
        positions.append(position);
        flagged.append(item);
    }
    m_flagged = flagged;
    // Highest first, for example 5, 3, 2, so that removing one item does not shift those still to
    // come.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    return positions;
}

QList<ChildRecord*> Cabinet::itemsSavedWith(qint32 ingredientId)
{
    QList<ChildRecord*> items;
    // Saving one ingredient also deletes all flagged items, so they have to be part of the save
    // and come back if it fails.
    for (const int position : flaggedPositions())
        items.append(m_items->item(position));
    CabinetItem* saved = Item(ingredientId);
    // The ingredient's own item may be among the flagged ones and must not be listed twice.
    if (saved && !items.contains(saved))
        items.append(saved);
    return items;
}

bool Cabinet::Delete(bool OnlyFlagged)
{
    try {
        QList<int> positions;
        if (OnlyFlagged) {
            // Already sorted from the highest position down, the order the loop below relies on
            // when it takes items out.
            positions = flaggedPositions();
        } else {
            for (int position = m_items->Count(); position >= 1; --position)
                positions.append(position);
        }
        for (const int position : std::as_const(positions)) {
            CabinetItem* item = m_items->item(position);
            item->setHistoryStatus(QStringLiteral("D"));
            // Items handled before a failure have already left the collection. Within Save,
            // restoreAfterRollback has to bring them back.
            if (!item->Delete())
                return false;
            // Read while the item is still in the collection, because the signal needs the id
            // after removeAt.
            const qint32 ingredient = item->IngredientID();
            m_items->removeAt(position);
            Q_EMIT IngredientRemoved(ingredient);
        }
        return true;
    } catch (const std::exception& error) {
        traceCabinetFailure(QStringLiteral("Delete()"), error);
        return false;
    }
}

bool Cabinet::saveItems(qint32 ingredientId)
{
    // One ingredient's item is found by its key: saving it never walks the whole pantry.
    QList<CabinetItem*> items;
    if (ingredientId != 0) {
        // An ingredient that is not in the pantry leaves nothing to write, which counts as
        // success.
        if (CabinetItem* item = Item(ingredientId))
            items.append(item);
    } else {
        for (CabinetItem* item : *m_items)
            items.append(item);
    }
    // Goes through a list gathered beforehand, because rekey changes the collection during the
    // loop.
    for (CabinetItem* item : std::as_const(items)) {
        // Read before the item is saved, since the id no longer tells a new row from an old one
        // afterwards.
        const bool isNew = item->ID() == 0;
        if (item->HistoryStatus().isEmpty())
            item->setHistoryStatus(isNew ? QStringLiteral("A") : QStringLiteral("C"));
        // New items are written in any case, stored ones only when something changed.
        if (!isNew && !item->IsChanged())
            continue;
        if (!item->Save())
            return false;
        const qint32 oldIngredient = item->OldIngredientID();
        // An item switched from ingredient 12 to 30 moves from key "I12" to "I30", and the signal
        // below then carries 30 and 12.
        if (oldIngredient > 0 && oldIngredient != item->IngredientID())
            m_items->rekey(item, keyOf(item->IngredientID()));
        if (isNew) {
            Q_EMIT IngredientAdded(item->IngredientID());
        } else {
            Q_EMIT IngredientChanged(item->IngredientID(), oldIngredient);
            item->MarkSaved();
        }
    }
    return true;
}

qint32 Cabinet::Save(qint32 IngredientID)
{
    try {
        // The error is caught below, so a missing database gives twRecordNotInserted, while a
        // write that fails without an error gives twRecordNotUpdated.
        if (!m_application || !m_application->Session() || !m_application->Session()->Database())
            throw KvError(91, QStringLiteral("Cabinet"),
                          QStringLiteral("Object variable or With block variable not set"));
        const bool saved = storeItems(m_application->Session()->Database(), IngredientID);
        // storeItems has returned and its transaction is over, so the items in memory can now be
        // brought in line with the outcome.
        if (saved)
            m_items->acceptSave();
        else
            m_items->restoreAfterRollback();
        const qint32 status = saved ? twRecordSuccess : twRecordNotUpdated;
        // Sent after a failed write as well as a successful one, but not when an error was thrown.
        Q_EMIT WriteItem();
        return status;
    } catch (const std::exception& error) {
        traceCabinetFailure(QStringLiteral("Save()"), error);
        m_items->restoreAfterRollback();
        return twRecordNotInserted;
    }
}

bool Cabinet::storeItems(KvADO::Database* database, qint32 ingredientId)
{
    // The write lock from the start: an item compares its stock with the file's before it
    // writes, and no other program may write in between.
    KvADO::Transaction transaction(database, KvADO::Transaction::Part::Joined,
                                   KvADO::Transaction::Lock::AtBegin);
    // The collection has to know which items are affected before the first one is deleted or
    // written, or it could not restore them.
    if (ingredientId != 0)
        m_items->beginSaveOf(itemsSavedWith(ingredientId));
    else
        m_items->beginSave();
    // The order matters: flagged items leave the collection first, so saveItems no longer meets
    // them when it walks the pantry. The first step that fails ends the chain before the commit.
    return transaction.began() && Delete(true) && saveItems(ingredientId) && transaction.commit();
}

} // namespace TW3Lib
