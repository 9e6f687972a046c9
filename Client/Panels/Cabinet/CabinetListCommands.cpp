// The pantry list's commands: the stock dialog's New and Edit, Delete and Remove All, and the
// tasks that reach the ingredient, its levels, a shopping list and the stock history.
#include "CabinetList.h"

#include "CabinetEntryStrip.h"
#include "LibraryContext.h"
#include "PanelServices.h"
#include "RecordMode.h"
#include "basCabinet.h"

#include <Application.h>
#include <Cabinet.h>
#include <CabinetItem.h>
#include <Component.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <LifeGuard.h>
#include <Location.h>
#include <Options.h>
#include <Parameters.h>
#include <Report.h>
#include <ShoppingList.h>
#include <ShoppingListIngredients.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <algorithm>
#include <memory>
#include <vector>

using Platform::MessageAnswer;

namespace {

constexpr qint32 kAlreadyStocked = 1041;
constexpr qint32 kItemNotSaved = 1054;
constexpr qint32 kLevelsNotSaved = 1115;
constexpr qint32 kNoRowChosen = 2504;
constexpr qint32 kPantryEmpty = 1052;
// Used both to ask the options whether this advisor is on and to tell the advisor form which one
// to show.
constexpr qint32 kCabinetAdvisor = 4;
constexpr qint32 kHistoryNotMade = 1064;
constexpr qint32 kHistoryNotInstalled = 1065;
constexpr const char* kHistoryLayout = "twCabinetHistory.rpx";

} // namespace

// Adds what the stock dialog needs besides the item. A new entry starts from an empty bag, so no
// earlier answer shows up as a default; an edit keeps the bag that EditItem() has just filled. The
// application is used unchecked, so callers must first have found a pantry.
void CabinetList::prepareStockBag(int recordMode)
{
    TW3Lib::Application* application = library().application();
    Parameters* bag = OwnParameters();
    if (recordMode == Panels::RecordAdd)
        bag->Clear();
    bag->Add(QStringLiteral("MeasureSystem"), application->Options()->MeasureSystem());
    bag->Add(QStringLiteral("CustomMeasures"), application->Options()->CustomMeasures());
    bag->Add(QStringLiteral("Caller"), QStringLiteral("Cabinet"));
}

// The list can be destroyed while the form is open. Callers therefore test their guard after this
// returns and before they touch a member.
bool CabinetList::askStock(int recordMode)
{
    prepareStockBag(recordMode);
    return raiseForm(QStringLiteral("FormAddIngredient"), recordMode);
}

// Has two paths that end in storeNewAnswer(). With the strip, this returns at once and
// stripAnswered() carries on later; with the dialog, the answer is stored before it returns.
// Nothing happens without a pantry or while the strip is busy.
void CabinetList::NewItem()
{
    const Platform::LifeGuard guard(this);
    if (!cabinet() || stripBusy())
        return;
    if (entersInStrip()) {
        // Zero tells stripAnswered() that the coming answer is a new item.
        m_stripIngredientId = 0;
        beginStripEntry();
        prepareStockBag(Panels::RecordAdd);
        entryStrip()->open(OwnParameters(), Panels::RecordAdd);
        return;
    }
    if (askStock(Panels::RecordAdd) && guard.alive())
        storeNewAnswer();
}

// Reads the answer from the panel's bag, so it must run before anything clears or refills that
// bag.
void CabinetList::storeNewAnswer()
{
    TW3Lib::Cabinet* pantry = cabinet();
    if (!pantry)
        return;
    Parameters& bag = *OwnParameters();
    // Declared at method level so that objects TakeAnswer() places in it last until the item is
    // stored.
    std::vector<std::unique_ptr<QObject>> kept;
    auto* ingredient =
        qobject_cast<TW3Lib::Ingredient*>(basCabinet::TakeAnswer(bag, "Ingredient", kept));
    // An ingredient without a positive id has no stored record that a pantry item could refer to.
    if (!ingredient || ingredient->ID() <= 0)
        return;
    // One item per ingredient: a stocked one is changed with Edit, never overwritten.
    if (pantry->Item(ingredient->ID())) {
        services().tell(kAlreadyStocked, Panels::PanelServices::Icon::Information,
                        ingredient->Name());
        return;
    }
    // This adds the item to the pantry in memory. storeAnswer() then saves it, or takes it out
    // again when the save fails.
    TW3Lib::CabinetItem* item = pantry->Add(
        ingredient->ID(), Vb::CDbl(basCabinet::Answer(bag, "Cost", 0)),
        basCabinet::Answer(bag, "Quantity"), Vb::CLng(basCabinet::Answer(bag, "UnitID", 0)),
        basCabinet::Answer(bag, "DatePurchased"), basCabinet::Answer(bag, "DateExpires"),
        Vb::CLng(basCabinet::Answer(bag, "LocationID", 0)));
    if (item)
        storeAnswer(*item, true);
}

void CabinetList::EditItem()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::CabinetItem* item = currentItem();
    if (!item || stripBusy())
        return;
    // Read before the dialog opens, because the item may be gone when it closes; storeEditAnswer()
    // searches by this id.
    const qint32 ingredientId = item->IngredientID();
    TW3Lib::Ingredient* ingredient = item->Ingredient();
    Parameters* bag = OwnParameters();
    // Cleared here because prepareStockBag() leaves the bag alone in edit mode.
    bag->Clear();
    // The bag gets a bare pointer, which passes no ownership.
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
    bag->Add(QStringLiteral("Fluid"), ingredient->IsFluid());
    bag->Add(QStringLiteral("LocationID"), item->LocationID());
    // From here on, the keys together with LocationID above are the ones storeEditAnswer() reads
    // back, so their spelling must match.
    bag->Add(QStringLiteral("DatePurchased"), item->DatePurchased());
    bag->Add(QStringLiteral("DateExpires"), item->DateExpires());
    bag->Add(QStringLiteral("Quantity"), item->Quantity());
    bag->Add(QStringLiteral("UnitID"), item->UnitID());
    bag->Add(QStringLiteral("Cost"), item->Cost());
    if (entersInStrip()) {
        // The strip answers after this method has returned, so the id has to be kept in a member.
        m_stripIngredientId = ingredientId;
        beginStripEntry();
        prepareStockBag(Panels::RecordEdit);
        entryStrip()->open(bag, Panels::RecordEdit);
        return;
    }
    if (askStock(Panels::RecordEdit) && guard.alive())
        storeEditAnswer(ingredientId);
}

// The bag alone does not tell a new entry from an edit; the id set when the strip was opened does.
void CabinetList::stripAnswered()
{
    if (m_stripIngredientId > 0)
        storeEditAnswer(m_stripIngredientId);
    else
        storeNewAnswer();
}

// Changes the pantry's own object before it is saved. If the save fails, storeAnswer() has the
// item read again, which discards these values.
void CabinetList::storeEditAnswer(qint32 ingredientId)
{
    // The item may have left the pantry while the dialog was open.
    TW3Lib::Cabinet* pantry = cabinet();
    TW3Lib::CabinetItem* edited = pantry ? pantry->Item(ingredientId) : nullptr;
    if (!edited)
        return;
    Parameters& answered = *OwnParameters();
    edited->setDatePurchased(basCabinet::Answer(answered, "DatePurchased"));
    const QVariant expires = basCabinet::Answer(answered, "DateExpires");
    // A cleared date field arrives as empty text and is stored as no date at all.
    edited->setDateExpires(Vb::CStr(expires).isEmpty() ? QVariant() : expires);
    edited->setQuantity(basCabinet::Answer(answered, "Quantity"));
    edited->setUnitID(Vb::CLng(basCabinet::Answer(answered, "UnitID", 0)));
    edited->setCost(Vb::CDbl(basCabinet::Answer(answered, "Cost", 0)));
    edited->setLocationID(Vb::CLng(basCabinet::Answer(answered, "LocationID", 0)));
    storeAnswer(*edited, false);
}

// The weight of one unit goes to the ingredient's measures, the running stock to the item;
// then the item is stored alone.
bool CabinetList::storeAnswer(TW3Lib::CabinetItem& item, bool isNew)
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Cabinet* pantry = cabinet();
    // adviseLocation() clears this same bag at the end, so every answer is read before that call.
    Parameters& bag = *OwnParameters();
    const double weight = Vb::CDbl(bag.valueOr(QStringLiteral("Weight"), 0));
    const qint32 actualUnit = Vb::CLng(bag.valueOr(QStringLiteral("ActualUnitID"), 0));
    // A weight without a unit, or a unit without a weight, counts as not weighed and leaves the
    // measures untouched.
    const bool weighed = weight != 0 && actualUnit != 0;
    TW3Lib::Ingredient* ingredient = item.Ingredient();
    if (weighed) {
        // The weight is per unit. With quantity 4, weight 250 and cost 6.00, the measure gets a
        // unit cost of 1.50 and the item a running stock of 1000. The test for a positive quantity
        // prevents a division by zero; with quantity 0 no measure is added and the stock becomes
        // 0.
        const double quantity = application->ConvertToDecimal(item.Quantity(), 2);
        if (quantity > 0)
            ingredient->Measures()->Add(item.UnitID(), weight, actualUnit, item.Cost() / quantity,
                                        false);
        item.setActualQuantity(weight * quantity);
        item.setActualUnitID(actualUnit);
    }
    // Copied because a failed new item is removed below, after which `item` must not be used.
    const qint32 ingredientId = item.IngredientID();
    // An id stores that one item, while RemoveAllItems() passes 0 for the whole pantry.
    if (pantry->Save(ingredientId) != TW3Lib::twRecordSuccess) {
        // An item that was never stored has no earlier state to return to, so it leaves the pantry
        // and null is passed on instead of the item.
        if (isNew)
            pantry->Remove(ingredientId);
        tellSaveFailed(isNew ? nullptr : &item);
        return false;
    }
    // The ingredient changed only if a weight was given, and it is stored only after its item was.
    if (weighed)
        ingredient->Save();
    // Comes last because it may open a form and reuses the bag. No member is touched after it.
    adviseLocation(ingredientId);
    return true;
}

// Opens the advisor only when the module and the option are on, the ingredient has a storage
// location of its own, and the item lies elsewhere.
void CabinetList::adviseLocation(qint32 ingredientId)
{
    TW3Lib::Application* application = library().application();
    TW3Lib::CabinetItem* item = cabinet() ? cabinet()->Item(ingredientId) : nullptr;
    if (!application || !item || !application->HasModule(TW3Lib::twModuleAdvisors) ||
        !application->Options()->HasAdvisor(kCabinetAdvisor))
        return;
    const qint32 home = item->Ingredient()->LocationID();
    // A negative id counts as no location. With home 3 and an item at -1, the comparison is 3
    // against 0, so the advisor opens with an empty location name.
    const qint32 kept = std::max(0, item->LocationID());
    if (home <= 0 || home == kept)
        return;
    TW3Lib::Location* place = kept > 0 ? item->Location() : nullptr;
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Advisor"), kCabinetAdvisor);
    bag->Add(QStringLiteral("IngredientID"), ingredientId);
    bag->Add(QStringLiteral("Action"), QStringLiteral("Changed"));
    bag->Add(QStringLiteral("Location"), place ? place->Name() : QString());
    // The answer is not needed, and nothing after this call relies on the list still existing.
    raiseForm(QStringLiteral("FormAdvisor"));
}

// The screen shows what is stored: a changed item is read again.
void CabinetList::tellSaveFailed(TW3Lib::CabinetItem* item)
{
    services().tell(kItemNotSaved, Panels::PanelServices::Icon::Warning);
    if (item)
        item->Refresh();
}

void CabinetList::DeleteItem()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::CabinetItem* item = currentItem();
    if (!item)
        return;
    // The id and the row are read before the question, since the item and the selection may change
    // while it is open.
    const qint32 ingredientId = item->IngredientID();
    const int row = grid()->currentIndex().row();
    if (services().ask(1027, Panels::PanelServices::Buttons::YesNo,
                       Panels::PanelServices::Icon::Question,
                       item->Ingredient()->PurchaseAs()) != MessageAnswer::Yes ||
        !guard.alive())
        return;
    // Looked up again after the question, so an item that has left meanwhile is not removed twice.
    TW3Lib::Cabinet* pantry = cabinet();
    if (!pantry || !pantry->Item(ingredientId))
        return;
    // Remove() takes the item out of the pantry in memory; the save that follows writes the
    // removal.
    pantry->Remove(ingredientId);
    if (pantry->Save(ingredientId) != TW3Lib::twRecordSuccess) {
        services().tell(kItemNotSaved, Panels::PanelServices::Icon::Warning);
        return;
    }
    // The old row number tells the list where to put the selection once the row is gone.
    if (guard.alive())
        chooseRowAfterDelete(row);
}

void CabinetList::RemoveAllItems()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::Cabinet* pantry = cabinet();
    if (!pantry ||
        services().ask(1053, Panels::PanelServices::Buttons::YesNo,
                       Panels::PanelServices::Icon::Question) != MessageAnswer::Yes ||
        !guard.alive())
        return;
    // Clears the pantry in memory only; the save below decides whether that stands.
    pantry->RemoveAll();
    // A save that rolled back leaves the rows stored: the list reads them again.
    if (pantry->Save(0) != TW3Lib::twRecordSuccess && guard.alive()) {
        // The pantry is loaded before the search, so that items and rows both show the stored
        // state again.
        pantry->Load();
        runListSearch(currentSql());
    }
    // The Remove All command depends on the row count, which has just changed or been restored.
    if (guard.alive())
        enableCommands();
}

// --- Tasks ---

void CabinetList::GoTo()
{
    TW3Lib::CabinetItem* item = currentItem();
    if (!item)
        return;
    Parameters* bag = OwnParameters();
    // The ingredient travels in the bag as a pointer and remains the property of its item.
    bag->ClearAndAdd(QStringLiteral("Ingredient"),
                     QVariant::fromValue<QObject*>(item->Ingredient()));
    Q_EMIT Task(QStringLiteral("TaskIngredientDetails"), bag);
}

// The history dialog's Report command (not cancelled) previews the history as a report.
void CabinetList::ShowHistory()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::CabinetItem* item = currentItem();
    if (!item)
        return;
    // Kept because the report is made after the dialog closes, when the item itself may be gone.
    const qint32 ingredientId = item->IngredientID();
    OwnParameters()->ClearAndAdd(QStringLiteral("Item"), QVariant::fromValue<QObject*>(item));
    if (raiseForm(QStringLiteral("FormCabinetHistory"), Panels::RecordEdit) && guard.alive())
        previewHistory(ingredientId);
}

void CabinetList::previewHistory(qint32 ingredientId)
{
    // Needs its own guard, as the caller's was tested before the preview ran and the host may
    // close the list during it.
    const Platform::LifeGuard guard(this);
    TW3Lib::Application* application = library().application();
    // The report is a member because PrintTo() hands it to the host. Assigning a new one deletes
    // the previous report.
    m_historyReport.reset(application ? qobject_cast<TW3Lib::Report*>(application->CreateItem(
                                            static_cast<int>(TW3Lib::twItemType::Report)))
                                      : nullptr);
    if (!m_historyReport) {
        services().tell(kHistoryNotMade, Panels::PanelServices::Icon::Warning);
        return;
    }
    m_historyReport->GetByFilename(QLatin1String(kHistoryLayout));
    m_historyReport->setFilter(QStringLiteral("IngredientID = ") + QString::number(ingredientId));
    // An id of zero or less after GetByFilename() means that no report was found for the layout.
    if (m_historyReport->ID() <= 0) {
        services().tell(kHistoryNotInstalled, Panels::PanelServices::Icon::Warning);
        return;
    }
    // The host asks PrintTo for what to preview and previews it before it returns.
    m_printingHistory = true;
    // The host receives the address of this local, which is valid only because the call finishes
    // before the method does.
    bool cancel = false;
    Platform::guardCommand("preview the stock history", "the pantry list prints itself again", [&] {
        Platform::Component::call(window(), QStringLiteral("EventRaise"),
                                  {QStringLiteral("mnuFile_PrintPreview"),
                                   QVariant::fromValue<QObject*>(nullptr),
                                   QVariant::fromValue<bool*>(&cancel), QVariant()});
    });
    // Without this reset PrintTo() would go on returning the history report when the user prints
    // the pantry.
    if (guard.alive())
        m_printingHistory = false;
}

// The amount on hand proposed as both levels; the ingredient keeps what the dialog answered.
void CabinetList::AddInventoryLevels()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::CabinetItem* item = currentItem();
    if (!item)
        return;
    const qint32 ingredientId = item->IngredientID();
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Ingredient"),
                     QVariant::fromValue<QObject*>(item->Ingredient()));
    // An item with 3 units in stock opens the dialog with 3 as both minimum and reorder level,
    // each in the item's own unit.
    bag->Add(QStringLiteral("MinimumQty"), item->Quantity());
    bag->Add(QStringLiteral("MinimumUnitID"), item->UnitID());
    bag->Add(QStringLiteral("ReorderQty"), item->Quantity());
    bag->Add(QStringLiteral("ReorderUnitID"), item->UnitID());
    // The guard is tested before cabinet() is called below, which would otherwise run on a
    // destroyed list.
    if (!raiseForm(QStringLiteral("FormAddInventory"), Panels::RecordEdit) || !guard.alive())
        return;
    // Fetched again by id, because the item may have left the pantry while the dialog was open.
    TW3Lib::CabinetItem* still = cabinet() ? cabinet()->Item(ingredientId) : nullptr;
    if (!still)
        return;
    TW3Lib::Ingredient* ingredient = still->Ingredient();
    Parameters& answered = *OwnParameters();
    // The levels belong to the ingredient, so it is the ingredient that is saved and not the
    // pantry item.
    ingredient->setMinimumQuantity(basCabinet::Answer(answered, "MinimumQty"));
    ingredient->setMinimumUnitID(Vb::CLng(basCabinet::Answer(answered, "MinimumUnitID", 0)));
    ingredient->setReorderQuantity(basCabinet::Answer(answered, "ReorderQty"));
    ingredient->setReorderUnitID(Vb::CLng(basCabinet::Answer(answered, "ReorderUnitID", 0)));
    if (ingredient->Save() != TW3Lib::twRecordSuccess)
        services().tell(kLevelsNotSaved, Panels::PanelServices::Icon::Warning);
}

void CabinetList::AddToShoppingList()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::CabinetItem* item = currentItem();
    TW3Lib::Application* application = library().application();
    // Unlike the other item commands, this one tells the user that no row is chosen instead of
    // returning silently.
    if (!item || !application) {
        services().tell(kNoRowChosen);
        return;
    }
    TW3Lib::Ingredient* ingredient = item->Ingredient();
    const qint32 ingredientId = item->IngredientID();
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
    bag->Add(QStringLiteral("MeasureSystem"), application->Options()->MeasureSystem());
    bag->Add(QStringLiteral("CustomMeasures"), application->Options()->CustomMeasures());
    bag->Add(QStringLiteral("OverrideInventory"), false);
    const qint32 aisle = ingredient->AisleID();
    // Any aisle id of zero or less is passed to the form as -1.
    bag->Add(QStringLiteral("AisleID"), aisle > 0 ? QVariant(aisle) : QVariant(-1));
    // The order of the tests matters: the guard must pass before cabinet() may be called on this
    // list.
    if (!raiseForm(QStringLiteral("FormAddToShoppingList"), Panels::RecordAdd) || !guard.alive() ||
        !cabinet() || !cabinet()->Item(ingredientId))
        return;
    Parameters& answered = *OwnParameters();
    // Has to last until the shopping list has been saved below, so that objects handed to it are
    // still there.
    std::vector<std::unique_ptr<QObject>> kept;
    auto* shopping =
        qobject_cast<TW3Lib::ShoppingList*>(basCabinet::TakeAnswer(answered, "ShoppingList", kept));
    QObject* supplier = basCabinet::TakeAnswer(answered, "Supplier", kept);
    QObject* aisleRecord = basCabinet::TakeAnswer(answered, "Aisle", kept);
    // Only the shopping list is required; supplier and aisle are passed on as they came.
    if (!shopping)
        return;
    // The ingredient is taken from the pantry again rather than through the pointer read before
    // the dialog.
    shopping->Ingredients()->Add(
        cabinet()->Item(ingredientId)->Ingredient(),
        Vb::CDbl(basCabinet::Answer(answered, "Cost", 0)),
        application->ConvertToDecimal(basCabinet::Answer(answered, "Quantity"), 2),
        Vb::CLng(basCabinet::Answer(answered, "UnitID", 0)), supplier, aisleRecord,
        Vb::CStr(basCabinet::Answer(answered, "Coupon", QString())),
        Vb::CDbl(answered.valueOr(QStringLiteral("Weight"), 0)),
        Vb::CLng(answered.valueOr(QStringLiteral("ActualUnitID"), 0)),
        Vb::CBool(basCabinet::Answer(answered, "OverrideInventory", false)), false, nullptr);
    if (shopping->Save() != TW3Lib::twRecordSuccess) {
        services().tell(8197, Panels::PanelServices::Icon::Warning);
        return;
    }
    Q_EMIT Stat(services().text(8196), -1);
}

void CabinetList::CreateShoppingList()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::Cabinet* pantry = cabinet();
    TW3Lib::Application* application = library().application();
    if (!pantry || model()->rowCount() == 0) {
        services().tell(kPantryEmpty);
        return;
    }
    // Leftovers of another command would otherwise reach the form as its defaults.
    OwnParameters()->Clear();
    if (!raiseForm(QStringLiteral("FormCreateShoppingList"), Panels::RecordAdd) || !guard.alive())
        return;
    Parameters& answered = *OwnParameters();
    Q_EMIT Stat(services().text(4306), 0);
    // The returned list is owned here and deleted at the end of the method, also on the early
    // return.
    std::unique_ptr<TW3Lib::ShoppingList> made(pantry->CreateShoppingList(
        Vb::CStr(basCabinet::Answer(answered, "Name", QString())),
        basCabinet::Answer(answered, "Date"), application->Options()->ForceIngredients()));
    // Tested a second time because the status signal and the pantry call have run since the first
    // test.
    if (!guard.alive())
        return;
    if (!made) {
        // A null result means that no list was made; the explanation is put together from four
        // library texts.
        services().tellText(services().text(1066) + QStringLiteral("\n\n") + services().text(1067) +
                            QStringLiteral("\n") + services().text(1068) + QStringLiteral("\n\n") +
                            services().text(1069));
    } else {
        Q_EMIT Stat(services().text(8132), 0);
        // The items were put on the list by one statement, past the change feed.
        runListSearch(currentSql());
    }
    // Sends an empty status text after success and after failure alike.
    Q_EMIT Stat(QString(), -1);
}
