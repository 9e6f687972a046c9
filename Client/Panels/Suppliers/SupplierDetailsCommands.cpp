// The supplier editor's commands: saving, printing, the shopping list, the lists it leaves
// for, favourite ingredients, the category typed, the template and the web site (new, delete
// and save as are the kit's).
#include "SupplierDetails.h"

#include "SupplierLines.h"

#include <Application.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Supplier.h>
#include <SupplierIngredients.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Supplier;

namespace {

// The one status showSaveRefusal singles out: it gets message 11051 as information, and any other
// refusal gets 11089 as a warning.
constexpr qint32 kSupplierNoName = -70;
// The only favourites kind that becomes a supplier line; FavoritesItemAdded returns at once for
// others.
constexpr int kFavouriteIngredient = 12;

} // namespace

// The saving itself is done by saveFields. This supplies what is particular to suppliers: the
// field table, the way to show the record, the refusal message, the title link and the command
// update. The base reaches the same path through saveRecord.
qint32 SupplierDetails::SaveSupplier(bool stay)
{
    return saveFields<Supplier>(stay, {&m_fields, [this](Supplier& shown) { showSupplier(shown); },
                                       [this](qint32 status) { showSaveRefusal(status); },
                                       m_form.chrome.lnkTitle, [this] { EnableCommands(); }});
}

void SupplierDetails::showSaveRefusal(qint32 status)
{
    if (status == kSupplierNoName)
        services().tell(11051, MessageRequest::Icon::Information);
    else
        services().tell(11089, MessageRequest::Icon::Warning);
}

// The argument plays no part: what is printed is the bound supplier. A template chosen on the way
// is written to that supplier through the second function.
QObject* SupplierDetails::PrintTo(const QVariant&)
{
    return printBound(
        "printing the supplier", m_form.txtTemplate, [this] { chooseTemplate(); },
        [this](const QString& chosen) { supplier()->setTemplate(chosen); });
}

void SupplierDetails::EventRaise(const QString& FormName, Parameters* Parameters, bool* Cancel,
                                 QVariant* RecordMode)
{
    // Starts true, so a form that no handler answers counts as cancelled. The signal works on
    // local copies because the caller may pass null for either pointer; results are copied back
    // only where there is a place for them.
    bool cancelled = true;
    QVariant mode = RecordMode ? *RecordMode : QVariant();
    emit Form(FormName, Parameters, &cancelled, &mode);
    if (Cancel)
        *Cancel = cancelled;
    if (RecordMode)
        *RecordMode = mode;
}

void SupplierDetails::CreateSupplierShoppingList()
{
    createShoppingList({11109, 11106, 11107,
                        [](TW3Lib::MainRecord& shown) {
                            // The cast is unchecked and relies on this panel binding nothing but
                            // suppliers. A missing or empty ingredient list answers false.
                            TW3Lib::SupplierIngredients* lines =
                                static_cast<Supplier&>(shown).Ingredients();
                            return lines && lines->Count() > 0;
                        },
                        [](TW3Lib::MainRecord& shown, const QString& name, const QVariant& date) {
                            return static_cast<Supplier&>(shown).CreateShoppingList(name, date);
                        }});
}

// Leaving the supplier offers its unsaved changes for saving first.
void SupplierDetails::leaveFor(const QString& task, Parameters* bag)
{
    // Offering to save can run handlers that delete this panel, so the guard is asked after
    // offerSave and before the signal. If offerSave answers false, the panel stays and no task is
    // raised; without changes the task is raised at once.
    const Platform::LifeGuard guard(this);
    if (hasChanged() && (!offerSave(7103) || !guard.alive()))
        return;
    emit Task(task, bag);
}

void SupplierDetails::ShowSupplierList(int type)
{
    Parameters* bag = OwnParameters();
    // Clearing first leaves Type as the only entry, whatever the bag held from an earlier task.
    bag->ClearAndAdd(QStringLiteral("Type"), type);
    leaveFor(QStringLiteral("TaskSupplierList"), bag);
}

void SupplierDetails::ShowSupplierCoupons()
{
    if (!supplier())
        return;
    Parameters* bag = OwnParameters();
    // The supplier goes in first because ClearAndAdd empties the bag; Previous would be lost if it
    // were added before.
    bag->ClearAndAdd(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(supplier()));
    bag->Add(QStringLiteral("Previous"), QStringLiteral("pnlSuppliers_SupplierDetails"));
    leaveFor(QStringLiteral("TaskCouponList"), bag);
}

// ---- Favourite ingredients --------------------------------------------------------------------

// The pane always goes on: kinds other than ingredients are taken as nothing added.
void SupplierDetails::FavoritesAddStarted(int ItemType, bool* Cancel)
{
    if (ItemType == kFavouriteIngredient)
        emit Stat(services().text(8155), -1);
    // Turned off for every kind and turned on again only in FavoritesAddEnded, so the two calls
    // must come as a pair or the grid stops repainting.
    m_form.grdIngredients->setRedraw(false);
    if (Cancel)
        *Cancel = false;
}

// Each ingredient comes with its default measure (else its first): one of it at the measure's
// cost, weight and actual unit; one without measures has no unit and costs nothing. One the
// supplier sells already is refused with its message.
void SupplierDetails::FavoritesItemAdded(int ItemType, qint32 ItemID)
{
    TW3Lib::Application* application = library().application();
    if (ItemType != kFavouriteIngredient || ItemID <= 0 || !application || !supplier())
        return;
    // The ingredient belongs to this call and is deleted when it returns; AddIngredientLine gets
    // only a reference to it.
    std::unique_ptr<TW3Lib::Ingredient> ingredient(qobject_cast<TW3Lib::Ingredient*>(
        application->GetItem(TW3Lib::twItemType::Ingredient, ItemID)));
    if (!ingredient)
        return;
    // Without a measure, cost, weight and units keep the values Pack starts with.
    SupplierLines::Pack pack;
    pack.aisleId = ingredient->AisleID();
    pack.quantity = 1;
    if (TW3Lib::IngredientMeasure* measure = defaultMeasure(*ingredient)) {
        pack.cost = measure->Cost();
        pack.unitId = measure->UnitID();
        pack.weight = measure->Weight();
        pack.weightUnitId = measure->ActualUnitID();
    }
    // Adding a line may show the refusal message, and the panel may be gone when that returns.
    const Platform::LifeGuard guard(this);
    m_lines->AddIngredientLine(*ingredient, pack);
    if (guard.alive())
        EnableCommands();
}

void SupplierDetails::FavoritesAddEnded(int ItemType)
{
    // Sorted while redrawing is still off, so the grid is painted in its final order.
    m_lines->sortIngredients();
    m_form.grdIngredients->setRedraw(true);
    if (ItemType == kFavouriteIngredient)
        emit Stat(services().text(8154), -1);
    setIsChanged(true);
    EnableCommands();
}

TW3Lib::IngredientMeasure* SupplierDetails::defaultMeasure(TW3Lib::Ingredient& ingredient)
{
    TW3Lib::IngredientMeasures* measures = ingredient.Measures();
    if (!measures || measures->Count() == 0)
        return nullptr;
    // Measures count from 1 and the first one marked default wins. With three measures of which
    // the second is default, Item(2) is returned; with none marked, the code falls through to
    // Item(1).
    for (int index = 1; index <= measures->Count(); ++index) {
        auto* measure = qobject_cast<TW3Lib::IngredientMeasure*>(measures->Item(index));
        if (measure && measure->IsDefault())
            return measure;
    }
    return qobject_cast<TW3Lib::IngredientMeasure*>(measures->Item(1));
}

// ---- The template -------------------------------------------------------------------------------

void SupplierDetails::chooseTemplate()
{
    // Only a template actually chosen marks the supplier as changed; when the answer is false
    // nothing is marked.
    if (chooseWordTemplate("choosing a supplier template", m_form.txtTemplate))
        setIsChanged(true);
}
